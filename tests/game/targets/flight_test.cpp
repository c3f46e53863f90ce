// Flight and eagles: wings that hold a bird up, health that shots and gathered blasts wear down, the
// boss that shrugs off blasts, and the factories' counts.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "engine/scene/resources.h"
#include "game/targets/flight.h"
#include "targets_fixture.h"

namespace game {
namespace {

// Offers eagles in two ways: MakeEagle places one directly with a chosen health, and the
// registered prefab is what the factories spawn from.
class FlightTest : public testing::TargetsTest {
 protected:
  void SetUp() override {
    TargetsTest::SetUp();
    engine::Resources::RegisterPrefab("Test/eagle", [](engine::Object& root) {
      // The bird is a child of the prefab's root, so a factory has to look below the root to find
      // its Eagle.
      engine::Object& bird = root.CreateChild("eagle");
      bird.SetLabel("target");
      bird.AddComponent<engine::BoxCollider>();
      bird.AddComponent<engine::Rigidbody>().useGravity = false;
      bird.AddComponent<EagleFlying>();
      bird.AddComponent<Eagle>();
    });
  }
  Eagle& MakeEagle(int hp) {
    Eagle& e = MakeTarget<Eagle>("eagle");
    e.SetHealth(hp);
    return e;
  }
};

TEST_F(FlightTest, HitDamageIsTheWholePartOfTheBaseTimesTheShot) {
  Eagle& strong = MakeEagle(2);
  Eagle& weak = MakeEagle(2);
  Run(1);
  // The base is 10 and fractions are dropped: 10 x 0.15 = 1.5 takes 1 of 2 health, while 10 x 0.2
  // = 2 below takes both and kills. Both shots count as hits, only one as a kill.
  strong.TakeDamage(strong.GetTransform().Position(), {0, 0, -1}, 1.0f, 0.15f);
  EXPECT_EQ(strong.currentHealth, 1) << "floor(10 x 0.15) is 1";
  EXPECT_TRUE(strong.alive);
  weak.TakeDamage(weak.GetTransform().Position(), {0, 0, -1}, 1.0f, 0.2f);
  EXPECT_FALSE(weak.alive);
  EXPECT_EQ(stage->targetHit_eagle, 1);
  EXPECT_EQ(stage->stat_shotHit, 2);
  EXPECT_EQ(weak.GetObject().Label(), "Untagged");
}

TEST_F(FlightTest, BlastsWithinATenthOfASecondArriveAsOneHit) {
  Eagle& e = MakeEagle(200);
  Run(1);
  e.ReactToExplosion(300.0f, {0, 1, 0});
  // At 0.12 s the first blast is older than a tenth of a second, yet nothing has arrived because
  // the second, at 0.06 s, restarted the wait. At 0.18 s the sum of 300 + 500 lands as one hit,
  // 200 - 80 = 120.
  RunSeconds(0.06f);
  e.ReactToExplosion(500.0f, {0, 1, 0});
  RunSeconds(0.06f);
  EXPECT_EQ(e.currentHealth, 200) << "the second blast postpones delivery";
  RunSeconds(0.06f);
  EXPECT_EQ(e.currentHealth, 120) << "one hit of damage 8, 80 health";
  EXPECT_EQ(stage->stat_shotHit, 1);
}

TEST_F(FlightTest, TheBossIgnoresBlastsPaysAThousandAndStopsItsFactory) {
  stage->usePoints = true;
  EagleBoss& boss = MakeTarget<EagleBoss>("boss");
  boss.health = 2;
  auto& factory = boss.GetObject().AddComponent<EagleFactory>();
  factory.eagleBoss = &boss;
  factory.prefab = "Test/eagle";
  factory.spawnRate = 1;
  // High enough not to be reached: two eagles exist when the boss dies, so what stops the spawning
  // is the boss's death and not the limit.
  factory.maxCount = 5;
  Run(1);
  boss.ReactToExplosion(5000.0f, {0, 1, 0});
  EXPECT_EQ(boss.health, 2);
  RunSeconds(2.1f);
  EXPECT_EQ(factory.GetEagleCount(), 2);
  Shoot(boss);
  Shoot(boss);
  EXPECT_EQ(stage->targetHit_eagleBoss, 1);
  EXPECT_EQ(stage->stat_points, 1000);
  EXPECT_TRUE(factory.disabled);
  RunSeconds(3.0f);
  // The bound is 3 and not 2, since the spawn already scheduled when the boss fell is allowed to
  // finish.
  EXPECT_LE(factory.GetEagleCount(), 3) << "one spawn already waiting may still come";
  for (auto& escort : factory.eagleList) EXPECT_EQ(escort->maxHealth, 2);
}

TEST_F(FlightTest, TheBonusChainEndsAfterFiftyOneEagles) {
  stage->useBonus = true;
  engine::Object& o = engine::Object::Create("bonus");
  auto& factory = o.AddComponent<EagleBonusFactory>();
  // All four names lead to the same prefab, so the result does not depend on which one the factory
  // picks.
  factory.prefab1 = factory.prefab2 = factory.prefab3 = factory.prefab4 = "Test/eagle";
  factory.CreateEagle(&factory);
  Run(1);
  // Only the first eagle is asked for; the rest follow from kills. Sixty rounds leave nine to
  // spare, so the end at 51 is the factory's own limit and not the loop's.
  for (int round = 0; round < 60; ++round) {
    for (Eagle* e : engine::FindAllOfType<Eagle>())
      if (e->alive) Shoot(*e);
    Run(1);
  }
  EXPECT_EQ(factory.eagleCount, 51);
  EXPECT_EQ(stage->targetHit_eagle, 51);
  EXPECT_EQ(stage->stat_bonus_money, 51 * 50);
}

TEST_F(FlightTest, WingsHoldAFlyingBirdAloftAndABurstDropsIt) {
  engine::Object& o = engine::Object::Create("bird");
  // Inactive until the wing values are set, so the flight never starts with defaults.
  o.SetActive(false);
  o.GetTransform().SetPosition({0, 10, 0});
  o.AddComponent<engine::BoxCollider>().size = engine::Vec3(0.5f);
  // Gravity stays on for this bird, unlike the prefab's, so it is the wings that must carry its
  // weight. It starts at height 10 and wanders, hence a band of 6 to 16 after 30 s and not an
  // exact height.
  o.AddComponent<engine::Rigidbody>().mass = 1.0f;
  auto& flight = o.AddComponent<Flying>();
  flight.flightActive = true;
  flight.wingSurfaceArea = 6.5f;
  flight.maxFlapRate = 0.4f;
  flight.isAutoWandering = true;
  flight.wanderXZRange = 5.0f;
  flight.wanderHeightRange = 4;
  o.SetActive(true);
  RunSeconds(30.0f);
  const float y = o.GetTransform().Position().y;
  EXPECT_GT(y, 6.0f);
  EXPECT_LT(y, 16.0f);
  flight.flightActive = false;
  RunSeconds(2.0f);
  EXPECT_LT(o.GetTransform().Position().y, y - 5.0f) << "without its wings it falls";
}

}  // namespace
}  // namespace game

// Balloons and what hangs under them: the first shot counts once and later shots only add shot hits, a
// popped balloon lets go of its can, lift follows slow motion, bonus cash follows the multiplier, and a
// goat scores each time it reaches the victory area.
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/resources.h"
#include "game/targets/floating.h"
#include "targets_fixture.h"

namespace game {
namespace {

// Builds the balloon and can pair used for the popping test. The other tests place single targets
// and drive them by shots, blasts or movement.
class FloatingTest : public testing::TargetsTest {
 protected:
  // A balloon without gravity holding a can on a spring.
  std::pair<FloatingBalloon*, FloatingCan*> BalloonWithCan() {
    auto& balloon = MakeTarget<FloatingBalloon>("balloon", {0, 2, 0});
    balloon.GetComponent<engine::Rigidbody>()->useGravity = false;
    auto& can = MakeTarget<FloatingCan>("can", {0, 1, 0});
    // The joint sits on the can and points at the balloon's body, while both objects also hold a
    // reference to each other. The balloon needs attachedObject to find the can and free it when
    // it pops, and the can knows its support through floatationDevice.
    auto& spring = can.GetObject().AddComponent<engine::SpringJoint>();
    spring.connectedBody = balloon.GetComponent<engine::Rigidbody>();
    spring.spring = 50.0f;
    can.floatationDevice = &balloon.GetObject();
    balloon.attachedObject = &can.GetObject();
    return {&balloon, &can};
  }
};

TEST_F(FloatingTest, ABalloonCountsOnceDropsItsCanAndIsGoneAfterItsPop) {
  stage->usePoints = true;
  auto [balloon, can] = BalloonWithCan();
  // A handle can be tested after the object is destroyed and then reads false; the plain pointer
  // must not be used by that time.
  engine::ObjectHandle balloonObject = &balloon->GetObject();
  Run(1);
  Shoot(*balloon);
  Shoot(*balloon);  // a second shot before it is gone: a shot hit, no second kill
  EXPECT_EQ(stage->targetHit_balloon, 1);
  EXPECT_EQ(stage->targetHit_universal, 1);
  EXPECT_EQ(stage->stat_shotHit, 2);
  // Two shots pay 100 once: the kill, the points and the universal count belong to the first shot,
  // and only stat_shotHit follows every shot.
  EXPECT_EQ(stage->stat_points, 100);
  EXPECT_EQ(balloon->GetObject().Label(), "Untagged");
  Run(1);
  EXPECT_EQ(can->GetComponent<engine::SpringJoint>(), nullptr) << "the can is let go";
  EXPECT_EQ(stage->targetHit_can, 0) << "nothing counts as down before it is touched";
  RunSeconds(0.4f);
  EXPECT_FALSE(balloonObject);
}

TEST_F(FloatingTest, ACanWithCertainDropFallsOnItsFirstHitAndLaterHitsDoNotCountAgain) {
  auto& holder = MakeTarget<FloatingBalloon>("holder", {0, 2, 0});
  // A kinematic holder stays in place and is never shot, so the spring can only disappear through
  // the can's own drop.
  holder.GetComponent<engine::Rigidbody>()->isKinematic = true;
  auto& can = MakeTarget<FloatingCan>("can", {0, 1, 0});
  can.GetObject().AddComponent<engine::SpringJoint>().connectedBody =
      holder.GetComponent<engine::Rigidbody>();
  can.floatationDevice = &holder.GetObject();
  // A chance of 1 takes the randomness out of the drop, so the timing below holds on every run.
  can.detachfloatationDeviceChance = 1.0f;
  Run(1);
  Shoot(can);
  RunSeconds(0.1f);
  EXPECT_NE(can.GetComponent<engine::SpringJoint>(), nullptr) << "the drop waits 0.2 s";
  // Now 0.25 s after the hit, past the 0.2 s delay that the check at 0.1 s was still inside.
  RunSeconds(0.15f);
  EXPECT_EQ(can.GetComponent<engine::SpringJoint>(), nullptr);
  Shoot(can);
  EXPECT_EQ(stage->targetHit_can, 1);
  EXPECT_EQ(stage->stat_shotHit, 2);
}

TEST_F(FloatingTest, ARisingBalloonRisesAndSlowMotionGivesAThirdOfItsLift) {
  auto& balloon = MakeTarget<FloatingUpBalloon>("up", {0, 1, 0});
  balloon.GetComponent<engine::Rigidbody>()->mass = 1.0f;
  Run(1);
  const float base = balloon.cf->force.y;
  // The lift is 16 with a random factor from 0.8 to 1.2, so it lies between 12.8 and 19.2. At mass
  // 1 even the lowest value is above the weight, which is why the balloon climbs on any draw.
  EXPECT_GE(base, 0.8f * 16.0f);
  EXPECT_LE(base, 1.2f * 16.0f);
  RunSeconds(1.0f);
  EXPECT_GT(balloon.GetTransform().Position().y, 1.5f) << "a lift above its weight carries it up";
  // Doubling the multiplier brings the lift down to a third, between about 4.27 and 6.4. The whole
  // range is checked, not base / 3, so a newly drawn factor would pass too.
  globalVar.fixedDeltaTimeForceMultiplier = 2.0f;
  RunSeconds(0.8f);
  EXPECT_LE(balloon.cf->force.y, 1.2f * 16.0f / 3.0f + 1e-4f);
  EXPECT_GE(balloon.cf->force.y, 0.8f * 16.0f / 3.0f - 1e-4f);
}

TEST_F(FloatingTest, ABlastPopsARisingBalloonAndCountsIt) {
  auto& balloon = MakeTarget<FloatingUpBalloon>("up", {0, 1, 0});
  stage->usePoints = true;
  Run(1);
  balloon.ReactToExplosion(100.0f, {0, 1, 0});
  // The second blast finds the balloon already popped and adds nothing. A blast is not a shot, so
  // neither stat_shotHit nor the points move, although points are in use.
  balloon.ReactToExplosion(100.0f, {0, 1, 0});
  EXPECT_EQ(stage->targetHit_balloon, 1);
  EXPECT_EQ(stage->stat_shotHit, 0);
  EXPECT_EQ(stage->stat_points, 0);
}

TEST_F(FloatingTest, BonusBalloonsPayTheirRewardTimesTheMultiplierInBonusStagesOnly) {
  struct Case {
    bool bonus;
    float multiplier;
    bool blast;
    int paid;
  };
  // The base reward is 10 and the fraction is dropped: 10 x 1.5 = 15 and 10 x 0.33 = 3.3 pays 3.
  // Outside a bonus stage, or when a blast does the popping, nothing is paid.
  const Case cases[] = {
      {true, 1.5f, false, 15}, {true, 0.33f, false, 3}, {false, 1.5f, false, 0}, {true, 1.0f, true, 0}};
  for (const Case& c : cases) {
    // The money adds up over the cases on one stage, so each case is judged by its difference.
    const int before = stage->stat_bonus_money;
    stage->useBonus = c.bonus;
    auto& b = MakeTarget<FloatingBonusBalloon>("bonus");
    b.ApplyMultiplierToReward(c.multiplier);
    Run(1);
    if (c.blast)
      b.ReactToExplosion(50.0f, {0, 1, 0});
    else
      Shoot(b);
    EXPECT_EQ(stage->stat_bonus_money - before, c.paid) << c.multiplier;
  }
  // All four balloons count as hit, including the two that paid nothing.
  EXPECT_EQ(stage->targetHit_balloon, 4);
}

TEST_F(FloatingTest, AGoatScoresEachTimeItEntersTheVictoryArea) {
  stage->usePoints = true;
  // Without gravity the goat stays where the test puts it and enters the area only when moved.
  engine::Physics::SetGravity({0, 0, 0});
  engine::Object& area = engine::Object::Create("area");
  area.AddComponent<engine::BoxCollider>().isTrigger = true;
  // The area reaches half a unit from the origin, so a goat at height 3 is clearly outside.
  area.GetComponent<engine::BoxCollider>()->size = engine::Vec3(1.0f);
  area.AddComponent<TargetVictoryArea>();
  auto& goat = MakeTarget<FloatingGoat>("goat", {0, 3, 0});
  Run(1);
  for (int pass = 0; pass < 2; ++pass) {
    goat.GetTransform().SetPosition({0, 0, 0});
    RunSeconds(0.1f);
    // It has to leave before it can enter again: staying inside would be one entry. Two entries
    // give 200, so each pays 100.
    goat.GetTransform().SetPosition({0, 3, 0});
    RunSeconds(0.1f);
  }
  engine::Physics::SetGravity({0, engine::kGravity, 0});
  EXPECT_EQ(stage->stat_points, 200);
  // Reaching the area is not a kill, so the goat's hit count stays at zero.
  EXPECT_EQ(stage->targetHit_goat, 0);
}

TEST_F(FloatingTest, TheSpawnerReleasesItsCountWithoutWaitingForTheStage) {
  engine::Resources::RegisterPrefab("Test/bonus_balloon", [](engine::Object& root) {
    root.CreateChild("balloon").AddComponent<FloatingBonusBalloon>();
  });
  engine::Object& o = engine::Object::Create("spawner");
  auto& spawner = o.AddComponent<BonusBalloonSpawner>();
  spawner.prefab1 = spawner.prefab2 = spawner.prefab3 = spawner.prefab4 = "Test/bonus_balloon";
  spawner.count = 3;
  spawner.intervalTime = 0.5f;
  // Three releases at half-second intervals are over well before 2.5 s. The remaining time would
  // show a fourth balloon if the count were not respected.
  RunSeconds(2.5f);
  EXPECT_EQ(spawner.spawnIntervalCount, 3);
  EXPECT_EQ(engine::FindAllOfType<FloatingBonusBalloon>().size(), 3u);
  EXPECT_FALSE(stage->live);
}

}  // namespace
}  // namespace game

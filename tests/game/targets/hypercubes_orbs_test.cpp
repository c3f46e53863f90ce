// Hypercubes: damage by the spawner's rule, colour by health, one count however often a shrinking cube is
// hit, spawn points in turn. Orbs: one point a hit, parts breaking at thresholds and each part only once.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "game/stage/movers.h"
#include "game/targets/hypercubes.h"
#include "game/targets/orbs.h"
#include "targets_fixture.h"

namespace game {
namespace {

// Adds nothing to the shared fixture; it only gives these tests a suite of their own.
class HyperCubeTest : public testing::TargetsTest {};

TEST_F(HyperCubeTest, DamageFollowsTheSpawnersRuleAndTheColourFollowsTheHealth) {
  auto& placed = MakeTarget<HyperCube>("placed");
  placed.SetHealth(10);
  auto& spawned = MakeTarget<HyperCube>("spawned");
  spawned.SetHealth(20);
  // This flag selects the rule. Without it any hit takes 1; with it the hit takes the whole part
  // of 3 x the shot's damage, here 8.7 cut to 8, leaving 20 - 8 = 12.
  spawned.isTakingDamage = true;
  Run(1);
  placed.TakeDamage({0, 1, 0}, {0, 0, -1}, 1.0f, 50.0f);
  EXPECT_EQ(placed.currentHealth, 9) << "a placed cube takes 1 whatever the gun";
  spawned.TakeDamage({0, 1, 0}, {0, 0, -1}, 1.0f, 2.9f);
  EXPECT_EQ(spawned.currentHealth, 12) << "floor(3 x 2.9) is 8";

  struct Shade {
    int hp;
    engine::Color colour;
  };
  // With a maximum of 100 these are percentages picked at the edges: above 60 is green, 60 itself
  // already yellow, 30 already red, and 0 white. Moving a comparison from <= to < would break one
  // of them.
  const Shade shades[] = {
      {61, {0, 255, 0, 1}}, {60, {255, 255, 0, 1}}, {30, {255, 0, 0, 1}}, {0, {255, 255, 255, 1}}};
  for (const Shade& s : shades) {
    placed.maxHealth = 100;
    placed.currentHealth = s.hp;
    placed.SetHpColor();
    EXPECT_EQ(placed.emissionColor, s.colour) << s.hp;
  }
  placed.maxHealth = 0;  // no maximum reads as empty, never a division by zero
  placed.currentHealth = 0;
  placed.SetHpColor();
  EXPECT_EQ(placed.emissionColor, engine::Color(255, 255, 255, 1));
}

TEST_F(HyperCubeTest, AShrinkingCubeHitAgainCountsOnceAndGoesWhenTheFirstShrinkEnds) {
  stage->usePoints = true;
  auto& cube = MakeTarget<HyperCube>("cube");
  cube.SetHealth(1);
  engine::ObjectHandle object = &cube.GetObject();
  Run(1);
  Shoot(cube);
  // The shrink takes about two seconds and this shot lands halfway. If it restarted the shrink,
  // the cube would last until about 3 s and still be there at 2.1 s, when the handle is checked.
  RunSeconds(1.0f);
  Shoot(cube);
  EXPECT_EQ(stage->targetHit_hyperCube, 1);
  EXPECT_EQ(stage->stat_points, 100);
  EXPECT_EQ(stage->stat_shotHit, 2);
  RunSeconds(1.1f);
  EXPECT_FALSE(object);
}

TEST_F(HyperCubeTest, TheSpawnerUsesItsPointsInTurnAndSkipsCubesWithoutHealth) {
  engine::Resources::RegisterPrefab("Test/cube", [](engine::Object& root) {
    engine::Object& o = root.CreateChild("cube");
    o.AddComponent<engine::BoxCollider>();
    auto& body = o.AddComponent<engine::Rigidbody>();
    body.isKinematic = true;
    o.AddComponent<HyperCube>();
    o.AddComponent<TweenObject>();
  });
  engine::Object& o = engine::Object::Create("spawner");
  // Kept inactive while the lists are filled, so the spawner does not start on empty ones.
  o.SetActive(false);
  auto& s = o.AddComponent<HypercubeSpawner>();
  s.prefab = "Test/cube";
  // Six spawns of 0.1 s each are through by 0.6 s, so the wait of 0.75 s covers the skipped sixth
  // as well.
  s.cubeSpawnIntervals = {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f};
  s.cubeHps = {5, 5, 5, 5, 5};  // one short: the sixth is skipped
  for (int i = 0; i < 3; ++i) {
    engine::Object& from = engine::Object::Create("from");
    // Each start shares its x with its destination, so the cubes glide along z only and the x
    // checks below hold at any moment of the glide.
    from.GetTransform().SetPosition({static_cast<float>(i) * 10.0f, 0, 20});
    engine::Object& to = engine::Object::Create("to");
    to.GetTransform().SetPosition({static_cast<float>(i) * 10.0f, 0, 5});
    s.spawnLocations.push_back(&from);
    s.destinationLocations.push_back(&to);
  }
  o.SetActive(true);
  RunSeconds(0.75f);
  const auto cubes = engine::FindAllOfType<HyperCube>();
  ASSERT_EQ(cubes.size(), 5u);
  // Three points for five cubes: the fourth and fifth go round again to 0 and 10. The loop relies
  // on the cubes being found in the order they were spawned.
  const float xs[] = {0, 10, 20, 0, 10};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(cubes[i]->GetTransform().Position().x, xs[i], 1e-3f) << i;
  EXPECT_LT(cubes[0]->GetTransform().Position().z, 20.0f) << "it glides towards its destination";
  EXPECT_TRUE(LoggedErrorContaining("no health"));
}

// Builds orbs by hand with chosen health and break thresholds, so each test can place a hit
// exactly on, or far past, a threshold.
class OrbTest : public testing::TargetsTest {
 protected:
  // An orb of four parts round its core, each carrying one piece.
  Orb& MakeOrb(int hp, std::vector<int> thresholds) {
    engine::Object& core = engine::Object::Create("orb");
    // Inactive until the parts are attached and linked, so the orb starts with its full list.
    core.SetActive(false);
    core.GetTransform().SetPosition({0, 1, 0});
    core.AddComponent<engine::SphereCollider>();
    core.AddComponent<engine::Rigidbody>().useGravity = false;
    auto& orb = core.AddComponent<Orb>();
    orb.maxHealth = hp;
    orb.losePartPercentages = std::move(thresholds);
    orb.isRandomlyRotated = false;
    for (int i = 0; i < 4; ++i) {
      engine::Object& p = core.CreateChild("part");
      p.SetLabel("target");
      // The four corners of a square around the core, from i = 0: upper left, upper right, lower
      // left, lower right.
      p.GetTransform().SetLocalPosition({i % 2 ? 0.5f : -0.5f, i < 2 ? 0.5f : -0.5f, 0});
      p.AddComponent<engine::BoxCollider>();
      p.AddComponent<engine::Rigidbody>().isKinematic = true;
      p.CreateChild("piece").SetActive(false);
      auto& part = p.AddComponent<OrbPart>();
      // The link goes both ways: a part passes its hits to the orb through parent, and the orb
      // reaches its parts through childParts.
      part.parent = &orb;
      orb.childParts.emplace_back(&part);
    }
    core.SetActive(true);
    return orb;
  }
};

TEST_F(OrbTest, EachHitCostsOnePointAndBreaksTheStruckPartAtEachThreshold) {
  stage->usePoints = true;
  Orb& orb = MakeOrb(4, {75, 50, 25});
  Run(1);
  const auto part = [&](int i) -> OrbPart& { return *orb.childParts[i]; };
  for (int i = 0; i < 3; ++i) {
    // With 4 health a hit is worth 25%, so the first three land exactly on 75, 50 and 25 and each
    // breaks the part it struck. The shot's damage of 50 makes no difference to the one point
    // lost.
    part(i).TakeDamage(part(i).GetTransform().Position(), {0, 0, -1}, 1.0f, 50.0f);
    EXPECT_EQ(orb.currentHealth, 3 - i);
    EXPECT_FALSE(part(i).alive) << i;
  }
  EXPECT_TRUE(part(3).alive);
  EXPECT_EQ(stage->targetHit_orb, 0);
  // A copy taken before the last hit, as breaking shrinks the part to a quarter.
  const engine::Vec3 scale = part(3).GetTransform().LocalScale();
  // All thresholds are used up, so this part breaks because the orb dies. Breaking it a second
  // time would leave a sixteenth of its scale.
  part(3).TakeDamage(part(3).GetTransform().Position(), {0, 0, -1}, 1.0f, 1.0f);
  EXPECT_EQ(stage->targetHit_orb, 1);
  EXPECT_EQ(stage->targetHit_universal, 1);
  EXPECT_EQ(stage->stat_points, 100);
  EXPECT_NEAR(part(3).GetTransform().LocalScale().x, scale.x / 4.0f, 1e-5f) << "broken off once, not twice";
}

TEST_F(OrbTest, TheKillingHitBreaksAnUnusedThresholdPartOnceAndBlastsOnlyShove) {
  Orb& orb = MakeOrb(1, {50});
  Run(1);
  OrbPart& p = *orb.childParts[0];
  p.ReactToExplosion(500.0f, {1, 0, 0});
  EXPECT_EQ(orb.currentHealth, 1);
  EXPECT_TRUE(p.alive);
  const engine::Vec3 scale = p.GetTransform().LocalScale();
  // This one hit takes the orb from 100% to 0, so it crosses the unused threshold of 50 and kills
  // at once. Both are reasons to break the struck part, and the scale shows it happened once.
  p.TakeDamage(p.GetTransform().Position(), {0, 0, -1}, 1.0f, 1.0f);
  EXPECT_NEAR(p.GetTransform().LocalScale().x, scale.x / 4.0f, 1e-5f);
  // Death breaks the parts that were never hit too, while the orb itself counts once.
  for (auto& part : orb.childParts) EXPECT_FALSE(part->alive);
  EXPECT_EQ(stage->targetHit_orb, 1);
}

}  // namespace
}  // namespace game

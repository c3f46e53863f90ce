// Launchers throw on the stage clock and skip what their tables lack; projectiles glide, take their
// health in hits and all take one hit when the stage ends.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "engine/scene/resources.h"
#include "game/stage/movers.h"
#include "game/targets/launchers.h"
#include "targets_fixture.h"

namespace game {
namespace {

class LaunchersTest : public testing::TargetsTest {
 protected:
  // The base set-up runs first, then two templates are registered by path. The lambdas build an
  // object under the given root when a template is spawned, so registering them puts nothing into
  // the scene.
  void SetUp() override {
    TargetsTest::SetUp();
    engine::Resources::RegisterPrefab("Test/thrown", [](engine::Object& root) {
      engine::Object& o = root.CreateChild("thrown");
      o.AddComponent<engine::BoxCollider>();
      o.AddComponent<engine::Rigidbody>();
    });
    engine::Resources::RegisterPrefab("Test/projectile", [](engine::Object& root) {
      engine::Object& o = root.CreateChild("projectile");
      o.SetLabel("target");
      o.AddComponent<engine::BoxCollider>();
      auto& body = o.AddComponent<engine::Rigidbody>();
      // Kinematic and without gravity, the body is neither pulled down nor pushed by forces. Its
      // flight towards the destination therefore has to come from the components, not from the
      // physics.
      body.isKinematic = true;
      body.useGravity = false;
      o.AddComponent<ProjectileEnemy>().health = 1;
      o.AddComponent<TweenObject>();
    });
  }
  // Counts every Rigidbody in the scene, not just launched ones. The number is right only while
  // the test creates no other bodies, which is why the launcher itself has none.
  static int Thrown() { return static_cast<int>(engine::FindAllOfType<engine::Rigidbody>().size()); }
};

TEST_F(LaunchersTest, SchedulesWaitForTheClockAndSkipWhatTheirTablesLack) {
  engine::Object& o = engine::Object::Create("launcher");
  auto& l = o.AddComponent<TargetLauncher>();
  l.target1 = "Test/thrown";
  l.target1Total = 3;
  l.target1Timings = {0.0f, 0.5f, 0.2f};              // out of order: a timing already past launches at once
  l.target1ThrowForces = {{0, 100, 0}, {0, 100, 0}};  // one short
  l.target2 = "";                                     // a missing template
  l.target2Total = 1;
  l.target2Timings = {0.1f};
  l.target2ThrowForces = {{0, 1, 0}};
  RunSeconds(1.0f);
  EXPECT_EQ(l.target1Count, 0) << "nothing before the stage clock runs";
  // The clock now stands past the first timing of 0.0 but short of 0.5, so exactly one launch is
  // due in the next tenth of a second.
  stage->timer = 0.01f;
  RunSeconds(0.1f);
  EXPECT_EQ(l.target1Count, 1);
  stage->timer = 0.6f;  // the second waits its timing less the clock it read; the third is past at once
  RunSeconds(0.6f);
  // The count advances for each schedule entry that comes due, whether or not something is thrown.
  // Three timings have passed, but only two have a force, so the count is 3 while two bodies
  // exist.
  EXPECT_EQ(l.target1Count, 3);
  EXPECT_EQ(Thrown(), 2) << "the launch without a throw force is skipped";
  EXPECT_TRUE(LoggedErrorContaining("no throw force"));
  EXPECT_TRUE(LoggedErrorContaining("no template"));
}

TEST_F(LaunchersTest, ASpawnerFiresAtMostItsLimitAndOnlyWhileTheStageIsLive) {
  engine::Object& dest = engine::Object::Create("dest");
  dest.GetTransform().SetPosition({0, 0, 5});
  // The object stays inactive while the spawner's fields are filled in, so that it first becomes
  // active with its template, destination and limit in place. The returned pointer stays valid
  // because the component belongs to the scene object, not to the lambda.
  const auto makeSpawner = [&] {
    engine::Object& o = engine::Object::Create("spawner");
    o.SetActive(false);
    auto& s = o.AddComponent<ProjectileSpawner>();
    s.prefab1 = "Test/projectile";
    s.projectileTargets = {&dest};
    s.spawnInterval = 0.1f;
    // The limit is fractional and the count whole: ticks go on at counts 0, 1 and 2, which are
    // below 2.5, and stop at 3. One second at 0.1 s would otherwise give about ten.
    s.spawnLimit = 2.5f;
    o.SetActive(true);
    return &s;
  };
  stage->live = false;
  // This spawner uses up its three ticks before the stage goes live. It can add nothing later, so
  // the three projectiles found at the end all come from the second spawner.
  ProjectileSpawner* idle = makeSpawner();
  RunSeconds(1.0f);
  EXPECT_EQ(idle->spawnIntervalCount, 3) << "ticks while the stage is not live still count";
  EXPECT_TRUE(engine::FindAllOfType<ProjectileEnemy>().empty());
  stage->live = true;
  ProjectileSpawner* firing = makeSpawner();
  RunSeconds(1.0f);
  EXPECT_EQ(firing->spawnIntervalCount, 3);
  const auto fired = engine::FindAllOfType<ProjectileEnemy>();
  ASSERT_EQ(fired.size(), 3u);
  const float z = fired[0]->GetTransform().Position().z;
  EXPECT_GT(z, 0.0f) << "on its way";
  EXPECT_LT(z, 5.0f);
}

TEST_F(LaunchersTest, ProjectilesTakeTheirHealthInHitsAndTheStageEndHitsEachOnce) {
  auto& weak = MakeTarget<ProjectileEnemy>("weak");
  weak.health = 1;
  weak.isWorthPoints = true;
  auto& strong = MakeTarget<ProjectileEnemy>("strong");
  strong.health = 3;
  stage->usePoints = true;
  Run(1);
  Shoot(strong);
  Shoot(strong);
  EXPECT_TRUE(strong.alive);
  // The two shots have left strong with 1 of its 3 health, the same as the untouched weak. One
  // more hit each is therefore enough to kill both.
  stage->OnStageEndEvent.Invoke();
  EXPECT_FALSE(weak.alive);
  EXPECT_FALSE(strong.alive);
  EXPECT_EQ(stage->targetHit_projectileEnemy, 2);
  EXPECT_EQ(stage->stat_points, 100) << "only the one worth points";
  // Made after the stage end was announced, so that event does not touch it. The shot count is
  // read just before the blast, since the earlier hits have already raised it.
  auto& blasted = MakeTarget<ProjectileEnemy>("blasted");
  blasted.health = 1;
  Run(1);
  const int shots = stage->stat_shotHit;
  blasted.ReactToExplosion(10.0f, {0, 1, 0});
  EXPECT_FALSE(blasted.alive);
  EXPECT_EQ(stage->stat_shotHit, shots) << "a blast kill is no shot hit";
}

}  // namespace
}  // namespace game

// Blasts tell the targets in their sphere the force over the distance, push every body, and set off the
// dynamite that chains; a dynamite explodes once.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "game/targets/explosives.h"
#include "targets_fixture.h"

namespace game {
namespace {

// Remembers every blast it is told of.
class BlastProbe : public Target {
 public:
  // One entry for each telling, with the force as told and its direction, so the size shows how
  // often a blast reached this target.
  std::vector<std::pair<float, engine::Vec3>> blasts;
  void targetHit(engine::Vec3, engine::Vec3, float, float) override { Register(); }
  void ReactToExplosion(float force, engine::Vec3 direction) override {
    blasts.emplace_back(force, direction);
  }
};

// Gravity is off, so any speed a body has comes from a blast and a body out of reach stays at
// exactly zero.
class ExplosivesTest : public testing::TargetsTest {
 protected:
  void SetUp() override {
    TargetsTest::SetUp();
    engine::Physics::SetGravity({0, 0, 0});
  }
  void TearDown() override {
    // Gravity belongs to the physics engine as a whole, not to this fixture, so it has to be put
    // back for the tests that run afterwards.
    engine::Physics::SetGravity({0, engine::kGravity, 0});
    TargetsTest::TearDown();
  }
  Dynamite& MakeDynamite(const char* name, engine::Vec3 at, bool chain = false) {
    Dynamite& d = MakeTarget<Dynamite>(name, at);
    d.isChainReaction = chain;
    return d;
  }
  // The target must have a Rigidbody, since the pointer is used directly. The velocity changes
  // only when physics steps, so callers run a step after the blast before reading it.
  static float Speed(const Target& t) {
    return glm::length(t.GetObject().GetComponent<engine::Rigidbody>()->Velocity());
  }
};

TEST_F(ExplosivesTest, TargetsInsideTheRadiusAreToldForceOverDistance) {
  Dynamite& d = MakeDynamite("dynamite", {0, 1, 0});
  BlastProbe& near = MakeTarget<BlastProbe>("near", {5, 1, 0});
  BlastProbe& far = MakeTarget<BlastProbe>("far", {20, 1, 0});
  Run(1);
  // Targets are told within the shot itself, which is why the list is checked before any step. At
  // distance 5 the probe hears 100, so the blast's force is 500, and the direction is the unit
  // vector from the blast to the probe, +x.
  Shoot(d);
  ASSERT_EQ(near.blasts.size(), 1u);
  EXPECT_NEAR(near.blasts[0].first, 100.0f, 1e-3f);
  EXPECT_NEAR(near.blasts[0].second.x, 1.0f, 1e-5f);
  EXPECT_TRUE(far.blasts.empty());
  Steps(1);
  EXPECT_GT(Speed(near), 0.0f) << "and pushed";
  EXPECT_EQ(Speed(far), 0.0f);
}

// Force over distance would grow without limit near the origin, so it is capped at the force
// itself. At 0.5 the quotient would be 200 and 100 is told; at 2 it is 50 and passes unchanged.
TEST_F(ExplosivesTest, ABodyAtOrBesideTheOriginIsToldTheWholeForceAtMost) {
  struct Case {
    float x;  // the probe's distance from the blast origin
    float told;
  };
  for (Case c : {Case{0.0f, 100.0f}, Case{0.00002f, 100.0f}, Case{0.5f, 100.0f}, Case{2.0f, 50.0f}}) {
    BlastProbe& probe = MakeTarget<BlastProbe>("probe", {c.x, 1, 0});
    Run(1);
    AreaBlast({0, 1, 0}, {0, 1, 0}, 10.0f, 100.0f, true);
    ASSERT_EQ(probe.blasts.size(), 1u) << c.x;
    EXPECT_NEAR(probe.blasts[0].first, c.told, 1e-3f) << c.x;
    // At distance 0 there is no direction to normalise, and a plain division would give NaN, which
    // would then spread into the body's velocity.
    EXPECT_TRUE(std::isfinite(glm::length(probe.blasts[0].second))) << c.x;
    // The probe is removed before the next case, so the following blast meets a single target.
    engine::Destroy(probe.GetObject());
    Run(1);
  }
}

TEST_F(ExplosivesTest, ChainDynamiteGoesOffLaterAndCountsLikeTheFirst) {
  Dynamite& first = MakeDynamite("first", {0, 1, 0}, true);
  Dynamite& second = MakeDynamite("second", {3, 1, 0}, true);
  Run(1);
  Shoot(first);
  EXPECT_TRUE(first.isExploded);
  EXPECT_FALSE(second.isExploded);
  EXPECT_EQ(stage->targetHit_dynamite, 1);
  // The two checks bracket the delay: the second stick is still whole at 0.3 s and has exploded by
  // 0.4 s. An immediate chain would fail the first check.
  RunSeconds(0.3f);
  EXPECT_FALSE(second.isExploded);
  RunSeconds(0.1f);
  EXPECT_TRUE(second.isExploded);
  EXPECT_FALSE(second.IsInvoking("PlayRandomRicochetSoundEffect")) << "a chained explosion plays no ricochet";
  EXPECT_EQ(stage->targetHit_dynamite, 2);
  EXPECT_EQ(stage->targetHit_universal, 2);
  EXPECT_EQ(stage->stat_shotHit, 2);
  // The second blast reaches the first stick, 3 units away. Without the isExploded guard the two
  // would keep setting each other off and the count would rise past 2.
  RunSeconds(1.0f);
  EXPECT_EQ(stage->targetHit_dynamite, 2) << "the blasts that reach an exploded dynamite change nothing";
}

TEST_F(ExplosivesTest, ExplodedDynamiteIgnoresShotsAndPlainDynamiteDoesNotChain) {
  Dynamite& first = MakeDynamite("first", {0, 1, 0});
  Dynamite& plain = MakeDynamite("plain", {3, 1, 0});
  first.isCountedAsUniversalTarget = false;
  // The renderer sits on a child, so hiding the dynamite has to reach below its own object.
  auto& stick = first.GetObject().CreateChild("stick").AddComponent<engine::MeshRenderer>();
  Run(1);
  Shoot(first);
  EXPECT_EQ(stage->targetHit_universal, 0) << "not counted as universal";
  // By now the ricochet scheduled by the first hit has run, so one found pending after the next
  // shot could only come from that shot.
  RunSeconds(1.0f);  // the first hit's ricochet has played
  Shoot(first);
  EXPECT_FALSE(first.hitTarget);
  EXPECT_FALSE(first.IsInvoking("PlayRandomRicochetSoundEffect"));
  EXPECT_EQ(stage->targetHit_dynamite, 1);
  EXPECT_EQ(stage->stat_shotHit, 1);
  EXPECT_GT(Speed(plain), 0.0f) << "pushed by the first blast";
  EXPECT_FALSE(plain.isExploded);
  // The object stays in the scene after exploding, so its body must stop colliding or it would be
  // an invisible obstacle.
  EXPECT_FALSE(first.GetObject().GetComponent<engine::Rigidbody>()->detectCollisions);
  EXPECT_FALSE(stick.Enabled()) << "its look is gone";
}

TEST_F(ExplosivesTest, ExplosionReleasesWhatHangsByItsSpring) {
  Dynamite& d = MakeDynamite("hanging", {0, 1, 0});
  d.GetObject().AddComponent<engine::SpringJoint>();
  Run(1);
  Shoot(d);
  // The joint is looked up a frame after the shot, when its removal has taken effect.
  Run(1);
  EXPECT_EQ(d.GetObject().GetComponent<engine::SpringJoint>(), nullptr);
}

TEST_F(ExplosivesTest, ExplodeOnEnableCanPushWithoutTellingTargets) {
  BlastProbe& probe = MakeTarget<BlastProbe>("probe", {2, 1, 0});
  Run(1);
  engine::Object& blast = engine::Object::Create("scripted blast");
  // Enabling is the trigger, so the object is inactive while position, radius and force are set.
  // Otherwise the blast would go off with default values in the wrong place.
  blast.SetActive(false);
  blast.GetTransform().SetPosition({0, 1, 0});
  auto& e = blast.AddComponent<ExplodeOnEnable>();
  e.radius = 5;
  e.force = 50;
  blast.SetActive(true);
  Steps(1);
  // The probe stands 2 units away, well inside the radius of 5, so the empty list comes from the
  // component's default and not from distance.
  EXPECT_TRUE(probe.blasts.empty());
  EXPECT_GT(Speed(probe), 0.0f);
}

TEST_F(ExplosivesTest, SlowMotionDoublesThePushButNotTheToldForce) {
  // The same seed draws the same strengths, so the two runs differ only by the force multiplier.
  auto blastSpeed = [&](float multiplier) {
    // Reseeding at the start of each run only helps if both runs draw in the same order, so
    // anything random added between here and the blast must be the same in both.
    engine->Rng().Seed(11);
    globalVar.fixedDeltaTimeForceMultiplier = multiplier;
    BlastProbe& probe = MakeTarget<BlastProbe>("probe", {2, 1, 0});
    Run(1);
    AreaBlast({0, 1, 0}, {0, 1, 0}, 5, 50, true);
    Steps(1);
    const float speed = Speed(probe);
    // The told force is 50 / 2 = 25 in both runs, as it takes no part in the multiplier. Only the
    // physical push is scaled.
    EXPECT_NEAR(probe.blasts.at(0).first, 25.0f, 1e-3f);
    engine::Destroy(probe.GetObject());
    Run(1);
    return speed;
  };
  const float normal = blastSpeed(1.0f);
  const float slow = blastSpeed(2.0f);
  // The slow run must be twice as fast, within 2% of the normal speed.
  EXPECT_NEAR(slow, 2.0f * normal, 0.02f * normal);
}

}  // namespace
}  // namespace game

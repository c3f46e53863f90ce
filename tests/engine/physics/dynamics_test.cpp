// Motion of bodies: gravity, pushes, kinematic switches, fast bodies, stacks and repeatability.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "physics_fixture.h"

namespace engine {
namespace {

using testing::PhysicsTest;
using DynamicsTest = PhysicsTest;

// Checks how bodies move under gravity, pushes, drag, constraints and contacts, mostly against
// values worked out by hand. Tests that must hold at any step length loop over several fixed
// deltas and destroy their objects at the end of each round, so that one round does not disturb
// the next. Other tests read velocity straight after a push, with no step between, because game
// code may do the same. The last test replaces the fixture's engine and runs one scene twice to
// compare the results exactly.
TEST_F(DynamicsTest, FreeFallFollowsTheAnalyticCurveAtLargeAndSmallSteps) {
  for (float step : {0.02f, 0.002f}) {
    Time::SetFixedDelta(step);
    Rigidbody& rb = DynamicSphere("ball", {0, 100, 0});
    const float start = PositionOf(rb).y;
    Seconds(1.0f);
    const float t = 1.0f;
    // Speed grows by g * step each time, so after one second it is g at either step length. Only
    // the position depends on the step, by 0.5 * g * step * t, half of what the next check allows.
    EXPECT_NEAR(rb.Velocity().y, kGravity * t, 1e-3f) << "step " << step;
    // Semi-implicit integration is ahead of the curve by at most one step's worth of speed.
    EXPECT_NEAR(PositionOf(rb).y - start, 0.5f * kGravity * t * t, std::abs(kGravity) * step * t)
        << "step " << step;
    // The next round's ball starts in the same place, so this one has to be gone first.
    Destroy(rb.GetObject());
    Steps(1);
  }
}

TEST_F(DynamicsTest, GravityCanBeSwitchedOffPerBodyAndChangedForTheWorld) {
  Rigidbody& floating = DynamicSphere("floating", {0, 10, 0});
  floating.useGravity = false;
  Rigidbody& falling = DynamicSphere("falling", {5, 10, 0});
  Physics::SetGravity({0, -2.0f, 0});
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(PositionOf(floating).y, 10.0f);
  // Two units per second squared for one second, which also shows that the new gravity reached a
  // body created before it was changed.
  EXPECT_NEAR(falling.Velocity().y, -2.0f, 1e-4f);
  EXPECT_EQ(Physics::Gravity(), Vec3(0, -2.0f, 0));
}

struct ForceCase {
  ForceMode mode;
  float expectedDeltaV;  // for a push of 10 on 2 kg over one step of 0.02 s
};

TEST_F(DynamicsTest, ForceModesChangeVelocityAsTheyPromise) {
  // The expected changes are 0.1, 0.2, 5 and 10: the first two modes act over the length of the
  // step, and only Force and Impulse are divided by the mass.
  constexpr ForceCase kCases[] = {
      {ForceMode::Force, 10.0f * 0.02f / 2.0f},
      {ForceMode::Acceleration, 10.0f * 0.02f},
      {ForceMode::Impulse, 10.0f / 2.0f},
      {ForceMode::VelocityChange, 10.0f},
  };
  // The table has this step length worked into it, so the two must change together.
  Time::SetFixedDelta(0.02f);
  for (const auto& c : kCases) {
    Rigidbody& rb = DynamicBox("box", {0, 10, 0}, Vec3(1.0f), 2.0f);
    rb.useGravity = false;
    rb.AddForce({10, 0, 0}, c.mode);
    Steps(1);
    EXPECT_NEAR(rb.Velocity().x, c.expectedDeltaV, 1e-4f) << static_cast<int>(c.mode);
    // A one-off push acts in one step only.
    Steps(2);
    EXPECT_NEAR(rb.Velocity().x, c.expectedDeltaV, 1e-4f) << static_cast<int>(c.mode);
    Destroy(rb.GetObject());
    Steps(1);
  }
}

TEST_F(DynamicsTest, AForceOffCentreAlsoTurnsTheBody) {
  Rigidbody& rb = DynamicBox("box", {0, 10, 0});
  rb.useGravity = false;
  // Pushing +x above the centre turns the top towards +x: about -z.
  rb.AddForceAtPosition({10, 0, 0}, {0, 10.5f, 0}, ForceMode::Impulse);
  Steps(1);
  EXPECT_NEAR(rb.Velocity().x, 10.0f, 1e-3f);
  // The push acts 0.5 above the centre, and (0, 0.5, 0) x (10, 0, 0) gives an angular impulse of
  // -5 about z and nothing about x or y.
  EXPECT_LT(rb.AngularVelocity().z, -1.0f);
  EXPECT_NEAR(rb.AngularVelocity().x, 0.0f, 1e-4f);

  Rigidbody& spun = DynamicBox("spun", {5, 10, 0});
  spun.useGravity = false;
  spun.AddTorque({0, 2, 0}, ForceMode::VelocityChange);
  // No step has run, so a velocity change must be readable at once.
  EXPECT_NEAR(spun.AngularVelocity().y, 2.0f, 1e-4f);
}

TEST_F(DynamicsTest, ExplosionForceFadesLinearlyToNothingAtItsRadius) {
  Time::SetFixedDelta(0.02f);
  std::vector<Rigidbody*> bodies;
  for (float x : {1.0f, 2.5f, 4.0f, 6.0f}) {
    Rigidbody& rb = DynamicSphere("ball", {x, 0, 0}, 0.1f);
    rb.useGravity = false;
    bodies.push_back(&rb);
  }
  // No mode is given, and the expected values treat the push as a force lasting one step.
  for (Rigidbody* rb : bodies) rb->AddExplosionForce(100.0f, {0, 0, 0}, 5.0f);
  Steps(1);
  // A full push gives 100 * 0.02 / 1 = 2, so the bodies at 1, 2.5 and 4 get 1.6, 1 and 0.4.
  // Distance is taken to the body's centre: measuring to the surface, 0.1 nearer, would add 0.04.
  const float perUnit = 100.0f * 0.02f / 1.0f;
  EXPECT_NEAR(bodies[0]->Velocity().x, perUnit * (1.0f - 1.0f / 5.0f), 1e-3f);
  EXPECT_NEAR(bodies[1]->Velocity().x, perUnit * (1.0f - 2.5f / 5.0f), 1e-3f);
  EXPECT_NEAR(bodies[2]->Velocity().x, perUnit * (1.0f - 4.0f / 5.0f), 1e-3f);
  // At 6 it lies outside the radius of 5, where the fade must stop at zero and not turn into a
  // pull.
  EXPECT_EQ(bodies[3]->Velocity(), Vec3(0.0f));

  // The upwards modifier lowers the centre, so a body level with it is thrown up as well.
  Rigidbody& lifted = DynamicSphere("lifted", {20, 0, 0}, 0.1f);
  lifted.useGravity = false;
  lifted.AddExplosionForce(100.0f, {18, 0, 0}, 5.0f, 1.0f, ForceMode::Impulse);
  EXPECT_GT(lifted.Velocity().y, 0.0f);
  // With the centre lowered by 1 to (18, -1, 0), the direction to the body is (2, 1, 0), so the
  // sideways part stays the larger one.
  EXPECT_GT(lifted.Velocity().x, lifted.Velocity().y);
}

TEST_F(DynamicsTest, KinematicBodiesIgnoreForcesAndCanBeReleasedAndPushedAtOnce) {
  Rigidbody& rb = DynamicBox("box", {0, 5, 0});
  rb.isKinematic = true;
  rb.AddForce({0, 100, 0}, ForceMode::Impulse);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(PositionOf(rb).y, 5.0f);
  // The push is dropped and not stored. If it were kept, it would come back on release and the
  // velocity below would not be 3.
  EXPECT_EQ(rb.Velocity(), Vec3(0.0f));

  rb.isKinematic = false;
  // The switch back to dynamic has to count at once, since the push comes before any step could
  // notice it.
  rb.AddForce({0, 3, 0}, ForceMode::VelocityChange);
  EXPECT_NEAR(rb.Velocity().y, 3.0f, 1e-5f);
  Steps(1);
  EXPECT_GT(PositionOf(rb).y, 5.0f);

  rb.isKinematic = true;
  const float held = PositionOf(rb).y;
  Seconds(0.5f);
  // The upward speed gained while the body was dynamic must not carry on once it is kinematic
  // again.
  EXPECT_FLOAT_EQ(PositionOf(rb).y, held);
}

TEST_F(DynamicsTest, ABodySwitchedOnCanBePushedInTheSameCallback) {
  Rigidbody& rb = DynamicBox("box", {0, 5, 0});
  rb.useGravity = false;
  rb.GetObject().SetActive(false);
  Steps(2);
  // The object is moved while switched off, so on its return the body has to start from the
  // transform and not from where it was last simulated.
  rb.GetObject().GetTransform().SetPosition({3, 5, 0});
  rb.GetObject().SetActive(true);
  rb.AddForce({0, 0, 4}, ForceMode::VelocityChange);
  EXPECT_NEAR(rb.Velocity().z, 4.0f, 1e-5f);
  Steps(1);
  EXPECT_NEAR(PositionOf(rb).x, 3.0f, 1e-5f);
  EXPECT_GT(PositionOf(rb).z, 0.0f);
}

TEST_F(DynamicsTest, AKinematicBodyMovedByItsTransformPushesDynamicOnes) {
  Rigidbody& pusher = DynamicBox("pusher", {-2, 0.5f, 0});
  pusher.isKinematic = true;
  Rigidbody& pushed = DynamicBox("pushed", {0, 0.5f, 0});
  pushed.useGravity = false;
  for (int i = 0; i < 50; ++i) {
    // Fifty moves of 0.05 take the pusher from x = -2 to 0.5. The boxes first touch when it
    // reaches -1, and from then on the other box is in its way.
    pusher.GetTransform().Translate({0.05f, 0, 0}, Space::World);
    Steps(1);
  }
  EXPECT_GT(PositionOf(pushed).x, 0.4f);
  // The pusher ends exactly where its transform was put, since contact with a dynamic body may not
  // hold it back.
  EXPECT_NEAR(PositionOf(pusher).x, 0.5f, 1e-4f);
}

TEST_F(DynamicsTest, MovePositionSweepsAKinematicBodyThereInTheNextStep) {
  Rigidbody& rb = DynamicBox("platform", {0, 1, 0});
  rb.isKinematic = true;
  rb.MovePosition({0, 1, 2});
  rb.MoveRotation(AngleAxis(90.0f, kUp));
  // Both targets are reached together in this one step, however far away they are.
  Steps(1);
  EXPECT_NEAR(glm::length(PositionOf(rb) - Vec3(0, 1, 2)), 0.0f, 1e-4f);
  EXPECT_NEAR(AngleBetween(rb.GetTransform().Rotation(), AngleAxis(90.0f, kUp)), 0.0f, 0.1f);
}

TEST_F(DynamicsTest, FrozenAxesStayPutAndDragSlowsTheSameAtAnyStep) {
  Rigidbody& rb = DynamicBox("box", {0, 5, 0});
  rb.constraints = kFreezePositionY | kFreezeRotation;
  // The push points partly upwards and acts off centre in y and z, so without the constraints it
  // would both lift and turn the box.
  rb.AddForceAtPosition({5, 5, 0}, {0, 5.5f, 0.5f}, ForceMode::Impulse);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(PositionOf(rb).y, 5.0f);
  // The x axis is left free and moves at 5 units per second, about 2.5 in this half second.
  EXPECT_GT(PositionOf(rb).x, 1.0f);
  EXPECT_EQ(rb.AngularVelocity(), Vec3(0.0f));

  float speeds[2];
  int i = 0;
  for (float step : {0.02f, 0.001f}) {
    Time::SetFixedDelta(step);
    Rigidbody& slowed = DynamicSphere("slowed", {10, 10, 0});
    slowed.useGravity = false;
    slowed.drag = 1.0f;
    slowed.SetVelocity({10, 0, 0});
    Seconds(1.0f);
    speeds[i++] = slowed.Velocity().x;
    Destroy(slowed.GetObject());
  }
  // Drag of 1 for one second leaves 10 / e, about 3.68.
  EXPECT_NEAR(speeds[0], 10.0f * std::exp(-1.0f), 0.05f);
  EXPECT_NEAR(speeds[0], speeds[1], 0.05f);
}

TEST_F(DynamicsTest, RestingBodiesFallAsleepAndWakeWhenPushed) {
  Ground();
  Rigidbody& rb = DynamicBox("crate", {0, 0.5f, 0});
  Seconds(3.0f);
  EXPECT_TRUE(rb.IsSleeping());
  rb.AddForce({0, 5, 0}, ForceMode::VelocityChange);
  // The push alone wakes the body, before any step has run.
  EXPECT_FALSE(rb.IsSleeping());
  Steps(1);
  EXPECT_GT(PositionOf(rb).y, 0.55f);

  Rigidbody& floating = DynamicBox("floating", {5, 5, 0});
  floating.useGravity = false;
  floating.SetVelocity({1, 0, 0});
  floating.Sleep();
  EXPECT_TRUE(floating.IsSleeping());
  Steps(5);
  // It was given a speed of 1 before `Sleep`, so staying at x = 5 shows that a sleeping body is
  // not moved.
  EXPECT_FLOAT_EQ(PositionOf(floating).x, 5.0f);
  floating.WakeUp();
  EXPECT_FALSE(floating.IsSleeping());
}

TEST_F(DynamicsTest, FastSmallBodiesDoNotTunnelThroughThinWalls) {
  for (float step : {0.02f, 0.0002f}) {
    Time::SetFixedDelta(step);
    Object& wall = StaticBox("wall", {0, 0, 10}, {4, 4, 0.1f});
    Rigidbody& bullet = DynamicSphere("bullet", {0, 0, 0}, 0.02f, 0.01f);
    bullet.useGravity = false;
    bullet.SetVelocity({0, 0, 400});
    Seconds(0.1f);
    // Without a hit the bullet would end at z = 40. At the large step it moves 8 units at a time,
    // from 8 straight to 16, past a wall 0.1 thick.
    EXPECT_LT(PositionOf(bullet).z, 10.0f) << "step " << step;
    Destroy(wall);
    Destroy(bullet.GetObject());
    Steps(1);
  }
}

TEST_F(DynamicsTest, StacksComeToRestAtTheLargestAndSmallestStep) {
  for (float step : {0.02f, 0.0002f}) {
    Time::SetFixedDelta(step);
    Object& ground = Ground();
    std::vector<Rigidbody*> stack;
    stack.reserve(5);
    // The crates start just touching, with centres at 0.5, 1.5 and so on, so this tests whether a
    // stack stays still and not how it lands.
    for (int i = 0; i < 5; ++i) stack.push_back(&DynamicBox("crate", {0, 0.5f + 1.0f * i, 0}));
    // Three seconds at the small step would take 15000 steps; 0.6 seconds takes 3000.
    Seconds(step > 0.01f ? 3.0f : 0.6f);
    for (int i = 0; i < 5; ++i) {
      const Vec3 p = PositionOf(*stack[i]);
      EXPECT_NEAR(p.y, 0.5f + 1.0f * i, 0.05f) << "step " << step << " crate " << i;
      EXPECT_NEAR(p.x, 0.0f, 0.02f) << "step " << step << " crate " << i;
      EXPECT_NEAR(p.z, 0.0f, 0.02f) << "step " << step << " crate " << i;
      EXPECT_LT(glm::length(stack[i]->Velocity()), 0.05f) << "step " << step << " crate " << i;
    }
    Destroy(ground);
    for (Rigidbody* rb : stack) Destroy(rb->GetObject());
    Steps(1);
  }
}

// Positions of a tumbling pile after a while, from a fresh engine each time.
std::vector<Vec3> RunPile(testing::PhysicsTest& fixture, std::unique_ptr<Engine>& engine) {
  EngineConfig config;
  config.headless = true;
  // The old engine is destroyed before the new one is built, so the two never exist at the same
  // time. The pointer is the caller's, so the fixture owns the new engine afterwards.
  engine.reset();
  engine = std::make_unique<Engine>(config);
  engine->AddSubsystem<PhysicsSubsystem>();
  (void)fixture;
  Object& ground = Object::Create("ground");
  ground.GetTransform().SetPosition({0, -0.5f, 0});
  ground.AddComponent<BoxCollider>().size = {50, 1, 50};
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < 30; ++i) {
    Object& o = Object::Create("piece");
    // Offsets and angles come from the index alone, so each run builds the same pile: piece 7
    // starts at (0.6, 5.9, 0.2). The uneven spacing makes the pieces strike each other off centre
    // and tumble.
    o.GetTransform().SetPosition({(i % 5) * 0.3f, 1.0f + i * 0.7f, (i % 3) * 0.2f});
    o.GetTransform().SetEulerAngles({i * 7.0f, i * 13.0f, 0});
    if (i % 2)
      o.AddComponent<SphereCollider>().radius = 0.3f;
    else
      o.AddComponent<BoxCollider>().size = {0.5f, 0.4f, 0.6f};
    bodies.push_back(&o.AddComponent<Rigidbody>());
  }
  // Each frame is handed exactly one fixed delta and never a measured time, which would differ
  // between runs.
  for (int i = 0; i < 150; ++i) engine->Frame(Time::FixedDelta());
  std::vector<Vec3> out;
  out.reserve(bodies.size());
  // Positions are copied out as plain values, because the next run destroys this engine and its
  // bodies.
  for (Rigidbody* rb : bodies) out.push_back(rb->GetTransform().Position());
  return out;
}

TEST_F(DynamicsTest, TheSameSceneRunsTheSameTwice) {
  const std::vector<Vec3> first = RunPile(*this, engine);
  const std::vector<Vec3> second = RunPile(*this, engine);
  ASSERT_EQ(first.size(), second.size());
  // The comparison is exact on purpose: a small difference in a pile like this grows with each
  // collision.
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << i;
  // Two runs in which nothing moved would also match, so this makes sure the first piece has left
  // its starting height of 1.
  EXPECT_GT(std::abs(first[0].y - 1.0f), 0.1f);  // the pile moved
}

}  // namespace
}  // namespace engine

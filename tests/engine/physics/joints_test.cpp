// Joints: hinge springs, limits and motors, springs, configurable axes, connected bodies and breaking.
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace engine {
namespace {

using JointsTest = testing::PhysicsTest;

// A plate that stands up from a hinge along its bottom edge, as a pop-up target does.
HingeJoint& HingedPlate(Vec3 at, bool gravity = false) {
  Object& plate = Object::Create("plate");
  plate.GetTransform().SetPosition(at);
  plate.AddComponent<BoxCollider>().size = {1, 1, 0.1f};
  plate.AddComponent<Rigidbody>().useGravity = gravity;
  auto& hinge = plate.AddComponent<HingeJoint>();
  hinge.axis = kRight;
  hinge.anchor = {0, -0.5f, 0};
  return hinge;
}

TEST_F(JointsTest, AHingeSpringSettlesAtItsTargetAngleAtAnyStep) {
  for (float step : {0.02f, 0.0002f}) {
    Time::SetFixedDelta(step);
    HingeJoint& hinge = HingedPlate({0, 2, 0});
    hinge.useSpring = true;
    hinge.spring = {80.0f, 2.0f, -86.0f};
    Seconds(3.0f);
    EXPECT_NEAR(hinge.Angle(), -86.0f, 1.5f) << "step " << step;
    const Transform& t = hinge.GetTransform();
    EXPECT_LT(AngleBetween(t.Rotation(), AngleAxis(-86.0f, kRight)), 1.5f) << "step " << step;
    // The bottom edge stays on the hinge line.
    EXPECT_LT(glm::length(t.TransformPoint(hinge.anchor) - Vec3(0, 1.5f, 0)), 0.01f) << "step " << step;

    hinge.spring.targetPosition = -5.0f;  // changed at run time, as a target pops back up
    Seconds(3.0f);
    EXPECT_NEAR(hinge.Angle(), -5.0f, 1.5f) << "step " << step;
    Destroy(hinge.GetObject());
    Steps(1);
  }
}

TEST_F(JointsTest, AHingeMotorTurnsAtItsSpeedAndLimitsHold) {
  HingeJoint& free = HingedPlate({0, 2, 0});
  free.useMotor = true;
  free.motor = {90.0f, 50.0f};
  Seconds(1.0f);
  EXPECT_NEAR(free.Velocity(), 90.0f, 3.0f);
  EXPECT_GT(free.Angle(), 60.0f);

  HingeJoint& held = HingedPlate({5, 2, 0});
  held.useMotor = true;
  held.motor = {200.0f, 50.0f};
  held.useLimits = true;
  held.limits = {-20.0f, 30.0f};
  Seconds(2.0f);
  EXPECT_NEAR(held.Angle(), 30.0f, 1.5f);
  held.motor.targetVelocity = -200.0f;
  Seconds(2.0f);
  EXPECT_NEAR(held.Angle(), -20.0f, 1.5f);
}

TEST_F(JointsTest, ASpringJointHangsItsLoadAtRestLengthPlusStretch) {
  Rigidbody& load = DynamicSphere("load", {0, 1.5f, 0}, 0.2f);
  auto& spring = load.GetObject().AddComponent<SpringJoint>();
  spring.spring = 100.0f;
  spring.damper = 5.0f;
  spring.maxDistance = 0.5f;
  // The world side's anchor is where the load's anchor was made: lift the load so it hangs from 2.
  load.GetTransform().SetPosition({0, 2, 0});
  Steps(1);
  Seconds(4.0f);
  const float stretch = 1.0f * std::abs(kGravity) / 100.0f;
  EXPECT_NEAR(spring.CurrentDistance(), 0.5f + stretch, 0.01f);
  EXPECT_NEAR(PositionOf(load).y, 2.0f - 0.5f - stretch, 0.01f);
}

TEST_F(JointsTest, AFixedJointHoldsTwoBodiesTogetherUntilTheConnectedOneGoes) {
  Ground();
  Rigidbody& a = DynamicBox("a", {0, 3, 0});
  Rigidbody& b = DynamicBox("b", {1.5f, 3.5f, 0});
  auto& joint = a.GetObject().AddComponent<FixedJoint>();
  joint.connectedBody = &b;
  const Vec3 offset = PositionOf(b) - PositionOf(a);
  Seconds(2.0f);
  // The pair may tip over as one piece; in a's own frame b stays where it was.
  EXPECT_LT(glm::length(a.GetTransform().InverseTransformPoint(PositionOf(b)) - offset), 0.02f);
  EXPECT_LT(PositionOf(a).y, 1.0f);  // they fell together onto the ground

  Destroy(b.GetObject());
  a.SetVelocity({0, 5, 0});
  Seconds(0.3f);
  EXPECT_GT(PositionOf(a).y, 1.0f);  // nothing holds it any more
  EXPECT_TRUE(errors.empty());
}

TEST_F(JointsTest, ChangingTheConnectedBodyRemakesTheJoint) {
  // A man target hangs on a kinematic pole by a joint on the pole; clearing the connection frees him.
  Rigidbody& pole = DynamicBox("pole", {0, 3, 0});
  pole.isKinematic = true;
  Rigidbody& man = DynamicBox("man", {0, 2, 0});
  auto& joint = pole.GetObject().AddComponent<FixedJoint>();
  joint.connectedBody = &man;
  Seconds(0.5f);
  EXPECT_NEAR(PositionOf(man).y, 2.0f, 0.02f);

  Rigidbody& hook = DynamicBox("hook", {3, 3, 0});
  hook.isKinematic = true;
  joint.connectedBody = &hook;  // the pole now holds the hook, which does not move; the man goes
  Seconds(0.7f);
  EXPECT_LT(PositionOf(man).y, 1.0f);
  EXPECT_NEAR(PositionOf(hook).y, 3.0f, 0.02f);

  Rigidbody& other = DynamicBox("other", {0, 5, 0});
  joint.connectedBody = &other;
  Seconds(0.5f);
  EXPECT_NEAR(PositionOf(other).y, 5.0f, 0.02f) << "held where it was when connected";
  joint.connectedBody = {};
  Seconds(0.7f);
  EXPECT_LT(PositionOf(other).y, 4.0f);
  EXPECT_TRUE(errors.empty());
}

TEST_F(JointsTest, AJointBreaksWhenItsLoadExceedsTheBreakForce) {
  Rigidbody& weak = DynamicBox("weak", {0, 5, 0}, Vec3(1.0f), 10.0f);
  auto& snap = weak.GetObject().AddComponent<FixedJoint>();
  snap.breakForce = 50.0f;  // less than the 98 N it must carry
  Rigidbody& strong = DynamicBox("strong", {5, 5, 0}, Vec3(1.0f), 10.0f);
  auto& hold = strong.GetObject().AddComponent<FixedJoint>();
  hold.breakForce = 500.0f;
  const Handle<Joint> snapHandle(snap), holdHandle(hold);
  Seconds(1.0f);
  EXPECT_FALSE(snapHandle);  // broken joints are removed
  EXPECT_LT(PositionOf(weak).y, 2.0f);
  EXPECT_TRUE(holdHandle);
  EXPECT_NEAR(PositionOf(strong).y, 5.0f, 0.01f);

  auto& spring = strong.GetObject().AddComponent<SpringJoint>();
  spring.connectedBody = &weak;
  spring.spring = 1000.0f;
  spring.breakForce = 10.0f;
  const Handle<Joint> springHandle(spring);
  Seconds(0.2f);
  EXPECT_FALSE(springHandle);
}

TEST_F(JointsTest, AConfigurableJointLocksAndLimitsItsAxes) {
  Rigidbody& rb = DynamicBox("box", {0, 2, 0});
  rb.useGravity = false;
  auto& joint = rb.GetObject().AddComponent<ConfigurableJoint>();
  joint.xMotion = joint.yMotion = joint.zMotion = JointMotion::Locked;
  joint.angularXMotion = JointMotion::Limited;
  joint.lowAngularXLimit = -10.0f;
  joint.highAngularXLimit = 10.0f;
  joint.angularYMotion = JointMotion::Free;
  joint.angularZMotion = JointMotion::Locked;
  Steps(1);
  for (int i = 0; i < 100; ++i) {
    rb.AddTorque({50, 0, 0});
    rb.AddForce({0, 0, 100});
    Steps(1);
  }
  EXPECT_NEAR(AngleBetween(rb.GetTransform().Rotation(), AngleAxis(10.0f, kRight)), 0.0f, 1.5f);
  EXPECT_LT(glm::length(PositionOf(rb) - Vec3(0, 2, 0)), 0.01f);
  // The free axis turns without bound.
  for (int i = 0; i < 100; ++i) {
    rb.AddTorque({0, 20, 0});
    Steps(1);
  }
  EXPECT_GT(std::abs(rb.AngularVelocity().y), 1.0f);
}

TEST_F(JointsTest, AJointWithoutABodyOnItsObjectSaysHowToMendIt) {
  Object& o = Object::Create("loose");
  o.AddComponent<HingeJoint>();
  Steps(2);
  EXPECT_TRUE(LoggedErrorContaining("needs a live Rigidbody on the same object"));
  EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace engine

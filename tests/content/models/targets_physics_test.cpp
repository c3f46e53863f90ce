// The range targets under real physics: the bodies, colliders and joints that the models set up make a
// popper go over, a man come off his pole, a pop-up stand on its spring, a gong swing on its hinge and a
// bottle stand on the ground.
#include <gtest/gtest.h>

#include "content/models/range_targets.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/standard_subsystems.h"
#include "engine_fixture.h"
#include "model_sheet.h"

namespace content::models::testing {
namespace {

// Runs the built targets in the engine's standard subsystems, over a fixed ground box, to see that
// their bodies and joints behave. Each test lets a target settle, disturbs it by a force, a
// released joint or a new spring target, runs on, and then reads its pose. Seconds is what makes
// time pass, so a change to a body or joint shows only after the next call to it.
class TargetsPhysics : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::AddStandardSubsystems(*engine, /*headless=*/true);
    Object& ground = Object::Create("ground");
    // The box is 1 thick and centred at -0.5, which puts its top face at y = 0, where the targets
    // stand.
    AddBoxCollider(ground, {40.0f, 1.0f, 40.0f}, {0, -0.5f, 0});
  }
  // Turns seconds into whole frames at 60 a second, dropping any fraction: 0.5 gives 30 frames.
  void Seconds(float s) { Run(int(s * 60.0f)); }
  static engine::Rigidbody& Body(Object& o) { return *o.GetComponent<engine::Rigidbody>(); }
};

TEST_F(TargetsPhysics, APushedPopperGoesOverBackwardsAndDropsItsMiddle) {
  Object& paddle = *BuildPopper(Object::Create("stage")).FindChild("Paddle");
  Seconds(0.5f);
  // Read after settling, so the later drop measures the effect of the push alone.
  const float standing = paddle.GetTransform().Position().y;
  EXPECT_GT(paddle.GetTransform().Up().y, 0.99f) << "it stands by itself";
  // Pushes along +z at a point 0.3 above the paddle's origin, against the face, so that it tips
  // backwards.
  Body(paddle).AddForceAtPosition({0, 0, 900.0f}, paddle.GetTransform().TransformPoint({0, 0.3f, 0}));
  Seconds(2.0f);
  EXPECT_LT(paddle.GetTransform().Position().y, standing - 0.25f) << "down by the knock-down rule";
  EXPECT_LT(paddle.GetTransform().Forward().y, -0.5f) << "lying on its back, its face (-z) up";
  EXPECT_NEAR(paddle.GetTransform().Position().x, 0.0f, 0.02f) << "still on its hinge";
}

TEST_F(TargetsPhysics, AManStaysOnHisPoleUntilTheJointLetsGo) {
  Object& man = BuildMan(Object::Create("stage"));
  Object& plate = *man.FindChild("Man");
  // Read before any time has passed, so sagging in the first second would count against the joint.
  const float standing = plate.GetTransform().Position().y;
  Seconds(1.0f);
  EXPECT_NEAR(plate.GetTransform().Position().y, standing, 0.01f);
  // The joint must be released before the push, or it would go on holding the plate to the pole.
  man.FindChild("Pole")->GetComponent<engine::FixedJoint>()->SetEnabled(false);
  Body(plate).AddForceAtPosition({0, 0, 150.0f}, plate.GetTransform().Position());
  Seconds(2.0f);
  EXPECT_LT(plate.GetTransform().Position().y, standing - 0.25f);
}

TEST_F(TargetsPhysics, APopupStandsWhenItsSpringIsRaisedAndLiesBackWhenLowered) {
  Object& carrier = *BuildPopup(Object::Create("stage")).FindChild("Carrier");
  auto& hinge = *carrier.GetComponent<engine::HingeJoint>();
  Seconds(1.0f);
  EXPECT_GT(carrier.GetTransform().Up().y, 0.95f) << "lowered, face up";
  // Only the spring's target changes; the carrier is not moved directly, so the joint has to do
  // the lifting.
  hinge.spring.targetPosition = kPopupRaisedDegrees;
  Seconds(1.5f);
  // The carrier's up axis now points towards -z; a limit of -0.9 allows it to be about 26 degrees
  // off.
  EXPECT_LT(carrier.GetTransform().Up().z, -0.9f) << "raised, facing the shooter";
  EXPECT_NEAR(hinge.Angle(), kPopupRaisedDegrees, 8.0f);
  hinge.spring.targetPosition = -5.0f;
  Seconds(1.5f);
  EXPECT_GT(carrier.GetTransform().Up().y, 0.9f);
}

TEST_F(TargetsPhysics, AFreedGongSwingsOnItsHingeAndABottleStands) {
  Object& gong = *BuildGong(Object::Create("stage")).FindChild("Gong");
  Seconds(0.5f);
  const Vec3 hanging = gong.GetTransform().Position();
  EXPECT_NEAR(hanging.y, kGongHangHeight, 1e-3f) << "kinematic: it hangs still";
  // A kinematic body ignores forces, so it has to be freed before the push.
  Body(gong).isKinematic = false;
  Body(gong).AddForceAtPosition({0, 0, 400.0f}, hanging);
  // Short enough to catch the plate away from its resting place before it can settle again.
  Seconds(0.3f);
  EXPECT_GT(glm::distance(gong.GetTransform().Position(), hanging), 0.03f) << "it swings";
  Seconds(3.0f);
  // Follows the anchor from the plate's space into the world. However far the plate has swung,
  // this point must stay at the bar, so the check does not depend on the moment of the swing.
  const Vec3 top = gong.GetTransform().TransformPoint(gong.GetComponent<engine::HingeJoint>()->anchor);
  EXPECT_NEAR(top.y, kGongHangHeight + kGongRadius + 0.2f, 0.02f) << "still hanging from its bar";

  Object& bottle = BuildBottle(Object::Create("stage"));
  // Moved 3 m aside so that it stands clear of the swinging gong.
  bottle.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
  Seconds(1.5f);
  EXPECT_GT(bottle.GetTransform().Up().y, 0.99f);
  // The bottle's origin is at its foot, so standing on the ground means a height of about 0.
  EXPECT_NEAR(bottle.GetTransform().Position().y, 0.0f, 0.01f);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace content::models::testing

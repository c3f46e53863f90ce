// Pop-up plates count only while raised, toggle buttons count up and down and tell their listeners, and
// the activator switches objects on at exact universal counts.
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/joint.h"
#include "game/targets/popups_gongs_buttons.h"
#include "targets_fixture.h"

namespace game {
namespace {

class PopupsButtonsTest : public testing::TargetsTest {
 protected:
  // Plain pointers to the three linked parts of one pop-up. The scene objects own the components,
  // so a Popup must not be used after its objects are destroyed.
  struct Popup {
    PopupTarget* plate;
    PopupTargetBase* base;
    engine::HingeJoint* hinge;
  };
  // Plate and base refer to each other, and the base also needs the hinge that sits on the plate.
  // All links are set before the first frame, whose start-up lowers the plate.
  Popup MakePopup() {
    auto& plate = MakeTarget<PopupTarget>("plate");
    auto& hinge = plate.GetObject().AddComponent<engine::HingeJoint>();
    hinge.useSpring = true;
    engine::Object& carrier = engine::Object::Create("carrier");
    auto& base = carrier.AddComponent<PopupTargetBase>();
    base.hj = hinge;
    base.target = plate;
    plate.ptb = base;
    return {&plate, &base, &hinge};
  }
  // The dark and green objects are the two looks of the button. They start as empty objects, since
  // the test asks only which of them is active.
  target_Button& MakeButton() {
    auto& b = MakeTarget<target_Button>("button");
    auto& a = b.GetObject().AddComponent<engine::Animator>();
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddState("TargetButton", nullptr);
    a.controller = c;
    b.animator = a;
    b.dark = engine::Object::Create("dark");
    b.green = engine::Object::Create("green");
    return b;
  }
};

TEST_F(PopupsButtonsTest, PlateCountsOnlyWhileRaisedAndMayBeRaisedAgain) {
  stage->usePoints = true;
  Popup p = MakePopup();
  Run(1);
  EXPECT_FALSE(p.plate->alive) << "lowered after start-up";
  Shoot(*p.plate);
  EXPECT_EQ(stage->targetHit_popup, 0);
  EXPECT_EQ(stage->stat_shotHit, 1);
  EXPECT_TRUE(p.plate->hitTarget) << "a lowered plate still registers";

  for (int round = 1; round <= 2; ++round) {
    p.base->popUpTarget();
    p.base->popUpTarget();  // again: it stays raised
    EXPECT_TRUE(p.plate->alive);
    // Raising and lowering work by moving the spring's target: -86 degrees for a standing plate,
    // -5 for a lying one. This test checks the target at once, without waiting for the plate to
    // swing.
    EXPECT_FLOAT_EQ(p.hinge->spring.targetPosition, -86.0f);
    Shoot(*p.plate);
    EXPECT_FALSE(p.plate->alive);
    EXPECT_FLOAT_EQ(p.hinge->spring.targetPosition, -5.0f);
    EXPECT_EQ(stage->targetHit_popup, round);
    EXPECT_EQ(stage->stat_points, 100 * round);
  }
  EXPECT_EQ(p.plate->GetObject().Label(), "target") << "a plate is never retired";
}

TEST_F(PopupsButtonsTest, ButtonTogglesItsCounterAndTellsItsListeners) {
  stage->usePoints = true;
  target_Button& b = MakeButton();
  b.isWorthPoints = false;
  std::vector<bool> heard;
  b.OnButtonTriggered.Subscribe([&](bool on) { heard.push_back(on); });
  Run(1);
  for (int i = 0; i < 3; ++i) Shoot(b);
  EXPECT_TRUE(b.isButtonActivated);
  // Three shots switch the button on, off and on. Its own counter goes 1, 0, 1, while the
  // universal counter goes 1, 1, 2: switching off takes back the button's hit but not the
  // universal one.
  EXPECT_EQ(stage->targetHit_button, 1);
  EXPECT_EQ(stage->targetHit_universal, 2);
  EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(b.dark->ActiveSelf());
  EXPECT_FALSE(b.green->ActiveSelf());
  EXPECT_EQ(stage->stat_points, 0) << "a button not worth points scores none";
  EXPECT_EQ(stage->stat_shotHit, 0) << "a button counts no shot hit";
}

TEST_F(PopupsButtonsTest, ActivatorStepsOnReachingOrPassingEachCountInOrder) {
  struct Case {
    int after1, after2;
    std::vector<int> counts;  // the universal counter in successive frames
    bool on1, on2;
  };
  const Case cases[] = {
      {3, 3, {1, 3}, true, true},     // both steps in the frame the counter first stands at 3
      {3, 5, {2, 4, 5}, true, true},  // 3 passed between frames: step 1 at 4, then step 2 at 5
      {3, 5, {2, 7}, true, true},     // a jump past both counts takes both steps
      {3, 5, {1, 2}, false, false},  {1, 2, {1, 2}, true, true},
  };
  for (const Case& c : cases) {
    engine::Object& holder = engine::Object::Create("activator");
    auto& act = holder.AddComponent<Target_Activate>();
    act.sceneManager = stage;
    act.TargetActivate1 = engine::Object::Create("one");
    act.TargetActivate2 = engine::Object::Create("two");
    // Both objects start switched off, so finding one active afterwards shows that the activator
    // took that step.
    act.TargetActivate1->SetActive(false);
    act.TargetActivate2->SetActive(false);
    act.TargetActivateAfterHits1 = c.after1;
    act.TargetActivateAfterHits2 = c.after2;
    for (int count : c.counts) {
      // The counter is written directly and then one frame runs, so the activator sees exactly the
      // listed values. Going from 2 to 7, for example, it never sees 3 or 5 themselves.
      stage->targetHit_universal = count;
      Run(1);
    }
    EXPECT_EQ(act.TargetActivate1->ActiveSelf(), c.on1) << c.after1 << "/" << c.after2;
    EXPECT_EQ(act.TargetActivate2->ActiveSelf(), c.on2) << c.after1 << "/" << c.after2;
    // The activator of a finished case is destroyed so that it does not go on watching the shared
    // stage counter during the next case.
    engine::Destroy(holder);
  }
}

TEST_F(PopupsButtonsTest, GongHangsStillUntilItsFirstHit) {
  Gong& gong = MakeTarget<Gong>("gong", {0, 2, 0});
  Run(1);
  RunSeconds(0.5f);
  EXPECT_NEAR(gong.GetTransform().Position().y, 2.0f, 1e-4f);
  Shoot(gong);
  RunSeconds(0.5f);
  EXPECT_LT(gong.GetTransform().Position().y, 1.5f) << "free under gravity after the hit";
  EXPECT_GT(gong.GetTransform().Position().z, 0.0f) << "pushed along the aim";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The carrier's spring really swings a plate: up to stand when raised, back down when shot.
TEST_F(PopupsButtonsTest, HingeSpringSwingsThePlateUpAndDown) {
  Ground();
  engine::Object& plateObject = engine::Object::Create("plate");
  plateObject.SetLabel("target");
  plateObject.GetTransform().SetPosition({0, 0.05f, 0.3f});  // lying flat, its front edge at z 0
  plateObject.AddComponent<engine::BoxCollider>().size = {0.5f, 0.05f, 0.6f};
  plateObject.AddComponent<engine::Rigidbody>().mass = 1.5f;
  auto& hinge = plateObject.AddComponent<engine::HingeJoint>();
  // The plate is 0.6 deep and centred at z 0.3, so an anchor 0.3 behind its centre puts the hinge
  // on the edge at z 0. Turning about the x axis then lifts the far edge and stands the plate up.
  hinge.anchor = {0, 0, -0.3f};
  hinge.axis = engine::kRight;
  hinge.useSpring = true;
  // The last value is the lying angle of -5, the same target a shot plate is sent back to.
  hinge.spring = {80.0f, 2.0f, -5.0f};
  auto& plate = plateObject.AddComponent<PopupTarget>();
  auto& base = engine::Object::Create("carrier").AddComponent<PopupTargetBase>();
  base.hj = hinge;
  base.target = plate;
  plate.ptb = base;
  Run(1);
  base.popUpTarget();
  RunSeconds(2.0f);
  EXPECT_NEAR(hinge.Angle(), -86.0f, 6.0f) << "raised, it stands";
  // The centre is 0.3 from the hinge, which sits at height 0.05. Standing at 86 degrees it is at
  // about 0.05 + 0.3 = 0.35, and lying at 5 degrees at about 0.08, so the bounds 0.2 and 0.1
  // separate the two poses.
  EXPECT_GT(plateObject.GetTransform().Position().y, 0.2f);
  Shoot(plate);
  RunSeconds(2.0f);
  EXPECT_GT(hinge.Angle(), -15.0f) << "shot, it lies down again";
  EXPECT_LT(plateObject.GetTransform().Position().y, 0.1f);
}

}  // namespace
}  // namespace game

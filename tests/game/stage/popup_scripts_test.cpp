// The pop-up stage scripts: random waves that shrink to fit, phases that open on exact hit counts, and
// the ordered pop-ups that raise one target per hit.
#include "game/stage/scripts/stage_badguy_popup.h"

#include <gtest/gtest.h>

#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "game/targets/popups_gongs_buttons.h"
#include "stage_fixture.h"

namespace game {
namespace {

class PopupScriptsTest : public testing::StageTest {
 protected:
  void MakeTargets(int count) {
    for (int i = 0; i < count; ++i) {
      engine::Object& carrier = engine::Object::Create("popup" + std::to_string(i));
      carrier.AddComponent<engine::Rigidbody>().isKinematic = true;
      auto& hinge = carrier.AddComponent<engine::HingeJoint>();
      auto& base = carrier.AddComponent<PopupTargetBase>();
      base.hj = hinge;
      hinges.push_back(&hinge);
      bases.emplace_back(base);
    }
  }
  // The hinge spring swings a raised plate to -86 degrees and a lowered one back to -5.
  bool Raised(int i) const { return hinges[i]->spring.targetPosition < kHalfway; }
  int RaisedCount() const {
    int n = 0;
    for (size_t i = 0; i < hinges.size(); ++i) n += Raised(static_cast<int>(i));
    return n;
  }
  // A raised target is shot: it counts as a pop-up and a universal hit, and goes down.
  void ShootRaised() {
    for (size_t i = 0; i < hinges.size(); ++i)
      if (Raised(static_cast<int>(i))) {
        bases[i]->popDownTarget();
        ++sm->targetHit_popup;
        sm->IncrementUniversalHitAndCheckCompletion();
        Step(2);  // frames of 1/60 s: the second holds a physics step
        return;
      }
    FAIL() << "no target is up";
  }

  std::vector<engine::HingeJoint*> hinges;
  std::vector<engine::Handle<PopupTargetBase>> bases;
  static constexpr float kHalfway = -45.0f;
};

TEST_F(PopupScriptsTest, RandomWavesRiseAfterTheirDelayOnExactHitCountsUntilAllAreDown) {
  MakeStage(false);
  MakeTargets(4);
  auto& script = engine::Object::Create("stage").AddComponent<Stage_Badguy_Popup>();
  script.sceneManager = sm;
  script.targets = bases;
  script.TargetsToPopUp = {0, 2, 1};
  script.TargetsPopUpDelay = {0.0f, 0.5f, 0.5f};
  Step(10);
  EXPECT_EQ(RaisedCount(), 0) << "the briefing holds the waves";
  EXPECT_EQ(script.TotalTargetsToWin, 3);

  sm->stageBegin();
  StepSeconds(0.4f);
  EXPECT_EQ(RaisedCount(), 0);
  StepSeconds(0.2f);
  EXPECT_EQ(RaisedCount(), 2) << "two distinct targets";
  ShootRaised();
  StepSeconds(1.0f);
  EXPECT_EQ(RaisedCount(), 1) << "the next phase waits for both hits";
  ShootRaised();
  StepSeconds(0.6f);
  EXPECT_EQ(RaisedCount(), 1);
  EXPECT_TRUE(sm->live);
  ShootRaised();
  Step();
  EXPECT_TRUE(sm->stageWon);
}

TEST_F(PopupScriptsTest, ACountThatJumpsPastThePhaseStillOpensTheNextWave) {
  MakeStage(false);
  MakeTargets(4);
  auto& script = engine::Object::Create("stage").AddComponent<Stage_Badguy_Popup>();
  script.sceneManager = sm;
  script.targets = bases;
  script.TargetsToPopUp = {0, 1, 1};
  script.TargetsPopUpDelay = {0.0f, 0.2f, 0.2f};
  sm->stageBegin();
  StepSeconds(0.3f);
  ASSERT_EQ(RaisedCount(), 1);
  sm->targetHit_universal = 3;  // the raised target and two strays counted in the same step
  StepSeconds(0.3f);
  EXPECT_EQ(script.phase, 2);
  EXPECT_EQ(RaisedCount(), 2) << "the last wave rose";
}

TEST_F(PopupScriptsTest, AWaveLargerThanTheTargetsShrinksOneByOneWaitingEachTime) {
  MakeStage(false);
  MakeTargets(2);
  auto& script = engine::Object::Create("stage").AddComponent<Stage_Badguy_Popup>();
  script.sceneManager = sm;
  script.targets = bases;
  script.TargetsToPopUp = {0, 3};
  script.TargetsPopUpDelay = {0.0f, 1.0f};
  sm->stageBegin();
  StepSeconds(1.5f);
  EXPECT_EQ(RaisedCount(), 0) << "three do not fit: it waits again for two";
  StepSeconds(0.6f);
  EXPECT_EQ(RaisedCount(), 2);
}

TEST_F(PopupScriptsTest, OrderedPopUpsRaiseOneTargetPerHitInTheirOrder) {
  MakeStage(false);
  MakeTargets(3);
  auto& script = engine::Object::Create("stage").AddComponent<Stage_Badguy_Popup_Ordered>();
  script.sceneManager = sm;
  script.targets = bases;
  script.TargetIndexToPopUp = {2, 0};
  Step(5);
  EXPECT_EQ(RaisedCount(), 0);
  sm->stageBegin();
  Step(2);
  EXPECT_TRUE(Raised(2));
  EXPECT_EQ(RaisedCount(), 1);
  ShootRaised();
  EXPECT_TRUE(Raised(0));
  EXPECT_EQ(RaisedCount(), 1);
  ShootRaised();
  EXPECT_TRUE(sm->stageWon);
  EXPECT_EQ(RaisedCount(), 0);
}

}  // namespace
}  // namespace game

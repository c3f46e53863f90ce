// The pop-up stage scripts: random waves that shrink to fit, phases that open on exact hit counts, and
// the ordered pop-ups that raise one target per hit.
#include "game/stage/scripts/stage_badguy_popup.h"

#include <gtest/gtest.h>

#include "popup_fixture.h"

namespace game {
namespace {

using PopupScriptsTest = testing::PopupStageTest;

// The entries add up to 0 + 2 + 1 = 3 targets to win. The first wave is empty, so the first plates
// to rise are the two of the second entry, after its 0.5 s.
TEST_F(PopupScriptsTest, RandomWavesRiseAfterTheirDelayOnExactHitCountsUntilAllAreDown) {
  MakeStage(false);
  MakePopups(4);
  auto& script = engine::Object::Create("stage").AddComponent<Stage_Badguy_Popup>();
  script.sceneManager = sm;
  script.targets = popups;
  script.TargetsToPopUp = {0, 2, 1};
  script.TargetsPopUpDelay = {0.0f, 0.5f, 0.5f};
  Step(10);
  EXPECT_EQ(Raised(), 0) << "the briefing holds the waves";
  EXPECT_EQ(script.TotalTargetsToWin, 3);

  sm->stageBegin();
  StepSeconds(0.4f);
  EXPECT_EQ(Raised(), 0);
  StepSeconds(0.2f);
  EXPECT_EQ(Raised(), 2) << "two distinct targets";
  ShootRaised();
  // Twice the last wave's delay of 0.5 s: had a single hit released that wave, two plates would be
  // up by now.
  StepSeconds(1.0f);
  EXPECT_EQ(Raised(), 1) << "the next phase waits for both hits";
  ShootRaised();
  StepSeconds(0.6f);
  EXPECT_EQ(Raised(), 1);
  EXPECT_TRUE(sm->live);
  ShootRaised();
  Step();
  EXPECT_TRUE(sm->stageWon);
}

// The counter is written directly, so nothing lowers the plate of the first wave: the two plates
// up at the end are that one and the one of the last entry.
TEST_F(PopupScriptsTest, ACountThatJumpsPastThePhaseStillOpensTheNextWave) {
  MakeStage(false);
  MakePopups(4);
  auto& script = engine::Object::Create("stage").AddComponent<Stage_Badguy_Popup>();
  script.sceneManager = sm;
  script.targets = popups;
  script.TargetsToPopUp = {0, 1, 1};
  script.TargetsPopUpDelay = {0.0f, 0.2f, 0.2f};
  sm->stageBegin();
  StepSeconds(0.3f);
  ASSERT_EQ(Raised(), 1);
  sm->targetHit_universal = 3;  // the raised target and two strays counted in the same step
  StepSeconds(0.3f);
  EXPECT_EQ(script.phase, 2);
  EXPECT_EQ(Raised(), 2) << "the last wave rose";
}

// The delay of 1.0 s runs once for three targets and again for two, so the plates rise at about
// 2.0 s. The checks at 1.5 s and 2.1 s lie on either side of that.
TEST_F(PopupScriptsTest, AWaveLargerThanTheTargetsShrinksOneByOneWaitingEachTime) {
  MakeStage(false);
  MakePopups(2);
  auto& script = engine::Object::Create("stage").AddComponent<Stage_Badguy_Popup>();
  script.sceneManager = sm;
  script.targets = popups;
  script.TargetsToPopUp = {0, 3};
  script.TargetsPopUpDelay = {0.0f, 1.0f};
  sm->stageBegin();
  StepSeconds(1.5f);
  EXPECT_EQ(Raised(), 0) << "three do not fit: it waits again for two";
  StepSeconds(0.6f);
  EXPECT_EQ(Raised(), 2);
}

// The entries are indices into targets: plate 2 rises first, then plate 0, and plate 1 is not
// asked for. ShootRaised steps two frames after its hit, enough for the next plate to rise or for
// the win to land.
TEST_F(PopupScriptsTest, OrderedPopUpsRaiseOneTargetPerHitInTheirOrder) {
  MakeStage(false);
  MakePopups(3);
  auto& script = engine::Object::Create("stage").AddComponent<Stage_Badguy_Popup_Ordered>();
  script.sceneManager = sm;
  script.targets = popups;
  script.TargetIndexToPopUp = {2, 0};
  Step(5);
  EXPECT_EQ(Raised(), 0);
  sm->stageBegin();
  Step(2);
  EXPECT_TRUE(IsRaised(2));
  EXPECT_EQ(Raised(), 1);
  ShootRaised();
  EXPECT_TRUE(IsRaised(0));
  EXPECT_EQ(Raised(), 1);
  ShootRaised();
  EXPECT_TRUE(sm->stageWon);
  EXPECT_EQ(Raised(), 0);
}

}  // namespace
}  // namespace game

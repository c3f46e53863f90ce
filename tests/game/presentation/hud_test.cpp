// The HUD: message slots, magazine and low-magazine icon in both layouts, the timer and its beeps, the
// counters' bounces, which buttons each stage kind shows, and the buttons that reach the controller.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/core/global_var.h"
#include "hud_rig.h"
#include "presentation_fixture.h"

namespace game {
namespace {

using engine::Vec2;

// Starts each test with a controller but no HUD. A test first sets the stage's flags or the global
// ones, then calls `Wake`, because the HUD settles its timer, counters and layout from them as it
// wakes.
class HudTest : public testing::PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    // Two tests change these globals, so their values are kept here and put back in `TearDown`.
    savedLeftHanded = globalVar.isLeftHanded;
    savedTutBoost = globalVar.tut_boost;
    rig.MakeController();
  }
  void TearDown() override {
    globalVar.isLeftHanded = savedLeftHanded;
    globalVar.tut_boost = savedTutBoost;
    // The pause test leaves time at scale zero, which would freeze whatever runs after it.
    engine::Time::SetScale(1.0f);
    PresentationTest::TearDown();
  }
  // Runs one frame after waking, so work the HUD leaves to its first frame is done before the test
  // looks. The reference holds only while the HUD object exists.
  HUD& Wake() {
    rig.Build(*canvas);
    rig.Wake();
    Run(1);
    return *rig.hud;
  }
  // 4410 mono samples at 44100 per second make a clip of 0.1 s.
  static std::shared_ptr<engine::AudioClip> Beep() {
    return engine::AudioClip::Make("beep", std::vector<float>(4410, 0.1f), 1, 44100);
  }

  testing::HudRig rig;
  bool savedLeftHanded = false, savedTutBoost = false;
};

TEST_F(HudTest, MoneyMessagesRotateOverTheSlotsAndMessagesTakeTheFirst) {
  HUD& hud = Wake();
  const std::vector<engine::Handle<engine::Text>> slots = {hud.txt_Message1, hud.txt_Message2,
                                                           hud.txt_Message3};
  // The first money message of a stage goes to slot 2, then 3, 1, 2.
  const int expected[] = {1, 2, 0, 1};
  for (int i = 0; i < 4; ++i) {
    hud.FlashMoneyMessage(std::to_string(i + 1), kMoneyGainColour);
    EXPECT_EQ(slots[expected[i]]->text, "$" + std::to_string(i + 1)) << "message " << i;
  }
  // The fifth message carries on the rotation at index 2. The sign moves in front of the currency
  // mark, so "-20" reads "-$20".
  hud.FlashMoneyMessage("-20", kMoneyLossColour);
  EXPECT_EQ(slots[2]->text, "-$20");
  EXPECT_EQ(slots[2]->color, kMoneyLossColour);

  RunSeconds(0.6f);
  for (const auto& slot : slots) EXPECT_EQ(slot->text, "") << "a money message is gone after half a second";

  // A plain message ignores the rotation: the last money message used slot 3, and this one still
  // lands in slot 1.
  hud.Message("CRITICAL!");
  EXPECT_EQ(slots[0]->text, "CRITICAL!");
  // The slot jumps 25 units below its place within the call itself and is back home by the next
  // check, 0.6 s later.
  EXPECT_FLOAT_EQ(hud.rect_Messsage1->AnchoredPosition().y, hud.pos_Message1.y - 25.0f);
  RunSeconds(0.6f);
  EXPECT_EQ(slots[0]->text, "CRITICAL!") << "a message holds until one second";
  EXPECT_FLOAT_EQ(hud.rect_Messsage1->AnchoredPosition().y, hud.pos_Message1.y);
  // This makes 1.6 s since the message, well past its one second.
  RunSeconds(1.0f);
  EXPECT_EQ(slots[0]->text, "");
}

TEST_F(HudTest, MagazineAndLowMagazineIconChangeInBothLayouts) {
  for (bool leftHanded : {false, true}) {
    globalVar.isLeftHanded = leftHanded;
    // The layout is chosen when the HUD wakes, so each hand needs a newly built rig.
    testing::HudRig fresh;
    fresh.MakeController();
    fresh.Build(*canvas);
    fresh.Wake();
    HUD& hud = *fresh.hud;
    EXPECT_EQ(hud.Left_Handed->ActiveSelf(), leftHanded);
    EXPECT_EQ(hud.Right_Handed->ActiveSelf(), !leftHanded);
    hud.ChangeTextMag("07");
    EXPECT_EQ(hud.txt_mag->text, "07");
    // Both layouts are written whichever is showing, so neither holds an old number.
    EXPECT_EQ(hud.txt_mag_left->text, "07");
    hud.ShowLowMagIcon(true);
    EXPECT_TRUE(hud.iconLowMag->ActiveSelf());
    EXPECT_TRUE(hud.iconLowMag_left->ActiveSelf());
    hud.ShowLowMagIcon(false);
    EXPECT_FALSE(hud.iconLowMag->ActiveSelf());
    EXPECT_FALSE(hud.iconLowMag_left->ActiveSelf());
    hud.ButtonReload();
    // No frame has run since the press, so the shrink is applied at once and not by the first step
    // of a tween.
    EXPECT_NEAR(hud.Button_Reload_Image->GetTransform().LocalScale().x, 0.85f, 1e-4f);
    EXPECT_NEAR(hud.Button_Reload_Image_left->GetTransform().LocalScale().x, 0.85f, 1e-4f);
    engine::Destroy(*fresh.hudObject);
    engine::Destroy(*fresh.stage);
    // Gives the engine a frame to finish the removal before the next pass builds objects with the
    // same labels.
    Run(1);
  }
}

TEST_F(HudTest, TimerTextShowsMinutesAndTenths) {
  // Rounding to tenths comes before the split into minutes: 59.96 becomes 60.0 and then "1:00.0",
  // never "0:60.0". Times below zero show as zero.
  const std::pair<float, const char*> rows[] = {{65.0f, "1:05.0"},  {9.94f, "0:09.9"},  {9.96f, "0:10.0"},
                                                {0.0f, "0:00.0"},   {-2.0f, "0:00.0"},  {125.5f, "2:05.5"},
                                                {59.96f, "1:00.0"}, {59.94f, "0:59.9"}, {119.97f, "2:00.0"}};
  for (auto [seconds, text] : rows) EXPECT_EQ(HUD::TimerText(seconds), text) << seconds;
}

TEST_F(HudTest, AFirstReportOfHalfASecondBeepsThreeTimesAndTheEndSoundsOnce) {
  // Must be set before waking, since the HUD decides then whether there is a countdown to show.
  rig.sm->TimeToFail = 10.0f;
  HUD& hud = Wake();
  EXPECT_TRUE(rig.sm->showTimerCountdown);
  EXPECT_TRUE(hud.timerGO->ActiveSelf());
  EXPECT_EQ(hud.txt_Timer->text, "0:10.0");
  hud.sfx_countdown = Beep();
  hud.sfx_end = Beep();
  engine::AudioSource& src = *hud.audioSrc;

  // The report jumps from 10 s to 0.5 s and skips the moments at which the beeps would have come
  // one by one, so all three are played in this single call.
  rig.sm->OnSecondsLeftChanged.Invoke(0.5f);
  EXPECT_EQ(src.OneShotCount(), 3);
  EXPECT_TRUE(hud.isTimerLowShowing);
  EXPECT_FALSE(hud.txt_Timer->GetObject().ActiveSelf());
  EXPECT_TRUE(hud.txt_Timer_Low->GetObject().ActiveSelf());
  EXPECT_EQ(hud.txt_Timer_Low->text, "0:00.5");

  // The end sound is the fourth one-shot.
  rig.sm->OnSecondsLeftChanged.Invoke(0.0f);
  EXPECT_EQ(src.OneShotCount(), 4);
  EXPECT_EQ(hud.txt_Timer->text, "0:00.0");
  rig.sm->OnSecondsLeftChanged.Invoke(-1.0f);
  EXPECT_EQ(src.OneShotCount(), 4) << "later reports play nothing";
}

TEST_F(HudTest, AStageWithoutATimeLimitNeverShowsTheTimer) {
  HUD& hud = Wake();
  EXPECT_FALSE(hud.timerGO->ActiveSelf());
  EXPECT_FALSE(rig.sm->showTimerCountdown);
}

TEST_F(HudTest, ACashBounceRestartsAndAGoldBounceLeavesItAlone) {
  rig.sm->isEndurance = true;
  HUD& hud = Wake();
  EXPECT_TRUE(hud.Money->ActiveSelf());
  EXPECT_TRUE(hud.Gold->ActiveSelf());
  EXPECT_FALSE(hud.Points->ActiveSelf());
  const float home = hud.pos_Money.y;
  rig.sm->stat_bonus_money = 40;
  hud.ChangeBonusMoney(false);
  EXPECT_EQ(hud.txt_Money->text, "40");
  RunSeconds(0.2f);
  // The second change arrives 0.2 s into the first bounce. The mover must start again exactly 60
  // below home, not from where it had got to.
  hud.ChangeBonusMoney(false);
  EXPECT_FLOAT_EQ(hud.mover_Money->GetTransform().LocalPosition().y, home - 60.0f);
  RunSeconds(0.1f);
  const float midway = hud.mover_Money->GetTransform().LocalPosition().y;
  // Here the flag is true and the drop is 100, against 60 for the cash change with false.
  hud.ChangeBonusGold(true);
  EXPECT_FLOAT_EQ(hud.mover_Gold->GetTransform().LocalPosition().y, hud.pos_Gold.y - 100.0f);
  RunSeconds(0.1f);
  EXPECT_GT(hud.mover_Money->GetTransform().LocalPosition().y, midway) << "the cash bounce runs on";
  // 0.8 s after the restart the cash counter must be home exactly, so repeated bounces add up to
  // no drift.
  RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(hud.mover_Money->GetTransform().LocalPosition().y, home);
}

TEST_F(HudTest, TheEnduranceRunNeverShowsPauseResetOrBoost) {
  // With the boost introduced, only the endurance flag can be what keeps its buttons hidden.
  globalVar.tut_boost = true;
  rig.sm->isEndurance = true;
  HUD& hud = Wake();
  // Waking has already set the buttons; this further call must not bring the excluded ones back.
  hud.ShowButtons();
  for (const HUD::ObjectRef& b :
       {hud.Button_Pause, hud.Button_Reset, hud.Button_Boost, hud.Button_Boost_left})
    EXPECT_FALSE(b->ActiveSelf()) << b->Name();
  EXPECT_TRUE(hud.Button_Fire->ActiveInHierarchy());
  EXPECT_TRUE(hud.crosshair->GetComponent<engine::Image>()->Enabled());
}

TEST_F(HudTest, TheShootingTutorialShowsOnlyTheFireButton) {
  HUD& hud = Wake();
  hud.isTutorialStage = true;
  hud.HideButtons();
  // Switched off by hand, so that both ways of showing the buttons can be seen to leave them off.
  for (const HUD::ObjectRef& b :
       {hud.Button_Reload, hud.Button_Reload_left, hud.Button_Iron, hud.Button_Iron_left})
    b->SetActive(false);
  hud.ShowButtonsAnimated();
  hud.ShowButtons();
  EXPECT_TRUE(hud.Button_Fire->ActiveSelf());
  for (const HUD::ObjectRef& b :
       {hud.Button_Reload, hud.Button_Reload_left, hud.Button_Iron, hud.Button_Iron_left})
    EXPECT_FALSE(b->ActiveSelf()) << b->Name();
}

TEST_F(HudTest, TheBoostButtonsWaitForTheBoostToBeIntroduced) {
  globalVar.tut_boost = false;
  HUD& hud = Wake();
  EXPECT_FALSE(hud.Button_Boost->ActiveSelf());
  EXPECT_FALSE(hud.Button_Boost_left->ActiveSelf());
  EXPECT_TRUE(hud.Button_Pause->ActiveSelf());
}

TEST_F(HudTest, ThePauseButtonPausesTheStageAndHidingTheButtonsHidesTheCrosshair) {
  HUD& hud = Wake();
  // The stage is made live first, so the press meets a running stage.
  rig.sm->live = true;
  hud.ButtonPause();
  EXPECT_TRUE(rig.sm->gameIsPaused);
  EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.0f);
  hud.HideButtons();
  EXPECT_FALSE(hud.Buttons->ActiveSelf());
  EXPECT_FALSE(hud.crosshair->GetComponent<engine::Image>()->Enabled());
}

TEST_F(HudTest, TheCountdownPopsTheShootingButtonsInAndLeavesPauseAlone) {
  HUD& hud = Wake();
  hud.HideButtons();
  // Pause is off beforehand, so the animated showing would be caught if it switched it on.
  hud.Button_Pause->SetActive(false);
  hud.ShowButtonsAnimated();
  EXPECT_TRUE(hud.Buttons->ActiveSelf());
  // The pop starts oversized, at 1.1, and shrinks to 1.0 within 0.3 s.
  EXPECT_NEAR(hud.Buttons->GetTransform().LocalScale().x, 1.1f, 1e-4f);
  EXPECT_FALSE(hud.Button_Pause->ActiveSelf());
  RunSeconds(0.3f);
  EXPECT_NEAR(hud.Buttons->GetTransform().LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(HudTest, TheHideButtonHidesAndShowsTheWholeHud) {
  HUD& hud = Wake();
  // Hiding goes through the group's alpha and leaves the object active, so a second press can
  // still undo it.
  hud.Button_HideHudPressed();
  EXPECT_FLOAT_EQ(hud.canvasGroup->alpha, 0.0f);
  hud.Button_HideHudPressed();
  EXPECT_FLOAT_EQ(hud.canvasGroup->alpha, 1.0f);
}

TEST_F(HudTest, ACinematicTakesTheMessagesAndNumbersAway) {
  HUD& hud = Wake();
  hud.DeactivateMessages();
  EXPECT_FALSE(hud.rect_Messsage1->GetObject().ActiveSelf());
  EXPECT_FALSE(hud.rect_Messsage3->GetObject().ActiveSelf());
  EXPECT_FALSE(hud.damageDisplay->ActiveSelf());
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace game

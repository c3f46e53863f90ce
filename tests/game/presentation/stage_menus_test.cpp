// The fail screen, the abort prompt and the pause screen: what each shows for the stage kind, and what
// their buttons change.
#include <string>

#include "engine/render/quality.h"
#include "engine/ui/slider.h"
#include "game/core/global_var.h"
#include "game/presentation/stage_menus.h"
#include "game/stage/scene_manager.h"
#include "presentation_fixture.h"

namespace game {
namespace {

// Drives the stage's menu screens against a real sceneManager and reads the result from the scene
// objects, globalVar and the time scale. SetUp makes the stage, then each test builds its screen
// switched off, wires the component's fields by hand and sets the stage flags before the screen is
// shown. FailMenuTest derives from this fixture, so its screens find the same sm in place. The
// order matters: a screen's start step reads the flags and fields, so a test that sets them later
// would check the wrong state.
class StageMenusTest : public testing::PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    engine::Object& stage = engine::Object::Create("stage");
    stage.SetLabel("sceneManager");
    sm = &stage.AddComponent<sceneManager>();
    Run(1);  // the controller's start step, which hides the pause screen it knows
  }
  engine::Object& Child(engine::Object& parent, const char* name) {
    engine::Object& o = parent.CreateChild(name);
    o.AddComponent<engine::UiRect>();
    return o;
  }
  // The pause screen, built switched off as the GUI holds it; the first pause starts it.
  PauseMenu& BuildPause() {
    engine::Object& screen = Child(*canvas, "---MenuPause");
    screen.SetActive(false);
    // The screen is already inactive here, so the component does not start while the pointers
    // below are still null. Adding it to an active object would let it run with nothing wired.
    PauseMenu& p = screen.AddComponent<PauseMenu>();
    p.resetButton = &Child(screen, "reset");
    p.homeButton = &Child(screen, "home");
    p.Button_ReturnToMenu = &Child(*p.homeButton, "Button_ReturnToMenu");
    p.txt_sensitivity = &Child(screen, "sensitivity").AddComponent<engine::Text>();
    p.txt_quality = &Child(screen, "quality").AddComponent<engine::Text>();
    auto& slider = Child(screen, "slider").AddComponent<engine::Slider>();
    // The slider counts tenths of the sensitivity: 0.7 stands at 7, so the top sensitivity of 30
    // needs a maximum of 300.
    slider.maxValue = 300.0f;
    p.slider_sensitivity = &slider;
    p.DEV_GUN_BUILDER_CONTENT = &Child(screen, "dev_builder");
    p.DEV_SKIP_CONTENT = &Child(screen, "dev_skip");
    p.DEV_gunBuilder = &Child(screen, "builder");
    p.TutorialHideOnPause = &Child(*canvas, "tutorial");
    // Assigned after SetUp has run the controller's start step, so that step has no part in this
    // screen. From here sm->pauseGame() can switch it on.
    sm->pauseMenu = &screen;
    return p;
  }
  sceneManager* sm = nullptr;
};

// The step is 0.1 below 2, 0.2 from 2 to 5, 0.5 from 5 to 10 and 1 from there on. Exactly on a
// border the way up takes the larger step and the way down the smaller: 5.0 goes up to 5.5 but
// down to 4.8. So a press up and a press down cancel out across a border, as 4.8 to 5.0 and back.
// The last two rows pin the bounds, 30 and 0.1, where a further press leaves the value alone.
TEST_F(StageMenusTest, SensitivityStepsGrowWithTheValueAndStopAtItsBounds) {
  struct Row {
    float from, up, down;
  };
  const Row rows[] = {{0.7f, 0.8f, 0.6f},   {1.9f, 2.0f, 1.8f},    {2.0f, 2.2f, 1.9f},
                      {4.8f, 5.0f, 4.6f},   {5.0f, 5.5f, 4.8f},    {9.5f, 10.0f, 9.0f},
                      {10.0f, 11.0f, 9.5f}, {30.0f, 30.0f, 29.0f}, {0.1f, 0.2f, 0.1f}};
  for (const Row& r : rows) {
    EXPECT_FLOAT_EQ(PauseMenu::IncreasedSensitivity(r.from), r.up) << r.from;
    EXPECT_FLOAT_EQ(PauseMenu::DecreasedSensitivity(r.from), r.down) << r.from;
  }
}

// The levels run 0, 1, 2 and back to 0. An engine level past 2 is still named HIGH, and the next
// press brings it to 0 instead of counting further up.
TEST_F(StageMenusTest, QualityCyclesAndAnyLevelAboveHighBecomesLow) {
  EXPECT_EQ(PauseMenu::NextQualityLevel(0), 1);
  EXPECT_EQ(PauseMenu::NextQualityLevel(1), 2);
  EXPECT_EQ(PauseMenu::NextQualityLevel(2), 0);
  EXPECT_EQ(PauseMenu::NextQualityLevel(5), 0);
  EXPECT_STREQ(PauseMenu::QualityName(0), "LOW");
  EXPECT_STREQ(PauseMenu::QualityName(1), "MEDIUM");
  EXPECT_STREQ(PauseMenu::QualityName(4), "HIGH");
}

TEST_F(StageMenusTest, ThePauseScreenShowsTheSettingsAndItsButtonsChangeThem) {
  globalVar.LoadGame();  // a new game: saving is allowed once the (missing) file has been read
  PauseMenu& p = BuildPause();
  // Set before the pause because the screen fills in its texts when it starts, one frame after
  // pauseGame().
  engine::Quality::SetLevel(2);
  sm->pauseGame();
  Run(1);
  EXPECT_EQ(p.txt_sensitivity->text, "7");
  EXPECT_FLOAT_EQ(p.slider_sensitivity->Value(), 7.0f);
  EXPECT_EQ(p.txt_quality->text, "HIGH");

  // From level 2 the press wraps to 0, and three places must agree afterwards: the engine's level,
  // the setting kept in globalVar and the label.
  p.Button_Quality();
  EXPECT_EQ(engine::Quality::Level(), 0);
  EXPECT_EQ(globalVar.qualitySetting, 0);
  EXPECT_EQ(p.txt_quality->text, "LOW");

  // The text shows the value times ten, so 0.7, 0.8, 0.9, 1.0 ends at "10". A sum that drifted
  // just below 1.0 could show a lower number.
  for (int i = 0; i < 3; ++i) p.Button_Increase_Sensitivity();
  EXPECT_EQ(p.txt_sensitivity->text, "10") << "three tenths up from 0.7 is 1.0, not 0.9999";
  EXPECT_FALSE(FileBytes().empty()) << "a sensitivity change is saved";
  p.Button_Reset_Sensitivity();
  EXPECT_FLOAT_EQ(globalVar.sensitivityModifier, 1.0f);
  // Each logged error becomes a failure of its own, so a field left unwired shows up with its
  // message.
  for (const auto& e : errors) ADD_FAILURE() << e;
}

// A plain stage offers both buttons, a bonus stage only home, an endurance stage neither. The
// screen is switched on directly, without pauseGame(), since only its start step is wanted here.
TEST_F(StageMenusTest, EnduranceAndBonusStagesLeaveTheirButtonsOut) {
  struct Row {
    bool bonus, endurance, reset, home;
  };
  for (const Row& r :
       {Row{false, false, true, true}, Row{true, false, false, true}, Row{false, true, false, false}}) {
    sm->useBonus = r.bonus;
    sm->isEndurance = r.endurance;
    PauseMenu& p = BuildPause();
    p.GetObject().SetActive(true);
    Run(1);
    EXPECT_EQ(p.resetButton->ActiveSelf(), r.reset);
    EXPECT_EQ(p.homeButton->ActiveSelf(), r.home);
    engine::Destroy(p.GetObject());
    // A frame after Destroy lets the old screen go before the next row builds another with the
    // same name and new flags.
    Run(1);
  }
}

// Two independent gates are checked. The return button stays hidden while tut_soldier_bot is
// false, although its parent, the home button, is governed by the stage kind. Developer mode alone
// shows the gun builder, while the skip tools also need isDev_canSkip.
TEST_F(StageMenusTest, HomeWaitsForTheFirstPlayGuideAndDeveloperToolsForDeveloperMode) {
  globalVar.tut_soldier_bot = false;
  globalVar.isDeveloperMode = true;
  globalVar.isDev_canSkip = false;
  PauseMenu& p = BuildPause();
  p.GetObject().SetActive(true);
  Run(1);
  EXPECT_FALSE(p.Button_ReturnToMenu->ActiveSelf());
  EXPECT_TRUE(p.DEV_GUN_BUILDER_CONTENT->ActiveSelf());
  EXPECT_FALSE(p.DEV_SKIP_CONTENT->ActiveSelf());
}

TEST_F(StageMenusTest, PausingATutorialStageHidesItsOverlayAndResumingShowsItAgain) {
  PauseMenu& p = BuildPause();
  p.isTutorialLevel = true;
  // This first pause only gets the screen started; the component's own pauseGame() below is the
  // call that hides the overlay.
  sm->pauseGame();
  Run(1);
  p.pauseGame();
  EXPECT_FALSE(p.TutorialHideOnPause->ActiveSelf());
  p.resumeGame();
  EXPECT_TRUE(p.TutorialHideOnPause->ActiveSelf());
  // Resuming through the menu must also reach the controller: its flag is cleared and time runs at
  // full speed again.
  EXPECT_FALSE(sm->gameIsPaused);
  EXPECT_FLOAT_EQ(engine::Time::Scale(), 1.0f);
}

// The builder writes its level straight into the unsaved part levels of the current gun and puts
// the former ones back shortly after. A request for 7 gives BULLET and ACTION 7, but VARIANT only
// 2.
TEST_F(StageMenusTest, TheGunBuilderSetsEveryPartThenGivesThePlayersLevelsBack) {
  PauseMenu& p = BuildPause();
  sm->pauseGame();
  Run(1);
  const int gun = globalVar.gunNum;
  auto& bullet = globalVar.partUpgradeLevelsUnsaved.At(PartUpgradeTypes::BULLET);
  auto& variant = globalVar.partUpgradeLevelsUnsaved.At(PartUpgradeTypes::VARIANT);
  // The starting levels 2 and 0 differ from what the builder writes, 7 and 2, so both the change
  // and the return can be seen. The two references must stay valid throughout, as the checks read
  // through them.
  bullet[gun] = 2;
  variant[gun] = 0;
  p.DevGunSettingV2(7);
  EXPECT_FALSE(sm->gameIsPaused) << "the builder resumes the stage";
  EXPECT_EQ(bullet[gun], 7);
  EXPECT_EQ(globalVar.partUpgradeLevelsUnsaved.At(PartUpgradeTypes::ACTION)[gun], 7);
  EXPECT_EQ(variant[gun], 2);
  RunSeconds(0.3f);
  EXPECT_EQ(bullet[gun], 2);
  EXPECT_EQ(variant[gun], 0);
}

class FailMenuTest : public StageMenusTest {
 protected:
  // The retry button is a sibling of content, not a child, so the short form can hide content and
  // leave the button visible. The prompt hangs on the canvas itself and therefore has its own
  // switch, apart from the fail screen's.
  FailMenu& BuildFail() {
    engine::Object& screen = Child(*canvas, "---MenuFail");
    screen.SetActive(false);
    FailMenu& f = screen.AddComponent<FailMenu>();
    f.content = &Child(screen, "content");
    f.button_RETRY = &Child(screen, "RETRY");
    f.txt_Fail = &Child(*f.content, "txt_Fail").AddComponent<engine::Text>();
    f.icon_Challenge = &Child(*f.content, "icon_Challenge");
    // Switched off first, so that finding it on later proves ShowFail() did it for a challenge
    // stage.
    f.icon_Challenge->SetActive(false);
    engine::Object& prompt = Child(*canvas, "PromptAbort");
    prompt.SetActive(false);
    prompt.AddComponent<PromptAbort>();
    f.Prompt_Abort = &prompt;
    return f;
  }
};

TEST_F(FailMenuTest, TheFailScreenShowsTheStagesTextAndPopsIn) {
  sm->string_Fail = "TOO SLOW";
  sm->isChallenge = true;
  FailMenu& f = BuildFail();
  // With the scale at zero, the shrink from 1.1 to 1.0 can only finish if it runs on unscaled
  // time. Driven by game time, the screen would stay at 1.1.
  engine::Time::SetScale(0.0f);  // the fail screen also shows while time stands still
  f.ShowFail();
  EXPECT_TRUE(f.GetObject().ActiveSelf());
  EXPECT_TRUE(f.content->ActiveSelf());
  EXPECT_EQ(f.txt_Fail->text, "TOO SLOW");
  EXPECT_TRUE(f.icon_Challenge->ActiveSelf());
  EXPECT_NEAR(f.GetObject().GetTransform().LocalScale().x, 1.1f, 1e-4f);
  RunSeconds(0.4f);
  EXPECT_NEAR(f.GetObject().GetTransform().LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(FailMenuTest, TheShortFormShowsRetryAlone) {
  FailMenu& f = BuildFail();
  f.ShowRetry();
  EXPECT_TRUE(f.GetObject().ActiveSelf());
  EXPECT_FALSE(f.content->ActiveSelf());
  // ActiveInHierarchy also takes in the parents, so this fails if the screen itself was left off,
  // which ActiveSelf would miss.
  EXPECT_TRUE(f.button_RETRY->ActiveInHierarchy());
}

// hasPressedReset is the latch that makes the second press a no-op. It does not block the home
// button, which still opens the prompt afterwards.
TEST_F(FailMenuTest, RetryActsOnceAndHomeAsksFirst) {
  FailMenu& f = BuildFail();
  f.ShowFail();
  f.resetGame();
  EXPECT_TRUE(f.hasPressedReset);
  f.resetGame();  // a second press does nothing
  f.returnToMenu();
  EXPECT_TRUE(f.Prompt_Abort->ActiveSelf());
  EXPECT_NEAR(f.Prompt_Abort->GetTransform().LocalScale().x, 1.1f, 1e-4f);
  // The prompt gets one frame to start before its button is pressed.
  Run(1);
  f.Prompt_Abort->GetComponent<PromptAbort>()->Button_No();
  EXPECT_FALSE(f.Prompt_Abort->ActiveSelf());
}

TEST_F(FailMenuTest, YesLeavesForTheMenuWithoutTheUpgradeReturn) {
  FailMenu& f = BuildFail();
  // Set to true first, so the false at the end shows that Button_Yes() cleared it and not that it
  // was never set.
  globalVar.MenuReturnToUpgrade = true;
  f.returnToMenu();
  Run(1);
  f.Prompt_Abort->GetComponent<PromptAbort>()->Button_Yes();
  EXPECT_FALSE(globalVar.MenuReturnToUpgrade);
}

}  // namespace
}  // namespace game

/*
 * Sets up a finished stage whose result screen a test can open at will. Loading the scene runs
 * `BuildStage`, which creates the controller and the screen and leaves handles to both. A test
 * then writes the stage's figures with `Played`, opens the screen with `OpenAndCount` or
 * `calculateScore`, and lets time run. The screen reads the stage's figures and the player's
 * record, so both have to be in place before it opens.
 */
#pragma once
// A won stage of the usp's first stage with its controller and a bare result screen: plain objects for
// its rows, bars, badges and buttons, beside the boot scene's wallet and message centre.
#include <string>

#include "../economy/economy_fixture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "game/data/stage_orders.h"
#include "game/presentation/score_menu.h"
#include "game/stage/scene_manager.h"

namespace game::testing {

// The handles are filled only by loading the scene, so `Menu` and `Stage` may be used once `SetUp`
// is done.
class ScoreMenuTest : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    // Gun and stage are chosen before the scene loads, so the screen meets the first usp record
    // from its first frame.
    globalVar.gunNum = 0;
    globalVar.stageIndex = 0;
    engine::Scenes::Register("sc_usp_result", [this](engine::Scene& s) { BuildStage(s); });
    engine::Scenes::LoadNow("sc_usp_result");
    engine->Frame(kFrame);
  }

  // The record the screen reads and updates, and the one after it.
  StageData& Record(int index = 0) {
    // Looked up anew on each call, so the result is right even after a test has reset and loaded
    // the state. A reference kept across such a reload might not be.
    return globalVar.stageData.At(std::string("usp")).At(std::string(StageKeyAt("usp", index)));
  }
  ScoreMenu& Menu() { return *menu; }
  sceneManager& Stage() { return *stage; }

  // The stage's statistics: a 10-s par, so a clock of 6.456 s scores 354 for speed.
  void Played(float clock, int hits, int shots, int points) {
    // Only writes the figures. If the stage is started afterwards, the clock has to be set again.
    Stage().timer = clock;
    Stage().stat_shotHit = hits;
    Stage().stat_shotFired = shots;
    Stage().stat_points = points;
  }
  // Opens the screen and runs through the count-up and its pauses.
  void OpenAndCount(float seconds = 8.0f) {
    Menu().calculateScore();
    Run(seconds);
  }
  // An unset handle counts as not shown, so a false result does not prove that the object exists.
  bool Shown(const engine::Handle<engine::Object>& o) { return o && o->ActiveSelf(); }
  bool Shown(const engine::Handle<engine::Slider>& s) { return s && s->GetObject().ActiveSelf(); }

  engine::Handle<ScoreMenu> menu;
  engine::Handle<sceneManager> stage;

 private:
  static engine::Slider& Bar(engine::Object& parent, const char* name) {
    // The slider keeps its default range; only the bonus meter is given another.
    auto& slider = Child(parent, name).AddComponent<engine::Slider>();
    return slider;
  }
  // Fills the controller before the screen is made, and keeps the screen's handle last, when its
  // references are complete.
  void BuildStage(engine::Scene& s) {
    engine::Object& controller = s.CreateObject("sceneManager");
    controller.SetLabel("sceneManager");
    auto& sm = controller.AddComponent<sceneManager>();
    sm.lengthSeconds = 10.0f;
    // Chosen around the usual run of 1432 points, which passes both 600 and 1400 and so earns the
    // pass and the mastery together.
    sm.scoreStar1 = 600;
    sm.scoreStar3 = 1400;
    sm.useSpeed = sm.useAccuracy = sm.usePoints = true;
    stage = sm;

    engine::Object& gui = s.CreateObject("gui");
    sm.gui = &gui;
    engine::Object& screen = Child(gui, "--SCORE_MENU--");
    screen.AddComponent<engine::AudioSource>();
    auto& m = screen.AddComponent<ScoreMenu>();
    m.menu_rect = Child(screen, "menu_rect").GetComponent<engine::UiRect>();
    m.score_speed_content = Child(screen, "score_speed_content");
    m.score_accuracy_content = Child(screen, "score_accuracy_content");
    m.score_points_content = Child(screen, "score_points_content");
    m.text_Score = Label(screen, "text_Score");
    m.text_ScoreSpeed = Label(screen, "text_ScoreSpeed");
    m.text_ScoreAccuracy = Label(screen, "text_ScoreAccuracy");
    m.text_ScorePoints = Label(screen, "text_ScorePoints");
    m.text_SpeedTiming = Label(screen, "text_SpeedTiming");
    m.text_AccuracyPercent = Label(screen, "text_AccuracyPercent");
    m.text_PointsTotal = Label(screen, "text_PointsTotal");
    m.text_PassScore = Label(screen, "text_PassScore");
    m.text_MasterScore = Label(screen, "text_MasterScore");
    m.text_ChallengeScore = Label(screen, "text_ChallengeScore");
    m.stageStringDebug = Label(screen, "stageStringDebug");
    m.Bar_Speed = Bar(screen, "Bar_Speed");
    m.Bar_Accuracy = Bar(screen, "Bar_Accuracy");
    m.Bar_Points = Bar(screen, "Bar_Points");
    m.Bar_Score = Bar(screen, "Bar_Score");
    m.Bar_Best = Bar(screen, "Bar_Best");
    m.Bar_Pass = Bar(screen, "Bar_Pass");
    m.Bar_Master = Bar(screen, "Bar_Master");
    m.Bar_Challenge = Bar(screen, "Bar_Challenge");
    m.Bar_Panel = Child(screen, "Bar_Panel");
    // Pointers to members keep each badge with its own fader and name, so one body serves all
    // three.
    for (auto [badge, fader, name] :
         {std::tuple{&ScoreMenu::Reward_Pass, &ScoreMenu::Reward_Pass_Fader, "Reward_Pass"},
          std::tuple{&ScoreMenu::Reward_Master, &ScoreMenu::Reward_Master_Fader, "Reward_Master"},
          std::tuple{&ScoreMenu::Reward_Challenge, &ScoreMenu::Reward_Challenge_Fader, "Reward_Challenge"}}) {
      engine::Object& o = Child(screen, name);
      m.*badge = o;
      m.*fader = o.AddComponent<engine::CanvasGroup>();
      // The amounts are found by object name below the badge, so these names are part of what the
      // screen and the tests rely on.
      Label(o, "NUM_MONEY");
      // Only mastery pays shards, so the other badges have no such label.
      if (badge == &ScoreMenu::Reward_Master) Label(o, "NUM_SHARDS");
    }
    m.continueButton = Child(screen, "continueButton");
    m.buttons_Pass = Child(screen, "buttons_Pass");
    // Off at first, so a test can see the screen choose between the two button groups.
    m.buttons_No_Pass = Child(screen, "buttons_No_Pass", false);
    m.navigationButtons = Child(screen, "navigationButtons");
    m.button_Close = Child(screen, "button_Close");
    m.button_TapToCollect = Child(screen, "button_TapToCollect");
    m.RewardVideoButton = Child(screen, "RewardVideoButton");
    m.Panel_Score = Child(screen, "Panel_Score");
    m.bonus_progress = Child(screen, "bonus_progress", false);
    auto& meter = Bar(*m.bonus_progress, "bonus_Slider");
    // The meter counts to 100, while the score bars are filled with fractions.
    meter.maxValue = 100.0f;
    m.bonus_Slider = meter;
    m.txt_bonusstage = Label(*m.bonus_progress, "txt_bonusstage");
    m.BonusStageButton = Child(screen, "BonusStageButton", false);
    menu = m;
  }
};

}  // namespace game::testing

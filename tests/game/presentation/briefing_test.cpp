// The briefing card: what it shows for each stage kind, the boost offer, and the countdown or boss intro
// that begins the stage.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/core/global_var.h"
#include "game/presentation/juice_manager.h"
#include "game/presentation/menu_briefing.h"
#include "game/stage/scene_manager.h"
#include "presentation_fixture.h"

namespace game {
namespace {

// Plays the briefing card through real frames, from its opening to the moment sm goes live. Build
// wires a complete card, switches it on and runs one frame; flags on sm that shape the card have
// to be set before that. The tests then press the card's buttons by calling its methods and follow
// the run by elapsed seconds. The time scale is shared by everything: the card stops it, Ready
// sets it going, and TearDown puts it back to 1. A last fixture checks the camera and sounds of
// JuiceManager as a stage starts.
class BriefingTest : public testing::PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    // These globals outlive a test, so they are copied before any test writes to them.
    saved = {globalVar.tut_boost, globalVar.boost_time_remaining};
    engine::Object& stage = engine::Object::Create("stage");
    stage.SetLabel("sceneManager");
    sm = &stage.AddComponent<sceneManager>();
  }
  void TearDown() override {
    globalVar.tut_boost = saved.tutBoost;
    globalVar.boost_time_remaining = saved.boost;
    // A test may end with the card still holding time at 0, which would freeze the tests after it.
    engine::Time::SetScale(1.0f);
    PresentationTest::TearDown();
  }
  engine::Object& Child(engine::Object& parent, const char* name) {
    engine::Object& o = parent.CreateChild(name);
    o.AddComponent<engine::UiRect>();
    return o;
  }
  // The card, built switched off and started by the next frame.
  MenuBriefing& Build() {
    engine::Object& card = Child(*canvas, "Briefing");
    // Kept off until the last field is set, so that the card does not start with half its handles
    // empty.
    card.SetActive(false);
    MenuBriefing& b = card.AddComponent<MenuBriefing>();
    b.briefingMenu_content = &Child(card, "content");
    b.briefingMenu_countdown = &Child(card, "countdown");
    // Hidden like the boss intro below, so that seeing either later means the card opened it.
    b.briefingMenu_countdown->SetActive(false);
    b.briefingMenu_bossIntro = &Child(card, "bossIntro");
    b.briefingMenu_bossIntro->SetActive(false);
    b.countdown3 = &Child(*b.briefingMenu_countdown, "3").AddComponent<engine::Text>();
    b.countdown2 = &Child(*b.briefingMenu_countdown, "2").AddComponent<engine::Text>();
    b.countdown1 = &Child(*b.briefingMenu_countdown, "1").AddComponent<engine::Text>();
    b.Button_Ready = &Child(*b.briefingMenu_content, "Ready");
    b.Button_Abort = &Child(*b.briefingMenu_content, "Abort");
    // Hangs on the canvas and not under the card, so destroying the card leaves it behind.
    b.BoostStore = &Child(*canvas, "BoostStore");
    b.BoostStore->SetActive(false);
    b.txt_stage = &Child(*b.briefingMenu_content, "stage").AddComponent<engine::Text>();
    b.txt_briefing = &Child(*b.briefingMenu_content, "briefing").AddComponent<engine::Text>();
    // The starting size of the text; the font test expects it unchanged for short briefings.
    b.txt_briefing->fontSize = 140.0f;
    b.Score_Icons = &Child(*b.briefingMenu_content, "Score_Icons");
    b.Boss_Icons = &Child(*b.briefingMenu_content, "Boss_Icons");
    for (auto* icon : {&b.icon_Speed, &b.icon_SpeedX, &b.icon_Accuracy, &b.icon_AccuracyX, &b.icon_Points,
                       &b.icon_PointsX})
      *icon = &Child(*b.Score_Icons, "icon");
    for (auto* icon : {&b.icon_Boss, &b.icon_Pips, &b.icon_Challenge}) {
      *icon = &Child(*b.Boss_Icons, "icon");
      (*icon)->SetActive(false);
    }
    card.SetActive(true);
    Run(1);
    return b;
  }

  sceneManager* sm = nullptr;
  struct {
    bool tutBoost;
    float boost;
  } saved{};
};

TEST_F(BriefingTest, ReadyRunsTheCountdownAndItsEndBeginsTheStage) {
  MenuBriefing& b = Build();
  // Halves the numbers to half a second each, 1.5 seconds for all three.
  b.countdownMultiplier = 0.5f;
  EXPECT_TRUE(b.briefingMenu_content->ActiveSelf());
  EXPECT_FALSE(b.countdown3->Enabled());
  // Frames go on running while the scale is 0, which is how the tests can look at a stopped card.
  RunSeconds(0.2f);
  EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.0f) << "time stands still at the card";

  b.Button_ReadyClicked();
  EXPECT_FLOAT_EQ(engine::Time::Scale(), 1.0f);
  EXPECT_FALSE(b.Button_Ready->ActiveSelf());
  RunSeconds(0.3f);  // the card shrinks away first
  EXPECT_FALSE(b.briefingMenu_content->ActiveSelf());
  EXPECT_TRUE(b.briefingMenu_countdown->ActiveSelf());
  EXPECT_TRUE(b.countdown3->Enabled());
  // This reaches 1.6 seconds after Ready: the shrinking plus 1.5 seconds of numbers is not over
  // yet. At 1.8 seconds it is, and the card has switched itself off.
  RunSeconds(1.3f);
  EXPECT_FALSE(sm->live) << "three numbers of half a second each";
  RunSeconds(0.2f);
  EXPECT_TRUE(sm->live);
  EXPECT_FALSE(b.GetObject().ActiveSelf());
}

TEST_F(BriefingTest, AReadyBeforeTimeStopsDoesNotLeaveTheCountdownStanding) {
  MenuBriefing& b = Build();
  b.Button_ReadyClicked();  // a tutorial script presses Ready in the first frames
  // Long enough for a stop still pending from the card's opening to strike. If Ready did not
  // cancel it, the scale would fall back to 0 here and the countdown would hang.
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(engine::Time::Scale(), 1.0f);
  RunSeconds(3.0f);
  EXPECT_TRUE(sm->live);
}

TEST_F(BriefingTest, AnAbortBeforeTimeStopsStopsItAtOnceAndNeverAfterTheLeave) {
  MenuBriefing& b = Build();
  // Build leaves this handle empty, so a test that aborts supplies the prompt itself.
  b.Prompt_Abort = &Child(*canvas, "Prompt_Abort");
  b.Prompt_Abort->SetActive(false);
  b.Button_AbortClicked();  // in the card's first frames
  EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.0f) << "the prompt asks over a card whose time stands still";
  engine::Time::SetScale(1.0f);  // the prompt's Leave, on its way to the menu
  // Waits past the moment when the card would have stopped time by itself. The stop made by the
  // abort has to replace that one, not come in addition to it.
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(engine::Time::Scale(), 1.0f) << "a stop after the Leave would hold its fade for good";
}

TEST_F(BriefingTest, ABossStageSkipsTheNumbersForItsIntro) {
  // Has to precede Build, because the icons are already chosen when Build returns.
  sm->isBoss = true;
  MenuBriefing& b = Build();
  EXPECT_TRUE(b.Boss_Icons->ActiveSelf());
  EXPECT_TRUE(b.icon_Boss->ActiveSelf());
  EXPECT_FALSE(b.Score_Icons->ActiveSelf());
  b.Button_ReadyClicked();
  RunSeconds(0.3f);
  EXPECT_TRUE(b.briefingMenu_bossIntro->ActiveSelf());
  EXPECT_FALSE(b.countdown3->Enabled());
  // At 2.7 seconds after Ready the intro is still running; by 2.9 the stage has begun.
  RunSeconds(2.4f);
  EXPECT_FALSE(sm->live);
  RunSeconds(0.2f);
  EXPECT_TRUE(sm->live);
  EXPECT_NEAR(b.briefingMenu_bossIntro->GetTransform().LocalScale().y, 0.1f, 1e-3f) << "squashed flat";
}

TEST_F(BriefingTest, AChallengeShowsItsIconAndABonusStageHasNoAbort) {
  // Two flags are tested on one card: the challenge picks the icon group, the bonus takes Abort
  // away. They do not get in each other's way.
  sm->isChallenge = true;
  sm->useBonus = true;
  sm->useSpeed = false;
  MenuBriefing& b = Build();
  EXPECT_TRUE(b.icon_Challenge->ActiveSelf());
  EXPECT_TRUE(b.Boss_Icons->ActiveSelf());
  EXPECT_FALSE(b.Score_Icons->ActiveSelf());
  EXPECT_FALSE(b.Button_Abort->ActiveSelf());
  EXPECT_FALSE(b.icon_Speed->ActiveSelf());
  // ActiveSelf reads an object's own switch, so this icon counts as on although its parent
  // Score_Icons is hidden.
  EXPECT_TRUE(b.icon_SpeedX->ActiveSelf());
}

TEST_F(BriefingTest, LongBriefingsGetSmallerFonts) {
  // The rows stand on both sides of each limit: up to 45 characters keep 140, 46 to 55 get 124,
  // and 56 gets 106.
  const std::pair<int, float> rows[] = {{45, 140.0f}, {46, 124.0f}, {55, 124.0f}, {56, 106.0f}};
  for (auto [length, size] : rows) {
    sm->string_Briefing = std::string(static_cast<size_t>(length), 'x');
    MenuBriefing& b = Build();
    EXPECT_FLOAT_EQ(b.txt_briefing->fontSize, size) << length;
    EXPECT_EQ(b.txt_briefing->text, sm->string_Briefing);
    // Each round builds a new card under the same canvas, so the old one goes first, with a frame
    // in between.
    engine::Destroy(b.GetObject());
    Run(1);
  }
}

TEST_F(BriefingTest, ALowBoostMeterOffersTheRefillFirstExceptInTheSpecialStages) {
  globalVar.tut_boost = true;
  struct Row {
    float meter;
    bool endurance, challenge, bonus, offered;
  };
  // A meter of 20 brings the offer and 24 does not. The last three rows keep the 20 and raise one
  // flag each, so each flag is shown to suppress the offer alone.
  const Row rows[] = {{20.0f, false, false, false, true},
                      {24.0f, false, false, false, false},
                      {20.0f, true, false, false, false},
                      {20.0f, false, true, false, false},
                      {20.0f, false, false, true, false}};
  for (const Row& r : rows) {
    globalVar.boost_time_remaining = r.meter;
    // All three flags are written in every round because sm is shared; a flag from the row before
    // would otherwise carry over.
    sm->isEndurance = r.endurance;
    sm->isChallenge = r.challenge;
    sm->useBonus = r.bonus;
    MenuBriefing& b = Build();
    EXPECT_EQ(b.BoostStore->ActiveSelf(), r.offered)
        << r.meter << " " << r.endurance << r.challenge << r.bonus;
    // Either the offer or the briefing is open, not both.
    EXPECT_EQ(b.briefingMenu_content->ActiveSelf(), !r.offered);
    if (r.offered) {
      b.SetBriefing();  // the panel hands back when it closes
      EXPECT_TRUE(b.briefingMenu_content->ActiveSelf());
    }
    engine::Destroy(b.GetObject());
    // The panel is not a child of the card and has to be removed separately.
    engine::Destroy(*b.BoostStore);
    Run(1);
  }
}

TEST_F(BriefingTest, TheCardNamesTheGunAndStage) {
  // The fixture does not save these two, so the test does. EXPECT lets a failing test run on, so
  // the values are restored either way.
  const int savedIndex = globalVar.stageIndex, savedGun = globalVar.gunNum;
  globalVar.gunNum = 0;
  globalVar.stageIndex = 4;
  MenuBriefing& b = Build();
  // Gun 0 is the usp, and the index counts from zero: 4 is shown as stage 5.
  EXPECT_EQ(b.txt_stage->text, "usp - STAGE 5");
  globalVar.stageIndex = savedIndex;
  globalVar.gunNum = savedGun;
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class JuiceTest : public testing::PresentationTest {};

TEST_F(JuiceTest, StartingAStageTakesACameraPoseOfTheGunAndPlaysItsLoadSounds) {
  engine::Object& menu = engine::Object::Create("menu");
  menu.AddComponent<engine::AudioSource>();
  auto& camera = engine::Object::Create("MainCamera").AddComponent<engine::Camera>();
  // Set before the component starts, since its camFov is expected to hold this value after the
  // first frame.
  camera.fieldOfView = 50.0f;
  JuiceManager& juice = menu.AddComponent<JuiceManager>();
  juice.cam = &camera;
  juice.MenuStages = &engine::Object::Create("MenuStages");
  globalVar.gunNum = 1;
  // The pose may come from any of the four sets, so each set gives its poses the same places. The
  // x is the gun's number, and an x of 1 therefore means gun 1 whichever set was used.
  for (auto* set : {&juice.camPos_A, &juice.camPos_B, &juice.camPos_C, &juice.camPos_D}) {
    for (int g = 0; g < 2; ++g) {
      engine::Object& pose = engine::Object::Create("pose");
      pose.GetTransform().SetPosition({float(g), 2.0f, -5.0f});
      set->push_back(&pose);
    }
  }
  // 4410 samples at 44100 a second last a tenth of a second.
  const auto clip = engine::AudioClip::Make("load", std::vector<float>(4410, 0.1f), 1, 44100);
  // One entry for each gun: with gunNum at 1 the list needs at least two.
  juice.gunLoadSounds = {clip, clip};
  juice.sfx_rumble = clip;
  Run(1);
  EXPECT_FLOAT_EQ(juice.camFov, 50.0f);
  juice.Juice_StartingGame();
  EXPECT_FALSE(juice.MenuStages->ActiveSelf());
  EXPECT_EQ(camera.GetTransform().Position(), engine::Vec3(1.0f, 2.0f, -5.0f)) << "a pose of gun 1";
  // Counted before any frame runs, so all three sounds are started within the call itself.
  EXPECT_EQ(menu.GetComponent<engine::AudioSource>()->OneShotCount(), 3) << "rumble and the load sound twice";
  RunSeconds(2.1f);
  // The view narrows by five degrees, from 50 to 45, within the 2.1 seconds.
  EXPECT_NEAR(camera.fieldOfView, 45.0f, 1e-3f);
}

}  // namespace
}  // namespace game

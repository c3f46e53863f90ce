// The stage's interface as the content builds it: every field the screens need is wired, the buttons reach
// their operations, and each screen is drawn at 16:9, 4:3 and 21:9 into /tmp/polvar_stage_ui/ to be looked
// at.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/screens/gallery.h"
#include "content/screens/stage_gui.h"
#include "content/screens/text_check.h"
#include "content/sounds/register_sounds.h"
#include "engine/animation/animation_subsystem.h"
#include "engine/audio/audio_subsystem.h"
#include "engine/render/gl_context.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_subsystem.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/core/global_var.h"
#include "game/presentation/flasher.h"
#include "game/presentation/hud.h"
#include "game/presentation/hud_damage_display.h"
#include "game/presentation/menu_briefing.h"
#include "game/presentation/stage_menus.h"
#include "game/services/music_manager.h"
#include "game/stage/scene_manager.h"
#include "ui/ui_fixture.h"

namespace content::testing {
namespace {

using engine::GlContext;
using game::globalVar;

constexpr const char* kFolder = "/tmp/polvar_stage_ui";

class StageScreensTest : public engine::testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // A data folder of its own: leaving or restarting a stage saves the game.
    dataDir = std::filesystem::temp_directory_path() / ("polvar_stage_ui_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    engine.reset();
    engine::EngineConfig config;
    config.headless = true;
    config.seed = 7;
    config.dataDir = dataDir;
    engine = std::make_unique<engine::Engine>(config);
    ui = &engine->AddSubsystem<engine::UiSubsystem>();
    globalVar.SetDefaults();
    globalVar.LoadGame();
    engine->AddSubsystem<engine::AnimationSubsystem>();
    engine->AddSubsystem<engine::TweenSubsystem>();
    engine->AddSubsystem<engine::AudioSubsystem>(engine::AudioOutput::Silent);
    content::RegisterSounds();
    content::screens::RegisterStageScreens();
    engine::Object& boot = engine::Object::Create("MusicManager");
    boot.AddComponent<engine::AudioSource>();
    boot.AddComponent<game::MusicManager>().audioSrc = boot.GetComponent<engine::AudioSource>();
  }
  void TearDown() override {
    engine::Time::SetScale(1.0f);
    gl.reset();
    UiTest::TearDown();
    std::filesystem::remove_all(dataDir);
  }
  // A stage controller and its interface over a painted world.
  content::screens::StageGui Build() {
    engine::Object& world = engine::Object::Create("World");
    world.AddComponent<engine::UiRect>();
    world.AddComponent<engine::Canvas>().sortOrder = -1;
    PaintWorld(world);
    engine::Object& stage = engine::Object::Create("stage");
    stage.SetLabel("sceneManager");
    sm = &stage.AddComponent<game::sceneManager>();
    sm->string_Briefing = "Hit every bottle before the clock runs out.";
    sm->string_Fail = "The clock ran out.";
    sm->TimeToFail = 30.0f;
    sm->usePoints = true;
    return content::screens::BuildStageGui(sm, "HIT EVERY BOTTLE");
  }
  static bool Shown(const engine::Object* o) { return o && o->ActiveInHierarchy(); }
  static engine::Button& ButtonOf(engine::Object& o) { return *o.GetComponent<engine::Button>(); }
  // Presses a button as a tap on its place on screen would.
  void Tap(engine::Object& o) {
    const Vec2 p = o.GetComponent<engine::UiRect>()->ScreenRect().Center();
    Down(5, p);
    engine::Input::FeedTouchUp(5, p);
    Run(1);
  }
  // Runs frames of `dt` real seconds each, stepped, not drawn: drawing in software is most of their cost,
  // and only the pictures read them.
  void Run(int frames, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < frames; ++i) engine->Step(dt);
  }
  void Shoot(const std::string& name) {
    if (!gl) return;
    Run(1);
    ExpectCanvasesReadable({float(width), float(height)}, name + " at " + aspect);
    const std::string path = std::string(kFolder) + "/" + name + "_" + aspect + ".png";
    engine->Draw();
    ASSERT_TRUE(engine::WritePng(path, width, height, gl->ReadPixels())) << path;
  }
  // Plays the briefing through to a live stage with a few things on the HUD.
  void PlayToLive(content::screens::StageGui& gui) {
    Run(10);
    gui.briefing.Button_ReadyClicked();
    for (int i = 0; i < 4 * 60 && !sm->live; ++i) Run(1);
    ASSERT_TRUE(sm->live);
    gui.hud.setDraw();  // the controller's begin takes the prompts away
    gui.hud.ShowButtons();
    gui.hud.ChangeTextMag("04");
    gui.hud.ShowLowMagIcon(true);
    sm->stat_points = 1250;
    gui.hud.ChangeScore();
    gui.hud.FlashMoneyMessage("20", game::kMoneyGainColour);
    gui.hud.Message("CRITICAL!");
    gui.damage.ScoreText("100", false);
    gui.damage.DamageText("35", false);
    gui.damage.DamageText("70", true);
    Run(12);
  }

  std::filesystem::path dataDir;
  std::unique_ptr<GlContext> gl;
  game::sceneManager* sm = nullptr;
  std::string aspect = "16x9";
  int width = 1920, height = 1080;
};

TEST_F(StageScreensTest, EveryFieldIsWiredAndTheButtonsReachTheirOperations) {
  content::screens::StageGui gui = Build();
  Run(2);
  game::HUD& hud = gui.hud;
  for (const game::HUD::ObjectRef* ref : {&hud.Buttons,
                                          &hud.Button_Fire,
                                          &hud.Button_Reload,
                                          &hud.Button_Reload_left,
                                          &hud.Button_Iron,
                                          &hud.Button_Iron_left,
                                          &hud.Button_Reload_Image,
                                          &hud.Button_Iron_Image_left,
                                          &hud.Button_Pause,
                                          &hud.Button_Reset,
                                          &hud.Button_Boost,
                                          &hud.Button_Boost_left,
                                          &hud.Right_Handed,
                                          &hud.Left_Handed,
                                          &hud.Button_Prompts,
                                          &hud.Button_Prompts_left,
                                          &hud.Informations,
                                          &hud.Points,
                                          &hud.Money,
                                          &hud.Gold,
                                          &hud.mover_Points,
                                          &hud.mover_Money,
                                          &hud.iconLowMag,
                                          &hud.iconLowMag_left,
                                          &hud.damageDisplay,
                                          &hud.timerGO,
                                          &hud.menuBriefing,
                                          &hud.crosshair})
    EXPECT_TRUE(*ref) << "a HUD reference is not set";
  EXPECT_TRUE(hud.txt_mag && hud.txt_mag_left && hud.txt_Timer && hud.txt_Timer_Low && hud.rect_Messsage3);
  EXPECT_EQ(sm->pauseMenu.Get(), &gui.pause.GetObject()) << "the controller finds the pause screen by name";
  EXPECT_TRUE(Shown(gui.briefing.briefingMenu_content.Get())) << "the stage opens on the briefing";
  EXPECT_FALSE(Shown(hud.Buttons.Get())) << "the briefing hides the buttons";
  EXPECT_EQ(gui.briefing.txt_stage->text, "usp - STAGE 2");

  // Abort opens the prompt over the card; staying closes it again.
  Tap(*gui.briefing.Button_Abort);
  ASSERT_TRUE(Shown(&gui.abort.GetObject()));
  Tap(*gui.abort.GetObject().FindDescendant("Button_No"));
  EXPECT_FALSE(Shown(&gui.abort.GetObject()));

  // The fail screen's Retry is pressed once, and Home asks first.
  engine::Time::SetScale(1.0f);
  gui.fail.ShowFail();
  Run(30);
  Tap(*gui.fail.button_RETRY);
  EXPECT_TRUE(gui.fail.hasPressedReset);
  Tap(*gui.fail.GetObject().FindDescendant("Button_Home"));
  EXPECT_TRUE(Shown(&gui.abort.GetObject()));
  // Retry reached the controller, which asked for the stage's scene again: a registered stage of that name
  // (another test may have registered the game's stages) loads, and without one the controller says so.
  if (engine::Scenes::IsRegistered("sc_usp_s50")) {
    EXPECT_TRUE(errors.empty()) << errors.front();
  } else {
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("no scene \"sc_usp_s50\""), std::string::npos) << errors.front();
  }
}

TEST_F(StageScreensTest, ThePauseButtonPausesAndResumeGoesOn) {
  content::screens::StageGui gui = Build();
  PlayToLive(gui);
  Tap(*gui.hud.Button_Pause);
  EXPECT_TRUE(sm->gameIsPaused);
  ASSERT_TRUE(Shown(&gui.pause.GetObject()));
  EXPECT_EQ(gui.pause.txt_sensitivity->text, "7");
  Tap(*gui.pause.GetObject().FindDescendant("Button_Increase"));
  EXPECT_EQ(gui.pause.txt_sensitivity->text, "8");
  Tap(*gui.pause.GetObject().FindDescendant("Button_Resume"));
  EXPECT_FALSE(sm->gameIsPaused);
  EXPECT_FALSE(Shown(&gui.pause.GetObject()));
}

TEST_F(StageScreensTest, TheScreensAreDrawnForAPersonToJudge) {
  std::filesystem::create_directories(kFolder);
  struct Shot {
    const char* name;
    int width, height;
  };
  for (const Shot& shot : {Shot{"16x9", 1920, 1080}, Shot{"4x3", 1440, 1080}, Shot{"21x9", 2520, 1080}}) {
    // One context for both hands: text drawn once in a context is not drawn again in a later one of the
    // same size.
    std::string error;
    gl.reset();
    gl = GlContext::CreateOffscreen(shot.width, shot.height, &error);
    if (!gl) GTEST_SKIP() << "no OpenGL ES: " << error;
    gl->MakeCurrent();
    engine::Screen::SetSize(shot.width, shot.height);
    width = shot.width;
    height = shot.height;
    aspect = shot.name;
    for (bool leftHanded : {true, false}) {
      globalVar.isLeftHanded = leftHanded;
      globalVar.tut_boost = true;
      globalVar.tut_soldier_bot = true;
      globalVar.boost_time_remaining = globalVar.BOOST_MAX_TIME;

      content::screens::StageGui gui = Build();
      Run(10);
      Shoot(leftHanded ? "briefing_left" : "briefing");
      gui.briefing.Button_ReadyClicked();
      Run(30);
      if (!leftHanded) Shoot("countdown");
      PlayToLive(gui);
      Shoot(leftHanded ? "hud_left" : "hud_right");
      if (!leftHanded) {
        sm->pauseGame();
        Shoot("pause");
        // The developer's tools, over the same pause.
        gui.pause.DEV_GUN_BUILDER_CONTENT->SetActive(true);
        gui.pause.DEV_SKIP_CONTENT->SetActive(true);
        gui.pause.DEV_showGunBuilder();
        Shoot("pause_developer");
        gui.pause.DEV_hideGunBuilder();
        sm->resumeGame();
        sm->OnSecondsLeftChanged.Invoke(0.0f);  // the clock runs out
        Run(20);
        Shoot("out_of_time");
        gui.hud.HideButtons();
        gui.fail.ShowFail();
        Run(30);
        Shoot("fail");
      }
      engine::Object* world = engine::FindByName("World");
      engine::Destroy(gui.canvas);
      if (world) engine::Destroy(*world);
      engine::Destroy(sm->GetObject());
      Run(1);
    }
  }
}

}  // namespace
}  // namespace content::testing

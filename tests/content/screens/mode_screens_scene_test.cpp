// The mode screens in the real menu scene after a real boot: the mode chooser, the arena screen and the
// gauntlet stand at 4:3, 16:9 and 21:9 with every button whole on screen, and touches that lead from the
// main menu through them to the arena and the gauntlet run. The pictures go to /tmp/polvar_menus/*.png.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/register.h"
#include "content/screens/root_scene.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/platform/paths.h"
#include "engine/platform/screen.h"
#include "engine/platform/standard_subsystems.h"
#include "engine/render/camera.h"
#include "engine/render/gl_context.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/services/ad_service.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_geometry.h"
#include "engine/ui/ui_rect.h"
#include "game/core/global_var.h"
#include "game/data/stage_orders.h"
#include "game/menus/menu_gauntlet.h"
#include "game/menus/menu_manager.h"
#include "game/menus/menu_stages.h"

namespace content {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kWaitStep = 1.0f / 20.0f;  // waits take longer frames: every frame draws the range
constexpr const char* kShotDir = "/tmp/polvar_menus";

struct Aspect {
  const char* name;
  int width, height;
};
constexpr Aspect kAspects[] = {{"4x3", 1024, 768}, {"16x9", 1280, 720}, {"21x9", 1680, 720}};

class ModeScreensSceneTest : public ::testing::Test {
 protected:
  void Start(const Aspect& aspect) {
    size = aspect;
    engine::ResetLogCounts();
    engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    dataDir = std::filesystem::temp_directory_path() /
              ("polvar_menu_" + std::string(aspect.name) + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    engine::Screen::SetSize(aspect.width, aspect.height);
    engine::Input::Reset();
    engine::AdService::Set(nullptr);
    gl = engine::GlContext::CreateOffscreen(aspect.width, aspect.height, &glError);
    engine::EngineConfig config;
    config.headless = true;
    config.dataDir = dataDir;
    config.assetsDir = engine::FindAssetsDir(engine::AssetsDirCandidates(engine::ExecutableDir()));
    engine = std::make_unique<engine::Engine>(config);
    engine::AddStandardSubsystems(*engine, /*headless=*/true);
    RegisterAll();
    engine::Scenes::LoadAsync(kRootSceneName);
    Run(2.5f);
  }
  void TearDown() override {
    engine.reset();
    gl.reset();
    engine::AdService::Set(nullptr);
    engine::Input::Reset();
    engine::SetLogSink(nullptr);
    std::filesystem::remove_all(dataDir);
  }
  void Run(float seconds, float step = kWaitStep) {
    for (float t = 0.0f; t < seconds; t += step) engine->Frame(step);
  }
  void Shot(const std::string& name) {
    if (!gl) return;  // no off-screen drawing here: the checks still run, only the picture is missing
    std::filesystem::create_directories(kShotDir);
    const std::string path = std::string(kShotDir) + "/" + name + "_" + size.name + ".png";
    EXPECT_TRUE(engine::WritePng(path, size.width, size.height, gl->ReadPixels()));
  }
  std::string Active() const { return engine::Scenes::Active() ? engine::Scenes::Active()->Name() : ""; }
  game::menuManager& Hub() {
    auto* hub = engine::FindFirstOfType<game::menuManager>();
    EXPECT_TRUE(hub);
    return *hub;
  }
  // A tap in the middle of an object, as a finger would: what covers it takes it.
  void Tap(const engine::Object& o) {
    const engine::Vec2 at = o.GetComponent<engine::UiRect>()->ScreenRect().Center();
    engine::Input::FeedMouseMove(at, engine::Vec2(0.0f));
    engine::Input::FeedMouseButton(engine::MouseButton::Left, true);
    Run(kFrame, kFrame);
    engine::Input::FeedMouseButton(engine::MouseButton::Left, false);
    Run(kFrame, kFrame);
  }
  // Every active button under `root` lies whole on the screen.
  void ExpectButtonsOnScreen(const engine::Object& root, const std::string& screen) {
    std::vector<engine::Button*> buttons;
    root.GetComponentsInChildren(buttons);
    int seen = 0;
    for (engine::Button* b : buttons) {
      const engine::Rect r = b->GetObject().GetComponent<engine::UiRect>()->ScreenRect();
      EXPECT_GE(r.Min().x, 0.0f) << screen << ": " << b->GetObject().Name();
      EXPECT_GE(r.Min().y, 0.0f) << screen << ": " << b->GetObject().Name();
      EXPECT_LE(r.Max().x, float(size.width)) << screen << ": " << b->GetObject().Name();
      EXPECT_LE(r.Max().y, float(size.height)) << screen << ": " << b->GetObject().Name();
      ++seen;
    }
    EXPECT_GT(seen, 0) << screen;
  }

  Aspect size{};
  std::filesystem::path dataDir;
  std::unique_ptr<engine::GlContext> gl;
  std::string glError;
  std::unique_ptr<engine::Engine> engine;
  std::vector<std::string> errors;
};

TEST_F(ModeScreensSceneTest, TheModeChooserArenaAndGauntletStandFitEveryAspect) {
  for (const Aspect& aspect : kAspects) {
    SCOPED_TRACE(aspect.name);
    Start(aspect);
    ASSERT_EQ(Active(), "sc_menuMain");
    game::menuManager& hub = Hub();
    game::globalVar.tut_first_play = true;
    Tap(*hub.Button_Play_SplashScreen);
    Run(0.5f);
    Tap(*hub.menuMain->FindDescendant("Button_Modes"));
    Run(0.5f);
    ASSERT_TRUE(hub.MenuEnter->ActiveSelf());
    EXPECT_FALSE(hub.menuMain->ActiveSelf());
    Shot("modes");
    ExpectButtonsOnScreen(*hub.MenuEnter, "modes");

    Tap(*hub.MenuEnter->FindDescendant("Button_Enter_ARENA"));
    Run(0.3f);
    ASSERT_TRUE(hub.MenuEnter->FindDescendant("Menu_Arena")->ActiveSelf());
    EXPECT_FALSE(hub.MenuEnter->FindDescendant("Menu_Primary")->ActiveSelf());
    Shot("modes_arena");
    Tap(*hub.MenuEnter->FindDescendant("Button_Enter_Arena"));
    Run(0.5f);
    ASSERT_TRUE(hub.MenuArena->ActiveSelf());
    EXPECT_FALSE(hub.MenuEnter->ActiveSelf());
    Tap(*hub.MenuArena->FindDescendant("nav_Right"));
    Run(0.6f);
    EXPECT_TRUE(hub.MenuArena->FindDescendant("BossList1")->ActiveSelf());
    Shot("arena");
    ExpectButtonsOnScreen(*hub.MenuArena, "arena");

    Tap(*hub.MenuArena->FindDescendant("Button_Back"));
    Run(0.5f);
    Tap(*hub.MenuEnter->FindDescendant("Button_Enter_CAMPAIGN"));
    Run(2.0f);  // the page's punch of the field of view has eased back
    const float fov = engine::Camera::Main()->fieldOfView;
    Tap(*hub.MenuEnter->FindDescendant("Button_Gauntlet"));
    Run(0.5f);
    game::MenuGauntlet& stand = *hub.menuGauntlet;
    ASSERT_TRUE(stand.GetObject().ActiveSelf());
    EXPECT_NEAR(engine::Camera::Main()->fieldOfView, fov + game::MenuGauntlet::kFovPunch, 0.5f);
    Shot("gauntlet");
    ExpectButtonsOnScreen(stand.GetObject(), "gauntlet");
    EXPECT_TRUE(errors.empty()) << errors.front();
    TearDown();
  }
}

TEST_F(ModeScreensSceneTest, TheArenaAndTheGauntletStartFromTheirScreens) {
  Start(kAspects[1]);
  game::menuManager& hub = Hub();
  game::globalVar.tut_first_play = true;
  Tap(*hub.Button_Play_SplashScreen);
  Run(0.5f);
  Tap(*hub.menuMain->FindDescendant("Button_Modes"));
  Run(0.5f);
  Tap(*hub.MenuEnter->FindDescendant("Button_Gauntlet"));
  Run(0.5f);
  Tap(*hub.menuGauntlet->GetObject().FindDescendant("Button_Play_Gauntlet"));
  Run(5.0f);
  EXPECT_EQ(Active(), "sc_gauntlet_alpha");
  Run(1.0f);
  Shot("gauntlet_briefing");
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ModeScreensSceneTest, TheQuickFightLeadsToTheArena) {
  Start(kAspects[1]);
  game::menuManager& hub = Hub();
  game::globalVar.tut_first_play = true;
  Tap(*hub.Button_Play_SplashScreen);
  Run(0.5f);
  Tap(*hub.menuMain->FindDescendant("Button_Modes"));
  Run(0.5f);
  Tap(*hub.MenuEnter->FindDescendant("Button_Enter_ARENA"));
  Run(0.3f);
  Tap(*hub.MenuEnter->FindDescendant("Button_Play_Arena"));
  Run(5.0f);
  EXPECT_EQ(Active(), "sc_Arena_s1");
  Run(1.0f);
  Shot("arena_briefing");
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace content

// The daily challenge and endurance screens in the menu scene: drawn at 4:3, 16:9 and 21:9 into
// /tmp/polvar_modes/ to be judged by eye, their buttons whole on screen, and each play button leading into
// its mode's scene.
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
#include "engine/render/gl_context.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/services/ad_service.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_geometry.h"
#include "engine/ui/ui_rect.h"
#include "game/core/global_var.h"
#include "game/menus/menu_challenge.h"
#include "game/menus/menu_manager.h"

namespace content {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kWaitStep = 1.0f / 20.0f;
constexpr const char* kShotDir = "/tmp/polvar_modes";

struct Aspect {
  const char* name;
  int width, height;
};
constexpr Aspect kAspects[] = {{"4x3", 1024, 768}, {"16x9", 1280, 720}, {"21x9", 1680, 720}};

class ModeScreensTest : public ::testing::Test {
 protected:
  void Start(const Aspect& aspect) {
    size = aspect;
    engine::ResetLogCounts();
    engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    dataDir = std::filesystem::temp_directory_path() /
              ("polvar_modes_" + std::string(aspect.name) + "_" + std::to_string(::getpid()));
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
    game::globalVar.tut_first_play = true;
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
    if (!gl) return;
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
  void Tap(const engine::Object& o) {
    const engine::Vec2 at = o.GetComponent<engine::UiRect>()->ScreenRect().Center();
    engine::Input::FeedMouseMove(at, engine::Vec2(0.0f));
    engine::Input::FeedMouseButton(engine::MouseButton::Left, true);
    Run(kFrame, kFrame);
    engine::Input::FeedMouseButton(engine::MouseButton::Left, false);
    Run(kFrame, kFrame);
  }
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
  // Waits for the switch from the menu into `scene`.
  bool Reaches(const std::string& scene) {
    for (float t = 0.0f; t < 15.0f && Active() != scene; t += kWaitStep) Run(kWaitStep);
    return Active() == scene;
  }

  Aspect size{};
  std::filesystem::path dataDir;
  std::unique_ptr<engine::GlContext> gl;
  std::string glError;
  std::unique_ptr<engine::Engine> engine;
  std::vector<std::string> errors;
};

TEST_F(ModeScreensTest, BothScreensFitEveryAspectAndOfferTheirRun) {
  for (const Aspect& aspect : kAspects) {
    SCOPED_TRACE(aspect.name);
    Start(aspect);
    ASSERT_EQ(Active(), "sc_menuMain");
    game::menuManager& hub = Hub();
    hub.Button_Enter_Challenge();
    Run(0.5f);
    engine::Object& challenge = *hub.MenuChallenge;
    ASSERT_TRUE(challenge.ActiveSelf());
    auto* screen = challenge.GetComponent<game::MenuChallenge>();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->button_play->ActiveInHierarchy()) << "a fresh game offers day 1 at once";
    EXPECT_TRUE(screen->challenge_tiles[0]->FindChild("CURRENT")->ActiveSelf());
    EXPECT_TRUE(screen->challenge_tiles[1]->FindChild("LOCKED")->ActiveSelf());
    Shot("challenge");
    ExpectButtonsOnScreen(challenge, "challenge");

    hub.Button_Enter_Endurance();
    Run(0.5f);
    ASSERT_TRUE(hub.MenuEndurance->ActiveSelf());
    EXPECT_FALSE(challenge.ActiveSelf());
    Shot("endurance");
    ExpectButtonsOnScreen(*hub.MenuEndurance, "endurance");
    EXPECT_TRUE(errors.empty()) << errors.front();
    TearDown();
  }
}

TEST_F(ModeScreensTest, EachPlayButtonLeadsIntoItsMode) {
  Start(kAspects[1]);
  game::menuManager& hub = Hub();
  hub.Button_Enter_Endurance();
  Run(0.5f);
  Tap(*hub.MenuEndurance->FindDescendant("Button_Play_Endurance"));
  ASSERT_TRUE(Reaches("sc_Endurance1"));
  EXPECT_TRUE(game::globalVar.isEnduranceMode);
  Run(3.0f);
  Shot("endurance_run");
  TearDown();

  Start(kAspects[1]);
  Hub().Button_Enter_Challenge();
  Run(0.5f);
  Tap(*Hub().MenuChallenge->FindDescendant("button_play"));
  ASSERT_TRUE(Reaches("sc_Challenge_s3"));
  EXPECT_EQ(game::globalVar.lastChallengeIndex, 0);
  EXPECT_TRUE(game::globalVar.isChallengeMode);
  Run(1.0f);  // the loaner gun stands and the player's own levels are back
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace content

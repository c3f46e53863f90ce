#pragma once
// The real game booted off-screen into its menu scene at a chosen screen size, with the helpers the screen
// tests share: frames, touches at a widget's place, pictures, and the checks that a shown screen is whole
// (every button on screen, every text readable).
//
//   class StoreScreensTest : public MenuSceneFixture {
//    protected:
//     StoreScreensTest() : MenuSceneFixture("store") {}   // pictures go to /tmp/polvar_store/
//   };
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/register.h"
#include "content/screens/root_scene.h"
#include "content/screens/text_check.h"
#include "engine/base/clock.h"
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
#include "engine/ui/ui_geometry.h"
#include "engine/ui/ui_rect.h"
#include "game/menus/menu_manager.h"

namespace content::testing {

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr float kWaitStep = 1.0f / 20.0f;  // waits take longer frames: every frame draws the range
inline constexpr float kBootSeconds = 2.5f;       // through the loading screen into the menu

// A screen size of each aspect the layout must hold at.
struct Aspect {
  const char* name;
  int width, height;
};
inline constexpr Aspect kAspects[] = {{"4x3", 1024, 768}, {"16x9", 1280, 720}, {"21x9", 1680, 720}};

class MenuSceneFixture : public ::testing::Test {
 protected:
  // `tag` names the test's data folder and its picture folder, /tmp/polvar_<tag>.
  explicit MenuSceneFixture(std::string tag) : tag_(std::move(tag)) {}

  // Boots the game at the aspect's size into the menu. With `clockAt` the device clock is a manual one that
  // starts there and moves with the game. Without `draw` nothing is drawn (there are no pictures), which
  // runs many times faster.
  void Start(const Aspect& aspect, std::optional<engine::DateTime> clockAt = std::nullopt, bool draw = true) {
    size = aspect;
    engine::ResetLogCounts();
    engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    dataDir = std::filesystem::temp_directory_path() /
              ("polvar_" + tag_ + "_" + aspect.name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    engine::Screen::SetSize(aspect.width, aspect.height);
    engine::Input::Reset();
    engine::AdService::Set(nullptr);
    if (draw) gl = engine::GlContext::CreateOffscreen(aspect.width, aspect.height, &glError);
    engine::EngineConfig config;
    config.headless = true;
    config.dataDir = dataDir;
    config.platform = platform;
    if (clockAt) config.clock = clock = std::make_shared<engine::ManualClock>(*clockAt);
    config.assetsDir = engine::FindAssetsDir(engine::AssetsDirCandidates(engine::ExecutableDir()));
    engine = std::make_unique<engine::Engine>(config);
    engine::AddStandardSubsystems(*engine, /*headless=*/true);
    RegisterAll();
    engine::Scenes::LoadAsync(kRootSceneName);
    Run(kBootSeconds);
  }
  // Closes the game and clears its data folder; Start may follow at another size.
  void Stop() {
    engine.reset();
    gl.reset();
    clock.reset();
    engine::AdService::Set(nullptr);
    engine::Input::Reset();
    if (!dataDir.empty()) std::filesystem::remove_all(dataDir);
  }
  void TearDown() override {
    Stop();
    engine::SetLogSink(nullptr);
  }
  void Run(float seconds, float step = kWaitStep) {
    // A manual device clock moves with the game, as on a phone, however long a frame takes to draw here.
    // Frames are stepped, not drawn: drawing in software is most of their cost, and only shots read them.
    for (float t = 0.0f; t < seconds; t += step) {
      if (clock) clock->Advance(step);
      engine->Step(step);
    }
  }
  // Saves what the screen shows as /tmp/polvar_<tag>/<name>_<aspect>.png, and checks that every text on it
  // can be read.
  void Shot(const std::string& name) {
    ExpectCanvasesReadable({float(size.width), float(size.height)}, name + " at " + size.name);
    if (!gl) return;  // no off-screen drawing here: the checks still run, only the picture is missing
    const std::string folder = "/tmp/polvar_" + tag_;
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/" + name + "_" + size.name + ".png";
    engine->Draw();
    EXPECT_TRUE(engine::WritePng(path, size.width, size.height, gl->ReadPixels()));
  }
  std::string Active() const { return engine::Scenes::Active() ? engine::Scenes::Active()->Name() : ""; }
  game::menuManager& Hub() {
    auto* hub = engine::FindFirstOfType<game::menuManager>();
    EXPECT_TRUE(hub);
    return *hub;
  }
  // Waits for the switch from the menu into `scene`.
  bool Reaches(const std::string& scene) {
    for (float t = 0.0f; t < 15.0f && Active() != scene; t += kWaitStep) Run(kWaitStep);
    return Active() == scene;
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
  // The shown screen under `root` is whole: every active button lies on the screen, and every text can be
  // read (not cut short, not off the screen, not over another text).
  void ExpectButtonsOnScreen(const engine::Object& root, const std::string& screen) {
    std::vector<engine::Button*> buttons;
    root.GetComponentsInChildren(buttons);
    for (engine::Button* b : buttons) {
      const engine::Rect r = b->GetObject().GetComponent<engine::UiRect>()->ScreenRect();
      EXPECT_GE(r.Min().x, 0.0f) << screen << ": " << b->GetObject().Name();
      EXPECT_GE(r.Min().y, 0.0f) << screen << ": " << b->GetObject().Name();
      EXPECT_LE(r.Max().x, float(size.width)) << screen << ": " << b->GetObject().Name();
      EXPECT_LE(r.Max().y, float(size.height)) << screen << ": " << b->GetObject().Name();
    }
    EXPECT_FALSE(buttons.empty()) << screen;
    ExpectTextsReadable(root, {float(size.width), float(size.height)}, screen + " at " + size.name);
  }

  Aspect size{};
  engine::PlatformKind platform = engine::PlatformKind::Desktop;  // set before Start to boot as another
  std::filesystem::path dataDir;
  std::unique_ptr<engine::GlContext> gl;
  std::string glError;
  std::unique_ptr<engine::Engine> engine;
  std::shared_ptr<engine::ManualClock> clock;
  std::vector<std::string> errors;

 private:
  std::string tag_;
};

}  // namespace content::testing

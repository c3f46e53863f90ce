// The upgrade, variant store and skins screens of the real menu scene after a real boot, reached by touch
// from the main menu at 4:3, 16:9 and 21:9, with a part and a skin bought by touch. The pictures go to
// /tmp/polvar_upgrades/*.png to be judged by eye.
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
#include "engine/ui/ui_geometry.h"
#include "engine/ui/ui_rect.h"
#include "game/core/global_var.h"
#include "game/data/stage_orders.h"
#include "game/economy/part_upgrade.h"
#include "game/menus/menu_manager.h"
#include "game/menus/menu_skins.h"

namespace content {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kWaitStep = 1.0f / 20.0f;  // waits take longer frames: every frame draws the range
constexpr const char* kShotDir = "/tmp/polvar_upgrades";

struct Aspect {
  const char* name;
  int width, height;
};
constexpr Aspect kAspects[] = {{"4x3", 1024, 768}, {"16x9", 1280, 720}, {"21x9", 1680, 720}};

class UpgradeScreensTest : public ::testing::Test {
 protected:
  void Start(const Aspect& aspect) {
    size = aspect;
    engine::ResetLogCounts();
    engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    dataDir = std::filesystem::temp_directory_path() /
              ("polvar_upgrades_" + std::string(aspect.name) + "_" + std::to_string(::getpid()));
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

  engine::Object& Find(const engine::Object& root, std::string_view name) {
    engine::Object* o = root.FindDescendant(name);
    EXPECT_TRUE(o) << name;
    return *o;
  }
};

TEST_F(UpgradeScreensTest, APartAndASkinAreBoughtByTouchOnScreensThatFitEveryAspect) {
  for (const Aspect& aspect : kAspects) {
    SCOPED_TRACE(aspect.name);
    Start(aspect);
    ASSERT_EQ(Active(), "sc_menuMain");
    game::menuManager& hub = Hub();
    game::globalVar.tut_first_play = true;
    game::globalVar.tut_gunUpgradeUnlocked = true;
    game::globalVar.money = 1000;
    game::globalVar.shards = 4;
    Tap(*hub.Button_Play_SplashScreen);
    Run(0.5f);
    ASSERT_TRUE(hub.menuMain->ActiveSelf());

    Tap(Find(*hub.menuMain, "Button_Enter_Upgrade"));
    Run(0.6f);
    engine::Object& upgrade = *hub.menuUpgrade;
    ASSERT_TRUE(upgrade.ActiveSelf());
    Shot("upgrade");
    ExpectButtonsOnScreen(upgrade, "upgrade");
    Tap(Find(upgrade, "btn_A"));
    Run(0.6f);
    Shot("upgrade_preview");
    Tap(Find(upgrade, "Button_Buy"));
    Run(0.2f);
    EXPECT_EQ(game::globalVar.money, 800);  // the first bullet level
    EXPECT_EQ(game::globalVar.partUpgradeLevels.At(game::PartUpgradeTypes::BULLET)[0], 1);
    Run(1.2f);

    Tap(Find(upgrade, "Buttons_JackItUp"));
    Run(0.6f);
    ASSERT_TRUE(hub.menuStore->ActiveSelf());
    Shot("variant_store");
    ExpectButtonsOnScreen(*hub.menuStore, "variant store");
    Tap(Find(*hub.menuStore, "Button_CloseStore"));
    Run(0.6f);
    EXPECT_EQ(game::globalVar.partUpgradeLevelsUnsaved.At(game::PartUpgradeTypes::VARIANT)[0], 0);

    Tap(Find(upgrade, "Button_Skins"));
    Run(0.6f);
    ASSERT_TRUE(hub.MenuSkins->ActiveSelf());
    Shot("skins");
    ExpectButtonsOnScreen(*hub.MenuSkins, "skins");
    Tap(Find(*hub.MenuSkins, "Button_UpperSkin"));
    Run(0.6f);
    Tap(Find(*hub.MenuSkins, "Button_Buy"));
    Run(2.0f);
    Shot("skins_roulette");
    EXPECT_TRUE(hub.menuSkins->RouletteRunning());
    EXPECT_EQ(game::globalVar.shards, 1);
    Tap(Find(*hub.MenuSkins, "PleaseWait"));  // a tap ends the spin at its next step
    Run(0.5f);
    EXPECT_FALSE(hub.menuSkins->RouletteRunning());
    Shot("skins_grid");
    ExpectButtonsOnScreen(*hub.MenuSkins, "skins grid");
    EXPECT_TRUE(errors.empty()) << errors.front();
    TearDown();
  }
}

}  // namespace
}  // namespace content

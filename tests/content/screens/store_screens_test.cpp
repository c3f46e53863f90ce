// The calendar, the store, the operations screen, the progress screen and the mastery prompt after a real
// boot, reached by touch from the main menu at 4:3, 16:9 and 21:9: every button whole on screen, claims
// paid by touch. The pictures go to /tmp/polvar_store/*.png to be judged by eye.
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
#include "game/economy/daily_rewards.h"
#include "game/economy/sector_mastery.h"
#include "game/economy/store_offers.h"
#include "game/menus/menu_manager.h"

namespace content {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kWaitStep = 1.0f / 20.0f;
constexpr const char* kShotDir = "/tmp/polvar_store";

struct Aspect {
  const char* name;
  int width, height;
};
constexpr Aspect kAspects[] = {{"4x3", 1024, 768}, {"16x9", 1280, 720}, {"21x9", 1680, 720}};

class StoreScreensTest : public ::testing::Test {
 protected:
  void Start(const Aspect& aspect) {
    size = aspect;
    engine::ResetLogCounts();
    engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    dataDir = std::filesystem::temp_directory_path() /
              ("polvar_store_" + std::string(aspect.name) + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    engine::Screen::SetSize(aspect.width, aspect.height);
    engine::Input::Reset();
    engine::AdService::Set(nullptr);
    gl = engine::GlContext::CreateOffscreen(aspect.width, aspect.height, &glError);
    engine::EngineConfig config;
    config.headless = true;
    config.dataDir = dataDir;
    config.clock = clock =
        std::make_shared<engine::ManualClock>(engine::DateTime::FromCivil(2026, 5, 30, 21, 0));
    config.assetsDir = engine::FindAssetsDir(engine::AssetsDirCandidates(engine::ExecutableDir()));
    engine = std::make_unique<engine::Engine>(config);
    engine::AddStandardSubsystems(*engine, /*headless=*/true);
    RegisterAll();
    engine::Scenes::LoadAsync(kRootSceneName);
    Run(2.5f);
  }
  void Stop() {
    engine.reset();
    gl.reset();
    engine::AdService::Set(nullptr);
    engine::Input::Reset();
    std::filesystem::remove_all(dataDir);
  }
  void TearDown() override { engine::SetLogSink(nullptr); }
  void Run(float seconds, float step = kWaitStep) {
    // The device clock moves with the game, as on a phone, however long a frame takes to draw here.
    for (float t = 0.0f; t < seconds; t += step) {
      clock->Advance(step);
      engine->Frame(step);
    }
  }
  void Shot(const std::string& name) {
    if (!gl) return;
    std::filesystem::create_directories(kShotDir);
    EXPECT_TRUE(engine::WritePng(std::string(kShotDir) + "/" + name + "_" + size.name + ".png", size.width,
                                 size.height, gl->ReadPixels()));
  }
  engine::Object* Find(const char* name) {
    for (engine::UiRect* rect : engine::FindAllOfType<engine::UiRect>(/*includeInactive=*/false))
      if (rect->GetObject().Name() == name) return &rect->GetObject();
    ADD_FAILURE() << "no shown object " << name;
    return nullptr;
  }
  void Tap(const char* name) {
    engine::Object* o = Find(name);
    if (!o) return;
    const engine::Vec2 at = o->GetComponent<engine::UiRect>()->ScreenRect().Center();
    engine::Input::FeedMouseMove(at, engine::Vec2(0.0f));
    engine::Input::FeedMouseButton(engine::MouseButton::Left, true);
    Run(kFrame, kFrame);
    engine::Input::FeedMouseButton(engine::MouseButton::Left, false);
    Run(kFrame, kFrame);
  }
  void ExpectButtonsOnScreen(const char* name) {
    engine::Object* root = Find(name);
    if (!root) return;
    std::vector<engine::Button*> buttons;
    root->GetComponentsInChildren(buttons);
    for (engine::Button* b : buttons) {
      const engine::Rect r = b->GetObject().GetComponent<engine::UiRect>()->ScreenRect();
      EXPECT_GE(r.Min().x, 0.0f) << name << ": " << b->GetObject().Name();
      EXPECT_GE(r.Min().y, 0.0f) << name << ": " << b->GetObject().Name();
      EXPECT_LE(r.Max().x, float(size.width)) << name << ": " << b->GetObject().Name();
      EXPECT_LE(r.Max().y, float(size.height)) << name << ": " << b->GetObject().Name();
    }
    EXPECT_FALSE(buttons.empty()) << name;
  }

  Aspect size{};
  std::filesystem::path dataDir;
  std::unique_ptr<engine::GlContext> gl;
  std::string glError;
  std::unique_ptr<engine::Engine> engine;
  std::shared_ptr<engine::ManualClock> clock;
  std::vector<std::string> errors;
};

TEST_F(StoreScreensTest, EveryScreenOpensByTouchFitsEveryAspectAndPaysItsClaims) {
  using game::globalVar;
  for (const Aspect& aspect : kAspects) {
    SCOPED_TRACE(aspect.name);
    Start(aspect);
    ASSERT_EQ(engine::Scenes::Active()->Name(), "sc_menuMain");
    globalVar.tut_first_play = true;
    Tap("Button_Play_SplashScreen");
    Run(0.6f);
    Shot("main");
    ExpectButtonsOnScreen("shortcuts");

    const int money = globalVar.money;
    Tap("Button_Daily_Rewards");
    Run(0.5f);
    Shot("daily");
    ExpectButtonsOnScreen("window");
    Tap("Button_ClaimDaily");
    Run(0.5f);
    EXPECT_EQ(globalVar.money, money + 250);
    Shot("daily_claimed");
    Tap("Button_CloseDaily");
    Run(0.3f);

    Tap("Button_Store");
    Run(0.8f);
    Shot("store_gold");
    ExpectButtonsOnScreen("tabs");
    Tap("Button_TabCash");
    Run(0.8f);
    Shot("store_cash");
    Tap("Button_Instagram");
    Run(1.5f);
    EXPECT_EQ(globalVar.money, money + 1250);
    EXPECT_TRUE(globalVar.isMoneyCollected_Instagram);
    Tap("Button_TabSkins");
    Run(0.8f);
    Shot("store_skins");
    Tap("Button_CloseIAP");
    Run(0.5f);

    Tap("Button_Enter_Operations");
    Run(0.6f);
    Shot("operations");
    ExpectButtonsOnScreen("panel");
    Tap("Tab_ACHIEVEMENTS");
    Run(0.6f);
    Shot("achievements");
    Tap("Button_Close_Operations");
    Run(0.5f);

    Tap("Button_Progress");
    Run(0.5f);
    Shot("progress");
    ExpectButtonsOnScreen("menuProgress");
    Tap("Button_CloseProgress");
    Run(0.3f);

    // The hub's sector-mastered event shows the prompt; here it is shown as that event would.
    const int gold = globalVar.gold;
    engine::FindFirstOfType<game::SectorMasteryPrompt>()->ShowMasteryPrompt(2, "usp", 1);
    Run(0.3f);
    Shot("mastery");
    Tap("Button_CollectSectorMasteryReward");
    Run(0.3f);
    EXPECT_EQ(globalVar.gold, gold + 1);
    Stop();
  }
  for (const std::string& e : errors) ADD_FAILURE() << "logged error: " << e;
}

}  // namespace
}  // namespace content

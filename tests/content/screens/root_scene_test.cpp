// The real boot scene and menu: the game boots through the loading screen to the menu without an error,
// and the local advert card plays over it. One test writes /tmp/polvar_boot_*.png to be judged by eye.
#include "content/screens/root_scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/register.h"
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
#include "engine/services/local_ad_provider.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"
#include "game/core/global_game_manager.h"
#include "game/core/global_var.h"
#include "game/core/screen_transition.h"
#include "game/guns/gun_skins.h"
#include "game/services/ads_rewarded_video.h"
#include "game/services/localization_manager.h"
#include "game/services/music_manager.h"

namespace content {
namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr float kFrame = 1.0f / 60.0f;

class RootSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetLogCounts();
    engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    dataDir = std::filesystem::temp_directory_path() / ("polvar_root_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    engine::Screen::SetSize(kWidth, kHeight);
    engine::Input::Reset();
    engine::AdService::Set(nullptr);
    gl = engine::GlContext::CreateOffscreen(kWidth, kHeight, &glError);
    engine::EngineConfig config;
    config.headless = true;
    config.dataDir = dataDir;
    config.assetsDir = engine::FindAssetsDir(engine::AssetsDirCandidates(engine::ExecutableDir()));
    engine = std::make_unique<engine::Engine>(config);
    engine::AddStandardSubsystems(*engine, /*headless=*/true);
    RegisterAll();
  }
  void TearDown() override {
    engine.reset();
    gl.reset();
    engine::AdService::Set(nullptr);
    engine::Input::Reset();
    engine::SetLogSink(nullptr);
    std::filesystem::remove_all(dataDir);
  }
  // Frames are stepped, not drawn: drawing in software is most of their cost, and only shots read them.
  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) engine->Step(kFrame);
  }
  void Shot(const std::string& name) {
    if (!gl) return;  // no off-screen drawing here: the checks still run, only the picture is missing
    engine->Draw();
    EXPECT_TRUE(engine::WritePng("/tmp/polvar_boot_" + name + ".png", kWidth, kHeight, gl->ReadPixels()));
  }
  std::string Active() const { return engine::Scenes::Active() ? engine::Scenes::Active()->Name() : ""; }
  void Click(engine::Vec2 at) {
    engine::Input::FeedMouseMove(at, engine::Vec2(0.0f));
    engine::Input::FeedMouseButton(engine::MouseButton::Left, true);
    Run(kFrame);
    engine::Input::FeedMouseButton(engine::MouseButton::Left, false);
    Run(kFrame);
  }

  std::filesystem::path dataDir;
  std::unique_ptr<engine::GlContext> gl;
  std::string glError;
  std::unique_ptr<engine::Engine> engine;
  std::vector<std::string> errors;
};

TEST_F(RootSceneTest, BootsThroughTheLoadingScreenToTheMenu) {
  engine::Scenes::LoadAsync(kRootSceneName);
  Run(2 * kFrame);
  Shot("loading");
  game::GlobalGameManager* manager = game::GlobalGameManager::Instance().Get();
  ASSERT_TRUE(manager);
  EXPECT_TRUE(manager->splashTransition->Shown());

  Run(2.0f);
  EXPECT_EQ(Active(), "sc_menuMain");
  EXPECT_FALSE(manager->isLoadingFromRoot);
  EXPECT_TRUE(game::globalVar.gameSuccessfullyLoaded);
  EXPECT_TRUE(game::LocalizationManager::Instance()->ready) << "the language table loaded on the way";
  EXPECT_TRUE(game::MusicManager::Instance()->isMenuMusicPlaying);
  // The splash has faded all the way and lets touches through to the menu.
  auto* splash = manager->splashTransitionGO->GetComponent<engine::CanvasGroup>();
  EXPECT_EQ(splash->alpha, 0.0f);
  EXPECT_FALSE(splash->blocksRaycasts);
  Shot("menu");
  // The skins' tint table stays with the boot scene: a tint bought in the skins menu dresses a gun or
  // the gloves in every later scene.
  EXPECT_TRUE(game::SkinColorManager::Instance());
  game::SkinColorManager::TintAt(0);  // an error when there is no table or an empty one
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RootSceneTest, TheAdvertCardCountsDownOverTheMenuAndItsCloseButtonPaysNothing) {
  engine::Scenes::LoadAsync(kRootSceneName);
  Run(2.0f);
  ASSERT_EQ(Active(), "sc_menuMain");
  game::AdsRewardedVideo& ads = *game::AdsRewardedVideo::Instance().Get();
  std::vector<bool> got;
  ads.ShowRewardedVideo([&got](bool completed) { got.push_back(completed); });
  Run(1.5f);
  Shot("advert");

  engine::Object* close = engine::FindByName(engine::LocalAdProvider::kCloseButton);
  ASSERT_TRUE(close);
  Click(close->GetComponent<engine::UiRect>()->ScreenRect().Center());
  EXPECT_FALSE(engine::FindByName(engine::LocalAdProvider::kCardName)) << "the close button ends the card";
  Run(6.0f);
  EXPECT_TRUE(got.empty());

  ads.ShowRewardedVideo([&got](bool completed) { got.push_back(completed); });
  Run(engine::LocalAdProvider::kCardSeconds + 0.5f);
  EXPECT_EQ(got, std::vector<bool>{true});
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace content

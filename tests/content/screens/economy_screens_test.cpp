// The currency bar, the message centre and the result screen as the player meets them: drawn through a
// real off-screen context at 4:3, 16:9 and 21:9 into /tmp/polvar_economy/ for a person to judge, and touched
// where a player would touch them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/register.h"
#include "content/screens/message_centre.h"
#include "content/screens/result_screen.h"
#include "content/screens/text_check.h"
#include "content/screens/top_bar.h"
#include "content/screens/widgets.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/standard_subsystems.h"
#include "engine/render/gl_context.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/global_var.h"
#include "game/economy/message_center.h"
#include "game/economy/top_bar.h"
#include "game/presentation/score_menu.h"
#include "game/stage/scene_manager.h"

namespace content {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Run advances in whole steps of this size, so even Run(kFrame) moves the engine by one full step
// of 0.05 s, not 1/60 s.
constexpr float kWaitFrame = 1.0f / 20.0f;
constexpr const char* kFolder = "/tmp/polvar_economy";

// The name ends both the picture's file name and the test's name. GoogleTest allows only letters,
// digits and underscores there, hence 16x9 without a colon, and each name must be unique.
struct Aspect {
  const char* name;
  int width, height;
};
constexpr Aspect kAspects[] = {{"16x9", 1920, 1080}, {"4x3", 1440, 1080}, {"21x9", 2520, 1080}};

// A bright range behind the interface, as a stage would show it.
void PaintWorld(engine::Scene& s) {
  engine::Object& canvas = s.CreateObject("world");
  canvas.AddComponent<engine::UiRect>();
  // Sorted far below the interface, whose own canvas for the result screen sits at 10.
  canvas.AddComponent<engine::Canvas>().sortOrder = -10;
  // With a size delta of zero the layer fills exactly the span between its anchors, so it fits
  // every aspect without pixel sizes.
  auto layer = [&](const char* name, engine::Vec2 min, engine::Vec2 max, engine::Color bottom,
                   engine::Color top) {
    engine::Object& o = canvas.CreateChild(name);
    auto& r = o.AddComponent<engine::UiRect>();
    r.SetAnchors(min, max, {0.5f, 0.5f});
    r.sizeDelta = {0.0f, 0.0f};
    auto& image = o.AddComponent<engine::Image>();
    image.sprite = engine::SpriteKit::Gradient(bottom, top);
    // The backdrop must not take touches meant for the interface.
    image.raycastTarget = false;
  };
  // The sky starts at 0.38 of the height and the ground reaches 0.40, so they overlap by about 22
  // of 1080 pixels and no gap shows at the horizon.
  layer("sky", {0.0f, 0.38f}, {1.0f, 1.0f}, engine::Color::Hex(0xd8e6ef), engine::Color::Hex(0x5f9ed8));
  layer("ground", {0.0f, 0.0f}, {1.0f, 0.4f}, engine::Color::Hex(0xb9925c), engine::Color::Hex(0xd9c092));
}

class EconomyScreensTest : public ::testing::TestWithParam<Aspect> {
 protected:
  void SetUp() override {
    const Aspect& a = GetParam();
    engine::ResetLogCounts();
    // Only errors are kept; each test ends by expecting none. The sink holds this fixture's
    // pointer, so TearDown has to take it away again.
    engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    // The process id keeps the saves of test processes running side by side apart. The folder is
    // emptied first, so a leftover save cannot colour the result.
    dataDir = std::filesystem::temp_directory_path() / ("polvar_economy_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    std::filesystem::create_directories(kFolder);
    engine::Screen::SetSize(a.width, a.height);
    engine::Input::Reset();
    gl = engine::GlContext::CreateOffscreen(a.width, a.height, &glError);
    if (gl) gl->MakeCurrent();
    engine::EngineConfig config;
    config.headless = true;
    config.dataDir = dataDir;
    engine = std::make_unique<engine::Engine>(config);
    engine::AddStandardSubsystems(*engine, /*headless=*/true);
    RegisterAll();
    // The globals outlive a test, so they go back to defaults before loading from the new, empty
    // folder. If the load fails, the assertion skips the test body, but TearDown still runs.
    game::globalVar.SetDefaults();
    ASSERT_TRUE(game::globalVar.LoadGame());
    game::globalVar.tut_first_play = true;
    game::globalVar.tut_boost = true;
    // Set after LoadGame so that loading cannot overwrite them. The tests count from these
    // amounts: 1,234,567 money and 3 shards.
    game::globalVar.money = 1234567;
    game::globalVar.gold = 38;
    game::globalVar.shards = 3;

    // The builder also fills the stage and menu handles that the tests use, so neither may be
    // touched before the scene is loaded.
    engine::Scenes::Register("sc_usp_economy_look", [this](engine::Scene& s) {
      PaintWorld(s);
      engine::Spawn(kTopBarPrefab);
      engine::Spawn(kMessageCenterPrefab);
      engine::Object& controller = s.CreateObject("sceneManager");
      controller.SetLabel("sceneManager");
      stage = controller.AddComponent<game::sceneManager>();
      stage->lengthSeconds = 10.0f;
      stage->scoreStar1 = 600;
      stage->scoreStar3 = 1400;
      stage->usePoints = true;
      engine::Object& gui = s.CreateObject("gui");
      gui.AddComponent<engine::UiRect>();
      gui.AddComponent<engine::Canvas>().sortOrder = 10;
      theme::ConfigureScaler(gui.AddComponent<engine::CanvasScaler>());
      menu = BuildScoreMenu(gui);
    });
    engine::Scenes::LoadNow("sc_usp_economy_look");
    Run(0.1f);
    // The test itself stands in for the end of loading: the flag goes up first, then the bar is
    // told.
    game::globalVar.gameSuccessfullyLoaded = true;
    Bar().UpdateAfterLoading();
  }
  void TearDown() override {
    // The engine goes before the context, so whatever it releases on the way out still finds the
    // context alive.
    engine.reset();
    gl.reset();
    engine::Input::Reset();
    engine::SetLogSink(nullptr);
    std::filesystem::remove_all(dataDir);
  }
  // Waits in coarse frames, stepped, not drawn: drawing in software is most of their cost, only shots read
  // them, and the screens' timing does not need 60 a second to be checked.
  void Run(float seconds) {
    // The small slack stops rounding in the summed time from adding a step: Run(0.1f) makes two
    // steps, at 0 and 0.05, and Run(0.6f) makes twelve.
    for (float t = 0.0f; t < seconds - 1e-4f; t += kWaitFrame) engine->Step(kWaitFrame);
  }
  void Shot(const std::string& name) {
    if (!gl) return;  // no off-screen drawing here: the checks still run, only the picture is missing
    const Aspect& a = GetParam();
    testing::ExpectCanvasesReadable({float(a.width), float(a.height)}, name + " at " + a.name);
    // Run only steps, so the frame has to be drawn here before its pixels are read.
    engine->Draw();
    EXPECT_TRUE(engine::WritePng(std::string(kFolder) + "/" + name + "_" + a.name + ".png", a.width, a.height,
                                 gl->ReadPixels()));
  }
  // A tap at the middle of an object's rectangle, as a finger would make it.
  void Tap(engine::Object& o) {
    // The point is taken once, before the press, so the finger lifts where it landed even if the
    // object moves meanwhile. Press and release each get a step of their own; a whole tap lasts
    // 0.1 s of engine time.
    const engine::Vec2 at = o.GetComponent<engine::UiRect>()->ScreenRect().Center();
    engine::Input::FeedTouchDown(1, at);
    Run(kFrame);
    engine::Input::FeedTouchUp(1, at);
    Run(kFrame);
  }
  // The rectangle lies whole on the screen.
  void ExpectOnScreen(engine::Object& o) {
    const engine::Rect r = o.GetComponent<engine::UiRect>()->ScreenRect();
    const Aspect& a = GetParam();
    EXPECT_GE(r.x, 0.0f) << o.Name();
    EXPECT_GE(r.y, 0.0f) << o.Name();
    // Half a pixel of slack on the far edges forgives rounding from the canvas scale: at 2520
    // wide, a right edge of 2520.5 still passes.
    EXPECT_LE(r.x + r.width, float(a.width) + 0.5f) << o.Name();
    EXPECT_LE(r.y + r.height, float(a.height) + 0.5f) << o.Name();
  }
  game::TopBar& Bar() { return *game::TopBar::Instance(); }
  game::MessageCenter& Centre() { return *game::MessageCenter::Instance(); }

  std::filesystem::path dataDir;
  std::unique_ptr<engine::GlContext> gl;
  std::string glError;
  std::unique_ptr<engine::Engine> engine;
  std::vector<std::string> errors;
  engine::Handle<game::sceneManager> stage;
  engine::Handle<game::ScoreMenu> menu;
};

TEST_P(EconomyScreensTest, TheBarCountsAGainAndTheBannerSlidesIn) {
  Bar().Show();
  Run(0.6f);
  for (engine::Text* counter : {Bar().txt_Money.Get(), Bar().txt_Gold.Get(), Bar().txt_Shards.Get()})
    ExpectOnScreen(counter->GetObject());
  EXPECT_EQ(Bar().txt_Money->text, "1,234,567");
  Bar().AddMoney(2500);
  Centre().MessageDropdown("Operation Complete", "Shoot 200 rounds", game::MessageType::DEFAULT);
  Run(0.6f);
  // Taken 0.6 s after the gain; the text is compared only after another 0.6 s, when it must read
  // 1,234,567 + 2,500 = 1,237,067.
  Shot("top_bar");
  Run(0.6f);
  EXPECT_EQ(Bar().txt_Money->text, "1,237,067");
  Bar().Anim_GunLevelUp();
  Run(0.7f);

  // The boost meter's button opens its refill panel; with no gold its gold button shows the shortage.
  game::globalVar.boost_time_remaining = 12.0f;
  game::globalVar.gold = 0;
  Tap(*Bar().BoostTopbar);
  Run(1.1f);
  // Fatal, because the steps below tap a button inside this panel.
  ASSERT_TRUE(Bar().isBoostRefillShowing);
  ExpectOnScreen(*Bar().BoostRefill);
  Shot("boost_refill");
  Tap(*Bar().BoostRefill->FindChild("Button_BoostRefillGold"));
  Run(0.5f);
  EXPECT_TRUE(Centre().Gold->ActiveSelf());
  ExpectOnScreen(Centre().rect_gold->GetObject());
  Shot("not_enough_gold");
  Tap(*Centre().Gold->FindDescendant("Button_Close"));
  // There is no extra wait: the panel must be gone within the tap's own two steps.
  EXPECT_FALSE(Centre().Gold->ActiveSelf());

  game::globalVar.NewKeycardNum = 2;
  Centre().MessageKeycardUnlocked();
  Centre().Juice_NewKeycard();
  Run(0.5f);
  Shot("keycard");
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_P(EconomyScreensTest, TheResultScreenCountsUpAndItsCollectButtonPays) {
  // No round is played; the outcome is written straight into the stage before the score is
  // calculated. Here 7 hits from 9 shots make about 78 per cent.
  stage->timer = 6.456f;
  stage->stat_shotHit = 7;
  stage->stat_shotFired = 9;
  stage->stat_points = 300;
  menu->calculateScore();
  Run(4.0f);
  Shot("result_counting");
  // Together with the 4 s above, the screen has 12 s to finish counting and offer its button.
  Run(8.0f);
  ExpectOnScreen(menu->menu_rect->GetObject());
  ASSERT_TRUE(menu->button_TapToCollect->ActiveInHierarchy());
  Shot("result_collect");
  // Read just before the taps, so only what collecting pays can raise it. The money need only
  // grow, while the shards must go from 3 to exactly 4.
  const int32_t money = game::globalVar.money;
  Tap(*menu->button_TapToCollect);  // the mastery, then the pass reward
  Tap(*menu->button_TapToCollect);
  Run(1.5f);
  EXPECT_GT(game::globalVar.money, money);
  EXPECT_EQ(game::globalVar.shards, 4);
  EXPECT_TRUE(menu->navigationButtons->ActiveInHierarchy());
  Shot("result_done");
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Each row of kAspects runs every test of the fixture, so three rows and two tests make six runs,
// and a new row needs no other change.
INSTANTIATE_TEST_SUITE_P(Aspects, EconomyScreensTest, ::testing::ValuesIn(kAspects),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace content

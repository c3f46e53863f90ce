// Closing the window at any moment exits cleanly: the game is closed at frames all through the boot, the
// menu, the switch into a stage, the stage and its end; it tears down whole, and the save it leaves loads
// with the progress stored before.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/register.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/storage/save_file.h"
#include "engine/ui/button.h"
#include "error_log.h"
#include "game/core/global_game_manager.h"
#include "game/core/global_var.h"
#include "game/core/scene_names.h"
#include "game/stage/scene_manager.h"
#include "game_stage.h"
#include "headless_game.h"

namespace playtest::testing {
namespace {

constexpr const char* kStage = "sc_usp_s50";  // an enemy stage: robots, ragdolls and the kill cam
constexpr double kBootLimit = 20.0;           // game seconds each step may take at most
constexpr double kSwitchLimit = 20.0;
constexpr double kBriefingLimit = 20.0;
constexpr double kPlaySeconds = 4.0;    // of the live stage before it is won
constexpr double kMenuSeconds = 1.0;    // in the menu before the stage is chosen
constexpr double kEndingSeconds = 8.0;  // of the ending: the kill cam and the result screen
constexpr int kPreparedMoney = 4321;    // stored before the boot, so a lost save shows

// Closes the game at a frame, as the window's close button does, whatever the game is doing then.
class CloseAtFrame final : public engine::Subsystem {
 public:
  explicit CloseAtFrame(long frame) : frame_(frame) {}
  void OnFrame(float) override {
    if (++seen_ == frame_) engine::Engine::Get().RequestQuit();
  }

 private:
  long frame_;
  long seen_ = 0;
};

// The frames at which each part of the road begins; -1 for a part not reached.
struct Road {
  long menu = -1, switching = -1, stage = -1, ending = -1, end = -1;
};

long FrameOf(const HeadlessGame& game) { return std::lround(game.Seconds() / HeadlessGame::kFrameSeconds); }

// Frames until `done` holds, for at most `limit` game seconds; false when it did not or the game quit.
// With `draw`, every frame is drawn too, as on a window.
template <class Done>
bool RunUntil(HeadlessGame& game, double limit, Done done, bool draw = false) {
  for (const double start = game.Seconds(); !game.Engine().QuitRequested();) {
    if (done()) return true;
    if (game.Seconds() - start >= limit) return false;
    game.Frame();
    if (draw) game.Draw();
  }
  return false;
}

// The boot to the menu, a moment there, the switch into the stage, a few seconds of the stage, its win and
// its ending. Stops where the game quits.
Road Drive(HeadlessGame& game, bool draw = false) {
  Road at;
  engine::Scenes::LoadAsync(game::kRootScene);
  if (!RunUntil(
          game, kBootLimit, [] { return engine::Scenes::Find(game::kMenuScene) != nullptr; }, draw))
    return at;
  at.menu = FrameOf(game);
  RunUntil(
      game, kMenuSeconds, [] { return false; }, draw);
  if (game.Engine().QuitRequested()) return at;
  at.switching = FrameOf(game);
  auto manager = game::GlobalGameManager::Instance();
  if (!manager) return at;
  manager->StartRoutine(manager->LoadLevel(kStage));
  if (!RunUntil(
          game, kSwitchLimit,
          [] {
            engine::Scene* s = engine::Scenes::Find(kStage);
            return s && engine::Scenes::Active() == s && !engine::Scenes::Find(game::kMenuScene);
          },
          draw))
    return at;
  at.stage = FrameOf(game);
  // The briefing's button starts the stage where it offers one; the stage is then played a while and won.
  const auto live = [] {
    if (engine::Object* begin = engine::FindByName("Button_Begin"))
      if (auto* button = begin->GetComponent<engine::Button>()) button->Click();
    auto* manager = engine::FindFirstOfType<game::sceneManager>();
    return manager && manager->live;
  };
  if (!RunUntil(game, kBriefingLimit, live, draw)) return at;
  RunUntil(
      game, kPlaySeconds, [] { return false; }, draw);
  auto* stage = engine::FindFirstOfType<game::sceneManager>();
  if (game.Engine().QuitRequested() || !stage) return at;
  stage->stageEnd(true);
  at.ending = FrameOf(game);
  RunUntil(
      game, kEndingSeconds, [] { return false; }, draw);
  if (!game.Engine().QuitRequested()) at.end = FrameOf(game);
  return at;
}

class QuitAnyTime : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { content::RegisterAll(); }
  void SetUp() override {
    CollectErrors();
    dir = std::filesystem::temp_directory_path() / fmt::format("polvar_quit_{}", ::getpid());
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // A game on a fresh data folder whose save holds the stage's gun at the level it asks for.
  std::unique_ptr<HeadlessGame> BootPrepared(bool draw) {
    std::filesystem::remove_all(dir);
    std::string why;
    auto game = HeadlessGame::Boot({.dataDir = dir, .width = 320, .height = 180, .draw = draw}, &why);
    if (!game) return nullptr;
    game::globalVar.SetDefaults();
    SetRecommendedLevels(*FindStage(kStage, &why));
    game::globalVar.money = kPreparedMoney;
    if (!game::globalVar.SaveGameAll()) return nullptr;
    return game;
  }

  // The save the closed game left is whole and loads on the next start with what was stored before.
  void ExpectSaveWhole() {
    EXPECT_FALSE(std::filesystem::exists(dir / "SaveFile.sgf.tmp"));
    engine::SaveFile file("");
    std::string error;
    ASSERT_TRUE(engine::SaveFile::Open(dir / "SaveFile.sgf", file, error)) << error;
    std::string why;
    auto game = HeadlessGame::Boot({.dataDir = dir, .draw = false}, &why);
    ASSERT_TRUE(game) << why;
    game::globalVar.SetDefaults();
    engine::Scenes::LoadAsync(game::kRootScene);
    EXPECT_TRUE(
        RunUntil(*game, kBootLimit, [] { return engine::Scenes::Find(game::kMenuScene) != nullptr; }));
    EXPECT_TRUE(game::globalVar.gameSuccessfullyLoaded);
    EXPECT_GE(game::globalVar.money, kPreparedMoney);
  }

  // Where the road's parts begin, from one whole drive.
  Road Learn() {
    auto game = BootPrepared(false);
    return game ? Drive(*game) : Road{};
  }

  struct Close {
    long frame;
    bool draw;  // some closes are drawn, so that the drawing's resources are torn down in mid-use too
  };
  // Drives the road again for each close, which ends the game there; each must leave a whole save.
  void ExpectClosesClean(const std::vector<Close>& closes) {
    for (const Close& close : closes) {
      SCOPED_TRACE(fmt::format("closed at frame {}{}", close.frame, close.draw ? ", drawn" : ""));
      {
        auto game = BootPrepared(close.draw);
        ASSERT_TRUE(game);
        game->Engine().AddSubsystem<CloseAtFrame>(close.frame);
        Drive(*game, close.draw);
        EXPECT_TRUE(game->Engine().QuitRequested());
      }  // the game ends here, as the program does once its window closes
      ExpectSaveWhole();
    }
    EXPECT_TRUE(CollectedErrors().empty()) << CollectedErrors().front();
  }

  std::filesystem::path dir;
};

// The boot and the menu: quick enough for every check, the sanitizers' included.
TEST_F(QuitAnyTime, ClosingDuringTheBootOrTheMenuExitsCleanlyAndLeavesTheSaveWhole) {
  const Road at = Learn();
  ASSERT_GE(at.switching, 0) << "the boot did not reach the menu";
  ExpectClosesClean({{1, false},
                     {2, true},
                     {at.menu / 2, false},
                     {at.menu, false},
                     {at.menu + 1, true},
                     {at.switching - 1, false}});
}

// The switch into the stage, the stage and its ending.
TEST_F(QuitAnyTime, ClosingDuringTheStageOrItsEndingExitsCleanlyAndLeavesTheSaveWhole) {
  const Road at = Learn();
  ASSERT_GE(at.end, 0) << fmt::format("the road stopped: menu {} switch {} stage {} ending {}", at.menu,
                                      at.switching, at.stage, at.ending);
  ExpectClosesClean({{at.switching + 1, false},
                     {at.switching + 2, false},
                     {(at.switching + at.stage) / 2, true},
                     {at.stage, false},
                     {at.stage + 1, false},
                     {(at.stage + at.ending) / 2, false},
                     {at.ending, false},
                     {at.ending + 1, true},
                     {(at.ending + at.end) / 2, false}});
}

}  // namespace
}  // namespace playtest::testing

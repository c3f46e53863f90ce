// Closing the game at any step of the tutorial and starting it again never strands the player: the
// journey is cut short in the guide's welcome, in each lesson of the opening stages, in the menu between
// them and in the menu's guides, the game is started again on the save it left, and the journey goes on
// by touch from wherever the game puts the player, through the upgrade guide and into the next sector.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "content/register.h"
#include "content/stages/opening_stages.h"
#include "error_log.h"
#include "game/core/global_var.h"
#include "headless_game.h"
#include "journey.h"

namespace playtest::testing {
namespace {

using nlohmann::json;

constexpr const char* kUntil = "sc_usp_j22";  // the stage after the upgrade guide
constexpr double kLegLimit = 900.0;           // game seconds each leg may take at most

// The closes, in the order the journey meets them: the welcome, the lessons, the menu after each stage
// (the first-play and upgrade guides come up there), the boss stage's briefing and boost lesson, and
// moments after a start again, while a guide the menu brings back is still speaking.
const std::vector<JourneyQuit> kQuits = {
    {"sc_usp_j15", 2.0},
    {"sc_usp_j15", 20.0},
    {"sc_usp_j15", 34.0},  // the training is over in some 37 s: this is its closing speech
    {"sc_usp_j15", 1.0, true},
    {"sc_usp_s50", 6.0},
    {"sc_usp_s50", 35.0},
    {"sc_usp_s50", 1.0, true},
    {"sc_usp_s51", 12.0},
    {"sc_usp_s51", 1.0, true},
    {"sc_usp_sBOSS12", 4.0},
    {"sc_usp_sBOSS12", 20.0},
    {"sc_usp_sBOSS12", 1.0, true},
    {"", 8.0},
    {"sc_usp_j21", 1.0, true},
    {"", 8.0},
    {"", 14.0},
};

// The JSON lines a leg printed.
std::vector<json> Lines(const std::string& out) {
  std::vector<json> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line, nullptr, false));
  return lines;
}

// The place in the opening order of the furthest opening stage left with stars, or -1.
int FurthestPassed(const std::vector<json>& lines, int before) {
  const auto& order = content::stages::kOpeningScenes;
  int furthest = before;
  for (const json& line : lines) {
    if (!line.is_object() || !line.contains("left") || line.value("stars", 0) <= 0) continue;
    const auto at = std::find(order.begin(), order.end(), line["left"].get<std::string>());
    if (at != order.end()) furthest = std::max(furthest, static_cast<int>(at - order.begin()));
  }
  return furthest;
}

// The place in the opening order of the first opening stage a leg entered, or the order's length.
int FirstEntered(const std::vector<json>& lines) {
  const auto& order = content::stages::kOpeningScenes;
  for (const json& line : lines) {
    if (!line.is_object() || !line.contains("entered")) continue;
    const auto at = std::find(order.begin(), order.end(), line["entered"].get<std::string>());
    return static_cast<int>(at - order.begin());
  }
  return static_cast<int>(order.size());
}

class TutorialRestart : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { content::RegisterAll(); }
  void SetUp() override {
    CollectErrors();
    dir = std::filesystem::temp_directory_path() / fmt::format("polvar_tutorial_restart_{}", ::getpid());
    std::filesystem::remove_all(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // One start of the game on the shared data folder, played until the quit or the end; the game is
  // closed when it returns, as the program ends once its window closes.
  int Leg(const std::optional<JourneyQuit>& quit, std::string& out) {
    std::string why;
    auto game = HeadlessGame::Boot({.dataDir = dir, .width = 640, .height = 360}, &why);
    EXPECT_TRUE(game) << why;
    if (!game) return -1;
    game::globalVar.SetDefaults();  // what a new process holds before the boot reads the save
    std::ostringstream lines;
    const int status = RunJourney(*game, {.until = kUntil, .limitSeconds = kLegLimit, .quit = quit}, lines);
    out = lines.str();
    return status;
  }

  std::filesystem::path dir;
};

TEST_F(TutorialRestart, ClosingAtEveryTutorialStepAndStartingAgainLetsThePlayerGoOn) {
  int passed = -1;  // the furthest opening stage passed so far
  for (const JourneyQuit& quit : kQuits) {
    SCOPED_TRACE(fmt::format("closed {} s {} {}", quit.seconds, quit.afterLeaving ? "after leaving" : "into",
                             quit.scene));
    std::string out;
    ASSERT_EQ(Leg(quit, out), kJourneyQuit) << out;
    const std::vector<json> lines = Lines(out);
    // A stage once passed stays passed: the game never sends the player back before it.
    EXPECT_GT(FirstEntered(lines), passed) << out;
    passed = FurthestPassed(lines, passed);
  }
  std::string out;
  EXPECT_EQ(Leg(std::nullopt, out), 0) << out;
  EXPECT_TRUE(CollectedErrors().empty()) << CollectedErrors().front();
}

}  // namespace
}  // namespace playtest::testing

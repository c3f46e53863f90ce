// The menu's whole tour by touch through the real driver: every screen is reached from the title, shows
// what a player reads there, and is left by its own way back; every button a player can press on the way
// does something.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "playtest/driver_run.h"

namespace playtest::testing {
namespace {

using nlohmann::json;

// A player past the opening stages with the usp bought and its first two sectors mastered, so that the
// main menu opens on the mastery prompt and the stage map is open.
json MasteredOpening() {
  json save;
  for (const char* flag : {"tut_first_play", "tut_soldier_bot", "tut_boost", "tut_gunUpgradeUnlocked",
                           "tut_gunVariant", "tut_usp_boss1", "tut_skin"})
    save[flag] = true;
  save["gold"] = 60;
  save["money"] = 20000;
  save["shards"] = 30;
  save["gunsOwned"] = json::array({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  for (const char* key : {"j15", "s50", "s51", "sBOSS12", "j21", "j22", "s34", "s33", "jBOSS17"})
    save["stageData"]["usp"][key] = {{"starCount", 3}, {"stageAccess", 1}};
  return save;
}

TEST(MenuRoad, EveryScreenIsReachedByTouchAndLeftByItsWayBackWithEveryButtonBound) {
  const auto data = std::filesystem::temp_directory_path() / ("polvar-tour-" + std::to_string(::getpid()));
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  struct Cleanup {
    std::filesystem::path dir;
    ~Cleanup() { std::filesystem::remove_all(dir); }
  } cleanup{data};
  std::ofstream(data / "SaveFile.sgf") << MasteredOpening().dump();

  const auto script = std::filesystem::path(PLAYTEST_SCRIPTS_DIR) / "every_screen.txt";
  const ProgramRun tour =
      Driver(fmt::format("--data {} script {} --size 1280x720", data.string(), script.string()));
  ASSERT_FALSE(tour.lines.empty());
  EXPECT_EQ(tour.status, 0) << tour.lines.back().dump();
  int screens = 0;
  for (const json& line : tour.lines) {
    if (line.contains("failed")) ADD_FAILURE() << line.dump();
    if (!line.contains("buttons")) continue;
    ++screens;
    EXPECT_FALSE(line["buttons"].empty()) << "a screen with nothing to press, at " << line["seconds"];
    for (const json& b : line["buttons"]) EXPECT_TRUE(b["bound"].get<bool>()) << b["name"] << " does nothing";
  }
  EXPECT_GE(screens, 40) << "the tour lists the buttons of each screen it reaches";
}

}  // namespace
}  // namespace playtest::testing

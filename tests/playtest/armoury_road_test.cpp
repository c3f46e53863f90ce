// The armoury played through the driver as a program: gold gifted and two guns bought by touch, with the
// balances on disk still exact after the game starts again; a full save made by touch and every screen
// reached from it; and the monkey's random touches, pauses and
// clock jumps over every screen it reaches.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "playtest/driver_run.h"

namespace playtest::testing {
namespace {

using nlohmann::json;

TEST(ArmouryRoad, GunsBoughtByTouchKeepTheirExactBalancesAcrossAStart) {
  const DataFolder data("polvar-armoury-");
  auto script = [&](const char* file) { return Script(data.dir, file); };

  const ProgramRun bought = script("armoury_purchase.txt");
  EXPECT_EQ(bought.status, 0) << Last(bought).dump();
  // 20 gifted; the usp's 3 and the m590's 6 spent, once each.
  EXPECT_EQ(States(bought, "gold"), (std::vector<json>{20, 17, 11}));
  EXPECT_EQ(States(bought, "gunsOwned.0"), std::vector<json>{1});
  EXPECT_EQ(States(bought, "gunsOwned.1"), std::vector<json>{1});
  EXPECT_EQ(States(bought, "stageData.m590.s15.stageAccess"), std::vector<json>{2})
      << "its first stage is new";

  const ProgramRun again = script("armoury_restart.txt");
  EXPECT_EQ(again.status, 0) << Last(again).dump();
  EXPECT_EQ(States(again, "gold"), std::vector<json>{11});
  EXPECT_EQ(States(again, "gunsOwned.0"), std::vector<json>{1});
  EXPECT_EQ(States(again, "gunsOwned.1"), std::vector<json>{1});
}

// A long-time player's save made by touch (the developer tools' late-game warp, every keycard, the two guns
// still locked bought with gold), then every screen of the menu reached from it and left by its way back.
TEST(ArmouryRoad, AFullSaveOwnsEveryGunAndReachesEveryScreen) {
  const DataFolder data("polvar-full-save-");
  auto script = [&](const char* file) { return Script(data.dir, file); };
  const ProgramRun warp = script("full_save_warp.txt");
  ASSERT_EQ(warp.status, 0) << Last(warp).dump();

  const ProgramRun made = script("full_save.txt");
  ASSERT_EQ(made.status, 0) << Last(made).dump();
  constexpr int kGuns = 7;
  const std::vector<json> owned = States(made, "gunsOwned");
  ASSERT_EQ(owned.size(), 1u);
  for (int g = 0; g < kGuns; ++g) EXPECT_EQ(owned[0][size_t(g)], 1) << "gun " << g;
  const std::vector<json> keycards = States(made, "keycards");
  ASSERT_EQ(keycards.size(), 1u);
  for (const json& level : keycards[0]) EXPECT_EQ(level, 3);
  // The warp's 500, the title's mastery prompt's 2, the usp's 3 and the cx9's 60 spent.
  EXPECT_EQ(States(made, "gold"), std::vector<json>{439});

  const ProgramRun screens = script("full_save_screens.txt");
  EXPECT_EQ(screens.status, 0) << Last(screens).dump();
}

// The summary line of a monkey run, checked whole.
void ExpectCleanMonkey(const ProgramRun& run, double minutes) {
  ASSERT_FALSE(run.lines.empty());
  const json& summary = Last(run);
  EXPECT_EQ(run.status, 0) << [&] {
    std::string all;
    for (const json& l : run.lines) all += l.dump() + "\n";
    return all;
  }();
  EXPECT_EQ(summary.value("outcome", ""), "passed");
  EXPECT_GE(summary.value("minutes", 0.0), minutes);
  EXPECT_GT(summary.value("steps", 0), 0);
  EXPECT_TRUE(summary.value("errors", json::array()).empty());
}

TEST(MonkeyRun, AMinuteOfRandomTouchesPausesAndClockJumpsBreaksNothing) {
  ExpectCleanMonkey(Driver("monkey --seed 1 --minutes 1"), 1.0);
}

// An hour of game time: run under the sanitizers with `ctest -L soak`; left out of the usual checks.
TEST(MonkeySoak, AnHourOfRandomTouchesBreaksNothing) {
  ExpectCleanMonkey(Driver("monkey --seed 7 --minutes 60"), 60.0);
}

// Nine hours more over other seeds, ten with the hour above.
TEST(MonkeySoak, NineMoreHoursOverOtherSeedsBreakNothing) {
  for (int seed = 11; seed <= 19; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    ExpectCleanMonkey(Driver("monkey --seed " + std::to_string(seed) + " --minutes 60"), 60.0);
  }
}

// The monkey from a save where everything is open and there is money to spend, as a long-time player
// stands: the stores, the skins, the modes and the later stages, which a new save's tutorial keeps it from.
void ExpectCleanMonkeyWithEverythingOpen(int seed, double minutes) {
  SCOPED_TRACE("seed " + std::to_string(seed) + ", everything open");
  const auto data = std::filesystem::temp_directory_path() /
                    ("polvar-monkey-open-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  struct Cleanup {
    std::filesystem::path dir;
    ~Cleanup() { std::filesystem::remove_all(dir); }
  } cleanup{data};
  const std::filesystem::path script = std::filesystem::path(PLAYTEST_SCRIPTS_DIR) / "everything_open.txt";
  const ProgramRun opened =
      Driver("--data " + data.string() + " script " + script.string() + " --size 640x360");
  ASSERT_EQ(opened.status, 0) << Last(opened).dump();
  ExpectCleanMonkey(
      Driver(fmt::format("--data {} monkey --seed {} --minutes {}", data.string(), seed, minutes)), minutes);
}

TEST(MonkeyRun, FiveMinutesWithEverythingOpenBreakNothing) { ExpectCleanMonkeyWithEverythingOpen(203, 5.0); }

// Five hours over five seeds with everything open, under the sanitizers with `ctest -L soak`.
TEST(MonkeySoak, FiveHoursWithEverythingOpenOverFiveSeedsBreakNothing) {
  for (int seed = 21; seed <= 25; ++seed) ExpectCleanMonkeyWithEverythingOpen(seed, 60.0);
}

// The sweep's sample and the journey, under the sanitizers with `ctest -L soak`: whatever the players
// achieve, each run reaches its summary line with no error and no failed stage run (a sanitizer's report
// ends a run before its summary, and fails a sweep's stage run).
TEST(DriveSoak, TheSweepSampleAndTheJourneyRunToTheirEndWithoutAnError) {
  struct Drive {
    const char* args;
    const char* summaryKey;
  };
  for (const Drive& drive : {Drive{"sweep --every 20", "sweep"},
                             Drive{"journey --until sc_usp_sBOSS12 --size 640x360", "journey"}}) {
    SCOPED_TRACE(drive.args);
    const json summary = Last(Driver(drive.args));
    EXPECT_TRUE(summary.is_object() && summary.contains(drive.summaryKey)) << summary.dump();
    EXPECT_EQ(summary.value("failedRuns", 0), 0) << summary.dump();
    EXPECT_TRUE(summary.value("errors", json::array()).empty()) << summary.dump();
  }
}

}  // namespace
}  // namespace playtest::testing

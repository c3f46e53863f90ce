// The armoury played through the driver as a program: gold gifted and two guns bought by touch, with the
// balances on disk still exact after the game starts again; and the monkey's random touches, pauses and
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

// A save survives a kill at any moment, and no damaged file crashes the load or gets overwritten.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>

#include "engine/storage/save_file.h"
#include "game/data/task_table.h"
#include "state_fixture.h"

namespace game {
namespace {

class SaveDurabilityTest : public testing::StateTest {
 protected:
  // The invariants every reader relies on, whatever the file held.
  void ExpectUsableState() {
    EXPECT_GE(globalVar.gunNum, 0);
    EXPECT_LT(globalVar.gunNum, kGunCount);
    EXPECT_EQ(globalVar.stageData.Size(), size_t(kGunCount));
    EXPECT_GE(globalVar.partUpgradeLevelsUnsaved.Size(), 10u);
    for (const auto& [key, achievement] : globalVar.achievementsDictionary) {
      EXPECT_EQ(achievement.goals.size(), size_t(kAchievementTiers));
      EXPECT_EQ(achievement.rewardValues.size(), size_t(kAchievementTiers));
    }
  }
};

TEST_F(SaveDurabilityTest, KillingASavingProcessAtRandomAlwaysLeavesALoadableSave) {
  ASSERT_TRUE(globalVar.LoadGame());
  // Kills land from a quarter of a save's time to two saves' time after the child starts, so that
  // most of them fall in the middle of a save however fast this build and disk are.
  const auto before = std::chrono::steady_clock::now();
  constexpr int kTimedSaves = 3;
  for (int i = 0; i < kTimedSaves; ++i) ASSERT_TRUE(globalVar.SaveGameAll());
  const auto saveMicros = std::max<long>(
      200, std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - before)
                   .count() /
               kTimedSaves);
  std::uniform_int_distribution<long> killDelay(saveMicros / 4, saveMicros * 2);
  std::mt19937 rng(1234);
  constexpr int kKills = 200;
  int lastMoney = globalVar.money, completed = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child saves as fast as it can, each save with another balance, until it is killed.
      engine::SetLogSink([](engine::LogLevel, std::string_view) {});
      for (int i = 0;; ++i) {
        globalVar.money = kill * 100000 + i;
        if (!globalVar.SaveGameAll()) ::_exit(2);
      }
    }
    ::usleep(static_cast<useconds_t>(killDelay(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself at kill " << kill;

    globalVar.SetDefaults();
    ASSERT_TRUE(globalVar.LoadGame()) << "kill " << kill << " left a save that does not load";
    // The save holds the last one stored: this child's, or an earlier one when it was killed before its
    // first save was done.
    const bool fromThisChild = globalVar.money >= kill * 100000 && globalVar.money < (kill + 1) * 100000;
    EXPECT_TRUE(fromThisChild || globalVar.money == lastMoney) << "kill " << kill << ": " << globalVar.money;
    completed += fromThisChild;
    lastMoney = globalVar.money;
  }
  EXPECT_GT(completed, kKills / 4) << "too few saves completed for the kills to land mid-save";
}

TEST_F(SaveDurabilityTest, TruncatedAndMutatedSavesNeverCrashAndAreNeverOverwritten) {
  ASSERT_TRUE(globalVar.LoadGame());
  globalVar.money = 777;
  ASSERT_TRUE(globalVar.SaveGameAll());
  const std::string good = FileBytes();
  std::mt19937 rng(99);

  auto tryLoad = [&](const std::string& bytes) {
    WriteFile(bytes);
    globalVar.SetDefaults();
    if (globalVar.LoadGame()) {
      ExpectUsableState();
      return;
    }
    EXPECT_FALSE(globalVar.gameSuccessfullyLoaded);
    EXPECT_FALSE(globalVar.SaveGameAll());
    EXPECT_EQ(FileBytes(), bytes) << "a file that did not load was overwritten";
  };

  constexpr int kTruncations = 150;
  for (int i = 0; i < kTruncations; ++i) tryLoad(good.substr(0, good.size() * i / kTruncations));

  constexpr int kMutations = 400;
  const std::string alphabet = "{}[]\",:-0123456789.eE truefalsn\\\xff";
  for (int i = 0; i < kMutations; ++i) {
    std::string bytes = good;
    const int edits = 1 + i % 4;
    for (int e = 0; e < edits; ++e) {
      const size_t at = std::uniform_int_distribution<size_t>(0, bytes.size() - 1)(rng);
      bytes[at] = alphabet[std::uniform_int_distribution<size_t>(0, alphabet.size() - 1)(rng)];
    }
    tryLoad(bytes);
  }
}

}  // namespace
}  // namespace game

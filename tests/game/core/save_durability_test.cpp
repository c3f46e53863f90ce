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
  // Each child tells when its first save is stored and then saves on; the kill lands anywhere in the next
  // two saves' time, so it falls in the middle of a save however fast or busy this machine is.
  const auto before = std::chrono::steady_clock::now();
  constexpr int kTimedSaves = 3;
  for (int i = 0; i < kTimedSaves; ++i) ASSERT_TRUE(globalVar.SaveGameAll());
  const auto saveMicros = std::max<long>(
      200, std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - before)
                   .count() /
               kTimedSaves);
  std::uniform_int_distribution<long> killDelay(0, saveMicros * 2);
  std::mt19937 rng(1234);
  constexpr int kKills = 200;
  for (int kill = 0; kill < kKills; ++kill) {
    int firstSaved[2];
    ASSERT_EQ(::pipe(firstSaved), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child saves as fast as it can, each save with another balance, until it is killed.
      ::close(firstSaved[0]);
      engine::SetLogSink([](engine::LogLevel, std::string_view) {});
      for (int i = 0;; ++i) {
        globalVar.money = kill * 100000 + i;
        if (!globalVar.SaveGameAll()) ::_exit(2);
        if (i == 0 && ::write(firstSaved[1], "s", 1) != 1) ::_exit(3);
      }
    }
    ::close(firstSaved[1]);
    char signal = 0;
    ASSERT_EQ(::read(firstSaved[0], &signal, 1), 1) << "the saving child failed before its first save";
    ::close(firstSaved[0]);
    ::usleep(static_cast<useconds_t>(killDelay(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself at kill " << kill;

    globalVar.SetDefaults();
    ASSERT_TRUE(globalVar.LoadGame()) << "kill " << kill << " left a save that does not load";
    // The save holds the last one this child stored, whole.
    EXPECT_GE(globalVar.money, kill * 100000) << "kill " << kill;
    EXPECT_LT(globalVar.money, (kill + 1) * 100000) << "kill " << kill;
  }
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

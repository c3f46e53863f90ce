// The daily operations and achievements: the starter three, counting, one banner per completion, tiers
// one report at a time, the 04:00 expiry and the random fill.
#include "game/economy/global_operation_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/global_var.h"
#include "game/core/state_fixture.h"

namespace game {
namespace {

class OperationsTest : public testing::StateTest {
 protected:
  OperationDataType& Op(int key) { return globalVar.operationsDictionary.At(key); }
  AchievementDataType& Ach(int key) { return globalVar.achievementsDictionary.At(key); }
  void SetNow(int day, int hour) { clock->Set(engine::DateTime::FromCivil(2026, 3, day, hour, 0)); }
  static int Count(engine::Event<>& event, auto&& action) {
    int raised = 0;
    const auto id = event.Subscribe([&] { ++raised; });
    action();
    event.Unsubscribe(id);
    return raised;
  }
};

TEST_F(OperationsTest, ANewGameStartsWithTheStarterThreeThenFillsAtRandom) {
  GlobalOperationManager::StartManageOperations();
  EXPECT_EQ(GlobalOperationManager::GetActiveOperations(), (std::vector<int>{1000, 5000, 6001}));
  EXPECT_TRUE(globalVar.tut_first_operations);

  // A second visit keeps the three; a developer reset draws three others at random, all distinct.
  GlobalOperationManager::StartManageOperations();
  EXPECT_EQ(GlobalOperationManager::GetActiveOperations().size(), 3u);
  Op(1000).score = 12;
  GlobalOperationManager::ResetAllOperations();
  const auto active = GlobalOperationManager::GetActiveOperations();
  EXPECT_EQ(active.size(), 3u);
  EXPECT_EQ(Op(1000).score, 0);
  for (const auto& [key, op] : globalVar.operationsDictionary) {
    if (op.isActive) continue;
    EXPECT_FALSE(op.isComplete || op.isCollected || op.score != 0) << key;
  }
}

TEST_F(OperationsTest, AnOperationCompletesOnceAndKeepsCounting) {
  GlobalOperationManager::StartManageOperations();
  int completions = 0;
  const auto id = GlobalOperationManager::OnOperationCompleted.Subscribe([&] { ++completions; });
  for (int win = 0; win < 12; ++win) GlobalOperationManager::IncrementWinStage();
  GlobalOperationManager::OnOperationCompleted.Unsubscribe(id);

  EXPECT_EQ(completions, 1);  // "Beat 10 missions" at the 10th win, never again
  EXPECT_TRUE(Op(6001).isComplete);
  EXPECT_EQ(Op(6001).score, 12);
  EXPECT_EQ(Op(6000).score, 0);  // inactive operations of the kind count nothing
  EXPECT_EQ(GlobalOperationManager::GetCompletedOperations(), std::vector<int>{6001});
  EXPECT_TRUE(GlobalOperationManager::isAnyOperationComplete());
  EXPECT_EQ(Ach(1000).score, 12);  // "Stage Victory" reached its first tier of 10
  EXPECT_EQ(Ach(1000).goalsReached, 1);
}

TEST_F(OperationsTest, AnAchievementReachesOneTierPerReport) {
  GlobalOperationManager::IncrementGold(60);  // "Shiny Goods": tiers 10 and 50 both passed
  EXPECT_EQ(Ach(10000).goalsReached, 1);
  EXPECT_TRUE(GlobalOperationManager::IsAnyAchievementComplete());

  // Both tiers may be collected before the second banner; a report of 0 still announces it.
  Ach(10000).goalsCollected = 2;
  EXPECT_FALSE(GlobalOperationManager::IsAnyAchievementComplete());
  GlobalOperationManager::IncrementGold(0);
  EXPECT_EQ(Ach(10000).goalsReached, 2);
  GlobalOperationManager::IncrementGold(0);
  EXPECT_EQ(Ach(10000).goalsReached, 2);

  // After the sixth tier is collected the achievement stops counting; shards count toward nothing.
  Ach(10000).goalsCollected = 6;
  GlobalOperationManager::IncrementGold(5);
  EXPECT_EQ(Ach(10000).score, 60);
  GlobalOperationManager::StartManageOperations();
  GlobalOperationManager::IncrementShards(100);
  for (const auto& [key, a] : globalVar.achievementsDictionary)
    EXPECT_EQ(a.score, key == 10000 ? 60 : 0) << key;
  for (const auto& [key, op] : globalVar.operationsDictionary) EXPECT_EQ(op.score, 0) << key;
}

TEST_F(OperationsTest, ACollectedOperationExpiresAtTheNext4AmReset) {
  struct Case {
    int collectHour;
    int expiryDay;  // the collection is on the 14th
  };
  for (Case c : {Case{23, 15}, Case{2, 14}, Case{5, 15}}) {
    globalVar.SetDefaults();
    GlobalOperationManager::StartManageOperations();
    SetNow(14, c.collectHour);
    Op(1000).isComplete = true;
    GlobalOperationManager::MarkOperationCollected(1000);
    globalVar.isAllDailiesCollected = true;

    SetNow(c.expiryDay, 3);
    GlobalOperationManager::StartManageOperations();
    EXPECT_TRUE(Op(1000).isCollected) << "collected at " << c.collectHour;

    SetNow(c.expiryDay, 4);
    GlobalOperationManager::StartManageOperations();
    EXPECT_FALSE(Op(1000).isCollected) << "collected at " << c.collectHour;
    EXPECT_FALSE(globalVar.isAllDailiesCollected);
    EXPECT_EQ(GlobalOperationManager::GetActiveOperations().size(), 3u);  // its place was filled again
  }
}

TEST_F(OperationsTest, ACompleteOperationNeverCollectedHoldsItsPlace) {
  GlobalOperationManager::StartManageOperations();
  for (int i = 0; i < 60; ++i) GlobalOperationManager::IncrementDummyDestroyed();
  SetNow(20, 12);
  GlobalOperationManager::StartManageOperations();
  EXPECT_TRUE(Op(1000).isActive);
  EXPECT_TRUE(Op(1000).isComplete);
  EXPECT_EQ(GlobalOperationManager::GetNumberDailyOpsCollected(), 0);
}

TEST_F(OperationsTest, TheOpenScreenHearsOfEveryCountItShows) {
  GlobalOperationManager::StartManageOperations();
  EXPECT_EQ(
      Count(GlobalOperationManager::OnOperationsChanged, [] { GlobalOperationManager::IncrementBoost(); }),
      1);
  EXPECT_EQ(
      Count(GlobalOperationManager::OnOperationsChanged, [] { GlobalOperationManager::IncrementUpgrade(); }),
      0);
  EXPECT_EQ(Count(GlobalOperationManager::OnAchievementsChanged,
                  [] { GlobalOperationManager::IncrementUpgrade(); }),
            1);
}

}  // namespace
}  // namespace game

/*
 * Checks the starting lists of operations and achievements. An operation has one goal and a cash
 * reward; an achievement has six goals, each with its own reward type and value. Loops check the
 * rules that all entries of a list share, and spot checks pin single entries by position.
 */
#include "game/data/task_table.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

TEST(TaskTable, OperationsStartIdleInTheirOrder) {
  const std::vector<OperationDataType> operations = DefaultOperations();
  ASSERT_EQ(operations.size(), 14u);
  constexpr int kKeys[] = {1000, 2000, 3000, 4000,  5000,  6000,  6001,
                           7000, 8000, 9000, 10000, 11000, 12000, 13000};
  for (size_t i = 0; i < operations.size(); ++i) {
    const OperationDataType& op = operations[i];
    // A key cannot be worked out from the position: 6001 stands between 6000 and 7000, so index 6
    // holds 6001 and index 7 holds 7000.
    EXPECT_EQ(op.key, kKeys[i]);
    EXPECT_EQ(op.score, 0);
    EXPECT_FALSE(op.isActive || op.isComplete || op.isCollected);
    EXPECT_EQ(op.isCollectedTimestamp, engine::DateTime{});
    EXPECT_NE(op.type, OperationType::SHARDS);
    EXPECT_EQ(op.cashReward, op.key == 6001 ? 1500 : 1000);
  }
  EXPECT_EQ(operations[0].title, "Destroy 60 SoldierBots");
  EXPECT_EQ(operations[0].type, OperationType::DESTROY_DUMMY);
  EXPECT_EQ(operations[0].goal, 60);
  EXPECT_EQ(operations[6].type, OperationType::WIN_STAGE);
  EXPECT_EQ(operations[6].goal, 10);
  EXPECT_EQ(operations[11].type, OperationType::WATCH_ADS);
  EXPECT_EQ(operations[12].type, OperationType::SHARE);
  EXPECT_EQ(operations[13].title, "Buy 3 skins");
  EXPECT_EQ(operations[13].type, OperationType::SKIN_PURCHASE);
}

TEST(TaskTable, AchievementsHaveSixRisingTiersOfOneGold) {
  const std::vector<AchievementDataType> achievements = DefaultAchievements();
  ASSERT_EQ(achievements.size(), 13u);
  int largest = 0;
  // 1 << 30 lies above the largest goal, 450000, so the first achievement replaces it.
  int smallestFirst = 1 << 30;
  for (size_t i = 0; i < achievements.size(); ++i) {
    const AchievementDataType& a = achievements[i];
    SCOPED_TRACE(a.title);
    EXPECT_EQ(a.key, static_cast<int>(i + 1) * 1000);
    // Stops before back() and front() below, which need a list that is not empty.
    ASSERT_EQ(a.goals.size(), 6u);
    for (size_t t = 1; t < a.goals.size(); ++t) {
      // Strictly greater, because two equal goals would be reached by the same score.
      EXPECT_GT(a.goals[t], a.goals[t - 1]);
    }
    EXPECT_EQ(a.rewardTypes, std::vector<RewardType>(6, RewardType::GOLD));
    EXPECT_EQ(a.rewardValues, std::vector<int32_t>(6, 1));
    EXPECT_EQ(a.score + a.goalsReached + a.goalsCollected, 0);
    EXPECT_NE(a.type, OperationType::SHARDS);
    largest = std::max(largest, a.goals.back());
    smallestFirst = std::min(smallestFirst, a.goals.front());
  }
  EXPECT_EQ(largest, 450000);
  EXPECT_EQ(achievements[8].type, OperationType::CASH);
  EXPECT_EQ(smallestFirst, 1);
  EXPECT_EQ(achievements[10].type, OperationType::SHARE);
  EXPECT_EQ(achievements[11].type, OperationType::WATCH_ADS);
  const AchievementDataType& first = achievements[0];
  // The sentence is stored in two halves around the number, with the spaces in the halves: "Win "
  // + "10" + " stages."
  EXPECT_EQ(first.body1 + std::to_string(first.goals[0]) + first.body2, "Win 10 stages.");
  EXPECT_EQ(achievements[5].title, "SoldierBot Destruction");
  EXPECT_EQ(achievements[12].goals, (std::vector<int32_t>{5, 15, 30, 60, 100, 150}));
}

}  // namespace
}  // namespace game

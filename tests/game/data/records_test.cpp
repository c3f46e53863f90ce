/*
 * Pins the values that default-constructed records hold and the integers behind several
 * enumerators. The first test builds each record without arguments and reads its fields; the
 * second casts enumerators to int and compares them with literals, so a renumbering of one of them
 * fails here. The tests share no state.
 */
#include "game/data/records.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(Records, NewRecordsStartEmpty) {
  const StageReward reward;
  EXPECT_EQ(reward.gunNum, -1);
  EXPECT_EQ(reward.rewardType1, RewardType::MONEY);
  EXPECT_EQ(reward.rewardType3, RewardType::MONEY);
  EXPECT_EQ(reward.value1 + reward.value2 + reward.value3, 0);
  EXPECT_FALSE(reward.isBoss);

  const StageData stage;
  EXPECT_EQ(stage.stageAccess, StageAccess::LOCKED);
  EXPECT_EQ(stage.stageType, StageType::NORMAL);
  // A missing reward is not the same as a StageReward with zero values: the optional has to be
  // filled before stageReward->value1 may be read.
  EXPECT_FALSE(stage.stageReward.has_value());
  EXPECT_EQ(stage.starCount, 0);
  EXPECT_TRUE(stage.title.empty());

  const AchievementDataType achievement;
  EXPECT_TRUE(achievement.goals.empty());
  EXPECT_EQ(achievement.type, OperationType::DESTROY_DUMMY);
  EXPECT_EQ(achievement.isCollectedTimestamp, engine::DateTime{});
}

TEST(Enumerations, NumbersAreTheSavedValues) {
  // Saved tables are keyed by these numbers, whatever the order of declaration.
  EXPECT_EQ(static_cast<int>(PartUpgradeTypes::VARIANT), 6);
  EXPECT_EQ(static_cast<int>(PartUpgradeTypes::MIN_STATS), 7);
  EXPECT_EQ(static_cast<int>(PartUpgradeTypes::MAX_STATS), 8);
  EXPECT_EQ(static_cast<int>(PartUpgradeTypes::SHOTNUM), 9);
  EXPECT_EQ(static_cast<int>(PartUpgradeTypes::ACTION), 12);
  EXPECT_EQ(static_cast<int>(StageType::GUN_BOSS), 7);
  EXPECT_EQ(static_cast<int>(StageAccess::NEW), 2);
  EXPECT_EQ(static_cast<int>(RewardType::GUN_CARD), 3);
  EXPECT_EQ(static_cast<int>(OperationType::SKIN_PURCHASE), 13);
  EXPECT_EQ(static_cast<int>(OperationType::SHARDS), 12);
  EXPECT_EQ(static_cast<int>(PipType::MEDAL), 4);
  EXPECT_EQ(static_cast<int>(GunUpgradeCheck::Level_7), 7);
}

}  // namespace
}  // namespace game

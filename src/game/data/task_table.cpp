/*
 * Holds two constexpr row tables, one for operations and one for achievements, and turns them into
 * the record vectors the game starts from. The rows use string views and fixed arrays so that they
 * can be built at compile time. Each builder walks its table from top to bottom and copies the
 * text into owned strings, so row order becomes vector order and a caller may change its vector
 * without touching the tables. Record fields that a builder does not assign keep the record type's
 * defaults.
 */
#include "game/data/task_table.h"

#include <array>
#include <string_view>

namespace game {
namespace {

struct OperationRow {
  int32_t key;
  std::string_view title;
  OperationType type;
  int32_t goal;
  int32_t cashReward;
};

// The goal is kept apart from the text because it changes with the tier: "Win ", 10 and " stages."
// give "Win 10 stages." for the first tier, so the spaces next to the number belong to the two
// bodies.
struct AchievementRow {
  int32_t key;
  std::string_view title;
  std::string_view body1;
  std::string_view body2;
  OperationType type;
  // A row with more than six goals does not compile, but one with fewer does, and its last tiers
  // then get a goal of 0.
  std::array<int32_t, kAchievementTiers> goals;
};

// Every achievement tier pays one gold.
constexpr RewardType kTierRewardType = RewardType::GOLD;
constexpr int32_t kTierRewardValue = 1;

using enum OperationType;

// The goal stands both in the title and in the goal column, so change the two together. The kind
// does not identify a row, since WIN_STAGE appears twice; the key does.
constexpr OperationRow kOperations[] = {
    // key, title, kind, goal, cash reward
    {1000, "Destroy 60 SoldierBots", DESTROY_DUMMY, 60, 1000},
    {2000, "Get 100 hits on any targets", HIT_TARGETS, 100, 1000},
    {3000, "Shoot 200 rounds", SHOOT_ROUNDS, 200, 1000},
    {4000, "Reload 50 times", RELOAD, 50, 1000},
    {5000, "Use 15 seconds of boost", BOOST, 15, 1000},
    {6000, "Beat 5 missions", WIN_STAGE, 5, 1000},
    {6001, "Beat 10 missions", WIN_STAGE, 10, 1500},
    {7000, "Master 3 stages", MASTER_STAGE, 3, 1000},
    {8000, "Upgrade 5 gun parts", UPGRADE, 5, 1000},
    {9000, "Earn 2000 cash", CASH, 2000, 1000},
    {10000, "Earn 10 gold", GOLD, 10, 1000},
    {11000, "Watch 3 ads", WATCH_ADS, 3, 1000},
    {12000, "Share a picture", SHARE, 1, 1000},
    {13000, "Buy 3 skins", SKIN_PURCHASE, 3, 1000},
};

// Goals rise from tier to tier in every row. Keys are unique within this table but overlap with
// the operations: 1000 is a WIN_STAGE achievement here and a DESTROY_DUMMY operation above.
constexpr AchievementRow kAchievements[] = {
    // key, title, body before the goal, body after it, kind, goals of tiers 1 to 6
    {1000, "Stage Victory", "Win ", " stages.", WIN_STAGE, {10, 50, 100, 250, 400, 600}},
    {2000, "Stage Mastery", "Master ", " stages.", MASTER_STAGE, {5, 25, 50, 100, 200, 400}},
    {3000, "Tinkerer", "Upgrade your guns ", " times.", UPGRADE, {10, 30, 75, 125, 200, 300}},
    {4000, "Press the Shoot", "Fire ", " rounds.", SHOOT_ROUNDS, {500, 2500, 6000, 12000, 20000, 30000}},
    {5000, "Tagging Targets", "Hit ", " targets.", HIT_TARGETS, {500, 1500, 3000, 7500, 12000, 20000}},
    {6000,
     "SoldierBot Destruction",
     "Destroy ",
     " SoldierBots.",
     DESTROY_DUMMY,
     {100, 400, 800, 1500, 3000, 5000}},
    {7000, "Press the Advantage", "Use ", " boosts.", BOOST, {60, 180, 300, 500, 800, 1200}},
    {8000, "Bullets are Cheap", "Reload ", " times.", RELOAD, {100, 200, 400, 1000, 1800, 3000}},
    {9000, "Buying Happiness", "Earn ", " cash.", CASH, {5000, 20000, 50000, 130000, 280000, 450000}},
    {10000, "Shiny Goods", "Earn ", " gold.", GOLD, {10, 50, 100, 250, 500, 1000}},
    {11000, "Show Off", "Share content ", " times.", SHARE, {1, 3, 6, 10, 15, 20}},
    {12000, "Feed the Developers", "Watch ", " ads.", WATCH_ADS, {10, 25, 50, 80, 120, 200}},
    {13000, "Look Good Feel Good", "Buy ", " skins.", SKIN_PURCHASE, {5, 15, 30, 60, 100, 150}},
};

}  // namespace

std::vector<OperationDataType> DefaultOperations() {
  std::vector<OperationDataType> operations;
  for (const OperationRow& row : kOperations) {
    // The reference is valid until the next emplace_back, which may move the elements, so each
    // record is filled completely within its own pass.
    OperationDataType& operation = operations.emplace_back();
    operation.key = row.key;
    operation.title = std::string(row.title);
    operation.type = row.type;
    operation.goal = row.goal;
    operation.cashReward = row.cashReward;
  }
  return operations;
}

std::vector<AchievementDataType> DefaultAchievements() {
  std::vector<AchievementDataType> achievements;
  for (const AchievementRow& row : kAchievements) {
    AchievementDataType& achievement = achievements.emplace_back();
    achievement.key = row.key;
    achievement.title = std::string(row.title);
    achievement.body1 = std::string(row.body1);
    achievement.body2 = std::string(row.body2);
    achievement.type = row.type;
    achievement.goals.assign(row.goals.begin(), row.goals.end());
    // Reward kinds and values get one entry per tier, so the same tier index fits goals,
    // rewardTypes and rewardValues.
    achievement.rewardTypes.assign(kAchievementTiers, kTierRewardType);
    achievement.rewardValues.assign(kAchievementTiers, kTierRewardValue);
  }
  return achievements;
}

}  // namespace game

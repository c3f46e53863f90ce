#pragma once
// Plain records of the player's progress that the game state holds and the save file stores field by
// field; the field names are part of the save format, so they keep the game's spelling.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "game/data/enumerations.h"

namespace game {

// The three reward slots of a stage.
struct StageReward {
  RewardType rewardType1 = RewardType::MONEY;  // kind of the first reward
  RewardType rewardType2 = RewardType::MONEY;  // kind of the second reward
  RewardType rewardType3 = RewardType::MONEY;  // kind of the third reward
  int32_t value1 = 0;                          // first pass cash, or chest 1's amount, gun or grade
  int32_t value2 = 0;                          // chest 2's value
  int32_t value3 = 0;                          // first mastery cash, or chest 3's value
  bool isBoss = false;                         // stored with the record; nothing reads it
  int32_t gunNum = -1;                         // gun a keycard reward belongs to; -1 is no gun
};

// One stage of one gun.
struct StageData {
  StageAccess stageAccess = StageAccess::LOCKED;  // whether the stage may be started
  int32_t stageVariantRequired = 0;               // variant level the stage requires
  StageType stageType = StageType::NORMAL;        // kind of stage
  std::optional<StageReward> stageReward;         // the three rewards; every default stage has them
  StageTarget stageTarget = StageTarget::NORMAL;  // target kind
  int32_t score = 0;                              // best total score reached
  int32_t starCount = 0;                          // 0 not passed, 1 passed, 3 mastered
  std::string title;                              // title on the stage button; empty is absent
  int32_t gunLevelRecommendation = 0;             // gun level the stage expects; 0 is none
  int32_t dummiesInStage = 0;                     // enemy bodies in the stage
};

// One daily operation.
struct OperationDataType {
  int32_t key = 0;                                    // identifier, equal to its dictionary key
  std::string title;                                  // the task text
  OperationType type = OperationType::DESTROY_DUMMY;  // the counted event kind
  int32_t goal = 0;                                   // count to reach
  int32_t cashReward = 0;                             // cash paid on collection
  int32_t score = 0;                                  // progress counted while active
  bool isActive = false;                              // one of the day's operations
  bool isComplete = false;                            // score has reached goal
  bool isCollected = false;                           // the reward was collected
  engine::DateTime isCollectedTimestamp;              // local time of the collection
};

// One achievement of six tiers.
struct AchievementDataType {
  int32_t key = 0;                                    // identifier, equal to its dictionary key
  std::string title;                                  // card and banner title
  std::string body1;                                  // card text before the current tier's goal
  std::string body2;                                  // card text after it
  OperationType type = OperationType::DESTROY_DUMMY;  // the counted event kind
  int32_t score = 0;                                  // running total, never reset between tiers
  std::vector<int32_t> goals;                         // six tier thresholds, rising
  int32_t goalsCollected = 0;                         // tiers collected, 0 to 6
  int32_t goalsReached = 0;                           // tiers reached, 0 to 6
  std::vector<RewardType> rewardTypes;                // reward kind of each tier
  std::vector<int32_t> rewardValues;                  // reward amount of each tier
  engine::DateTime isCollectedTimestamp;              // local time of the latest tier collection
};

}  // namespace game

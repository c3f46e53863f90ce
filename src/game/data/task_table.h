#pragma once
// The daily operations and achievements the game state starts with, in the order their readers rely on.
#include <vector>

#include "game/data/records.h"

namespace game {

inline constexpr int kAchievementTiers = 6;  // goals, reward kinds and reward values per achievement

// The 14 default operations in dictionary order: nothing active, nothing counted.
std::vector<OperationDataType> DefaultOperations();
// The 13 default achievements in dictionary order: no tier reached, each tier paying 1 gold.
std::vector<AchievementDataType> DefaultAchievements();

}  // namespace game

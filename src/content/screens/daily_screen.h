#pragma once
// The daily-reward calendar of the boot scene: eight days of rewards, the day to claim, the claim button and
// the time until the next day, with the manager that pays the claims.
#include <string_view>

namespace content {

inline constexpr std::string_view kDailyRewardsPrefab = "Managers/DailyRewards";
inline constexpr int kDailySortOrder = 66;  // over the menus and the currency bar, under popups

// Registers the prefab; the boot scene spawns it.
void RegisterDailyScreen();

}  // namespace content

#pragma once
// The game's constant design tables, looked up by gun key, part kind and level. A lookup of a key the
// tables do not hold finds nothing; no default row stands in.
#include <string_view>

#include "game/data/enumerations.h"
#include "game/data/loading_tips.h"
#include "game/data/part_code_stats.h"
#include "game/data/part_prices.h"
#include "game/data/part_visual_stats.h"

namespace game {

struct globalData {
  // Display row of a part at a level (the variant at its variant level, the bounds rows at 0), or null.
  static const PartVisualStatsData* FindPartVisualStats(std::string_view gun, PartUpgradeTypes kind,
                                                        int level);
  // Play row of a part at a level (the variant at its variant level), or null.
  static const PartCodeStatsData* FindPartCodeStats(std::string_view gun, PartUpgradeTypes kind, int level);
  // Cash prices of one of a gun's five upgradable parts, or null for any other gun or part.
  static const PartPriceLadder* FindPartPricing(std::string_view gun, PartUpgradeTypes kind);
  // Gold prices of one of a gun's five upgradable parts, or null for any other gun or part.
  static const PartPriceLadder* FindPartPricingGold(std::string_view gun, PartUpgradeTypes kind);
  // The loading tips in showing order.
  static constexpr const auto& proTips = kProTips;
};

}  // namespace game

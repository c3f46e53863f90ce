#pragma once
// Each gun's campaign: its stage keys in order, their grouping into sectors, the variant tier and the
// mastery gold of each sector; and the other constant campaign tables of the game state.
#include <array>
#include <functional>
#include <span>
#include <string_view>

#include "game/data/records.h"

namespace game {

// One gun's row of each campaign table.
struct GunCampaign {
  std::string_view gun;                          // gun key
  std::span<const std::string_view> stageOrder;  // stage keys in campaign order; position is stage index
  std::span<const int> sectorOrder;              // stages in each sector, in sector order
  std::span<const int> sectorVariantLockout;     // variant tier (1-3) each sector needs; empty for guns 7-9
  std::span<const int> sectorMasteryReward;      // default mastery gold per sector; empty for guns 7-9
};

inline constexpr int kSectorVisitedFlags = 30;      // flags per gun in the visited-sector table
inline constexpr int kChallengeStages = 20;         // entries of the challenge table
inline constexpr int kUpgradeButtons = 5;           // part buttons A to E of the upgrade screen
inline constexpr int kRecommendedOrderingGuns = 9;  // guns 0-8 have upgrade priorities; the colt has none

// The ten campaigns in gun order.
std::span<const GunCampaign> Campaigns();
// The campaign of a gun key, or null for a key that names no gun.
const GunCampaign* FindCampaign(std::string_view gun);

// Position of a stage key in a gun's order, or -1 when the order does not hold it.
int StageIndexOf(std::string_view gun, std::string_view stageKey);
// Stage key at a position of a gun's order, or empty outside the order.
std::string_view StageKeyAt(std::string_view gun, int index);
// First stage position of a sector: the sizes of the sectors before it added up.
int SectorFirstPosition(const GunCampaign& campaign, int sector);
// Sector of a stage position; positions after the last sector map to the last sector.
int SectorOfIndex(const GunCampaign& campaign, int index);

// A stage is mastered with one star when its targets are pips or its kind is not NORMAL, else with three.
bool IsStageMastered(const StageData& stage);
// Whether every stage of a sector is mastered; `find` gives a stage key's record, null when there is none
// (a stage without a record is not mastered). A sector the campaign does not have is not mastered.
bool IsSectorMastered(const GunCampaign& campaign, int sector,
                      const std::function<const StageData*(std::string_view stageKey)>& find);

// The challenge mode's stage keys by challenge index; they name challenge scenes only.
extern const std::array<std::string_view, kChallengeStages> challengeStageArray;
// Default visited-sector flags of a gun: all clear but sector 0 of the usp. All clear for an unknown gun.
std::array<bool, kSectorVisitedFlags> DefaultSectorIsVisited(std::string_view gun);
// Upgrade priority (1 highest, 5 lowest) of the part behind each upgrade button, by gun number 0-8.
extern const std::array<std::array<int, kUpgradeButtons>, kRecommendedOrderingGuns>
    partRecommendedUpgradeOrdering;

}  // namespace game

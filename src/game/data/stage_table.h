#pragma once
// The stage records the game state starts with: one per stage key of every gun, in the order that the
// merge of a saved game walks.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/records.h"

namespace game {

inline constexpr int kDefaultStageRecords = 615;  // records of all ten guns together

// One gun's default records, keyed by stage key, in dictionary order.
using StageRecords = std::vector<std::pair<std::string, StageData>>;

// Fresh default records of a gun; empty for a key that names no gun.
StageRecords DefaultStageRecords(std::string_view gun);
// The default record of one stage, or nothing when the gun has no such key.
std::optional<StageData> DefaultStageRecord(std::string_view gun, std::string_view stageKey);

}  // namespace game

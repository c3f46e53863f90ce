#pragma once
// Prices of gun part upgrades, by the level being bought.
#include <array>
#include <cstdint>

namespace game {

inline constexpr int kPartLevels = 8;  // part levels 0 to 7; 7 is the gold look

// Entry i is the price of raising a part from level i - 1 to i; entry 0 is never charged.
using PartPriceLadder = std::array<int32_t, kPartLevels>;

}  // namespace game

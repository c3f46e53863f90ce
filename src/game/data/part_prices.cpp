#include <string_view>

#include "game/data/global_data.h"

namespace game {
namespace {

constexpr int kButtons = 5;  // part buttons A to E of the upgrade screen

// The five parts a gun sells, in button order; every gun pays the same ladder for the same button.
struct GunPartButtons {
  std::string_view gun;
  std::array<PartUpgradeTypes, kButtons> parts;
};

using enum PartUpgradeTypes;

constexpr std::array<PartPriceLadder, kButtons> kCashLadders = {{
    {0, 200, 600, 1150, 1900, 2700, 3700, 0},  // button A
    {0, 350, 700, 1000, 1800, 2600, 3600, 0},  // button B
    {0, 300, 500, 1100, 1900, 2600, 3500, 0},  // button C
    {0, 250, 400, 1200, 1800, 2700, 3700, 0},  // button D
    {0, 200, 500, 1200, 1900, 2600, 3600, 0},  // button E
}};

constexpr GunPartButtons kPartButtons[] = {
    // gun, parts behind buttons A to E
    {"usp", {BULLET, MAGAZINE, BARREL, TRIGGER, COMPONENTS}},
    {"m590", {BULLET, SHOTNUM, STOCK, MAGAZINE, COMPONENTS}},
    {"micro", {BULLET, MAGAZINE, BARREL, TRIGGER, COMPONENTS}},
    {"hunter", {BULLET, MAGAZINE, STOCK, BARREL, COMPONENTS}},
    {"glock", {BULLET, MAGAZINE, BARREL, TRIGGER, COMPONENTS}},
    {"m4", {BULLET, MAGAZINE, BARREL, STOCK, COMPONENTS}},
    {"cx9", {BULLET, MAGAZINE, STOCK, TRIGGER, COMPONENTS}},
    {"m14", {BULLET, MAGAZINE, BARREL, STOCK, COMPONENTS}},
    {"mp5", {BULLET, MAGAZINE, STOCK, ACTION, COMPONENTS}},
};

// Levels 1 to 6 are bought with cash only; level 7, the gold look, with gold only.
constexpr int32_t kGoldLookPrice = 20;
constexpr PartPriceLadder kGoldLadder = {0, 0, 0, 0, 0, 0, 0, kGoldLookPrice};

// Button of a gun's part, or -1 when the gun does not sell that part (or is no gun that sells parts).
int ButtonOf(std::string_view gun, PartUpgradeTypes kind) {
  for (const GunPartButtons& entry : kPartButtons) {
    if (entry.gun != gun) continue;
    for (int i = 0; i < kButtons; ++i) {
      if (entry.parts[i] == kind) return i;
    }
  }
  return -1;
}

}  // namespace

const PartPriceLadder* globalData::FindPartPricing(std::string_view gun, PartUpgradeTypes kind) {
  const int button = ButtonOf(gun, kind);
  return button < 0 ? nullptr : &kCashLadders[button];
}

const PartPriceLadder* globalData::FindPartPricingGold(std::string_view gun, PartUpgradeTypes kind) {
  return ButtonOf(gun, kind) < 0 ? nullptr : &kGoldLadder;
}

}  // namespace game

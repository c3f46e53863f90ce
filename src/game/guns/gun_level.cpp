/*
 * Turns the working part levels in globalVar into gun levels, an enemy health factor and upgrade
 * recommendations. Levels are read through LevelOf, which gives 0 for a kind with no row or a gun
 * number out of range. What outlasts a call is kept in statics: the health factor, the best
 * recommended priority and the saved loadout. Order therefore matters: the health factor is set
 * before it is tested, and levels are saved before they are restored.
 */
#include "game/guns/gun_level.h"

#include <array>
#include <utility>

#include "engine/base/log.h"
#include "game/core/global_var.h"
#include "game/data/stage_orders.h"

namespace game {
namespace {

using enum PartUpgradeTypes;

// The nine part kinds that count one level each toward the gun level.
constexpr std::array<PartUpgradeTypes, 9> kLevelledParts = {BULLET,  MAGAZINE, BARREL, TRIGGER, COMPONENTS,
                                                            SHOTNUM, STOCK,    WEIGHT, ACTION};

// Recommendation threshold of the part-level to gun-level ratio, by priority 1 to 5.
constexpr std::array<float, 5> kPriorityThresholds = {0.18f, 0.16f, 0.14f, 0.13f, 0.12f};

int LevelOf(PartUpgradeTypes kind, int gunNum) {
  const auto* row = globalVar.partUpgradeLevelsUnsaved.Find(kind);
  return row && gunNum >= 0 && gunNum < kPerGun30 ? (*row)[gunNum] : 0;
}

// The threshold of a priority, or a negative value for a priority outside 1 to 5.
float ThresholdOf(int priority) {
  return priority >= 1 && priority <= 5 ? kPriorityThresholds[priority - 1] : -1.0f;
}

// The ten temporaries with the part kind each one keeps, in the order of the working-level table.
std::array<std::pair<PartUpgradeTypes, int*>, 10> Temporaries() {
  using C = GunLevelChanger;
  // The pointers lead to the static members themselves, so writing through them changes the saved
  // copy. Save and restore both walk this table, which keeps each kind with its own temporary; a
  // kind without a row here is neither saved nor restored.
  return {{{BULLET, &C::BULLETLvlTemp},
           {MAGAZINE, &C::MAGAZINELvlTemp},
           {BARREL, &C::BARRELLvlTemp},
           {TRIGGER, &C::TRIGGERLvlTemp},
           {COMPONENTS, &C::COMPONENTSLvlTemp},
           {SHOTNUM, &C::SHOTNUMLvlTemp},
           {STOCK, &C::STOCKLvlTemp},
           {WEIGHT, &C::WEIGHTLvlTemp},
           {ACTION, &C::ACTIONLvlTemp},
           {VARIANT, &C::VARIANTLvlTemp}}};
}

}  // namespace

int GunLevelChecks::GetCurrentGunLevel() { return GetSpecificGunLevel(globalVar.gunNum); }

int GunLevelChecks::GetSpecificGunLevel(int gunNum) {
  // Starts at 1, so part levels adding up to 20 give 21, or 25 with variant 1 and 30 with variant
  // 2.
  int level = 1;
  for (PartUpgradeTypes kind : kLevelledParts) level += LevelOf(kind, gunNum);
  const int variant = LevelOf(VARIANT, gunNum);
  if (variant == 1) level += VARIANT_ONE_LEVEL_BONUS;
  if (variant == 2) level += VARIANT_TWO_LEVEL_BONUS;
  return level;
}

int GunLevelChecks::GetCurrentGunVariantLevel() { return GetGunVariantLevel(globalVar.gunNum); }

int GunLevelChecks::GetGunVariantLevel(int gunNum) {
  const int variant = LevelOf(VARIANT, gunNum);
  return variant == 1 || variant == 2 ? variant + 1 : 1;
}

int GunLevelChecks::GetCurrentGunLevelForRecommendedUpgrades(int currentGunLevel) {
  // With part levels adding up to 20 the argument is 21, 25 or 30 for variants 0 to 2, and the
  // result 25, 25 or 21. Pass the current gun's level, since the variant is read from that gun.
  int level = currentGunLevel + 4;
  const int variant = LevelOf(VARIANT, globalVar.gunNum);
  if (variant == 1) level -= 4;
  if (variant == 2) level -= 13;
  return level;
}

void GunLevelChecks::SetDummyHealthMultiplier(int stageGunLevelRecommendation) {
  const int level = GetCurrentGunLevel();
  if (level < stageGunLevelRecommendation) {
    const int difference = stageGunLevelRecommendation - level;
    engine::Log("difference: {}", difference);
    // Each 5 levels of shortfall add 1: level 9 against a recommended 12 gives 3 / 5 + 1 = 1.6.
    // The cast comes first because integer division would drop the fraction.
    const float multiplier = static_cast<float>(difference) / 5.0f + 1.0f;
    engine::Log("dummyHealthMultiplier: {}", multiplier);
    dummyHealthMultiplier = multiplier;
  } else {
    dummyHealthMultiplier = 1.0f;
  }
}

// A shortfall of 2 gives 1.4 and does not count; 3 gives 1.6 and does.
bool GunLevelChecks::IsGunLevelCriticallyLow() { return dummyHealthMultiplier > 1.4f; }

bool GunPartUpgradeRecommendations::GetIsPartUpgradeRecommended(int category, int currentPartLevel,
                                                                int currentGunLevel) {
  const int gun = globalVar.gunNum;
  if (gun < 0 || gun >= static_cast<int>(partRecommendedUpgradeOrdering.size())) return false;
  if (category < 0 || category >= static_cast<int>(partRecommendedUpgradeOrdering[gun].size())) return false;
  const int priority = partRecommendedUpgradeOrdering[gun][category];
  const int adjusted = GunLevelChecks::GetCurrentGunLevelForRecommendedUpgrades(currentGunLevel);
  const float threshold = ThresholdOf(priority);
  if (threshold < 0.0f) return false;
  // At priority 1 and an adjusted level of 20, part level 3 gives 0.15, below 0.18, and passes;
  // level 4 gives 0.2 and is refused.
  if (static_cast<float>(currentPartLevel) / static_cast<float>(adjusted) >= threshold) return false;
  // A smaller number is the better priority, and a tie still passes. A button accepted earlier is
  // not withdrawn when a better one follows, so the order of calls matters.
  if (priority > currentlyRecommendedPartPriority) return false;
  isAPartCurrentlyRecommended = true;
  currentlyRecommendedPartPriority = priority;
  return true;
}

bool GunPartUpgradeRecommendations::isPartRecommended(int priority, int gunLevel, int partLevel) {
  const float threshold = ThresholdOf(priority);
  if (threshold < 0.0f) return false;
  return static_cast<float>(partLevel) / static_cast<float>(gunLevel) < threshold;
}

void GunLevelChanger::SaveGunPartLevels() {
  for (auto [kind, temp] : Temporaries()) *temp = LevelOf(kind, globalVar.gunNum);
  // Stored even when out of range: the temporaries are then all 0, and the restore refuses the
  // number.
  savedGunNum = globalVar.gunNum;
}

// The copy belongs to the gun it was taken from: a caller that has switched guns since must not hand that
// gun's levels to another one.
void GunLevelChanger::ResetGunPartLevelsToSavedValues() {
  const int gun = savedGunNum;
  if (gun < 0 || gun >= kPerGun30) {
    engine::LogError(
        "GunLevelChanger: no saved levels of a gun 0-9 to restore (saved gun {}); call SaveGunPartLevels "
        "first",
        gun);
    return;
  }
  for (auto [kind, temp] : Temporaries()) globalVar.partUpgradeLevelsUnsaved.At(kind)[gun] = *temp;
}

}  // namespace game

/*
 * Adds up one table row per part kind to get a gun's statistics, once from the play rows and once
 * from the display rows. Both classes bring ten levels into the order of kSummedKinds, let SumRows
 * look up and add the rows, and pack the totals into a new record. The gun comes from
 * globalVar.gunNum even when the caller supplies the levels, so that number must be right before
 * any computation. Records do not follow later changes to the levels; the caller has to compute
 * again.
 */
#include "game/guns/gun_upgrades.h"

#include <array>
#include <string_view>

#include "engine/base/log.h"
#include "game/core/global_var.h"
#include "game/data/global_data.h"

namespace game {
namespace {

using enum PartUpgradeTypes;

// The part kinds of every sum, in the order they are added.
constexpr std::array<PartUpgradeTypes, 10> kSummedKinds = {BULLET,  MAGAZINE, BARREL, TRIGGER, COMPONENTS,
                                                           SHOTNUM, STOCK,    WEIGHT, ACTION,  VARIANT};
using Levels = std::array<int, kSummedKinds.size()>;

std::string_view CurrentGunKey() {
  const int gun = globalVar.gunNum;
  return gun >= 0 && gun < kGunCount ? GlobalVar::guns[gun] : std::string_view();
}

// Entry i is the level of kSummedKinds[i], taken from the unsaved levels, so upgrades not yet
// saved already count. A kind without a row, or a gun number outside the row, gives level 0.
Levels WorkingLevels() {
  Levels levels{};
  const int gun = globalVar.gunNum;
  for (size_t i = 0; i < kSummedKinds.size(); ++i) {
    const auto* row = globalVar.partUpgradeLevelsUnsaved.Find(kSummedKinds[i]);
    levels[i] = row && gun >= 0 && gun < kPerGun30 ? (*row)[gun] : 0;
  }
  return levels;
}

// The row of a part at a level. A level the table lacks (the colt has no level 7) takes the highest row
// below it, so that a gun keeps playing; the error says which lookup to mend.
template <class Row, class Find>
const Row* RowAt(std::string_view gun, PartUpgradeTypes kind, int level, Find find) {
  // The exact level is tried first and logs nothing when found.
  if (const Row* row = find(gun, kind, level)) return row;
  engine::LogError(
      "gun statistics: no row for gun \"{}\", part {} at level {}; using the nearest lower level", gun,
      static_cast<int>(kind), level);
  // Walking down one level at a time makes the first hit the highest row available: if 7 is
  // missing, 6 is tried, then 5, down to 0. A missing level 0 has nothing below it and returns
  // null.
  for (int lower = level - 1; lower >= 0; --lower)
    if (const Row* row = find(gun, kind, lower)) return row;
  return nullptr;
}

// The sum of the rows of every part kind at its level: the code rows for play, the display rows for the
// screens. Both kinds of row share their fields' names; only the code rows have a bullet radius.
template <class Row, class Find>
Row SumRows(const Levels& levels, Find find) {
  const std::string_view gun = CurrentGunKey();
  // There is no initialiser here, so the totals start from Row's own member defaults, which need
  // to be zero.
  Row sum;
  for (size_t i = 0; i < kSummedKinds.size(); ++i) {
    const Row* row = RowAt<Row>(gun, kSummedKinds[i], levels[i], find);
    // A part with no row at all adds nothing, and the remaining parts still count.
    if (!row) continue;
    sum.power += row->power;
    sum.damage += row->damage;
    sum.accuracy += row->accuracy;
    // Rows are plain additions, so a part improves a smaller-is-better value with a negative
    // entry: for the play rows, 0.30 seconds between shots plus -0.05 gives 0.25.
    sum.fireRate += row->fireRate;
    sum.recoilControl += row->recoilControl;
    sum.reloadSpeed += row->reloadSpeed;
    sum.weight += row->weight;
    sum.stability += row->stability;
    sum.magazineCapacity += row->magazineCapacity;
    sum.bulletSpeed += row->bulletSpeed;
    sum.shotNum += row->shotNum;
    // The requires test drops this statement when Row has no bulletRadius, which lets one template
    // serve both row types.
    if constexpr (requires { sum.bulletRadius; }) sum.bulletRadius += row->bulletRadius;
  }
  return sum;
}

}  // namespace

// The parameter order differs from the member order, and most parameters are floats, so two
// swapped arguments would still compile. Check any new call against this list by position.
GunUpgradeStatsCode::GunUpgradeStatsCode(float power, float damage, float accuracy, float fireRate,
                                         float recoil, float reloadSpeed, int32_t magCap, int32_t shotNum,
                                         float weight, float bulletRadius, float stability,
                                         int32_t bulletSpeed)
    : power_(power),
      damage_(damage),
      bulletSpeed_(bulletSpeed),
      accuracy_(accuracy),
      bulletRadius_(bulletRadius),
      fireRate_(fireRate),
      recoil_(recoil),
      reloadSpeed_(reloadSpeed),
      weight_(weight),
      stability_(stability),
      magCap_(magCap),
      shotNum_(shotNum) {}

// Takes stability and bulletSpeed as integers and stores them as floats, unlike the play record,
// which has an integer bullet speed and a float stability.
GunUpgradeStatsVisual::GunUpgradeStatsVisual(float power, float damage, float accuracy, float fireRate,
                                             float recoil, float reloadSpeed, int32_t magCap, int32_t shotNum,
                                             float weight, int32_t stability, int32_t bulletSpeed)
    : power_(power),
      damage_(damage),
      bulletSpeed_(static_cast<float>(bulletSpeed)),
      accuracy_(accuracy),
      fireRate_(fireRate),
      recoil_(recoil),
      reloadSpeed_(reloadSpeed),
      weight_(weight),
      stability_(static_cast<float>(stability)),
      magCap_(magCap),
      shotNum_(shotNum) {}

// The levels and the gun number are read during construction, so globalVar must be set up before
// the object is made.
GunUpgradesCode::GunUpgradesCode() { SetGunUpgradeStats(); }

void GunUpgradesCode::SetGunUpgradeStats() {
  const Levels l = WorkingLevels();
  // The indexes follow kSummedKinds, from l[0] for BULLET to l[9] for VARIANT. Reordering that
  // array without these parameters would look up levels under the wrong part.
  GetGunUpgradeStats(l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8], l[9]);
}

void GunUpgradesCode::GetGunUpgradeStats(int bulletLevel, int magazineLevel, int barrelLevel,
                                         int triggerLevel, int componentsLevel, int shotNumLevel,
                                         int stockLevel, int weightLevel, int actionLevel, int variantLevel) {
  const auto sum =
      SumRows<PartCodeStatsData>({bulletLevel, magazineLevel, barrelLevel, triggerLevel, componentsLevel,
                                  shotNumLevel, stockLevel, weightLevel, actionLevel, variantLevel},
                                 &globalData::FindPartCodeStats);
  // Replaces the whole record, including one put in through the setter. The summed recoilControl
  // becomes the record's recoil.
  stats_ = GunUpgradeStatsCode(sum.power, sum.damage, sum.accuracy, sum.fireRate, sum.recoilControl,
                               sum.reloadSpeed, sum.magazineCapacity, sum.shotNum, sum.weight,
                               sum.bulletRadius, sum.stability, sum.bulletSpeed);
}

// Unlike the play class, this one has no constructor that computes, so the record stays all zero
// until this or one of the other compute methods runs.
void GunUpgradesVisual::SetGunUpgradeVisual() {
  const Levels l = WorkingLevels();
  GetGunUpgradeStats(l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8], l[9]);
}

// Writes nothing back to globalVar, so a preview leaves the gun's real levels alone. It does
// overwrite stats_, which the getter returns by reference; copy the current record first to
// compare the two.
void GunUpgradesVisual::SetGunUpgradeVisualCustom(int bulletLevel, int magazineLevel, int barrelLevel,
                                                  int triggerLevel, int componentsLevel, int shotNumLevel,
                                                  int stockLevel, int weightLevel, int actionLevel,
                                                  int variantLevel) {
  GetGunUpgradeStats(bulletLevel, magazineLevel, barrelLevel, triggerLevel, componentsLevel, shotNumLevel,
                     stockLevel, weightLevel, actionLevel, variantLevel);
}

void GunUpgradesVisual::GetGunUpgradeStats(int bulletLevel, int magazineLevel, int barrelLevel,
                                           int triggerLevel, int componentsLevel, int shotNumLevel,
                                           int stockLevel, int weightLevel, int actionLevel,
                                           int variantLevel) {
  const auto sum =
      SumRows<PartVisualStatsData>({bulletLevel, magazineLevel, barrelLevel, triggerLevel, componentsLevel,
                                    shotNumLevel, stockLevel, weightLevel, actionLevel, variantLevel},
                                   &globalData::FindPartVisualStats);
  // The totals are added in the row's own field types and converted to float only here, after the
  // sum.
  stats_ = GunUpgradeStatsVisual(static_cast<float>(sum.power), static_cast<float>(sum.damage),
                                 static_cast<float>(sum.accuracy), sum.fireRate,
                                 static_cast<float>(sum.recoilControl), sum.reloadSpeed, sum.magazineCapacity,
                                 sum.shotNum, sum.weight, sum.stability, sum.bulletSpeed);
}

}  // namespace game

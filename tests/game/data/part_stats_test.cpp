/*
 * Checks the two tables of gun part statistics, the display rows and the play rows, through their
 * lookups by gun, part kind and level. CountRows sweeps the key space to pin the number of rows,
 * while Sum adds up a whole build so that totals can be compared with the bound rows or with fixed
 * numbers. The remaining tests pin single rows, missing keys and the direction in which values
 * move from level to level. Loops over the first nine gun keys leave out the colt, which has no
 * level 7 and no bound rows.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/data/global_data.h"
#include "game/data/gun_keys.h"

namespace game {
namespace {

using enum PartUpgradeTypes;

// The kinds that add up to a build. For the first nine guns each has rows at levels 0 to 7, even
// where the part changes nothing, so the tests can look them up without a null check.
constexpr std::array<PartUpgradeTypes, 9> kParts = {BULLET,  MAGAZINE, BARREL, TRIGGER, COMPONENTS,
                                                    SHOTNUM, STOCK,    WEIGHT, ACTION};
// Adds to kParts the variant, the two bound kinds and EMPTY, so that CountRows also meets rows
// that are no part of a build.
constexpr PartUpgradeTypes kAllKinds[] = {EMPTY,      BULLET,  MAGAZINE,  BARREL,    TRIGGER,
                                          COMPONENTS, VARIANT, MIN_STATS, MAX_STATS, SHOTNUM,
                                          STOCK,      WEIGHT,  ACTION};

// Part levels in the order of kParts.
using Levels = std::array<int, 9>;
// The list must grow along with kParts: std::array fills missing entries with zero, so a forgotten
// part would quietly stay at level 0.
Levels AllAt(int level) { return {level, level, level, level, level, level, level, level, level}; }

// A gun's statistics: the sum of its nine part rows and its variant row, of the display rows or the play
// rows (`find` looks one up); only the play rows have a bullet radius.
template <class Row>
Row Sum(std::string_view gun, const Levels& levels, int variant,
        const Row* (*find)(std::string_view, PartUpgradeTypes, int)) {
  // Starts from Row's own default values, so a default other than zero would shift the totals.
  Row sum;
  // A missing row fails the test but is then skipped, so the other rows are still added and the
  // run goes on.
  auto add = [&sum](const Row* row) {
    EXPECT_NE(row, nullptr);
    if (row == nullptr) return;
    sum.damage += row->damage;
    sum.power += row->power;
    sum.accuracy += row->accuracy;
    // The display rows lack this field; the check at compile time drops the line for them, so one
    // template serves both tables.
    if constexpr (requires { sum.bulletRadius; }) sum.bulletRadius += row->bulletRadius;
    sum.fireRate += row->fireRate;
    sum.recoilControl += row->recoilControl;
    sum.reloadSpeed += row->reloadSpeed;
    sum.magazineCapacity += row->magazineCapacity;
    sum.weight += row->weight;
    sum.stability += row->stability;
    sum.bulletSpeed += row->bulletSpeed;
    sum.shotNum += row->shotNum;
  };
  for (size_t i = 0; i < kParts.size(); ++i) add(find(gun, kParts[i], levels[i]));
  // The variant has its own range, 0 to 2, and so is passed apart from the part levels.
  add(find(gun, VARIANT, variant));
  return sum;
}
// Built from the display table, whose MIN_STATS and MAX_STATS rows these sums are measured
// against.
PartVisualStatsData SumVisual(std::string_view gun, const Levels& levels, int variant) {
  return Sum<PartVisualStatsData>(gun, levels, variant, globalData::FindPartVisualStats);
}
PartCodeStatsData SumCode(std::string_view gun, const Levels& levels, int variant) {
  return Sum<PartCodeStatsData>(gun, levels, variant, globalData::FindPartCodeStats);
}

// Compares exactly with zero. A new field has to be added here, or a row holding only that field
// would still count as empty.
bool IsZero(const PartVisualStatsData& r) {
  return r.damage == 0 && r.power == 0 && r.accuracy == 0 && r.fireRate == 0 && r.recoilControl == 0 &&
         r.reloadSpeed == 0 && r.magazineCapacity == 0 && r.weight == 0 && r.stability == 0 &&
         r.bulletSpeed == 0 && r.shotNum == 0;
}
// Also used on the sum of a build, not just on single rows.
bool IsZero(const PartCodeStatsData& r) {
  return r.damage == 0 && r.power == 0 && r.accuracy == 0 && r.bulletRadius == 0 && r.fireRate == 0 &&
         r.recoilControl == 0 && r.reloadSpeed == 0 && r.magazineCapacity == 0 && r.weight == 0 &&
         r.stability == 0 && r.bulletSpeed == 0 && r.shotNum == 0;
}

// Walks every key the lookups might be asked, counting the rows found, the all-zero ones, and checking
// that power equals damage in each.
template <typename Find>
void CountRows(Find find, int& rows, int& zeroRows) {
  // Both counters are reset here, so the caller's start values do not matter.
  rows = zeroRows = 0;
  for (std::string_view gun : kGunKeys) {
    for (PartUpgradeTypes kind : kAllKinds) {
      // Goes one step beyond each end of the levels 0 to 7, so a stray row at -1 or 8 would raise
      // the count.
      for (int level = -1; level <= 8; ++level) {
        const auto* row = find(gun, kind, level);
        if (row == nullptr) continue;
        ++rows;
        // The bool adds 1 for a row of zeros and 0 otherwise.
        zeroRows += IsZero(*row);
        EXPECT_EQ(row->power, row->damage) << gun << " kind " << static_cast<int>(kind) << " level " << level;
      }
    }
  }
}

TEST(PartVisualStats, HoldsEveryRowOnceAndPowerEqualsDamage) {
  int rows = 0;
  int zeroRows = 0;
  CountRows(globalData::FindPartVisualStats, rows, zeroRows);
  // Nine guns with nine parts at eight levels make 648 rows, their three variants 27 and their two
  // bounds 18. The colt adds nine parts at seven levels and three variants, 66 more: 759 in all.
  EXPECT_EQ(rows, 759);
  EXPECT_EQ(zeroRows, 338);
}

TEST(PartCodeStats, HoldsEveryRowOnceAndPowerEqualsDamage) {
  int rows = 0;
  int zeroRows = 0;
  CountRows(globalData::FindPartCodeStats, rows, zeroRows);
  // The same count without the 18 bound rows, which only the display table has: 759 - 18 = 741.
  EXPECT_EQ(rows, 741);
}

// Covers each way a key can miss: a level outside the part's range, a variant above 2, a bound at
// a level other than 0, a bound kind in the play table, EMPTY, and an unknown or empty gun name.
// The colt's level 6 is found where its level 7 is not.
TEST(PartStats, LookupsOfMissingKeysFindNothing) {
  EXPECT_EQ(globalData::FindPartVisualStats("colt", BULLET, 7), nullptr);
  EXPECT_EQ(globalData::FindPartCodeStats("colt", BULLET, 7), nullptr);
  EXPECT_NE(globalData::FindPartVisualStats("colt", BULLET, 6), nullptr);
  EXPECT_EQ(globalData::FindPartVisualStats("colt", MIN_STATS, 0), nullptr);
  EXPECT_EQ(globalData::FindPartVisualStats("colt", MAX_STATS, 0), nullptr);
  EXPECT_EQ(globalData::FindPartVisualStats("usp", MAX_STATS, 1), nullptr);
  EXPECT_EQ(globalData::FindPartCodeStats("usp", MIN_STATS, 0), nullptr);
  EXPECT_EQ(globalData::FindPartVisualStats("usp", EMPTY, 0), nullptr);
  EXPECT_EQ(globalData::FindPartCodeStats("usp", BULLET, 8), nullptr);
  EXPECT_EQ(globalData::FindPartCodeStats("usp", BULLET, -1), nullptr);
  EXPECT_EQ(globalData::FindPartCodeStats("usp", VARIANT, 3), nullptr);
  EXPECT_EQ(globalData::FindPartVisualStats("deagle", BULLET, 0), nullptr);
  EXPECT_EQ(globalData::FindPartCodeStats("", BULLET, 0), nullptr);
}

TEST(PartVisualStats, UspRowsAndBounds) {
  EXPECT_EQ(globalData::FindPartVisualStats("usp", BULLET, 7)->damage, 31);
  EXPECT_FLOAT_EQ(globalData::FindPartVisualStats("usp", TRIGGER, 6)->fireRate, 5.0f);
  EXPECT_FLOAT_EQ(globalData::FindPartVisualStats("usp", COMPONENTS, 3)->reloadSpeed, 1.9f);
  EXPECT_FLOAT_EQ(globalData::FindPartVisualStats("glock", COMPONENTS, 7)->reloadSpeed, 0.5f);
  // The cx9 gets display accuracy from its stock, not its barrel.
  EXPECT_EQ(globalData::FindPartVisualStats("cx9", STOCK, 4)->accuracy, 38);
  EXPECT_EQ(globalData::FindPartVisualStats("cx9", BARREL, 4)->accuracy, 0);
  // Accuracy drops from 4 to 3 at the first step here, which is why the series test below excuses
  // this one row.
  EXPECT_EQ(globalData::FindPartVisualStats("mp5", COMPONENTS, 1)->accuracy, 3);
  EXPECT_EQ(globalData::FindPartVisualStats("mp5", COMPONENTS, 0)->accuracy, 4);
  EXPECT_EQ(globalData::FindPartVisualStats("m590", MAX_STATS, 0)->shotNum, 14);
  EXPECT_FLOAT_EQ(globalData::FindPartVisualStats("hunter", MIN_STATS, 0)->reloadSpeed, 3.0f);
  EXPECT_EQ(globalData::FindPartVisualStats("hunter", MAX_STATS, 0)->bulletSpeed, 320);
}

// A bound row holds the all-level-0 sum (minimum) or the all-level-7, variant-2 sum (maximum), but for
// the fields the design sets apart.
TEST(PartVisualStats, BoundsAreTheExtremeSumsWhereTheDesignSaysSo) {
  // The values index the arrays made by `values`, so the two orders must match. Power is left out,
  // as the row sweep already holds it equal to damage.
  enum Field {
    kDamage,
    kAccuracy,
    kFireRate,
    kRecoil,
    kReload,
    kMagazine,
    kWeight,
    kStability,
    kSpeed,
    kShots
  };
  struct Exception {
    std::string_view gun;
    Field field;
    bool inMin;
  };
  // `inMin` tells whether the MIN_STATS or the MAX_STATS row departs from the sum. An entry is a
  // demand, not a pass: the two must differ, so one that comes to match has to be taken off the
  // list.
  constexpr Exception kExceptions[] = {
      {"m590", kWeight, true},   {"m590", kWeight, false}, {"hunter", kReload, true},
      {"hunter", kSpeed, false}, {"m14", kMagazine, true}, {"mp5", kAccuracy, true},
      {"micro", kShots, true},   {"micro", kShots, false}, {"mp5", kShots, true},
      {"mp5", kShots, false},    {"m4", kShots, true},     {"m4", kShots, false},
      {"m14", kShots, true},     {"m14", kShots, false},
  };
  auto values = [](const PartVisualStatsData& r) {
    return std::array<float, 10>{
        float(r.damage),      float(r.accuracy),         r.fireRate, float(r.recoilControl),
        r.reloadSpeed,        float(r.magazineCapacity), r.weight,   float(r.stability),
        float(r.bulletSpeed), float(r.shotNum)};
  };
  for (int g = 0; g < 9; ++g) {
    const std::string_view gun = kGunKeys[g];
    SCOPED_TRACE(std::string(gun));
    // Low means the level 0 build, not the smaller number: reload time of the parts falls with the
    // level, so the low build can hold the longer time.
    auto low = values(SumVisual(gun, AllAt(0), 0));
    auto high = values(SumVisual(gun, AllAt(7), 2));
    // The m590's accuracy falls as its shot part rises, so its extremes trade places.
    if (gun == "m590") std::swap(low[kAccuracy], high[kAccuracy]);
    const auto min = values(*globalData::FindPartVisualStats(gun, MIN_STATS, 0));
    const auto max = values(*globalData::FindPartVisualStats(gun, MAX_STATS, 0));
    // Nine guns, ten fields and two bounds make 180 comparisons, 14 of which are listed as
    // exceptions.
    for (int f = 0; f < 10; ++f) {
      for (bool inMin : {true, false}) {
        bool excepted = false;
        for (const Exception& e : kExceptions) excepted |= e.gun == gun && e.field == f && e.inMin == inMin;
        const float bound = inMin ? min[f] : max[f];
        const float sum = inMin ? low[f] : high[f];
        if (excepted) {
          EXPECT_NE(bound, sum) << "field " << f << (inMin ? " min" : " max");
        } else {
          // The sum collects rounding from ten float additions, so it is held to a small
          // tolerance.
          EXPECT_NEAR(bound, sum, 1e-4) << "field " << f << (inMin ? " min" : " max");
        }
      }
    }
  }
}

// Some totals do not depend on the level at all. The m4 and mp5 keep their fire rate across levels
// and variants, and the m590's weight follows its variant: 20, 60 or 100.
TEST(PartVisualStats, ConstantSumsAndSeriesDirections) {
  for (int level = 0; level <= 7; ++level) {
    for (int variant = 0; variant <= 2; ++variant) {
      EXPECT_FLOAT_EQ(SumVisual("m4", AllAt(level), variant).fireRate, 1.5f);
      EXPECT_FLOAT_EQ(SumVisual("mp5", AllAt(level), variant).fireRate, 12.0f);
    }
    EXPECT_FLOAT_EQ(SumVisual("m590", AllAt(level), 1).weight, 60.0f);
  }
  EXPECT_FLOAT_EQ(SumVisual("m590", AllAt(3), 0).weight, 20.0f);
  EXPECT_FLOAT_EQ(SumVisual("m590", AllAt(3), 2).weight, 100.0f);
  // The fall from 60 to 35 is what the bounds test allows for when it swaps the m590's accuracy.
  EXPECT_EQ(SumVisual("m590", AllAt(0), 0).accuracy, 60);
  EXPECT_EQ(SumVisual("m590", AllAt(7), 0).accuracy, 35);

  // Every series rises with the level and reload time falls, but for the rows the design sets apart.
  for (int g = 0; g < 9; ++g) {
    const std::string_view gun = kGunKeys[g];
    for (PartUpgradeTypes kind : kParts) {
      for (int level = 1; level <= 7; ++level) {
        // Only neighbouring levels are compared, which is enough to order the whole series. Equal
        // neighbours pass, so a part may leave a field flat.
        const PartVisualStatsData& a = *globalData::FindPartVisualStats(gun, kind, level - 1);
        const PartVisualStatsData& b = *globalData::FindPartVisualStats(gun, kind, level);
        SCOPED_TRACE(std::string(gun) + " kind " + std::to_string(static_cast<int>(kind)) + " level " +
                     std::to_string(level));
        EXPECT_GE(b.damage, a.damage);
        EXPECT_GE(b.fireRate, a.fireRate);
        EXPECT_GE(b.recoilControl, a.recoilControl);
        EXPECT_LE(b.reloadSpeed, a.reloadSpeed);
        EXPECT_GE(b.magazineCapacity, a.magazineCapacity);
        EXPECT_GE(b.stability, a.stability);
        EXPECT_GE(b.bulletSpeed, a.bulletSpeed);
        EXPECT_GE(b.shotNum, a.shotNum);
        const bool fallingAccuracy =
            (gun == "m590" && kind == SHOTNUM) || (gun == "mp5" && kind == COMPONENTS && level == 1);
        if (!fallingAccuracy) {
          EXPECT_GE(b.accuracy, a.accuracy);
        }
      }
    }
  }
}

TEST(PartCodeStats, UspAndSharedRows) {
  const PartCodeStatsData& barrel = *globalData::FindPartCodeStats("usp", BARREL, 4);
  EXPECT_FLOAT_EQ(barrel.accuracy, 0.03f);
  EXPECT_FLOAT_EQ(barrel.bulletRadius, 0.02f);
  // The usp's recoil control at this level is the one step back that the series test skips.
  EXPECT_FLOAT_EQ(globalData::FindPartCodeStats("usp", COMPONENTS, 4)->recoilControl, 3.0f);
  EXPECT_FLOAT_EQ(globalData::FindPartCodeStats("glock", COMPONENTS, 4)->recoilControl, 2.2f);
  EXPECT_FLOAT_EQ(globalData::FindPartCodeStats("cx9", BULLET, 7)->damage, 2.0f);
  EXPECT_FLOAT_EQ(globalData::FindPartCodeStats("m14", BARREL, 1)->accuracy, 0.152f);
  EXPECT_FLOAT_EQ(globalData::FindPartCodeStats("mp5", COMPONENTS, 6)->accuracy, 0.03f);
  EXPECT_EQ(globalData::FindPartCodeStats("hunter", MAGAZINE, 7)->magazineCapacity, 12);
  // Levels 6 and 7 share one value: the series may level off before its end.
  EXPECT_FLOAT_EQ(globalData::FindPartCodeStats("m14", COMPONENTS, 6)->fireRate, 0.05f);
  EXPECT_FLOAT_EQ(globalData::FindPartCodeStats("m14", COMPONENTS, 7)->fireRate, 0.05f);
  // This row alone equals the gun's whole fire rate of 0.5, so the other parts add nothing on
  // balance.
  EXPECT_FLOAT_EQ(globalData::FindPartCodeStats("m590", TRIGGER, 3)->fireRate, 0.5f);
  EXPECT_EQ(globalData::FindPartCodeStats("m14", BARREL, 7)->bulletSpeed, 600);
}

TEST(PartCodeStats, UspSumsAtTheExtremes) {
  // Several play values run against the display ones. Over the usp's range accuracy falls from
  // 0.15 to 0.005, fire rate from 0.667 to 0.025 and recoil control from 9 to 0.2, while reload
  // speed climbs from 0.75 to 2.6; the display series go the other way. A change to one table must
  // keep its own direction.
  const PartCodeStatsData low = SumCode("usp", AllAt(0), 0);
  EXPECT_FLOAT_EQ(low.damage, 0.7f);
  EXPECT_FLOAT_EQ(low.power, 0.7f);
  EXPECT_FLOAT_EQ(low.accuracy, 0.15f);
  EXPECT_FLOAT_EQ(low.bulletRadius, 0.02f);
  EXPECT_FLOAT_EQ(low.fireRate, 0.667f);
  EXPECT_FLOAT_EQ(low.recoilControl, 9.0f);
  EXPECT_FLOAT_EQ(low.reloadSpeed, 0.75f);
  EXPECT_EQ(low.magazineCapacity, 10);
  EXPECT_EQ(low.shotNum, 1);
  // One total stands for three fields, which shows each is zero as long as none is negative.
  EXPECT_EQ(low.weight + low.stability + low.bulletSpeed, 0);

  const PartCodeStatsData high = SumCode("usp", AllAt(7), 2);
  EXPECT_FLOAT_EQ(high.damage, 2.5f);
  EXPECT_FLOAT_EQ(high.accuracy, 0.005f);
  EXPECT_FLOAT_EQ(high.bulletRadius, 0.15f);
  EXPECT_FLOAT_EQ(high.fireRate, 0.025f);
  EXPECT_FLOAT_EQ(high.recoilControl, 0.2f);
  EXPECT_FLOAT_EQ(high.reloadSpeed, 2.6f);
  EXPECT_EQ(high.magazineCapacity, 32);
  EXPECT_EQ(high.shotNum, 1);
}

TEST(PartCodeStats, GunWideRules) {
  EXPECT_EQ(SumCode("m590", AllAt(0), 0).shotNum, 3);
  // Equals the shot count in the m590's display MAX_STATS row.
  EXPECT_EQ(SumCode("m590", AllAt(7), 2).shotNum, 14);
  for (int level = 0; level <= 7; ++level) {
    for (int variant = 0; variant <= 2; ++variant) {
      const Levels levels = AllAt(level);
      // Upgrades and variants must leave these totals alone, so a change to one row needs an
      // opposite change in another.
      EXPECT_FLOAT_EQ(SumCode("m590", levels, variant).fireRate, 0.5f);
      EXPECT_FLOAT_EQ(SumCode("hunter", levels, variant).accuracy, 0.01f);
      EXPECT_FLOAT_EQ(SumCode("hunter", levels, variant).recoilControl, 3.0f);
    }
  }
  // Rises with the level where the usp's falls, matching the m590's display accuracy, which drops.
  EXPECT_FLOAT_EQ(SumCode("m590", AllAt(0), 0).accuracy, 0.45f);
  EXPECT_FLOAT_EQ(SumCode("m590", AllAt(7), 0).accuracy, 0.6f);
  // Indexed by variant; the part level stays at 2 throughout.
  constexpr float kM590Weight[] = {0.08f, 0.15f, 0.3f};
  for (int variant = 0; variant <= 2; ++variant) {
    EXPECT_FLOAT_EQ(SumCode("m590", AllAt(2), variant).weight, kM590Weight[variant]);
  }
  // Stops at 6, the colt's last level, while level % 3 runs through the variants 0, 1 and 2. Sum
  // reports missing rows, so these zeros are rows really stored in the table.
  for (int level = 0; level <= 6; ++level) {
    EXPECT_TRUE(IsZero(SumCode("colt", AllAt(level), level % 3))) << level;
  }
}

TEST(PartCodeStats, SeriesMoveOneWayFromLevelZeroToSeven) {
  // The position in this list is the field number in the loop below. Index 5 is recoil control,
  // which the usp exception relies on, so a reordering has to change that number too.
  auto fields = [](const PartCodeStatsData& r) {
    return std::array<float, 12>{r.damage,   r.power,         r.accuracy,           r.bulletRadius,
                                 r.fireRate, r.recoilControl, r.reloadSpeed,        float(r.magazineCapacity),
                                 r.weight,   r.stability,     float(r.bulletSpeed), float(r.shotNum)};
  };
  for (int g = 0; g < 9; ++g) {
    const std::string_view gun = kGunKeys[g];
    for (PartUpgradeTypes kind : kParts) {
      const auto first = fields(*globalData::FindPartCodeStats(gun, kind, 0));
      const auto last = fields(*globalData::FindPartCodeStats(gun, kind, 7));
      for (int level = 1; level <= 7; ++level) {
        const auto a = fields(*globalData::FindPartCodeStats(gun, kind, level - 1));
        const auto b = fields(*globalData::FindPartCodeStats(gun, kind, level));
        for (int f = 0; f < 12; ++f) {
          // The usp's recoil control steps back once, at level 4.
          if (gun == "usp" && kind == COMPONENTS && f == 5 && level == 4) continue;
          // The sign of the change from level 0 to 7 gives the way the series should move, as play
          // values may rise or fall. A step of -0.1 in a series that falls by 0.5 gives a product
          // of +0.05 and passes; a step up would turn it negative. With equal ends the direction
          // is 0, and the product with it.
          const float direction = last[f] - first[f];
          EXPECT_GE((b[f] - a[f]) * direction, 0.0f)
              << gun << " kind " << static_cast<int>(kind) << " field " << f << " level " << level;
        }
      }
    }
  }
}

}  // namespace
}  // namespace game

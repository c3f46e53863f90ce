// Gun statistics from part levels, and the gun level rules.
#include <gtest/gtest.h>

#include <string>

#include "game/core/state_fixture.h"
#include "game/guns/gun_level.h"
#include "game/guns/gun_upgrades.h"

namespace game {
namespace {

using enum PartUpgradeTypes;
// These nine parts share one level in SetLevels. VARIANT is left out because it gets its own
// argument and its own write.
constexpr PartUpgradeTypes kParts[] = {BULLET,  MAGAZINE, BARREL, TRIGGER, COMPONENTS,
                                       SHOTNUM, STOCK,    WEIGHT, ACTION};

class GunStatsTest : public testing::StateTest {
 protected:
  // Also makes `gun` the current gun, which the calls without a gun argument depend on. Only that
  // gun's entries change, so when a test prepares two guns, the last one set is current and the
  // other keeps its levels.
  void SetLevels(int gun, int part, int variant) {
    globalVar.gunNum = gun;
    for (PartUpgradeTypes kind : kParts) globalVar.partUpgradeLevelsUnsaved.At(kind)[gun] = part;
    globalVar.partUpgradeLevelsUnsaved.At(VARIANT)[gun] = variant;
  }
};

TEST_F(GunStatsTest, PlayStatisticsFollowTheTablesAtTheLowestAndHighestLevels) {
  struct Case {
    int gun, part, variant;
    float fireRate, reloadSpeed, recoil;
    int magCap, shotNum;
  };
  // usp: trigger 0.667 s down to 0.025 s; magazine 10 up to 32; components reload 0.75 up to 2.0 plus the
  // variant's 0 or 0.6; recoil 7 + 2 down to 0.2 + 0. m590: 3 to 12 pellets plus the variant's 0 or 2.
  const Case cases[] = {
      {0, 0, 0, 0.667f, 0.75f, 9.0f, 10, 1},
      {0, 7, 2, 0.025f, 2.6f, 0.2f, 32, 1},
  };
  for (const Case& c : cases) {
    SetLevels(c.gun, c.part, c.variant);
    // Built anew after SetLevels, so the record reflects the levels just written rather than those
    // of the previous case.
    const GunUpgradeStatsCode s = GunUpgradesCode().gunUpgradeStatsCode();
    SCOPED_TRACE(::testing::Message() << "gun " << c.gun << " level " << c.part);
    EXPECT_FLOAT_EQ(s.FireRate(), c.fireRate);
    EXPECT_FLOAT_EQ(s.ReloadSpeed(), c.reloadSpeed);
    EXPECT_FLOAT_EQ(s.Recoil(), c.recoil);
    EXPECT_EQ(s.MagCap(), c.magCap);
    EXPECT_EQ(s.ShotNum(), c.shotNum);
  }
  SetLevels(1, 0, 0);
  EXPECT_EQ(GunUpgradesCode().gunUpgradeStatsCode().ShotNum(), 3);
  // Twelve pellets at part level 7 plus two from variant 2 make 14.
  SetLevels(1, 7, 2);
  EXPECT_EQ(GunUpgradesCode().gunUpgradeStatsCode().ShotNum(), 14);
}

TEST_F(GunStatsTest, OnePartOrTheVariantSwapsOnlyItsOwnRow) {
  SetLevels(0, 0, 0);
  // The reference with every level at zero; the records below are compared with it to show which
  // statistics moved.
  const GunUpgradeStatsCode base = GunUpgradesCode().gunUpgradeStatsCode();
  globalVar.partUpgradeLevelsUnsaved.At(TRIGGER)[0] = 5;
  const GunUpgradeStatsCode trigger = GunUpgradesCode().gunUpgradeStatsCode();
  EXPECT_FLOAT_EQ(trigger.FireRate(), 0.2f);
  EXPECT_EQ(trigger.MagCap(), base.MagCap());
  EXPECT_FLOAT_EQ(trigger.Damage(), base.Damage());

  // Back to zero before the variant changes, so that the next record differs from `base` by the
  // variant alone.
  globalVar.partUpgradeLevelsUnsaved.At(TRIGGER)[0] = 0;
  globalVar.partUpgradeLevelsUnsaved.At(VARIANT)[0] = 2;
  const GunUpgradeStatsCode variant = GunUpgradesCode().gunUpgradeStatsCode();
  EXPECT_FLOAT_EQ(variant.Damage(), base.Damage() + 0.6f);
  // Variant 0 adds 2 to the usp's recoil of 7 and variant 2 adds nothing, so 9 drops to 7.
  EXPECT_FLOAT_EQ(variant.Recoil(), base.Recoil() - 2.0f);
  EXPECT_FLOAT_EQ(variant.FireRate(), base.FireRate());
  EXPECT_EQ(GunUpgradesCode().gunUpgradeStatsCode(), variant);  // unchanged levels, identical record
}

TEST_F(GunStatsTest, DisplayRecordForGivenLevelsMatchesTheWorkingLevels) {
  SetLevels(2, 3, 1);
  GunUpgradesVisual current, custom;
  current.SetGunUpgradeVisual();
  // The levels come from the arguments here: nine part levels, then the variant. They repeat what
  // SetLevels stored, so both records must be equal.
  custom.SetGunUpgradeVisualCustom(3, 3, 3, 3, 3, 3, 3, 3, 3, 1);
  EXPECT_EQ(current.gunUpgradeStatsVisual(), custom.gunUpgradeStatsVisual());
  EXPECT_GT(current.gunUpgradeStatsVisual().MagCap(), 0);
  // Only the second argument, the magazine level, rises from 3 to 7.
  custom.SetGunUpgradeVisualCustom(3, 7, 3, 3, 3, 3, 3, 3, 3, 1);
  EXPECT_GT(custom.gunUpgradeStatsVisual().MagCap(), current.gunUpgradeStatsVisual().MagCap());
}

TEST_F(GunStatsTest, ALevelTheTableLacksTakesTheNearestLowerRowAndSaysSo) {
  SetLevels(9, 6, 0);
  const GunUpgradeStatsCode six = GunUpgradesCode().gunUpgradeStatsCode();
  // Level 6 has its own row. Checking for silence here ties the error expected below to the lookup
  // at level 7.
  EXPECT_TRUE(errors.empty());
  SetLevels(9, 7, 0);
  EXPECT_EQ(GunUpgradesCode().gunUpgradeStatsCode(), six);
  EXPECT_TRUE(LoggedErrorContaining("no row for gun \"colt\""));
}

TEST_F(GunStatsTest, GunLevelAndVariantStars) {
  SetLevels(0, 0, 0);
  EXPECT_EQ(GunLevelChecks::GetCurrentGunLevel(), 1);
  EXPECT_EQ(GunLevelChecks::GetCurrentGunVariantLevel(), 1);
  SetLevels(3, 7, 2);
  // The level is 1 plus the nine part levels plus a variant bonus of 0, 4 or 9: 1 + 9 * 7 + 9 =
  // 73.
  EXPECT_EQ(GunLevelChecks::GetSpecificGunLevel(3), 73);
  EXPECT_EQ(GunLevelChecks::GetGunVariantLevel(3), 3);
  SetLevels(3, 1, 1);
  EXPECT_EQ(GunLevelChecks::GetSpecificGunLevel(3), 1 + 9 + 4);
  // A variant outside 0 to 2 counts as the lowest: one star and no bonus.
  globalVar.partUpgradeLevelsUnsaved.At(VARIANT)[3] = 5;
  EXPECT_EQ(GunLevelChecks::GetGunVariantLevel(3), 1);
  EXPECT_EQ(GunLevelChecks::GetSpecificGunLevel(3), 1 + 9);
}

TEST_F(GunStatsTest, EnemyHealthGrowsAFifthPerLevelBelowTheRecommendation) {
  SetLevels(0, 1, 0);  // level 10
  // The gun's level is 1 + 9 * 1 = 10. Each missing level adds 0.2, so 13 gives 1 + 3 * 0.2 = 1.6.
  // A gap of two is not yet critical, a gap of three is, and a gun above the recommendation stays
  // at 1.
  const struct {
    int recommended;
    float multiplier;
    bool critical;
  } cases[] = {{9, 1.0f, false},  {10, 1.0f, false}, {11, 1.2f, false},
               {12, 1.4f, false}, {13, 1.6f, true},  {15, 2.0f, true}};
  for (auto c : cases) {
    // Must come before both checks: the multiplier is a static field, and the critical check takes
    // no recommended level of its own.
    GunLevelChecks::SetDummyHealthMultiplier(c.recommended);
    EXPECT_FLOAT_EQ(GunLevelChecks::dummyHealthMultiplier, c.multiplier) << c.recommended;
    EXPECT_EQ(GunLevelChecks::IsGunLevelCriticallyLow(), c.critical) << c.recommended;
  }
}

TEST_F(GunStatsTest, TwoPassesMarkOnlyTheBestPriorityBelowItsThreshold) {
  // The first pass lets all five buttons compete for the best priority, and its answers are
  // dropped because a later button may still beat an earlier one. The second pass reads who won.
  // Both static fields are reset first, or the winner of a previous call would carry over.
  auto secondPass = [](int partLevel) {
    GunPartUpgradeRecommendations::isAPartCurrentlyRecommended = false;
    GunPartUpgradeRecommendations::currentlyRecommendedPartPriority = 10;
    const int level = GunLevelChecks::GetCurrentGunLevel();
    for (int b = 0; b < 5; ++b)
      GunPartUpgradeRecommendations::GetIsPartUpgradeRecommended(b, partLevel, level);
    std::string marked;
    for (int b = 0; b < 5; ++b)
      marked += GunPartUpgradeRecommendations::GetIsPartUpgradeRecommended(b, partLevel, level) ? 'x' : '.';
    return marked;
  };
  SetLevels(0, 0, 0);  // adjusted level 5
  EXPECT_EQ(GunLevelChecks::GetCurrentGunLevelForRecommendedUpgrades(1), 5);
  EXPECT_EQ(secondPass(0), "..x..");  // the usp's button c holds priority 1
  EXPECT_EQ(secondPass(1), ".....");  // 1 / 5 = 0.2 is above every threshold
  EXPECT_FALSE(GunPartUpgradeRecommendations::isAPartCurrentlyRecommended);

  // A ratio exactly on its threshold is not below it; other priorities never count.
  EXPECT_FALSE(GunPartUpgradeRecommendations::isPartRecommended(1, 50, 9));
  // For priority 1 the threshold is 9 / 50 = 0.18, so 8 / 50 = 0.16 lies below it.
  EXPECT_TRUE(GunPartUpgradeRecommendations::isPartRecommended(1, 50, 8));
  EXPECT_FALSE(GunPartUpgradeRecommendations::isPartRecommended(6, 50, 0));
  globalVar.gunNum = 9;  // the colt has no priority row
  EXPECT_FALSE(GunPartUpgradeRecommendations::GetIsPartUpgradeRecommended(0, 0, 1));
}

TEST_F(GunStatsTest, ASavedLoadoutIsRestoredIntoTheGunItWasSavedFrom) {
  // Static state outlives a single test, so "nothing saved" is set explicitly.
  GunLevelChanger::savedGunNum = -1;
  GunLevelChanger::ResetGunPartLevelsToSavedValues();  // nothing saved yet: nothing written
  EXPECT_TRUE(LoggedErrorContaining("call SaveGunPartLevels first"));
  // Drops the expected error so that the final check covers only the saves and restores below.
  errors.clear();

  // Gun 5 is the bystander. It is set first because SaveGunPartLevels takes no gun, and gun 4 must
  // be current when it runs.
  SetLevels(5, 1, 0);
  SetLevels(4, 3, 2);
  // Differs from the other parts' 3, so a restore that mixed up the parts would show.
  globalVar.partUpgradeLevelsUnsaved.At(TRIGGER)[4] = 6;
  GunLevelChanger::SaveGunPartLevels();
  SetLevels(4, 0, 0);
  GunLevelChanger::ResetGunPartLevelsToSavedValues();
  EXPECT_EQ(globalVar.partUpgradeLevelsUnsaved.At(TRIGGER)[4], 6);
  EXPECT_EQ(globalVar.partUpgradeLevelsUnsaved.At(VARIANT)[4], 2);

  // The current gun changes before the restore: the saved gun gets its levels back, the other keeps its own.
  SetLevels(4, 0, 0);
  globalVar.gunNum = 5;
  // Restores from the same save a second time, so the first restore must not have used it up.
  GunLevelChanger::ResetGunPartLevelsToSavedValues();
  EXPECT_EQ(globalVar.partUpgradeLevelsUnsaved.At(BULLET)[4], 3);
  EXPECT_EQ(globalVar.partUpgradeLevelsUnsaved.At(TRIGGER)[4], 6);
  // Levels 3 and 2 here would mean that the restore had followed the current gun instead of the
  // saved one.
  EXPECT_EQ(globalVar.partUpgradeLevelsUnsaved.At(BULLET)[5], 1);
  EXPECT_EQ(globalVar.partUpgradeLevelsUnsaved.At(VARIANT)[5], 0);
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace game

/*
 * Pins what upgrades, variants and guns cost, and the loading tips. The part tests read a cash
 * ladder and a gold ladder for the same gun and kind: cash pays for the levels up to 6 and gold
 * for level 7. One test adds these up per gun, the next checks single ladders, and the last two
 * compare price constants and texts directly.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "game/data/global_data.h"
#include "game/data/gun_keys.h"
#include "game/data/gun_prices.h"

namespace game {
namespace {

using enum PartUpgradeTypes;

// The kinds that may be for sale. A gun sells only five of them, and which five differs from gun
// to gun.
constexpr PartUpgradeTypes kUpgradeKinds[] = {BULLET,  MAGAZINE, BARREL, TRIGGER, COMPONENTS,
                                              SHOTNUM, STOCK,    WEIGHT, ACTION};

// Adds entries 0 to 6; the end iterator excludes entry 7, the level bought with gold.
int CashToLevelSix(const PartPriceLadder& ladder) {
  return std::accumulate(ladder.begin(), ladder.begin() + 7, 0);
}

TEST(PartPrices, EachGunSellsFivePartsOnTheButtonLadders) {
  int ladders = 0;
  for (std::string_view gun : kGunKeys) {
    int cash = 0;
    int gold = 0;
    int sold = 0;
    for (PartUpgradeTypes kind : kUpgradeKinds) {
      const PartPriceLadder* cashLadder = globalData::FindPartPricing(gun, kind);
      const PartPriceLadder* goldLadder = globalData::FindPartPricingGold(gun, kind);
      // A part is sold in both currencies or in neither, as cash alone could not reach level 7.
      EXPECT_EQ(cashLadder == nullptr, goldLadder == nullptr) << gun << " " << static_cast<int>(kind);
      if (cashLadder == nullptr) continue;
      ++sold;
      EXPECT_EQ((*cashLadder)[0], 0);
      EXPECT_EQ((*cashLadder)[7], 0);
      EXPECT_EQ(*goldLadder, (PartPriceLadder{0, 0, 0, 0, 0, 0, 0, 20}));
      cash += CashToLevelSix(*cashLadder);
      gold += (*goldLadder)[7];
    }
    ladders += sold;
    if (gun == "colt") {
      EXPECT_EQ(sold, 0);
    } else {
      EXPECT_EQ(sold, 5) << gun;
      // For the usp this is 10250 + 10050 + 9900 + 10050 + 10000. Other guns swap in other parts
      // but must reach the same total.
      EXPECT_EQ(cash, 50250) << gun;
      // Five parts at 20 gold for their last level.
      EXPECT_EQ(gold, 100) << gun;
      // These two kinds are sold for each gun but the colt; the other three vary.
      EXPECT_NE(globalData::FindPartPricing(gun, BULLET), nullptr);
      EXPECT_NE(globalData::FindPartPricing(gun, COMPONENTS), nullptr);
    }
  }
  // Nine guns with five parts each; the colt adds none.
  EXPECT_EQ(ladders, 45);
  EXPECT_EQ(globalData::FindPartPricing("usp", VARIANT), nullptr);
  EXPECT_EQ(globalData::FindPartPricing("usp", EMPTY), nullptr);
  // A real part kind with rows of statistics for the usp, yet not for sale on it.
  EXPECT_EQ(globalData::FindPartPricing("usp", SHOTNUM), nullptr);
  EXPECT_EQ(globalData::FindPartPricing("nogun", BULLET), nullptr);
}

TEST(PartPrices, ButtonLaddersAndSpotPrices) {
  struct Row {
    std::string_view gun;
    PartUpgradeTypes kind;
    int toLevelSix;
  };
  // The sums cover entries 0 to 6. Equal sums do not prove equal ladders, so the checks after the
  // loop compare two pairs entry by entry.
  constexpr Row kRows[] = {
      {"usp", BULLET, 10250},  {"usp", MAGAZINE, 10050},   {"usp", BARREL, 9900},
      {"usp", TRIGGER, 10050}, {"usp", COMPONENTS, 10000}, {"m590", SHOTNUM, 10050},
      {"hunter", STOCK, 9900}, {"mp5", ACTION, 10050},     {"m590", MAGAZINE, 10050},
  };
  for (const Row& row : kRows) {
    EXPECT_EQ(CashToLevelSix(*globalData::FindPartPricing(row.gun, row.kind)), row.toLevelSix)
        << row.gun << " " << static_cast<int>(row.kind);
  }
  EXPECT_EQ(*globalData::FindPartPricing("m590", SHOTNUM), *globalData::FindPartPricing("usp", MAGAZINE));
  EXPECT_EQ(*globalData::FindPartPricing("hunter", STOCK), *globalData::FindPartPricing("usp", BARREL));
  // The index is the level being bought, so this is the price of level 3.
  EXPECT_EQ((*globalData::FindPartPricing("usp", BULLET))[3], 1150);
  EXPECT_EQ((*globalData::FindPartPricing("m4", STOCK))[6], 3700);
}

TEST(GunPrices, VariantAndGunPrices) {
  // The rows must follow the order of kGunKeys, because the loop picks the gun's name by the same
  // index.
  constexpr std::array<std::array<int, 2>, 9> kVariants = {{
      {globalPrice::price_gold_usp_jackal, globalPrice::price_gold_usp_thunder},
      {globalPrice::price_gold_m590_rocker, globalPrice::price_gold_m590_viking},
      {globalPrice::price_gold_micro_viper, globalPrice::price_gold_micro_hellfire},
      {globalPrice::price_gold_hunter_quillane, globalPrice::price_gold_hunter_rattlesnake},
      {globalPrice::price_gold_glock_alpine, globalPrice::price_gold_glock_boss},
      {globalPrice::price_gold_m4_warthog, globalPrice::price_gold_m4_fallenking},
      {globalPrice::price_gold_cx9_amazon, globalPrice::price_gold_cx9_junglecat},
      {globalPrice::price_gold_m14_reaper, globalPrice::price_gold_m14_pharaoh},
      {globalPrice::price_gold_mp5_badger, globalPrice::price_gold_mp5_madness},
  }};
  for (int g = 0; g < 9; ++g) {
    // The second variant costs 30 gold more than the first, 25 for the hunter. The usp's first
    // costs 15, so its second costs 45.
    EXPECT_EQ(kVariants[g][1] - kVariants[g][0], kGunKeys[g] == "hunter" ? 25 : 30) << kGunKeys[g];
  }
  EXPECT_EQ(globalPrice::price_gold_usp_jackal, 15);
  EXPECT_EQ(globalPrice::price_gold_mp5_madness, 70);
  EXPECT_EQ(globalPrice::price_gold_guns, (std::array<int32_t, 7>{3, 6, 10, 30, 40, 50, 60}));
  // Ties list positions to the named constants: entry 3 is the hunter at 30 and entry 6 the cx9 at
  // 60.
  EXPECT_EQ(globalPrice::price_gold_guns[3], globalPrice::price_gold_gun_hunter);
  EXPECT_EQ(globalPrice::price_gold_guns[6], globalPrice::price_gold_gun_cx9);
}

TEST(LoadingTips, NineteenTipsWithTheirTypography) {
  // ASSERT ends the test on a wrong size, so the indexed reads below never run past the end.
  ASSERT_EQ(globalData::proTips.size(), 19u);
  EXPECT_EQ(globalData::proTips.front(), "Change movement sensitivity in the pause menu");
  EXPECT_EQ(globalData::proTips.back(), "Enjoying POLVAR? Give us a 5 star rating <3");
  // Curly and straight quotes are different characters, so a tip retyped with the wrong kind fails
  // here; tip 17 keeps straight ones.
  EXPECT_EQ(globalData::proTips[3], "Don\u2019t forget to collect your achievement rewards for extra gold");
  EXPECT_EQ(globalData::proTips[9], "Experiencing lag? Change \u201Cquality\u201D to low in POLVAR settings");
  EXPECT_EQ(globalData::proTips[17], "Join the POLVAR community on discord (See 'Info' link in main menu)");
}

}  // namespace
}  // namespace game

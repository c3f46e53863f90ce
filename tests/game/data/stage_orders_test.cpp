/*
 * Pins the campaign tables that give each gun its order of stage keys and cut that order into
 * sectors. A sector stores just a count of keys, so its first position is the sum of the counts
 * before it; the lookup tests follow that path from key to index to sector and back to a key.
 * Other tests check the rules for tiers, gold, visited flags and button priorities. The last one
 * puts star counts on the default stage records and runs the mastery check over them.
 */
#include "game/data/stage_orders.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <set>
#include <string>

#include "game/data/gun_keys.h"
#include "game/data/stage_table.h"

namespace game {
namespace {

int SumOf(std::span<const int> values) { return std::accumulate(values.begin(), values.end(), 0); }

TEST(StageOrders, EveryGunHasItsKeysSectorsAndSectorRows) {
  // keysInSectors may be smaller than keys. For cx9 the ten sectors add up to 52 of 53 keys, which
  // leaves one key past the last sector; colt has one sector of 5 for 16 keys, which leaves
  // eleven.
  struct Row {
    std::string_view gun;
    int keys;
    int sectors;
    int keysInSectors;
    bool hasSectorRows;
  };
  constexpr Row kRows[] = {
      {"usp", 79, 17, 79, true},    {"m590", 61, 14, 61, true},  {"micro", 67, 15, 67, true},
      {"hunter", 66, 18, 66, true}, {"glock", 67, 14, 67, true}, {"m4", 77, 20, 77, true},
      {"cx9", 53, 10, 52, true},    {"m14", 51, 8, 50, false},   {"mp5", 49, 8, 48, false},
      {"colt", 16, 1, 5, false},
  };
  // An ASSERT, because the loop below indexes Campaigns() with the row number and must not run on
  // a shorter table.
  ASSERT_EQ(Campaigns().size(), std::size(kRows));
  int allKeys = 0;
  for (size_t i = 0; i < std::size(kRows); ++i) {
    const Row& row = kRows[i];
    SCOPED_TRACE(std::string(row.gun));
    const GunCampaign& campaign = Campaigns()[i];
    EXPECT_EQ(campaign.gun, kGunKeys[i]);
    // Comparing addresses shows that the lookup returns the table's own entry and not a copy.
    EXPECT_EQ(FindCampaign(row.gun), &campaign);
    EXPECT_EQ(static_cast<int>(campaign.stageOrder.size()), row.keys);
    EXPECT_EQ(static_cast<int>(campaign.sectorOrder.size()), row.sectors);
    EXPECT_EQ(SumOf(campaign.sectorOrder), row.keysInSectors);
    const size_t sectorRows = row.hasSectorRows ? campaign.sectorOrder.size() : 0;
    EXPECT_EQ(campaign.sectorVariantLockout.size(), sectorRows);
    EXPECT_EQ(campaign.sectorMasteryReward.size(), sectorRows);
    std::set<std::string_view> distinct(campaign.stageOrder.begin(), campaign.stageOrder.end());
    // StageIndexOf gives one position per key, so a second copy of a key could not be reached
    // through it.
    EXPECT_EQ(distinct.size(), campaign.stageOrder.size()) << "a stage key appears twice";
    if (row.gun != "colt") {
      EXPECT_EQ(campaign.stageOrder.back(), "WAVES");
    }
    allKeys += row.keys;
  }
  EXPECT_EQ(allKeys, 586);
  EXPECT_EQ(FindCampaign("deagle"), nullptr);
}

TEST(StageOrders, StageIndexLookupFindsPositionsAndMissesOutsideTheOrder) {
  EXPECT_EQ(StageIndexOf("usp", "j15"), 0);
  EXPECT_EQ(StageIndexOf("usp", "sBOSS12"), 3);
  EXPECT_EQ(StageIndexOf("usp", "WAVES"), 78);
  EXPECT_EQ(StageIndexOf("hunter", "gauntlet_alpha"), 45);
  EXPECT_EQ(StageIndexOf("m590", "s23"), 5);
  EXPECT_EQ(StageIndexOf("colt", "s5"), 15);
  EXPECT_EQ(StageIndexOf("usp", "j23"), -1);  // a stage record no order names
  EXPECT_EQ(StageIndexOf("usp", "gauntlet_alpha"), -1);
  EXPECT_EQ(StageIndexOf("colt", "WAVES"), -1);
  EXPECT_EQ(StageIndexOf("nogun", "j1"), -1);

  EXPECT_EQ(StageKeyAt("mp5", 48), "WAVES");
  EXPECT_EQ(StageKeyAt("cx9", 0), "j17");
  // The 79 keys of usp take positions 0 to 78. A position beyond either end gives an empty key,
  // just as an unknown key gives the index -1.
  EXPECT_EQ(StageKeyAt("usp", 79), "");
  EXPECT_EQ(StageKeyAt("usp", -1), "");
}

TEST(StageOrders, SectorLookupsFollowTheRunningSums) {
  const GunCampaign& usp = *FindCampaign("usp");
  // Sector 0 of usp holds four stages at positions 0 to 3, so index 4 is already the first stage
  // of sector 1.
  EXPECT_EQ(SectorOfIndex(usp, 3), 0);
  EXPECT_EQ(SectorOfIndex(usp, 4), 1);
  EXPECT_EQ(SectorFirstPosition(usp, 1), 4);
  EXPECT_EQ(SectorOfIndex(usp, 78), 16);
  EXPECT_EQ(SectorFirstPosition(usp, 16), 78);
  const GunCampaign& hunter = *FindCampaign("hunter");
  EXPECT_EQ(SectorOfIndex(hunter, 45), 11);
  // A sector may hold a single stage: here gauntlet_alpha at position 45 is the whole of sector
  // 11.
  EXPECT_EQ(hunter.sectorOrder[11], 1);

  // Keys after the last sector map to the last sector, whose own stages end before them.
  struct Beyond {
    std::string_view gun;
    int index;
    int sector;
    int sectorStart;
  };
  constexpr Beyond kBeyond[] = {
      {"cx9", 52, 9, 45}, {"m14", 50, 7, 46}, {"mp5", 48, 7, 41}, {"colt", 15, 0, 0}};
  for (const Beyond& row : kBeyond) {
    SCOPED_TRACE(std::string(row.gun));
    const GunCampaign& campaign = *FindCampaign(row.gun);
    EXPECT_EQ(SectorOfIndex(campaign, row.index), row.sector);
    EXPECT_EQ(SectorFirstPosition(campaign, row.sector), row.sectorStart);
    // Start plus count is the first position after the sector, and it must not lie beyond the
    // index. For cx9 that is 45 + 7 = 52, which is below 52 + 1; for colt it is 0 + 5 = 5, far
    // below 16.
    EXPECT_LT(row.sectorStart + campaign.sectorOrder[row.sector], row.index + 1);
  }
}

TEST(StageOrders, SectorTiersAndMasteryGoldFollowTheirRules) {
  for (const GunCampaign& campaign : Campaigns()) {
    SCOPED_TRACE(std::string(campaign.gun));
    // Guns without sector rows skip this loop. Reading sectorMasteryReward with the same k relies
    // on both tables having equal length, which the first test checks.
    for (size_t k = 0; k < campaign.sectorVariantLockout.size(); ++k) {
      const int tier = campaign.sectorVariantLockout[k];
      EXPECT_TRUE(tier >= 1 && tier <= 3);
      if (k > 0) {
        EXPECT_GE(tier, campaign.sectorVariantLockout[k - 1]) << "tiers never fall along a campaign";
      }
      const int gold = campaign.sectorMasteryReward[k];
      if (campaign.gun == "usp" && k == 0) {
        EXPECT_EQ(gold, 0);
      } else {
        EXPECT_TRUE(gold == 1 || gold == 2) << "sector " << k;
      }
    }
  }
  const GunCampaign& m4 = *FindCampaign("m4");
  EXPECT_EQ(m4.sectorVariantLockout.back(), 3);
  EXPECT_EQ(m4.sectorOrder[7], 5);
  EXPECT_EQ(StageKeyAt("m4", SectorFirstPosition(m4, 7)), "j4");
}

TEST(StageOrders, ChallengeVisitedAndUpgradePriorityTables) {
  EXPECT_EQ(challengeStageArray.front(), "s3");
  EXPECT_EQ(challengeStageArray[4], "j1");
  EXPECT_EQ(challengeStageArray.back(), "j16");

  const auto usp = DefaultSectorIsVisited("usp");
  EXPECT_TRUE(usp[0]);
  // Together with usp[0] being set, a count of one proves that the other sectors start unvisited.
  EXPECT_EQ(std::count(usp.begin(), usp.end(), true), 1);
  for (std::string_view gun : kGunKeys) {
    if (gun == "usp") continue;
    const auto flags = DefaultSectorIsVisited(gun);
    EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 0) << gun;
  }

  // Each gun's five buttons hold the priorities 1 to 5 once each.
  for (const auto& row : partRecommendedUpgradeOrdering) {
    // The sort works on a copy, so the table keeps its button order for the checks after the loop.
    std::array<int, kUpgradeButtons> sorted = row;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::array<int, kUpgradeButtons>{1, 2, 3, 4, 5}));
  }
  EXPECT_EQ(partRecommendedUpgradeOrdering[0], (std::array<int, kUpgradeButtons>{5, 4, 1, 2, 3}));
  EXPECT_EQ(partRecommendedUpgradeOrdering[3], (std::array<int, kUpgradeButtons>{4, 3, 2, 1, 5}));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(StageOrders, ASectorIsMasteredWhenEachStageHasTheStarsItsKindNeeds) {
  // std::less<> lets the map be searched with a string_view without building a std::string for
  // each lookup.
  std::map<std::string, StageData, std::less<>> usp;
  for (auto& [key, record] : DefaultStageRecords("usp")) usp.emplace(key, record);
  // IsSectorMastered gets its records through this callback, so the test decides which stars it
  // sees. A key without a record must give nullptr.
  const auto find = [&](std::string_view key) -> const StageData* {
    const auto it = usp.find(key);
    return it == usp.end() ? nullptr : &it->second;
  };
  const GunCampaign& campaign = *FindCampaign("usp");
  auto stars = [&](std::string_view key, int n) { usp.find(key)->second.starCount = n; };

  // Sector 0: three NORMAL stages and the boss "sBOSS12".
  for (std::string_view key : {"j15", "s50", "s51"}) stars(key, 3);
  // One star is enough for the boss where a NORMAL stage needs three, so 3, 3, 3 and 1 master the
  // sector.
  stars("sBOSS12", 1);
  EXPECT_TRUE(IsSectorMastered(campaign, 0, find));
  stars("s51", 2);
  EXPECT_FALSE(IsSectorMastered(campaign, 0, find)) << "a NORMAL stage needs three stars";
  // With s51 back at three stars, the boss is the one stage left that can hold the sector back.
  stars("s51", 3);
  stars("sBOSS12", 0);
  EXPECT_FALSE(IsSectorMastered(campaign, 0, find));

  // A pip stage is mastered with one star although its kind is NORMAL.
  StageData pip = usp.find("j19")->second;
  ASSERT_EQ(pip.stageTarget, StageTarget::PIP);
  pip.starCount = 1;
  EXPECT_TRUE(IsStageMastered(pip));

  // A stage whose record is not found counts as not mastered. Sector numbers outside the campaign
  // also give false, both -1 and the first number past the end, which is 17 for usp.
  EXPECT_FALSE(IsSectorMastered(campaign, 1, [](std::string_view) { return nullptr; }));
  EXPECT_FALSE(IsSectorMastered(campaign, -1, find));
  EXPECT_FALSE(IsSectorMastered(campaign, int(campaign.sectorOrder.size()), find));
}

}  // namespace
}  // namespace game

/*
 * Checks the stage records that each gun starts with. DefaultStageRecords returns a gun's records
 * as a list of key and record pairs, and DefaultStageRecord looks up one of them by gun and key.
 * Counts, order and general rules are checked over whole lists, single stages by key. The campaign
 * orders are read as well, because each key they name needs a record, while a record may exist
 * that no order names.
 */
#include "game/data/stage_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/data/gun_keys.h"
#include "game/data/stage_orders.h"

namespace game {
namespace {

// Reports a missing record with its gun and key and returns a blank one in its place. The check is
// an EXPECT because a gtest ASSERT cannot be used in a function that returns a value.
StageData Record(std::string_view gun, std::string_view key) {
  std::optional<StageData> record = DefaultStageRecord(gun, key);
  EXPECT_TRUE(record.has_value()) << gun << " " << key;
  return record.value_or(StageData{});
}

// Recognises a record that still has the stock content, with 250 in value1 and 50 in value3; one
// differing field is enough for false. That is why usp's j15 does not count: it has its own title
// and starts as NEW. value() throws on an empty optional, so the record must have a reward.
bool IsPlaceholder(const StageData& d) {
  const StageReward& r = d.stageReward.value();
  return d.title == "Shoot Fast" && d.stageAccess == StageAccess::LOCKED && d.stageVariantRequired == 0 &&
         d.stageType == StageType::NORMAL && d.stageTarget == StageTarget::NORMAL && d.score == 0 &&
         d.starCount == 0 && d.gunLevelRecommendation == 0 && d.dummiesInStage == 0 &&
         r.rewardType1 == RewardType::MONEY && r.rewardType2 == RewardType::MONEY &&
         r.rewardType3 == RewardType::MONEY && r.value1 == 250 && r.value2 == 0 && r.value3 == 50 &&
         !r.isBoss && r.gunNum == -1;
}

TEST(StageTable, CountsByGunAndKindMatchTheDesign) {
  // The columns overlap. The four kinds besides NORMAL and the normal column add up to the
  // records, for usp 65 + 12 + 7 + 1 + 0 = 85, while pip counts a target and placeholder counts
  // content, both within the normal stages.
  struct Row {
    int records, normal, pip, boss, hell, survival, gauntlet, placeholder;
  };
  constexpr Row kRows[kGunCount] = {
      {85, 65, 4, 12, 7, 1, 0, 54}, {65, 49, 2, 10, 5, 1, 0, 46}, {68, 51, 1, 11, 5, 1, 0, 50},
      {72, 51, 4, 16, 3, 1, 1, 47}, {68, 51, 4, 12, 4, 1, 0, 47}, {78, 56, 2, 18, 3, 1, 0, 54},
      {54, 41, 1, 12, 0, 1, 0, 40}, {52, 39, 1, 12, 0, 1, 0, 38}, {56, 45, 5, 10, 0, 1, 0, 40},
      {17, 17, 0, 0, 0, 0, 0, 17},
  };
  int total = 0;
  for (int g = 0; g < kGunCount; ++g) {
    SCOPED_TRACE(std::string(kGunKeys[g]));
    const StageRecords records = DefaultStageRecords(kGunKeys[g]);
    Row count{};
    std::set<std::string> keys;
    for (const auto& [key, d] : records) {
      keys.insert(key);
      // Stops before IsPlaceholder below, whose value() would throw on a record without a reward.
      ASSERT_TRUE(d.stageReward.has_value()) << key;
      count.records++;
      // Each comparison adds 0 or 1, so one record can raise several counters, such as normal and
      // placeholder.
      count.normal += d.stageType == StageType::NORMAL;
      count.pip += d.stageTarget == StageTarget::PIP;
      count.boss += d.stageType == StageType::BOSS;
      count.hell += d.stageType == StageType::HELL;
      count.survival += d.stageType == StageType::SURVIVAL;
      count.gauntlet += d.stageType == StageType::GAUNTLET;
      count.placeholder += IsPlaceholder(d);
    }
    const Row& want = kRows[g];
    EXPECT_EQ(count.records, want.records);
    EXPECT_EQ(count.normal, want.normal);
    EXPECT_EQ(count.pip, want.pip);
    EXPECT_EQ(count.boss, want.boss);
    EXPECT_EQ(count.hell, want.hell);
    EXPECT_EQ(count.survival, want.survival);
    EXPECT_EQ(count.gauntlet, want.gauntlet);
    EXPECT_EQ(count.placeholder, want.placeholder);
    EXPECT_EQ(keys.size(), records.size()) << "a stage key appears twice";
    EXPECT_EQ(records.front().first, "0");
    EXPECT_TRUE(IsPlaceholder(records.front().second));
    // Every key of the gun's campaign has a record.
    for (std::string_view key : FindCampaign(kGunKeys[g])->stageOrder) {
      // The check runs from order to records and not back, since usp has 85 records for the 79
      // keys of its order.
      EXPECT_TRUE(keys.count(std::string(key))) << key;
    }
    total += count.records;
  }
  EXPECT_EQ(total, 615);
  EXPECT_TRUE(DefaultStageRecords("nogun").empty());
}

TEST(StageTable, KeysComeInDictionaryOrder) {
  const StageRecords usp = DefaultStageRecords("usp");
  // This is not the order of the keys as text: WAVES comes last, although its capital letter would
  // sort before j and s. A binary search by key on this list would therefore go wrong.
  EXPECT_EQ(usp[1].first, "j1");
  EXPECT_EQ(usp[23].first, "j23");
  EXPECT_EQ(usp[24].first, "s1");
  EXPECT_EQ(usp[64].first, "s51");
  EXPECT_EQ(usp[65].first, "sBOSS12");
  EXPECT_EQ(usp.back().first, "WAVES");
  const StageRecords mp5 = DefaultStageRecords("mp5");
  EXPECT_EQ(mp5[mp5.size() - 3].first, "sBOSS1");
  EXPECT_EQ(mp5[mp5.size() - 2].first, "sBOSS2");
  EXPECT_EQ(DefaultStageRecords("colt").back().first, "s5");
}

TEST(StageTable, OnlyTheFirstStageStartsOpen) {
  int open = 0;
  for (std::string_view gun : kGunKeys) {
    for (const auto& [key, d] : DefaultStageRecords(gun)) {
      if (d.stageAccess == StageAccess::LOCKED) continue;
      ++open;
      EXPECT_EQ(gun, "usp");
      EXPECT_EQ(key, "j15");
      EXPECT_EQ(d.stageAccess, StageAccess::NEW);
      EXPECT_EQ(d.title, "Training Day");
    }
  }
  // The checks in the loop body run just for records that are not LOCKED, so without this count a
  // table with no open stage would pass.
  EXPECT_EQ(open, 1);
}

TEST(StageTable, SpotRecords) {
  const StageData chopper = Record("usp", "sBOSS12");
  EXPECT_EQ(chopper.stageType, StageType::BOSS);
  EXPECT_EQ(chopper.title, "The Chopper");
  EXPECT_EQ(chopper.gunLevelRecommendation, 0);
  EXPECT_EQ(chopper.dummiesInStage, 0);
  EXPECT_EQ(chopper.stageReward->value1, 250);
  EXPECT_EQ(chopper.stageReward->value2, 0);
  EXPECT_EQ(chopper.stageReward->value3, 0);

  EXPECT_EQ(Record("usp", "jBOSS7").dummiesInStage, 1);
  EXPECT_EQ(Record("usp", "jBOSS13").dummiesInStage, 0);
  // The key does not settle the kind: jBOSS13 is HELL while sBOSS12 is BOSS. Code has to read
  // stageType.
  EXPECT_EQ(Record("usp", "jBOSS13").stageType, StageType::HELL);

  const StageData pip = Record("glock", "j23");
  EXPECT_EQ(pip.stageTarget, StageTarget::PIP);
  // PIP is a target and not a kind, so stageType stays NORMAL.
  EXPECT_EQ(pip.stageType, StageType::NORMAL);
  EXPECT_EQ(pip.stageReward->value1, 500);
  EXPECT_EQ(pip.stageReward->value3, 0);

  const StageData s23 = Record("m590", "s23");
  EXPECT_EQ(s23.stageTarget, StageTarget::NORMAL);
  // The same 500 and 0 as the pip stage above, yet the target is NORMAL, so a reward does not tell
  // whether a stage is a pip stage.
  EXPECT_EQ(s23.stageReward->value1, 500);
  EXPECT_EQ(s23.stageReward->value3, 0);

  const StageData gauntlet = Record("hunter", "gauntlet_alpha");
  EXPECT_EQ(gauntlet.stageType, StageType::GAUNTLET);
  EXPECT_EQ(gauntlet.gunLevelRecommendation, 0);
  EXPECT_EQ(gauntlet.dummiesInStage, 84);
  EXPECT_EQ(gauntlet.stageReward->rewardType1, RewardType::GOLD);
  EXPECT_EQ(gauntlet.stageReward->value1, 15);

  const StageData hell = Record("micro", "sBOSS6");
  EXPECT_EQ(hell.stageType, StageType::HELL);
  EXPECT_EQ(hell.gunLevelRecommendation, 12);
  EXPECT_EQ(hell.dummiesInStage, 20);
  EXPECT_EQ(hell.stageReward->rewardType1, RewardType::MONEY);
  EXPECT_EQ(hell.stageReward->value1, 1000);
  EXPECT_EQ(hell.stageReward->rewardType2, RewardType::GOLD);
  // A record can pay in two currencies at once, here 1000 money and 5 gold, each amount paired
  // with the reward type of the same number.
  EXPECT_EQ(hell.stageReward->value2, 5);

  const StageData orphan = Record("mp5", "sBOSS2");
  EXPECT_EQ(orphan.stageType, StageType::BOSS);
  EXPECT_EQ(orphan.stageReward->rewardType1, RewardType::GOLD);
  EXPECT_EQ(orphan.stageReward->value1, 8);

  EXPECT_TRUE(IsPlaceholder(Record("colt", "j11")));
  // An unknown key gives an empty optional, not a blank record. colt has no WAVES stage at all.
  EXPECT_FALSE(DefaultStageRecord("colt", "WAVES").has_value());
  EXPECT_FALSE(DefaultStageRecord("usp", "j24").has_value());
}

TEST(StageTable, WavesAndBossRecordsFollowTheirRules) {
  for (std::string_view gun : kGunKeys) {
    SCOPED_TRACE(std::string(gun));
    int survival = 0;
    for (const auto& [key, d] : DefaultStageRecords(gun)) {
      if (d.stageType == StageType::NORMAL) continue;
      EXPECT_EQ(d.stageReward->value3, 0) << key << ": chest stages pay no mastery cash";
      // Since the loop has skipped the NORMAL kind, this also proves that pip targets occur on
      // NORMAL stages alone.
      EXPECT_EQ(d.stageTarget, StageTarget::NORMAL) << key;
      if (d.stageType == StageType::SURVIVAL) {
        ++survival;
        EXPECT_EQ(key, "WAVES");
        EXPECT_EQ(d.gunLevelRecommendation, 40);
      } else if (gun == "m14" || gun == "mp5") {
        // Boss records of m14 and mp5 hold zero for level and dummies, whereas other guns can have
        // real numbers there, such as 12 and 20 for micro's sBOSS6.
        EXPECT_EQ(d.gunLevelRecommendation, 0) << key;
        EXPECT_EQ(d.dummiesInStage, 0) << key;
      }
    }
    EXPECT_EQ(survival, gun == "colt" ? 0 : 1);
  }
}

TEST(StageTable, EachCallMakesFreshRecords) {
  StageRecords first = DefaultStageRecords("usp");
  first[1].second.starCount = 3;
  // The reward sits in an optional inside the record, so it is changed and checked apart from
  // starCount. If calls shared their records, the second list would show 3 stars and a value of 1
  // instead of 0 and 250.
  first[1].second.stageReward->value1 = 1;
  const StageRecords second = DefaultStageRecords("usp");
  EXPECT_EQ(second[1].second.starCount, 0);
  EXPECT_EQ(second[1].second.stageReward->value1, 250);
}

}  // namespace
}  // namespace game

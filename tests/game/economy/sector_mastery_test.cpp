// Sector mastery: which stages count, which sector the prompt offers, that its gold is paid once and kept,
// and the stage map's widgets.
#include "game/economy/sector_mastery.h"

#include <gtest/gtest.h>

#include "economy_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/stage_orders.h"

namespace game {
namespace {

// Each helper goes through the gun that globalVar.gunNum selects at the moment of the call, so a
// test that changes gunNum redirects Stage, Master and Check together. The helpers write straight
// into globalVar, the same state the manager judges.
class SectorMasteryTest : public testing::EconomyTest {
 protected:
  StageData& Stage(const std::string& key) { return globalVar.stageData.At(std::string(Gun())).At(key); }
  std::string_view Gun() const { return globalVar.guns[size_t(globalVar.gunNum)]; }
  // Three stars are enough for any target: a normal stage with a normal target needs all three,
  // while the PIP and boss rows tested below already pass with one.
  void Master(int sector) {
    for (const std::string& key : SectorMasteryManager::GetSectorStages(sector)) Stage(key).starCount = 3;
  }
  // The three references are outputs. They are overwritten on a false result too, so a caller
  // cannot keep a value from an earlier check.
  bool Check(int& sector, std::string& name, int& gold) {
    return SectorMasteryManager::CheckIfASectorIsMasteredForGun(globalVar.gunNum, sector, name, gold);
  }
};

TEST_F(SectorMasteryTest, AStageCountsByItsTypeTargetAndStars) {
  struct Row {
    StageType type;
    StageTarget target;
    int stars;
    bool mastered;
  };
  constexpr Row kRows[] = {
      {StageType::NORMAL, StageTarget::NORMAL, 2, false}, {StageType::NORMAL, StageTarget::NORMAL, 3, true},
      {StageType::NORMAL, StageTarget::PIP, 1, true},     {StageType::NORMAL, StageTarget::PIP, 0, false},
      {StageType::BOSS, StageTarget::NORMAL, 1, true},    {StageType::HELL, StageTarget::NORMAL, 0, false},
  };
  // The rows sit on both sides of each threshold: two stars fail and three pass for a normal
  // target, while a PIP target turns at one star. The streamed type and stars tell which row
  // failed, since EXPECT_EQ lets the loop go on.
  for (const Row& row : kRows) {
    StageData sd;
    sd.stageType = row.type;
    sd.stageTarget = row.target;
    sd.starCount = row.stars;
    EXPECT_EQ(SectorMasteryManager::IsStageMastered(sd), row.mastered) << int(row.type) << " " << row.stars;
  }
}

TEST_F(SectorMasteryTest, TheFirstMasteredSectorWithGoldIsOfferedAndPaidOnceAcrossARestart) {
  // These starting values are ones the check must not leave behind: with no offer it has to reset
  // them to 0, an empty name and 0.
  int sector = -1, gold = -1;
  std::string name = "x";
  Master(0);  // the usp's first sector pays nothing: never offered
  EXPECT_FALSE(Check(sector, name, gold));
  EXPECT_EQ(sector, 0);
  EXPECT_EQ(name, "");
  EXPECT_EQ(gold, 0);

  // Sector 3 is mastered before sector 2, so the result shows that the index decides and not the
  // order of mastering. Sector 0 is still mastered here and is passed over because it has no gold.
  Master(3);
  Master(2);
  ASSERT_TRUE(Check(sector, name, gold));
  EXPECT_EQ(sector, 2);  // the lower of the two
  EXPECT_EQ(name, "usp");
  EXPECT_EQ(gold, 1);

  engine::Object& o = engine::Object::Create("prompt");
  auto& prompt = o.AddComponent<SectorMasteryPrompt>();
  prompt.go_prompt = Child(o, "go_prompt", false);
  prompt.txt_gun = Label(o, "txt_gun");
  prompt.txt_sector = Label(o, "txt_sector");
  prompt.txt_amount = Label(o, "txt_amount");
  prompt.ShowMasteryPrompt(sector, name, gold);
  EXPECT_TRUE(prompt.go_prompt->ActiveSelf());
  EXPECT_EQ(prompt.txt_gun->text, "Mastered usp");
  // The sector is counted from zero in the data and from one on the label, so index 2 reads
  // "Sector 3".
  EXPECT_EQ(prompt.txt_sector->text, "Sector 3");
  EXPECT_EQ(prompt.txt_amount->text, "1");
  const int before = globalVar.gold;
  prompt.Button_CollectSectorMasteryReward();
  prompt.Button_CollectSectorMasteryReward();  // a double tap
  EXPECT_EQ(globalVar.gold, before + 1);
  EXPECT_FALSE(prompt.go_prompt->ActiveSelf());

  // The zeroed entry was saved with the gold.
  globalVar.SetDefaults();
  ASSERT_TRUE(globalVar.LoadGame());
  EXPECT_EQ(globalVar.gold, before + 1);
  EXPECT_EQ(globalVar.sectorMasteryReward.At("usp")[2], 0);
  // The stars are set again so that the next check does not depend on the save having held them.
  // Sector 2 now has a reward of 0 and can no longer be offered, so the choice falls on sector 3
  // with its 2 gold.
  Master(3);
  ASSERT_TRUE(Check(sector, name, gold));
  EXPECT_EQ(sector, 3);
  EXPECT_EQ(gold, 2);
}

TEST_F(SectorMasteryTest, ABossAtOneStarDoesNotMasterASectorWhoseNormalStageHasTwo) {
  const std::vector<std::string> keys = SectorMasteryManager::GetSectorStages(1);
  ASSERT_GE(keys.size(), 2u);
  // Every stage of the sector gets three stars first, so that only the two stages changed below
  // can decide the result.
  Master(1);
  Stage(keys[0]).stageType = StageType::NORMAL;
  Stage(keys[0]).starCount = 2;
  Stage(keys[1]).stageType = StageType::BOSS;
  Stage(keys[1]).starCount = 1;
  int sector = 0, gold = 0;
  std::string name;
  EXPECT_FALSE(Check(sector, name, gold));
  // Only the normal stage gains a star and the answer turns to true, which shows that the boss at
  // one star was never what held the sector back.
  Stage(keys[0]).starCount = 3;
  EXPECT_TRUE(Check(sector, name, gold));
  EXPECT_EQ(sector, 1);
}

TEST_F(SectorMasteryTest, GunsWithoutARewardRowOfferNothing) {
  for (int gun : {7, 8, 9}) {
    globalVar.gunNum = gun;
    // All sectors of the gun's campaign are mastered, so a missing reward is the only reason left
    // for a refusal.
    for (size_t s = 0; s < FindCampaign(Gun())->sectorOrder.size(); ++s) Master(int(s));
    int sector = -1, gold = -1;
    std::string name;
    EXPECT_FALSE(Check(sector, name, gold)) << gun;
    EXPECT_EQ(SectorMasteryManager::SectorReward(0), 0);
  }
}

TEST_F(SectorMasteryTest, TheMapWidgetsShowProgressRewardsLeftAndTheTierNeeded) {
  engine::Object& o = engine::Object::Create("widgets");
  auto& row = o.AddComponent<SectorMastery>();
  row.go_intel = Child(o, "go_intel");
  row.txt_progress = Label(o, "txt_progress");
  row.txt_rewardAmount = Label(o, "txt_rewardAmount");
  // The arguments are the number of stages, the number mastered and the sector's zero-based index.
  // A complete sector hides the marker and colours the whole fraction, not just its first number.
  row.UpdateSectorMastery(4, 4, 0);
  EXPECT_FALSE(row.go_intel->ActiveSelf());
  EXPECT_EQ(row.txt_progress->text, "<color=#F9DD84>4/4</color>");
  row.UpdateSectorMastery(5, 2, 0);  // the usp's first sector never shows the marker
  EXPECT_FALSE(row.go_intel->ActiveSelf());
  row.UpdateSectorMastery(5, 2, 3);
  EXPECT_TRUE(row.go_intel->ActiveSelf());
  EXPECT_EQ(row.txt_progress->text, "<color=#F9DD84>2</color>/5");
  // The amount is looked up from the sector index, not passed in: sector 3 of the usp pays 2 gold,
  // the same 2 the prompt test is offered.
  EXPECT_EQ(row.txt_rewardAmount->text, "2");

  auto& left = o.AddComponent<SectorRemainingRewards>();
  // The first element spells out std::pair and so fixes the element type for the braced ones after
  // it. Each pair joins a member pointer with the name of the child it receives.
  for (auto [field, name] : {std::pair{&SectorRemainingRewards::go_rewards, "go_rewards"},
                             {&SectorRemainingRewards::go_mastered, "go_mastered"},
                             {&SectorRemainingRewards::go_cash, "go_cash"},
                             {&SectorRemainingRewards::go_gold, "go_gold"},
                             {&SectorRemainingRewards::go_skins, "go_skins"}})
    left.*field = Child(o, name);
  left.txt_cash = Label(o, "txt_cash");
  left.txt_gold = Label(o, "txt_gold");
  left.txt_skins = Label(o, "txt_skins");
  left.UpdateSectorRemainingRewards(0, 0, 0);
  EXPECT_TRUE(left.go_mastered->ActiveSelf());
  EXPECT_FALSE(left.go_rewards->ActiveSelf());
  EXPECT_FALSE(left.go_cash->ActiveSelf());
  // The amounts are cash, gold and skins. Anything left to earn swaps the mastered sign for the
  // rewards, and within them a zero amount hides its own entry and empties its text.
  left.UpdateSectorRemainingRewards(1500, 0, 2);
  EXPECT_TRUE(left.go_rewards->ActiveSelf());
  EXPECT_FALSE(left.go_mastered->ActiveSelf());
  EXPECT_EQ(left.txt_cash->text, "1,500");
  EXPECT_FALSE(left.go_gold->ActiveSelf());
  EXPECT_EQ(left.txt_gold->text, "");
  EXPECT_TRUE(left.go_skins->ActiveSelf());

  auto& lock = o.AddComponent<SectorLockVariants>();
  lock.txt_requirement = Label(o, "txt_requirement");
  lock.img_star3 = Child(o, "star").AddComponent<engine::Image>();
  lock.SetVariantLockout(2);
  EXPECT_EQ(lock.txt_requirement->text, "This sector requires tier 2 USP 9MM");
  // Below tier 3 the third star is dimmed to an alpha of 13/255, about 0.05, and not hidden. Tier
  // 3 brings it back to full.
  EXPECT_NEAR(lock.img_star3->color.a, 13.0f / 255.0f, 1e-6f);
  lock.SetVariantLockout(3);
  EXPECT_FLOAT_EQ(lock.img_star3->color.a, 1.0f);
  // The tier is counted from one but the sprite name from zero, so tier 3 ends in "_2".
  EXPECT_EQ(SectorLockVariants::BadgeSpriteName(0, 3), "GUI_2/gui_Store_0_2");
}

}  // namespace
}  // namespace game

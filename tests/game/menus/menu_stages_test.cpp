// The stage map: the sector it opens on, the buttons drawn from the stage table's access and stars, the
// reward panel, the locks, sector navigation and the developer star tools.
#include "game/economy/sector_mastery.h"
#include "game/guns/gun_level.h"
#include "menu_rig.h"

namespace game {
namespace {

class MenuStagesTest : public testing::MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    globalVar.isShowSplash = false;
    Run(1);
    map->GetObject().SetActive(true);
  }
  int FirstOfSector(int sector) { return SectorFirstPosition(UspCampaign(), sector); }
  std::string NumberOn(int button) {
    return Button(button).icon_Stage->FindDescendant("TXT_NUMBER")->GetComponent<engine::Text>()->text;
  }
  // Judged by opacity and not by whether the marker is active, since being active only tells
  // whether the sector has a stage at that place.
  bool MarkerMastered(int i) { return map->sectorMasteryIcons[size_t(i)]->color.a > 0.5f; }
};

TEST_F(MenuStagesTest, OpensOnTheSectorOfTheNextStageWithItSelected) {
  const int sector1 = FirstOfSector(1);  // 4: sector 0 holds four stages
  Usp("j21").stageAccess = StageAccess::NEW;
  OpenMapAt(sector1);
  EXPECT_EQ(map->sectorIndex, 1);
  // The same stage has two numbers: button 0 in its sector, but position 4 in the gun's order.
  EXPECT_EQ(map->selectedStageIconIndex, 0);
  EXPECT_EQ(globalVar.stageIndex, sector1);
  // Sector and stage labels count from 1, so sector index 1 reads "Sector 2" and position 4 reads
  // "5".
  EXPECT_EQ(map->txt_sector_title->text, "Sector 2");
  EXPECT_EQ(NumberOn(0), std::to_string(sector1 + 1));
  EXPECT_TRUE(Shown(Button(0).icon_Stage_Selected));
  EXPECT_TRUE(map->isStageInCurrentSector("j21"));
  EXPECT_FALSE(map->isStageInCurrentSector("j15"));
}

TEST_F(MenuStagesTest, ButtonsShowLocksStarsAndMarksFromTheStageTable) {
  // Sector 0: j15 mastered, s50 passed once, s51 open and new, sBOSS12 locked; s50 selected.
  Usp("j15").stageAccess = StageAccess::UNLOCKED;
  Usp("j15").starCount = 3;
  Usp("s50").stageAccess = StageAccess::UNLOCKED;
  Usp("s50").starCount = 1;
  Usp("s51").stageAccess = StageAccess::NEW;
  Usp("sBOSS12").stageAccess = StageAccess::LOCKED;
  OpenMapAt(2);  // s51 selected first
  // The selected button shows a different icon, so the selection is cleared and the buttons are
  // redrawn to see all four in their plain state.
  map->selectedStageIconIndex = -1;
  map->SetStageButtons();

  EXPECT_TRUE(Shown(Button(0).icon_Stage_Master));
  EXPECT_FALSE(Shown(Button(0).icon_Stage));
  EXPECT_FALSE(Shown(Button(0).Reward_Pass));
  EXPECT_TRUE(Shown(Button(1).icon_Stage));     // one star keeps the plain icon...
  EXPECT_TRUE(Shown(Button(1).Reward_Master));  // ...with the mastery reward still to earn
  EXPECT_FALSE(Shown(Button(1).Reward_Pass));
  EXPECT_TRUE(Shown(Button(2).icon_Stage));
  EXPECT_TRUE(Shown(Button(2).Reward_Pass));
  EXPECT_TRUE(Shown(Button(2).newBlink));
  EXPECT_TRUE(Shown(Button(3).icon_Boss_Locked));
  EXPECT_FALSE(Shown(Button(3).icon_Boss));
  EXPECT_TRUE(MarkerMastered(0));
  EXPECT_FALSE(MarkerMastered(1));

  // A locked button has no click; an open one selects its stage.
  Button(3).onPressButton->onClick.Invoke();
  // Still 2 from OpenMapAt, so the click on the locked button changed nothing.
  EXPECT_EQ(globalVar.stageIndex, 2);
  Button(1).onPressButton->onClick.Invoke();
  // Sector 0 starts at position 0, so the gun-wide index and the button index agree here.
  EXPECT_EQ(globalVar.stageIndex, 1);
  EXPECT_EQ(map->selectedStageIconIndex, 1);
  EXPECT_TRUE(Shown(Button(1).icon_Stage_Selected));
  EXPECT_TRUE(Shown(map->intel));
}

TEST_F(MenuStagesTest, TwoStarsShowNoMarksAndThePanelOffersTheRest) {
  Usp("s50").stageAccess = StageAccess::UNLOCKED;
  Usp("s50").starCount = 2;
  OpenMapAt(0);
  EXPECT_TRUE(Shown(Button(1).icon_Stage));
  EXPECT_FALSE(Shown(Button(1).Reward_Pass));
  EXPECT_FALSE(Shown(Button(1).Reward_Master));
  // The map was opened on stage 0, so the panel is filled for s50 directly instead of by a click.
  map->SetRewardData(Usp("s50"));
  EXPECT_TRUE(Shown(map->rewardStage));
  // With two stars the first slot is no longer offered, while the second and third still are.
  EXPECT_FALSE(Shown(map->reward_1));
  EXPECT_TRUE(Shown(map->reward_2));
  EXPECT_TRUE(Shown(map->reward_3));
}

TEST_F(MenuStagesTest, ABossPanelShowsItsFirstRewardOnlyWhenItIsCashOrGold) {
  // A copy, so the rewards and stars set below do not touch the stage table.
  StageData boss = Usp("sBOSS12");
  boss.starCount = 0;
  // A gun card is neither cash nor gold, so the title appears with both amounts hidden.
  boss.stageReward = StageReward{.rewardType1 = RewardType::GUN_CARD, .value1 = 2};
  map->SetRewardData(boss);
  EXPECT_TRUE(Shown(map->rewardTitle));
  EXPECT_FALSE(Shown(map->rewardGold));
  EXPECT_FALSE(Shown(map->rewardMoney));

  boss.stageReward = StageReward{.rewardType1 = RewardType::MONEY, .value1 = 12500};
  map->SetRewardData(boss);
  EXPECT_EQ(map->rewardMoney->FindDescendant("TXT")->GetComponent<engine::Text>()->text, "$12,500");
  // Zero leaves the bare sign with no digit, while larger amounts are grouped in threes.
  EXPECT_EQ(MenuStages::MoneyText(0), "$");
  EXPECT_EQ(MenuStages::MoneyText(999), "$999");
  EXPECT_EQ(MenuStages::MoneyText(1234567), "$1,234,567");
}

TEST_F(MenuStagesTest, ASmallSectorHidesTheSurplusButtonsAndMarkers) {
  // Without an open stage and the raised variant below, the sector would show a lock and no Play
  // button, as the next test finds.
  Usp("jBOSS16").stageAccess = StageAccess::UNLOCKED;
  // The stored variant counts from 0, so 1 stands for variant 2.
  globalVar.partUpgradeLevelsUnsaved.Find(PartUpgradeTypes::VARIANT)->at(0) = 1;  // sector 4 needs variant 2
  OpenMapAt(FirstOfSector(4));                                                    // two stages
  for (int i = 0; i < map->ICON_COUNT; ++i) {
    EXPECT_EQ(map->stageIcons[size_t(i)]->ActiveSelf(), i < 2) << i;
    EXPECT_EQ(map->sectorMasteryIcons[size_t(i)]->GetObject().ActiveSelf(), i < 2) << i;
  }
  EXPECT_TRUE(Shown(map->btn_Play));
}

TEST_F(MenuStagesTest, AVariantLockWinsOverAnAllLockedSector) {
  OpenMapAt(FirstOfSector(4));  // every stage locked, and the plain usp is below the sector's variant
  EXPECT_TRUE(Shown(map->sectorLockVariant));
  EXPECT_FALSE(Shown(map->sectorLockNormal));
  EXPECT_FALSE(Shown(map->btn_Play));

  // This removes only the variant lock. The stages are still locked, so the normal lock takes its
  // place and Play stays hidden.
  globalVar.partUpgradeLevelsUnsaved.Find(PartUpgradeTypes::VARIANT)->at(0) = 1;
  map->SetStageButtons();
  EXPECT_TRUE(Shown(map->sectorLockNormal));
  EXPECT_FALSE(Shown(map->sectorLockVariant));
  EXPECT_FALSE(Shown(map->btn_Play));
}

TEST_F(MenuStagesTest, TheSectorStripShowsItsMasteryTheRewardsLeftAndTheTierALockNeeds) {
  engine::Object& strip = Child(*canvas, "sectorStrip");
  auto& mastery = strip.AddComponent<SectorMastery>();
  mastery.txt_progress = &MakeText(strip, "txt_progress");
  mastery.txt_rewardAmount = &MakeText(strip, "txt_rewardAmount");
  auto& left = Child(strip, "rewards").AddComponent<SectorRemainingRewards>();
  for (auto* o : {&left.go_rewards, &left.go_mastered, &left.go_cash, &left.go_gold, &left.go_skins})
    *o = &Child(strip, "part");
  left.txt_cash = &MakeText(strip, "cash");
  left.txt_gold = &MakeText(strip, "gold");
  left.txt_skins = &MakeText(strip, "skins");
  auto& tier = Child(strip, "tier").AddComponent<SectorLockVariants>();
  tier.txt_requirement = &MakeText(strip, "requirement");
  // The strip parts must be attached before OpenMapAt, since they are filled when the map is
  // drawn.
  map->sectorMastery = &mastery;
  map->sectorRemainingRewards = &left;
  map->sectorLockVariants = &tier;

  // Sector 0: a mastered stage, a passed one, an unplayed pip stage and an unplayed boss.
  using R = RewardType;
  // Each reward lists its three types and then its three values, so the boss row reads as 5 gold,
  // 700 cash and a gun card of value 2.
  const struct {
    const char* key;
    StageType type;
    StageTarget target;
    int stars;
    StageReward reward;
  } kStages[] = {
      {"j15", StageType::NORMAL, StageTarget::NORMAL, 3, {R::MONEY, R::MONEY, R::MONEY, 100, 0, 200}},
      {"s50", StageType::NORMAL, StageTarget::NORMAL, 1, {R::MONEY, R::MONEY, R::MONEY, 100, 0, 250}},
      {"s51", StageType::NORMAL, StageTarget::PIP, 0, {R::MONEY, R::MONEY, R::MONEY, 300, 0, 50}},
      {"sBOSS12", StageType::BOSS, StageTarget::NORMAL, 0, {R::GOLD, R::MONEY, R::GUN_CARD, 5, 700, 2}},
  };
  for (const auto& row : kStages) {
    StageData& sd = Usp(row.key);
    sd.stageAccess = StageAccess::UNLOCKED;
    sd.stageType = row.type;
    sd.stageTarget = row.target;
    sd.starCount = row.stars;
    sd.stageReward = row.reward;
  }
  OpenMapAt(0);
  // Only j15 has three stars, so one of the four stages counts as mastered.
  EXPECT_EQ(mastery.txt_progress->text, "<color=#F9DD84>1</color>/4");
  // The sum is 250 + 300 + 50 + 700 = 1,300. The first 100 of s50 is already earned, and j15 has
  // nothing left to give.
  EXPECT_EQ(left.txt_cash->text, "1,300") << "250 to master s50, 300 and 50 from s51, 700 from the boss";
  EXPECT_EQ(left.txt_gold->text, "5");
  EXPECT_EQ(left.txt_skins->text, "1") << "the pip stage pays no shard";
  EXPECT_TRUE(Shown(left.go_rewards));
  EXPECT_FALSE(Shown(left.go_mastered));

  for (const auto& row : kStages) Usp(row.key).starCount = 3;
  map->SetStageButtons();
  // Once every stage is mastered the colour tag wraps the whole fraction and not just the first
  // number.
  EXPECT_EQ(mastery.txt_progress->text, "<color=#F9DD84>4/4</color>");
  EXPECT_TRUE(Shown(left.go_mastered));
  EXPECT_FALSE(Shown(left.go_rewards));

  OpenMapAt(FirstOfSector(4));  // the plain usp is below the variant this sector needs
  // Calling rfind with position 0 tests only the start of the text, so the check does not depend
  // on the words after the tier.
  EXPECT_EQ(tier.txt_requirement->text.rfind("This sector requires tier 2 ", 0), 0u)
      << tier.txt_requirement->text;
}

TEST_F(MenuStagesTest, NavigatingAwayClearsTheSelectionAndComingBackRestoresIt) {
  OpenMapAt(1);
  // True moves to the next sector and false to the previous one.
  map->NavigateSector(true);
  EXPECT_EQ(map->sectorIndex, 1);
  EXPECT_EQ(map->selectedStageIconIndex, -1);
  EXPECT_FALSE(Shown(map->intel));
  EXPECT_EQ(globalVar.stageIndex, 1);  // kept
  map->NavigateSector(false);
  EXPECT_EQ(map->sectorIndex, 0);
  // The kept stageIndex of 1 lies in sector 0, so coming back can select its button again.
  EXPECT_EQ(map->selectedStageIconIndex, 1);
  EXPECT_TRUE(Shown(map->intel));
  map->NavigateSector(false);  // nothing before the first sector
  EXPECT_EQ(map->sectorIndex, 0);
  const int last = int(UspCampaign().sectorOrder.size()) - 1;
  // Asks for three more steps than there are sectors ahead, to show that the index stops at the
  // last one.
  for (int i = 0; i < last + 3; ++i) map->NavigateSector(true);
  EXPECT_EQ(map->sectorIndex, last);
}

TEST_F(MenuStagesTest, BossStagesBelowTheirRecommendationWarnOrEndanger) {
  // Another copy: its stars and recommendation change without altering the table.
  StageData boss = Usp("sBOSS12");
  boss.stageAccess = StageAccess::UNLOCKED;
  boss.gunLevelRecommendation = 10;
  // Level 6 is four below the recommendation of 10, which counts as danger. Level 8 further down
  // is only two below and gets the milder warning.
  SetUspGunLevel(6);
  map->SetGunLevelWarnings(boss);
  EXPECT_TRUE(Shown(map->warning_playButton));
  EXPECT_TRUE(Shown(map->danger_upgradeButton));
  EXPECT_EQ(map->danger_upgradeButton_Text->text, "10");
  SetUspGunLevel(8);
  map->SetGunLevelWarnings(boss);
  EXPECT_TRUE(Shown(map->warning_upgradeButton));
  EXPECT_FALSE(Shown(map->danger_upgradeButton));
  boss.starCount = 1;  // a beaten boss warns no more
  map->SetGunLevelWarnings(boss);
  EXPECT_FALSE(Shown(map->warning_playButton));
}

TEST_F(MenuStagesTest, DeveloperStarsMarkTheSelectedStageAndOpenTheNext) {
  globalVar.isDeveloperMode = globalVar.isDev_sectors = true;
  OpenMapAt(3);  // sBOSS12
  map->Dev1Star();
  EXPECT_EQ(Usp("sBOSS12").starCount, 0);  // refused: nothing selected on this opening
  // Names the stage directly, which gives the star tools a target without a selected button.
  map->SetDevUnlockStageData(Usp("sBOSS12"));
  map->Dev1Star();
  EXPECT_EQ(Usp("sBOSS12").starCount, 3);  // a boss is mastered by its first star
  // j21 follows sBOSS12 in the gun's order, as the first stage of sector 1, so the star opened the
  // next stage across a sector border.
  EXPECT_EQ(Usp("j21").stageAccess, StageAccess::NEW);
  EXPECT_TRUE(Shown(map->DEV_CONTENT));

  map->SetDevUnlockStageData(Usp("j15"));
  // Keeps the global index in step with the stage just named, since j15 is at position 0.
  globalVar.stageIndex = 0;
  map->Dev1Star();
  EXPECT_EQ(Usp("j15").starCount, 1);
  // The total is one star's share, even though the boss was given its star earlier in this test.
  EXPECT_FLOAT_EQ(globalVar.bonusProgress, MenuStages::kBonusPerStar);
  map->Dev3Star();
  EXPECT_EQ(Usp("j15").starCount, 3);
}

}  // namespace
}  // namespace game

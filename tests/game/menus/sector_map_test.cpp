// The alternative sector map: a sector's kind from its stages, the variant lock, the boss button's rewards
// and the mastery row of a sector whose only stage is its boss.
#include "game/menus/sector_map.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/economy/economy_fixture.h"
#include "game/economy/sector_mastery.h"

namespace game {
namespace {

using engine::Object;

// Checks how a sector's list of stages decides its kind and what the map then shows for it. The
// kind test passes bare records, made here with just a type, to the static KindOf and needs no
// scene. The other tests use a hand-wired MenuStagesGolf: they edit the usp's records in
// globalVar.stageData, choose a sectorIndex and call SetSectorData. That call carries table
// changes to the screen, so a test repeats it after each edit.
StageData Of(StageType type) {
  StageData sd;
  sd.stageType = type;
  return sd;
}

TEST(SectorKind, FollowsTheStagesOfTheSector) {
  using T = StageType;
  struct Row {
    std::vector<StageData> stages;
    SectorType kind;
  };
  // A boss with a hell stage makes several bosses, but a boss alone is still Stages_And_Boss. A
  // gauntlet stage outweighs the boss beside it, and an empty sector falls back to
  // Stages_And_Boss.
  const Row kRows[] = {
      {{Of(T::BOSS), Of(T::HELL)}, SectorType::Multiple_Bosses},
      {{Of(T::NORMAL), Of(T::NORMAL), Of(T::BOSS)}, SectorType::Stages_And_Boss},
      {{Of(T::SURVIVAL)}, SectorType::Survival},
      {{Of(T::GAUNTLET), Of(T::BOSS)}, SectorType::Gauntlet},
      {{Of(T::BOSS)}, SectorType::Stages_And_Boss},
      {{}, SectorType::Stages_And_Boss},
  };
  for (const Row& row : kRows) EXPECT_EQ(MenuStagesGolf::KindOf(row.stages), row.kind) << row.stages.size();
}

class SectorMapTest : public testing::EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    Object& o = engine::Object::Create("MenuStagesGolf");
    map = &o.AddComponent<MenuStagesGolf>();
    map->btn_Play = Child(o, "btn_Play");
    map->btn_Upgrade = Child(o, "btn_Upgrade");
    map->txt_sector_title = Label(o, "title");
    // Both lock notices start hidden, so one that is shown later was switched on by the map.
    map->sectorLocked_BeatPreviousBoss = Child(o, "lockBoss", false);
    map->sectorLocked_NeedVariant = Child(o, "lockVariant", false);
    // Pointers to members let one loop fill the five group fields, whichever kind the sector turns
    // out to be.
    for (auto field : {&MenuStagesGolf::SectorType_Stages, &MenuStagesGolf::SectorType_Boss,
                       &MenuStagesGolf::SectorType_Gauntlet, &MenuStagesGolf::SectorType_Survival,
                       &MenuStagesGolf::SectorType_MultiBoss})
      map->*field = Child(o, "group");
    for (int i = 0; i < 10; ++i) {
      Object& b = Child(o, "stage");
      // The Button goes on before the stage button. onPressButton is not set here, yet a test
      // clicks through it, so the component has to pick up the Button on its own object.
      b.AddComponent<engine::Button>();
      auto& button = b.AddComponent<stageButtonGolf>();
      button.menuStages = *map;
      button.txt_title = Label(b, "title");
      map->stageIcons.push_back(button);
    }
    Object& boss = Child(o, "boss");
    boss.AddComponent<engine::Button>();
    map->stageButtonBoss = boss.AddComponent<stageButtonGolf_Boss>();
    map->stageButtonBoss->menuStages = *map;
    map->stageButtonBoss->rewardBossMoney = Child(boss, "money", false);
    map->stageButtonBoss->txt_rewardBossMoney = Label(boss, "moneyText");
    map->txt_masteryCount = Label(o, "count");
    map->txt_masteryReward = Label(o, "reward");
    map->slider_mastery = Child(o, "slider").AddComponent<engine::Slider>();
  }
  // Returns a reference, so an assignment through it changes the table that the map reads.
  StageData& Stage(const std::string& key) { return globalVar.stageData.At("usp").At(key); }
  MenuStagesGolf* map = nullptr;
};

TEST_F(SectorMapTest, AStageNeedingAHigherVariantLocksTheSectorEvenWithItsOthersOpen) {
  const std::vector<std::string> keys = SectorMasteryManager::GetSectorStages(1);
  for (const std::string& key : keys) Stage(key).stageAccess = StageAccess::UNLOCKED;
  map->sectorIndex = 1;
  map->SetSectorData();
  EXPECT_TRUE(map->btn_Play->ActiveSelf());
  EXPECT_FALSE(map->sectorLocked_NeedVariant->ActiveSelf());
  // A single stage asking for variant 3 closes the whole sector, although all its stages are
  // UNLOCKED.
  Stage(keys[1]).stageVariantRequired = 3;
  map->SetSectorData();
  EXPECT_TRUE(map->sectorLocked_NeedVariant->ActiveSelf());
  EXPECT_FALSE(map->btn_Play->ActiveSelf());
  // Titles count from one: index 1 reads "Sector 2".
  EXPECT_EQ(map->txt_sector_title->text, "Sector 2");
}

TEST_F(SectorMapTest, TheBossShowsItsLastCashRewardAndTheRowCountsItsStagesOnly) {
  const std::vector<std::string> keys = SectorMasteryManager::GetSectorStages(1);
  // Writing i + 1 < size leaves out the boss at the end and avoids the wrap of size() - 1 on an
  // empty list.
  for (size_t i = 0; i + 1 < keys.size(); ++i) Stage(keys[i]) = Of(StageType::NORMAL);
  StageData& boss = Stage(keys.back());
  boss = Of(StageType::BOSS);
  // Set after the record was replaced, since the replacement would wipe it. Of 300, 700 and 0, the
  // last amount above zero is 700, and that is the one shown.
  boss.stageReward = StageReward{RewardType::MONEY, RewardType::MONEY, RewardType::MONEY, 300, 700, 0};
  Stage(keys[0]).starCount = 3;
  map->sectorIndex = 1;
  map->SetSectorData();
  EXPECT_EQ(map->shownType, SectorType::Stages_And_Boss);
  EXPECT_TRUE(map->stageButtonBoss->rewardBossMoney->ActiveSelf());
  EXPECT_EQ(map->stageButtonBoss->txt_rewardBossMoney->text, "700");
  // One stage has three stars, which gives the 1. The boss is left out of the total, hence one
  // less than the number of keys.
  EXPECT_EQ(map->txt_masteryCount->text, "1/" + std::to_string(keys.size() - 1));
  // Searching with rfind from position 0 matches a prefix only, so the rest of the title may be
  // anything.
  EXPECT_EQ(map->stageIcons[0]->txt_title->text.rfind("5. ", 0), 0u);  // sector 1 starts at the fifth stage

  // Selecting a stage by its button sets the stage index.
  map->stageIcons[1]->onPressButton->onClick.Invoke();
  EXPECT_EQ(globalVar.stageIndex, 5);
  EXPECT_EQ(map->GetSelectedStageIconIndex(), 1);

  // The usp's last sector holds a single stage: nothing is counted and the slider stands empty.
  map->sectorIndex = 16;
  Stage(SectorMasteryManager::GetSectorStages(16).front()) = Of(StageType::BOSS);
  map->SetSectorData();
  // With the boss left out the total is zero, so the slider needs a plain 0 and not the quotient
  // 0/0.
  EXPECT_EQ(map->txt_masteryCount->text, "0/0");
  EXPECT_FLOAT_EQ(map->slider_mastery->Value(), 0.0f);
}

}  // namespace
}  // namespace game

// Where a won stage leads: the sector step, the boss stages' next stage, and the scene names.
#include "game/stage/stage_navigation.h"

#include <gtest/gtest.h>

#include "game/core/global_var.h"
#include "game/data/stage_orders.h"
#include "game/presentation/score_menu.h"
#include "stage_fixture.h"

namespace game {
namespace {

class StageNavigationTest : public testing::StageTest {
 protected:
  StageAccess Access(std::string_view gun, int index) {
    return globalVar.stageData.At(std::string(gun)).At(std::string(StageKeyAt(gun, index))).stageAccess;
  }
  void Lock(std::string_view gun, int index, StageAccess access = StageAccess::LOCKED) {
    globalVar.stageData.At(std::string(gun)).At(std::string(StageKeyAt(gun, index))).stageAccess = access;
  }
};

TEST_F(StageNavigationTest, AWinThatClosesASectorMarksTheNextSectorNew) {
  struct Case {
    int gun, won;     // gun number and the won stage's index
    int unlocked;     // sector number returned
    int first, last;  // stage indexes that become NEW
  };
  // usp sectors are 4, 5, 5, ...; m590's first is 5, then 5.
  const Case cases[] = {
      {0, 3, 1, 4, 4},    // the usp's first sector opens only the next stage
      {0, 8, 2, 9, 13},   // any other sector opens all of the next
      {1, 4, 1, 5, 9},    // also the m590's first
      {0, 5, -1, 0, -1},  // mid-sector: nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "gun " << c.gun << " stage " << c.won);
    globalVar.SetDefaults();
    const std::string_view gun = GlobalVar::guns[c.gun];
    const int count = static_cast<int>(FindCampaign(gun)->stageOrder.size());
    for (int i = 0; i < count; ++i) Lock(gun, i, StageAccess::UNLOCKED);
    EXPECT_EQ(MarkNextSectorAsNew(c.gun, c.won), c.unlocked);
    for (int i = 0; i < count; ++i)
      EXPECT_EQ(Access(gun, i), i >= c.first && i <= c.last ? StageAccess::NEW : StageAccess::UNLOCKED) << i;
  }
}

TEST_F(StageNavigationTest, TheLastSectorOpensNothing) {
  const int last = static_cast<int>(FindCampaign("usp")->stageOrder.size()) - 1;
  EXPECT_EQ(MarkNextSectorAsNew(0, last), -1);
  EXPECT_TRUE(errors.empty());
}

TEST_F(StageNavigationTest, AWonChallengeOrBonusMarksNoSectorButReturnsToTheUpgradeScreen) {
  // A bonus stage runs with the stage index already one past the stage that led to it: here the last of
  // the usp's second sector, which the player has not won.
  for (bool bonus : {false, true}) {
    SCOPED_TRACE(bonus ? "bonus" : "challenge");
    globalVar.SetDefaults();
    globalVar.gunNum = 0;
    globalVar.stageIndex = bonus ? 8 : 3;
    const int next = globalVar.stageIndex + 1;
    Lock("usp", next);
    MakeStage(false, [bonus](sceneManager& s, stage_base*) {
      s.isChallenge = !bonus;
      s.useBonus = bonus;
    });
    sm->stageBegin();
    sm->stageEnd(true);
    EXPECT_EQ(Access("usp", next), StageAccess::LOCKED);
    EXPECT_TRUE(globalVar.MenuReturnToUpgrade);
    engine::Scenes::UnloadAsync("sc_test_stage");
    Step(2);
  }
}

TEST_F(StageNavigationTest, AWonBossStageAdvancesTheStageMapUnlessItIsTheGunsLast) {
  const int count = static_cast<int>(FindCampaign("usp")->stageOrder.size());
  struct Case {
    int index, optimalBefore, optimalAfter;
  };
  for (const Case c : {Case{3, 0, 4}, Case{3, 9, 9}, Case{count - 1, 2, 2}}) {
    SCOPED_TRACE(c.index);
    globalVar.gunNum = 0;
    globalVar.stageIndex = c.index;
    globalVar.optimalNextStageIndex[0] = c.optimalBefore;
    MakeStage(false, [](sceneManager& s, stage_base*) { s.isBoss = true; });
    sm->stageBegin();
    sm->stageEnd(true);
    EXPECT_EQ(globalVar.optimalNextStageIndex[0], c.optimalAfter);
    engine::Scenes::UnloadAsync("sc_test_stage");
    Step(2);
  }
}

// Boss, waves and pip stages are marked passed ahead of their result screen, whose pass star then opens
// nothing: their win opens the next stage itself, also in the middle of a sector, and also when the stage
// was passed before (a save that an earlier win left with the next stage locked).
TEST_F(StageNavigationTest, AWinMarkedPassedBeforeTheResultScreenOpensTheNextStage) {
  constexpr int kMidSector = 6;  // the usp's s34, followed by s33 in the same sector
  for (bool sceneManager::*kind : {&sceneManager::isBoss, &sceneManager::useWaves, &sceneManager::usePips}) {
    SCOPED_TRACE(kind == &sceneManager::isBoss ? "boss" : kind == &sceneManager::useWaves ? "waves" : "pips");
    globalVar.SetDefaults();
    globalVar.gunNum = 0;
    globalVar.stageIndex = kMidSector;
    Lock("usp", kMidSector + 1);
    if (kind == &sceneManager::useWaves)  // passed before
      globalVar.stageData.At("usp").At(std::string(StageKeyAt("usp", kMidSector))).starCount = 1;
    MakeStage(false, [kind](sceneManager& s, stage_base*) {
      s.*kind = true;
      engine::Object& gui = engine::Object::Create("gui");
      gui.CreateChild("--SCORE_MENU--").AddComponent<ScoreMenu>();
      s.gui = &gui;
    });
    sm->stageBegin();
    sm->stageEnd(true);
    StepSeconds(1.0f);  // the pip stages' ending waits a moment before marking the stage
    EXPECT_EQ(Access("usp", kMidSector + 1), StageAccess::NEW);
    EXPECT_GE(globalVar.optimalNextStageIndex[0], kMidSector + 1);
    engine::Scenes::UnloadAsync("sc_test_stage");
    Step(2);
  }
}

TEST_F(StageNavigationTest, SceneNamesFollowTheCurrentGunAndIndexes) {
  globalVar.gunNum = 1;
  globalVar.stageIndex = 2;
  globalVar.bonusStageIndex = 3;
  globalVar.lastChallengeIndex = 4;
  EXPECT_EQ(OrdinarySceneName(), "sc_m590_j26");
  EXPECT_EQ(BonusSceneName(), "sc_m590_BONUS_3");
  EXPECT_EQ(WavesSceneName(), "sc_m590_WAVES");
  EXPECT_EQ(ChallengeSceneName(), "sc_Challenge_j1");
  EXPECT_EQ(GauntletSceneName(), "sc_gauntlet_alpha");
  globalVar.isGauntletCompleted_ALPHA = true;
  EXPECT_EQ(GauntletSceneName(), "sc_gauntlet_bravo");
  globalVar.gunNum = 12;
  EXPECT_EQ(CurrentGunKey(), "");
  EXPECT_TRUE(LoggedErrorContaining("names no gun"));
  errors.clear();
}

TEST_F(StageNavigationTest, ReplayReloadsTheStageSceneAloneWithTimeRunning) {
  globalVar.gunNum = 0;
  globalVar.stageIndex = 1;
  MakeStage(false, {}, "sc_usp_s50");
  engine::Scenes::Register("sc_other", [](engine::Scene&) {});
  engine::Scenes::LoadNow("sc_other");
  const engine::SlotId before = sm->Slot();
  sm->pauseGame();
  sm->replayGame();
  EXPECT_EQ(engine::Time::Scale(), 1.0f);
  Step(5);
  ASSERT_EQ(engine::Scenes::LoadedCount(), 1);
  EXPECT_EQ(engine::Scenes::Loaded().front()->Name(), "sc_usp_s50");
  sceneManager* fresh = engine::FindFirstOfType<sceneManager>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh->Slot(), before);
  EXPECT_FALSE(fresh->gameIsPaused);
}

}  // namespace
}  // namespace game

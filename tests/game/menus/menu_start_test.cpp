// Starting the selected stage from the map: the scene name, the refusals, the gun-level prompts and the
// override, and what a start changes before the menu is left.
#include "engine/scene/scene.h"
#include "game/guns/gun_level.h"
#include "menu_rig.h"

namespace game {
namespace {

// Follows startGame from the selected stage to either a refusal, a gun-level prompt or a start. A
// start shows in two ways: the map is hidden, which Left reads, and a stage marked NEW becomes
// UNLOCKED. Since a prompt hides the map as well, only the access change tells a start from a
// prompt. SetUp turns the splash off and lets the hub start before it shows the map, and Select
// then opens the map on a stage's sector.
class MenuStartTest : public testing::MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    globalVar.isShowSplash = false;
    Run(1);  // the hub's start opens the main menu, which hides the map
    map->GetObject().SetActive(true);
  }
  // Selects the usp stage `key` on a map opened on its sector.
  void Select(std::string_view key) { OpenMapAt(StageIndexOf("usp", key)); }
  bool Left() const { return !map->GetObject().ActiveSelf(); }  // the start hides the map as it leaves
};

TEST_F(MenuStartTest, SceneNamesJoinGunAndStageKeysAndGauntletsStandAlone) {
  struct Row {
    const char* gun;
    const char* stage;
    const char* scene;
  };
  // The gauntlet rows drop the gun key, so usp and glock lead to the same scene, while an ordinary
  // stage keeps both keys.
  constexpr Row rows[] = {{"usp", "s50", "sc_usp_s50"},
                          {"m590", "sBOSS3", "sc_m590_sBOSS3"},
                          {"usp", "gauntlet_alpha", "sc_gauntlet_alpha"},
                          {"glock", "gauntlet_alpha", "sc_gauntlet_alpha"},
                          {"m4", "gauntlet_bravo", "sc_gauntlet_bravo"}};
  for (const Row& r : rows) EXPECT_EQ(menuManager::StageSceneName(r.gun, r.stage), r.scene) << r.stage;
}

TEST_F(MenuStartTest, ALockedStageIsRefusedButItsHealthMultiplierIsSet) {
  SetUspGunLevel(1);
  StageData& boss = Usp("sBOSS12");
  boss.stageAccess = StageAccess::LOCKED;
  boss.gunLevelRecommendation = 9;  // eight levels below: the multiplier rises
  Select("sBOSS12");
  // The multiplier is static and may hold a value from an earlier start, so it is put back to 1 to
  // make the rise below this call's own work.
  GunLevelChecks::dummyHealthMultiplier = 1.0f;
  hub->startGame();
  Run(1);
  EXPECT_EQ(boss.stageAccess, StageAccess::LOCKED);
  EXPECT_FALSE(Left());
  EXPECT_FALSE(Shown(hub->promptGunDangerTooLow));
  // The level check must therefore run before the locked stage is turned away.
  EXPECT_GT(GunLevelChecks::dummyHealthMultiplier, 1.0f);
}

TEST_F(MenuStartTest, AStageOutsideTheShownSectorIsRefused) {
  // The stage is open, so its sector is the only reason left to refuse it.
  Usp("j21").stageAccess = StageAccess::UNLOCKED;
  Select("j15");                                      // sector 0 is shown
  globalVar.stageIndex = StageIndexOf("usp", "j21");  // a stage of sector 1
  EXPECT_FALSE(map->isStageInCurrentSector("j21"));
  hub->startGame();
  Run(1);
  EXPECT_FALSE(Left());
  EXPECT_EQ(Usp("j21").stageAccess, StageAccess::UNLOCKED);
}

TEST_F(MenuStartTest, AGunBelowTheRecommendationIsAskedByHowFarBelow) {
  struct Row {
    int level;
    bool danger, warning, starts;
  };
  // With 10 recommended, level 6 is four below and raises the danger prompt, levels 7 and 9 raise
  // the warning, and 10 or more starts the stage.
  constexpr Row rows[] = {{6, true, false, false},
                          {7, false, true, false},
                          {9, false, true, false},
                          {10, false, false, true},
                          {12, false, false, true}};
  for (const Row& r : rows) {
    StageData& sd = Usp("s51");
    // Set again for each row, because a start turns NEW into UNLOCKED and the check below reads
    // that change as its sign.
    sd.stageAccess = StageAccess::NEW;
    sd.gunLevelRecommendation = 10;
    SetUspGunLevel(r.level);
    ASSERT_EQ(GunLevelChecks::GetCurrentGunLevel(), r.level);
    // Closes a prompt left over from the previous row, which would otherwise be mistaken for this
    // row's result.
    hub->Button_Close_PromptGunTooLow();
    Select("s51");
    hub->startGame();
    Run(1);
    EXPECT_EQ(Shown(hub->promptGunDangerTooLow), r.danger) << r.level;
    EXPECT_EQ(Shown(hub->promptGunWarningTooLow), r.warning) << r.level;
    EXPECT_EQ(Left(), true) << r.level;  // a prompt hides the map too
    EXPECT_EQ(sd.stageAccess == StageAccess::UNLOCKED, r.starts) << r.level;
    // Stops what this row's start left running, so that it cannot act during the next row.
    hub->StopAllRoutines();
  }
}

TEST_F(MenuStartTest, PlayAnywayStartsBelowTheRecommendationKeepingTheMultiplier) {
  StageData& sd = Usp("sBOSS12");
  sd.stageAccess = StageAccess::NEW;
  sd.gunLevelRecommendation = 10;
  SetUspGunLevel(5);
  Select("sBOSS12");
  hub->startGame();
  Run(1);
  ASSERT_TRUE(Shown(hub->promptGunDangerTooLow));
  // Kept from the first attempt, to show that the override skips the prompt but not the penalty
  // for a low gun level.
  const float multiplier = GunLevelChecks::dummyHealthMultiplier;
  EXPECT_GT(multiplier, 1.0f);

  hub->startGameOverride();
  Run(1);
  EXPECT_TRUE(hub->isStartGameOverride);
  EXPECT_EQ(sd.stageAccess, StageAccess::UNLOCKED);  // a NEW stage loses its mark on the start
  EXPECT_FALSE(Shown(hub->promptGunDangerTooLow));
  EXPECT_FALSE(Shown(hub->promptGunWarningTooLow));
  EXPECT_FLOAT_EQ(GunLevelChecks::dummyHealthMultiplier, multiplier);
}

TEST_F(MenuStartTest, ClosingAPromptBringsTheMapBack) {
  StageData& sd = Usp("s50");
  sd.stageAccess = StageAccess::UNLOCKED;
  // One level above the gun's 2, which is enough for the warning but not for the danger prompt.
  sd.gunLevelRecommendation = 3;
  SetUspGunLevel(2);
  Select("s50");
  hub->startGame();
  Run(1);
  ASSERT_TRUE(Shown(hub->promptGunWarningTooLow));
  hub->Button_Close_PromptGunTooLow();
  EXPECT_TRUE(map->GetObject().ActiveSelf());
  EXPECT_FALSE(Shown(hub->promptGunWarningTooLow));
}

TEST_F(MenuStartTest, TheTitlePlaysTheOpeningStagesInTurnUntilEachHasAStar) {
  EXPECT_EQ(menuManager::GetNextTutorialStage(), "sc_usp_j15");
  Usp("j15").starCount = 3;
  EXPECT_EQ(menuManager::GetNextTutorialStage(), "sc_usp_s50");
  // One star is enough to move on. Two stages are marked at once, so the next answer jumps to the
  // boss.
  Usp("s50").starCount = 1;
  Usp("s51").starCount = 1;
  EXPECT_EQ(menuManager::GetNextTutorialStage(), "sc_usp_sBOSS12");
  Usp("sBOSS12").starCount = 1;
  EXPECT_EQ(menuManager::GetNextTutorialStage(), "");
}

TEST_F(MenuStartTest, TheTitlesPlayOpensTheMainMenuWhenTheOpeningStageIsNotBuilt) {
  // The test makes sense only while this scene is not registered, since a registered one could be
  // loaded instead of falling back to the main menu.
  ASSERT_FALSE(engine::Scenes::IsRegistered(menuManager::GetNextTutorialStage()));
  globalVar.tut_first_play = false;
  // Hidden first, so that finding it shown means that the button opened it.
  hub->menuMain->SetActive(false);
  hub->Button_EnterMainFromSplash();
  Run(1);
  EXPECT_TRUE(Shown(hub->menuMain));
}

TEST_F(MenuStartTest, TheMenuOpensOnTheTitleOnceThenOnAReturningModeThenOnTheMain) {
  globalVar.isShowSplash = true;
  hub->HandleDefaultNavigationLogic();
  RunSeconds(0.5f);
  EXPECT_TRUE(Shown(hub->menuSplash));
  // The flag is used up by this opening, so the next call goes on to the other modes.
  EXPECT_FALSE(globalVar.isShowSplash);

  globalVar.isEnduranceMode = true;
  hub->HandleDefaultNavigationLogic();
  EXPECT_TRUE(Shown(hub->MenuEndurance));
  EXPECT_FALSE(Shown(hub->menuSplash));
  // Cleared in the same way, which is why the third call ends at the main menu.
  EXPECT_FALSE(globalVar.isEnduranceMode);

  hub->HandleDefaultNavigationLogic();
  EXPECT_TRUE(Shown(hub->menuMain));
  EXPECT_FALSE(Shown(hub->MenuEndurance));
}

}  // namespace
}  // namespace game

// Leaving a stage: for the menu, the next stage, a bonus stage or a retry, each behind the boot scene's
// fade, with the hand-overs to the menu that each stage kind makes.
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/core/global_game_manager.h"
#include "game/core/global_var.h"
#include "game/data/stage_orders.h"
#include "game/stage/stage_navigation.h"
#include "stage_fixture.h"

namespace game {
namespace {

// Loads a stage under a chosen scene name, tells its controller to leave, then steps frames and
// checks which scenes are loaded and what the global state holds. Stage() takes the gun from the
// scene name before it builds the scene, then makes that scene the active one. The switch runs on
// game time, so the checks on loaded scenes come only after stepping past the delay. Scenes and
// global state outlive a single departure, so the looping tests set their indexes again and unload
// what the last pass brought in.
class StageLeavingTest : public testing::StageTest {
 protected:
  // A developer start: the scene switcher comes up outside the boot scene, which loads beside it.
  void SetUp() override {
    StageTest::SetUp();
    // Empty scenes are enough, since the tests ask only whether a name is loaded.
    engine::Scenes::Register("sc_root", [](engine::Scene&) {});
    engine::Scenes::Register("sc_menuMain", [](engine::Scene&) {});
    engine::Object::Create("GlobalGameManager").AddComponent<GlobalGameManager>();
    Step(3);
    // A fatal failure here makes the framework skip the test body, so no test runs with saving
    // refused.
    ASSERT_TRUE(globalVar.LoadGame());  // a fresh game: saving is allowed
  }
  void Stage(const std::string& scene, const std::function<void(sceneManager&)>& setUp = {}) {
    // For "sc_usp_s50" the second underscore is at 6, so three characters from position 3 give
    // "usp".
    const std::string gun = scene.substr(3, scene.find('_', 3) - 3);
    // A middle part that names no gun, as in "sc_Arena_s1", leaves gunNum as it was.
    if (GunNumberOf(gun) >= 0) globalVar.gunNum = GunNumberOf(gun);
    MakeStage(
        false,
        [setUp](sceneManager& s, stage_base*) {
          if (setUp) setUp(s);
        },
        scene);
    // Find() is dereferenced unchecked: MakeStage has just loaded this scene. Other scenes may be
    // loaded beside it, so the active one is named explicitly.
    engine::Scenes::SetActive(*engine::Scenes::Find(scene));
    Step();
  }
  bool Loaded(const std::string& scene) const { return engine::Scenes::Find(scene) != nullptr; }
};

TEST_F(StageLeavingTest, TheMenuReplacesTheStageAfterASecondOfFade) {
  globalVar.stageIndex = 1;
  Stage("sc_usp_s50");
  // Leaving from the pause must undo it at once: time scale and flag are checked before any frame
  // runs.
  sm->pauseGame();
  sm->returnToMenu();
  EXPECT_EQ(engine::Time::Scale(), 1.0f);
  EXPECT_FALSE(sm->gameIsPaused);
  EXPECT_TRUE(Logged("SAVED GAME ALL"));
  StepSeconds(0.9f);
  // The stage is still there after 54 frames and gone after 72, which puts the switch between 0.9
  // and 1.2 s.
  EXPECT_TRUE(Loaded("sc_usp_s50"));
  StepSeconds(0.3f);
  EXPECT_FALSE(Loaded("sc_usp_s50"));
  EXPECT_TRUE(Loaded("sc_menuMain"));
}

TEST_F(StageLeavingTest, EachModeLeavesItsOwnSceneAndHandsTheMenuItsGun) {
  struct Case {
    const char* scene;
    std::function<void(sceneManager&)> kind;
    int gunAfter;
  };
  // The reset value seeded below is 5, yet only the challenge row ends with it. The waves row
  // keeps its own gun, 1, and the gauntlet row ends with 3.
  const Case cases[] = {
      {"sc_hunter_BONUS_2", [](sceneManager& s) { s.useBonus = true; }, 3},
      {"sc_m590_WAVES", [](sceneManager& s) { s.useWaves = true; }, 1},
      {"sc_gauntlet_alpha", [](sceneManager& s) { s.isGauntlet = true; }, 3},
      {"sc_Challenge_s3", [](sceneManager& s) { s.isChallenge = true; }, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    globalVar.bonusStageIndex = 2;
    globalVar.lastChallengeIndex = 0;
    globalVar.gunNumResetForMenu = 5;
    Stage(c.scene, c.kind);
    sm->returnToMenu();
    StepSeconds(1.3f);
    EXPECT_FALSE(Loaded(c.scene));
    EXPECT_TRUE(Loaded("sc_menuMain"));
    EXPECT_EQ(globalVar.gunNum, c.gunAfter);
    // With the menu still loaded, the next row's check for it would pass even if nothing had
    // switched.
    engine::Scenes::UnloadAsync("sc_menuMain");
    Step(2);
  }
}

TEST_F(StageLeavingTest, LeavingTheEndurancePaysAtATenthAndSwitchesAtTwoAndAHalfSeconds) {
  Stage("sc_usp_s50", [](sceneManager& s) {
    s.isEndurance = true;
    s.sfx_money = Tone("money");
    // The money clip is counted on this source, which sits on the controller's own object.
    s.GetObject().AddComponent<engine::AudioSource>();
  });
  engine::Scenes::Register("sc_Endurance1", [](engine::Scene&) {});
  // The scene that has to go is this one, found by its name, and not the stage scene that holds
  // the controller.
  engine::Scenes::LoadNow("sc_Endurance1");
  const auto* source = sm->GetComponent<engine::AudioSource>();
  sm->returnToMenu();
  EXPECT_FALSE(globalVar.isEnduranceFirstPlay);
  EXPECT_EQ(source->OneShotCount(), 0);
  StepSeconds(0.15f);
  EXPECT_EQ(source->OneShotCount(), 1) << "the cash sound of the pay-out";
  // Brings the total to 2.45 s, just short of the switch; the next 1.2 s cover the switch and its
  // fade.
  StepSeconds(2.3f);
  EXPECT_TRUE(Loaded("sc_Endurance1"));
  StepSeconds(1.2f);
  EXPECT_FALSE(Loaded("sc_Endurance1"));
  EXPECT_TRUE(Loaded("sc_menuMain"));
}

TEST_F(StageLeavingTest, TheNextStageFollowsInTheGunsOrderAfterHalfASecond) {
  globalVar.stageIndex = 1;
  Stage("sc_usp_s50");
  engine::Scenes::Register("sc_usp_s51", [](engine::Scene&) {});
  sm->playNextStage();
  // The index moves on within the call, before the fade has run a frame.
  EXPECT_EQ(globalVar.stageIndex, 2);
  StepSeconds(0.7f);
  EXPECT_FALSE(Loaded("sc_usp_s50"));
  EXPECT_TRUE(Loaded("sc_usp_s51"));
}

TEST_F(StageLeavingTest, BonusStagesCycleThroughTheGunsCount) {
  // From 0 the next bonus stage is (0 + 1) % 4 = 1; from 3 it is (3 + 1) % 4 = 0, the wrap to the
  // first.
  for (const int before : {0, 3}) {
    SCOPED_TRACE(before);
    globalVar.stageIndex = 1;
    globalVar.bonusStageIndex = before;
    Stage("sc_usp_s50");
    const std::string bonus = "sc_usp_BONUS_" + std::to_string((before + 1) % 4);
    engine::Scenes::Register(bonus, [](engine::Scene&) {});
    sm->goToBonusStage();
    StepSeconds(0.7f);
    EXPECT_TRUE(Loaded(bonus));
    EXPECT_EQ(globalVar.stageIndex, 2) << "a bonus stage is entered with the index already advanced";
    engine::Scenes::UnloadAsync(bonus);
    Step(2);
  }
}

TEST_F(StageLeavingTest, AfterTheGunsLastStageNoIndexPassesTheEndOfItsOrder) {
  // Set first, because the stage count on the next line is that of the current gun.
  globalVar.gunNum = 0;
  const int last = CurrentGunStageCount() - 1;
  globalVar.stageIndex = last;
  const std::string lastScene = "sc_usp_" + std::string(StageKeyAt("usp", last));
  Stage(lastScene);
  sm->playNextStage();  // a next-stage button after the last stage
  EXPECT_EQ(globalVar.stageIndex, last);
  EXPECT_TRUE(LoggedErrorContaining("there is no next stage"));
  StepSeconds(1.5f);
  EXPECT_FALSE(Loaded(lastScene));
  EXPECT_TRUE(Loaded("sc_menuMain")) << "the player is taken to the menu instead";
  errors.clear();

  // The controller of the first half went with its scene, so the stage is built anew and sm points
  // at the new one.
  Stage(lastScene);
  engine::Scenes::Register("sc_usp_BONUS_1", [](engine::Scene&) {});
  globalVar.bonusStageIndex = 0;
  sm->goToBonusStage();
  // Elsewhere a bonus stage advances the index by one; here that would pass the end of the order,
  // so it stays.
  EXPECT_EQ(globalVar.stageIndex, last);
  StepSeconds(1.5f);
  EXPECT_TRUE(Loaded("sc_usp_BONUS_1"));
}

TEST_F(StageLeavingTest, AGunWithoutBonusStagesRefusesToGoToOne) {
  Stage("sc_m14_s1");
  // The refusal must change nothing: neither this index nor, a second later, the loaded scene.
  const int index = globalVar.stageIndex;
  sm->goToBonusStage();
  EXPECT_TRUE(LoggedErrorContaining("has no bonus stages"));
  EXPECT_EQ(globalVar.stageIndex, index);
  StepSeconds(1.0f);
  EXPECT_TRUE(Loaded("sc_m14_s1"));
  errors.clear();
}

TEST_F(StageLeavingTest, ARetryReloadsTheSameStage) {
  globalVar.stageIndex = 1;
  Stage("sc_usp_s50");
  // Copied before the reset, since the old controller dies with its scene. A loaded scene of the
  // same name proves nothing by itself; a different slot shows that the controller is a new one.
  const engine::SlotId before = sm->Slot();
  sm->resetGame();
  StepSeconds(1.5f);
  ASSERT_TRUE(Loaded("sc_usp_s50"));
  sceneManager* fresh = engine::FindFirstOfType<sceneManager>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh->Slot(), before);
}

// The arena is in no gun's order, so the stage index still names the last ordinary stage: leaving it and
// trying it again name the arena's own scene, never a stage that is not loaded.
TEST_F(StageLeavingTest, TheArenaIsLeftAndRetriedByItsOwnScene) {
  globalVar.stageIndex = 1;
  Stage("sc_Arena_s1");
  sm->resetGame();
  StepSeconds(1.5f);
  ASSERT_TRUE(Loaded("sc_Arena_s1"));
  // The retry destroyed the controller that sm pointed to, so it has to be looked up again before
  // use.
  sm = engine::FindFirstOfType<sceneManager>();
  ASSERT_NE(sm, nullptr);
  sm->returnToMenu();
  StepSeconds(1.3f);
  EXPECT_FALSE(Loaded("sc_Arena_s1"));
  EXPECT_TRUE(Loaded("sc_menuMain"));  // and the fixture fails on any logged error
}

}  // namespace
}  // namespace game

// The gauntlet runs as the game loads them: each timeline carries the view from stop to stop, hands over
// its three guns in order, passes its checkpoint and ends in a win once every phase's total is met; a run
// that nobody clears does not stand still, because its first stop sends a walker.
#include <gtest/gtest.h>

#include <vector>

#include "content/stages/gauntlet_stages.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "game/economy/loot_chests.h"
#include "game/enemies/dummy.h"
#include "game/guns/gun_spawner.h"
#include "game/stage/scripts/gauntlet.h"
#include "stage_fixture.h"

namespace content::stages::testing {
namespace {

class GauntletStageTest : public StageTest {
 protected:
  // Plays a run with the phases' hits given as they are asked for and failure switched off (the waves'
  // walkers are left to walk), recording each gun the spawner is given; true when the run is won.
  template <class Run>
  bool Clear(const std::string& scene, std::vector<int>& guns, float& viewTravel) {
    game::sceneManager& sm = Load(scene);
    EXPECT_TRUE(sm.isGauntlet);
    Run* run = engine::FindFirstOfType<Run>();
    EXPECT_TRUE(run);
    EXPECT_EQ(sm.gauntlet_Abstract.Get(), run);
    if (!run) return false;
    sm.isCannotFail = true;
    const engine::Object* view = engine::FindWithLabel("camPlayerHolder");
    const float startZ = view->GetTransform().Position().z;
    Begin(sm);
    auto* spawner = engine::FindFirstOfType<game::GunSpawner>();
    for (float t = 0.0f; t < 120.0f && !sm.stageWon; t += 0.25f) {
      if (run->isCheckPhase) sm.targetHit_universal = run->TargetTotal[size_t(run->animPhase)];
      // The second run waits after phase 4 for 26 hits in all: the gongs take them.
      if (run->animPhase == 4 && !run->isCheckPhase) sm.targetHit_universal += 2;
      StepSeconds(0.25f);
      if (guns.empty() || guns.back() != spawner->GunNum) guns.push_back(spawner->GunNum);
    }
    viewTravel = view->GetTransform().Position().z - startZ;
    EXPECT_TRUE(run->isCheckpointReached);
    return sm.stageWon;
  }
};

TEST_F(GauntletStageTest, TheFirstRunTakesTheShotgunMicroAndHunterToItsWin) {
  std::vector<int> guns;
  float travel = 0.0f;
  EXPECT_TRUE(Clear<game::stage_Gauntlet_Alpha>("sc_gauntlet_alpha", guns, travel));
  EXPECT_EQ(guns, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_GT(travel, 30.0f);
  ASSERT_EQ(game::GatherLootBoxes().size(), 1u);
  EXPECT_TRUE(game::GatherLootBoxes().front()->isGauntletAlpha);
  for (const std::string& e : errors) ADD_FAILURE() << e;
  errors.clear();
}

TEST_F(GauntletStageTest, TheSecondRunTakesTheM4Cx9AndM14ToItsWin) {
  std::vector<int> guns;
  float travel = 0.0f;
  EXPECT_TRUE(Clear<game::stage_Gauntlet_Bravo>("sc_gauntlet_bravo", guns, travel));
  EXPECT_EQ(guns, (std::vector<int>{0, 5, 6, 7}));
  EXPECT_GT(travel, 30.0f);
  for (const std::string& e : errors) ADD_FAILURE() << e;
  errors.clear();
}

TEST_F(GauntletStageTest, AFailurePastTheFirstRunsCheckpointOffersItsContinuePanel) {
  game::sceneManager& sm = Load("sc_gauntlet_alpha");
  auto* run = engine::FindFirstOfType<game::stage_Gauntlet_Alpha>();
  ASSERT_TRUE(run);
  sm.isCannotFail = true;
  Begin(sm);
  for (float t = 0.0f; t < 60.0f && !run->isCheckpointReached; t += 0.25f) {
    if (run->isCheckPhase) sm.targetHit_universal = run->TargetTotal[size_t(run->animPhase)];
    StepSeconds(0.25f);
  }
  ASSERT_TRUE(run->isCheckpointReached);
  EXPECT_TRUE(run->gui_checkpoint_reached->ActiveInHierarchy());
  sm.isCannotFail = false;
  sm.stageEnd(false);
  StepSeconds(4.2f);
  ASSERT_TRUE(run->gui_checkpoint->ActiveInHierarchy());
  EXPECT_FALSE(run->GUI->ActiveSelf());
  StepSeconds(0.5f);
  Shot("gauntlet_continue.png");
  // Each answer is a button of the panel.
  for (const engine::Handle<engine::Object>* b :
       {&run->gui_button_gold, &run->gui_button_watch, &run->gui_button_nothanks})
    EXPECT_NE((*b)->GetComponent<engine::Button>(), nullptr);
  run->gui_button_nothanks->GetComponent<engine::Button>()->onClick.Invoke();
  StepSeconds(0.5f);
  EXPECT_TRUE(run->GUI->ActiveSelf());
  EXPECT_FALSE(run->gui_checkpoint->ActiveInHierarchy());
  for (const std::string& e : errors) ADD_FAILURE() << e;
  errors.clear();
}

TEST_F(GauntletStageTest, ARunNobodyClearsSendsAWalkerThatFailsIt) {
  game::sceneManager& sm = Load("sc_gauntlet_alpha");
  Begin(sm);
  StepSeconds(30.0f);
  EXPECT_TRUE(sm.isStageFailed);
  EXPECT_FALSE(engine::FindAllOfType<game::DummyAI>().empty());
  for (const std::string& e : errors) ADD_FAILURE() << e;
  errors.clear();
}

}  // namespace
}  // namespace content::stages::testing

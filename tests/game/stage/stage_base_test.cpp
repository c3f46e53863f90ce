// The quota checker: it wins once every compared quota is met, fails half a second after a wrong target,
// and decides nothing after it has decided.
#include "game/stage/stage_base.h"

#include <gtest/gtest.h>

#include "stage_fixture.h"

namespace game {
namespace {

class StageBaseTest : public testing::StageTest {};

// With every quota at 0 there is nothing left to reach, so the first check on a live stage wins.
// The hit made during the briefing is still counted, hence 2 at the end, but it neither wins nor
// uses up the checker.
TEST_F(StageBaseTest, AllQuotasAtZeroWinOnTheFirstCountedHitWhileLive) {
  MakeStage(true);
  sm->IncrementUniversalHitAndCheckCompletion();
  EXPECT_FALSE(sm->stageEnded) << "the briefing: not live yet";
  EXPECT_TRUE(checker->live);
  sm->stageBegin();
  sm->IncrementUniversalHitAndCheckCompletion();
  EXPECT_TRUE(sm->stageWon);
  EXPECT_FALSE(checker->live);
  EXPECT_EQ(sm->targetHit_universal, 2);
}

// The quotas on the checker are compared with the counters of the same kind on the controller, and
// all must be met at once. Gongs at 2 of 2 leave the pips open, and clay pigeons at 2 of 3 still
// hold the win back.
TEST_F(StageBaseTest, TheStageIsWonWhenEveryComparedQuotaIsMet) {
  MakeStage(true, [](sceneManager&, stage_base* c) {
    c->targetHit_gong = 2;
    c->targetHit_Pips = 1;
    c->targetHit_clayPigeon = 3;
  });
  sm->stageBegin();
  sm->targetHit_gong = 2;
  sm->IncrementUniversalHitAndCheckCompletion();
  EXPECT_TRUE(sm->live) << "the pip quota is still open";
  sm->targetHit_pips = 1;
  sm->targetHit_clayPigeon = 2;
  sm->IncrementUniversalHitAndCheckCompletion();
  EXPECT_TRUE(sm->live) << "one clay pigeon is still to break";
  sm->targetHit_clayPigeon = 3;
  sm->IncrementUniversalHitAndCheckCompletion();
  EXPECT_TRUE(sm->stageWon);
}

// The test raises the bottle counter, as a hit on a whiskey bottle does. The whiskey quota of 1
// stays open however many bottles fall.
TEST_F(StageBaseTest, AWhiskeyQuotaCanNeverBeMetBecauseWhiskeyBottlesCountAsBottles) {
  MakeStage(true, [](sceneManager&, stage_base* c) { c->targetHit_whiskey = 1; });
  sm->stageBegin();
  for (int i = 0; i < 5; ++i) {
    ++sm->targetHit_bottle;
    sm->IncrementUniversalHitAndCheckCompletion();
  }
  EXPECT_TRUE(sm->live);
}

// The checker stops being live at the wrong hit, while the controller stays live until the failure
// lands half a second later. In between, the completed gong quota must not win, because a checker
// that has decided ignores further checks.
TEST_F(StageBaseTest, AWrongTargetFailsHalfASecondLaterAsAHostageDeathWhateverFollows) {
  struct Case {
    const char* name;
    int32_t sceneManager::*counter;
  };
  const Case cases[] = {
      {"red plate", &sceneManager::targetHit_plate_red},
      {"innocent man", &sceneManager::targetHit_innocentMan},
      {"innocent gong", &sceneManager::targetHit_innocentGong},
      {"innocent pin", &sceneManager::targetHit_innocentPin},
      {"innocent puck", &sceneManager::targetHit_innocentPuck},
      {"hostage", &sceneManager::targetHit_innocentDummy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeStage(true, [](sceneManager&, stage_base* q) { q->targetHit_gong = 1; });
    sm->stageBegin();
    // Raises the counter this case points at. CallIsStageComplete then runs the check without
    // counting a universal hit.
    sm->*c.counter += 1;
    sm->CallIsStageComplete();
    EXPECT_FALSE(checker->live);
    EXPECT_TRUE(sm->live);

    sm->targetHit_gong = 1;  // the quota is completed before the failure lands
    sm->IncrementUniversalHitAndCheckCompletion();
    // The checks at 0.4 s and 0.55 s lie on either side of the half second.
    StepSeconds(0.4f);
    EXPECT_TRUE(sm->live);
    StepSeconds(0.15f);
    EXPECT_TRUE(sm->isStageFailed);
    EXPECT_FALSE(sm->stageWon);
    EXPECT_TRUE(sm->isFailFromHostageDeath);
    EXPECT_EQ(stageEndEvents, 0) << "a hostage failure reaches no stage-end handler";
    engine::Scenes::UnloadAsync("sc_test_stage");
    Step(2);
  }
}

// Both outcomes are open to the same check here, so the wrong target has to be tested before the
// quotas.
TEST_F(StageBaseTest, AnInnocentHitWithEveryQuotaMetStillFails) {
  MakeStage(true);  // all quotas 0: any check would win
  sm->stageBegin();
  sm->targetHit_innocentDummy = 1;
  sm->CallIsStageComplete();
  EXPECT_TRUE(sm->live);
  StepSeconds(0.6f);
  EXPECT_TRUE(sm->isStageFailed);
}

// The open gong quota keeps the check from winning, since with all quotas at 0 it would end the
// stage. Waiting 1 s, twice the delay of a failure, shows that none was set going.
TEST_F(StageBaseTest, AnInnocentPopperIsNoWrongTarget) {
  MakeStage(true, [](sceneManager&, stage_base* c) { c->targetHit_gong = 1; });
  sm->stageBegin();
  sm->targetHit_innocentPopper = 1;
  sm->CallIsStageComplete();
  EXPECT_TRUE(checker->live);
  StepSeconds(1.0f);
  EXPECT_TRUE(sm->live);
}

}  // namespace
}  // namespace game

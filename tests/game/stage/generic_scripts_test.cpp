// The generic stage scripts: an animation that waits for hits at each stop, waves shown in turn, and
// objects shown at set times.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "game/stage/scripts/balloon_phases_stage.h"
#include "game/stage/scripts/stage_movement.h"
#include "game/stage/scripts/stage_waves.h"
#include "stage_fixture.h"

namespace game {
namespace {

// Puts three stage scripts on a bare stage and drives them frame by frame, with their public
// fields filled in by hand. MakeStage comes first, because the movement and wave scripts are
// handed the scene manager `sm`. Hits reach those two through the manager's shared counter, which
// goes back to 0 when a quota is met; the timed objects depend on elapsed time alone.
class GenericScriptsTest : public testing::StageTest {
 protected:
  // All the hits land before the single frame that follows, so a script polling the counter sees
  // the total: after Hit(3) it reads 3, never 1 or 2.
  void Hit(int times) {
    for (int i = 0; i < times; ++i) sm->IncrementUniversalHitAndCheckCompletion();
    Step();
  }
};

TEST_F(GenericScriptsTest, MovementStartsOnItsFirstQuotaAndThenWaitsForEachPhasesHits) {
  MakeStage(false);
  engine::Object& stage = engine::Object::Create("stage");
  engine::Animator& animator = stage.AddComponent<engine::Animator>();
  animator.SetEnabled(false);
  Stage_Movement& movement = stage.AddComponent<Stage_Movement>();
  movement.sceneManager = sm;
  // The index is the phase: phase 0 needs nothing, the first stop 3 hits, the second 2.
  movement.targetsPhase = {0, 3, 2};
  Step();
  EXPECT_FALSE(animator.Enabled()) << "the briefing holds the animation";

  sm->stageBegin();
  Step();
  EXPECT_TRUE(animator.Enabled()) << "phase 0 needs no hits";
  movement.anim_phase1();
  EXPECT_FALSE(animator.Enabled());
  Hit(2);
  EXPECT_FALSE(animator.Enabled());
  Hit(1);
  EXPECT_TRUE(animator.Enabled());
  EXPECT_EQ(sm->targetHit_universal, 0) << "each phase counts from 0";
  // Hits that land while the stage moves count for the next stop; more than it needs go on at once.
  Hit(3);
  // The counter already stands at 3 against a quota of 2, so a test for exactly 2 would leave the
  // animation stuck here.
  movement.anim_phase2();
  Step(3);
  EXPECT_TRUE(animator.Enabled()) << "a count passed before the stop does not stall it";
  EXPECT_EQ(movement.animPhase, 3);
}

TEST_F(GenericScriptsTest, MovementPastItsTableStartsNothingMoreAndStopsWhenTheStageEnds) {
  MakeStage(false);
  engine::Object& stage = engine::Object::Create("stage");
  engine::Animator& animator = stage.AddComponent<engine::Animator>();
  Stage_Movement& movement = stage.AddComponent<Stage_Movement>();
  movement.sceneManager = sm;
  // Only phase 0 has an entry, so the call to anim_phase2 below asks for a quota past the end of
  // the table.
  movement.targetsPhase = {0};
  sm->stageBegin();
  Step();
  movement.anim_phase2();
  Step(5);
  EXPECT_FALSE(animator.Enabled());
  // Switched back on by hand, so that finding it off below can only be the work of the stage's
  // end.
  animator.SetEnabled(true);
  sm->stageEnd(true);
  Step();
  EXPECT_FALSE(animator.Enabled()) << "past phase 1 an ended stage halts the animation";
}

TEST_F(GenericScriptsTest, WavesFollowOneAnotherAfterTheTimerAndStopAtTotalWaves) {
  MakeStage(false);
  engine::Object& stage = engine::Object::Create("stage");
  Stage_Waves& waves = stage.AddComponent<Stage_Waves>();
  waves.sceneManager = sm;
  engine::Object* objects[4];
  for (int i = 0; i < 4; ++i) {
    objects[i] = &engine::Object::Create("wave" + std::to_string(i + 1));
    objects[i]->SetActive(false);
  }
  waves.Object_Wave2 = objects[1];
  waves.Object_Wave3 = objects[2];
  sm->stageBegin();
  Step();
  // Five hits finish wave 1. The wave number and the counter change at once, but the next object
  // waits for the timer.
  Hit(5);
  EXPECT_EQ(waves.waveNum, 2);
  EXPECT_EQ(sm->targetHit_universal, 0);
  // The two waits bracket the delay: nothing after 1.9 s, shown by 2.1 s.
  StepSeconds(1.9f);
  EXPECT_FALSE(objects[1]->ActiveSelf());
  StepSeconds(0.2f);
  EXPECT_TRUE(objects[1]->ActiveSelf());
  Hit(5);
  // Longer than the delay between waves, so a hidden third object means the limit held and not
  // that the wait was too short.
  StepSeconds(3.0f);
  EXPECT_EQ(waves.waveNum, 2) << "two waves only";
  EXPECT_FALSE(objects[2]->ActiveSelf());
}

TEST_F(GenericScriptsTest, TimedObjectsAppearInArrayOrderWhateverTheOrderOfTheTimes) {
  MakeStage(false);
  engine::Object& first = engine::Object::Create("first");
  engine::Object& second = engine::Object::Create("second");
  first.SetActive(false);
  second.SetActive(false);
  engine::Object& stage = engine::Object::Create("stage");
  BalloonPhasesStage& phases = stage.AddComponent<BalloonPhasesStage>();
  phases.gosToActivate = {&first, &second};
  // Times are not paired with objects by index: the earliest, 2 s, shows `first`, and 5 s shows
  // `second`.
  phases.activationTimes = {5.0f, 2.0f};
  StepSeconds(2.1f);
  EXPECT_TRUE(first.ActiveSelf());
  EXPECT_FALSE(second.ActiveSelf());
  StepSeconds(3.0f);
  EXPECT_TRUE(second.ActiveSelf());
  EXPECT_EQ(phases.activationCount, 2);
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace game

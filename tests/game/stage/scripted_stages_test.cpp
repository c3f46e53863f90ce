// The scripted stage families: pop-up waves released on reaching their triggers, animated stages whose
// gates open on reaching their counts, the counting and plate-draw rules, and the boss phases.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "game/guns/touch_move.h"
#include "game/stage/scripts/animated_scripts.h"
#include "game/stage/scripts/boss_phase_scripts.h"
#include "game/stage/scripts/popup_wave_scripts.h"
#include "game/stage/scripts/quota_scripts.h"
#include "popup_fixture.h"

namespace game {
namespace {

// Adds to the pop-up row what scripted stages need: an animated script wired to its animator,
// groups that start hidden, and a way to drop the stage between the cases of a table.
class ScriptedStagesTest : public testing::PopupStageTest {
 protected:
  // An animated script on an object with its animator, as a scene sets it.
  template <class Script>
  Script& Animated() {
    engine::Object& o = engine::Object::Create("stage");
    // Kept in the fixture so that a test can see whether the animation runs. It points at the
    // animator of the latest Animated call, so it must not be used after Unload until the next
    // one.
    animator = &o.AddComponent<engine::Animator>();
    Script& script = o.AddComponent<Script>();
    script.sceneManager = sm;
    script.anim = *animator;
    return script;
  }
  // Ends the stage scene, so that a case of a table starts on a fresh one.
  void Unload() {
    engine::Scenes::UnloadAsync("sc_test_stage");
    Step(3);
    // The hinges are raw pointers into the old stage, and MakePopups appends to both lists.
    // Without clearing them, Raised would go on reading plates of the stage that is gone.
    hinges.clear();
    popups.clear();
  }
  // Starts inactive, so that a later ActiveSelf shows that the script switched the group on.
  engine::Object& Group(const char* name) {
    engine::Object& o = engine::Object::Create(name);
    o.SetActive(false);
    return o;
  }

  engine::Animator* animator = nullptr;
};

// ---- pop-up waves ----

TEST_F(ScriptedStagesTest, PopupWavesRiseAfterTheirWaitAndTheStageIsWonAtItsTotal) {
  MakeStage(false);
  MakePopups(4);
  auto& script = engine::Object::Create("stage").AddComponent<stage_hunter_j14>();
  script.sceneManager = sm;
  script.targets = popups;
  EXPECT_EQ(script.targetTotal, 8) << "the class default stays";
  // Lowered from the default of 8, so that the count of 6 set below is the winning one.
  script.targetTotal = 6;
  Step(30);
  EXPECT_EQ(Raised(), 0) << "the briefing holds the first wave";
  sm->stageBegin();
  // The first wave comes 2 s after the start: nothing is up at 1.9 s and one plate at 2.1 s.
  StepSeconds(1.9f);
  EXPECT_EQ(Raised(), 0);
  StepSeconds(0.2f);
  EXPECT_EQ(Raised(), 1);
  // Lowering the plates counts no hit, so the test sets the counter itself. It also leaves only
  // the next wave for Raised to count.
  LowerAll();
  sm->targetHit_popup = 1;
  StepSeconds(2.0f);
  EXPECT_EQ(Raised(), 2);
  LowerAll();
  sm->targetHit_popup = 6;
  Step(2);
  EXPECT_TRUE(sm->stageWon);
  EXPECT_FALSE(script.live);
  EXPECT_EQ(script.phase, 3) << "the wave at the winning count is still released";
}

// The second wave is due at 2 hits and the count goes from 0 to 3 without ever being 2, so the
// trigger has to be tested as reached or passed. The same 3 is short of the next trigger at 4, and
// another second of waiting does not release that wave.
TEST_F(ScriptedStagesTest, ACountThatJumpsPastATriggerStillReleasesItsWave) {
  MakeStage(false);
  MakePopups(6);
  auto& script = engine::Object::Create("stage").AddComponent<stage_usp_j17>();
  script.sceneManager = sm;
  script.targets = popups;
  sm->stageBegin();
  StepSeconds(1.2f);
  ASSERT_EQ(Raised(), 2);
  LowerAll();
  sm->targetHit_popup = 3;  // two knocked down in one step and a third: trigger 2 is passed
  StepSeconds(1.0f);
  EXPECT_EQ(script.phase, 2);
  EXPECT_EQ(Raised(), 2);
  StepSeconds(1.0f);
  EXPECT_EQ(script.phase, 2) << "trigger 4 is not reached yet";
}

// The wave asks for four of three plates. It is not cut down on the spot: it goes through its wait
// again with one target fewer, which is why nothing is up at 0.3 s and all three are at 0.5 s.
TEST_F(ScriptedStagesTest, AWaveLargerThanTheTargetListWaitsAgainAndShrinksToFit) {
  MakeStage(false);
  MakePopups(3);
  auto& script = engine::Object::Create("stage").AddComponent<stage_micro_j15>();
  script.sceneManager = sm;
  script.targets = popups;
  sm->stageBegin();
  StepSeconds(0.3f);
  EXPECT_EQ(Raised(), 0) << "four do not fit in three";
  StepSeconds(0.2f);
  EXPECT_EQ(Raised(), 3);
}

// ---- animated stages ----

TEST_F(ScriptedStagesTest, AnAnimatedGateOpensOnReachingOrPassingItsCount) {
  MakeStage(false);
  auto& script = Animated<stage_usp_s15>();
  EXPECT_EQ(script.animPhase, -1);
  // Switched off by the test, so that seeing it on later proves that the script enabled it once
  // the stage went live.
  animator->SetEnabled(false);
  Step(5);
  EXPECT_FALSE(animator->Enabled()) << "the animation waits for the stage";
  sm->stageBegin();
  Step(2);
  EXPECT_TRUE(animator->Enabled());
  EXPECT_EQ(script.animPhase, 0);
  // The animation's own events are called by hand in these tests. This one is a pause: it stops
  // the animator until the gate's count is reached.
  script.anim_event1();
  EXPECT_FALSE(animator->Enabled());
  sm->targetHit_pin = 3;  // passes the gate's 2 before the pause was reached
  // Keeps the three pins well below the total, so that the gate is what is tested and not the end
  // of the stage.
  script.targetTotal = 10;
  Step(2);
  EXPECT_TRUE(animator->Enabled());
  EXPECT_EQ(script.animPhase, 3) << "the gate of phase 2 passes in the same step";
}

// All three counters are set before the same step, so the script meets the win and the failure
// together, and only the order of its tests decides between them.
TEST_F(ScriptedStagesTest, TheInnocentIsTestedBeforeTheWinAndEndsTheStageAsFailed) {
  MakeStage(false);
  auto& script = Animated<stage_mp5_j19>();
  sm->stageBegin();
  sm->targetHit_man = 20;
  sm->targetHit_gong = 1;
  sm->targetHit_innocentMan = 1;
  Step(2);
  EXPECT_FALSE(script.live);
  EXPECT_TRUE(sm->isStageFailed);
  EXPECT_FALSE(sm->stageWon);
}

// Four men of the six needed are too few, but the shortfall counts only once the walk's end event
// has come. Until then the stage stays live, since more men could still be hit.
TEST_F(ScriptedStagesTest, TheWalkFailsOnlyAtItsEndWithTooFewMen) {
  MakeStage(false);
  auto& script = Animated<stage_usp_s3>();
  script.targetTotal = 6;
  sm->stageBegin();
  sm->targetHit_man = 4;
  Step(2);
  EXPECT_TRUE(script.live) << "four men before the end is no failure";
  script.anim_end1();
  Step(2);
  EXPECT_TRUE(sm->isStageFailed);
}

// With {2, 0, 3, 1} the two hits meet the first entry, which moves on to phase 2 and sets the
// counter back to 0. The entry of 0 is met by that 0 at once, giving phase 3 and index 2. The next
// release then needs three new hits, not three in all.
TEST_F(ScriptedStagesTest, TheReleaseArrayCountsAfreshAndAZeroEntryPassesAtOnce) {
  MakeStage(false);
  auto& script = Animated<stage_usp_j6>();
  script.TargetTotalForAnimPhaseArray = {2, 0, 3, 1};
  sm->stageBegin();
  script.anim_event1();
  sm->targetHit_universal = 2;
  Step(2);
  EXPECT_EQ(script.animPhase, 3) << "the entry of 0 passes the next pause in the same step";
  EXPECT_EQ(script.TargetTotalForAnimPhaseIndex, 2);
  EXPECT_EQ(sm->targetHit_universal, 0);
  EXPECT_TRUE(animator->Enabled());
  script.anim_event3();
  sm->targetHit_universal = 2;
  Step(2);
  EXPECT_EQ(script.animPhase, 3) << "three hits counted afresh release it";
  EXPECT_FALSE(animator->Enabled());
  sm->targetHit_universal = 3;
  Step(2);
  EXPECT_EQ(script.animPhase, 4);
}

// The counterpart to the entry of 0: an entry above 0 is tested only while the animation is
// paused. The three hits made on the way stay in the counter, the index stays at 1, and the pause
// called by anim_event2 is released by them.
TEST_F(ScriptedStagesTest, HitsOnTheWayToAPauseAreCountedThereAndDoNotSpendItsEntry) {
  MakeStage(false);
  auto& script = Animated<stage_usp_j6>();
  script.TargetTotalForAnimPhaseArray = {2, 3, 1, 1};
  sm->stageBegin();
  script.anim_event1();
  sm->targetHit_universal = 2;
  Step(2);
  ASSERT_EQ(script.animPhase, 2);
  ASSERT_TRUE(animator->Enabled());
  sm->targetHit_universal = 3;  // the next group, hit while the animation runs on to its pause
  Step(2);
  EXPECT_EQ(script.TargetTotalForAnimPhaseIndex, 1) << "the entry waits for its pause";
  script.anim_event2();
  Step(2);
  EXPECT_EQ(script.animPhase, 3) << "the hits on the way release the pause they were made for";
  EXPECT_EQ(script.TargetTotalForAnimPhaseIndex, 2);
}

TEST_F(ScriptedStagesTest, TheEndEventFailsWithTooFewPins) {
  // Four pins are one too few and five are just enough. The event decides inside the call, so no
  // frame is stepped before the check.
  for (const auto& [pins, fails] : {std::pair{4, true}, std::pair{5, false}}) {
    MakeStage(false);
    auto& script = Animated<stage_usp_s16>();
    sm->stageBegin();
    sm->targetHit_pin = pins;
    script.anim_end();
    EXPECT_EQ(sm->isStageFailed, fails) << pins;
    Unload();
  }
}

// ---- counting and plate draws ----

TEST_F(ScriptedStagesTest, CountingRulesEndTheStageOnceTheirTotalIsReached) {
  // The knockdowns of different animals are added up: 2 goats and 1 pig make 3 and leave the stage
  // live, and the chicken as the fourth ends it as won.
  MakeStage(false);
  auto& animals = engine::Object::Create("a").AddComponent<stage_usp_s10>();
  animals.sceneManager = sm;
  sm->stageBegin();
  sm->targetHit_goat_knockdown = 2;
  sm->targetHit_pig_knockdown = 1;
  Step(2);
  EXPECT_TRUE(animals.live);
  sm->targetHit_chicken_knockdown = 1;
  Step(2);
  EXPECT_FALSE(animals.live);
  EXPECT_TRUE(sm->stageWon);
}

// Nothing is decided while no shot has been fired, however many frames pass. The shot and its
// circles are set before the same step, so the script judges them together: five circles win, four
// fail.
TEST_F(ScriptedStagesTest, TheFirstShotDecides) {
  for (const auto& [circles, won] : {std::pair{5, true}, std::pair{4, false}}) {
    MakeStage(false);
    auto& script = engine::Object::Create("s").AddComponent<stage_usp_s9>();
    script.sceneManager = sm;
    sm->stageBegin();
    Step(10);
    EXPECT_TRUE(script.live);
    sm->stat_shotFired = 1;
    sm->targetHit_glass_circle1 = circles;
    Step(2);
    EXPECT_EQ(sm->stageWon, won) << circles;
    EXPECT_EQ(sm->isStageFailed, !won) << circles;
    Unload();
  }
}

TEST_F(ScriptedStagesTest, KnockingTheAnimalOverAfterACanWasHitFails) {
  MakeStage(false);
  engine::Object& pallet = engine::Object::Create("pallet");
  // The script is given only the pallet and takes the body from it, as the check on rb shows, so
  // the pallet must have one before the script first runs.
  pallet.AddComponent<engine::Rigidbody>();
  auto& script = engine::Object::Create("s").AddComponent<stage_m590_s4>();
  script.sceneManager = sm;
  script.pallet = &pallet;
  sm->stageBegin();
  Step(2);
  EXPECT_TRUE(script.rb);
  sm->targetHit_can = 1;
  sm->targetHit_goat_knockdown = 1;
  Step(2);
  EXPECT_TRUE(sm->isStageFailed);
}

// The draw is random, so it is repeated twelve times on a fresh stage. With a single place, a free
// draw could turn out red and leave no white plate to hit; the rule of at least one white must
// prevent that each time.
TEST_F(ScriptedStagesTest, EveryPlateDrawShowsOnePlateAPlaceAndAtLeastOneWhite) {
  for (int draw = 0; draw < 12; ++draw) {
    MakeStage(false, [](sceneManager& s, stage_base*) { s.scoreStar3 = 50; });
    auto& script = engine::Object::Create("plates").AddComponent<stage_glock_s20>();
    script.sceneManager = sm;
    engine::Object& white = engine::Object::Create("white");
    engine::Object& red = engine::Object::Create("red");
    script.whitePlates = {&white};
    script.redPlates = {&red};
    Step(2);
    ASSERT_EQ(script.PlatesToWin, 1) << "a lone place is always white";
    EXPECT_TRUE(white.ActiveSelf());
    EXPECT_FALSE(red.ActiveSelf());
    // The draw sets the score limits as well: the 50 given in the setup is replaced, and one white
    // plate leaves 150 and 100.
    EXPECT_EQ(sm->scoreStar3, 150);
    EXPECT_EQ(sm->scoreStar1, 100);
    sm->stageBegin();
    Step(2);
    EXPECT_TRUE(sm->live) << "the white plate must be hit first";
    // A white and a red plate in the same step meet both the win and the failure, so the result
    // shows which one the script tests first.
    sm->targetHit_plate_white = 1;
    sm->targetHit_plate_red = 1;
    Step(2);
    EXPECT_TRUE(sm->stageWon) << "the white test comes first";
    Unload();
  }
}

// ---- boss phases ----

TEST_F(ScriptedStagesTest, WavesFollowWhenTheDummyCountJumpsOverTheirNumbers) {
  // The stage is never begun here: the waves follow the dummy count alone. A count of 3 opens the
  // second wave but not the third, and 5 opens the third.
  MakeStage(false);
  auto& script = engine::Object::Create("s").AddComponent<stage_usp_sboss1>();
  script.sceneManager = sm;
  engine::Object& wave2 = Group("WAVE_2");
  engine::Object& wave3 = Group("WAVE_3");
  script.WAVE_2 = &wave2;
  script.WAVE_3 = &wave3;
  sm->targetHit_dummy = 3;
  Step();
  EXPECT_TRUE(wave2.ActiveSelf());
  EXPECT_FALSE(wave3.ActiveSelf());
  sm->targetHit_dummy = 5;
  Step();
  EXPECT_TRUE(wave3.ActiveSelf());
  EXPECT_EQ(script.CurrentWave, 3);
}

// Two hits meet the total of phase 1 and that of phase 2 in one frame, so the script must go on
// testing after its first change of phase. Phase 4 does not depend on hits: it follows about 3 s
// later, between the checks at 2.9 s and 3.1 s.
TEST_F(ScriptedStagesTest, BothPhaseTotalsCanPassInOneFrameAndPhaseFourFollows) {
  MakeStage(false);
  auto& script = engine::Object::Create("s").AddComponent<stage_usp_sboss10>();
  script.sceneManager = sm;
  engine::Object& phase3 = Group("Phase3");
  engine::Object& phase4 = Group("Phase4");
  script.Phase3 = &phase3;
  script.Phase4 = &phase4;
  script.TargetsPhase1 = 2;
  sm->targetHit_universal = 2;
  Step();
  EXPECT_EQ(script.Phase, 3);
  EXPECT_TRUE(phase3.ActiveSelf());
  StepSeconds(2.9f);
  EXPECT_FALSE(phase4.ActiveSelf());
  StepSeconds(0.2f);
  EXPECT_TRUE(phase4.ActiveSelf());
}

// The balloons are due at 3, 4 and 5 s, so the first is up at 3.1 s and the third at 5.1 s. The
// repeating call must end with the last balloon, or it would go on past the end of the list.
TEST_F(ScriptedStagesTest, BalloonsAppearInOrderThreeSecondsInThenOneASecond) {
  MakeStage(false);
  auto& script = engine::Object::Create("s").AddComponent<stage_usp_j22>();
  std::vector<engine::Object*> balloons = {&Group("b0"), &Group("b1"), &Group("b2")};
  for (engine::Object* b : balloons) script.Balloons.emplace_back(b);
  StepSeconds(2.9f);
  EXPECT_FALSE(balloons[0]->ActiveSelf());
  StepSeconds(0.2f);
  EXPECT_TRUE(balloons[0]->ActiveSelf());
  EXPECT_FALSE(balloons[1]->ActiveSelf());
  StepSeconds(2.0f);
  EXPECT_TRUE(balloons[2]->ActiveSelf());
  EXPECT_FALSE(script.IsInvoking("SpawnBalloon"));
}

TEST_F(ScriptedStagesTest, TheCutsceneTakesTheControlsAndGivesThemBackWithTheReticle) {
  MakeStage(false);
  // Unlike the crosshair and the aiming, the reticle is not handed to the script, so it carries a
  // label. It has to be given back at the end of the cutscene although it is inactive by then.
  engine::Object& reticle = engine::Object::Create("Reticle");
  reticle.SetLabel("Reticle");
  engine::Object& crosshair = engine::Object::Create("crosshair");
  engine::Object& aim = engine::Object::Create("touchMove");
  touchMove& move = aim.AddComponent<touchMove>();
  move.SetEnabled(false);  // only its pause flag is looked at
  auto& script = engine::Object::Create("s").AddComponent<Stage_usp_jBOSS1>();
  script.sceneManager = sm;
  script.crosshair = &crosshair;
  script.touchMove = move;
  engine::Object& phase2 = Group("PHASE2");
  script.PHASE2 = &phase2;
  Step();
  sm->targetHit_ragdollDummy = 3;  // past the two: the cutscene still comes
  StepSeconds(1.1f);
  EXPECT_TRUE(script.cutsceneStarted);
  EXPECT_FALSE(reticle.ActiveSelf());
  EXPECT_FALSE(crosshair.ActiveSelf());
  EXPECT_TRUE(move.gameIsPaused);
  // Called by hand in place of the cutscene's own end. All that was taken away must come back in
  // this one call, since no frame is stepped before the checks.
  script.EndCutscene();
  EXPECT_TRUE(reticle.ActiveSelf());
  EXPECT_TRUE(crosshair.ActiveSelf());
  EXPECT_FALSE(move.gameIsPaused);
  sm->targetHit_dummy = 1;
  StepSeconds(0.6f);
  EXPECT_TRUE(phase2.ActiveSelf());
}

}  // namespace
}  // namespace game

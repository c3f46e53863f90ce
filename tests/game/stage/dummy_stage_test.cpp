// Dummy-stage phases: groups shown in turn and an animation that waits for running totals, each gate
// opening once on reaching or passing its total.
#include "game/stage/dummy_stage.h"

#include "engine/animation/animator.h"
#include "game/stage/stage_fixture.h"

namespace game::testing {
namespace {

// The tests set the hit counters on the stage manager directly instead of shooting, step the
// stage, and read the animator's enabled flag as running or paused. Each script is created and
// stepped once before stageBegin, and its phases start after that. The moving phases and the phase
// activation follow targetHit_universal, while the movement follows targetHit_dummy.
class DummyStageTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    MakeStage(false);
  }
  static engine::ObjectHandle Group(const char* name) {
    engine::Object& o = engine::Object::Create(name);
    // Groups start hidden, so one that is shown later was shown by the script under test.
    o.SetActive(false);
    return o;
  }
  static bool Shown(const engine::ObjectHandle& h) { return h.Get()->ActiveSelf(); }
  engine::Animator& StageAnimator() {
    engine::Object& o = engine::Object::Create("stage animation");
    return o.AddComponent<engine::Animator>();
  }
};

TEST_F(DummyStageTest, MovingPhasesPauseUntilEachRunningTotalIsReached) {
  engine::Animator& anim = StageAnimator();
  auto& s = engine::Object::Create("script").AddComponent<stage_dummy_boss_moving_phases>();
  s.anim = &anim;
  s.isPauseAtEachPhase = true;
  // The totals run on from the start of the stage and the counter is not reset between phases:
  // after the 5 hits below, the second gate needs 3 more to reach 8.
  s.phase_target_total = {3, 8};
  s.Targets_Phase0 = Group("g0");
  s.Targets_Phase1 = Group("g1");
  Step();
  sm->stageBegin();

  s.StartNextPhase();
  EXPECT_TRUE(Shown(s.Targets_Phase0));
  EXPECT_FALSE(anim.Enabled());
  sm->targetHit_universal = 2;
  StepSeconds(1.1f);
  EXPECT_FALSE(anim.Enabled());
  sm->targetHit_universal = 5;  // jumps past 3
  StepSeconds(1.1f);
  EXPECT_TRUE(anim.Enabled());
  anim.SetEnabled(false);  // the scene's own stop is not undone by a gate already passed
  StepSeconds(1.1f);
  EXPECT_FALSE(anim.Enabled());

  s.StartNextPhase();
  EXPECT_TRUE(Shown(s.Targets_Phase1));
  // Exactly the total is enough, while the first gate was opened by a count beyond its own.
  sm->targetHit_universal = 8;
  StepSeconds(1.1f);
  EXPECT_TRUE(anim.Enabled());

  // The table of totals has only two entries, so this phase lies past its end too.
  s.phase = 7;
  s.StartNextPhase();  // no group beyond 6, but the phase still counts and pauses
  EXPECT_EQ(s.phase, 8);
  EXPECT_FALSE(anim.Enabled());
}

TEST_F(DummyStageTest, MovementLeavesEachStopOnceItsDummyTotalIsReachedWithoutSkipping) {
  engine::Object& o = engine::Object::Create("mover");
  // The animator sits on the same object and is not handed over, so the movement has to find it
  // there itself.
  engine::Animator& anim = o.AddComponent<engine::Animator>();
  auto& m = o.AddComponent<DummyStageMovement>();
  m.targetsPhase = {2, 4};
  Step();
  sm->stageBegin();
  m.anim_Stop();
  Step();
  EXPECT_FALSE(anim.Enabled());
  // 5 passes both 2 and 4, yet only the stop in progress is left, so animPhase becomes 1 and not
  // 2. The next stop is still made and then left within one step.
  sm->targetHit_dummy = 5;  // more than both stops need
  Step();
  EXPECT_TRUE(anim.Enabled());
  EXPECT_EQ(m.animPhase, 1);
  m.anim_Stop();
  Step();
  EXPECT_TRUE(anim.Enabled()) << "the second stop's 4 is already passed";
  EXPECT_EQ(m.animPhase, 2);
  m.anim_Stop();
  Step(5);
  EXPECT_FALSE(anim.Enabled()) << "past the table nothing restarts it";
}

TEST_F(DummyStageTest, PhaseActivationRestartsAtEachTotalAndWinsOnceAtTheLast) {
  engine::Animator& anim = StageAnimator();
  auto& p = engine::Object::Create("script").AddComponent<DummyStagePhaseActivation>();
  p.anim = &anim;
  p.TargetTotal = {2, 5, 9};
  p.Targets_Phase2 = Group("g2");
  p.Targets_Phase2Right = Group("g2r");
  Step();
  sm->stageBegin();
  p.Phase0Start();
  EXPECT_FALSE(anim.Enabled());
  sm->targetHit_universal = 2;
  Step();
  EXPECT_TRUE(anim.Enabled());
  EXPECT_EQ(p.phase, 1);

  p.Phase2Start();
  EXPECT_TRUE(Shown(p.Targets_Phase2));
  EXPECT_TRUE(anim.Enabled());
  // The two waits bracket the delay of the right-hand group: still hidden after 3.9 s, shown by
  // 4.1 s.
  StepSeconds(3.9f);
  EXPECT_FALSE(Shown(p.Targets_Phase2Right));
  StepSeconds(0.2f);
  EXPECT_TRUE(Shown(p.Targets_Phase2Right));

  // One step has to deal with both 5 and 9. The restart that belongs to 5 must not outlast the
  // win, so the animator ends disabled, and the stage end is announced once.
  sm->targetHit_universal = 12;  // past both the second and the last total
  Step();
  EXPECT_TRUE(sm->stageWon);
  EXPECT_FALSE(anim.Enabled());
  EXPECT_FALSE(p.isUpdating);
  EXPECT_EQ(stageEndEvents, 1);
}

TEST_F(DummyStageTest, PhaseActivateShowsTheGroupOfAnEventAndNamesAMissingOne) {
  auto& a = engine::Object::Create("script").AddComponent<DummyPhaseActivate>();
  a.EnemyPhases = {Group("g0"), Group("g1")};
  a.ActivatePhase(1);
  EXPECT_TRUE(Shown(a.EnemyPhases[1]));
  EXPECT_FALSE(Shown(a.EnemyPhases[0]));
  // With two groups the valid numbers are 0 and 1, so 2 is the first one past the end.
  a.ActivatePhase(2);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("no enemy group 2"), std::string::npos);
  errors.clear();
}

}  // namespace
}  // namespace game::testing

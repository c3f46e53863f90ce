// The tutorial's stage scripts: the training stage's lessons, the SoldierBot introduction's phases and the
// boost lessons, each driven by the counters and presses a player makes. Every gate fires once when a
// count reaches or passes it, and a press outside its lesson changes nothing.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/scene/engine.h"
#include "game/guns/boost.h"
#include "game/guns/touch_move.h"
#include "game/stage/scripts/boost_tutorial.h"
#include "game/stage/scripts/guided_stages.h"
#include "game/stage/scripts/training_stage.h"
#include "stage_fixture.h"

namespace game {
namespace {

// An object that starts inactive, so a later ActiveSelf() of true can only mean that the script
// under test showed it.
engine::Object& Hidden(const char* name) {
  engine::Object& o = engine::Object::Create(name);
  o.SetActive(false);
  return o;
}

class TutorialScriptsTest : public testing::StageTest {
 protected:
  // The base set-up has to run before the stage is made, and derived fixtures call this one before
  // they read sm.
  void SetUp() override {
    StageTest::SetUp();
    MakeStage(false);
  }
};

// Puts the training script on one object with an Animator, wires its references by hand and then
// runs a single Step, so that its start-up is over when a test body begins. The tests play the
// part of the player: they write the hit count, call the button methods and let time pass.
class TrainingStageTest : public TutorialScriptsTest {
 protected:
  void SetUp() override {
    TutorialScriptsTest::SetUp();
    camera = &engine::Object::Create("MainCamera");
    // The script is handed no reference to this camera, though the aiming test turns it and
    // expects the script to notice. Name and label are therefore part of the set-up, and the
    // camera is made before the first Step.
    camera->SetLabel("MainCamera");
    engine::Object& o = engine::Object::Create("stage_usp_15");
    anim = &o.AddComponent<engine::Animator>();
    training = &o.AddComponent<stage_usp_15>();
    training->sceneManager = sm;
    training->touchMove = &engine::Object::Create("touchMove").AddComponent<touchMove>();
    // The component is here for its gameIsPaused flag, which the script can still set and clear
    // while the component itself is disabled.
    training->touchMove->SetEnabled(false);
    training->hud_tutorial1 = &Hidden("hud_tutorial1");
    training->hud_button_Reload = &Hidden("reload");
    training->hud_button_Iron = &Hidden("iron");
    training->hud_button_Iron_Tut = &Hidden("ironHint");
    Step();
  }
  // Returns a reference, so a test can set the count as if pins had fallen and also see whether
  // the script reset it.
  int32_t& Hits() { return sm->targetHit_universal; }

  engine::Object* camera = nullptr;
  engine::Animator* anim = nullptr;
  stage_usp_15* training = nullptr;
};

TEST_F(TrainingStageTest, TheAimingLessonWaitsForAPitchOrATapOnceTappable) {
  EXPECT_TRUE(training->touchMove->gameIsPaused) << "no aiming before the lesson";
  training->ShowTutorial1();
  EXPECT_FALSE(training->touchMove->gameIsPaused);
  // This tap comes in the same frame as the hint, before any time has passed, so the hint has to
  // stay up.
  training->Button_Tutorial1();
  EXPECT_TRUE(training->hud_tutorial1->ActiveSelf()) << "a tap before it is tappable is not taken";
  // Yaw goes to 30 while pitch stays 0. The repeated check must still be scheduled three seconds
  // later, which shows that it looks at pitch alone.
  camera->GetTransform().SetEulerAngles({0.0f, 30.0f, 0.0f});  // only sideways
  StepSeconds(3.0f);
  EXPECT_TRUE(training->IsInvoking("CheckIfCameraMoved")) << "turning sideways does not pass the lesson";
  // Now the pitch changes by 10 with the yaw left at 30. The wait of 1.2 s leaves room for the
  // next check to run, stop repeating and schedule TargetPhase1.
  camera->GetTransform().SetEulerAngles({10.0f, 30.0f, 0.0f});
  StepSeconds(1.2f);
  EXPECT_FALSE(training->IsInvoking("CheckIfCameraMoved"));
  EXPECT_TRUE(training->IsInvoking("TargetPhase1")) << "looking up passes it and the first pins come";
}

TEST_F(TrainingStageTest, EachGateFiresOnceWhenOneFrameTakesTheCountPastIt) {
  // Switched off by hand, so that finding it enabled after the gate proves the gate resumed the
  // animation.
  anim->SetEnabled(false);
  Hits() = 4;  // three pins and the gong behind them in one frame
  Step();
  EXPECT_EQ(training->TargetPhase, stage_usp_15::kReloadWait);
  // The gate takes the count back to zero, so the extra fourth hit is not carried into the next
  // lesson.
  EXPECT_EQ(Hits(), 0);
  EXPECT_TRUE(anim->Enabled());

  // The phase is set directly to skip the reload press. Two hits are enough for this gate, as the
  // next test shows, so three again overshoot it; an equality test would stall here.
  training->TargetPhase = stage_usp_15::kReloadPins;
  Hits() = 3;
  Step();
  EXPECT_EQ(training->TargetPhase, stage_usp_15::kIronSight);
  Hits() = 3;
  Step();
  EXPECT_EQ(training->TargetPhase, stage_usp_15::kFinished);
  EXPECT_TRUE(training->IsInvoking("ShowEndJones"));
  // With no gate left, the count is neither consumed nor reset, so the 5 written here must still
  // be there after the frame.
  Hits() = 5;
  Step();
  EXPECT_EQ(Hits(), 5) << "a finished tutorial counts nothing more";
}

TEST_F(TrainingStageTest, ReloadAndSightPressesActOnlyInTheirOwnLesson) {
  // Before the reload lesson (the first pins still up) a reload rewinds nothing.
  training->Button_TutorialReload();
  // A reload press acts after a delay. This waits the same second that carries the phase to
  // kReloadPins further down, so the unchanged phase is not merely read too early.
  StepSeconds(1.0f);
  EXPECT_EQ(training->TargetPhase, stage_usp_15::kFirstPins);

  // Opening the lesson is what makes the same press count: the button appears, and a second after
  // the press the phase has moved on.
  training->ShowTutorialReload();
  EXPECT_TRUE(training->hud_button_Reload->ActiveSelf());
  training->Button_TutorialReload();
  StepSeconds(1.0f);
  EXPECT_EQ(training->TargetPhase, stage_usp_15::kReloadPins);
  Hits() = 2;
  Step();
  // The late reload below proves something only if the sight lesson has really begun, so the test
  // stops here otherwise.
  ASSERT_EQ(training->TargetPhase, stage_usp_15::kIronSight);
  training->Button_TutorialReload();  // a reload in the sight lesson
  StepSeconds(1.0f);
  EXPECT_EQ(training->TargetPhase, stage_usp_15::kIronSight) << "a late reload must not rewind the lesson";

  // The sight button shows only once pin_2c has been hit after TargetPhase2B reset the count.
  training->TargetPhase2B();
  // With the count at zero the script keeps waiting: two seconds pass and the button stays hidden.
  // One hit is then picked up within 1.2 s.
  training->ShowTutorialIron();
  StepSeconds(2.0f);
  EXPECT_FALSE(training->hud_button_Iron->ActiveSelf());
  Hits() = 1;
  StepSeconds(1.2f);
  EXPECT_TRUE(training->hud_button_Iron->ActiveSelf());
  training->Button_TutorialIron();
  training->Button_TutorialIron();  // a second press is not a second lesson
  StepSeconds(0.5f);
  EXPECT_EQ(training->TargetPhase, stage_usp_15::kIronSight);
  // Half a second after the double press no TargetPhase3 call may still be pending, and the phase
  // has not moved, so the extra press left nothing behind.
  EXPECT_FALSE(training->IsInvoking("TargetPhase3"));
}

TEST_F(TutorialScriptsTest, TheSoldierBotPhasesAdvanceOnceEachEvenWhenKillsComeTogether) {
  engine::Object& o = engine::Object::Create("stage_usp_s50");
  engine::Animator& anim = o.AddComponent<engine::Animator>();
  auto& s50 = o.AddComponent<stage_usp_s50>();
  s50.refs.sceneManager = sm;
  s50.TargetsGroup3 = &Hidden("group3");
  Step();
  // From here the animator's state tells whether a phase resumed it: the step to phase 1 leaves it
  // off, the step to phase 2 turns it on.
  anim.SetEnabled(false);
  sm->targetHit_dummy = 3;
  Step();
  EXPECT_EQ(s50.Phase, 1);
  EXPECT_FALSE(anim.Enabled());
  sm->targetHit_dummy = 5;  // two bodies down in one frame step over 4
  Step();
  EXPECT_EQ(s50.Phase, 2);
  EXPECT_TRUE(anim.Enabled());
  // The tap arrives in phase 2, so it must not show the hidden third group.
  s50.CheckJonesTapToContinue();
  EXPECT_FALSE(s50.TargetsGroup3->ActiveSelf()) << "only phase 3's tap brings the movers";
  // Going from phase 2 to 5 takes three frames at one phase a frame, and the fourth frame is
  // spare. A script that compared for equality would stop at the first threshold the count had
  // jumped over.
  sm->targetHit_dummy = 10;  // past every threshold: one phase a frame, never stalled
  Step(4);
  EXPECT_EQ(s50.Phase, 5);
  EXPECT_TRUE(s50.IsInvoking("SetDummyNavigation2"));
  EXPECT_EQ(s50.dummyKillCount, 10);
}

TEST_F(TutorialScriptsTest, TheFactoryStageBeginsOnceAndHandsBackOnReachingOrPassingAPhasesCount) {
  engine::Object& o = engine::Object::Create("usp_j23");
  engine::Animator& anim = o.AddComponent<engine::Animator>();
  auto& j23 = o.AddComponent<usp_j23>();
  j23.refs.sceneManager = sm;
  j23.refs.briefingContent = &Hidden("card");
  // The totals are cumulative kills by phase: phase 1 ends at 3. The four kills below pass that
  // total without touching it and stay short of the 6 that belongs to phase 2.
  j23.phase_target_total = {0, 3, 6};
  Step();
  j23.StageBegin();
  EXPECT_TRUE(j23.isStageStarted);
  j23.StageBegin();  // the guide's button again: only the animation resumes
  EXPECT_TRUE(anim.Enabled());
  j23.Anim_SetPhase1();
  // Turned off by hand so that the check at the end sees the hand-back: phase returns to 0 and the
  // animation runs again.
  anim.SetEnabled(false);
  sm->targetHit_dummy = 4;
  Step();
  EXPECT_EQ(j23.phase, 0);
  EXPECT_TRUE(anim.Enabled());
}

// Shared by the two stages that teach the boost. Lesson() fills the reference block both scripts
// hold, and must be called before the first Step, since the scripts begin to use it from then on.
class BoostLessonTest : public TutorialScriptsTest {
 protected:
  void Lesson(BoostLessonRefs& refs) {
    refs.sceneManager = sm;
    refs.touchMove = &engine::Object::Create("touchMove").AddComponent<touchMove>();
    refs.touchMove->SetEnabled(false);  // its aiming has nothing to turn here
    refs.btn_boost2 = &Hidden("btn_boost2");
    // Every slot gets an active object, so a script that walks the whole array finds no null and
    // hiding a button is visible in ActiveSelf().
    for (size_t i = 0; i < refs.btn_hide.size(); ++i) refs.btn_hide[i] = &engine::Object::Create("button");
    engine::Object& b = engine::Object::Create("BoostManager");
    refs.boostManager = &b.AddComponent<BoostManager>();
  }
  void TearDown() override {
    // The time scale is global and the lessons set it to 0. If a check ends a test in the middle
    // of a freeze, later tests would otherwise run with time standing still.
    engine::Time::SetScale(1.0f);
    TutorialScriptsTest::TearDown();
  }
};

TEST_F(BoostLessonTest, TheBossStageFreezesForTheBoostAndItsPressGivesPlayBack) {
  engine::Object& o = engine::Object::Create("stage_usp_s52");
  auto& s52 = o.AddComponent<stage_usp_s52>();
  Lesson(s52.lesson);
  // This test presses through the manager's own button, not the script's method, so the manager
  // has to know that a boost lesson is on.
  s52.lesson.boostManager->isTutorialBoost = true;
  s52.gui_Tutorial_1 = &Hidden("hint");
  s52.TotalDummies = 5;
  Step();
  s52.StageBegin();
  s52.StageBegin();
  EXPECT_EQ(s52.IsInvoking("StartJones2"), true);
  // The extra 0.2 s keeps the check clear of the exact frame in which the ten seconds run out.
  StepSeconds(10.2f);
  EXPECT_EQ(engine::Time::Scale(), 0.0f) << "ten seconds in, the game freezes for the lesson";
  EXPECT_TRUE(sm->gameIsPaused);
  EXPECT_TRUE(s52.gui_Tutorial_1->ActiveSelf());
  EXPECT_FALSE(s52.lesson.btn_hide[0]->ActiveSelf());

  // One press has to undo the whole freeze: time scale, both pause flags, the hint and the hidden
  // buttons. Slot 4 is checked here and slot 0 above, so the hiding and showing are seen at
  // different slots.
  s52.lesson.boostManager->ButtonBoost();  // the press reaches the lesson first
  EXPECT_EQ(engine::Time::Scale(), 1.0f);
  EXPECT_FALSE(sm->gameIsPaused);
  EXPECT_FALSE(s52.lesson.touchMove->gameIsPaused);
  EXPECT_FALSE(s52.gui_Tutorial_1->ActiveSelf());
  EXPECT_TRUE(s52.lesson.btn_hide[4]->ActiveSelf());

  // Six is past TotalDummies, which is 5, so the stage must end on reaching or passing its total.
  sm->targetHit_dummy = 6;  // the last two fall in one frame
  Step();
  EXPECT_FALSE(s52.isLive);
  EXPECT_TRUE(s52.IsInvoking("StartJones3"));
}

TEST_F(BoostLessonTest, TheWaveLessonFillsTheMeterOnlyBeforeTheBoostTutorialAndTeachesUseThenSwitchOff) {
  // The order matters: the loop ends with tut_boost false, and the lesson below runs in that
  // state. With true the 3 seconds left stay as they are, with false start-up raises them to
  // BOOST_MAX_TIME.
  for (bool done : {true, false}) {
    globalVar.tut_boost = done;
    globalVar.boost_time_remaining = 3.0f;
    auto& probe = engine::Object::Create("probe").AddComponent<stage_usp_jboss2>();
    Step();
    EXPECT_EQ(globalVar.boost_time_remaining, done ? 3.0f : globalVar.BOOST_MAX_TIME);
    // The probe is destroyed and a frame run before the next stage script is made, so two of them
    // never react to the same counts.
    engine::Destroy(probe.GetObject());
    Step();
  }
  auto& jboss2 = engine::Object::Create("stage_usp_jboss2").AddComponent<stage_usp_jboss2>();
  Lesson(jboss2.lesson);
  jboss2.gui_Tutorial_1 = &Hidden("use");
  jboss2.gui_Tutorial_2 = &Hidden("off");
  Step();
  // Three kills open the first lesson after a delay of about four seconds. The second one, at six
  // kills, follows within half a second and depends on the flag set by answering the first.
  sm->targetHit_dummy = 3;
  StepSeconds(4.2f);
  ASSERT_EQ(engine::Time::Scale(), 0.0f);
  EXPECT_TRUE(jboss2.gui_Tutorial_1->ActiveSelf());
  jboss2.BoostButtonPressed();
  EXPECT_EQ(engine::Time::Scale(), 1.0f);
  EXPECT_TRUE(jboss2.isBoostUseSectionActivated);
  sm->targetHit_dummy = 6;
  StepSeconds(0.5f);
  ASSERT_EQ(engine::Time::Scale(), 0.0f) << "the switch-off lesson comes once the use lesson was answered";
  EXPECT_TRUE(jboss2.lesson.boostManager->isTutorial);
  EXPECT_TRUE(jboss2.gui_Tutorial_2->ActiveSelf());
  // The same button method now answers the second lesson, so it has to tell by the script's state
  // which one is open. This press ends the manager's tutorial mode and schedules the last wave.
  jboss2.BoostButtonPressed();
  EXPECT_EQ(engine::Time::Scale(), 1.0f);
  EXPECT_FALSE(jboss2.lesson.boostManager->isTutorial);
  EXPECT_TRUE(jboss2.IsInvoking("StartLastWave"));
}

}  // namespace
}  // namespace game

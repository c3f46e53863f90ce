#include "engine/animation/animator.h"

#include <string>
#include <vector>

#include "engine/animation/animation_subsystem.h"
#include "engine/scene/engine.h"
#include "engine_fixture.h"

namespace engine {
namespace {

constexpr float kFrame = 0.01f;

// Records the clip events it receives.
class EventLog : public Component {
 public:
  std::vector<std::string> calls;
  std::vector<int> phases;
  bool stopAnimator = false;
  void Anim_Tick() { calls.push_back("tick"); }
  void Anim_End() { calls.push_back("end"); }
  void FollowAgent() { GetObject().FindChild("Slide")->GetTransform().SetLocalPosition({-1, 0, 0}); }
  void Anim_Phase(int phase) {
    phases.push_back(phase);
    if (stopAnimator) GetComponent<Animator>()->SetEnabled(false);
  }
};

class Stranger : public Component {
 public:
  void Anim_Other() {}
};

// A clip that slides the child "Slide" along x from `from` to `to` over `length` seconds.
std::shared_ptr<AnimationClip> SlideClip(const char* name, float from, float to, float length, bool loop) {
  auto clip = std::make_shared<AnimationClip>(name, length, loop);
  clip->Track("Slide").Position({{0.0f, {from, 0, 0}}, {length, {to, 0, 0}}});
  return clip;
}

class AnimatorTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine->AddSubsystem<AnimationSubsystem>();
    gun = &Object::Create("gun");
    slide = &gun->CreateChild("Slide");
    log = &gun->AddComponent<EventLog>();
    controller = std::make_shared<AnimatorController>();
  }
  Animator& MakeAnimator() {
    anim = &gun->AddComponent<Animator>();
    anim->controller = controller;
    return *anim;
  }
  // Runs frames of game time.
  void Step(int frames, float dt = kFrame) { Run(frames, dt); }
  float SlideX() const { return slide->GetTransform().LocalPosition().x; }
  std::string_view StateName() const { return anim->CurrentStateInfo().name; }

  Object* gun = nullptr;
  Object* slide = nullptr;
  EventLog* log = nullptr;
  Animator* anim = nullptr;
  std::shared_ptr<AnimatorController> controller;
};

TEST_F(AnimatorTest, TriggersBoolsAndExitTimesMoveBetweenStates) {
  controller->AddTrigger("fire");
  controller->AddBool("reloading");
  controller->AddState("idle", SlideClip("idle", 0, 0, 1.0f, true));
  controller->AddState("fire", SlideClip("fire", 1, 1, 0.2f, false));
  controller->AddState("reload", SlideClip("reload", 2, 2, 0.5f, false));
  controller->AddTransition("idle", "fire").When("fire");
  controller->AddTransition("fire", "reload").When("reloading").ExitTime(1.0f);
  controller->AddTransition("fire", "idle").ExitTime(1.0f);
  controller->AddTransition("reload", "idle").When("reloading", ConditionMode::IfNot);
  MakeAnimator();

  Step(5);
  EXPECT_EQ(StateName(), "idle");
  anim->SetTrigger("fire");
  Step(1);
  EXPECT_EQ(StateName(), "fire");
  Step(2);
  EXPECT_FLOAT_EQ(SlideX(), 1.0f);
  // The trigger was taken by the transition: back in idle it does not fire again.
  Step(30);
  EXPECT_EQ(StateName(), "idle");

  anim->SetTrigger("fire");
  anim->SetBool("reloading", true);
  Step(5);
  EXPECT_EQ(StateName(), "fire");  // the exit time (0.2 s) has not come
  Step(20);
  EXPECT_EQ(StateName(), "reload");
  Step(100);
  EXPECT_EQ(StateName(), "reload");  // held by the bool
  anim->SetBool("reloading", false);
  Step(2);
  EXPECT_EQ(StateName(), "idle");

  // A trigger set where no transition takes it waits; ResetTrigger clears it.
  anim->SetTrigger("fire");
  anim->ResetTrigger("fire");
  Step(3);
  EXPECT_EQ(StateName(), "idle");
  EXPECT_TRUE(errors.empty());
}

TEST_F(AnimatorTest, CrossfadeBlendsThePosesOverItsDuration) {
  controller->AddTrigger("go");
  controller->AddState("a", SlideClip("a", 0, 0, 1.0f, true));
  controller->AddState("b", SlideClip("b", 10, 10, 1.0f, true));
  controller->AddTransition("a", "b").When("go").Duration(0.1f);
  MakeAnimator();
  Step(1);
  anim->SetTrigger("go");
  Step(1);  // the transition begins
  EXPECT_TRUE(anim->IsInTransition());
  Step(5);  // half of it
  EXPECT_NEAR(SlideX(), 5.0f, 0.6f);
  EXPECT_EQ(StateName(), "a");
  Step(6);
  EXPECT_FALSE(anim->IsInTransition());
  EXPECT_EQ(StateName(), "b");
  EXPECT_FLOAT_EQ(SlideX(), 10.0f);
}

TEST_F(AnimatorTest, EventsFireOncePerPassEvenWhenAFrameSkipsThem) {
  auto clip = SlideClip("loop", 0, 1, 1.0f, true);
  clip->AddEvent<&EventLog::Anim_Tick>(0.5f, "Anim_Tick");
  clip->AddEvent<&EventLog::Anim_Phase>(0.0f, "Anim_Phase", 7);
  controller->AddState("loop", clip);
  MakeAnimator();

  Step(1);  // the event at the very start fires on the first step
  EXPECT_EQ(log->phases, std::vector<int>({7}));
  Step(48);  // 0.49 s: nothing more
  EXPECT_TRUE(log->calls.empty());
  Step(2);
  EXPECT_EQ(log->calls.size(), 1u);
  Step(50);  // to 1.01 s: the start of the second pass
  EXPECT_EQ(log->phases.size(), 2u);
  EXPECT_EQ(log->calls.size(), 1u);

  // One frame of 2.5 s crosses passes 2, 3 and half of 4: each of their events once. The frame is capped
  // by the engine's maximum delta, so give it in slices of game time that the engine accepts.
  log->calls.clear();
  log->phases.clear();
  anim->Advance(2.5f);
  EXPECT_EQ(log->calls.size(), 3u);   // 1.5, 2.5, 3.5
  EXPECT_EQ(log->phases.size(), 2u);  // 2.0, 3.0
  EXPECT_NEAR(anim->CurrentStateInfo().normalizedTime, 3.51f, 1e-3f);
  EXPECT_TRUE(errors.empty());
}

TEST_F(AnimatorTest, AnEventWithoutItsComponentLogsAndPlayGoesOn) {
  auto clip = SlideClip("c", 0, 1, 1.0f, false);
  clip->AddEvent<&Stranger::Anim_Other>(0.1f, "Anim_Other");
  clip->AddEvent<&EventLog::Anim_End>(1.0f, "Anim_End");
  controller->AddState("c", clip);
  MakeAnimator();
  Step(120);
  EXPECT_TRUE(LoggedErrorContaining("Anim_Other"));
  EXPECT_EQ(log->calls, std::vector<std::string>({"end"}));  // the event at the very end fires once
}

TEST_F(AnimatorTest, PlayFromANormalizedTimeSkipsTheEventsBeforeIt) {
  auto clip = SlideClip("reload", 0, 10, 1.0f, false);
  clip->AddEvent<&EventLog::Anim_Tick>(0.5f, "Anim_Tick");
  clip->AddEvent<&EventLog::Anim_End>(0.95f, "Anim_End");
  controller->AddState("idle", nullptr);
  controller->AddState("reload", clip);
  MakeAnimator();
  Step(1);
  anim->Play("reload", 0, 0.9f);
  Step(1);
  EXPECT_NEAR(SlideX(), 9.1f, 1e-3f);
  EXPECT_EQ(log->calls, std::vector<std::string>());
  Step(5);
  EXPECT_EQ(log->calls, std::vector<std::string>({"end"}));
  EXPECT_EQ(StateName(), "reload");

  anim->Play("missing");
  EXPECT_TRUE(LoggedErrorContaining("no state 'missing'"));
  EXPECT_EQ(StateName(), "reload");
}

TEST_F(AnimatorTest, SpeedAndSwitchingOffHoldThePoseAndTheTime) {
  controller->AddState("move", SlideClip("move", 0, 1, 1.0f, false));
  MakeAnimator();
  Step(20);
  const float at = SlideX();
  EXPECT_NEAR(at, 0.2f, 1e-3f);

  anim->speed = 0.0f;
  Step(20);
  EXPECT_FLOAT_EQ(SlideX(), at);
  anim->speed = 2.0f;
  Step(10);
  EXPECT_NEAR(SlideX(), 0.4f, 1e-3f);

  anim->SetEnabled(false);
  slide->GetTransform().SetLocalPosition({5, 0, 0});  // nothing poses it while off
  Step(30);
  EXPECT_FLOAT_EQ(SlideX(), 5.0f);
  anim->speed = 1.0f;
  anim->SetEnabled(true);
  Step(10);  // goes on from where it was switched off
  EXPECT_NEAR(SlideX(), 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, AnEventThatSwitchesTheAnimatorOffHoldsTheClipThere) {
  auto clip = SlideClip("run", 0, 10, 1.0f, false);
  clip->AddEvent<&EventLog::Anim_Phase>(0.3f, "anim_phase1", 1);
  clip->AddEvent<&EventLog::Anim_Phase>(0.4f, "anim_phase2", 2);
  controller->AddState("run", clip);
  MakeAnimator();
  log->stopAnimator = true;
  anim->Advance(0.6f);  // one long step over both stops
  EXPECT_EQ(log->phases, std::vector<int>({1}));
  EXPECT_FALSE(anim->Enabled());
  EXPECT_NEAR(anim->CurrentStateInfo().normalizedTime, 0.3f, 1e-5f);
  EXPECT_NEAR(SlideX(), 3.0f, 1e-3f);

  log->stopAnimator = false;
  anim->SetEnabled(true);
  Step(20);
  EXPECT_EQ(log->phases, std::vector<int>({1, 2}));
}

TEST_F(AnimatorTest, LayersMixOverTheBaseByTheirWeight) {
  controller->AddTrigger("hit");
  controller->AddState("base", SlideClip("base", 2, 2, 1.0f, true));
  controller->AddState("flinch", SlideClip("flinch", 5, 5, 1.0f, false));
  controller->AddTransition("", "flinch").When("hit");  // from any state
  const int upper = controller->AddLayer("upper", 0.0f);
  controller->AddState("aim", SlideClip("aim", 10, 10, 1.0f, true), upper);
  MakeAnimator();
  Step(1);
  EXPECT_FLOAT_EQ(SlideX(), 2.0f);  // a layer of weight 0 adds nothing
  anim->SetLayerWeight(upper, 0.5f);
  Step(1);
  EXPECT_FLOAT_EQ(SlideX(), 6.0f);
  anim->SetLayerWeight(upper, 0.0f);
  anim->SetTrigger("hit");
  Step(2);
  EXPECT_EQ(StateName(), "flinch");
  EXPECT_FLOAT_EQ(SlideX(), 5.0f);
  anim->SetTrigger("hit");  // an any-state transition does not restart the state it leads to
  Step(2);
  EXPECT_NEAR(anim->CurrentStateInfo().normalizedTime, 0.03f, 1e-4f);  // not 0.01
}

TEST_F(AnimatorTest, APoseHandlerHasTheLastWordEachFrame) {
  controller->AddState("move", SlideClip("move", 0, 1, 1.0f, false));
  MakeAnimator().SetPoseHandler<&EventLog::FollowAgent>();
  Step(10);
  EXPECT_FLOAT_EQ(SlideX(), -1.0f);
  anim->SetPoseHandler<&Stranger::Anim_Other>();
  Step(1);
  EXPECT_TRUE(LoggedErrorContaining("Stranger"));
  EXPECT_NEAR(SlideX(), 0.11f, 1e-4f);
}

TEST_F(AnimatorTest, RotationKeysTurnThroughTheAnglesAsWritten) {
  auto clip = std::make_shared<AnimationClip>("spin", 1.0f, false);
  clip->Track("Slide").Rotation({{0.0f, {0, 0, 0}}, {1.0f, {0, 360, 0}}});
  controller->AddState("spin", clip);
  MakeAnimator();
  Step(50);  // half a turn, not the shorter way to the same end
  EXPECT_NEAR(slide->GetTransform().LocalEulerAngles().y, 180.0f, 1.0f);
  Step(30);
  EXPECT_NEAR(slide->GetTransform().LocalEulerAngles().y, 288.0f, 1.0f);
}

TEST_F(AnimatorTest, MisusedParametersLogHowToMendThem) {
  controller->AddBool("stageEnd");
  controller->AddState("idle", nullptr);
  MakeAnimator();
  anim->SetTrigger("stageEnd");
  EXPECT_TRUE(LoggedErrorContaining("is a bool, not a trigger"));
  anim->SetBool("nothing", true);
  EXPECT_TRUE(LoggedErrorContaining("no parameter 'nothing'"));
  anim->SetBool("stageEnd", true);
  EXPECT_TRUE(anim->GetBool("stageEnd"));
}

TEST_F(AnimatorTest, UnscaledAnimatorsRunWhileTimeStandsStill) {
  controller->AddState("move", SlideClip("move", 0, 1, 1.0f, false));
  MakeAnimator();
  Time::SetScale(0.0f);
  Step(10);
  EXPECT_FLOAT_EQ(SlideX(), 0.0f);
  anim->unscaledTime = true;
  Step(10);
  EXPECT_NEAR(SlideX(), 0.1f, 1e-3f);
  Time::SetScale(1.0f);
}

}  // namespace
}  // namespace engine

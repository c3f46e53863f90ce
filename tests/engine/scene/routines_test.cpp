// Timed routines, delayed calls by name, events and time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine_fixture.h"

namespace engine {
namespace {

// Checks coroutine routines, calls delayed by name, an event type and fixed physics steps by
// advancing the engine a set number of frames and then reading what the components recorded.
// Timed's routines append to one log, so its order shows which wait ended in which frame. Listener
// and Stepper only add up what reaches them. A Run without a step length advances about a sixtieth
// of a second per frame.
class Timed : public Component {
 public:
  std::vector<std::string> log;
  int ticks = 0;

  Routine Steps() {
    log.push_back("begin");
    co_await WaitSeconds{0.5f};
    log.push_back("half second");
    co_await NextFrame{};
    log.push_back("next frame");
    co_await Inner();
    log.push_back("after inner");
  }
  Routine Inner() {
    log.push_back("inner");
    co_await WaitRealSeconds{0.1f};
    log.push_back("inner done");
  }
  Routine StopsItself() {
    log.push_back("before stop");
    co_await NextFrame{};
    // The body runs on after stopping itself and reaches the next wait, but it must not be resumed
    // from there, so the last entry stays out of the log.
    StopAllRoutines();
    co_await NextFrame{};
    log.push_back("never");
  }
  // Waits on two children in turn, and waits on its own between and after them.
  Routine TwoChildren() {
    co_await Inner();
    log.push_back("between");
    co_await NextFrame{};
    co_await Inner();
    co_await WaitSeconds{0.2f};
    log.push_back("end");
  }
  void Tick() { ++ticks; }
  void CancelOther() { CancelInvoke("Tick"); }
};

using RoutineTest = testing::EngineTest;

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitAndFollowsGameTime) {
  auto& t = Object::Create("t").AddComponent<Timed>();
  t.StartRoutine(t.Steps());
  EXPECT_EQ(t.log, std::vector<std::string>{"begin"});
  // Four frames make 0.4 s, short of the 0.5 s wait; the fifth ends it. The sixth ends the
  // one-frame wait and enters the child, giving four entries, and the seventh ends the child's 0.1
  // s wait and adds two more.
  Run(4, 0.1f);
  EXPECT_EQ(t.log.size(), 1u);
  Run(1, 0.1f);
  EXPECT_EQ(t.log.back(), "half second");
  Run(1, 0.1f);
  EXPECT_EQ(t.log.back(), "inner");  // the child runs at once inside the parent
  Run(1, 0.1f);
  EXPECT_EQ(t.log.back(), "after inner");  // and the parent goes on as soon as it ends
  EXPECT_EQ(t.log.size(), 6u);
}

TEST_F(RoutineTest, AParentWaitsOnItsOwnAgainAfterItsChildrenEnd) {
  auto& t = Object::Create("t").AddComponent<Timed>();
  t.StartRoutine(t.TwoChildren());
  Run(12, 0.1f);
  EXPECT_EQ(t.log,
            (std::vector<std::string>{"inner", "inner done", "between", "inner", "inner done", "end"}));
}

TEST_F(RoutineTest, GameTimeWaitsStandStillAtTimeScaleZeroButRealTimeWaitsDoNot) {
  auto& t = Object::Create("t").AddComponent<Timed>();
  Time::SetScale(0.0f);
  t.StartRoutine(t.Steps());
  Run(20, 0.1f);
  EXPECT_EQ(t.log.size(), 1u);
  EXPECT_EQ(Time::Now(), 0.0f);
  // Steps is still waiting while Inner runs, and both write to the same log.
  t.StartRoutine(t.Inner());
  Run(2, 0.1f);
  EXPECT_EQ(t.log.back(), "inner done");
  Time::SetScale(0.5f);
  Run(9, 0.1f);  // 0.45 game seconds
  EXPECT_EQ(t.log.back(), "inner done");
  Run(1, 0.1f);
  EXPECT_EQ(t.log.back(), "half second");
}

TEST_F(RoutineTest, EndsWhenTheObjectIsSwitchedOffAndCanStopItself) {
  Object& o = Object::Create("t");
  auto& t = o.AddComponent<Timed>();
  t.StartRoutine(t.Steps());
  // Off and on again within one frame is enough to end the routine; switching back on does not
  // revive it.
  o.SetActive(false);
  o.SetActive(true);
  Run(60);
  EXPECT_EQ(t.log, std::vector<std::string>{"begin"});
  t.log.clear();
  t.StartRoutine(t.StopsItself());
  Run(5);
  EXPECT_EQ(t.log, std::vector<std::string>{"before stop"});
  // Disabling only the component leaves its routines running.
  t.StartRoutine(t.Steps());
  t.SetEnabled(false);
  Run(6, 0.1f);
  EXPECT_EQ(t.log.back(), "inner");
  // Inactive objects start nothing.
  o.SetActive(false);
  EXPECT_EQ(t.StartRoutine(t.Steps()), 0u);
}

TEST_F(RoutineTest, DelayedCallsByNameRepeatCancelAndHoldAtScaleZero) {
  auto& t = Object::Create("t").AddComponent<Timed>();
  t.InvokeRepeating<&Timed::Tick>("Tick", 0.1f, 0.1f);
  EXPECT_TRUE(t.IsInvoking("Tick"));
  Run(31);  // ~0.52 s
  EXPECT_EQ(t.ticks, 5);
  Time::SetScale(0.0f);
  Run(60);
  EXPECT_EQ(t.ticks, 5);
  Time::SetScale(1.0f);
  // The cancelling call falls at about 0.77 s of game time, after the ticks at 0.6 and 0.7 and
  // before the one at 0.8, so five ticks become seven.
  t.Invoke<&Timed::CancelOther>("CancelOther", 0.25f);
  Run(30);
  EXPECT_EQ(t.ticks, 7);
  EXPECT_FALSE(t.IsInvoking("Tick"));
  t.Invoke<&Timed::Tick>("Tick", 0.1f);
  t.CancelInvoke();
  Run(30);
  EXPECT_EQ(t.ticks, 7);
}

class Listener : public Component {
 public:
  int got = 0;
  void OnValue(int v) { got += v; }
};

TEST_F(RoutineTest, EventsEndWithTheirOwnersAndTolerateChangesWhileRaised) {
  Event<int> event;
  Object& o = Object::Create("l");
  auto& l = o.AddComponent<Listener>();
  event.Subscribe<&Listener::OnValue>(&l);
  int free = 0;
  // Declared before the handler, which captures it by reference and reads it only once Subscribe
  // has returned and filled it in.
  SubscriptionId id = 0;
  id = event.Subscribe([&](int v) {
    free += v;
    event.Unsubscribe(id);                       // removing itself while raised
    event.Subscribe([&](int) { free += 100; });  // waits for the next raise
  });
  event.Invoke(2);
  EXPECT_EQ(l.got, 2);
  EXPECT_EQ(free, 2);
  event.Invoke(3);
  EXPECT_EQ(free, 102);
  Destroy(o);
  Run(1);
  event.Invoke(5);
  // The listener's subscription went with its object; what remains is the handler added during the
  // first raise. A copied event takes no subscribers along.
  EXPECT_EQ(event.Count(), 1);
  Event<int> copy = event;
  EXPECT_TRUE(copy.Empty());
}

class Stepper : public Component {
 public:
  int steps = 0;
  void OnPhysicsStep() override { ++steps; }
};

TEST_F(RoutineTest, PhysicsStepsFollowAChangeableFixedStepAndTheTimeScale) {
  auto& s = Object::Create("s").AddComponent<Stepper>();
  Run(60);  // one second
  EXPECT_NEAR(s.steps, 50, 1);
  s.steps = 0;
  Time::SetScale(0.5f);
  Time::SetFixedDelta(0.01f);
  Run(60);  // half a game second in steps of 0.01
  EXPECT_NEAR(s.steps, 50, 1);
  s.steps = 0;
  Time::SetScale(0.01f);
  // One second at scale 0.01 is 0.01 game seconds, and 0.01 / 0.0002 is again 50 steps.
  Time::SetFixedDelta(0.0002f);
  Run(60);
  EXPECT_NEAR(s.steps, 50, 1);
  Time::SetFixedDelta(0.0f);
  EXPECT_GT(Time::FixedDelta(), 0.0f);
}

}  // namespace
}  // namespace engine

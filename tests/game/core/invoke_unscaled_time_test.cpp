// Delayed calls in real seconds: due whatever the time scale, each run once, and a cancel holds at once.
#include "game/core/invoke_unscaled_time.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "state_fixture.h"

namespace game {
namespace {

// The waits in these tests stop about 0.1 s, or six of these frames, short of or past a due time,
// so float rounding in the sums cannot change a result.
constexpr float kFrame = 1.0f / 60.0f;

// Counts its calls; one of its methods cancels the whole queue, as the boost's end does.
class Caller : public engine::Component {
 public:
  // Must be set before the first call runs, since both methods write through it unchecked;
  // MakeCaller points it at the fixture's list.
  std::vector<int>* log = nullptr;
  int id = 0;
  bool queueAgain = false;
  void Ring() {
    log->push_back(id);
    if (queueAgain) {
      // Cleared before queueing, so the second Ring does not queue a third and the chain ends
      // after two calls.
      queueAgain = false;
      InvokeUnscaledTime::InvokeDelayed<&Caller::Ring>(this, 0.0f);
    }
  }
  void RingAndCancel() {
    log->push_back(id);
    InvokeUnscaledTime::CancelInvokeDelayed();
  }
};

class InvokeUnscaledTimeTest : public testing::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    engine::Scenes::Register("sc_invoke", [](engine::Scene&) {});
    engine::Scenes::LoadNow("sc_invoke");
    engine->Frame(kFrame);  // past the launch's first frame
  }
  Caller& MakeCaller(int id) {
    auto& c = engine::Object::Create("caller").AddComponent<Caller>();
    c.log = &calls;
    c.id = id;
    return c;
  }
  // Runs frames until `seconds` of real time have passed.
  void RunReal(float seconds) {
    // Time is stepped by hand, one kFrame a round, so 2 s means about 120 frames and no real
    // waiting.
    for (float t = 0.0f; t < seconds; t += kFrame) engine->Frame(kFrame);
  }
  std::vector<int> calls;
};

TEST_F(InvokeUnscaledTimeTest, RunsAfterRealSecondsWhateverTheTimeScale) {
  // Scale 0 is the hardest case: a timer on scaled time would never fire. At 0.5 such a timer
  // would need 4 s for the 2 s delay.
  for (float scale : {0.0f, 0.5f, 1.0f}) {
    SCOPED_TRACE(scale);
    calls.clear();
    engine::Time::SetScale(scale);
    InvokeUnscaledTime::InvokeDelayed<&Caller::Ring>(&MakeCaller(1), 2.0f);
    RunReal(1.9f);
    EXPECT_TRUE(calls.empty());
    RunReal(0.2f);
    EXPECT_EQ(calls, std::vector<int>{1});
    RunReal(3.0f);
    EXPECT_EQ(calls, std::vector<int>{1}) << "a call runs once";
    EXPECT_EQ(InvokeUnscaledTime::Instance().QueuedCount(), 0);
  }
  EXPECT_EQ(InvokeUnscaledTime::Instance().GetObject().Name(), "_UnscaledInvoker");
  EXPECT_TRUE(errors.empty());
}

TEST_F(InvokeUnscaledTimeTest, TwoEqualCallsBothRunAndBothLeave) {
  Caller& c = MakeCaller(4);
  InvokeUnscaledTime::InvokeDelayed<&Caller::Ring>(&c, 0.5f);
  // Object, method and delay all match the first call. Removing finished calls by equality could
  // drop both after one run, or leave one behind; two entries and an empty queue rule out both.
  InvokeUnscaledTime::InvokeDelayed<&Caller::Ring>(&c, 0.5f);
  RunReal(0.6f);
  EXPECT_EQ(calls, (std::vector<int>{4, 4}));
  EXPECT_EQ(InvokeUnscaledTime::Instance().QueuedCount(), 0);
}

TEST_F(InvokeUnscaledTimeTest, ACallQueuedByACallbackWaitsForTheNextFrame) {
  Caller& c = MakeCaller(2);
  c.queueAgain = true;
  InvokeUnscaledTime::InvokeDelayed<&Caller::Ring>(&c, 0.0f);
  engine->Frame(kFrame);
  EXPECT_EQ(calls, std::vector<int>{2});
  // The first frame ran one call and left the one it queued. Had the running pass picked up new
  // entries, the log would already hold two.
  EXPECT_EQ(InvokeUnscaledTime::Instance().QueuedCount(), 1);
  engine->Frame(kFrame);
  EXPECT_EQ(calls, (std::vector<int>{2, 2}));
}

// A callback that cancels (the boost's end) stops every call behind it, even one already due.
TEST_F(InvokeUnscaledTimeTest, ACancelInACallbackStopsTheDueCallsBehindIt) {
  // Calls 1 to 3 fall due together and run in the order they were queued, so the cancel in 2 comes
  // after 1 and before 3.
  InvokeUnscaledTime::InvokeDelayed<&Caller::Ring>(&MakeCaller(1), 0.1f);
  InvokeUnscaledTime::InvokeDelayed<&Caller::RingAndCancel>(&MakeCaller(2), 0.1f);
  InvokeUnscaledTime::InvokeDelayed<&Caller::Ring>(&MakeCaller(3), 0.1f);
  InvokeUnscaledTime::InvokeDelayed<&Caller::Ring>(&MakeCaller(4), 5.0f);
  RunReal(0.2f);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  EXPECT_EQ(InvokeUnscaledTime::Instance().QueuedCount(), 0);
  // Goes past the 5 s of call 4, which shows that it was really cancelled and not just missing
  // from the count.
  RunReal(6.0f);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST_F(InvokeUnscaledTimeTest, TheQueueGoesWithItsSceneAndTheNextUseStartsAfresh) {
  InvokeUnscaledTime::CancelInvokeDelayed();  // makes the object, queues nothing
  EXPECT_EQ(InvokeUnscaledTime::Instance().QueuedCount(), 0);
  engine::Scenes::Register("sc_invoke_next", [](engine::Scene&) {});
  engine::Scenes::LoadNow("sc_invoke_next");
  engine::Scenes::SetActive(*engine::Scenes::Find("sc_invoke_next"));
  // Made after the switch of the active scene, so the caller outlives sc_invoke while the queue
  // made earlier goes with it.
  Caller& survivor = MakeCaller(7);
  InvokeUnscaledTime::InvokeDelayed<&Caller::Ring>(&survivor, 0.5f);
  engine::Scenes::UnloadAsync("sc_invoke");
  RunReal(1.0f);
  EXPECT_TRUE(calls.empty()) << "the queued call went with the scene";

  // The static entry point must make a new queue here; holding on to the unloaded one would break
  // this call.
  InvokeUnscaledTime::InvokeDelayed<&Caller::Ring>(&survivor, 0.5f);
  RunReal(1.0f);
  EXPECT_EQ(calls, std::vector<int>{7});
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace game

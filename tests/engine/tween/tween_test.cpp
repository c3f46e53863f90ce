/*
 * Runs tweens through the engine's frame loop and compares the values they write with figures
 * worked out by hand. The fixture adds a TweenSubsystem for each test, and the tests create
 * tweens, advance time with Step and then look at the results. Most tweens read and write locals
 * through lambdas that capture by reference, so each local has to outlive the frames in which its
 * tween runs. Frame counts usually overshoot a tween's duration, so an end value is checked after
 * the tween has finished.
 */
#include "engine/tween/tween.h"

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_subsystem.h"
#include "engine_fixture.h"

namespace engine {
namespace {

// Seconds per frame: Step(25) is 0.25 s of tween time.
constexpr float kFrame = 0.01f;

class TweenTest : public testing::EngineTest {
 protected:
  // The base SetUp comes first because the next lines use the engine it provides.
  void SetUp() override {
    EngineTest::SetUp();
    engine->AddSubsystem<TweenSubsystem>();
    box = &Object::Create("box");
  }
  // The time scale is static state, so a scale of 0 left by a test that ended early could freeze
  // later ones.
  void TearDown() override {
    Time::SetScale(1.0f);
    EngineTest::TearDown();
  }
  void Step(int frames) { Run(frames, kFrame); }
  Transform& T() { return box->GetTransform(); }

  Object* box = nullptr;
};

// Both ends are compared exactly, since a tween lands on its target only if its ease gives exactly
// 1 at the end. The loop casts consecutive integers up to InOutFlash, so an ease declared after
// that one would go unchecked.
TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  for (int e = 0; e <= static_cast<int>(Ease::InOutFlash); ++e) {
    SCOPED_TRACE(e);
    EXPECT_EQ(Evaluate(static_cast<Ease>(e), 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(static_cast<Ease>(e), 1.0f), 1.0f);
  }
  struct Row {
    Ease ease;
    float t, expected;
  };
  // Worked by hand: InQuad is 0.5 * 0.5 = 0.25, OutQuad is 1 - 0.25 = 0.75 and InCubic is 0.5
  // cubed = 0.125.
  constexpr Row kMiddles[] = {
      {Ease::Linear, 0.5f, 0.5f},    {Ease::InQuad, 0.5f, 0.25f},   {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutSine, 0.5f, 0.5f}, {Ease::InCubic, 0.5f, 0.125f}, {Ease::OutCirc, 1.0f, 1.0f},
  };
  for (const Row& r : kMiddles) EXPECT_NEAR(Evaluate(r.ease, r.t), r.expected, 1e-5f);
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);   // backs up before it goes
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);  // and overshoots on the way in
}

TEST_F(TweenTest, AMoveEndsExactlyOnItsTargetAndCompletesOnce) {
  // These fractions have no exact binary form, so adding up steps, or start + (end - start), could
  // miss the target by a rounding error that the exact comparison below would catch.
  const Vec3 start(0.1f, 0.3f, -0.7f), end(0.7f, 1.9f, 0.2f);
  T().SetPosition(start);
  int completions = 0;
  Tween t = Tween::Move(T(), end, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  // 0.25 s of 0.5 s: x is 0.1 + (0.7 - 0.1) * 0.5 = 0.4.
  Step(25);
  EXPECT_NEAR(T().Position().x, 0.4f, 1e-4f);  // half way, linear
  EXPECT_TRUE(t.IsActive());
  Step(40);
  EXPECT_EQ(T().Position(), end);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(t.IsActive());

  // The typed helpers all land exactly.
  Camera& cam = box->AddComponent<Camera>();
  cam.fieldOfView = 61.3f;
  Tween::FieldOfView(cam, 75.1f, 0.2f).SetEase(Ease::InOutCirc);
  Tween::Scale(T(), Vec3(0.3f, 0.7f, 1.1f), 0.2f).SetEase(Ease::OutBack);
  Tween::LocalRotate(T(), Vec3(10, 20, 0), 0.2f);
  int counter = 3;
  // Whole numbers pass through the same path, and the last write has to be exactly 250.
  Tween::To<int>([&] { return counter; }, [&](int v) { counter = v; }, 250, 0.2f);
  Step(30);
  EXPECT_EQ(cam.fieldOfView, 75.1f);
  EXPECT_EQ(T().LocalScale(), Vec3(0.3f, 0.7f, 1.1f));
  EXPECT_EQ(T().LocalRotation(), QuatFromEuler(Vec3(10, 20, 0)));
  EXPECT_EQ(counter, 250);
  EXPECT_TRUE(errors.empty());
}

TEST_F(TweenTest, LoopsRestartYoyoAndAddUp) {
  struct Row {
    int passes;
    LoopType type;
    float at;  // after 2.05 s of 1 s passes
    float end;
  };
  // At 2.05 s two passes are over and the third is 0.05 in. Restart shows 0.05, while Incremental
  // keeps the two finished passes and shows 2.05. A yoyo ends at the start after an even number of
  // passes and at the target after an odd one.
  constexpr Row kRows[] = {
      {3, LoopType::Restart, 0.05f, 1.0f},
      {2, LoopType::Yoyo, 0.0f, 0.0f},  // there and back, then done
      {3, LoopType::Yoyo, 0.05f, 1.0f},
      {3, LoopType::Incremental, 2.05f, 3.0f},
  };
  for (const Row& r : kRows) {
    // Packs the loop type into the tens and the passes into the units, to tell rows apart in a
    // failure.
    SCOPED_TRACE(static_cast<int>(r.type) * 10 + r.passes);
    float v = 0.0f;
    int completions = 0;
    Tween::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(r.passes, r.type)
        .OnComplete([&] { ++completions; });
    Step(205);
    EXPECT_NEAR(v, r.at, 1e-3f);
    // 4.05 s in total, past the longest row's 3 s, so no tween still refers to this iteration's
    // locals when they go out of scope.
    Step(200);
    EXPECT_EQ(v, r.end);
    EXPECT_EQ(completions, 1);
  }

  // A yoyo without end turns at each end and never completes.
  float v = 0.0f;
  bool done = false;
  Tween endless = Tween::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f)
                      .SetEase(Ease::Linear)
                      .SetLoops(-1, LoopType::Yoyo)
                      .OnComplete([&] { done = true; });
  Step(75);  // a pass and a half: half way back
  EXPECT_NEAR(v, 0.5f, 1e-3f);
  Step(1000);
  EXPECT_TRUE(endless.IsActive());
  EXPECT_FALSE(done);
}

TEST_F(TweenTest, ShakesMoveAboutAndComeBackExactly) {
  const Vec3 at(1.5f, 2.25f, -3.0f);
  const Quat turn = QuatFromEuler(Vec3(5, 40, 0));
  T().SetLocalPosition(at);
  T().SetLocalRotation(turn);
  float farthest = 0.0f;
  Tween::ShakePosition(T(), 0.5f, Vec3(0.4f), {.vibrato = 10, .randomness = 0.5f}).OnUpdate([&] {
    farthest = std::max(farthest, glm::length(T().LocalPosition() - at));
  });
  Tween::ShakeRotation(T(), 0.75f, Vec3(1.0f), {.vibrato = 10, .randomness = 0.5f}).SetEase(Ease::OutCirc);
  Step(20);
  EXPECT_NE(T().LocalRotation(), turn);
  Step(60);
  EXPECT_GT(farthest, 0.1f);
  // Each axis may swing by up to 0.4, so the offset is at most 0.4 * sqrt(3), about 0.693.
  EXPECT_LE(farthest, 0.4f * std::sqrt(3.0f) + 1e-4f);
  EXPECT_EQ(T().LocalPosition(), at);
  EXPECT_EQ(T().LocalRotation(), turn);

  // A shake of a flat value with snapping stays on whole numbers and in its plane.
  Vec3 anchored(100, 40, 0);
  bool whole = true;
  Tween::Shake([&] { return anchored; },
               [&](Vec3 v) {
                 anchored = v;
                 // The flag stays false once cleared, so a single fractional or out-of-plane write
                 // fails the test, not just a bad last value.
                 whole = whole && v == glm::round(v) && v.z == 0.0f;
               },
               0.2f, Vec3(10, 10, 0), {.vibrato = 10, .randomness = 0.2f, .snapping = true});
  Step(30);
  EXPECT_TRUE(whole);
  EXPECT_EQ(anchored, Vec3(100, 40, 0));
}

TEST_F(TweenTest, KillEndsEveryTweenOfASharedId) {
  float a = 0, b = 0, c = 0;
  int completions = 0;
  // Captures v by reference, so each tween drives its own caller's variable from its current value
  // to 10 in one second.
  auto make = [&](float& v, const char* id) {
    return Tween::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 10.0f, 1.0f)
        .SetId(id)
        .OnComplete([&] { ++completions; });
  };
  make(a, "menuShrink");
  make(b, "menuShrink");
  make(c, "other");
  Step(10);
  EXPECT_TRUE(Tween::IsTweening("menuShrink"));
  EXPECT_EQ(Tween::Kill("menuShrink"), 2);
  EXPECT_FALSE(Tween::IsTweening("menuShrink"));
  const float heldA = a;
  Step(10);
  EXPECT_EQ(a, heldA);  // stays where it was
  EXPECT_GT(c, a);      // the other id runs on
  EXPECT_EQ(completions, 0);

  // Killing with completion puts it at its end and calls it back; a completion may start the id anew.
  int restarts = 0;
  // A std::function, because the callback has to name itself to hand itself on to the next tween.
  std::function<void()> again = [&] {
    if (++restarts < 3) make(a, "mover").OnComplete(again);
  };
  // This OnComplete takes the place of the counting one set in make, which is why completions is
  // only 1 at the end, from "other".
  make(a, "mover").OnComplete(again);
  // The count covers the tween that was killed, not the one its completion starts under the same
  // id.
  EXPECT_EQ(Tween::Kill("mover", true), 1);
  EXPECT_EQ(a, 10.0f);
  EXPECT_EQ(restarts, 1);
  EXPECT_TRUE(Tween::IsTweening("mover"));  // the new one, made by the completion
  EXPECT_EQ(Tween::Kill("other", true), 1);
  EXPECT_EQ(c, 10.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Tween::Kill(""), 0);
}

TEST_F(TweenTest, ATweenEndsQuietlyWithItsOwner) {
  Object& card = Object::Create("card");
  Object& screen = Object::Create("screen");
  bool called = false;
  Tween::Scale(card.GetTransform(), 2.0f, 1.0f).OnComplete([&] { called = true; });
  float alpha = 1.0f;
  Tween fade = Tween::To<float>([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 1.0f)
                   .SetOwner(screen)
                   .OnUpdate([&] { called = true; });
  Step(10);
  // OnUpdate has already set the flag during the first ten frames, so it is cleared to catch only
  // calls made after the owners are destroyed.
  called = false;
  Destroy(card);
  Destroy(screen);
  const float heldAlpha = alpha;
  // 2 s, well past both durations, so a surviving tween would have completed by now.
  Step(200);
  EXPECT_FALSE(called);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_EQ(alpha, heldAlpha);
  EXPECT_EQ(engine->GetSubsystem<TweenSubsystem>()->ActiveCount(), 0);
  EXPECT_TRUE(errors.empty());
}

TEST_F(TweenTest, RealTimeTweensRunWhileGameTimeStandsStill) {
  float game = 0, real = 0;
  Tween::To<float>([&] { return game; }, [&](float v) { game = v; }, 1.0f, 0.5f);
  Tween::To<float>([&] { return real; }, [&](float v) { real = v; }, 1.0f, 0.5f).SetRealTime();
  Time::SetScale(0.0f);
  Step(60);
  EXPECT_EQ(game, 0.0f);
  EXPECT_EQ(real, 1.0f);
  Time::SetScale(1.0f);
  Step(60);
  EXPECT_EQ(game, 1.0f);
}

TEST_F(TweenTest, ADelayWaitsAndTheStartIsReadWhenItEnds) {
  T().SetPosition({0, 0, 0});
  Tween::MoveX(T(), 10.0f, 0.5f).SetDelay(1.0f).SetEase(Ease::Linear);
  Step(50);
  EXPECT_EQ(T().Position().x, 0.0f);
  T().SetPosition({4, 1, 0});  // moved by something else while the tween waits
  // The start is read as 4 when the delay ends, so half way is 4 + (10 - 4) * 0.5 = 7; a start
  // read at creation would give 5. One frame moves x by 0.12, so the tolerance allows for being
  // one frame out.
  Step(75);                    // 0.25 s into the move
  EXPECT_NEAR(T().Position().x, 7.0f, 0.15f);
  EXPECT_EQ(T().Position().y, 1.0f);  // a move of x alone
  Step(50);
  EXPECT_EQ(T().Position().x, 10.0f);
}

TEST_F(TweenTest, PausedTweensWaitUntilPlayedAgain) {
  float v = 0;
  Tween::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetId("scoreTween");
  Step(20);
  EXPECT_EQ(Tween::Pause("scoreTween"), 1);
  const float held = v;
  Step(50);
  EXPECT_EQ(v, held);
  Tween::Play("scoreTween");
  Step(100);
  EXPECT_EQ(v, 1.0f);
}

TEST_F(TweenTest, AFailingSetterIsReportedAndEndsOnlyItsTween) {
  ObjectHandle gone(&Object::Create("gone"));
  Destroy(gone);
  Step(1);
  float v = 0;
  Tween::To<float>([] { return 0.0f; }, [gone](float x) { gone->GetTransform().SetLocalScale(Vec3(x)); },
                   1.0f, 1.0f);
  Tween::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.2f);
  Step(30);
  // One error over 30 frames means the failing tween was dropped, not retried on each frame, while
  // the second tween still reached its end.
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(v, 1.0f);
  EXPECT_EQ(engine->GetSubsystem<TweenSubsystem>()->ActiveCount(), 0);
}

TEST_F(TweenTest, CallbacksMayEndTheirOwnTween) {
  float v = 0;
  int completions = 0;
  // Declared before the tween is made because the setter captures it by reference and needs the
  // finished handle by the time x passes 0.5.
  Tween self;
  self = Tween::To<float>([&] { return v; },
                          [&](float x) {
                            v = x;
                            if (x > 0.5f) self.Stop(true);  // completes from inside its own setter
                          },
                          1.0f, 1.0f)
             .SetEase(Ease::Linear)
             .OnComplete([&] { ++completions; });
  float w = 0;
  Tween::To<float>([&] { return w; }, [&](float x) { w = x; }, 1.0f, 1.0f).SetId("selfKill").OnUpdate([] {
    Tween::Kill("selfKill");
  });
  // 0.8 s is short of the full second, so v can reach 1 only through Stop(true). That final write
  // passes through the same setter, which calls Stop again, and the completion must still be
  // counted once.
  Step(80);
  EXPECT_EQ(v, 1.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_GT(w, 0.0f);
  EXPECT_LT(w, 0.05f);  // one frame's change, then it ended itself
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace engine

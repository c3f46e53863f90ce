// Touch and mouse aiming.
#include "game/guns/touch_move.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "game/core/state_fixture.h"

namespace game {
namespace {

using engine::Input;
using engine::Vec2;
using engine::Vec3;

constexpr int kWidth = 1000;
constexpr int kHeight = 500;

class TouchMoveTest : public testing::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    engine::Screen::SetSize(kWidth, kHeight);
    auto& aimObject = engine::Object::Create("camTarget");
    aim = &aimObject.GetTransform();
    auto& root = engine::Object::Create("touchMove");
    move = &root.AddComponent<touchMove>();
    move->target = aimObject;
    move->cam = engine::Object::Create("MainCamera");
    move->mover = engine::Object::Create("mover");
    move->mover2 = engine::Object::Create("mover2");
    move->mover3 = engine::Object::Create("mover3");
    move->camGunHolder = engine::Object::Create("camGunHolder");
    Frame();
  }
  void Frame() { engine->Frame(1.0f / 60.0f); }
  // One frame in which finger `id` has moved by `delta` from where it was.
  void Drag(int id, Vec2& at, Vec2 delta) {
    at += delta;
    Input::FeedTouchMove(id, at);
    Frame();
  }
  float Yaw() const { return engine::WrapAngle180(aim->EulerAngles().y); }
  float Pitch() const { return aim->EulerAngles().x; }

  engine::Transform* aim = nullptr;
  touchMove* move = nullptr;
};

TEST_F(TouchMoveTest, AimingRegionBoundsAreStrictAndFollowTheHandAndTheTutorial) {
  const struct {
    bool leftHanded, tutorial;
    float x;
    bool valid;
  } cases[] = {
      {false, false, 1, true},    {false, false, 0, false},   {false, false, 749, true},
      {false, false, 750, false}, {true, false, 250, false},  {true, false, 251, true},
      {true, false, 999, true},   {true, false, 1000, false}, {true, true, 300, true},
      {true, true, 350, false},   {true, true, 200, false},   {false, true, 349, true},
  };
  for (auto c : cases) {
    globalVar.isLeftHanded = c.leftHanded;
    move->isTutorialStage = c.tutorial;
    engine::Touch t;
    t.position = {c.x, 100};
    EXPECT_EQ(move->IsTouchMovePositionValid(t), c.valid)
        << "left " << c.leftHanded << " tutorial " << c.tutorial << " x " << c.x;
  }
  engine::Screen::SetSize(2000, kHeight);  // the region was taken at the start
  engine::Touch t;
  t.position = {900, 100};
  EXPECT_FALSE(move->IsTouchMovePositionValid(t));
}

TEST_F(TouchMoveTest, AFastDragIsCappedAndHalvedForTheFirstFramesOfATouch) {
  Vec2 at{100, 200};
  Input::FeedTouchDown(1, at);
  Frame();
  // A drag of 100 px in 1/60 s is far past the cap 0.2; the first frames halve it to 0.1: with sensitivity
  // 0.7 that is 7 degrees of yaw.
  float before = Yaw();
  Drag(1, at, {100, 0});
  EXPECT_NEAR(Yaw() - before, 7.0f, 1e-3f);
  EXPECT_FLOAT_EQ(move->speedTouch, 0.1f);
  for (int i = 0; i < touchMove::TOUCH_LIMIT_COUNT; ++i) Frame();
  before = Yaw();
  Drag(1, at, {100, 0});
  EXPECT_NEAR(Yaw() - before, 14.0f, 1e-3f);
  // In the sight the speed halves again.
  move->ironSight(true);
  before = Yaw();
  Drag(1, at, {-100, 0});
  EXPECT_NEAR(Yaw() - before, -7.0f, 1e-3f);
  // Lifting the finger restarts the half-speed count.
  Input::FeedTouchUp(1, at);
  Frame();
  Frame();
  EXPECT_EQ(move->isFirstPartOfTouch, touchMove::TOUCH_LIMIT_COUNT);
}

TEST_F(TouchMoveTest, ARestingFingerOrADragOutsideTheRegionCountsDownWithoutAiming) {
  Vec2 at{900, 200};  // right of 75 %
  Input::FeedTouchDown(1, at);
  Frame();
  const Vec3 aimBefore = aim->EulerAngles();
  for (int i = 0; i < 5; ++i) Drag(1, at, {30, 0});
  EXPECT_EQ(aim->EulerAngles(), aimBefore);
  EXPECT_EQ(move->isFirstPartOfTouch, touchMove::TOUCH_LIMIT_COUNT - 6);
}

TEST_F(TouchMoveTest, ASecondFingerMovingInTheRegionAimsInsteadOfTheFirst) {
  Vec2 first{100, 200}, second{300, 200};
  Input::FeedTouchDown(1, first);
  Input::FeedTouchDown(2, second);
  Frame();
  for (int i = 0; i < touchMove::TOUCH_LIMIT_COUNT; ++i) Frame();
  float before = Yaw();
  first += Vec2(100, 0);
  second += Vec2(-100, 0);
  Input::FeedTouchMove(1, first);
  Input::FeedTouchMove(2, second);
  Frame();
  EXPECT_NEAR(Yaw() - before, -14.0f, 1e-3f);
  // Outside the region the second finger loses to the first.
  second = {900, 200};
  Input::FeedTouchMove(2, second);
  Frame();
  before = Yaw();
  first += Vec2(100, 0);
  second += Vec2(-100, 0);
  Input::FeedTouchMove(1, first);
  Input::FeedTouchMove(2, second);
  Frame();
  EXPECT_NEAR(Yaw() - before, 14.0f, 1e-3f);
}

TEST_F(TouchMoveTest, PitchStopsShortOfTheVerticalAndAFlippedYawIsKept) {
  Vec2 at{100, 200};
  Input::FeedTouchDown(1, at);
  Frame();
  for (int i = 0; i < touchMove::TOUCH_LIMIT_COUNT; ++i) Frame();
  // Each 100 px drag moves 14 degrees; dragging down looks down.
  aim->SetEulerAngles({75, 30, 0});
  Drag(1, at, {0, -100});
  EXPECT_NEAR(Pitch(), 80.0f, 1e-3f);
  EXPECT_NEAR(Yaw(), 30.0f, 1e-3f);
  aim->SetEulerAngles({285, 30, 0});
  Drag(1, at, {0, 100});
  EXPECT_NEAR(Pitch(), 280.0f, 1e-3f);
  EXPECT_NEAR(Yaw(), 30.0f, 1e-3f);
  // 85 + 14 goes over the vertical: the engine reads back yaw 210, which the guard turns back to 30.
  aim->SetEulerAngles({85, 30, 0});
  move->previousYEulerAngle = 30;
  Drag(1, at, {0, -100});
  EXPECT_NEAR(Pitch(), 80.0f, 1e-3f);
  EXPECT_NEAR(Yaw(), 30.0f, 1e-3f);
  EXPECT_NEAR(aim->EulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(TouchMoveTest, ThePausedAimDoesNothingAndTheCameraEasesByWeight) {
  aim->SetEulerAngles({0, 90, 0});
  move->weight = 0.5f;
  move->gameIsPaused = true;
  Frame();
  EXPECT_NEAR(move->cam->GetTransform().EulerAngles().y, 0.0f, 1e-3f);
  move->gameIsPaused = false;
  Frame();
  EXPECT_NEAR(move->cam->GetTransform().EulerAngles().y, 45.0f, 1e-2f);
}

TEST_F(TouchMoveTest, TheGunCameraSwaysFromTheHipOnlyAndNeverForASniperRifle) {
  Vec2 at{100, 200};
  Input::FeedTouchDown(1, at);
  Frame();
  move->ironSight(true);
  Drag(1, at, {100, 0});
  EXPECT_EQ(move->camGunHolder->GetTransform().Position(), Vec3(0.0f));
  move->ironSight(false);
  move->SetGunCamMovement();
  Drag(1, at, {100, 0});
  EXPECT_GT(move->camGunHolder->GetTransform().Position().x, 0.0f);  // mover3 trails mover2 to the right

  move->isSniperRifle = true;
  move->ironSight(false);
  move->SetGunCamMovement();
  EXPECT_FALSE(move->isGunCamMovement);
}

TEST_F(TouchMoveTest, MouseAimingFollowsTheHeldButtonAndTheInvertedAxes) {
  globalVar.touchControls = false;
  globalVar.invertXAxis = true;
  Input::FeedMouseMove({300, 200}, {50, 0});
  Frame();
  const float before = Yaw();
  EXPECT_NEAR(before, 0.0f, 1e-3f);  // the button is up
  Input::FeedMouseButton(engine::MouseButton::Left, true);
  Input::FeedMouseMove({350, 200}, {10, 0});
  Frame();
  // 10 px is 1 unit of the axis; speed 10 times sensitivity 0.7, inverted.
  EXPECT_NEAR(Yaw(), -7.0f, 1e-3f);
}

}  // namespace
}  // namespace game

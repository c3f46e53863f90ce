/*
 * Feeds raw touch, mouse and key events and checks what each frame then reports. Events wait until
 * BeginFrame takes them in, and a press and release fed together are spread over two frames so
 * that neither is lost.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class InputTest : public ::testing::Test {
 protected:
  // Input is static and outlives a test, so a leftover touch would otherwise shift the counts and
  // indices of the next one.
  void SetUp() override { Input::Reset(); }
};

TEST_F(InputTest, ATapFedBetweenTwoFramesIsSeenAsBeganThenEnded) {
  Input::FeedTouchDown(3, {10, 20});
  Input::FeedTouchUp(3, {12, 20});
  Input::BeginFrame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Input::BeginFrame();
  // The lifted finger is still listed during the frame that reports its end, and gone one frame
  // later.
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(2, 0));
  Input::BeginFrame();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, TwoFingersMoveApartAndTheMouseActsAsAFinger) {
  Input::FeedTouchDown(1, {0, 0});
  Input::FeedMouseMove({50, 50}, {0, 0});
  Input::FeedMouseButton(MouseButton::Left, true);
  Input::BeginFrame();
  EXPECT_EQ(Input::TouchCount(), 2);
  EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));
  Input::FeedTouchMove(1, {5, 0});
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(1).fingerId, kMouseFingerId);
  EXPECT_TRUE(Input::GetMouseButton(MouseButton::Left));
  EXPECT_FALSE(Input::GetMouseButtonDown(MouseButton::Left));
  Input::FeedKey(Key::Space, true);
  Input::FeedKey(Key::Space, false);
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown(Key::Space));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyUp(Key::Space));
  // Shows at the next BeginFrame: held touches end as Canceled and the mouse button no longer
  // counts as held.
  Input::CancelAll();
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_FALSE(Input::GetMouseButton(MouseButton::Left));
}

}  // namespace
}  // namespace engine

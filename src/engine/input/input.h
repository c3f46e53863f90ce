#pragma once
// Touches, mouse and keys as the game sees them in the current frame. The platform layer and the playtest
// driver feed events; the engine advances phases at the start of each frame. Positions are in pixels with
// the origin at the bottom left (screen y points up). The mouse's left button also acts as a finger.
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{0.0f};
  Vec2 deltaPosition{0.0f};  // movement since the last frame
  TouchPhase phase = TouchPhase::Began;
};

// The finger id that the mouse's left button takes.
inline constexpr int kMouseFingerId = 100;

enum class Key {
  Unknown,
  Space,
  Escape,
  Enter,
  Tab,
  Backspace,
  Left,
  Right,
  Up,
  Down,
  Shift,
  Control,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Num0,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Count
};

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

class Input {
 public:
  // Touches in this frame, including the mouse finger, in the order the fingers went down.
  static int TouchCount();
  static Touch GetTouch(int index);  // index 0..TouchCount()-1
  static std::span<const Touch> Touches();

  static bool GetMouseButton(MouseButton b);      // held
  static bool GetMouseButtonDown(MouseButton b);  // went down in this frame
  static bool GetMouseButtonUp(MouseButton b);    // went up in this frame
  static Vec2 MousePosition();
  static Vec2 MouseDelta();    // pixels moved in this frame (also while the pointer is captured)
  static float ScrollDelta();  // wheel steps in this frame

  static bool GetKey(Key k);
  static bool GetKeyDown(Key k);
  static bool GetKeyUp(Key k);
  static bool AnyKeyDown();

  // Whether the mouse's left button acts as a finger (on by default).
  static void SetMouseIsFinger(bool on);
  static bool MouseIsFinger();

  // ---- feeding, by the platform layer and drivers; applied in order at the next frame ----
  static void FeedTouchDown(int fingerId, Vec2 position);
  static void FeedTouchMove(int fingerId, Vec2 position);
  static void FeedTouchUp(int fingerId, Vec2 position);
  static void FeedTouchCancel(int fingerId);
  static void FeedMouseMove(Vec2 position, Vec2 delta);
  static void FeedMouseButton(MouseButton b, bool down);
  static void FeedScroll(float steps);
  static void FeedKey(Key k, bool down);
  static void CancelAll();  // every finger, button and key up (focus lost)

  // Applies the fed events and advances phases; the engine calls it at the start of each frame.
  static void BeginFrame();
  static void Reset();  // forgets everything (between tests)
};

}  // namespace engine

/*
 * Turns a queue of fed events into one stable picture of input per frame. The Feed functions and
 * CancelAll only append to the queue; BeginFrame clears the previous frame's edges and applies
 * events in order to the single shared State, which the getters read. A release whose press was
 * applied in the same frame stops the draining, so a quick tap spreads over two frames instead of
 * vanishing.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <deque>

namespace engine {
namespace {

enum class EventKind { TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, MouseButton, Scroll, Key };

struct FedEvent {
  EventKind kind;
  int id = 0;  // finger, button or key
  Vec2 position{0.0f};
  Vec2 delta{0.0f};
  bool down = false;
};

struct State {
  std::deque<FedEvent> queue;
  std::vector<Touch> touches;
  std::array<bool, 3> mouseHeld{}, mouseDown{}, mouseUp{};
  std::array<bool, static_cast<size_t>(Key::Count)> keyHeld{}, keyDown{}, keyUp{};
  Vec2 mousePosition{0.0f};
  Vec2 mouseDelta{0.0f};
  float scroll = 0.0f;
  bool mouseIsFinger = true;
  bool anyKeyDown = false;
};

State& S() {
  static State state;
  return state;
}

// The pointer goes into the touches vector, so it must not be kept across a push or an erase.
Touch* FindTouch(int finger) {
  for (auto& t : S().touches)
    if (t.fingerId == finger) return &t;
  return nullptr;
}

// An ended touch stays listed for the rest of its frame so that the game can see the final phase;
// the next BeginFrame removes it.
bool Ending(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

void TouchDown(int finger, Vec2 p) {
  if (Touch* t = FindTouch(finger)) {
    // A finger that ended earlier in this frame may go down again. Its entry is reused, which
    // keeps one entry per finger id.
    if (!Ending(*t)) return;  // already down
    *t = Touch{finger, p, Vec2(0.0f), TouchPhase::Began};
    return;
  }
  S().touches.push_back(Touch{finger, p, Vec2(0.0f), TouchPhase::Began});
}

void TouchMove(int finger, Vec2 p) {
  Touch* t = FindTouch(finger);
  if (!t || Ending(*t)) return;
  // A touch that began in this frame keeps the Began phase and a zero delta, and only its position
  // follows. Down at (10, 10) then a move to (14, 10) shows Began at (14, 10).
  if (t->phase != TouchPhase::Began) {
    t->deltaPosition += p - t->position;
    t->phase = TouchPhase::Moved;
  }
  t->position = p;
}

void TouchEnd(int finger, Vec2 p, TouchPhase phase) {
  Touch* t = FindTouch(finger);
  if (!t || Ending(*t)) return;
  // A cancel carries no real position (BeginFrame passes zero), so the touch keeps its last one.
  if (phase == TouchPhase::Ended) {
    t->deltaPosition += p - t->position;
    t->position = p;
  }
  t->phase = phase;
}

// True when the event must wait for the next frame: something that went down in this frame comes up.
bool MustWait(const FedEvent& e, const std::vector<int>& wentDownFingers,
              const std::vector<int>& wentDownKeys, const std::array<bool, 3>& wentDownButtons) {
  switch (e.kind) {
    case EventKind::TouchUp:
    case EventKind::TouchCancel:
      return std::count(wentDownFingers.begin(), wentDownFingers.end(), e.id) > 0;
    case EventKind::MouseButton:
      // Only releases wait. The id indexes a three-element array, so it must be a MouseButton
      // value.
      return !e.down && wentDownButtons[static_cast<size_t>(e.id)];
    case EventKind::Key:
      return !e.down && std::count(wentDownKeys.begin(), wentDownKeys.end(), e.id) > 0;
    default:
      return false;
  }
}

}  // namespace

void Input::BeginFrame() {
  State& s = S();
  // Must run before the phases are reset, or ended touches would turn Stationary and stay in the
  // list.
  std::erase_if(s.touches, Ending);
  for (auto& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vec2(0.0f);
  }
  s.mouseDown.fill(false);
  s.mouseUp.fill(false);
  s.keyDown.fill(false);
  s.keyUp.fill(false);
  s.anyKeyDown = false;
  s.mouseDelta = Vec2(0.0f);
  s.scroll = 0.0f;

  // These lists cover this call only. They start empty, so a release held back in one frame is
  // free to pass at the start of the next.
  std::vector<int> wentDownFingers, wentDownKeys;
  std::array<bool, 3> wentDownButtons{};
  while (!s.queue.empty()) {
    // A copy, because pop_front destroys the queued element.
    const FedEvent e = s.queue.front();
    // Stops instead of skipping, so everything behind the waiting event also waits and the order
    // holds. If a key's down and up are both fed before one frame, that frame reports the press
    // and the next the release.
    if (MustWait(e, wentDownFingers, wentDownKeys, wentDownButtons)) break;
    s.queue.pop_front();
    switch (e.kind) {
      case EventKind::TouchDown:
        TouchDown(e.id, e.position);
        wentDownFingers.push_back(e.id);
        break;
      case EventKind::TouchMove:
        TouchMove(e.id, e.position);
        break;
      case EventKind::TouchUp:
        TouchEnd(e.id, e.position, TouchPhase::Ended);
        break;
      case EventKind::TouchCancel:
        TouchEnd(e.id, Vec2(0.0f), TouchPhase::Canceled);
        break;
      case EventKind::MouseMove:
        s.mousePosition = e.position;
        // Several moves can arrive in one frame: their deltas add up, while the position is simply
        // the newest.
        s.mouseDelta += e.delta;
        if (s.mouseIsFinger && s.mouseHeld[0]) TouchMove(kMouseFingerId, e.position);
        break;
      case EventKind::MouseButton: {
        const auto b = static_cast<size_t>(e.id);
        // A repeated press or release changes nothing, so a key or button that repeats while held
        // does not report going down again.
        if (e.down == s.mouseHeld[b]) break;
        s.mouseHeld[b] = e.down;
        (e.down ? s.mouseDown : s.mouseUp)[b] = true;
        if (e.down) wentDownButtons[b] = true;
        // Button events carry no position, so the finger lands at the last applied mouse position.
        // A move to the click point must therefore be fed before the press.
        if (b == 0 && s.mouseIsFinger) {
          if (e.down)
            TouchDown(kMouseFingerId, s.mousePosition);
          else
            TouchEnd(kMouseFingerId, s.mousePosition, TouchPhase::Ended);
        }
        break;
      }
      case EventKind::Scroll:
        s.scroll += e.delta.y;
        break;
      case EventKind::Key: {
        const auto k = static_cast<size_t>(e.id);
        if (e.down == s.keyHeld[k]) break;
        s.keyHeld[k] = e.down;
        (e.down ? s.keyDown : s.keyUp)[k] = true;
        if (e.down) {
          s.anyKeyDown = true;
          wentDownKeys.push_back(e.id);
        }
        break;
      }
    }
  }
}

// Also drops events still queued and turns the mouse finger back on.
void Input::Reset() { S() = State{}; }

int Input::TouchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index) {
  auto& t = S().touches;
  // An index out of range gives a default Touch, whose phase is Began, so it cannot be told from a
  // real touch by its phase.
  if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
  return t[static_cast<size_t>(index)];
}
// The view is good until the next BeginFrame or Reset, which change the vector behind it.
std::span<const Touch> Input::Touches() { return S().touches; }

bool Input::GetMouseButton(MouseButton b) { return S().mouseHeld[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonDown(MouseButton b) { return S().mouseDown[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonUp(MouseButton b) { return S().mouseUp[static_cast<size_t>(b)]; }
Vec2 Input::MousePosition() { return S().mousePosition; }
Vec2 Input::MouseDelta() { return S().mouseDelta; }
float Input::ScrollDelta() { return S().scroll; }

bool Input::GetKey(Key k) { return S().keyHeld[static_cast<size_t>(k)]; }
bool Input::GetKeyDown(Key k) { return S().keyDown[static_cast<size_t>(k)]; }
bool Input::GetKeyUp(Key k) { return S().keyUp[static_cast<size_t>(k)]; }
bool Input::AnyKeyDown() { return S().anyKeyDown; }

void Input::SetMouseIsFinger(bool on) { S().mouseIsFinger = on; }
bool Input::MouseIsFinger() { return S().mouseIsFinger; }

void Input::FeedTouchDown(int fingerId, Vec2 position) {
  S().queue.push_back({EventKind::TouchDown, fingerId, position, {}, true});
}
void Input::FeedTouchMove(int fingerId, Vec2 position) {
  S().queue.push_back({EventKind::TouchMove, fingerId, position, {}, false});
}
void Input::FeedTouchUp(int fingerId, Vec2 position) {
  S().queue.push_back({EventKind::TouchUp, fingerId, position, {}, false});
}
void Input::FeedTouchCancel(int fingerId) {
  S().queue.push_back({EventKind::TouchCancel, fingerId, {}, {}, false});
}
void Input::FeedMouseMove(Vec2 position, Vec2 delta) {
  S().queue.push_back({EventKind::MouseMove, 0, position, delta, false});
}
void Input::FeedMouseButton(MouseButton b, bool down) {
  S().queue.push_back({EventKind::MouseButton, static_cast<int>(b), {}, {}, down});
}
void Input::FeedScroll(float steps) {
  S().queue.push_back({EventKind::Scroll, 0, {}, Vec2(0.0f, steps), false});
}
void Input::FeedKey(Key k, bool down) {
  // Count is one past the last slot of the key arrays, and Unknown stands for no key, so neither
  // is queued.
  if (k == Key::Unknown || k == Key::Count) return;
  S().queue.push_back({EventKind::Key, static_cast<int>(k), {}, {}, down});
}

// Queues releases for what is held now; they take effect at the next BeginFrame, after events
// already waiting. Touches go first, so the mouse finger ends as Canceled and the button release
// that follows finds it already ending and leaves it alone.
void Input::CancelAll() {
  State& s = S();
  for (auto& t : s.touches)
    if (!Ending(t)) s.queue.push_back({EventKind::TouchCancel, t.fingerId, {}, {}, false});
  for (size_t b = 0; b < s.mouseHeld.size(); ++b)
    if (s.mouseHeld[b]) s.queue.push_back({EventKind::MouseButton, static_cast<int>(b), {}, {}, false});
  for (size_t k = 0; k < s.keyHeld.size(); ++k)
    if (s.keyHeld[k]) s.queue.push_back({EventKind::Key, static_cast<int>(k), {}, {}, false});
}

}  // namespace engine

#pragma once
// Routes every finger (the mouse is finger 100) to the interface on its own. A finger that touches down
// goes to the top-most element under it; the first pointer target from there upwards that accepts the
// press keeps the finger until it lifts. Moving past a small distance starts a drag with the first target
// upwards that accepts one; a drag taken by another element cancels the press, so no click follows.
#include <unordered_map>

#include "engine/scene/handle.h"
#include "engine/ui/pointer.h"

namespace engine {

class Component;
class Selectable;

class PointerRouter {
 public:
  static constexpr float kDragThresholdPixels = 10.0f;

  // Reads this frame's touches and sends the events they make.
  void Update();
  // Forgets every finger (the interface was torn down).
  void Reset() { presses_.clear(); }

 private:
  struct Press {
    Vec2 pressPosition{0.0f}, lastPosition{0.0f};
    Handle<Object> pressedObject;
    Handle<Component> pressHandler;
    Handle<Component> dragHandler;
    bool dragging = false;
  };
  void Begin(int finger, Vec2 position);
  void Move(int finger, Press& press, Vec2 position);
  void End(int finger, Press& press, Vec2 position, bool canceled);
  void Hover();
  void Scroll();
  PointerEvent EventFor(int finger, const Press& press, Vec2 position) const;

  std::unordered_map<int, Press> presses_;
  Handle<Component> hovered_;
  bool mouseSeen_ = false;
};

}  // namespace engine

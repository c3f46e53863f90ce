#pragma once
// Touches as the interface hands them to its elements. Every finger (and the mouse, which acts as one) is
// routed on its own: it goes to the top-most element under it when it touches down, and that element keeps
// it until it lifts, so one finger can hold a button while another drags elsewhere.
#include "engine/base/math.h"

namespace engine {

class Object;

struct PointerEvent {
  int fingerId = 0;
  Vec2 position{0.0f};              // screen pixels, origin at the bottom left
  Vec2 pressPosition{0.0f};         // where the finger touched down
  Vec2 delta{0.0f};                 // movement since the last event of this finger
  Object* pressedObject = nullptr;  // the top-most element under the finger when it touched down
  bool canceled = false;            // up: the press was taken over (by a drag) or the finger was cancelled
};

// Mixed into a component that answers touches. Handlers are found from the touched element upwards: the
// first whose OnPointerDown accepts takes the press, the first whose OnBeginDrag accepts takes the drag.
class PointerTarget {
 public:
  virtual ~PointerTarget() = default;
  virtual bool OnPointerDown(const PointerEvent&) { return false; }
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}  // up over the element, without a drag
  virtual bool OnBeginDrag(const PointerEvent&) { return false; }
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual void OnScroll(Vec2 /*position*/, float /*steps*/) {}  // mouse wheel over the element
  virtual bool WantsScroll() const { return false; }
};

}  // namespace engine

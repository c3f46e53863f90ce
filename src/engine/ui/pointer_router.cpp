/*
 * Turns the frame's touches into events for interface elements, keeping one Press per finger from
 * touch-down to lift. Begin finds who takes the press, Move may hand the gesture to a drag, and
 * End closes both; Hover and Scroll then serve the mouse pointer and its wheel. A Press holds
 * handles to components, which are resolved again through TargetOf as the gesture goes on, so an
 * element disabled meanwhile is passed over.
 */
#include "engine/ui/pointer_router.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

// PointerTarget is mixed in beside Component, so reaching it takes a dynamic_cast; plain
// components give null.
PointerTarget* TargetOf(Component* c) {
  return c && c->IsActiveAndEnabled() ? dynamic_cast<PointerTarget*>(c) : nullptr;
}

// The first live pointer target from `object` upwards for which `accepts` says yes.
template <class Fn>
Component* FindUpwards(Object* object, Fn accepts) {
  // `accepts` may be the event handler itself, so targets that refuse have already seen the event
  // by the time a parent is asked.
  for (Object* o = object; o; o = o->Parent())
    for (const auto& c : o->Components())
      if (PointerTarget* t = TargetOf(c.get()); t && accepts(*t)) return c.get();
  return nullptr;
}

Object* TopObjectAt(Vec2 position) {
  const auto hits = Ui::Raycast(position);
  return hits.empty() ? nullptr : &hits.front()->GetObject();
}

}  // namespace

PointerEvent PointerRouter::EventFor(int finger, const Press& press, Vec2 position) const {
  PointerEvent e;
  e.fingerId = finger;
  e.position = position;
  e.pressPosition = press.pressPosition;
  // The delta is measured from lastPosition, so the event must be built before that is moved on.
  e.delta = position - press.lastPosition;
  e.pressedObject = press.pressedObject.Get();
  return e;
}

void PointerRouter::Update() {
  for (const Touch& t : Input::Touches()) {
    if (t.phase == TouchPhase::Began) {
      Begin(t.fingerId, t.position);
      continue;
    }
    auto it = presses_.find(t.fingerId);
    // A finger without a recorded press, for instance after Reset(), is ignored until it touches
    // down again.
    if (it == presses_.end()) continue;
    if (t.phase == TouchPhase::Moved) {
      Move(t.fingerId, it->second, t.position);
    } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      End(t.fingerId, it->second, t.position, t.phase == TouchPhase::Canceled);
      // Erased after End, which still works on the Press by reference.
      presses_.erase(it);
    }
  }
  Hover();
  Scroll();
}

void PointerRouter::Begin(int finger, Vec2 position) {
  if (auto old = presses_.find(finger); old != presses_.end()) {  // a lost lift: close the old press first
    End(finger, old->second, old->second.lastPosition, true);
    presses_.erase(old);
  }
  Press press;
  press.pressPosition = press.lastPosition = position;
  Object* top = TopObjectAt(position);
  press.pressedObject = top;
  const PointerEvent e = EventFor(finger, press, position);
  press.pressHandler = FindUpwards(top, [&](PointerTarget& t) { return t.OnPointerDown(e); });
  // Stored even when nobody took the press: a finger on a plain picture can still start a drag in
  // a scroll view above it.
  presses_[finger] = press;
}

void PointerRouter::Move(int finger, Press& press, Vec2 position) {
  if (position == press.lastPosition) return;
  PointerEvent e = EventFor(finger, press, position);
  // The distance counts from the touch-down point, not from the last move, so slow fingers reach
  // it too. If no target accepts, later moves ask again.
  if (!press.dragging && glm::length(position - press.pressPosition) >= kDragThresholdPixels) {
    Component* drag =
        FindUpwards(press.pressedObject.Get(), [&](PointerTarget& t) { return t.OnBeginDrag(e); });
    if (drag) {
      press.dragHandler = drag;
      press.dragging = true;
      // Another element took the gesture over: the pressed one lets go without a click.
      if (Component* held = press.pressHandler.Get(); held && held != drag) {
        PointerEvent up = e;
        up.canceled = true;
        if (PointerTarget* t = TargetOf(held)) t->OnPointerUp(up);
        press.pressHandler = nullptr;
      }
    }
  }
  // The move that starts a drag also sends its first OnDrag, so the distance covered so far is not
  // lost.
  if (press.dragging)
    if (PointerTarget* t = TargetOf(press.dragHandler.Get())) t->OnDrag(e);
  press.lastPosition = position;
}

// The order is end of drag, then up, then click. A cancelled finger stops after the up.
void PointerRouter::End(int finger, Press& press, Vec2 position, bool canceled) {
  PointerEvent e = EventFor(finger, press, position);
  e.canceled = canceled;
  if (press.dragging)
    if (PointerTarget* t = TargetOf(press.dragHandler.Get())) t->OnEndDrag(e);
  Component* held = press.pressHandler.Get();
  PointerTarget* target = TargetOf(held);
  if (!target) return;
  target->OnPointerUp(e);
  if (canceled) return;
  // A click needs the finger to lift over the element that took the press.
  const Object* over = TopObjectAt(position);
  // Climbing from the top-most object lets a lift over a child, such as a button's label, count
  // for the element that holds the press.
  for (const Object* o = over; o; o = o->Parent())
    if (o == &held->GetObject()) {
      // OnPointerUp may have disabled the element, so it is checked again before the click.
      if (TargetOf(held)) target->OnPointerClick(e);
      return;
    }
}

void PointerRouter::Hover() {
  // Once the mouse has moved, hovering stays on for the life of the router.
  if (Input::MouseDelta() != Vec2(0.0f)) mouseSeen_ = true;
  if (!mouseSeen_) return;  // touch screens have no pointer that rests
  Component* now = FindUpwards(TopObjectAt(Input::MousePosition()),
                               [](PointerTarget& t) { return dynamic_cast<Selectable*>(&t); });
  Component* before = hovered_.Get();
  // Highlights change when the pointer crosses to another element, not on every frame it rests
  // there.
  if (now == before) return;
  if (auto* s = dynamic_cast<Selectable*>(before)) s->SetHighlighted(false);
  if (auto* s = dynamic_cast<Selectable*>(now)) s->SetHighlighted(true);
  hovered_ = now;
}

void PointerRouter::Scroll() {
  const float steps = Input::ScrollDelta();
  if (steps == 0.0f) return;
  const Vec2 at = Input::MousePosition();
  // WantsScroll answers no by default, so the wheel passes up through buttons and the like to the
  // nearest element that wants it.
  Component* c = FindUpwards(TopObjectAt(at), [](PointerTarget& t) { return t.WantsScroll(); });
  if (PointerTarget* t = TargetOf(c)) t->OnScroll(at, steps);
}

}  // namespace engine

/*
 * Moves a content rectangle behind a viewport by drag, wheel, gliding and spring-back.
 * ContentBounds measures the content in the viewport's local space, OffsetToBounds tells how far a
 * proposed move must be corrected, and SetContentPosition applies the result and reports it. While
 * a finger drags, OnDrag places the content and OnLateFrame measures its speed; after the lift
 * OnLateFrame glides on with that speed or springs back to the ends. OnDrag relies on the start
 * positions that OnBeginDrag stores.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

constexpr float kRubberBand = 0.55f;         // how stiffly content resists being pulled past its ends
constexpr float kStopSpeed = 1.0f;           // canvas units a second below which gliding stops
constexpr float kDragVelocityBlend = 10.0f;  // how fast the measured drag speed follows the finger

// Shortens a pull past the end, keeping its sign. With a view of 500, a pull of 100 gives about
// 49.5, and however far the pull goes the result stays below 500.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  return (1.0f - 1.0f / (std::abs(overStretch) * kRubberBand / viewSize + 1.0f)) * viewSize *
         (overStretch < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards `target`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // Approximates e to the power of -x without calling exp: for x = 1 it gives 1 / 2.715, about
  // 0.368. It stays between 0 and 1, so long frames do not make the spring blow up.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  // The caller's velocity is updated too and has to be passed back next frame for the motion to
  // stay smooth.
  velocity = (velocity - omega * temp) * decay;
  return target + (change + temp) * decay;
}

}  // namespace

// Without a viewport, the view's own rectangle takes its place.
UiRect* ScrollView::View() const {
  if (UiRect* v = viewport.Get()) return v;
  return GetComponent<UiRect>();
}

Rect ScrollView::ViewBounds() const {
  const UiRect* v = View();
  return v ? v->LocalRect() : Rect{};
}

Rect ScrollView::ContentBounds() const {
  const UiRect* v = View();
  const UiRect* c = content.Get();
  if (!v || !c) return {};
  const Mat4 toView = v->GetTransform().WorldToLocal() * c->GetTransform().LocalToWorld();
  const Rect r = c->LocalRect();
  const Vec2 a = Vec2(toView * Vec4(r.Min(), 0.0f, 1.0f)), b = Vec2(toView * Vec4(r.Max(), 0.0f, 1.0f));
  // A mirrored content swaps its corners in the mapping, so they are sorted again.
  Vec2 lo = glm::min(a, b), hi = glm::max(a, b);
  const Rect view = ViewBounds();
  // Content smaller than the viewport rests at its left and top ends.
  if (hi.x - lo.x < view.width) hi.x = lo.x + view.width;
  // Padding the bounds to the viewport's size means a gap can open at one end of an axis but not
  // at both, which the either-or tests in OffsetToBounds rely on.
  if (hi.y - lo.y < view.height) lo.y = hi.y - view.height;
  return Rect::FromMinMax(lo, hi);
}

// The correction to add after moving the content by `delta`. With a view starting at 0 and content
// that would start at 30, offset.x is -30; zero means the move keeps the view covered, or that the
// axis does not scroll.
Vec2 ScrollView::OffsetToBounds(Vec2 delta) const {
  Vec2 offset(0.0f);
  if (movementType == ScrollMovement::Unrestricted) return offset;
  const Rect view = ViewBounds();
  const Rect b = ContentBounds();
  const Vec2 lo = b.Min() + delta, hi = b.Max() + delta;
  if (horizontal) {
    if (lo.x > view.x)
      offset.x = view.x - lo.x;
    else if (hi.x < view.Max().x)
      offset.x = view.Max().x - hi.x;
  }
  if (vertical) {
    if (hi.y < view.Max().y)
      offset.y = view.Max().y - hi.y;
    else if (lo.y > view.y)
      offset.y = view.y - lo.y;
  }
  return offset;
}

void ScrollView::SetContentPosition(Vec2 position) {
  UiRect* c = content.Get();
  if (!c) return;
  const Vec2 now = c->AnchoredPosition();
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  // OnLateFrame comes through here on every frame without a drag, so this keeps listeners quiet
  // while the content rests.
  if (position == now) return;
  c->SetAnchoredPosition(position);
  onValueChanged.Invoke(NormalizedPosition());
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect view = ViewBounds(), b = ContentBounds();
  Vec2 n(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    const float room = b.Size()[axis] - view.Size()[axis];
    // 0 is the left or bottom end and 1 the right or top. A view from 0 to 500 over content from
    // -300 to 600 has 400 of room and gives 0.75. Content pulled past an end gives values outside
    // 0..1.
    n[axis] = room > 0.0f ? (view.Min()[axis] - b.Min()[axis]) / room : 0.0f;
  }
  if (ContentBounds().height <= view.height) n.y = 1.0f;  // resting at the top end
  return n;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  UiRect* c = content.Get();
  if (!c) return;
  const Rect view = ViewBounds(), b = ContentBounds();
  Vec2 shift(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    const float room = b.Size()[axis] - view.Size()[axis];
    if (room <= 0.0f) continue;
    // The inverse of NormalizedPosition: 0.75 with 400 of room puts the content's lower end 300
    // before the view's, and the shift is what is still missing to get there.
    shift[axis] = (view.Min()[axis] - Clamp01(position[axis]) * room) - b.Min()[axis];
  }
  // Otherwise an earlier glide would carry the content away from the position just set.
  velocity_ = Vec2(0.0f);
  SetContentPosition(c->AnchoredPosition() + shift);
}

bool ScrollView::OnPointerDown(const PointerEvent&) {
  StopMovement();  // a finger on gliding content holds it; the press itself goes on to what lies beneath
  return false;
}

bool ScrollView::OnBeginDrag(const PointerEvent& e) {
  const UiRect* v = View();
  if (!IsActiveAndEnabled() || !content || !v || !CanvasGroup::InteractableAt(GetObject())) return false;
  // The drag starts from where the finger first touched, so the content does not jump by the threshold.
  pointerStart_ = v->ScreenToLocal(e.pressPosition);
  contentStart_ = content->AnchoredPosition();
  // Gives OnLateFrame a fresh base, so the first measured speed does not include older movement.
  previousPosition_ = contentStart_;
  velocity_ = Vec2(0.0f);
  dragging_ = true;
  return true;
}

void ScrollView::OnDrag(const PointerEvent& e) {
  const UiRect* v = View();
  if (!dragging_ || !v || !content) return;
  // Worked out from the start of the drag rather than summed from deltas, so after a pull past an
  // end the content lines up with the finger again on the way back.
  Vec2 position = contentStart_ + (v->ScreenToLocal(e.position) - pointerStart_);
  // The bounds are measured where the content is now, so the move is passed relative to that.
  const Vec2 offset = OffsetToBounds(position - content->AnchoredPosition());
  position += offset;
  if (movementType == ScrollMovement::Elastic)
    for (int axis = 0; axis < 2; ++axis)
      if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], ViewBounds().Size()[axis]);
  SetContentPosition(position);
}

// The speed is kept, and OnLateFrame starts gliding from it.
void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnScroll(Vec2, float steps) {
  if (!content) return;
  Vec2 delta(0.0f);
  if (vertical)
    delta.y = -steps * scrollSensitivity;  // the wheel rolled towards the user scrolls down
  else
    delta.x = steps * scrollSensitivity;
  Vec2 position = content->AnchoredPosition() + delta;
  // The wheel stops at the ends in the elastic mode too, without stretching past them.
  if (movementType != ScrollMovement::Unrestricted) position += OffsetToBounds(delta);
  SetContentPosition(position);
}

void ScrollView::OnLateFrame() {
  UiRect* c = content.Get();
  if (!c) return;
  // Interface motion runs in real time, so it also works while the game is paused.
  const float dt = Time::UnscaledDelta();
  // A frame without time would divide by zero when the speed is measured.
  if (dt <= 0.0f) return;
  Vec2 position = c->AnchoredPosition();
  if (dragging_) {
    if (inertia) {
      const Vec2 measured = (position - previousPosition_) / dt;
      // Blending evens out jerky finger movement: at 60 frames a second about a sixth of the
      // difference is taken per frame. The cap at 1 stops long frames from overshooting the
      // measured speed.
      velocity_ += (measured - velocity_) * std::min(1.0f, dt * kDragVelocityBlend);
    }
    previousPosition_ = position;
    return;
  }
  const Vec2 offset = OffsetToBounds(Vec2(0.0f));
  for (int axis = 0; axis < 2; ++axis) {
    // The spring takes over the current glide speed, so content that runs past its end slows down
    // and returns without a jolt.
    if (movementType == ScrollMovement::Elastic && offset[axis] != 0.0f) {
      float speed = velocity_[axis];
      position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
      velocity_[axis] = std::abs(speed) < kStopSpeed ? 0.0f : speed;
    } else if (inertia) {
      // Raising the rate to the power of dt makes the slowing independent of the frame rate: a
      // rate of 0.5 halves the speed every second.
      velocity_[axis] *= std::pow(decelerationRate, dt);
      if (std::abs(velocity_[axis]) < kStopSpeed) velocity_[axis] = 0.0f;
      position[axis] += velocity_[axis] * dt;
    } else {
      velocity_[axis] = 0.0f;
    }
  }
  if (movementType == ScrollMovement::Clamped) {
    const Vec2 back = OffsetToBounds(position - c->AnchoredPosition());
    position += back;
    for (int axis = 0; axis < 2; ++axis)
      if (back[axis] != 0.0f) velocity_[axis] = 0.0f;
  }
  previousPosition_ = position;
  SetContentPosition(position);
}

}  // namespace engine

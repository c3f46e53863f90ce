/*
 * Turns touches into a value and the value into the anchors of the fill and handle. A pointer
 * position becomes a fraction of the track, then a value between the limits, which Clean clamps
 * before it is stored, and the visuals follow from the stored value. Listeners hear only of
 * changes made through SetValue, which touch input also uses. Writing the limits or the direction
 * moves nothing until the next value is set.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

bool Vertical(SliderDirection d) {
  return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom;
}
bool Reversed(SliderDirection d) {
  return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}

}  // namespace

float Slider::Clean(float value) const {
  // std::clamp needs its lower limit first, so the two are sorted; a minValue of 10 with a
  // maxValue of 0 still works.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  value = std::clamp(value, lo, hi);
  return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  // Compares cleaned values: with whole numbers, dragging from 3.1 to 3.4 stays at 3 and raises
  // nothing.
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = Clean(value);
  UpdateVisuals();
}

float Slider::NormalizedValue() const { return InverseLerp(minValue, maxValue, value_); }

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * Clamp01(t)); }

void Slider::OnCreate() {
  Selectable::OnCreate();
  value_ = Clean(value_);
  UpdateVisuals();
}

bool Slider::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e.position);  // a press on the track jumps there
  return true;
}

bool Slider::OnBeginDrag(const PointerEvent&) { return IsInteractable(); }

void Slider::OnDrag(const PointerEvent& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::SetFromPointer(Vec2 screenPoint) {
  // The track is the parent of the fill or handle; the slider's own rectangle when it has neither.
  UiRect* track = nullptr;
  // The handle comes last, so its parent wins over the fill's.
  for (UiRect* part : {fillRect.Get(), handleRect.Get()})
    if (part && part->GetObject().Parent()) track = part->GetObject().Parent()->GetComponent<UiRect>();
  if (!track) track = GetComponent<UiRect>();
  if (!track) return;
  const Rect r = track->LocalRect();
  const Vec2 local = track->ScreenToLocal(screenPoint);
  const int axis = Vertical(direction) ? 1 : 0;
  const float span = r.Size()[axis];
  if (span <= 0.0f) return;
  // On a track from -100 to 100, a touch at 50 gives 0.75, or 0.25 when reversed.
  float t = Clamp01((local[axis] - r.Min()[axis]) / span);
  if (Reversed(direction)) t = 1.0f - t;
  SetNormalizedValue(t);
}

void Slider::UpdateVisuals() {
  const float t = NormalizedValue();
  const int axis = Vertical(direction) ? 1 : 0;
  const bool reversed = Reversed(direction);
  if (UiRect* fill = fillRect.Get()) {
    Vec2 lo(0.0f), hi(1.0f);
    if (reversed)
      lo[axis] = 1.0f - t;
    else
      hi[axis] = t;
    fill->anchorMin = lo;
    fill->anchorMax = hi;
  }
  if (UiRect* handle = handleRect.Get()) {
    Vec2 lo(0.0f), hi(1.0f);
    // Equal anchors pin the handle to one point along the axis.
    lo[axis] = hi[axis] = reversed ? 1.0f - t : t;
    handle->anchorMin = lo;
    handle->anchorMax = hi;
  }
}

}  // namespace engine

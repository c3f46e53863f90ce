#pragma once
// A slider: a value between a minimum and a maximum, shown by a fill and a handle, set by pressing on its
// track and dragging. Changes made through SetValue raise onValueChanged, from code or touch alike.
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/ui/selectable.h"

namespace engine {

class UiRect;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;  // the value snaps to whole numbers
  SliderDirection direction = SliderDirection::LeftToRight;
  Handle<UiRect> fillRect;    // stretched from the start to the value
  Handle<UiRect> handleRect;  // placed at the value; its parent is the track that touches map onto
  Event<float> onValueChanged;

  float Value() const { return value_; }
  void SetValue(float value);  // clamped (and rounded for whole numbers); raises onValueChanged on a change
  void SetValueWithoutNotify(float value);
  float NormalizedValue() const;  // 0..1 between min and max
  void SetNormalizedValue(float t);

  bool OnPointerDown(const PointerEvent& e) override;
  bool OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnCreate() override;

 private:
  float Clean(float value) const;
  void SetFromPointer(Vec2 screenPoint);
  void UpdateVisuals();
  float value_ = 0.0f;
};

}  // namespace engine

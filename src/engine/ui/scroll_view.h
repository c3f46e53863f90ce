#pragma once
// A scroll view: content larger than its viewport, dragged with the finger, gliding on with inertia after
// release and springing back when pulled past its ends (or held at them when clamped). The viewport
// usually carries a RectMask so that the content is clipped to it.
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

class UiRect;

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

class ScrollView : public Component, public PointerTarget {
 public:
  Handle<UiRect> content;   // a child of the viewport
  Handle<UiRect> viewport;  // its own rectangle when null
  bool horizontal = true;
  bool vertical = true;
  ScrollMovement movementType = ScrollMovement::Elastic;
  float elasticity = 0.1f;  // seconds the spring takes to bring pulled content back
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed left after one second
  float scrollSensitivity = 30.0f;  // canvas units per mouse wheel step
  Event<Vec2> onValueChanged;       // the normalized position, when the content moved

  // 0..1 on each axis: x 0 shows the left end, y 0 the bottom end.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  Vec2 Velocity() const { return velocity_; }  // canvas units a second
  void StopMovement() { velocity_ = Vec2(0.0f); }
  bool IsDragging() const { return dragging_; }

  bool OnPointerDown(const PointerEvent& e) override;
  bool OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;
  bool WantsScroll() const override { return true; }
  void OnScroll(Vec2 position, float steps) override;
  void OnLateFrame() override;

 private:
  UiRect* View() const;
  Rect ViewBounds() const;
  Rect ContentBounds() const;             // in the viewport's space, grown to the viewport where smaller
  Vec2 OffsetToBounds(Vec2 delta) const;  // the move that puts content shifted by `delta` back in bounds
  void SetContentPosition(Vec2 position);

  Vec2 velocity_{0.0f};
  Vec2 pointerStart_{0.0f}, contentStart_{0.0f}, previousPosition_{0.0f};
  bool dragging_ = false;
};

}  // namespace engine

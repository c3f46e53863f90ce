#pragma once
// The rectangle of an interface element, anchored in its parent's. The object's Transform still carries
// the element: layout moves its local position by the anchors, and its rotation and scale stay its own.
//
//   auto& r = obj.AddComponent<UiRect>();
//   r.anchorMin = r.anchorMax = {1, 0};        // bottom-right corner of the parent
//   r.pivot = {1, 0};
//   r.sizeDelta = {160, 160};
//   r.SetAnchoredPosition({-40, 40});
#include <array>

#include "engine/scene/component.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

class Canvas;

class UiRect : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};  // fractions of the parent's rectangle
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};          // the point of this rectangle that its position names, as fractions of it
  Vec2 sizeDelta{100.0f, 100.0f};  // size beyond the anchors' stretch (the size itself when anchors meet)

  // Position of the pivot relative to the anchors, in the parent's units.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  // Anchors and pivot in one call; the anchored position and size delta are kept.
  void SetAnchors(Vec2 min, Vec2 max, Vec2 pivotPoint);
  // Stretches over the whole parent rectangle.
  void Stretch();

  // This rectangle in its own space (origin at the pivot), as the latest layout resolved it.
  Rect LocalRect() const;
  Vec2 Size() const { return LocalRect().Size(); }
  // Sets the size through the size delta, keeping the anchors.
  void SetSize(Vec2 size);
  // The four corners in world space (pixels for a screen canvas), from the lower left, clockwise.
  std::array<Vec3, 4> WorldCorners() const;
  // The bounds of this rectangle on the screen in pixels (origin at the bottom left).
  Rect ScreenRect() const;
  // Whether a screen point lies inside this rectangle, also when it is rotated or scaled.
  bool ContainsScreenPoint(Vec2 screenPoint) const;
  // A screen point in this rectangle's own space (origin at the pivot); screen canvases only.
  Vec2 ScreenToLocal(Vec2 screenPoint) const;
  // From this rectangle's own space to screen pixels (screen canvas) or to the world (world canvas).
  Mat4 LocalToCanvasOutput() const;
  // The canvas this element belongs to (itself or the nearest above), or null.
  Canvas* GetCanvas() const;

  // Resolves this rectangle inside its parent's (in the parent's own space) and moves the transform by
  // any change of the anchors' origin. The layout pass calls it from the root down.
  void Resolve(const Rect& parentRect);

 private:
  friend class UiLayout;
  Rect rect_{-50.0f, -50.0f, 100.0f, 100.0f};
  Vec2 anchorOrigin_{0.0f};  // the parent-space point that the anchored position is measured from
  Vec2 parentSize_{0.0f};    // the parent size seen at the latest resolve, for SetSize
};

}  // namespace engine

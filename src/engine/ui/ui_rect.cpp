/*
 * Ties an element's anchors to its transform, whose local position is the anchor origin plus the
 * anchored position. Resolve refreshes the origin, the rectangle and the parent size that the
 * other methods read, so after a change of anchors those stay as they were until the next layout.
 * Screen queries go through one matrix from the pivot's space to the canvas's output.
 */
#include "engine/ui/ui_rect.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace engine {

Vec2 UiRect::AnchoredPosition() const { return Vec2(GetTransform().LocalPosition()) - anchorOrigin_; }

void UiRect::SetAnchoredPosition(Vec2 position) {
  const Vec3 local = GetTransform().LocalPosition();
  // Depth is kept, since anchoring concerns only x and y.
  GetTransform().SetLocalPosition({anchorOrigin_.x + position.x, anchorOrigin_.y + position.y, local.z});
}

void UiRect::SetAnchors(Vec2 min, Vec2 max, Vec2 pivotPoint) {
  // The next layout moves the transform by the change of the anchors' origin, so the anchored position holds.
  anchorMin = min;
  anchorMax = max;
  pivot = pivotPoint;
}

void UiRect::Stretch() {
  SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f}, pivot);
  sizeDelta = {0.0f, 0.0f};
  // This still uses the old origin; the next Resolve shifts the transform by the origin's change,
  // so the offset of zero holds.
  SetAnchoredPosition({0.0f, 0.0f});
}

Rect UiRect::LocalRect() const { return rect_; }

void UiRect::SetSize(Vec2 size) {
  // In a parent 400 wide with anchors 0 and 0.5, a size of 250 leaves a delta of 50. Stretched
  // anchors need an earlier layout, because the parent size starts at zero.
  sizeDelta = size - parentSize_ * (anchorMax - anchorMin);
  // Seen at once by readers of the size; the layout confirms it.
  rect_ = Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Mat4 UiRect::LocalToCanvasOutput() const {
  const Canvas* canvas = GetCanvas();
  const Mat4 world = GetTransform().LocalToWorld();
  if (!canvas || canvas->mode == CanvasMode::World) return world;
  // A screen canvas ignores its own object's pose: its space is the screen, scaled to canvas units.
  const float f = canvas->ScaleFactor();
  // Read from the right: local space to world, world to the canvas's own space, canvas units to
  // pixels.
  return glm::scale(Mat4(1.0f), Vec3(f, f, 1.0f)) * canvas->GetTransform().WorldToLocal() * world;
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
  const Mat4 m = GetTransform().LocalToWorld();
  const Rect r = rect_;
  const Vec2 corners[4] = {r.Min(), {r.x, r.y + r.height}, r.Max(), {r.x + r.width, r.y}};
  std::array<Vec3, 4> out;
  for (int i = 0; i < 4; ++i) out[size_t(i)] = Vec3(m * Vec4(corners[i], 0.0f, 1.0f));
  return out;
}

Rect UiRect::ScreenRect() const {
  const Canvas* canvas = GetCanvas();
  const Mat4 m = LocalToCanvasOutput();
  const Camera* camera = canvas ? canvas->DrawingCamera() : nullptr;
  const Rect r = rect_;
  const Vec2 corners[4] = {r.Min(), {r.x, r.y + r.height}, r.Max(), {r.x + r.width, r.y}};
  // The result is an upright box around the corners, so a 100 by 100 pixel square turned by 45
  // degrees spans about 141 by 141.
  Vec2 lo(1e30f), hi(-1e30f);
  for (Vec2 c : corners) {
    Vec3 p = Vec3(m * Vec4(c, 0.0f, 1.0f));
    if (camera) p = camera->WorldToScreenPoint(p);
    lo = glm::min(lo, Vec2(p));
    hi = glm::max(hi, Vec2(p));
  }
  return Rect::FromMinMax(lo, hi);
}

Vec2 UiRect::ScreenToLocal(Vec2 screenPoint) const {
  const Mat4 inverse = glm::inverse(LocalToCanvasOutput());
  return Vec2(inverse * Vec4(screenPoint, 0.0f, 1.0f));
}

bool UiRect::ContainsScreenPoint(Vec2 screenPoint) const {
  const Canvas* canvas = GetCanvas();
  if (!canvas || canvas->mode == CanvasMode::World) return false;  // world canvases take no touches
  return rect_.Contains(ScreenToLocal(screenPoint));
}

Canvas* UiRect::GetCanvas() const { return GetObject().GetComponentInParent<Canvas>(); }

void UiRect::Resolve(const Rect& parentRect) {
  const RectPlacement placement = ResolveRect(parentRect, anchorMin, anchorMax, pivot, sizeDelta);
  // If the origin moves from 100 to 150, a transform at 120 goes to 170 and the anchored position
  // stays 20.
  const Vec2 shift = placement.anchorOrigin - anchorOrigin_;
  if (shift != Vec2(0.0f)) {
    const Vec3 local = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition(local + Vec3(shift, 0.0f));
  }
  // Stored only after the shift is taken, which needs the previous origin.
  anchorOrigin_ = placement.anchorOrigin;
  rect_ = placement.local;
  parentSize_ = parentRect.Size();
}

}  // namespace engine

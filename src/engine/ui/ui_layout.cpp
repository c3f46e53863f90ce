/*
 * Two recursive passes go down a canvas's object tree. Layout sets the canvas's scale factor and
 * resolves each rectangle from its parent's, so parents must come first. The walk reads those
 * rectangles and carries alpha, touch blocking and clipping down the branch; it lays nothing out,
 * so layout has to run before it for the results to be current.
 */
#include "engine/ui/ui_layout.h"

#include "engine/platform/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

// An object without a UiRect hands its parent's rectangle on unchanged, so it can serve as a plain
// group between rectangles. Switched-off children are skipped with their whole branch and keep
// their earlier rectangles.
void LayoutBranch(Object& object, const Rect& parentRect) {
  Rect own = parentRect;
  if (UiRect* r = object.GetComponent<UiRect>()) {
    r->Resolve(parentRect);
    own = r->LocalRect();
  }
  for (Transform* child : object.GetTransform().Children())
    if (child->GetObject().ActiveSelf()) LayoutBranch(child->GetObject(), own);
}

// Measures the x axis only, so under uneven scaling the horizontal factor stands for both.
float AxisScale(const Mat4& m) { return glm::length(Vec3(m[0])); }

struct Inherited {
  float alpha = 1.0f;
  bool blocks = true;
  bool clipped = false;
  Rect clip;
};

// `state` is a copy: what a group or mask changes here reaches this object's graphics and its
// descendants, but not its siblings.
void VisitBranch(Object& object, const Canvas& canvas, Inherited state,
                 const std::function<void(const GraphicVisit&)>& visit) {
  if (const CanvasGroup* g = object.GetComponent<CanvasGroup>(); g && g->Enabled()) {
    state.alpha *= Clamp01(g->alpha);
    state.blocks = state.blocks && g->blocksRaycasts;
  }
  UiRect* rect = object.GetComponent<UiRect>();
  if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->Enabled() && rect) {
    const Rect r = rect->ScreenRect();
    // Nested masks can only narrow the clip. For a rotated mask the clip is its upright bounds on
    // the screen.
    state.clip = state.clipped ? state.clip.Intersect(r) : r;
    state.clipped = true;
  }
  if (rect) {
    GraphicVisit v;
    v.toOutput = rect->LocalToCanvasOutput();
    // In the world, the canvas's own scale is divided out: 100 pixels per unit, a canvas scale of
    // 0.01 and an element scale of 0.02 give 200.
    v.pixelsPerUnit = canvas.mode == CanvasMode::Screen
                          ? AxisScale(v.toOutput)
                          : canvas.pixelsPerUnit * AxisScale(v.toOutput) /
                                std::max(AxisScale(canvas.GetTransform().LocalToWorld()), 1e-6f);
    v.alpha = state.alpha;
    v.blocksRaycasts = state.blocks;
    v.clipped = state.clipped;
    v.clip = state.clip;
    for (const auto& c : object.Components())
      if (auto* graphic = dynamic_cast<Graphic*>(c.get()); graphic && graphic->Enabled()) {
        v.graphic = graphic;
        visit(v);
      }
  }
  for (Transform* child : object.GetTransform().Children())
    if (child->GetObject().ActiveSelf()) VisitBranch(child->GetObject(), canvas, state, visit);
}

}  // namespace

void UiLayout::LayoutAll() {
  for (Canvas* c : Canvas::All()) LayoutCanvas(*c);
}

void UiLayout::LayoutCanvas(Canvas& canvas) {
  Object& root = canvas.GetObject();
  UiRect* rootRect = root.GetComponent<UiRect>();
  Rect rect;
  if (canvas.mode == CanvasMode::Screen) {
    const Vec2 screen{float(Screen::Width()), float(Screen::Height())};
    const CanvasScaler* scaler = root.GetComponent<CanvasScaler>();
    canvas.scaleFactor_ = scaler && scaler->Enabled() ? scaler->FactorFor(screen) : 1.0f;
    // Children are laid out in canvas units: 1920 pixels at a factor of 1.5 make 1280 units.
    rect = {0.0f, 0.0f, screen.x / canvas.scaleFactor_, screen.y / canvas.scaleFactor_};
    if (rootRect) {  // the canvas's own rectangle is the screen, whatever its fields say
      rootRect->rect_ = rect;
      // With the origin set to its own position, the root's anchored position reads as zero.
      rootRect->anchorOrigin_ = Vec2(rootRect->GetTransform().LocalPosition());
    }
  } else {
    canvas.scaleFactor_ = canvas.pixelsPerUnit;
    if (rootRect) {
      // A world canvas has no parent to stretch over, so the size delta is its size. Without a
      // UiRect the children get an empty rectangle at the origin.
      const Vec2 size = rootRect->sizeDelta;
      rootRect->rect_ = {-rootRect->pivot.x * size.x, -rootRect->pivot.y * size.y, size.x, size.y};
      rect = rootRect->rect_;
    }
  }
  for (Transform* child : root.GetTransform().Children())
    if (child->GetObject().ActiveSelf()) LayoutBranch(child->GetObject(), rect);
}

void UiLayout::ForEachGraphic(Canvas& canvas, const std::function<void(const GraphicVisit&)>& visit) {
  if (!canvas.GetObject().ActiveInHierarchy()) return;
  VisitBranch(canvas.GetObject(), canvas, {}, visit);
}

}  // namespace engine

#pragma once
// The layout pass and the walk over what a canvas draws. Layout resolves every rectangle from its canvas
// down; the walk visits graphics in drawing order with what the branch above them makes of them (alpha,
// touch blocking, clipping), and serves drawing and touches alike.
#include <functional>

#include "engine/ui/ui_geometry.h"

namespace engine {

class Canvas;
class Graphic;

// One graphic as the walk meets it.
struct GraphicVisit {
  Graphic* graphic = nullptr;
  Mat4 toOutput{1.0f};         // its rectangle's space to screen pixels (or the world, on a world canvas)
  float pixelsPerUnit = 1.0f;  // screen pixels per local unit, for text
  float alpha = 1.0f;          // canvas groups above, multiplied
  bool blocksRaycasts = true;  // no canvas group above lets touches through
  bool clipped = false;        // a mask above clips it to `clip`
  Rect clip;                   // screen pixels
};

class UiLayout {
 public:
  // Lays out every switched-on canvas for the current screen size.
  static void LayoutAll();
  // Lays out one canvas: its scale factor and every switched-on rectangle beneath it.
  static void LayoutCanvas(Canvas& canvas);
  // Visits the switched-on, enabled graphics of a canvas in drawing order (parents before children).
  static void ForEachGraphic(Canvas& canvas, const std::function<void(const GraphicVisit&)>& visit);
};

}  // namespace engine

/*
 * Raycasting gathers the hits of each screen canvas in drawing order, then reverses them, so the
 * result runs from the top graphic down. It tests against the rectangles of the latest layout and
 * runs none itself.
 */
#include "engine/ui/ui.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_rect.h"

namespace engine {

std::vector<Graphic*> Ui::Raycast(Vec2 screenPoint) {
  std::vector<Graphic*> hits;
  std::vector<Canvas*> canvases = Canvas::All();
  // Canvases that draw later lie on top; within a canvas, later graphics cover earlier ones.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    if ((*it)->mode != CanvasMode::Screen) continue;
    std::vector<Graphic*> inCanvas;
    UiLayout::ForEachGraphic(**it, [&](const GraphicVisit& v) {
      if (!v.graphic->raycastTarget || !v.blocksRaycasts) return;
      if (v.clipped && !v.clip.Contains(screenPoint)) return;
      // The point goes back into the graphic's own space, so rotated and scaled rectangles are
      // tested by their real shape.
      if (!v.graphic->Rect().LocalRect().Contains(Vec2(glm::inverse(v.toOutput) * Vec4(screenPoint, 0, 1))))
        return;
      inCanvas.push_back(v.graphic);
    });
    hits.insert(hits.end(), inCanvas.rbegin(), inCanvas.rend());
  }
  return hits;
}

void Ui::ForceUpdateCanvases() { UiLayout::LayoutAll(); }

}  // namespace engine

#pragma once
// The interface toolkit's questions about the screen as a whole.
//
//   auto hits = Ui::Raycast(button.Rect().ScreenRect().Center());
//   bool tappable = !hits.empty() && &hits.front()->GetObject() == &button.GetObject();
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Graphic;

class Ui {
 public:
  // The graphics that catch touches under a screen point (pixels, origin bottom left), top-most first.
  // Hidden ones, ones under a canvas group that lets touches through and ones clipped away by a mask are
  // left out; world canvases take no touches.
  static std::vector<Graphic*> Raycast(Vec2 screenPoint);
  // Lays every canvas out now, so rectangles read in this frame reflect changes made in it.
  static void ForceUpdateCanvases();
};

}  // namespace engine

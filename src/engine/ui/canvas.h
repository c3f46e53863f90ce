#pragma once
// Canvases: the roots of the interface. A screen canvas covers the screen in pixels and draws over the
// world in order of `sortOrder`; a world canvas is placed by its object's transform and drawn through a
// camera (a health bar above a target). A canvas inside another canvas is part of that one.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

class Camera;

enum class CanvasMode { Screen, World };

class Canvas : public Component {
 public:
  CanvasMode mode = CanvasMode::Screen;
  int sortOrder = 0;             // screen canvases: higher draws on top and takes touches first
  Handle<Camera> worldCamera;    // world canvases: the camera that draws it; the main camera when null
  float pixelsPerUnit = 100.0f;  // world canvases: how finely text is rasterised per canvas unit

  // Pixels per canvas unit: the scaler's factor on a screen canvas, `pixelsPerUnit` on a world one.
  float ScaleFactor() const { return scaleFactor_; }
  // The camera that draws a world canvas, or null for a screen canvas.
  Camera* DrawingCamera() const;
  // The switched-on root canvases in drawing order: world canvases first, then screen canvases by sort order.
  static std::vector<Canvas*> All();

 private:
  friend class UiLayout;
  float scaleFactor_ = 1.0f;
};

}  // namespace engine

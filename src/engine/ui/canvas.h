#pragma once
// Canvases: the roots of the interface. A screen canvas covers the screen in pixels and draws over the
// world in order of `sortOrder`; a world canvas is placed by its object's transform and drawn through a
// camera (a health bar above a target).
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
  float pixelsPerUnit = 100.0f;  // world canvases: how finely text is rasterised per world unit

  // Pixels per canvas unit: the scaler's factor on a screen canvas, `pixelsPerUnit` on a world one.
  float ScaleFactor() const { return scaleFactor_; }
  // The camera that draws a world canvas, or null for a screen canvas.
  Camera* DrawingCamera() const;
  // Screen canvases first by sort order, in the order they draw; world canvases before them.
  static std::vector<Canvas*> All();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class UiLayout;
  float scaleFactor_ = 1.0f;
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// Scales a screen canvas so that a layout made for one resolution holds on any screen from 4:3 to 21:9.
class CanvasScaler : public Component {
 public:
  ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{1920.0f, 1080.0f};
  float matchWidthOrHeight = 0.5f;  // 0 follows the width, 1 the height
  float scaleFactor = 1.0f;         // ConstantPixelSize: pixels per canvas unit

  // The factor for a screen of this size.
  float FactorFor(Vec2 screen) const;
};

// Fades and locks a branch of the interface. Groups nest: alphas multiply, and a branch is interactable
// or blocks touches only where every group above it agrees.
class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;    // buttons, sliders and scroll views beneath respond
  bool blocksRaycasts = true;  // graphics beneath catch touches at all
};

}  // namespace engine

#pragma once
// Scales a screen canvas so that a layout made for one resolution holds on any screen from 4:3 to 21:9.
#include "engine/scene/component.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Component {
 public:
  ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{1920.0f, 1080.0f};
  float matchWidthOrHeight = 0.5f;  // 0 follows the width, 1 the height
  float scaleFactor = 1.0f;         // ConstantPixelSize: pixels per canvas unit

  // The factor for a screen of this size in pixels.
  float FactorFor(Vec2 screen) const {
    if (scaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    return ScaleForScreen(screen, referenceResolution, matchWidthOrHeight);
  }
};

}  // namespace engine

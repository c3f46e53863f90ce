#pragma once
// Small scene components of the display settings: a quality dropdown's handler, a scene's shadow distance,
// a taller interface on screens that are nearly square, and the settings' place in a scene.
#include "engine/scene/component.h"

namespace game {

// Bound to a quality dropdown in a scene.
class SetQuality final : public engine::Component {
 public:
  // Sets the quality level without its costly changes at once; the saved setting is left alone.
  void SetQualityDropdown(int index);
};

// Sets the shadow distance of the scene it sits in when it starts.
class ShadowDistance final : public engine::Component {
 public:
  float shadowDistance = 20.0f;  // metres
  void OnStart() override;
};

// On a canvas with a scaler: a taller reference resolution for screens whose height is more than 0.65
// of their width (tablets), so the interface keeps its margins.
class CanvasResolutionSetter final : public engine::Component {
 public:
  static constexpr float kTallAspect = 0.65f;
  static constexpr float kTallWidth = 1920.0f;
  static constexpr float kTallHeight = 1550.0f;

  float AspectRatio = 0.0f;  // screen height / width, set when it starts
  void OnStart() override;
};

// Marks where a scene's display settings belong; the settings themselves are applied by the boot and the
// components above, so it holds nothing.
class InitializeSettings final : public engine::Component {};

}  // namespace game

#pragma once
// The look of the surroundings that every camera shares: gradient sky, sky-tinted ambient light and haze.
#include "engine/base/math.h"

namespace engine {

struct RenderSettings {
  Color skyTop = Color::Hex(0x4f8fd8);
  Color skyHorizon = Color::Hex(0xcfe3f0);
  Color skyGround = Color::Hex(0x8a8578);  // below the horizon, and the ambient light from below
  float ambientIntensity = 0.5f;           // of the sky's light on every surface
  bool haze = true;
  Color hazeColor = Color::Hex(0xcfe3f0);  // usually the horizon's colour, so far things melt into the sky
  float hazeStart = 30.0f;                 // metres from the camera where haze begins
  float hazeEnd = 260.0f;                  // metres where it hides everything
  float sunGlow = 1.0f;                    // 0 hides the glow around the sun in the sky

  // The settings in force; a place sets them when it loads.
  static RenderSettings& Current();
};

}  // namespace engine

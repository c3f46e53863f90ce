#pragma once
// A light: the directional sun (the object's forward axis is the way its light travels) or a point light.
#include "engine/base/math.h"
#include "engine/render/registry.h"
#include "engine/scene/component.h"

namespace engine {

enum class LightType { Directional, Point };

class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Color color = Color::Hex(0xffe6c4);  // a warm white
  float intensity = 1.15f;
  float range = 8.0f;           // point lights: metres at which the light has faded out
  bool shadows = true;          // directional lights only
  float shadowStrength = 0.8f;  // 1 takes all of the sun's light away in shadow

  void OnEnable() override;
  void OnDisable() override;
  static const std::vector<Light*>& Active();

 private:
  friend class Registry<Light>;
  RegistrySlot registrySlot_;
};

}  // namespace engine

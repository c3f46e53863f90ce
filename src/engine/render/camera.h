#pragma once
// A camera draws the layers in its culling mask; cameras draw in order of depth (world, gun, scope).
#include <cstdint>
#include <memory>

#include "engine/base/math.h"
#include "engine/render/registry.h"
#include "engine/scene/component.h"

namespace engine {

class Texture;

// A ray in world space.
struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
  Vec3 At(float distance) const { return origin + direction * distance; }
};

enum class CameraClear { Sky, SolidColor, DepthOnly, Nothing };

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.1f;
  float farClip = 1000.0f;
  float depth = 0.0f;          // lower draws first
  uint32_t cullingMask = ~0u;  // bit per layer
  CameraClear clear = CameraClear::Sky;
  Color background = Color::Hex(0x202830);
  // Part of the screen drawn into, as fractions 0..1 of its width and height (x, y, width, height).
  Vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};
  // Draw into this texture instead of the screen (e.g. a scope's view); null draws to the screen.
  std::shared_ptr<Texture> targetTexture;

  // The enabled camera whose object carries the label "MainCamera", or null.
  static Camera* Main();

  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;  // for the aspect of its viewport on the screen or its target
  Mat4 ViewProjection() const;
  float Aspect() const;
  // Pixels with the origin at the bottom left; z is the distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Ray ScreenPointToRay(Vec2 pixel) const;
  // A point in the viewport's 0..1 coordinates (and z the distance) to the world.
  Vec3 ViewportToWorldPoint(Vec3 viewportPoint) const;

  void OnEnable() override;
  void OnDisable() override;
  // The enabled cameras, in no particular order.
  static const std::vector<Camera*>& Active();

 private:
  friend class Registry<Camera>;
  RegistrySlot registrySlot_;
};

}  // namespace engine

/*
 * Computes a camera's matrices afresh from its fields and pose, and maps points to pixels with the
 * same target size that the projection's aspect uses.
 */
#include "engine/ui/world_view.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace engine::world_view {
namespace {

Vec2 TargetSize(const Camera& c) {
  if (c.targetTexture) return {float(c.targetTexture->Width()), float(c.targetTexture->Height())};
  return {float(Screen::Width()), float(Screen::Height())};
}

Mat4 View(const Camera& c) {
  const Transform& t = c.GetTransform();
  // Built from position and rotation alone, so a scaled camera object does not stretch the view.
  return glm::inverse(glm::translate(Mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation()));
}

}  // namespace

Camera* MainCamera() {
  for (Object* o : FindAllWithLabel("MainCamera"))
    if (Camera* c = o->GetComponent<Camera>(); c && c->IsActiveAndEnabled()) return c;
  return nullptr;
}

Mat4 ViewProjection(const Camera& c) {
  const Vec2 size = TargetSize(c) * Vec2(c.viewport.z, c.viewport.w);
  const float aspect = size.y > 0.0f ? size.x / size.y : 1.0f;
  const float nearZ = std::max(c.nearClip, 1e-4f);
  // Keeps far beyond near, since equal planes divide by zero: near 0.3 with far 0.1 gives far
  // 0.3003.
  const float farZ = std::max(c.farClip, nearZ * 1.001f);
  const float fov = glm::radians(std::clamp(c.fieldOfView, 0.01f, 179.0f));
  return glm::perspectiveLH_NO(fov, aspect, nearZ, farZ) * View(c);
}

Vec3 WorldToScreenPoint(const Camera& c, Vec3 world) {
  const Vec4 clip = ViewProjection(c) * Vec4(world, 1.0f);
  // Keeps the division finite in the camera's own plane. Behind the camera w stays negative and
  // the pixel comes out mirrored, so check z too.
  const float w = std::abs(clip.w) > 1e-9f ? clip.w : 1e-9f;
  const Vec2 ndc = Vec2(clip) / w;
  const Vec2 size = TargetSize(c);
  // Viewport x 0.5 and width 0.5 on 1000 pixels put ndc 0 at 500 + 250 = 750.
  const Vec2 pixel =
      Vec2(c.viewport.x, c.viewport.y) * size + (ndc * 0.5f + 0.5f) * Vec2(c.viewport.z, c.viewport.w) * size;
  return {pixel.x, pixel.y, Vec3(View(c) * Vec4(world, 1.0f)).z};
}

}  // namespace engine::world_view

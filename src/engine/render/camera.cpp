/*
 * Keeps the list of enabled cameras and converts points between world space, viewport fractions
 * and pixels of the screen or target texture. World to pixel goes through the view and projection
 * matrices; the way back inverts no projection but scales by the field of view and aspect. Nothing
 * is cached, so a moved camera or resized target shows in the next call.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace engine {

namespace {
constexpr const char* kMainCameraLabel = "MainCamera";

Registry<Camera>& List() {
  static Registry<Camera> list;
  return list;
}

// Size in pixels of what the camera draws into: its target texture, or the screen.
Vec2 TargetSize(const Camera& c) {
  if (c.targetTexture) return {float(c.targetTexture->Width()), float(c.targetTexture->Height())};
  return {float(Screen::Width()), float(Screen::Height())};
}
}  // namespace

void Camera::OnEnable() { List().Add(this, registrySlot_); }
void Camera::OnDisable() { List().Remove(this, registrySlot_); }
const std::vector<Camera*>& Camera::Active() { return List().Items(); }

Camera* Camera::Main() {
  // The first match in list order wins, so with two labelled cameras the choice is not defined.
  for (Camera* c : List().Items())
    if (c->GetObject().HasLabel(kMainCameraLabel) && c->IsActiveAndEnabled()) return c;
  return nullptr;
}

Mat4 Camera::ViewMatrix() const {
  const Transform& t = GetTransform();
  // The camera's own pose without scale, inverted: world to camera space, looking along +z.
  const Mat4 pose = glm::translate(Mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
  return glm::inverse(pose);
}

float Camera::Aspect() const {
  const Vec2 size = TargetSize(*this) * Vec2(viewport.z, viewport.w);
  // A target of no height gives 1 instead of a division by zero.
  return size.y > 0.0f ? size.x / size.y : 1.0f;
}

Mat4 Camera::ProjectionMatrix() const {
  const float fov = glm::radians(glm::clamp(fieldOfView, 0.01f, 179.0f));
  const float nearZ = std::max(nearClip, 1e-4f);
  // Far must stay beyond near, or the projection divides by zero: clips of 0 and 0 become 0.0001
  // and 0.0001001.
  const float farZ = std::max(farClip, nearZ * 1.001f);
  return glm::perspectiveLH_NO(fov, Aspect(), nearZ, farZ);
}

Mat4 Camera::ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec4 clip = ViewProjection() * Vec4(world, 1.0f);
  const Vec3 inCamera = Vec3(ViewMatrix() * Vec4(world, 1.0f));
  // Behind the camera w is negative and x and y come out mirrored, so check that the returned z is
  // positive before using them.
  const float w = std::abs(clip.w) > 1e-9f ? clip.w : 1e-9f;
  const Vec2 ndc = Vec2(clip) / w;
  const Vec2 size = TargetSize(*this);
  const Vec2 origin = Vec2(viewport.x, viewport.y) * size;
  const Vec2 extent = Vec2(viewport.z, viewport.w) * size;
  // With a 1920 pixel wide target and a viewport x and width of 0.5, ndc x 0 lands at 960 + 0.5 *
  // 960 = 1440.
  const Vec2 pixel = origin + (ndc * 0.5f + 0.5f) * extent;
  return {pixel.x, pixel.y, inCamera.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 p) const {
  // A point at distance z along the camera's axis, through the viewport point (x, y).
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  const Vec2 ndc = Vec2(p) * 2.0f - 1.0f;
  const Vec3 inCamera{ndc.x * tanHalf * Aspect() * p.z, ndc.y * tanHalf * p.z, p.z};
  const Transform& t = GetTransform();
  return t.Position() + t.Rotation() * inCamera;
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
  const Vec2 size = TargetSize(*this);
  const Vec2 origin = Vec2(viewport.x, viewport.y) * size;
  const Vec2 extent = glm::max(Vec2(viewport.z, viewport.w) * size, Vec2(1.0f));
  const Vec2 v = (pixel - origin) / extent;
  const Vec3 start = ViewportToWorldPoint({v.x, v.y, nearClip});
  // Both points lie on one line through the camera, one unit of depth apart, so the difference is
  // never zero when normalised.
  const Vec3 far = ViewportToWorldPoint({v.x, v.y, nearClip + 1.0f});
  return {start, glm::normalize(far - start)};
}

}  // namespace engine

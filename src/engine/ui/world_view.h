#pragma once
// The camera's view as world canvases need it, computed from the camera's fields and pose as the camera
// contract defines them (left-handed, looking along +z, vertical field of view, GL depth -1..1).
#include "engine/base/math.h"

namespace engine {

class Camera;

namespace world_view {
// The enabled camera on the object labelled "MainCamera", or null.
Camera* MainCamera();
Mat4 ViewProjection(const Camera& camera);
// Pixels with the origin at the bottom left; z is the distance in front of the camera.
Vec3 WorldToScreenPoint(const Camera& camera, Vec3 world);
}  // namespace world_view

}  // namespace engine

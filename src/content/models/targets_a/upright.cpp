/*
 * Turns a body's object -90 degrees about x and its meshes and boxes +90, so that the two cancel
 * and the shape stands.
 */
#include "content/models/targets_a/upright.h"

namespace content::models {

engine::Object& AddUprightBody(engine::Object& parent, std::string name, Vec3 position) {
  return AddPoint(parent, std::move(name), position, {kUprightDegrees, 0.0f, 0.0f});
}

MeshData Upright(const MeshData& standing) {
  return Posed(standing, Vec3(0.0f), {-kUprightDegrees, 0.0f, 0.0f});
}

void AddUprightBox(engine::Object& body, Vec3 size, Vec3 center) {
  const engine::Quat back = engine::QuatFromEuler({-kUprightDegrees, 0.0f, 0.0f});
  // The turn sends z to -y, so abs keeps the size positive: (0.07, 0.38, 0.07) becomes (0.07,
  // 0.07, 0.38).
  const Vec3 turned = glm::abs(back * size);
  AddBoxCollider(body, turned, back * center);
}

}  // namespace content::models

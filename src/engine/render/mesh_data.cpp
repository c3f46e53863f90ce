#include "engine/render/mesh_data.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace engine {

Bounds MeshData::ComputeBounds() const {
  if (positions.empty()) return {};
  Bounds b{positions.front(), positions.front()};
  for (const Vec3& p : positions) b.Encapsulate(p);
  return b;
}

void MeshData::Append(const MeshData& other, const Mat4& transform) {
  const uint32_t base = static_cast<uint32_t>(positions.size());
  const Mat3 normalMatrix = glm::inverseTranspose(Mat3(transform));
  // A mirroring transform turns the winding over; swap two corners so that the front stays the front.
  const bool mirrored = glm::determinant(Mat3(transform)) < 0.0f;
  // Keep the optional streams one per position: fill gaps on either side with neutral values.
  const bool wantUvs = !uvs.empty() || !other.uvs.empty();
  const bool wantColors = !colors.empty() || !other.colors.empty();
  if (wantUvs) uvs.resize(positions.size(), Vec2(0.0f));
  if (wantColors) colors.resize(positions.size(), Color());
  for (size_t i = 0; i < other.positions.size(); ++i) {
    positions.push_back(Vec3(transform * Vec4(other.positions[i], 1.0f)));
    const Vec3 n = i < other.normals.size() ? normalMatrix * other.normals[i] : Vec3(0.0f, 1.0f, 0.0f);
    const float len = glm::length(n);
    normals.push_back(len > 0.0f ? n / len : Vec3(0.0f, 1.0f, 0.0f));
    if (wantUvs) uvs.push_back(i < other.uvs.size() ? other.uvs[i] : Vec2(0.0f));
    if (wantColors) colors.push_back(i < other.colors.size() ? other.colors[i] : Color());
  }
  for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    const uint32_t a = base + other.indices[i], b = base + other.indices[i + 1],
                   c = base + other.indices[i + 2];
    indices.push_back(a);
    indices.push_back(mirrored ? c : b);
    indices.push_back(mirrored ? b : c);
  }
}

void MeshData::Paint(Color c) { colors.assign(positions.size(), c); }

void MeshData::RecalculateNormals() {
  normals.assign(positions.size(), Vec3(0.0f));
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
    // Clockwise from the front in left-handed space: (b - a) x (c - a) points out of the front. The
    // unnormalised cross product weights each face by its area.
    const Vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (Vec3& n : normals) {
    const float len = glm::length(n);
    n = len > 0.0f ? n / len : Vec3(0.0f, 1.0f, 0.0f);
  }
}

}  // namespace engine

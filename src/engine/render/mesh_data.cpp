#include "engine/render/mesh_data.h"

#include <cmath>

namespace engine {

Bounds MeshData::ComputeBounds() const {
  if (positions.empty()) return {};
  Bounds b{positions.front(), positions.front()};
  for (const Vec3& p : positions) b.Encapsulate(p);
  return b;
}

void MeshData::Append(const MeshData& other, const Mat4& transform) {
  const auto base = static_cast<uint32_t>(positions.size());
  const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(transform)));
  // A mirroring transform turns triangles inside out; swapping two corners keeps them facing out.
  const bool mirrored = glm::determinant(Mat3(transform)) < 0.0f;

  // Vertex colours must stay one per position on both sides, so the side without them turns white.
  const bool withColors = !colors.empty() || !other.colors.empty();
  if (withColors && colors.empty()) colors.assign(positions.size(), Color{});
  const bool withUvs = !uvs.empty() || !other.uvs.empty();
  if (withUvs && uvs.empty()) uvs.assign(positions.size(), Vec2(0.0f));

  for (int i = 0; i < other.VertexCount(); ++i) {
    positions.push_back(Vec3(transform * Vec4(other.positions[i], 1.0f)));
    const Vec3 n = i < static_cast<int>(other.normals.size()) ? normalMatrix * other.normals[i] : Vec3(0.0f);
    const float len = glm::length(n);
    normals.push_back(len > 1e-12f ? n / len : Vec3(0.0f, 1.0f, 0.0f));
    if (withUvs) uvs.push_back(other.uvs.empty() ? Vec2(0.0f) : other.uvs[i]);
    if (withColors) colors.push_back(other.colors.empty() ? Color{} : other.colors[i]);
  }
  for (size_t t = 0; t + 2 < other.indices.size(); t += 3) {
    const uint32_t a = base + other.indices[t], b = base + other.indices[t + 1],
                   c = base + other.indices[t + 2];
    if (mirrored) {
      indices.insert(indices.end(), {a, c, b});
    } else {
      indices.insert(indices.end(), {a, b, c});
    }
  }
}

void MeshData::Paint(Color c) { colors.assign(positions.size(), c); }

void MeshData::RecalculateNormals() {
  normals.assign(positions.size(), Vec3(0.0f));
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    const uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
    // Clockwise from the front in left-handed space: this cross product points out of the front face.
    // Its length is twice the area, so big triangles weigh more, as they should.
    const Vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (Vec3& n : normals) {
    const float len = glm::length(n);
    n = len > 1e-12f ? n / len : Vec3(0.0f, 1.0f, 0.0f);
  }
}

}  // namespace engine

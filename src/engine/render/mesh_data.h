#pragma once
// Triangle geometry on the CPU: what the mesh-building kit makes and what a mesh draws.
#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace engine {

struct Bounds {
  Vec3 min{0.0f};
  Vec3 max{0.0f};
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  void Encapsulate(Vec3 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
};

struct MeshData {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;      // one per position
  std::vector<Vec2> uvs;          // one per position, or empty
  std::vector<Color> colors;      // vertex colours multiplied with the material's, one per position, or empty
  std::vector<uint32_t> indices;  // triangles, clockwise seen from the front (left-handed space)

  int VertexCount() const { return static_cast<int>(positions.size()); }
  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
  Bounds ComputeBounds() const;
  // Appends another mesh moved by `transform` (normals follow it).
  void Append(const MeshData& other, const Mat4& transform = Mat4(1.0f));
  // Paints every vertex with one colour (fills `colors`).
  void Paint(Color c);
  // Recomputes smooth normals from the triangles.
  void RecalculateNormals();
};

}  // namespace engine

#pragma once
// A mesh for drawing: the CPU geometry and its GPU copy, which is made at the first draw so that meshes can
// be built before any drawing context exists.
#include <memory>

#include "engine/render/mesh_data.h"

namespace engine {

class Mesh {
 public:
  static std::shared_ptr<Mesh> Create(MeshData data);
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  const MeshData& Data() const { return data_; }
  // Replaces the geometry; the GPU copy follows at the next draw.
  void SetData(MeshData data);
  const Bounds& LocalBounds() const { return bounds_; }
  int IndexCount() const { return static_cast<int>(data_.indices.size()); }
  // Tells this geometry from any other, past or present: new with every SetData, and never reused by a mesh
  // made later at the same address. For keeping what was drawn from it.
  uint64_t Version() const { return version_; }

  // Binds the vertex array for drawing, uploading first if needed; needs a current drawing context.
  void Bind();

 private:
  Mesh() = default;
  MeshData data_;
  Bounds bounds_;
  uint32_t vao_ = 0, vbo_ = 0, ibo_ = 0;
  uint64_t generation_ = 0;  // of the drawing context that owns the names above
  uint64_t version_ = 0;
  bool dirty_ = true;
};

}  // namespace engine

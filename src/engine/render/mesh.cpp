/*
 * Keeps a mesh's CPU geometry and its GPU copy in step. SetData stores the geometry, refreshes the
 * bounds and version, and marks the copy stale. Bind creates the GL objects when the current
 * context has none of this mesh's, and uploads only when stale.
 */
#include "engine/render/mesh.h"

#include <atomic>
#include <vector>

#include "engine/render/gl.h"
#include "engine/render/gpu_layout.h"

namespace engine {

namespace {
std::atomic<uint64_t> gLastVersion{0};  // meshes may be built off the main thread
}  // namespace

std::shared_ptr<Mesh> Mesh::Create(MeshData data) {
  std::shared_ptr<Mesh> mesh(new Mesh());
  mesh->SetData(std::move(data));
  return mesh;
}

Mesh::~Mesh() {
  // After a context change these names may belong to other objects, so only the generation that
  // made them may delete them.
  if (vao_ && generation_ == gl::ContextGeneration()) {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
  }
}

void Mesh::SetData(MeshData data) {
  data_ = std::move(data);
  bounds_ = data_.ComputeBounds();
  version_ = ++gLastVersion;
  dirty_ = true;
}

void Mesh::Bind() {
  if (vao_ && generation_ != gl::ContextGeneration()) vao_ = vbo_ = ibo_ = 0;  // their context is gone
  if (!vao_) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    generation_ = gl::ContextGeneration();
    dirty_ = true;
  }
  glBindVertexArray(vao_);
  if (!dirty_) return;
  dirty_ = false;

  const size_t n = data_.positions.size();
  std::vector<gpu::MeshVertex> vertices(n);
  for (size_t i = 0; i < n; ++i) {
    gpu::MeshVertex& v = vertices[i];
    v.position = data_.positions[i];
    v.normal = i < data_.normals.size() ? data_.normals[i] : Vec3(0.0f, 1.0f, 0.0f);
    v.color = i < data_.colors.size() ? data_.colors[i].ToVec4() : Vec4(1.0f);
    v.uv = i < data_.uvs.size() ? data_.uvs[i] : Vec2(0.0f);
  }
  // Indices that point past the vertices would read outside the buffer; they are dropped with their triangle.
  std::vector<uint32_t> indices;
  indices.reserve(data_.indices.size());
  for (size_t i = 0; i + 2 < data_.indices.size(); i += 3) {
    const uint32_t a = data_.indices[i], b = data_.indices[i + 1], c = data_.indices[i + 2];
    if (a >= n || b >= n || c >= n) continue;
    indices.insert(indices.end(), {a, b, c});
  }
  // Stored back so that IndexCount matches the uploaded buffer; read the count after Bind, as it
  // may shrink here.
  data_.indices = indices;

  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(gpu::MeshVertex)), vertices.data(),
               GL_STATIC_DRAW);
  // The vertex array records the element buffer binding, so this must happen while vao_ is bound;
  // later draws then need only the early return above.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  gpu::DescribeMeshVertex();
}

}  // namespace engine

#include "engine/render/object_id_pass.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/gl.h"
#include "engine/render/gl_context.h"
#include "engine/render/gpu_layout.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_target.h"
#include "engine/render/shader.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// Fainter surfaces (glass, haze) are seen through rather than seen.
constexpr float kSeenAlpha = 0.3f;

constexpr const char* kIdVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iTint;
uniform mat4 uViewProjection;
flat out vec4 vId;
void main() {
  vId = iTint;
  gl_Position = uViewProjection * (mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0));
}
)";

constexpr const char* kIdFragment = R"(#version 300 es
precision highp float;
flat in vec4 vId;
out vec4 fragColor;
void main() { fragColor = vId; }
)";

// An id as a colour of three bytes, exact through an 8-bit target.
Vec4 IdColour(uint32_t id) {
  return {float(id & 0xffu) / 255.0f, float((id >> 8) & 0xffu) / 255.0f, float((id >> 16) & 0xffu) / 255.0f,
          1.0f};
}

// One renderer's mesh at its pose, with its id.
struct Item {
  Mesh* mesh;
  Mat4 model;
  uint32_t layerBit;
  uint32_t id;
  bool doubleSided;  // both faces are drawn in the frame, so both count here
  int meshRank;      // the order its mesh first appears in: batches come in an order that does not
                     // depend on where the allocator put the meshes
};

// Whether any of a mesh's bounds can be in a view: false when all eight corners lie beyond one side of
// the clip volume.
bool MayBeSeen(const Mesh& mesh, const Mat4& modelViewProjection) {
  const Bounds& b = mesh.LocalBounds();
  uint32_t outside = 0x3fu;  // a bit for each clip plane that every corner so far lies beyond
  for (int corner = 0; corner < 8 && outside; ++corner) {
    const Vec3 p{corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y,
                 corner & 4 ? b.max.z : b.min.z};
    const Vec4 c = modelViewProjection * Vec4(p, 1.0f);
    const uint32_t beyond = (c.x < -c.w ? 1u : 0u) | (c.x > c.w ? 2u : 0u) | (c.y < -c.w ? 4u : 0u) |
                            (c.y > c.w ? 8u : 0u) | (c.z < -c.w ? 16u : 0u) | (c.z > c.w ? 32u : 0u);
    outside &= beyond;
  }
  return outside == 0;
}

}  // namespace

struct ObjectIdPass::Impl {
  uint64_t generation = 0;
  bool broken = false;
  ShaderProgram program;
  GLuint instanceBuffer = 0;
  RenderTarget target;

  bool Ready() {
    if (generation == gl::ContextGeneration()) return !broken;
    generation = gl::ContextGeneration();
    std::string error;
    broken = !program.Build(kIdVertex, kIdFragment, &error);
    if (broken) LogError("The picture of things is off: {}. It needs OpenGL ES 3.0.", error);
    instanceBuffer = 0;
    glGenBuffers(1, &instanceBuffer);
    return !broken;
  }
};

ObjectIdPass::ObjectIdPass() : impl_(std::make_unique<Impl>()) {}

ObjectIdPass::~ObjectIdPass() {
  if (impl_->instanceBuffer && impl_->generation == gl::ContextGeneration() && GlContext::Current())
    glDeleteBuffers(1, &impl_->instanceBuffer);
}

IdPicture ObjectIdPass::Draw(const ThingOf& thingOf, float scale) {
  IdPicture picture;
  GlContext* context = GlContext::Current();
  if (!context || !impl_->Ready()) return picture;
  Impl& s = *impl_;
  const int screenWidth = context->Width(), screenHeight = context->Height();
  scale = std::clamp(scale, 0.05f, 1.0f);
  const int width = std::max(1, int(float(screenWidth) * scale)),
            height = std::max(1, int(float(screenHeight) * scale));
  if (!s.target.Ensure(width, height, 0)) return picture;

  std::vector<Item> items;
  std::unordered_map<const Mesh*, int> meshRanks;
  for (MeshRenderer* r : MeshRenderer::Active()) {
    if (!r->mesh || !r->IsActiveAndEnabled() || r->mesh->IndexCount() == 0) continue;
    const Material* m = r->SharedMaterial().get();
    if (m && m->transparent && r->GetColor().a < kSeenAlpha) continue;
    const uint32_t id = thingOf(*r) & IdPicture::kIdMask;
    if (id == IdPicture::kNothing) continue;
    const int rank = meshRanks.emplace(r->mesh.get(), int(meshRanks.size())).first->second;
    items.push_back({r->mesh.get(), r->GetTransform().LocalToWorld(),
                     1u << (uint32_t(r->GetObject().Layer()) & 31u), id, m && m->doubleSided, rank});
  }

  glBindFramebuffer(GL_FRAMEBUFFER, s.target.DrawFramebuffer());
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  // Left-handed space with clockwise fronts, as the frame draws them.
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  s.program.Use();

  std::vector<const Camera*> cameras;
  for (const Camera* c : Camera::Active())
    if (c->IsActiveAndEnabled() && !c->targetTexture) cameras.push_back(c);
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  const Camera* main = Camera::Main();
  std::vector<const Item*> visible;
  std::vector<gpu::Instance> instances;
  for (const Camera* camera : cameras) {
    const ViewSetup view = ViewSetup::ForCamera(*camera, width, height, false);
    glViewport(view.x, view.y, view.width, view.height);
    if (camera->clear != CameraClear::Nothing) glClear(GL_DEPTH_BUFFER_BIT);
    const Mat4 viewProjection = view.projection * view.view;
    visible.clear();
    for (const Item& item : items)
      if ((item.layerBit & view.cullingMask) && MayBeSeen(*item.mesh, viewProjection * item.model))
        visible.push_back(&item);
    // One draw for each run of a mesh with one sidedness.
    std::stable_sort(visible.begin(), visible.end(), [](const Item* a, const Item* b) {
      return a->doubleSided != b->doubleSided ? b->doubleSided : a->meshRank < b->meshRank;
    });
    // Whatever another camera draws over the world is the viewer's own.
    const uint32_t held = camera == main ? 0u : IdPicture::kHeldBit;
    instances.clear();
    for (const Item* item : visible) instances.push_back({item->model, IdColour(item->id | held)});
    glBindBuffer(GL_ARRAY_BUFFER, s.instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size() * sizeof(gpu::Instance)), instances.data(),
                 GL_STREAM_DRAW);
    glUniformMatrix4fv(s.program.Uniform("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    for (size_t i = 0; i < visible.size();) {
      const Item& head = *visible[i];
      size_t j = i + 1;
      while (j < visible.size() && visible[j]->mesh == head.mesh &&
             visible[j]->doubleSided == head.doubleSided)
        ++j;
      if (head.doubleSided)
        glDisable(GL_CULL_FACE);
      else
        glEnable(GL_CULL_FACE);
      head.mesh->Bind();
      glBindBuffer(GL_ARRAY_BUFFER, s.instanceBuffer);
      gpu::DescribeInstances(i * sizeof(gpu::Instance));
      glDrawElementsInstanced(GL_TRIANGLES, head.mesh->IndexCount(), GL_UNSIGNED_INT, nullptr,
                              GLsizei(j - i));
      i = j;
    }
  }
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);

  std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, s.target.DrawFramebuffer());
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glBindFramebuffer(GL_FRAMEBUFFER, context->DefaultFramebuffer());
  glViewport(0, 0, screenWidth, screenHeight);
  glDisable(GL_DEPTH_TEST);

  // Each screen pixel takes the id of the drawn pixel it falls in: each drawn row is read once, and
  // screen rows that fall in the same drawn row are copies of the first.
  std::vector<uint32_t> drawn(size_t(width) * size_t(height));
  for (size_t i = 0; i < drawn.size(); ++i)
    drawn[i] = uint32_t(rgba[i * 4]) | uint32_t(rgba[i * 4 + 1]) << 8 | uint32_t(rgba[i * 4 + 2]) << 16;
  std::vector<int> column(static_cast<size_t>(screenWidth));
  for (int x = 0; x < screenWidth; ++x) column[size_t(x)] = std::min(width - 1, x * width / screenWidth);
  picture.width = screenWidth;
  picture.height = screenHeight;
  picture.ids.resize(size_t(screenWidth) * size_t(screenHeight));
  int lastRow = -1;
  for (int y = 0; y < screenHeight; ++y) {
    const int sy = std::min(height - 1, y * height / screenHeight);
    uint32_t* out = &picture.ids[size_t(y) * size_t(screenWidth)];
    if (sy == lastRow) {
      std::copy_n(out - screenWidth, screenWidth, out);
      continue;
    }
    const uint32_t* row = &drawn[size_t(sy) * size_t(width)];
    for (int x = 0; x < screenWidth; ++x) out[x] = row[column[size_t(x)]];
    lastRow = sy;
  }
  return picture;
}

}  // namespace engine

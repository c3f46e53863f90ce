#include "engine/render/frame_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/render/frame_shaders.h"
#include "engine/render/gl.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shadow_map.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {
constexpr float kShadowBackDistance = 60.0f;  // metres behind the fitted volume that still cast into it
constexpr float kShadowNormalBias = 0.03f;    // metres the lookup moves off the surface, against acne
// ... and at least this many of the map's texels, more where soft shadows look a texel and a half aside:
// a coarser map needs the lookup farther off a sloping surface for the surface not to shade itself.
constexpr float kShadowBiasTexels = 1.0f, kSoftShadowBiasTexels = 2.0f;
constexpr float kShadowFadeFraction = 0.8f;  // shadows fade out over the last fifth of their distance
constexpr int kMaxPointLights = 4;
constexpr GLint kTextureUnit = 0;
constexpr GLint kShadowUnit = 1;
// The surface program comes in variants with only the parts a batch needs compiled in: the software
// rasteriser runs every branch of a shader on every pixel, so a texture lookup, shadow taps, a highlight
// or a light loop that a batch does not use would be paid on each of its pixels all the same. A variant is
// compiled when a batch first needs it.
enum SurfaceFeature : uint32_t {
  kTextured = 1,
  kPointLights = 2,
  kShadows = 4,
  kSoftShadows = 8,
  kSpecular = 16,
  kUnlit = 32,
  kDoubleSided = 64,
};
constexpr size_t kSurfaceVariants = 128;
// A variant drawn opaque or blended: the driver finishes its code for each such state at its first draw.
constexpr uint32_t kBlended = 128;
constexpr size_t kSurfaceStates = 256;
uint32_t SurfaceState(uint32_t features, bool transparent) {
  return features | (transparent ? kBlended : 0u);
}
struct FeatureDefine {
  uint32_t bit;
  const char* name;
};
constexpr FeatureDefine kFeatureDefines[] = {
    {kTextured, "TEXTURED"},        {kPointLights, "POINT_LIGHTS"}, {kShadows, "SHADOWS"},
    {kSoftShadows, "SOFT_SHADOWS"}, {kSpecular, "SPECULAR"},        {kUnlit, "UNLIT"},
    {kDoubleSided, "DOUBLE_SIDED"},
};

// The variant a material needs. Unlit surfaces take no light, so nothing but their texture matters.
uint32_t SurfaceFeatures(const Material& m, bool shadows, bool soft, bool pointLights) {
  const uint32_t textured = m.texture ? kTextured : 0u;
  if (m.unlit) return kUnlit | textured;
  uint32_t features = textured | (m.doubleSided ? kDoubleSided : 0u) | (m.specular > 0.0f ? kSpecular : 0u);
  if (pointLights) features |= kPointLights;
  if (shadows) features |= kShadows | (soft ? kSoftShadows : 0u);
  return features;
}

// A shader's source with the defines of `features` after its version line, which must stay first.
std::string WithDefines(const char* source, uint32_t features) {
  std::string defines;
  for (const FeatureDefine& d : kFeatureDefines)
    if (features & d.bit) defines += std::string("#define ") + d.name + "\n";
  std::string s = source;
  const size_t line = s.find('\n');
  s.insert(line == std::string::npos ? s.size() : line + 1, defines);
  return s;
}

const Material kDefaultMaterial;  // of items without a material of their own

// The scale and offset that take a distance from 0 at `start` to 1 at `end`: the surfaces then multiply
// and add per pixel where they divided.
Vec2 Ramp(float start, float end) {
  const float scale = 1.0f / std::max(end - start, 1e-3f);
  return {scale, -start * scale};
}

Material Common(bool unlit, bool transparent) {
  Material m;
  m.unlit = unlit;
  m.transparent = transparent;
  return m;
}
// What effects, debris, flashes and spawned bodies draw with sooner or later in any stage, though none of
// them may be there when it loads.
const Material kCommonMaterials[] = {Common(false, false), Common(false, true), Common(true, false),
                                     Common(true, true)};

// The blending of transparent surfaces, or of effects that add light.
void SetBlend(bool additive) {
  glEnable(GL_BLEND);
  if (additive)
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  else
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// A plane as (normal, distance); a point is inside when dot(n, p) + d >= 0.
using Plane = Vec4;
using Frustum = std::array<Plane, 6>;

Frustum FrustumOf(const Mat4& m) {
  const Vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]};
  const Vec4 row1{m[0][1], m[1][1], m[2][1], m[3][1]};
  const Vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]};
  const Vec4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
  return {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
}

bool Intersects(const Frustum& f, const Bounds& b) {
  for (const Plane& p : f) {
    // The box corner farthest along the plane's normal.
    const Vec3 corner{p.x >= 0 ? b.max.x : b.min.x, p.y >= 0 ? b.max.y : b.min.y,
                      p.z >= 0 ? b.max.z : b.min.z};
    if (glm::dot(Vec3(p), corner) + p.w < 0.0f) return false;
  }
  return true;
}

Vec3 Rgb(Color c) { return {c.r, c.g, c.b}; }
Vec3 Rgb(Color c, float intensity) { return Rgb(c) * intensity; }
}  // namespace

void FrameScene::Add(DrawItem item) {
  if (!item.mesh) return;
  const Bounds& local = item.mesh->LocalBounds();
  // The box of the eight corners moved into the world.
  const Vec3 center = Vec3(item.model * Vec4(local.Center(), 1.0f));
  const Vec3 half = local.Size() * 0.5f;
  const Mat3 m(item.model);
  const Vec3 extent = glm::abs(m[0]) * half.x + glm::abs(m[1]) * half.y + glm::abs(m[2]) * half.z;
  item.worldBounds = {center - extent, center + extent};
  items.push_back(item);
}

ViewSetup ViewSetup::ForCamera(const Camera& camera, int targetWidth, int targetHeight, bool flipY) {
  ViewSetup v;
  v.view = camera.ViewMatrix();
  v.projection = camera.ProjectionMatrix();
  if (flipY) v.projection = glm::scale(Mat4(1.0f), Vec3(1.0f, -1.0f, 1.0f)) * v.projection;
  v.position = camera.GetTransform().Position();
  v.fieldOfView = camera.fieldOfView;
  v.aspect = camera.Aspect();
  v.nearClip = camera.nearClip;
  v.farClip = camera.farClip;
  const Vec4 r = glm::clamp(camera.viewport, Vec4(0.0f), Vec4(1.0f));
  v.x = int(std::lround(r.x * float(targetWidth)));
  v.width = std::max(1, int(std::lround(std::min(r.z, 1.0f - r.x) * float(targetWidth))));
  // A picture that is turned over has its viewport measured from the top.
  const float bottom = flipY ? 1.0f - r.y - std::min(r.w, 1.0f - r.y) : r.y;
  v.y = int(std::lround(bottom * float(targetHeight)));
  v.height = std::max(1, int(std::lround(std::min(r.w, 1.0f - r.y) * float(targetHeight))));
  v.clear = camera.clear;
  v.background = camera.background;
  v.cullingMask = camera.cullingMask;
  v.flipY = flipY;
  return v;
}

struct FrameRenderer::Impl {
  uint64_t generation = 0;  // of the drawing context that owns every name below
  std::array<std::unique_ptr<ShaderProgram>, kSurfaceVariants> surfaces;  // by SurfaceFeature bits, as needed
  std::bitset<kSurfaceVariants> brokenSurfaces;                           // said once each
  std::bitset<kSurfaceStates> drawnStates;                                // drawn at least once
  ShaderProgram depth, sky, billboard, ribbon;
  GLuint instanceBuffer = 0, billboardBuffer = 0, quadBuffer = 0, ribbonBuffer = 0;
  GLuint billboardVao = 0, ribbonVao = 0, emptyVao = 0;
  ShadowMap shadowMap;
  bool shadowsReady = false;
  bool effectsDrawn = false;  // particles and ribbons have been drawn in both blends
  bool softShadows = false;
  uint32_t shadowMask = 0;
  float shadowDistance = 0.0f;
  float shadowTexelMetres = 0.0f;
  Mat4 shadowMatrix{1.0f};
  std::vector<ShadowMap::Caster> casters;
  std::vector<gpu::Instance> instances;
  std::vector<const DrawItem*> visible;
  // Meshes and materials ranked by their first appearance among the visible items, which keep the scene's
  // own order. Sorting by rank groups them as sorting by address would, but draws in the same order in
  // every run wherever the allocator put them: which of two surfaces at one depth shows, and so the
  // picture, does not change from run to run.
  std::unordered_map<const void*, uint32_t> ranks;
  void RankVisible() {
    ranks.clear();
    for (const DrawItem* item : visible) {
      ranks.emplace(item->mesh, uint32_t(ranks.size()));
      ranks.emplace(item->material, uint32_t(ranks.size()));
    }
  }
  uint32_t Rank(const void* p) const { return ranks.at(p); }
  // Puts the batches among the first `opaque` visible items (runs of one mesh, material and shadow
  // reception, as sorted) nearest first, by the farthest reach of their nearest item: the rasteriser then
  // skips shading what a nearer surface already hides. Big surfaces (the ground, walls) reach far and go
  // after what stands on them.
  template <class Receives>
  void OrderBatchesNearFirst(size_t opaque, Vec3 eye, const Receives& receives) {
    batches.clear();
    for (size_t i = 0; i < opaque;) {
      const DrawItem& head = *visible[i];
      float reach = std::numeric_limits<float>::max();
      size_t j = i;
      for (; j < opaque && visible[j]->mesh == head.mesh && visible[j]->material == head.material &&
             receives(visible[j]) == receives(&head);
           ++j) {
        const Bounds& b = visible[j]->worldBounds;
        reach = std::min(reach, glm::distance(b.Center(), eye) + 0.5f * glm::length(b.Size()));
      }
      batches.push_back({i, j, reach});
      i = j;
    }
    std::stable_sort(batches.begin(), batches.end(),
                     [](const Batch& a, const Batch& b) { return a.reach < b.reach; });
    ordered.clear();
    for (const Batch& b : batches)
      ordered.insert(ordered.end(), visible.begin() + std::ptrdiff_t(b.first),
                     visible.begin() + std::ptrdiff_t(b.end));
    std::copy(ordered.begin(), ordered.end(), visible.begin());
  }
  struct Batch {
    size_t first, end;  // of the visible items
    float reach;        // metres from the eye to the far side of its nearest item
  };
  std::vector<Batch> batches;
  std::vector<const DrawItem*> ordered;
  std::vector<gpu::RibbonVertex> ribbonVertices;

  ~Impl() {
    if (generation != gl::ContextGeneration()) return;  // they died with their context
    const GLuint buffers[] = {instanceBuffer, billboardBuffer, quadBuffer, ribbonBuffer};
    glDeleteBuffers(4, buffers);
    const GLuint arrays[] = {billboardVao, ribbonVao, emptyVao};
    glDeleteVertexArrays(3, arrays);
  }

  // Uploads the instances of every batch at once; each batch then points at its own stretch.
  void UploadInstances() {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size() * sizeof(gpu::Instance)), instances.data(),
                 GL_STREAM_DRAW);
  }

  void DrawBatch(Mesh& mesh, size_t first, size_t count, int& drawCalls) {
    mesh.Bind();
    if (mesh.IndexCount() == 0) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    gpu::DescribeInstances(first * sizeof(gpu::Instance));
    glDrawElementsInstanced(GL_TRIANGLES, mesh.IndexCount(), GL_UNSIGNED_INT, nullptr, GLsizei(count));
    ++drawCalls;
  }

  void SetLighting(ShaderProgram& p, const FrameScene& scene, const ViewSetup& view) {
    const RenderSettings& s = scene.settings;
    const SunLight& sun = scene.sun;
    glUniform3fv(p.Uniform("uSunDirection"), 1, &sun.direction.x);
    const Vec3 sunColor = sun.present ? Rgb(sun.color, sun.intensity) : Vec3(0.0f);
    glUniform3fv(p.Uniform("uSunColor"), 1, &sunColor.x);
    const Vec3 top = Rgb(s.skyTop), horizon = Rgb(s.skyHorizon), ground = Rgb(s.skyGround);
    glUniform3fv(p.Uniform("uSkyTop"), 1, &top.x);
    glUniform3fv(p.Uniform("uSkyHorizon"), 1, &horizon.x);
    glUniform3fv(p.Uniform("uSkyGround"), 1, &ground.x);
    glUniform1f(p.Uniform("uAmbient"), s.ambientIntensity);
    glUniform3fv(p.Uniform("uCameraPosition"), 1, &view.position.x);
    const Vec3 hazeColor = Rgb(s.hazeColor);
    glUniform3fv(p.Uniform("uHazeColor"), 1, &hazeColor.x);
    const Vec2 haze = s.haze && s.hazeEnd > s.hazeStart ? Ramp(s.hazeStart, s.hazeEnd) : Vec2(0.0f);
    glUniform2f(p.Uniform("uHaze"), haze.x, haze.y);
    const int points = std::min(int(scene.pointLights.size()), kMaxPointLights);
    glUniform1i(p.Uniform("uPointCount"), points);
    Vec4 positions[kMaxPointLights];
    Vec3 colors[kMaxPointLights];
    for (int i = 0; i < points; ++i) {
      const PointLightData& l = scene.pointLights[size_t(i)];
      positions[i] = Vec4(l.position, std::max(l.range, 1e-3f));
      colors[i] = Rgb(l.color, l.intensity);
    }
    if (points > 0) {
      glUniform4fv(p.Uniform("uPointPositionRange"), points, &positions[0].x);
      glUniform3fv(p.Uniform("uPointColor"), points, &colors[0].x);
    }
    glUniformMatrix4fv(p.Uniform("uShadowMatrix"), 1, GL_FALSE, &shadowMatrix[0][0]);
    const float texels = softShadows ? kSoftShadowBiasTexels : kShadowBiasTexels;
    glUniform1f(p.Uniform("uNormalBias"), std::max(kShadowNormalBias, texels * shadowTexelMetres));
    glUniform1f(p.Uniform("uShadowTexel"), 1.0f / float(std::max(shadowMap.Size(), 1)));
    glUniform1f(p.Uniform("uShadowStrength"), sun.shadowStrength);
    const Vec2 fade = Ramp(shadowDistance * kShadowFadeFraction, shadowDistance);
    glUniform2f(p.Uniform("uShadowFade"), fade.x, fade.y);
    glUniform1i(p.Uniform("uTexture"), kTextureUnit);
    glUniform1i(p.Uniform("uShadowMap"), kShadowUnit);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap.Texture());
    glActiveTexture(GL_TEXTURE0 + kTextureUnit);
  }

  // The surface program with `features`, compiled the first time it is asked for; null when it does not
  // build, which is said once.
  ShaderProgram* Surface(uint32_t features) {
    std::unique_ptr<ShaderProgram>& p = surfaces[features];
    if (p || brokenSurfaces[features]) return p.get();
    auto program = std::make_unique<ShaderProgram>();
    std::string why;
    if (!program->Build(WithDefines(shaders::kSurfaceVertex, features).c_str(),
                        WithDefines(shaders::kSurfaceFragment, features).c_str(), &why)) {
      brokenSurfaces[features] = true;
      LogError("The surface shader variant {} does not build, so its surfaces are not drawn: {}", features,
               why);
      return nullptr;
    }
    p = std::move(program);
    return p.get();
  }

  void SetMaterial(ShaderProgram& p, const Material& m) {
    glUniform4f(p.Uniform("uEmissive"), m.emissive.r, m.emissive.g, m.emissive.b, 1.0f);
    if (m.specular > 0.0f) glUniform1f(p.Uniform("uSpecular"), m.specular);
    if (m.texture) glBindTexture(GL_TEXTURE_2D, m.texture->Bind());
    if (m.doubleSided)
      glDisable(GL_CULL_FACE);
    else
      glEnable(GL_CULL_FACE);
  }
};

FrameRenderer::FrameRenderer() : impl_(std::make_unique<Impl>()) {}
FrameRenderer::~FrameRenderer() = default;

bool FrameRenderer::Init(std::string* error) {
  impl_ = std::make_unique<Impl>();
  Impl& m = *impl_;
  m.generation = gl::ContextGeneration();
  struct Source {
    ShaderProgram* program;
    const char* vertex;
    const char* fragment;
    const char* name;
  };
  // The plainest surface tells whether the device takes the program at all; the others follow as needed.
  m.surfaces[0] = std::make_unique<ShaderProgram>();
  std::string why;
  if (!m.surfaces[0]->Build(shaders::kSurfaceVertex, shaders::kSurfaceFragment, &why)) {
    if (error) *error = "the surface shader does not build: " + why;
    return false;
  }
  const Source sources[] = {
      {&m.depth, shaders::kDepthVertex, shaders::kDepthFragment, "shadow depth"},
      {&m.sky, shaders::kSkyVertex, shaders::kSkyFragment, "sky"},
      {&m.billboard, shaders::kBillboardVertex, shaders::kBillboardFragment, "particle"},
      {&m.ribbon, shaders::kRibbonVertex, shaders::kRibbonFragment, "ribbon"},
  };
  for (const Source& s : sources) {
    std::string why;
    if (!s.program->Build(s.vertex, s.fragment, &why)) {
      if (error) *error = std::string("the ") + s.name + " shader does not build: " + why;
      return false;
    }
  }
  glGenBuffers(1, &m.instanceBuffer);
  glGenBuffers(1, &m.billboardBuffer);
  glGenBuffers(1, &m.quadBuffer);
  glGenBuffers(1, &m.ribbonBuffer);
  glGenVertexArrays(1, &m.billboardVao);
  glGenVertexArrays(1, &m.ribbonVao);
  glGenVertexArrays(1, &m.emptyVao);

  // Particle quads: one corner strip shared by every instance.
  const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
  glBindVertexArray(m.billboardVao);
  glBindBuffer(GL_ARRAY_BUFFER, m.quadBuffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(gpu::kPosition);
  glVertexAttribPointer(gpu::kPosition, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glBindBuffer(GL_ARRAY_BUFFER, m.billboardBuffer);
  const GLsizei stride = sizeof(gpu::Billboard);
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(gpu::Billboard, center));
  glVertexAttribDivisor(4, 1);
  glEnableVertexAttribArray(5);
  glVertexAttribPointer(5, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(gpu::Billboard, sizeAndRotation));
  glVertexAttribDivisor(5, 1);
  glEnableVertexAttribArray(6);
  glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(gpu::Billboard, color));
  glVertexAttribDivisor(6, 1);

  glBindVertexArray(m.ribbonVao);
  glBindBuffer(GL_ARRAY_BUFFER, m.ribbonBuffer);
  glEnableVertexAttribArray(gpu::kPosition);
  glVertexAttribPointer(gpu::kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(gpu::RibbonVertex),
                        (void*)offsetof(gpu::RibbonVertex, position));
  glEnableVertexAttribArray(gpu::kColor);
  glVertexAttribPointer(gpu::kColor, 4, GL_FLOAT, GL_FALSE, sizeof(gpu::RibbonVertex),
                        (void*)offsetof(gpu::RibbonVertex, color));
  glBindVertexArray(0);
  m.shadowMap.Ensure(1);
  return true;
}

void FrameRenderer::RenderShadows(const FrameScene& scene, const ViewSetup& view, float shadowDistance,
                                  const QualityLevel& quality) {
  Impl& m = *impl_;
  m.shadowsReady = false;
  m.shadowMask = view.cullingMask;
  m.shadowDistance = shadowDistance;
  m.softShadows = quality.softShadows;
  if (!scene.sun.present || !scene.sun.shadows || quality.shadowMapSize <= 0 || shadowDistance <= 0.0f)
    return;
  m.shadowMap.Ensure(quality.shadowMapSize);

  // A sphere about the camera out to the shadow distance, where shadows fade out: the map holds still as
  // the camera turns, so a still scene seen by a turning camera is drawn into it once.
  const float radius = std::ceil(std::min(view.farClip, shadowDistance) * 2.0f) * 0.5f;
  const Vec3 dir = glm::normalize(scene.sun.direction);
  const Vec3 up = std::abs(dir.y) > 0.99f ? kForward : kUp;
  Mat4 lightView = glm::lookAtLH(Vec3(0.0f), dir, up);
  // Move the centre in whole shadow texels so that edges do not crawl as the camera moves.
  const float texel = 2.0f * radius / float(m.shadowMap.Size());
  m.shadowTexelMetres = texel;
  Vec3 c = Vec3(lightView * Vec4(view.position, 1.0f));
  c.x = std::floor(c.x / texel) * texel;
  c.y = std::floor(c.y / texel) * texel;
  const Mat4 lightProjection = glm::orthoLH_NO(c.x - radius, c.x + radius, c.y - radius, c.y + radius,
                                               c.z - radius - kShadowBackDistance, c.z + radius);
  const Mat4 lightViewProjection = lightProjection * lightView;
  const Mat4 bias = glm::translate(Mat4(1.0f), Vec3(0.5f)) * glm::scale(Mat4(1.0f), Vec3(0.5f));
  m.shadowMatrix = bias * lightViewProjection;

  const Frustum frustum = FrustumOf(lightViewProjection);
  m.visible.clear();
  for (const DrawItem& item : scene.items)
    if (item.castShadows && (item.layerBit & view.cullingMask) &&
        !(item.material && item.material->transparent) && Intersects(frustum, item.worldBounds))
      m.visible.push_back(&item);
  m.RankVisible();
  std::stable_sort(m.visible.begin(), m.visible.end(),
                   [&](const DrawItem* a, const DrawItem* b) { return m.Rank(a->mesh) < m.Rank(b->mesh); });
  m.casters.clear();
  for (const DrawItem* item : m.visible) m.casters.push_back({item->mesh->Version(), item->model});
  m.shadowMap.Update(lightViewProjection, m.casters, [&](const std::vector<size_t>& which) {
    m.instances.clear();
    for (size_t i : which) m.instances.push_back({m.visible[i]->model, Vec4(1.0f)});
    m.UploadInstances();
    // Both faces cast, so open shapes and flat signs throw shadows; the offset keeps surfaces off
    // themselves.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    m.depth.Use();
    glUniformMatrix4fv(m.depth.Uniform("uViewProjection"), 1, GL_FALSE, &lightViewProjection[0][0]);
    for (size_t i = 0; i < which.size();) {
      size_t j = i;
      while (j < which.size() && m.visible[which[j]]->mesh == m.visible[which[i]]->mesh) ++j;
      m.DrawBatch(*m.visible[which[i]]->mesh, i, j - i, drawCalls_);
      i = j;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
  });
  m.shadowsReady = true;
}

void FrameRenderer::RenderView(const FrameScene& scene, const ViewSetup& view, uint32_t framebuffer) {
  Impl& m = *impl_;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(view.x, view.y, view.width, view.height);
  glScissor(view.x, view.y, view.width, view.height);
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  switch (view.clear) {
    case CameraClear::Sky:
    case CameraClear::SolidColor:
      glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClear::DepthOnly:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClear::Nothing:
      break;
  }
  // Left-handed space with clockwise fronts; a view that is turned over sees them counter-clockwise.
  glFrontFace(view.flipY ? GL_CCW : GL_CW);
  glCullFace(GL_BACK);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);

  const Mat4 viewProjection = view.projection * view.view;
  const Frustum frustum = FrustumOf(viewProjection);
  m.visible.clear();
  for (const DrawItem& item : scene.items)
    if ((item.layerBit & view.cullingMask) && Intersects(frustum, item.worldBounds))
      m.visible.push_back(&item);
  itemsDrawn_ += int(m.visible.size());

  // Opaque first, grouped by mesh, material and shadow reception so each group is one instanced draw;
  // then the transparent far to near.
  const auto transparent = [](const DrawItem* i) { return i->material && i->material->transparent; };
  auto firstTransparent = std::stable_partition(m.visible.begin(), m.visible.end(),
                                                [&](const DrawItem* i) { return !transparent(i); });
  const auto receives = [&](const DrawItem* i) {
    return i->receiveShadows && (i->layerBit & m.shadowMask) != 0;
  };
  m.RankVisible();
  std::stable_sort(m.visible.begin(), firstTransparent, [&](const DrawItem* a, const DrawItem* b) {
    if (a->mesh != b->mesh) return m.Rank(a->mesh) < m.Rank(b->mesh);
    if (a->material != b->material) return m.Rank(a->material) < m.Rank(b->material);
    return receives(a) < receives(b);
  });
  m.OrderBatchesNearFirst(size_t(firstTransparent - m.visible.begin()), view.position, receives);
  const Vec3 eye = view.position;
  std::sort(firstTransparent, m.visible.end(), [&](const DrawItem* a, const DrawItem* b) {
    return glm::distance(a->worldBounds.Center(), eye) > glm::distance(b->worldBounds.Center(), eye);
  });
  m.instances.clear();
  for (const DrawItem* item : m.visible) {
    const Color c = item->color;
    m.instances.push_back({item->model, Vec4(c.r, c.g, c.b, c.a)});
  }
  m.UploadInstances();

  // The variants this view uses get its matrices and lights the first time each is used.
  const bool pointLights = !scene.pointLights.empty();
  std::bitset<kSurfaceVariants> prepared;
  ShaderProgram* current = nullptr;
  const auto useSurface = [&](const Material& material, bool receive) -> ShaderProgram* {
    const uint32_t features =
        SurfaceFeatures(material, receive && m.shadowsReady, m.softShadows, pointLights);
    const uint32_t state = SurfaceState(features, material.transparent);
    if (!m.drawnStates[state]) {
      m.drawnStates[state] = true;
      ++firstDraws_;
    }
    ShaderProgram* p = m.Surface(features);
    if (!p || p == current) return p;
    current = p;
    p->Use();
    if (!prepared[features]) {
      prepared[features] = true;
      glUniformMatrix4fv(p->Uniform("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
      m.SetLighting(*p, scene, view);
    }
    return p;
  };
  glDisable(GL_BLEND);
  const size_t opaqueCount = size_t(firstTransparent - m.visible.begin());
  for (size_t i = 0; i < m.visible.size();) {
    const DrawItem& head = *m.visible[i];
    size_t j = i + 1;
    // Transparent items stay one to a draw so that their order holds.
    if (i < opaqueCount)
      while (j < opaqueCount && m.visible[j]->mesh == head.mesh && m.visible[j]->material == head.material &&
             receives(m.visible[j]) == receives(&head))
        ++j;
    if (i == opaqueCount) {
      SetBlend(false);
      glDepthMask(GL_FALSE);
    }
    const Material& material = head.material ? *head.material : kDefaultMaterial;
    if (ShaderProgram* p = useSurface(material, receives(&head))) {
      m.SetMaterial(*p, material);
      m.DrawBatch(*head.mesh, i, j - i, drawCalls_);
    }
    i = j;
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);

  // The sky fills what the surfaces left, at the far plane, so it costs nothing behind them.
  if (view.clear == CameraClear::Sky) {
    const RenderSettings& s = scene.settings;
    m.sky.Use();
    const Mat4 inverse = glm::inverse(viewProjection);
    glUniformMatrix4fv(m.sky.Uniform("uInverseViewProjection"), 1, GL_FALSE, &inverse[0][0]);
    const Vec3 top = Rgb(s.skyTop), horizon = Rgb(s.skyHorizon), ground = Rgb(s.skyGround);
    glUniform3fv(m.sky.Uniform("uSkyTop"), 1, &top.x);
    glUniform3fv(m.sky.Uniform("uSkyHorizon"), 1, &horizon.x);
    glUniform3fv(m.sky.Uniform("uSkyGround"), 1, &ground.x);
    glUniform3fv(m.sky.Uniform("uSunDirection"), 1, &scene.sun.direction.x);
    const Vec3 sunColor = scene.sun.present ? Rgb(scene.sun.color) : Vec3(0.0f);
    glUniform3fv(m.sky.Uniform("uSunColor"), 1, &sunColor.x);
    glUniform1f(m.sky.Uniform("uSunGlow"), s.sunGlow);
    glDepthMask(GL_FALSE);
    glBindVertexArray(m.emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
    glDepthMask(GL_TRUE);
  }

  // Ribbons and particles blend over everything, test depth but write none.
  const Vec3 right = Vec3(glm::inverse(view.view)[0]);
  const Vec3 up = Vec3(glm::inverse(view.view)[1]);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  m.ribbon.Use();
  glUniformMatrix4fv(m.ribbon.Uniform("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
  glBindVertexArray(m.ribbonVao);
  glBindBuffer(GL_ARRAY_BUFFER, m.ribbonBuffer);
  for (const Ribbon& r : scene.ribbons) {
    if (!(r.layerBit & view.cullingMask) || r.points.size() < 2) continue;
    // Each point spreads sideways across the line of sight: a strip that always shows its face.
    m.ribbonVertices.clear();
    const size_t n = r.points.size();
    for (size_t i = 0; i < n; ++i) {
      const Vec3 along = r.points[std::min(i + 1, n - 1)] - r.points[i > 0 ? i - 1 : 0];
      Vec3 side = glm::cross(along, r.points[i] - eye);
      const float len = glm::length(side);
      side = len > 1e-6f ? side / len : right;
      const float half = 0.5f * (i < r.widths.size() ? r.widths[i]
                                 : r.widths.empty()  ? 0.05f
                                                     : r.widths.back());
      const Color cc = i < r.colors.size() ? r.colors[i] : Color();
      const Vec4 c{cc.r, cc.g, cc.b, cc.a};
      m.ribbonVertices.push_back({r.points[i] - side * half, c});
      m.ribbonVertices.push_back({r.points[i] + side * half, c});
    }
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m.ribbonVertices.size() * sizeof(gpu::RibbonVertex)),
                 m.ribbonVertices.data(), GL_STREAM_DRAW);
    SetBlend(r.additive);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, GLsizei(m.ribbonVertices.size()));
    ++drawCalls_;
  }

  m.billboard.Use();
  glUniformMatrix4fv(m.billboard.Uniform("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
  glUniform3fv(m.billboard.Uniform("uCameraRight"), 1, &right.x);
  glUniform3fv(m.billboard.Uniform("uCameraUp"), 1, &up.x);
  glUniform1i(m.billboard.Uniform("uTexture"), kTextureUnit);
  glBindVertexArray(m.billboardVao);
  glBindBuffer(GL_ARRAY_BUFFER, m.billboardBuffer);
  for (const BillboardSet& set : scene.billboards) {
    if (!(set.layerBit & view.cullingMask) || set.quads.empty()) continue;
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(set.quads.size() * sizeof(gpu::Billboard)), set.quads.data(),
                 GL_STREAM_DRAW);
    if (set.texture) {
      glActiveTexture(GL_TEXTURE0 + kTextureUnit);
      glBindTexture(GL_TEXTURE_2D, set.texture->Bind());
    }
    glUniform1i(m.billboard.Uniform("uTextured"), set.texture ? 1 : 0);
    SetBlend(set.additive);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(set.quads.size()));
    ++drawCalls_;
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glFrontFace(GL_CCW);
}

void FrameRenderer::Prepare(const FrameScene& scene, const QualityLevel& quality, float shadowDistance,
                            uint32_t shadowMask, uint32_t framebuffer) {
  Impl& m = *impl_;
  if (scene.items.empty()) return;
  const bool shadows =
      scene.sun.present && scene.sun.shadows && quality.shadowMapSize > 0 && shadowDistance > 0.0f;
  const bool pointLights = !scene.pointLights.empty();
  // The first surface of each state not drawn yet stands for all of them; the common states follow, drawn
  // with the first mesh.
  struct Candidate {
    const DrawItem* item;
    const Material* material;
    bool receive;
  };
  std::vector<Candidate> candidates;
  for (const DrawItem& item : scene.items)
    candidates.push_back({&item, item.material ? item.material : &kDefaultMaterial,
                          item.receiveShadows && (item.layerBit & shadowMask) != 0});
  for (const Material& material : kCommonMaterials)
    for (const bool receive : {true, false}) candidates.push_back({&scene.items.front(), &material, receive});
  std::vector<Candidate> firsts;
  std::vector<uint32_t> states;
  std::bitset<kSurfaceStates> seen = m.drawnStates;
  for (const Candidate& c : candidates) {
    const uint32_t features =
        SurfaceFeatures(*c.material, shadows && c.receive, quality.softShadows, pointLights);
    const uint32_t state = SurfaceState(features, c.material->transparent);
    if (seen[state] || c.item->mesh->IndexCount() == 0) continue;
    seen[state] = true;
    firsts.push_back(c);
    states.push_back(state);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, 1, 1);
  glScissor(0, 0, 1, 1);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  m.instances.clear();
  for (const Candidate& c : firsts) m.instances.push_back({c.item->model, Vec4(1.0f)});
  m.UploadInstances();
  const ViewSetup view;
  int drawCalls = 0;  // not the frame's
  for (size_t i = 0; i < firsts.size(); ++i) {
    const Material& material = *firsts[i].material;
    m.drawnStates[states[i]] = true;
    ShaderProgram* p = m.Surface(states[i] & ~kBlended);
    if (!p) continue;
    if (material.transparent) {
      SetBlend(false);
      glDepthMask(GL_FALSE);
    } else {
      glDisable(GL_BLEND);
      glDepthMask(GL_TRUE);
    }
    p->Use();
    glUniformMatrix4fv(p->Uniform("uViewProjection"), 1, GL_FALSE, &view.projection[0][0]);
    m.SetLighting(*p, scene, view);
    m.SetMaterial(*p, material);
    m.DrawBatch(*firsts[i].item->mesh, i, 1, drawCalls);
  }
  // Particles and ribbons, in both blends, the first time.
  if (!m.effectsDrawn) {
    m.effectsDrawn = true;
    glDepthMask(GL_FALSE);
    const gpu::Billboard quad{Vec3(0.0f), Vec2(1.0f, 0.0f), Vec4(1.0f)};
    const gpu::RibbonVertex strip[] = {
        {Vec3(0.0f), Vec4(1.0f)}, {Vec3(1.0f, 0.0f, 0.0f), Vec4(1.0f)}, {Vec3(0.0f, 1.0f, 0.0f), Vec4(1.0f)}};
    for (const bool additive : {false, true}) {
      SetBlend(additive);
      m.billboard.Use();
      glUniformMatrix4fv(m.billboard.Uniform("uViewProjection"), 1, GL_FALSE, &view.projection[0][0]);
      glUniform1i(m.billboard.Uniform("uTextured"), 0);
      glBindVertexArray(m.billboardVao);
      glBindBuffer(GL_ARRAY_BUFFER, m.billboardBuffer);
      glBufferData(GL_ARRAY_BUFFER, sizeof quad, &quad, GL_STREAM_DRAW);
      glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, 1);
      m.ribbon.Use();
      glUniformMatrix4fv(m.ribbon.Uniform("uViewProjection"), 1, GL_FALSE, &view.projection[0][0]);
      glBindVertexArray(m.ribbonVao);
      glBindBuffer(GL_ARRAY_BUFFER, m.ribbonBuffer);
      glBufferData(GL_ARRAY_BUFFER, sizeof strip, strip, GL_STREAM_DRAW);
      glDrawArrays(GL_TRIANGLE_STRIP, 0, 3);
    }
    glBindVertexArray(0);
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
}

}  // namespace engine

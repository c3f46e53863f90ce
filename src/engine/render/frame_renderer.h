#pragma once
// Draws one frame's worth of gathered renderers for one view at a time: a shadow pass fitted to the main
// view, then per view the opaque surfaces in instanced batches, the sky, the transparent surfaces far to
// near, ribbons and particles. It knows nothing of components; the drawing subsystem gathers for it.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/camera.h"
#include "engine/render/gpu_layout.h"
#include "engine/render/mesh_data.h"
#include "engine/render/quality.h"
#include "engine/render/render_settings.h"
#include "engine/render/shader.h"

namespace engine {

class Mesh;
class Texture;
struct Material;

// One mesh to draw with a material at a pose.
struct DrawItem {
  Mesh* mesh = nullptr;
  const Material* material = nullptr;
  Mat4 model{1.0f};
  Color color;  // the renderer's colour: its own or its material's
  uint32_t layerBit = 1;
  bool castShadows = true;
  bool receiveShadows = true;
  Bounds worldBounds;  // filled by FrameScene::Add
};

// A set of particle quads drawn together.
struct BillboardSet {
  std::vector<gpu::Billboard> quads;
  bool additive = true;
  Texture* texture = nullptr;  // null draws a soft round spot
  uint32_t layerBit = 1;
};

// A camera-facing strip through points, with a width and colour at each.
struct Ribbon {
  std::vector<Vec3> points;
  std::vector<float> widths;
  std::vector<Color> colors;
  bool additive = false;
  uint32_t layerBit = 1;
};

struct SunLight {
  bool present = false;
  Vec3 direction{0.0f, -1.0f, 0.0f};  // the way the light travels
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  float intensity = 1.0f;
  bool shadows = true;
  float shadowStrength = 0.8f;
};

struct PointLightData {
  Vec3 position{0.0f};
  Color color;
  float intensity = 1.0f;
  float range = 8.0f;
};

// Everything there is to draw this frame.
struct FrameScene {
  std::vector<DrawItem> items;
  std::vector<BillboardSet> billboards;
  std::vector<Ribbon> ribbons;
  SunLight sun;
  std::vector<PointLightData> pointLights;
  RenderSettings settings;

  // Adds an item and works out its bounds in the world.
  void Add(DrawItem item);
};

// One camera's view of the frame, in pixels of the framebuffer drawn into.
struct ViewSetup {
  Mat4 view{1.0f};
  Mat4 projection{1.0f};
  Vec3 position{0.0f};
  float fieldOfView = 60.0f, aspect = 1.0f, nearClip = 0.1f, farClip = 1000.0f;
  int x = 0, y = 0, width = 1, height = 1;
  CameraClear clear = CameraClear::Sky;
  Color background;
  uint32_t cullingMask = ~0u;
  bool flipY = false;  // the projection turns the picture over (drawing into a texture read top row first)

  // The setup of a camera drawing into a target of `targetWidth` by `targetHeight` pixels.
  static ViewSetup ForCamera(const Camera& camera, int targetWidth, int targetHeight, bool flipY);
};

class FrameRenderer {
 public:
  FrameRenderer();
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // Compiles the shaders; needs a current context. False with the reason in `error`.
  bool Init(std::string* error);
  // Draws the shadow map for this frame, fitted to `view` out to `shadowDistance` metres. Without a sun
  // or at a level without shadows, surfaces are simply lit.
  void RenderShadows(const FrameScene& scene, const ViewSetup& view, float shadowDistance,
                     const QualityLevel& quality);
  // Draws the scene as `view` sees it into `framebuffer`, within the view's rectangle.
  void RenderView(const FrameScene& scene, const ViewSetup& view, uint32_t framebuffer);
  // Readies every surface variant and blend state that the scene's items (shadowed where their layer is
  // in `shadowMask`), the common effects and plain surfaces draw with at `quality`: each is compiled and
  // drawn once into one pixel of `framebuffer` (the driver finishes its own code for a state at its first
  // draw), so that the frames that show them later do not stall.
  void Prepare(const FrameScene& scene, const QualityLevel& quality, float shadowDistance,
               uint32_t shadowMask, uint32_t framebuffer);

  // Draw calls issued since the last reset (the shadow pass included).
  int DrawCalls() const { return drawCalls_; }
  // Meshes drawn in views since the last reset: what survived layer masks and culling.
  int ItemsDrawn() const { return itemsDrawn_; }
  // Surface states (a variant, opaque or blended) drawn for the first time since the last reset: the
  // driver compiles each at its first draw, which stalls that frame. Prepare keeps them out of play.
  int FirstDraws() const { return firstDraws_; }
  void ResetCounts() { drawCalls_ = itemsDrawn_ = firstDraws_ = 0; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int drawCalls_ = 0;
  int itemsDrawn_ = 0;
  int firstDraws_ = 0;
};

}  // namespace engine

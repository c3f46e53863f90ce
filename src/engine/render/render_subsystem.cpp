/*
 * Turns the live components into one picture a frame. OnFrame moves particles and OnLateFrame
 * samples trails; OnRender then gathers everything into one FrameScene, renders shadows for a
 * single camera, draws each active camera in depth order into the off-screen target or its own
 * texture, and brings the result to the screen. After a scene loads, a countdown in OnEndOfFrame
 * runs the renderer's Prepare step on a fresh gather. The GL objects in State belong to one
 * context generation, so State::Ready has to succeed before any of them is used.
 */
#include "engine/render/render_subsystem.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <map>

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/edge_smoothing.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/gl.h"
#include "engine/render/gl_context.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {
// Further lights are left out in list order, not by distance; a light of zero intensity takes no
// place.
constexpr size_t kMaxPointLights = 4;

// The mask keeps the shift below 32, where it would be undefined; layer 33 therefore shares the
// bit of layer 1.
uint32_t LayerBit(const Component& c) { return 1u << (uint32_t(c.GetObject().Layer()) & 31u); }

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Items borrow the mesh and material as raw pointers that the components keep alive, so a gathered
// scene is good only while those components stay as they are.
void GatherMeshes(FrameScene& scene) {
  for (MeshRenderer* r : MeshRenderer::Active()) {
    if (!r->mesh || !r->IsActiveAndEnabled()) continue;
    DrawItem item;
    item.mesh = r->mesh.get();
    item.material = r->SharedMaterial().get();
    item.model = r->GetTransform().LocalToWorld();
    item.color = r->GetColor();
    item.layerBit = LayerBit(*r);
    item.castShadows = r->castShadows;
    item.receiveShadows = r->receiveShadows;
    scene.Add(item);
  }
}

void GatherParticles(FrameScene& scene) {
  for (ParticleSystem* ps : ParticleSystem::Active()) {
    if (ps->ParticleCount() == 0) continue;
    // World-space particles already hold final positions, so they get the identity; local ones
    // follow the object's pose as it is now.
    const Mat4 toWorld = ps->worldSpace ? Mat4(1.0f) : ps->GetTransform().LocalToWorld();
    // Size is a single number, so the x scale stands for all three axes; positions still go
    // through the full matrix.
    const float scale = ps->worldSpace ? 1.0f : ps->GetTransform().LossyScale().x;
    const uint32_t layer = LayerBit(*ps);
    BillboardSet set;
    set.additive = ps->blend == ParticleBlend::Additive;
    set.texture = ps->texture.get();
    set.layerBit = layer;
    for (const ParticleSystem::Particle& p : ps->Particles()) {
      // Runs from 0 at birth towards 1, as Simulate removes a particle once its age reaches its
      // lifetime. A size of 0.2 with sizeAtEnd 0.5 is drawn at 0.15 halfway, at scale 1.
      const float t = p.age / p.lifetime;
      const float size = p.size * scale * Lerp(1.0f, ps->sizeAtEnd, t);
      const Color color = Multiply(p.color, LerpColor(ps->colorAtStart, ps->colorAtEnd, t));
      const Vec3 at = Vec3(toWorld * Vec4(p.position, 1.0f));
      if (ps->mesh) {
        // Small solid pieces (casings, confetti) tumble about a slanted axis.
        DrawItem item;
        item.mesh = ps->mesh.get();
        item.material = ps->meshMaterial.get();
        // Read from the right: scale, then turn about the piece's own centre, then move into
        // place. The axis has unit length.
        item.model = glm::translate(Mat4(1.0f), at) *
                     glm::rotate(Mat4(1.0f), p.rotation, Vec3(0.6f, 0.8f, 0.0f)) *
                     glm::scale(Mat4(1.0f), Vec3(size));
        // The item's colour is the final one, as with GetColor for meshes, so the material's
        // colour has to be multiplied in here.
        item.color = ps->meshMaterial ? Multiply(ps->meshMaterial->color, color) : color;
        item.layerBit = layer;
        item.castShadows = false;
        scene.Add(item);
      } else {
        set.quads.push_back({at, Vec2(size, p.rotation), color.ToVec4()});
      }
    }
    // A system drawn with meshes leaves the set empty, and then nothing is added.
    if (!set.quads.empty()) scene.billboards.push_back(std::move(set));
  }
}

void GatherRibbons(FrameScene& scene, float now) {
  for (LineRenderer* line : LineRenderer::Active()) {
    const size_t n = line->points.size();
    // A strip needs two points, and this also keeps the division by n - 1 below from being by
    // zero.
    if (n < 2) continue;
    Ribbon r;
    r.additive = line->additive;
    r.layerBit = LayerBit(*line);
    const Mat4 toWorld = line->useWorldSpace ? Mat4(1.0f) : line->GetTransform().LocalToWorld();
    for (size_t i = 0; i < n; ++i) {
      // Goes by point number, not by length: three points get 0, 0.5 and 1 however far apart they
      // lie.
      const float t = float(i) / float(n - 1);
      r.points.push_back(Vec3(toWorld * Vec4(line->points[i], 1.0f)));
      r.widths.push_back(Lerp(line->startWidth, line->endWidth, t));
      r.colors.push_back(LerpColor(line->startColor, line->endColor, t));
    }
    scene.ribbons.push_back(std::move(r));
  }
  for (TrailRenderer* trail : TrailRenderer::Active()) {
    const auto& points = trail->Points();
    if (points.empty()) continue;
    Ribbon r;
    r.additive = trail->additive;
    r.layerBit = LayerBit(*trail);
    // Oldest first, ending at the object itself; age decides width and colour, so the tail thins and fades.
    const float life = std::max(trail->time, 1e-3f);
    const auto add = [&](Vec3 p, float age) {
      // Clamped because a point may still be listed after its time has run out.
      const float t = Clamp01(age / life);
      r.points.push_back(p);
      r.widths.push_back(Lerp(trail->startWidth, trail->endWidth, t));
      r.colors.push_back(LerpColor(trail->startColor, trail->endColor, t));
    };
    // Ages come from the same clock that OnLateFrame passes to Sample.
    for (const TrailRenderer::Point& p : points) add(p.position, now - p.born);
    const Vec3 head = trail->GetTransform().Position();
    // The object has usually moved on since the last sample; when it has not, a second point on
    // the same spot would make a piece of no length.
    if (glm::distance(head, points.back().position) > 1e-4f) add(head, 0.0f);
    if (r.points.size() >= 2) scene.ribbons.push_back(std::move(r));
  }
}

void GatherLights(FrameScene& scene) {
  for (Light* light : Light::Active()) {
    if (!light->IsActiveAndEnabled()) continue;
    if (light->type == LightType::Directional) {
      if (scene.sun.present) continue;  // one sun; the first one switched on wins
      scene.sun.present = true;
      // Normalised so that the vector carries direction alone; brightness travels in intensity.
      scene.sun.direction = glm::normalize(light->GetTransform().Forward());
      scene.sun.color = light->color;
      scene.sun.intensity = light->intensity;
      scene.sun.shadows = light->shadows;
      scene.sun.shadowStrength = light->shadowStrength;
    } else if (scene.pointLights.size() < kMaxPointLights && light->intensity > 0.0f) {
      scene.pointLights.push_back(
          {light->GetTransform().Position(), light->color, light->intensity, light->range});
    }
  }
}

// Lower depth comes first, so a camera of higher depth draws over what is already in the same
// target.
std::vector<Camera*> CamerasByDepth() {
  std::vector<Camera*> cameras;
  for (Camera* c : Camera::Active())
    if (c->IsActiveAndEnabled()) cameras.push_back(c);
  // Ties keep the order of switching on, which is the same in every run.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}
// Shadows follow the main camera's view, or the first camera that draws on the screen.
const Camera* ShadowCamera(const std::vector<Camera*>& cameras) {
  // Main may be null or draw into a texture; either way a camera that draws on the screen is
  // preferred, the one of lowest depth first.
  const Camera* shadowCamera = Camera::Main();
  if (!shadowCamera || shadowCamera->targetTexture)
    for (const Camera* c : cameras)
      if (!c->targetTexture) return c;
  // Reached when no listed camera draws on the screen: a main camera that draws into a texture
  // keeps the task, else the lowest depth takes it. The result is null when there is neither, and
  // OnRender then renders no shadows.
  if (!shadowCamera && !cameras.empty()) shadowCamera = cameras.front();
  return shadowCamera;
}
}  // namespace

// What lasts from frame to frame: the renderer, the targets and the scene whose lists Gather
// refills.
struct RenderSubsystem::State {
  FrameRenderer renderer;
  EdgeSmoothing smoothing;
  uint64_t generation = 0;  // of the context the renderer was made in
  bool broken = false;      // the shaders failed in this context; said once
  RenderTarget screen;      // the world is drawn here, then copied onto the screen
  struct TextureTarget {
    std::weak_ptr<Texture> texture;
    std::unique_ptr<RenderTarget> target;
  };
  // Keyed by address alone, which a later texture may reuse; the weak pointer in the entry tells
  // whether the texture it was made for still lives.
  std::map<const Texture*, TextureTarget> textureTargets;
  FrameScene scene;
  int screenWidth = 0, screenHeight = 0;

  // Builds the renderer once for each context generation and remembers a failure, so a broken
  // device is neither retried nor logged every frame. Targets made for textures go too, as their
  // GL names belonged to the earlier context.
  bool Ready() {
    if (generation == gl::ContextGeneration()) return !broken;
    generation = gl::ContextGeneration();
    textureTargets.clear();
    std::string error;
    broken = !renderer.Init(&error);
    if (broken) LogError("Drawing is off: {}. The device needs OpenGL ES 3.0 with GLSL ES 3.00.", error);
    return !broken;
  }

  // The level's shadows, soft as soon as it is chosen: the filter costs no stall.
  static QualityLevel ShadowQuality() {
    // A copy, so that mixing the two levels leaves the table alone: map size comes from the
    // applied level, softness from the chosen one.
    QualityLevel q = Quality::Applied();
    q.softShadows = Quality::Current().softShadows;
    return q;
  }
  // Pixels of the picture of the world on a screen of `screenPixels`.
  static int WorldPixels(int screenPixels) {
    // A scale of 0.75 turns 1080 into 810; the floor of 1 keeps a tiny screen from asking for an
    // empty target.
    return std::max(1, int(float(screenPixels) * Quality::Applied().resolutionScale));
  }

  // Finds or makes the target that draws into a texture. The map owns it, and null means it could
  // not be made ready, so the caller skips that camera.
  RenderTarget* TargetFor(const std::shared_ptr<Texture>& texture) {
    // Dead entries go before the lookup, or a new texture at an old address would be given the old
    // one's target.
    for (auto it = textureTargets.begin(); it != textureTargets.end();)
      it = it->second.texture.expired() ? textureTargets.erase(it) : std::next(it);
    TextureTarget& t = textureTargets[texture.get()];
    if (!t.target) {
      t.texture = texture;
      t.target = std::make_unique<RenderTarget>();
    }
    if (!t.target->Ensure(texture->Width(), texture->Height(), texture->Bind())) return nullptr;
    return t.target.get();
  }
};

RenderSubsystem::RenderSubsystem() : state_(std::make_unique<State>()) {
  // Each load starts the countdown afresh. The handler holds this, so the destructor has to
  // unsubscribe it.
  loadedSubscription_ = Scenes::OnLoaded().Subscribe([this](Scene&) { prepareIn_ = kPrepareAfterFrames; });
}
RenderSubsystem::~RenderSubsystem() { Scenes::OnLoaded().Unsubscribe(loadedSubscription_); }

void RenderSubsystem::OnFrame(float dt) {
  // Simulate returns at once for a dt of zero, so particles hang still while game time does.
  for (ParticleSystem* ps : ParticleSystem::Active()) ps->Simulate(dt);
}

void RenderSubsystem::OnLateFrame() {
  const float now = Time::Now();
  for (TrailRenderer* trail : TrailRenderer::Active()) trail->Sample(now);
}

void RenderSubsystem::OnRender() {
  // Cleared before the early return, so a frame that draws nothing does not report the last one's
  // counts.
  stats_ = {};
  GlContext* context = GlContext::Current();
  if (!context || !state_->Ready()) return;
  State& s = *state_;

  // One gather serves every camera of the frame.
  Gather();
  FrameScene& scene = s.scene;

  // A new screen size is the moment to take on pending costly quality changes.
  if (context->Width() != s.screenWidth || context->Height() != s.screenHeight) {
    // The stored size starts at zero, so the first frame with a real size passes through here as
    // well.
    s.screenWidth = context->Width();
    s.screenHeight = context->Height();
    Quality::ApplyPending();
  }
  // Read only after ApplyPending, as the reference names the entry applied at this moment.
  const QualityLevel& applied = Quality::Applied();
  const QualityLevel shadowQuality = s.ShadowQuality();
  const int width = s.WorldPixels(s.screenWidth), height = s.WorldPixels(s.screenHeight);
  // Without this target the screen's cameras are skipped, but those that draw into textures still
  // run.
  const bool screenReady = s.screen.Ensure(width, height);

  const std::vector<Camera*> cameras = CamerasByDepth();
  FrameRenderer& r = s.renderer;
  r.ResetCounts();

  const Camera* shadowCamera = ShadowCamera(cameras);
  if (shadowCamera) {
    const bool toTexture = shadowCamera->targetTexture != nullptr;
    // The view has to match the picture this camera draws, or its proportions would differ from
    // those the shadows are seen in.
    const int w = toTexture ? shadowCamera->targetTexture->Width() : width;
    const int h = toTexture ? shadowCamera->targetTexture->Height() : height;
    r.RenderShadows(scene, ViewSetup::ForCamera(*shadowCamera, w, h, toTexture), Quality::ShadowDistance(),
                    shadowQuality);
  }

  if (screenReady) {
    // Whatever no camera covers is black, the same every frame.
    glBindFramebuffer(GL_FRAMEBUFFER, s.screen.DrawFramebuffer());
    // glClear obeys the scissor box and the depth mask, so both are set before it to reach the
    // whole target.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (const Camera* camera : cameras) {
    if (camera->targetTexture) {
      // Pictures in textures are stored top row first, like every other texture.
      RenderTarget* target = s.TargetFor(camera->targetTexture);
      if (!target) continue;
      const ViewSetup view = ViewSetup::ForCamera(*camera, target->Width(), target->Height(), true);
      r.RenderView(scene, view, target->DrawFramebuffer());
      // Comes after the camera's own view and before the next camera, so a later camera can cover
      // it.
      DrawViewOverlay(*camera, view, target->DrawFramebuffer());
    } else if (screenReady) {
      const ViewSetup view = ViewSetup::ForCamera(*camera, width, height, false);
      r.RenderView(scene, view, s.screen.DrawFramebuffer());
      DrawViewOverlay(*camera, view, s.screen.DrawFramebuffer());
    } else {
      continue;
    }
    // Skipped cameras do not get here and stay out of the count.
    ++stats_.cameras;
  }

  if (screenReady) {
    // Edges are smoothed on the way, where the level asks it and the picture has the screen's pixels.
    const bool smooth = applied.smoothEdges && width == s.screenWidth && height == s.screenHeight;
    // The plain copy also serves as the fallback when the smoothing pass returns false. A level
    // scaled to 0.75 takes the copy, as its picture is smaller than the screen.
    if (!smooth || !s.smoothing.Draw(s.screen.ColorTexture(), width, height, context->DefaultFramebuffer()))
      s.screen.CopyTo(context->DefaultFramebuffer(), s.screenWidth, s.screenHeight);
    // Only the colour comes across; world canvases were drawn into the picture against its depth, and the
    // screen's own depth, holding whatever an earlier frame left, is cleared for anything drawn later.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
  } else {
    // With no picture to copy, the screen is made black instead of keeping old pixels.
    glBindFramebuffer(GL_FRAMEBUFFER, context->DefaultFramebuffer());
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // Leave plain state for the interface, which draws next onto the screen.
  glBindFramebuffer(GL_FRAMEBUFFER, context->DefaultFramebuffer());
  // The world may have been drawn at a smaller size, so the viewport goes back to the whole
  // screen.
  glViewport(0, 0, s.screenWidth, s.screenHeight);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  stats_.drawCalls = r.DrawCalls();
  stats_.itemsDrawn = r.ItemsDrawn();
  stats_.firstDraws = r.FirstDraws();
}

void RenderSubsystem::Gather() {
  FrameScene& scene = state_->scene;
  // Empties every list first, so no pointer from an earlier frame outlasts the component it came
  // from.
  scene = {};
  scene.settings = RenderSettings::Current();
  GatherMeshes(scene);
  GatherParticles(scene);
  GatherRibbons(scene, Time::Now());
  GatherLights(scene);
}

void RenderSubsystem::OnEndOfFrame() {
  // Zero means idle. A count of 2 drops to 1 and returns; the next call drops it to 0 and goes on,
  // once for each load.
  if (prepareIn_ == 0 || --prepareIn_ > 0) return;
  State& s = *state_;
  GlContext* context = GlContext::Current();
  if (!context || !s.Ready()) return;
  // Into the target the world is drawn into, whose kind of pixels the driver's code is made for.
  if (!s.screen.Ensure(s.WorldPixels(context->Width()), s.WorldPixels(context->Height()))) return;
  // Gathered again, since components may have come or gone since OnRender filled the scene.
  Gather();
  const Camera* shadowCamera = ShadowCamera(CamerasByDepth());
  // Without a camera the mask is 0, which has no layer's bit set.
  s.renderer.Prepare(s.scene, s.ShadowQuality(), Quality::ShadowDistance(),
                     shadowCamera ? shadowCamera->cullingMask : 0u, s.screen.DrawFramebuffer());
  // The screen is bound again so that later drawing does not land in the world's target.
  glBindFramebuffer(GL_FRAMEBUFFER, context->DefaultFramebuffer());
}

void RenderSubsystem::DrawViewOverlay(const Camera& camera, const ViewSetup& view, uint32_t framebuffer) {
  if (!overlay_) return;
  // The overlay gets the same matrix, rectangle and framebuffer as the view just drawn, so what it
  // adds lines up with that picture.
  overlay_({&camera, view.projection * view.view, view.x, view.y, view.width, view.height, framebuffer});
  // Back to the state the next camera's pass starts from.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

void RenderSubsystem::OnPresent() {
  // Does nothing when no context is current.
  if (GlContext* context = GlContext::Current()) context->SwapBuffers();
}

FrameCapture RenderSubsystem::CaptureFrame() const {
  FrameCapture capture;
  GlContext* context = GlContext::Current();
  // Without a context the capture goes back as constructed, with no pixels read.
  if (!context) return capture;
  capture.width = context->Width();
  capture.height = context->Height();
  capture.rgba = context->ReadPixels();
  return capture;
}

}  // namespace engine

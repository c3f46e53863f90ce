#pragma once
// The drawing module's part in every frame: moves particles and trails with game time, then draws every
// enabled camera in order of depth into whatever drawing context is current. Without a context (a run
// with no GL at all) it still moves particles and trails, so the game plays the same, and draws nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/engine.h"

namespace engine {

class Camera;
struct ViewSetup;

// One camera's pass as the overlay drawn into its picture right after it sees it: the framebuffer still
// holds that camera's depth, so what the overlay draws hides behind nearer things (world canvases).
struct ViewOverlayPass {
  const Camera* camera = nullptr;
  Mat4 viewProjection{1.0f};                // the pass's own, for the target it drew into
  int x = 0, y = 0, width = 0, height = 0;  // the camera's viewport in the target's pixels
  uint32_t framebuffer = 0;                 // bound when the overlay is called
};

// A picture read back from the screen: RGBA8 rows with the first row at the top, ready for WritePng.
struct FrameCapture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

// What the last drawn frame cost.
struct RenderStats {
  int cameras = 0;     // cameras drawn
  int drawCalls = 0;   // shadow pass, surfaces, sky, ribbons and particles
  int itemsDrawn = 0;  // meshes drawn, summed over the cameras, after layer masks and culling
  int firstDraws = 0;  // surface states drawn for the first time, each a stall (FrameRenderer::FirstDraws)
};

class RenderSubsystem : public Subsystem {
 public:
  RenderSubsystem();
  ~RenderSubsystem() override;

  void OnFrame(float dt) override;  // particles
  void OnLateFrame() override;      // trails, once everything has moved
  void OnEndOfFrame() override;     // readies what a newly loaded scene draws with, once it has started
  void OnRender() override;         // every camera, in order of depth
  void OnPresent() override;        // shows the frame on a window

  // The screen as it stands (after the interface has drawn, when called after the frame). Empty without
  // a drawing context.
  FrameCapture CaptureFrame() const;
  const RenderStats& LastFrameStats() const { return stats_; }

  // Drawn after each camera's pass into the same target, before the picture reaches the screen; the
  // interface sets it to draw its world canvases depth-tested against the world. Empty: nothing.
  using ViewOverlay = std::function<void(const ViewOverlayPass&)>;
  void SetViewOverlay(ViewOverlay overlay) { overlay_ = std::move(overlay); }

 private:
  void DrawViewOverlay(const Camera& camera, const ViewSetup& view, uint32_t framebuffer);
  void Gather();

  // Frame ends until a newly loaded scene is readied: the end of its loading frame, then of the next,
  // once its objects have started and spawned what they bring (the gun).
  static constexpr int kPrepareAfterFrames = 2;

  struct State;
  std::unique_ptr<State> state_;
  RenderStats stats_;
  ViewOverlay overlay_;
  uint64_t loadedSubscription_ = 0;
  int prepareIn_ = 0;  // frame ends to go until the loaded scene is readied; 0 is nothing to do
};

}  // namespace engine

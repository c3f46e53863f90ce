#pragma once
// The drawing module's part in every frame: moves particles and trails with game time, then draws every
// enabled camera in order of depth into whatever drawing context is current. Without a context (a run
// with no GL at all) it still moves particles and trails, so the game plays the same, and draws nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/engine.h"

namespace engine {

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
};

class RenderSubsystem : public Subsystem {
 public:
  RenderSubsystem();
  ~RenderSubsystem() override;

  void OnFrame(float dt) override;  // particles
  void OnLateFrame() override;      // trails, once everything has moved
  void OnRender() override;         // every camera, in order of depth
  void OnPresent() override;        // shows the frame on a window

  // The screen as it stands (after the interface has drawn, when called after the frame). Empty without
  // a drawing context.
  FrameCapture CaptureFrame() const;
  const RenderStats& LastFrameStats() const { return stats_; }

 private:
  struct State;
  std::unique_ptr<State> state_;
  RenderStats stats_;
};

}  // namespace engine

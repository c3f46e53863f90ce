#pragma once
// The interface toolkit's part in every frame: it lays canvases out and routes touches before the
// components' frame step, lays out again after it, and draws every canvas after the world is drawn.
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/ui/pointer_router.h"

namespace engine {

class Canvas;
class UiRenderer;
struct ViewOverlayPass;

class UiSubsystem : public Subsystem {
 public:
  UiSubsystem();
  ~UiSubsystem() override;

  void OnFrameBegin() override;
  void OnLateFrame() override;
  void OnRender() override;
  // Draws every canvas into the bound framebuffer now; needs a current drawing context. World canvases
  // already drawn into the world's picture this frame are left out.
  void DrawCanvases();

 private:
  // Hands the world canvases to the drawing module, which draws them inside the world's picture.
  void HookWorldCanvases();
  // The world canvases of `pass`'s camera, depth-tested against what that camera drew.
  void DrawWorldCanvases(const ViewOverlayPass& pass);

  PointerRouter router_;
  std::unique_ptr<UiRenderer> renderer_;
  bool hooked_ = false;
  bool laidOut_ = false;                            // this frame's drawing has laid the canvases out
  std::unordered_set<const Canvas*> drawnInWorld_;  // this frame, inside the world's picture
  std::vector<Canvas*> worldCanvases_;              // this frame's, found at its first camera
};

}  // namespace engine

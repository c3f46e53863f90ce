#pragma once
// The interface toolkit's part in every frame: it lays canvases out and routes touches before the
// components' frame step, lays out again after it, and draws every canvas after the world is drawn.
#include <memory>

#include "engine/scene/engine.h"
#include "engine/ui/pointer_router.h"

namespace engine {

class UiRenderer;

class UiSubsystem : public Subsystem {
 public:
  UiSubsystem();
  ~UiSubsystem() override;

  void OnFrameBegin() override;
  void OnLateFrame() override;
  void OnRender() override;
  // Draws every canvas into the bound framebuffer now; needs a current drawing context.
  void DrawCanvases();

 private:
  PointerRouter router_;
  std::unique_ptr<UiRenderer> renderer_;
};

}  // namespace engine

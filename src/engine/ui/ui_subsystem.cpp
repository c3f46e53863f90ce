#include "engine/ui/ui_subsystem.h"

#include <EGL/egl.h>

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_renderer.h"

namespace engine {

UiSubsystem::UiSubsystem() : renderer_(std::make_unique<UiRenderer>()) {}
UiSubsystem::~UiSubsystem() = default;

void UiSubsystem::OnFrameBegin() {
  UiLayout::LayoutAll();
  router_.Update();
}

void UiSubsystem::OnLateFrame() { UiLayout::LayoutAll(); }

void UiSubsystem::OnRender() {
  // Headless runs without a drawing context still lay out and take touches; they only skip drawing.
  if (eglGetCurrentContext() == EGL_NO_CONTEXT) return;
  DrawCanvases();
}

void UiSubsystem::DrawCanvases() {
  UiLayout::LayoutAll();
  for (Canvas* canvas : Canvas::All())
    renderer_->Draw(BuildDrawList(*canvas), Screen::Width(), Screen::Height());
}

}  // namespace engine

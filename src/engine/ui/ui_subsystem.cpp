#include "engine/ui/ui_subsystem.h"

#include <EGL/egl.h>

#include <vector>

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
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
  // Glyphs come into the shared atlas as text is laid out. When it fills up mid-frame it starts afresh, and
  // the lists built before that point would sample glyphs that are gone: they are built once more.
  const auto buildAll = [] {
    std::vector<UiDrawList> lists;
    for (Canvas* canvas : Canvas::All()) lists.push_back(BuildDrawList(*canvas));
    return lists;
  };
  const uint32_t generation = GlyphAtlas::Get().Generation();
  std::vector<UiDrawList> lists = buildAll();
  if (GlyphAtlas::Get().Generation() != generation) lists = buildAll();
  for (const UiDrawList& list : lists) renderer_->Draw(list, Screen::Width(), Screen::Height());
}

}  // namespace engine

#include "engine/ui/ui_subsystem.h"

#include <EGL/egl.h>

#include <vector>

#include "engine/platform/screen.h"
#include "engine/render/render_subsystem.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_renderer.h"

namespace engine {

UiSubsystem::UiSubsystem() : renderer_(std::make_unique<UiRenderer>()) {}
UiSubsystem::~UiSubsystem() = default;

void UiSubsystem::OnFrameBegin() {
  HookWorldCanvases();
  UiLayout::LayoutAll();
  router_.Update();
}

void UiSubsystem::OnLateFrame() { UiLayout::LayoutAll(); }

void UiSubsystem::OnRender() {
  // Headless runs without a drawing context still lay out and take touches; they only skip drawing.
  if (eglGetCurrentContext() != EGL_NO_CONTEXT) DrawCanvases();
  drawnInWorld_.clear();
  laidOut_ = false;
}

namespace {

// Glyphs come into the shared atlas as text is laid out. When it fills up mid-frame it starts afresh, and
// the lists built before that point would sample glyphs that are gone: they are built once more.
template <class Keep>
std::vector<UiDrawList> BuildLists(const std::vector<Canvas*>& canvases, Keep keep) {
  const auto buildAll = [&canvases, &keep] {
    std::vector<UiDrawList> lists;
    for (Canvas* canvas : canvases)
      if (keep(*canvas)) lists.push_back(BuildDrawList(*canvas));
    return lists;
  };
  const uint32_t generation = GlyphAtlas::Get().Generation();
  std::vector<UiDrawList> lists = buildAll();
  if (GlyphAtlas::Get().Generation() != generation) lists = buildAll();
  return lists;
}

}  // namespace

void UiSubsystem::DrawCanvases() {
  if (!laidOut_) UiLayout::LayoutAll();
  const std::vector<UiDrawList> lists =
      BuildLists(Canvas::All(), [this](const Canvas& canvas) { return !drawnInWorld_.contains(&canvas); });
  for (const UiDrawList& list : lists) renderer_->Draw(list, Screen::Width(), Screen::Height());
}

void UiSubsystem::HookWorldCanvases() {
  if (hooked_ || !Engine::Exists()) return;
  RenderSubsystem* render = Engine::Get().GetSubsystem<RenderSubsystem>();
  if (!render) return;
  render->SetViewOverlay([this](const ViewOverlayPass& pass) { DrawWorldCanvases(pass); });
  hooked_ = true;
}

void UiSubsystem::DrawWorldCanvases(const ViewOverlayPass& pass) {
  if (!laidOut_) {  // the first camera of the frame: lay out, and find the world canvases once
    UiLayout::LayoutAll();
    laidOut_ = true;
    worldCanvases_.clear();
    for (Canvas* canvas : Canvas::All())
      if (canvas->mode == CanvasMode::World) worldCanvases_.push_back(canvas);
  }
  if (worldCanvases_.empty()) return;
  std::vector<UiDrawList> lists = BuildLists(worldCanvases_, [&](const Canvas& canvas) {
    if (canvas.DrawingCamera() != pass.camera) return false;
    drawnInWorld_.insert(&canvas);
    return true;
  });
  for (UiDrawList& list : lists) {
    list.viewProjection = pass.viewProjection;  // the pass's own, made for the target it drew into
    renderer_->Draw(list, pass.x, pass.y, pass.width, pass.height);
  }
}

}  // namespace engine

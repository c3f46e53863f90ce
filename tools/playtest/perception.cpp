#include "perception.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "headless_game.h"

namespace playtest {
namespace {

// An interface element larger than this share of the screen is a backdrop or a flash: the world still
// shows through it, so it does not hide what lies beneath.
constexpr float kBackdropShare = 0.2f;
// Fainter than this, an element is not seen.
constexpr float kSeenAlpha = 0.05f;
// A picture no larger than this share of the screen's height that catches no touches is a mark (the
// crosshair, an icon): the world shows through beside its strokes.
constexpr float kMarkShare = 0.1f;

std::vector<OverlayPart> OverlayParts() {
  std::vector<OverlayPart> parts;
  const float screenArea = float(engine::Screen::Width()) * float(engine::Screen::Height());
  for (engine::Graphic* g : engine::FindAllOfType<engine::Graphic>()) {
    if (!g->IsActiveAndEnabled() || g->color.a < kSeenAlpha) continue;
    const engine::UiRect& rect = g->Rect();
    const engine::Canvas* canvas = rect.GetCanvas();
    if (!canvas || canvas->mode != engine::CanvasMode::Screen || !canvas->IsActiveAndEnabled()) continue;
    if (engine::CanvasGroup::AlphaAt(g->GetObject()) < kSeenAlpha) continue;
    engine::Rect r = rect.ScreenRect();
    if (r.width * r.height > kBackdropShare * screenArea) continue;
    const bool mark = !g->raycastTarget && !dynamic_cast<const engine::Text*>(g) &&
                      std::max(r.width, r.height) <= kMarkShare * float(engine::Screen::Height());
    parts.push_back({r, mark, g->color});
  }
  return parts;
}

}  // namespace

const SeenButton* Perception::Pressable(std::string_view name) const {
  for (const SeenButton& b : buttons)
    if (b.name == name && b.interactable) return &b;
  return nullptr;
}

bool Perception::OnOverlay(engine::Vec2 p) const {
  for (const OverlayPart& part : overlay) {
    const engine::Rect& r = part.rect;
    if (p.x >= r.x && p.y >= r.y && p.x <= r.x + r.width && p.y <= r.y + r.height) return true;
  }
  return false;
}

Perception Perceive(HeadlessGame& game, double seconds) {
  Perception seen;
  seen.seconds = seconds;
  seen.picture = game.LastFrame();
  seen.buttons = VisibleButtons();
  seen.texts = VisibleTexts();
  seen.overlay = OverlayParts();
  return seen;
}

}  // namespace playtest

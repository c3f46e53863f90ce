#include "screen_reader.h"

#include "engine/platform/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"

namespace playtest {
namespace {

// Below this alpha a text or a whole group counts as faded out.
constexpr float kSeenAlpha = 0.05f;
// A rectangle narrower or lower than this many pixels shows nothing.
constexpr float kSeenPixels = 1.0f;

bool OnScreen(engine::Vec2 p) {
  return p.x >= 0.0f && p.y >= 0.0f && p.x < float(engine::Screen::Width()) &&
         p.y < float(engine::Screen::Height());
}

bool OnScreenCanvas(const engine::UiRect& rect) {
  const engine::Canvas* canvas = rect.GetCanvas();
  return canvas && canvas->mode == engine::CanvasMode::Screen;
}

// A switched-off canvas draws nothing of what it holds.
bool CanvasDraws(const engine::UiRect& rect) {
  const engine::Canvas* canvas = rect.GetCanvas();
  return !canvas || canvas->IsActiveAndEnabled();
}

// A touch at `point` reaches `button`: the top-most graphic there belongs to it.
bool Reaches(const engine::Button& button, engine::Vec2 point) {
  auto hits = engine::Ui::Raycast(point);
  return !hits.empty() && hits.front()->GetObject().GetComponentInParent<engine::Button>() == &button;
}

std::string StripTags(const std::string& s) {
  std::string out;
  bool inTag = false;
  for (char c : s) {
    if (c == '<') inTag = true;
    if (!inTag) out += c;
    if (c == '>') inTag = false;
  }
  return out;
}

engine::Vec2 CenterOf(const engine::UiRect& rect) {
  engine::Rect r = rect.ScreenRect();
  return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

}  // namespace

std::vector<SeenButton> VisibleButtons() {
  engine::Ui::ForceUpdateCanvases();
  std::vector<SeenButton> seen;
  for (engine::Button* b : engine::FindAllOfType<engine::Button>()) {
    if (!b->IsActiveAndEnabled()) continue;
    auto* rect = b->GetObject().GetComponent<engine::UiRect>();
    if (!rect || !OnScreenCanvas(*rect) || !CanvasDraws(*rect)) continue;
    engine::Vec2 center = CenterOf(*rect);
    if (!OnScreen(center) || !Reaches(*b, center)) continue;
    if (engine::CanvasGroup::AlphaAt(b->GetObject()) < kSeenAlpha) continue;
    engine::Rect r = rect->ScreenRect();
    const bool bound = !b->onClick.Empty() || !b->onPressed.Empty();
    seen.push_back({b->GetObject().Name(), center, {r.width, r.height}, b->IsInteractable(), bound});
  }
  return seen;
}

std::vector<std::string> VisibleTexts() {
  engine::Ui::ForceUpdateCanvases();
  std::vector<std::string> texts;
  for (engine::Text* t : engine::FindAllOfType<engine::Text>()) {
    if (!t->IsActiveAndEnabled() || t->text.empty() || t->color.a < kSeenAlpha) continue;
    if (engine::CanvasGroup::AlphaAt(t->GetObject()) < kSeenAlpha) continue;
    const engine::UiRect& rect = t->Rect();
    if (!CanvasDraws(rect) || (OnScreenCanvas(rect) && !OnScreen(CenterOf(rect)))) continue;
    // A label shrunk to nothing (a celebration waiting for its moment) is not seen either.
    const engine::Rect r = rect.ScreenRect();
    if (r.width < kSeenPixels || r.height < kSeenPixels) continue;
    texts.push_back(StripTags(t->text));
  }
  return texts;
}

std::optional<engine::Vec2> TapPoint(const std::string& name, std::string* why) {
  for (const SeenButton& b : VisibleButtons()) {
    if (b.name != name) continue;
    if (b.interactable) return b.center;
    *why = "the button \"" + name + "\" is disabled";
    return std::nullopt;
  }
  bool exists = false;
  for (engine::Button* b : engine::FindAllOfType<engine::Button>())
    exists = exists || b->GetObject().Name() == name;
  *why = exists ? "the button \"" + name + "\" is hidden or covered"
                : "no button \"" + name + "\" is on the screen";
  return std::nullopt;
}

}  // namespace playtest

#include "screen_reader.h"

#include <map>

#include "engine/platform/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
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

// A selectable that a finger can work. A slider that only shows a value (a progress bar) is a picture.
bool IsControl(const engine::Selectable& s) {
  const auto* slider = dynamic_cast<const engine::Slider*>(&s);
  return !slider || slider->interactable;
}

// The control that a touch on `object` works: the nearest control on it or above it.
const engine::Selectable* ControlOf(const engine::Object& object) {
  for (const engine::Object* o = &object; o; o = o->Parent()) {
    std::vector<engine::Selectable*> here;
    o->GetComponents(here);
    for (const engine::Selectable* s : here)
      if (IsControl(*s)) return s;
  }
  return nullptr;
}

// A touch at `point` reaches `control`: the top-most graphic there belongs to it.
bool Reaches(const engine::Selectable& control, engine::Vec2 point) {
  auto hits = engine::Ui::Raycast(point);
  return !hits.empty() && ControlOf(hits.front()->GetObject()) == &control;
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

// The first text drawn on a control: a button's label.
std::string ShownText(const engine::Object& object) {
  std::vector<engine::Text*> texts;
  object.GetComponentsInChildren(texts);
  for (const engine::Text* t : texts)
    if (!t->text.empty()) return StripTags(t->text);
  return {};
}

using OpenLists = std::map<const engine::Object*, const engine::Dropdown*>;

// Its name, kind, text and whether working it does anything.
SeenButton Describe(const engine::Selectable& s, const OpenLists& lists) {
  const engine::Object& o = s.GetObject();
  SeenButton b{.name = o.Name(), .text = ShownText(o)};
  if (const auto* d = dynamic_cast<const engine::Dropdown*>(&s)) {
    b.kind = "dropdown";
    b.bound = !d->options.empty() && !d->onValueChanged.Empty();
    if (const engine::Text* caption = d->captionText.Get()) b.text = StripTags(caption->text);
  } else if (const auto* slider = dynamic_cast<const engine::Slider*>(&s)) {
    b.kind = "slider";
    b.bound = !slider->onValueChanged.Empty();
  } else if (const auto* button = dynamic_cast<const engine::Button*>(&s)) {
    b.bound = !button->onClick.Empty() || !button->onPressed.Empty();
    auto list = o.Parent() ? lists.find(o.Parent()) : lists.end();
    if (list != lists.end()) {
      b.kind = "option";
      b.name = list->second->GetObject().Name() + "/" + b.text;
    }
  }
  return b;
}

}  // namespace

std::vector<SeenButton> VisibleButtons() {
  engine::Ui::ForceUpdateCanvases();
  // The options of the open lists, by the list that holds them.
  std::map<const engine::Object*, const engine::Dropdown*> lists;
  for (const engine::Dropdown* d : engine::FindAllOfType<engine::Dropdown>())
    if (const engine::Object* list = d->List()) lists[list] = d;
  std::vector<SeenButton> seen;
  for (engine::Selectable* s : engine::FindAllOfType<engine::Selectable>()) {
    if (!s->IsActiveAndEnabled() || !IsControl(*s)) continue;
    auto* rect = s->GetObject().GetComponent<engine::UiRect>();
    if (!rect || !OnScreenCanvas(*rect) || !CanvasDraws(*rect)) continue;
    engine::Vec2 center = CenterOf(*rect);
    if (!OnScreen(center) || !Reaches(*s, center)) continue;
    if (engine::CanvasGroup::AlphaAt(s->GetObject()) < kSeenAlpha) continue;
    const engine::Rect r = rect->ScreenRect();
    SeenButton b = Describe(*s, lists);
    b.center = center;
    b.size = {r.width, r.height};
    b.interactable = s->IsInteractable();
    seen.push_back(std::move(b));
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
    *why = "the control \"" + name + "\" is disabled";
    return std::nullopt;
  }
  bool exists = false;
  for (engine::Selectable* s : engine::FindAllOfType<engine::Selectable>())
    exists = exists || s->GetObject().Name() == name;
  *why = exists ? "the control \"" + name + "\" is hidden or covered"
                : "no control \"" + name + "\" is on the screen";
  return std::nullopt;
}

}  // namespace playtest

#pragma once
// Reads the laid-out texts of a shown screen and reports those a player could not read whole: cut short,
// off the screen, or lying over another text. It works from the glyphs' own boxes, so what it judges is
// the ink, not the rectangles the texts were given.
//
//   for (const std::string& fault : TextFaults(screenRoot, {width, height})) ADD_FAILURE() << fault;
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace content::testing {

// Pixels that two boxes may share, or a box may stand out, before it counts: the anti-aliased rim and the
// rounding of glyph boxes.
inline constexpr float kInkSlack = 2.0f;
// Below this opacity a text is fading in or out and is not read.
inline constexpr float kShownAlpha = 0.05f;
// A picture at least this opaque drawn over a text hides it: a panel or a dialog's backdrop.
inline constexpr float kCoverAlpha = 0.5f;

// A shown text and its ink on screen.
struct TextInk {
  engine::Text* text = nullptr;
  engine::Rect ink;     // screen pixels, clipped to the masks above it
  bool masked = false;  // part of it lies outside a scroll view's window, as scrolled text does
  bool cut = false;     // the layout left some of it out
};

// The object's path below the screen's root, for messages.
inline std::string PathOf(const engine::Object& o, const engine::Object& root) {
  std::string path = o.Name();
  for (const engine::Object* p = o.Parent(); p && p != &root; p = p->Parent()) path = p->Name() + "/" + path;
  return path;
}

inline engine::Rect Intersection(const engine::Rect& a, const engine::Rect& b) {
  const engine::Vec2 lo = glm::max(a.Min(), b.Min()), hi = glm::min(a.Max(), b.Max());
  return {lo.x, lo.y, std::max(hi.x - lo.x, 0.0f), std::max(hi.y - lo.y, 0.0f)};
}

// Names of objects whose texts pop up, fly or slide by design for a moment; they are judged in the pictures.
using PopUps = std::vector<std::string>;
// The game's own: the damage numbers at hits, the celebration titles that crown a dialog for under two
// seconds, and the notice banner that slides in from the side.
inline const PopUps kGamePopUps = {"damageDisplay", "juice", "Dropdown"};

// The ink of every shown, non-empty text under `root`, leaving out those under a pop-up holder.
inline std::vector<TextInk> ShownTexts(const engine::Object& root, const PopUps& popUps = {}) {
  std::vector<engine::Text*> texts;
  root.GetComponentsInChildren(texts);
  std::vector<TextInk> out;
  for (engine::Text* text : texts) {
    if (!text->Enabled() || text->text.empty()) continue;
    const engine::Object& o = text->GetObject();
    bool popUp = false;
    for (const engine::Object* p = &o; p && !popUp; p = p->Parent())
      popUp = std::find(popUps.begin(), popUps.end(), p->Name()) != popUps.end();
    if (popUp) continue;
    if (text->color.a * engine::CanvasGroup::AlphaAt(o) < kShownAlpha) continue;
    const engine::TextLayout& layout = text->Layout();
    const auto* rect = o.GetComponent<engine::UiRect>();
    const engine::Rect screen = rect->ScreenRect();
    const engine::Vec2 local = rect->Size();
    if (layout.glyphs.empty() || local.x <= 0.0f || local.y <= 0.0f) continue;
    const engine::Vec2 scale = screen.Size() / local;
    engine::Vec2 lo(1e9f), hi(-1e9f);
    for (const engine::PlacedGlyph& g : layout.glyphs) {
      if (g.quad.width <= 0.0f || g.quad.height <= 0.0f) continue;
      lo = glm::min(lo, g.quad.Min());
      hi = glm::max(hi, g.quad.Max());
    }
    if (lo.x > hi.x) continue;
    TextInk ink{text,
                {screen.x + lo.x * scale.x, screen.y + lo.y * scale.y, (hi.x - lo.x) * scale.x,
                 (hi.y - lo.y) * scale.y}};
    ink.cut = layout.truncated;
    for (const engine::Object* p = &o; p; p = p->Parent()) {
      const auto* mask = p->GetComponent<engine::RectMask>();
      if (!mask || !mask->Enabled()) continue;
      const engine::Rect window = p->GetComponent<engine::UiRect>()->ScreenRect();
      const engine::Rect inside = Intersection(ink.ink, window);
      if (inside.width < ink.ink.width - kInkSlack || inside.height < ink.ink.height - kInkSlack)
        ink.masked = true;
      ink.ink = inside;
    }
    if (ink.ink.width > 0.0f && ink.ink.height > 0.0f) out.push_back(ink);
  }
  return out;
}

// Whether a picture drawn after `text` (later in the depth-first drawing order under `root`) covers its ink:
// the text lies beneath a dialog or a panel, which a player does not read through.
inline bool Covered(const TextInk& text, const engine::Object& root) {
  std::vector<engine::Graphic*> drawn;
  root.GetComponentsInChildren(drawn);
  bool after = false;
  for (engine::Graphic* g : drawn) {
    if (g == text.text) {
      after = true;
      continue;
    }
    if (!after || !g->Enabled() || !dynamic_cast<engine::Image*>(g)) continue;
    if (g->color.a * engine::CanvasGroup::AlphaAt(g->GetObject()) < kCoverAlpha) continue;
    const engine::Rect over = g->GetObject().GetComponent<engine::UiRect>()->ScreenRect();
    const engine::Rect both = Intersection(text.ink, over);
    if (both.width >= text.ink.width - kInkSlack && both.height >= text.ink.height - kInkSlack) return true;
  }
  return false;
}

// What is wrong with the texts under `root` on a screen of `screen` pixels: one line per fault.
inline std::vector<std::string> TextFaults(const engine::Object& root, engine::Vec2 screen,
                                           const PopUps& popUps = {}) {
  std::vector<TextInk> shown = ShownTexts(root, popUps);
  std::erase_if(shown, [&](const TextInk& t) {
    const engine::Rect seen = Intersection(t.ink, {0.0f, 0.0f, screen.x, screen.y});
    return seen.width <= 0.0f || seen.height <= 0.0f || Covered(t, root);  // slid away, or under a panel
  });
  std::vector<std::string> faults;
  auto name = [&](const TextInk& t) {
    return fmt::format("\"{}\" ({})", t.text->text, PathOf(t.text->GetObject(), root));
  };
  for (const TextInk& t : shown) {
    if (t.masked) continue;  // a scroll view's rows pass under its edge by design
    if (t.cut) faults.push_back(name(t) + " is cut short");
    const engine::Rect& r = t.ink;
    if (r.x < -kInkSlack || r.y < -kInkSlack || r.x + r.width > screen.x + kInkSlack ||
        r.y + r.height > screen.y + kInkSlack)
      faults.push_back(fmt::format("{} runs off the screen ({:.0f},{:.0f} to {:.0f},{:.0f})", name(t), r.x,
                                   r.y, r.x + r.width, r.y + r.height));
  }
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const engine::Rect both = Intersection(shown[i].ink, shown[j].ink);
      if (both.width > kInkSlack && both.height > kInkSlack)
        faults.push_back(fmt::format("{} lies over {} ({:.0f}x{:.0f} px)", name(shown[i]), name(shown[j]),
                                     both.width, both.height));
    }
  }
  return faults;
}

// Fails the test with one line per fault of the texts under `root`.
inline void ExpectTextsReadable(const engine::Object& root, engine::Vec2 screen, const std::string& where,
                                const PopUps& popUps = {}) {
  std::string faults;
  for (const std::string& f : TextFaults(root, screen, popUps)) faults += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << where << ":" << faults;
}

// The same for every shown screen canvas, each on its own: canvases stack as layers (a banner over the bar,
// the interface over the world), and what one draws over another is judged by eye in the pictures.
inline void ExpectCanvasesReadable(engine::Vec2 screen, const std::string& where,
                                   const PopUps& popUps = kGamePopUps) {
  for (engine::Canvas* canvas : engine::FindAllOfType<engine::Canvas>(/*includeInactive=*/false)) {
    const engine::Object* parent = canvas->GetObject().Parent();
    if (parent && parent->GetComponentInParent<engine::Canvas>()) continue;  // judged with the canvas above
    if (canvas->mode != engine::CanvasMode::Screen) continue;
    ExpectTextsReadable(canvas->GetObject(), screen, where + " (" + canvas->GetObject().Name() + ")", popUps);
  }
}

}  // namespace content::testing

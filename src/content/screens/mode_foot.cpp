/*
 * Builds a Play button and a countdown panel on the same spot of one root, and returns references
 * with which the mode's screen can swap the two and write the time.
 */
#include "content/screens/mode_foot.h"

#include "content/screens/theme.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace content {

namespace {

namespace w = widgets;
namespace c = theme::colour;
using engine::TextAnchor;
using engine::Vec2;

// Holds both the 760 by 150 panel and the narrower Play button.
constexpr Vec2 kFootSize{900.0f, 160.0f};
constexpr Vec2 kCountdownSize{760.0f, 150.0f};
constexpr float kPlayWidth = 460.0f;
constexpr float kFromFoot = theme::space::kEdge + 10.0f;

}  // namespace

ModeFoot MakeModeFoot(engine::Object& safe, std::string rootName, std::string playName, std::string caption) {
  engine::Object& root =
      w::MakeRect(safe, std::move(rootName), kFootSize, {{0.5f, 0.0f}, {0.0f, kFromFoot}}).GetObject();
  w::ButtonWidget play =
      w::MakeButton(root, std::move(playName), {.label = "PLAY", .icon = Icon::Play, .width = kPlayWidth},
                    {{0.5f, 0.5f}, {}});
  w::PanelWidget countdown = w::MakePanel(root, "countdown", kCountdownSize, {{0.5f, 0.5f}, {}});
  w::MakeLabel(countdown.root, "caption", std::move(caption), theme::font::kSmall, c::kTextDim,
               {kCountdownSize.x, 40.0f}, {{0.5f, 1.0f}, {0.0f, -18.0f}}, TextAnchor::MiddleCenter, true);
  engine::Text& text =
      w::MakeLabel(countdown.root, "txt_countdown", "", theme::font::kHeading, c::kText,
                   {kCountdownSize.x, 60.0f}, {{0.5f, 0.0f}, {0.0f, 22.0f}}, TextAnchor::MiddleCenter, true);
  // Play is what shows first. The panel is made after it and is wider, 760 against 460, so once
  // active it lies over the button.
  countdown.root.SetActive(false);
  // The references point into the scene, so they are valid only while these objects live.
  return {root, play.button, countdown.root, text};
}

}  // namespace content

/*
 * Builds the wave panel with its three lines of text, and a warning icon, and hands back handles
 * to them. The texts start empty, and nothing here updates them; whoever holds the WaveBanner
 * writes the words and switches the parts.
 */
#include "content/screens/wave_banner.h"

#include "content/screens/icons.h"
#include "content/screens/theme.h"
#include "content/screens/widgets.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace content {

namespace {
namespace w = widgets;
namespace c = theme::colour;

constexpr engine::Vec2 kPanelSize{560.0f, 200.0f};
// Only the width is read, since each label states its own height; 520 leaves 20 free on both sides
// of the 560 wide panel.
constexpr engine::Vec2 kLineSize{520.0f, 0.0f};
constexpr float kWarningSize = 120.0f;
constexpr float kWarningBelowCentre = 220.0f;
}  // namespace

WaveBanner BuildWaveBanner(engine::Object& gui) {
  engine::Object& frame = gui.CreateChild("WaveBanner");
  theme::ApplySafeFrame(frame.AddComponent<engine::UiRect>());
  frame.GetTransform().SetSiblingIndex(0);  // drawn first: under the HUD and the stage's menus
  // It grows by half while it shows, about its middle: room is left above it for that.
  w::PanelWidget panel = w::MakePanel(frame, "waveText", kPanelSize, {{0.5f, 0.72f}, {0.0f, 0.0f}});
  WaveBanner b;
  b.panel = &panel.root;
  b.title = &w::MakeLabel(panel.root, "txt_title", "", theme::font::kTitle, c::kAccent, {kLineSize.x, 80.0f},
                          {{0.5f, 1.0f}, {0.0f, -2.0f}}, engine::TextAnchor::MiddleCenter, true);
  b.subtitle = &w::MakeLabel(panel.root, "txt_subtitle", "", theme::font::kBody, c::kText,
                             {kLineSize.x, 50.0f}, {{0.5f, 0.5f}, {0.0f, 10.0f}});
  b.count = &w::MakeLabel(panel.root, "txt_enemy_count", "", theme::font::kHeading, c::kDanger,
                          {kLineSize.x, 60.0f}, {{0.5f, 0.0f}, {0.0f, 16.0f}});
  // The warning hangs from the frame and not from the panel, so hiding or scaling the panel leaves
  // it alone. The two are switched separately through their own handles.
  engine::Image& warning = w::MakeIcon(frame, "image_warning_indicator", Icon::Crosshair, kWarningSize,
                                       c::kDanger, {{0.5f, 0.5f}, {0.0f, -kWarningBelowCentre}});
  b.warning = &warning.GetObject();
  return b;
}

}  // namespace content

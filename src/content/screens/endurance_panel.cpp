/*
 * Builds the in-run endurance interface as one tree under a safe frame and hands the pieces to a
 * single EnduranceGUI component, which receives the button presses. Two wave rows of different
 * length come from the same templates and share one place, so they are meant as alternatives.
 * Cashing out early passes through a warning dialog, while the gold button calls the final
 * cash-out directly. The rows, the gold button and the warning start hidden; the early cash-out
 * button is not hidden here.
 */
#include "content/screens/endurance_panel.h"

#include <string>

#include "content/screens/theme.h"
#include "content/screens/widgets.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/presentation/endurance_gui.h"
#include "game/presentation/hud.h"
#include "game/stage/scene_manager.h"

namespace content::screens {
namespace {

namespace w = widgets;
namespace c = theme::colour;
using engine::Object;
using engine::Vec2;

constexpr float kIcon = 56.0f;       // a wave's icon
constexpr float kIconStep = 72.0f;   // from one wave to the next
constexpr float kRowHeight = 96.0f;  // the wave row's panel
constexpr float kRowTop = -150.0f;   // below the stage's score and clock
// Sizes the dialog and also sets the width at which its sentence wraps.
constexpr Vec2 kWarningSize{900.0f, 520.0f};
constexpr float kWideButton = 420.0f;

// One wave's three icons, stacked on one spot: locked, being played, done.
template <int N>
void WaveIcons(Object& row, int wave, game::EnduranceGUI::Icons<N>& icons, const std::string& prefix) {
  // N waves and the gold wave share the row, centred on it.
  const float x = (static_cast<float>(wave) - 0.5f * static_cast<float>(N)) * kIconStep;
  // With nine waves the first icon is at x -324 and the ninth at 252, which leaves 324 for the
  // gold wave; with three waves they run from -108 to 36, and the gold is at 108.
  const w::Spot at{{0.5f, 0.5f}, {x, 0.0f}};
  const std::string n = std::to_string(wave + 1);
  // Slots count from 0 but object names from 1, so slot 0 of the first-run row is called
  // "First_Lock_1".
  icons.Lock[wave] =
      &w::MakeIcon(row, prefix + "Lock_" + n, Icon::Lock, kIcon * 0.8f, c::kTextDim, at).GetObject();
  Object& active =
      w::MakeIcon(row, prefix + "Active_" + n, Icon::Crosshair, kIcon, c::kAccent, at).GetObject();
  // The number is a child of the active icon, so it appears and disappears with it.
  w::MakeLabel(active, "number", n, theme::font::kSmall, c::kText, {kIcon, kIcon}, {},
               engine::TextAnchor::MiddleCenter, true);
  icons.Active[wave] = &active;
  icons.Done[wave] = &w::MakeIcon(row, prefix + "Done_" + n, Icon::Check, kIcon, c::kCash, at).GetObject();
}

// A panel of N waves and the gold wave after them, hidden until the run picks it.
template <int N>
Object& WaveRow(Object& safe, const std::string& name, const std::string& prefix,
                game::EnduranceGUI::Icons<N>& icons) {
  // One step for each wave, one more for the gold wave, and a gap at both ends: nine waves take
  // 720 plus the two gaps.
  const float width = static_cast<float>(N + 1) * kIconStep + 2.0f * theme::space::kGap;
  w::PanelWidget panel = w::MakePanel(safe, name, {width, kRowHeight}, {{0.5f, 1.0f}, {0.0f, kRowTop}});
  for (int wave = 0; wave < N; ++wave) WaveIcons(panel.root, wave, icons, prefix);
  const w::Spot gold{{0.5f, 0.5f}, {0.5f * static_cast<float>(N) * kIconStep, 0.0f}};
  icons.Gold = &w::MakeIcon(panel.root, prefix + "Gold", Icon::GoldBar, kIcon, c::kGold, gold).GetObject();
  // Lies on the same spot as the gold bar and starts hidden, so the bar shows alone at first.
  Object& done =
      w::MakeIcon(panel.root, prefix + "Gold_Done", Icon::Check, kIcon, c::kGold, gold).GetObject();
  done.SetActive(false);
  icons.Gold_Done = &done;
  panel.root.SetActive(false);
  return panel.root;
}

}  // namespace

game::EnduranceGUI& BuildEndurancePanel(Object& canvas, game::sceneManager& controller, game::HUD* hud) {
  Object& frame = canvas.CreateChild("EnduranceGUI");
  frame.GetTransform().SetSiblingIndex(0);  // under the briefing card and the result screens
  theme::ApplySafeFrame(frame.AddComponent<engine::UiRect>());
  auto& gui = frame.AddComponent<game::EnduranceGUI>();
  gui.sceneManager = &controller;
  // The HUD is optional: when it is null, the component's own `hud` member is left untouched.
  if (hud) gui.hud = hud;
  // Each row's length is deduced from the icon set passed in, so changing the number of waves in
  // EnduranceGUI resizes the row without an edit here.
  gui.Display = &WaveRow(frame, "Display", "", gui.icons);
  gui.Display_First = &WaveRow(frame, "Display_First", "First_", gui.firstIcons);

  w::ButtonWidget early = w::MakeButton(
      frame, "Button_CashOut",
      {.label = "CASH OUT", .icon = Icon::Cash, .style = &theme::kSecondaryButton, .width = kWideButton},
      {{0.0f, 1.0f}, {theme::space::kEdge, kRowTop}});
  // This only asks for the early exit; the cash-out itself is bound to the confirm button in the
  // warning below.
  early.button.onClick.Subscribe<&game::EnduranceGUI::Button_CashOutEarly>(&gui);
  gui.Button_CashOut = &early.button.GetObject();

  w::ButtonWidget gold = w::MakeButton(
      frame, "Button_CashOut_Gold",
      {.label = "COLLECT", .icon = Icon::GoldBar, .style = &theme::kGoldButton, .width = kWideButton + 80.0f},
      {{0.5f, 0.5f}, {0.0f, -120.0f}});
  gold.button.onClick.Subscribe<&game::EnduranceGUI::CashOut>(&gui);
  gui.Button_CashOut_Gold = &gold.button.GetObject();
  gold.button.GetObject().SetActive(false);

  w::DialogWidget warning = w::MakeDialog(frame, "CashOutWarning", "CASH OUT?", kWarningSize);
  // The dialog's close button shares its handler with GO FOR GOLD, so dismissing the warning
  // counts as playing on, not as cashing out.
  warning.close.button.onClick.Subscribe<&game::EnduranceGUI::Button_GoForGold>(&gui);
  engine::Text& line = w::MakeLabel(
      warning.body, "line", "Leave now with the cash shot so far, or keep going for the gold at the end.",
      theme::font::kBody, c::kText, {kWarningSize.x - 2.0f * theme::space::kPad, 150.0f},
      {{0.5f, 1.0f}, {0.0f, -10.0f}});
  line.wrap = true;
  // The two choices stand in opposite bottom corners; at 360 and 380 wide they take 740 of the
  // dialog's 900, so wider labels have little room.
  w::ButtonWidget confirm = w::MakeButton(
      warning.body, "Button_CashOut_Confirm",
      {.label = "CASH OUT", .icon = Icon::Cash, .style = &theme::kSecondaryButton, .width = 360.0f},
      {{0.0f, 0.0f}, {0.0f, 0.0f}});
  confirm.button.onClick.Subscribe<&game::EnduranceGUI::CashOut>(&gui);
  w::ButtonWidget onward = w::MakeButton(warning.body, "Button_GoForGold",
                                         {.label = "GO FOR GOLD", .icon = Icon::GoldBar, .width = 380.0f},
                                         {{1.0f, 0.0f}, {0.0f, 0.0f}});
  onward.button.onClick.Subscribe<&game::EnduranceGUI::Button_GoForGold>(&gui);
  gui.CashOutWarning = &warning.root;
  warning.root.SetActive(false);
  return gui;
}

}  // namespace content::screens

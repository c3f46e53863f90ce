/*
 * Builds the menu page that explains the endurance run: a dimmed full-screen root, a safe frame
 * with header and card, and a foot with the play button and countdown. Presses on back and play go
 * straight to the menu hub, while MenuEndurance on the root receives the foot's button, text and
 * countdown. The foot's root is also stored in the hub, and the page root goes back to the caller.
 */
#include "content/screens/endurance_screen.h"

#include "content/screens/mode_foot.h"
#include "content/screens/theme.h"
#include "content/screens/widgets.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/menus/menu_endurance.h"
#include "game/menus/menu_manager.h"

namespace content {
namespace {

namespace w = widgets;
namespace c = theme::colour;
using engine::Color;
using engine::Object;
using engine::TextAnchor;
using engine::Vec2;

// Back button and title both hang from this height, so they move together.
constexpr float kHeaderY = -130.0f;
constexpr Vec2 kCardSize{1100.0f, 420.0f};
constexpr Color kDim = Color::Hex(0x05080c, 0.5f);

// One line of what the run holds: an icon and its words.
void Point(Object& card, int line, Icon icon, Color tone, const char* words) {
  const float y = -70.0f - static_cast<float>(line) * 80.0f;
  w::MakeIcon(card, "icon", icon, 54.0f, tone, {{0.0f, 1.0f}, {theme::space::kPad, y}});
  w::MakeLabel(card, "line", words, theme::font::kBody, c::kText, {kCardSize.x - 200.0f, 60.0f},
               {{0.0f, 1.0f}, {theme::space::kPad + 80.0f, y}}, TextAnchor::MiddleLeft);
}

}  // namespace

Object& BuildEnduranceScreen(Object& canvas, game::menuManager& hub) {
  Object& root = w::MakeStretched(canvas, "MenuEndurance").GetObject();
  auto& dim = root.AddComponent<engine::Image>();
  dim.color = kDim;
  // The dimming is only for looks: its image is kept from being a target for touches.
  dim.raycastTarget = false;
  Object& safe = root.CreateChild("safe");
  theme::ApplySafeFrame(safe.AddComponent<engine::UiRect>());
  // Hidden before MenuEndurance is added, so the component joins an inactive object and gets its
  // three pointers further down.
  root.SetActive(false);
  auto& screen = root.AddComponent<game::MenuEndurance>();

  w::ButtonWidget back =
      w::MakeRoundButton(safe, "Button_Back", Icon::Back, theme::kMinTouch,
                         {{0.0f, 1.0f}, {theme::space::kEdge, kHeaderY}}, theme::kSecondaryButton);
  back.button.onClick.Subscribe<&game::menuManager::enterMain>(&hub);
  w::MakeLabel(safe, "title", "ENDURANCE", theme::font::kTitle, c::kText, {900.0f, 80.0f},
               {{0.5f, 1.0f}, {0.0f, kHeaderY - 10.0f}}, TextAnchor::MiddleCenter, true);

  w::PanelWidget card = w::MakePanel(safe, "card", kCardSize, {{0.5f, 0.5f}, {0.0f, 30.0f}});
  Point(card.root, 0, Icon::Crosshair, c::kAccent,
        "Wave after wave of targets, each until its quota is shot");
  Point(card.root, 1, Icon::Cash, c::kCash, "Keep the cash you shoot, or cash out early");
  Point(card.root, 2, Icon::GoldBar, c::kGold, "Clear the last wave for the gold at the end");
  Point(card.root, 3, Icon::Energy, c::kTextDim, "One run every four hours");

  ModeFoot foot = MakeModeFoot(safe, "MenuEnduranceButtons", "Button_Play_Endurance", "NEXT RUN IN");
  foot.play.onClick.Subscribe<&game::menuManager::Button_Play_Endurance>(&hub);
  // The component gets the button's object, not the button, so it can deal with the whole object
  // at once.
  screen.button_play = &foot.play.GetObject();
  screen.txt_countdown = &foot.countdownText;
  screen.countdown = &foot.countdown;
  hub.MenuEnduranceButtons1 = &foot.root;
  return root;
}

}  // namespace content

// The title screen: the same title block as the boot's splash, placed where the splash had it, so the
// one dissolves into the other; a veil keeps it legible over the bright range.
#include "content/screens/title_screen.h"

#include "content/screens/root_widgets.h"
#include "content/screens/widgets.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/menus/menu_manager.h"

namespace content {

namespace {

namespace w = widgets;
using engine::Color;

constexpr Color kVeilBottom = Color::Hex(0x0d1119, 0.92f);
constexpr Color kVeilTop = Color::Hex(0x27344a, 0.55f);
constexpr float kPlayWidth = 420.0f;
constexpr float kPlayY = 110.0f;  // above the foot of the safe frame

}  // namespace

engine::Object& BuildTitleScreen(engine::Object& parent, game::menuManager& hub) {
  engine::Object& title = w::MakeStretched(parent, "menuSplash").GetObject();
  ui::Backdrop(title, kVeilBottom, kVeilTop);
  ui::TitleBlock(title, look::kTagline, look::kAccent);
  engine::Object& safe = title.CreateChild("safe");
  theme::ApplySafeFrame(safe.AddComponent<engine::UiRect>());
  hub.txt_versionString =
      &w::MakeLabel(safe, "txt_versionString", "", theme::font::kSmall, look::kMutedText, {300.0f, 40.0f},
                    {{0.0f, 0.0f}, {theme::space::kEdge, 4.0f}}, engine::TextAnchor::MiddleLeft);
  w::ButtonWidget play = w::MakeButton(safe, "Button_Play_SplashScreen",
                                       {.label = "PLAY", .icon = Icon::Play, .width = kPlayWidth},
                                       {{0.5f, 0.0f}, {0.0f, kPlayY}});
  play.button.onClick.Subscribe<&game::menuManager::Button_EnterMainFromSplash>(&hub);
  hub.Button_Play_SplashScreen = &play.button.GetObject();
  w::ButtonWidget settings = w::MakeRoundButton(safe, "Button_Enter_Settings", Icon::Gear, theme::kMinTouch,
                                                {{1.0f, 1.0f}, {-theme::space::kEdge, -theme::space::kEdge}},
                                                theme::kSecondaryButton);
  settings.button.onClick.Subscribe<&game::menuManager::Button_Enter_Settings>(&hub);
  hub.menuSplash = &title;
  title.SetActive(false);
  return title;
}

}  // namespace content

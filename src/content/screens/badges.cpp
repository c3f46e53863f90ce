// The blink clock, the loading overlay and the main menu's shortcuts with their badges.
#include "content/screens/badges.h"

#include <iterator>
#include <string>

#include "content/screens/widgets.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/economy/badges.h"
#include "game/menus/menu_challenge.h"
#include "game/menus/menu_manager.h"

namespace content {

namespace {

namespace w = widgets;
namespace c = theme::colour;
using engine::Object;

constexpr float kShortcutGap = 24.0f;
constexpr float kShortcutsTop = -130.0f;  // below the currency bar
constexpr float kShortcutRow = 190.0f;    // from the first row's top to the second's, past the captions
constexpr size_t kFirstRow = 3;
// The top right corner's own tools: two round buttons, their gaps from the edge and between them, and the
// shortcuts' own gap before the first shortcut, so that photo mode does not crowd OPS.
constexpr float kCornerRoom =
    theme::space::kEdge + 2.0f * theme::kMinTouch + theme::space::kGap + 2.0f * kShortcutGap;
constexpr float kBadge = 34.0f;

void BuildBlinkClock(Object& root) { root.AddComponent<game::SynchronizedBlinkController>(); }

void BuildLoadingOverlay(Object& root) {
  root.AddComponent<engine::UiRect>();
  root.AddComponent<engine::Canvas>().sortOrder = kLoadingOverlaySortOrder;
  theme::ConfigureScaler(root.AddComponent<engine::CanvasScaler>());
  auto& overlay = root.AddComponent<game::LoadingScreenOverlay>();
  Object& content = w::MakeStretched(root, "content").GetObject();
  w::MakeBackdrop(content, "backdrop");
  w::PanelWidget panel = w::MakePanel(content, "panel", {720.0f, 240.0f});
  w::MakeIcon(panel.root, "icon", Icon::Arrow, 90.0f, c::kAccent, {{0.0f, 0.5f}, {theme::space::kPad, 0.0f}});
  w::MakeLabel(panel.root, "text", "Opening the page...", theme::font::kHeading, c::kText, {520.0f, 80.0f},
               {{1.0f, 0.5f}, {-theme::space::kPad, 0.0f}}, engine::TextAnchor::MiddleLeft, true);
  overlay.content = content;
  content.SetActive(false);
}

// A mark at a button's corner, which the button's badge blinks on the clock.
Object& Dot(Object& button) {
  engine::Image& dot =
      w::MakeIcon(button, "badge", Icon::Star, kBadge, c::kDanger, {{1.0f, 1.0f}, {6.0f, 6.0f}});
  dot.GetObject().SetActive(false);
  return dot.GetObject();
}

}  // namespace

void AddModeBadges(Object& challengeTab, Object& enduranceTab, game::MenuChallenge* challenge) {
  auto& ready = challengeTab.AddComponent<game::newBlinkChallenges>();
  ready.go_Ready = Dot(challengeTab);
  ready.menuChallenge = challenge;
  // The endurance badge blinks the image of its own object, so its mark stays switched on.
  Object& mark = Dot(enduranceTab);
  mark.SetActive(true);
  mark.AddComponent<game::newBlinkEndurance>();
}

void RegisterBadges() {
  engine::Resources::RegisterPrefab(std::string(kBlinkClockPrefab), BuildBlinkClock);
  engine::Resources::RegisterPrefab(std::string(kLoadingOverlayPrefab), BuildLoadingOverlay);
}

void BuildMenuShortcuts(Object& menuMain, game::menuManager& hub, Object* progress) {
  struct Shortcut {
    const char* name;
    const char* label;
    Icon icon;
  };
  constexpr Shortcut kShortcuts[] = {{"Button_Daily_Rewards", "DAILY", Icon::Chest},
                                     {"Button_Store", "STORE", Icon::GoldBar},
                                     {"Button_Enter_Operations", "OPS", Icon::MapPin},
                                     {"Button_Enter_Achievements", "AWARDS", Icon::Star},
                                     {"Button_Progress", "PROGRESS", Icon::Crosshair}};
  // Two short rows at the top right, leaving the corner itself to the gun's own tools: three shortcuts,
  // then two under the last two.
  Object& column = w::MakeStretched(menuMain, "shortcuts").GetObject();
  engine::Handle<game::menuManager> h(hub);
  constexpr float kStep = theme::kMinTouch + 2.0f * kShortcutGap;
  for (size_t i = 0; i < std::size(kShortcuts); ++i) {
    const Shortcut& s = kShortcuts[i];
    const bool firstRow = i < kFirstRow;
    const float fromRight = firstRow ? float(kFirstRow - 1 - i) : float(std::size(kShortcuts) - 1 - i);
    const float x = -kCornerRoom - fromRight * kStep;
    const float y = kShortcutsTop - (firstRow ? 0.0f : kShortcutRow);
    w::ButtonWidget b = w::MakeRoundButton(column, s.name, s.icon, theme::kMinTouch, {{1.0f, 1.0f}, {x, y}},
                                           theme::kSecondaryButton);
    w::MakeLabel(column, std::string(s.name) + "_caption", s.label, theme::font::kSmall, c::kText,
                 {kStep, 36.0f}, {{1.0f, 1.0f}, {x + kShortcutGap, y - theme::kMinTouch - 2.0f}},
                 engine::TextAnchor::MiddleCenter, true)
        .effect = engine::TextEffect::Outline;
    const std::string name = s.name;
    if (name == "Button_Daily_Rewards")
      b.button.onClick.Subscribe<&game::menuManager::Button_Daily_Rewards>(&hub);
    if (name == "Button_Store") b.button.onClick.Subscribe<&game::menuManager::enterIAP>(&hub);
    if (name == "Button_Enter_Operations")
      b.button.onClick.Subscribe(&hub, [h] {
        if (h) h->Button_Enter_Operations(false, false);
      });
    if (name == "Button_Enter_Achievements") {
      b.button.onClick.Subscribe(&hub, [h] {
        if (h) h->Button_Enter_Achievements(false);
      });
      b.button.GetObject().AddComponent<game::newBlinkOps>().go_blinkyThing = Dot(b.button.GetObject());
    }
    if (name == "Button_Progress" && progress)
      b.button.onClick.Subscribe(&hub, [p = engine::Handle<Object>(*progress)] {
        if (p) p->SetActive(true);
      });
  }
}

}  // namespace content

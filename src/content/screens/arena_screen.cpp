/*
 * Builds the arena menu as a hidden, stretched root holding a title, a back button, one panel of
 * boss cards per entry in kPages, two arrows and a fight button. The panels lie on top of each
 * other with only the first switched on, and the arrows ask the MenuArena component to change
 * between them. BuildArenaScreen gives that component its panels and arrows, then gives the hub
 * the root object.
 */
#include "content/screens/arena_screen.h"

#include <string>

#include "content/screens/theme.h"
#include "content/screens/widgets.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/menus/menu_arena.h"
#include "game/menus/menu_manager.h"

namespace content {
namespace {

namespace w = widgets;
namespace c = theme::colour;
using engine::Object;
using engine::TextAnchor;
using engine::Vec2;

constexpr float kEdge = theme::space::kEdge;
constexpr float kPad = theme::space::kPad;
constexpr float kGap = theme::space::kGap;
// The drop from the top of the safe frame that keeps the title and the back button clear of the
// top bar.
constexpr float kBelowTopBar = 130.0f;
constexpr Vec2 kPageSize{1000.0f, 560.0f};
constexpr Vec2 kCardSize{920.0f, 130.0f};

// The bosses of one page.
struct Boss {
  const char* name;
  const char* line;
  Icon icon;
};
struct BossPage {
  const char* title;
  // BuildPage reads exactly three bosses, so each page must fill all three; an omitted one would
  // have null texts.
  Boss bosses[3];
};
// The page count is taken from this array, so a new round needs only a new row. Row order is page
// order.
constexpr BossPage kPages[] = {
    {"ROUND ONE",
     {{"THE PACK", "Three SoldierBots at a walk", Icon::Crosshair},
      {"THE RUSH", "Four at a jog", Icon::Fire},
      {"THE CHOPPER", "Slow, and hard to stop", Icon::Boost}}},
    {"ROUND TWO",
     {{"THE FLANK", "They come from both sides", Icon::Arrow},
      {"THE WALL", "Heavy armour in a line", Icon::Lock},
      {"THE BRUTE", "One hit is never enough", Icon::Fire}}},
    {"ROUND THREE",
     {{"THE SPRINT", "Fast and low", Icon::Energy},
      {"THE SWARM", "More than you can count", Icon::Crosshair},
      {"THE GIANT", "The arena's champion", Icon::Star}}},
};

Object& BuildPage(Object& parent, const BossPage& page, int index) {
  w::PanelWidget panel =
      w::MakePanel(parent, "BossList" + std::to_string(index), kPageSize, {{0.5f, 0.5f}, {0.0f, -40.0f}});
  w::MakeLabel(panel.root, "title", page.title, theme::font::kHeading, c::kAccent,
               {kPageSize.x - 2 * kPad, 60.0f}, {{0.5f, 1.0f}, {0.0f, -kPad + 10.0f}},
               TextAnchor::MiddleCenter, true);
  for (int i = 0; i < 3; ++i) {
    const Boss& b = page.bosses[i];
    // Offsets are negative because they hang from the panel's top edge. Each card sits its own
    // height, 130, plus half a gap below the last.
    const float y = -kPad - 70.0f - float(i) * (kCardSize.y + kGap * 0.5f);
    w::MakeCard(panel.root, std::string("boss") + std::to_string(i), b.icon, c::kDanger, b.name, b.line,
                kCardSize, {{0.5f, 1.0f}, {0.0f, y}});
  }
  // All pages share one place, so just the first may start visible.
  panel.root.SetActive(index == 0);
  return panel.root;
}

}  // namespace

game::MenuArena& BuildArenaScreen(Object& canvas, game::menuManager& hub) {
  Object& root = w::MakeStretched(canvas, "MenuArena").GetObject();
  Object& safe = w::MakeStretched(root, "safe").GetObject();
  theme::ApplySafeFrame(*safe.GetComponent<engine::UiRect>());
  auto& arena = root.AddComponent<game::MenuArena>();

  w::MakeLabel(safe, "title", "ARENA", theme::font::kTitle, c::kText, {600.0f, 80.0f},
               {{0.5f, 1.0f}, {0.0f, -kBelowTopBar - 10.0f}}, TextAnchor::MiddleCenter, true)
      .effect = engine::TextEffect::Outline;
  w::ButtonWidget back = w::MakeRoundButton(safe, "Button_Back", Icon::Back, theme::kMinTouch,
                                            {{0.0f, 1.0f}, {kEdge, -kBelowTopBar}}, theme::kSecondaryButton);
  // Back goes to the hub, whereas the arrows and the fight button go to the arena component.
  back.button.onClick.Subscribe<&game::menuManager::Button_EnterGun>(&hub);

  for (int i = 0; i < int(std::size(kPages)); ++i) arena.BossLists.push_back(&BuildPage(safe, kPages[i], i));

  // The arrows either side of the page; the left one points back by a half turn.
  const float arrowX = kPageSize.x * 0.5f + kGap + theme::kMinTouch * 0.5f;
  // The arrow's centre is half the page, 500, plus a gap and half a button from the middle, so its
  // inner edge clears the page by one gap.
  w::ButtonWidget left = w::MakeRoundButton(safe, "nav_Left", Icon::Arrow, theme::kMinTouch,
                                            {{0.5f, 0.5f}, {-arrowX, -40.0f}}, theme::kSecondaryButton);
  // Only the icon is turned, not the button, and only if the button has one.
  if (left.icon) left.icon->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
  // The handle is checked at each click, so a click that finds no arena does nothing. False is
  // sent from the left arrow, true from the right.
  left.button.onClick.Subscribe([h = engine::Handle<game::MenuArena>(&arena)] {
    if (game::MenuArena* a = h.Get()) a->ChangeBossList(false);
  });
  w::ButtonWidget right = w::MakeRoundButton(safe, "nav_Right", Icon::Arrow, theme::kMinTouch,
                                             {{0.5f, 0.5f}, {arrowX, -40.0f}}, theme::kSecondaryButton);
  right.button.onClick.Subscribe([h = engine::Handle<game::MenuArena>(&arena)] {
    if (game::MenuArena* a = h.Get()) a->ChangeBossList(true);
  });
  // The component holds the arrows' objects, not their Button components.
  arena.nav_Left = &left.button.GetObject();
  arena.nav_Right = &right.button.GetObject();

  w::ButtonWidget play =
      w::MakeButton(safe, "Button_Play_Arena", {.label = "FIGHT", .icon = Icon::Play, .width = 460.0f},
                    {{1.0f, 0.0f}, {-kEdge, kEdge}});
  play.button.onClick.Subscribe<&game::MenuArena::Button_Play_Arena>(&arena);

  // The first page keeps its own switch on, so showing the root is enough to show it.
  root.SetActive(false);
  // The hub gets the object to show or hide, while the caller gets the component.
  hub.MenuArena = &root;
  return arena;
}

}  // namespace content

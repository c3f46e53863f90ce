/*
 * Assembles the menu tutorial from one MenuTutorial component, four guide appearances and six
 * message panels. BuildMenuTutorial creates the component first, because every guide and panel
 * button is wired to it, and then stores each finished object in the component's fields. Presses
 * travel back through member function pointers: a panel button calls a MenuTutorial method, while
 * a guide's button calls a JonesGui one. The panels are built hidden, so building alone puts none
 * of them on screen.
 */
#include "content/screens/guide_menu.h"

#include <string>

#include "content/screens/guide.h"
#include "content/screens/theme.h"
#include "content/screens/widgets.h"
#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/menus/menu_manager.h"
#include "game/menus/menu_settings.h"
#include "game/menus/menu_tutorial.h"
#include "game/presentation/guide.h"

namespace content {
namespace {

namespace w = widgets;
namespace c = theme::colour;
using engine::Object;
using game::JonesGui;
using game::MenuTutorial;
using screens::GuideEnd;

// One of the upgrade guide's panels: a line and the button that leads on.
struct Panel {
  // Names the panel object and, with "Button_" in front, its button.
  const char* name;
  const char* title;
  const char* line;
  const char* button;
  // Called on the tutorial when the panel's button is clicked.
  void (MenuTutorial::*press)();
};
// Row order matters: BuildMenuTutorial assigns the built panels to the tutorial's fields by index,
// so swapping two rows here would swap the panels behind two fields.
constexpr Panel kUpgradePanels[] = {
    {"gui_gunUpgradeUnlocked", "UPGRADES UNLOCKED", "Your cash can make the usp stronger.", "SHOW ME",
     &MenuTutorial::Button_GunUpgradeUnlocked},
    {"gui_gunUpgradeUnlocked2", "THE UPGRADE SCREEN", "Each part of the gun upgrades on its own.", "NEXT",
     &MenuTutorial::Button_GunUpgradeUnlocked2},
    {"gui_gunUpgradeUnlocked3", "POWER FIRST", "More power brings SoldierBots down in fewer shots.", "NEXT",
     &MenuTutorial::Button_GunUpgradeUnlocked3},
    {"gui_gunUpgradeUnlocked4", "ON THE HOUSE", "Here is the cash for your first upgrade.", "NEXT",
     &MenuTutorial::Button_GunUpgradeUnlocked4},
    {"gui_gunUpgradeUnlocked5", "MISSIONS", "Upgraded parts open new missions. Go get them!", "GOT IT",
     &MenuTutorial::Button_GunUpgradeUnlocked5},
};

// Builds one hidden panel under the canvas and returns its root for the caller to store in the
// tutorial. It reads `p` only during the call and keeps no reference to it.
Object& PanelOf(Object& canvas, MenuTutorial& tutorial, const Panel& p) {
  w::PanelWidget panel = w::MakePanel(canvas, p.name, {1100.0f, 360.0f}, {{0.5f, 0.5f}, {0.0f, -160.0f}});
  w::MakeLabel(panel.root, "title", p.title, theme::font::kTitle, c::kAccent, {1000.0f, 80.0f},
               {{0.5f, 1.0f}, {0.0f, -30.0f}}, engine::TextAnchor::MiddleCenter, true);
  engine::Text& line = w::MakeLabel(panel.root, "line", p.line, theme::font::kBody, c::kText,
                                    {1000.0f, 90.0f}, {{0.5f, 1.0f}, {0.0f, -130.0f}});
  line.wrap = true;
  w::ButtonWidget b = w::MakeButton(panel.root, std::string("Button_") + p.name,
                                    {.label = p.button, .width = 420.0f}, {{0.5f, 0.0f}, {0.0f, 30.0f}});
  // The click handler holds a handle instead of a pointer, so a click after the tutorial is gone
  // finds null and does nothing. The method pointer is copied out as well, because capturing `p`
  // by reference would leave it dangling when the row is a local, as the variant panel's is.
  const engine::Handle<MenuTutorial> handle(&tutorial);
  const auto press = p.press;
  b.button.onClick.Subscribe(&tutorial, [handle, press] {
    if (MenuTutorial* t = handle.Get()) (t->*press)();
  });
  panel.root.SetActive(false);
  return panel.root;
}

// A guide of the menu: when he goes, the menu's interface comes back.
screens::Guide MenuGuide(Object& canvas, game::menuManager& hub, MenuTutorial& tutorial, const char* name,
                         const char* state, std::vector<screens::GuideLine> lines) {
  // The one button ends the guide itself through DestroyJones, so the speech only has to hold on
  // its last line, which is what GuideEnd::Wait does.
  screens::Guide g = screens::BuildGuide(
      canvas, {.name = name,
               .speech = {.state = state,
                          .lines = std::move(lines),
                          .buttons = {{"Button_GuideDone", "GOT IT", &JonesGui::DestroyJones}},
                          .end = GuideEnd::Wait}});
  // BuildGuide knows nothing of the menu, so these links are added afterwards, the same for each
  // of the four guides.
  g.gui.menuManager = &hub;
  g.gui.menuTutorial = &tutorial;
  g.gui.isShowMainGui = true;
  return g;
}

}  // namespace

MenuTutorial& BuildMenuTutorial(engine::Scene& scene, game::menuManager& hub) {
  Object& canvas = screens::BuildGuideCanvas(scene);
  auto& tutorial = scene.CreateObject("MenuTutorial").AddComponent<MenuTutorial>();
  tutorial.menuManager = &hub;
  // Read once at this point, so the hub must have its canvasGroup before this function is called.
  tutorial.canvasGroupGui = hub.canvasGroup;

  screens::Guide first = MenuGuide(canvas, hub, tutorial, "Jones1", "jones_ui_Menu_1",
                                   {{"Welcome to the base, soldier! This is where you plan your next move."},
                                    {"Press PLAY for the stage map. Every win pays cash for upgrades."}});
  // Set for the welcome guide only; the other three keep the component's default.
  first.gui.isSetUspAfterTutorial = true;
  tutorial.Jones1 = &first.root;
  tutorial.anim_Jones1 = &first.anim;
  // Three guides use the same state name. They don't clash, because each appearance has an
  // animator of its own.
  screens::Guide upgrade = MenuGuide(canvas, hub, tutorial, "Jones2", "jones_ui_usp50_2",
                                     {{"You've earned enough to make your gun stronger. Let's upgrade it!"}});
  tutorial.Jones2 = &upgrade.root;
  tutorial.anim_Jones2 = &upgrade.anim;
  screens::Guide variant = MenuGuide(canvas, hub, tutorial, "Jones2b", "jones_ui_usp50_2",
                                     {{"Guns come in variants. A better variant opens harder sectors."}});
  tutorial.Jones2b = &variant.root;
  tutorial.anim_Jones2b = &variant.anim;
  screens::Guide boss =
      MenuGuide(canvas, hub, tutorial, "Jones3", "jones_ui_usp50_2",
                {{"A boss waits at the end of this sector. Upgrade before you take it on!"}});
  tutorial.Jones3 = &boss.root;
  tutorial.anim_Jones3 = &boss.anim;

  // Filled in table order, one entry for each row. The five assignments below must keep step with
  // the table: a sixth row would be built but stored nowhere, and with four rows panels[4] would
  // lie past the end.
  Object* panels[std::size(kUpgradePanels)];
  for (size_t i = 0; i < std::size(kUpgradePanels); ++i)
    panels[i] = &PanelOf(canvas, tutorial, kUpgradePanels[i]);
  tutorial.gui_gunUpgradeUnlocked = panels[0];
  tutorial.gui_gunUpgradeUnlocked2 = panels[1];
  tutorial.gui_gunUpgradeUnlocked3 = panels[2];
  tutorial.gui_gunUpgradeUnlocked4 = panels[3];
  tutorial.gui_gunUpgradeUnlocked5 = panels[4];
  // This panel stands outside the table because it isn't a step of the upgrade sequence, and it
  // may be a local since PanelOf copies what its click handler needs.
  const Panel variantPanel{"gui_gunVariant", "GUN VARIANTS",
                           "Buy a variant in the store to open the next sectors.", "GOT IT",
                           &MenuTutorial::Button_GunVariant};
  tutorial.gui_gunVariant = &PanelOf(canvas, tutorial, variantPanel);
  // The settings' tutorials-off switch hides the overlays still up.
  if (Object* settings = hub.menuSettings.Get())
    if (auto* s = settings->GetComponent<game::MenuSettings>()) s->menuTutorail = &tutorial;
  return tutorial;
}

}  // namespace content

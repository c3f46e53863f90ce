// "sc_menuMain" as it stands until the menu hub is built: the title on the themed backdrop and the line
// "Main menu", so the boot has somewhere to end.
#include "content/screens/boot_screens.h"
#include "content/screens/boot_theme.h"
#include "content/screens/ui_build.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"

namespace content {

namespace {

void BuildMenu(engine::Scene& scene) {
  engine::Object& canvas = ui::ScreenCanvas(scene.CreateObject("MenuCanvas"), 0);
  ui::Backdrop(canvas, theme::kSkyBottom, theme::kSkyTop);
  engine::Object& card = ui::Place(canvas, "TitleCard", {0.5f, 0.5f}, {900, 360}, {0, 40});
  ui::Panel(card, theme::kPanel, theme::kPanelRadius);
  auto& title =
      ui::Label(card, "Title", "POLVAR", 130.0f, theme::kText, {0.5f, 0.5f}, {860, 170}, {0, 50}, true);
  title.effect = engine::TextEffect::Shadow;
  title.effectDistance = {0.0f, -5.0f};
  engine::Object& rule = ui::Place(card, "Rule", {0.5f, 0.5f}, {160, 6}, {0, -45});
  ui::Panel(rule, theme::kAccent, 3);
  ui::Label(card, "Subtitle", "Main menu", 44.0f, theme::kMutedText, {0.5f, 0.5f}, {860, 70}, {0, -100});
}

}  // namespace

void RegisterMenuPlaceholderScene() { engine::Scenes::Register("sc_menuMain", BuildMenu); }

}  // namespace content

/*
 * Assembles the stage's interface from the separate builders and joins the parts that refer to
 * each other. The canvas is off while this happens and goes on at the end, so no component wakes
 * to find a link still unset. A separate function registers the crosshair sprites under the names
 * they are loaded by.
 */
#include "content/screens/stage_gui.h"

#include "content/screens/boost_panel.h"
#include "content/screens/icons.h"
#include "content/screens/stage_briefing.h"
#include "content/screens/stage_dialogs.h"
#include "content/screens/stage_hud.h"
#include "content/screens/widgets.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/ui/sprite.h"
#include "game/economy/boost_refill.h"
#include "game/presentation/hud.h"
#include "game/presentation/menu_briefing.h"
#include "game/presentation/stage_menus.h"
#include "game/stage/scene_manager.h"

namespace content::screens {

namespace {
// The crosshair looks a player can choose, by the name the settings store.
constexpr const char* kCrosshairs[] = {"circledot"};
}  // namespace

StageGui BuildStageGui(game::sceneManager* controller, const std::string& information) {
  widgets::ScreenRoot screen = widgets::MakeScreen("GUI");
  engine::Object& canvas = screen.canvas;
  canvas.SetLabel("GUI");
  // Everything wakes together once it is wired.
  canvas.SetActive(false);

  StageHudParts hud = BuildStageHud(canvas, screen.safe, information);
  game::MenuBriefing& briefing = BuildStageBriefing(canvas);
  // The boost panel takes the briefing as an argument, so the card has to be built first.
  briefing.BoostStore = &BuildBoostPanel(canvas, briefing).GetObject();
  game::PauseMenu& pause = BuildPauseScreen(canvas);
  game::PromptAbort& abort = BuildAbortPrompt(canvas);
  game::FailMenu& fail = BuildFailScreen(canvas, abort);
  BuildVariantPrompt(canvas);
  // The prompt asks over the card and the fail screen alike.
  abort.GetObject().GetTransform().SetAsLastSibling();
  hud.hud.menuBriefing = &briefing.GetObject();
  briefing.Prompt_Abort = &abort.GetObject();
  // Set before the canvas goes on, so that the link is there when the components wake; without a
  // controller it is skipped.
  if (controller) controller->gui = &canvas;

  canvas.SetActive(true);
  return {canvas, hud.hud, hud.damage, hud.flasher, briefing, pause, fail, abort};
}

// Each name in the list gets its own path, such as "Crosshair/circledot".
void RegisterStageScreens() {
  for (const char* name : kCrosshairs)
    engine::Resources::Register<engine::Sprite>(std::string("Crosshair/") + name,
                                                [] { return content::IconSprite(content::Icon::Crosshair); });
}

}  // namespace content::screens

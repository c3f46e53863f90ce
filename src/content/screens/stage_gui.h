#pragma once
// The whole interface of a stage scene: one canvas labelled "GUI" holding the HUD, the briefing card, the
// pause and fail screens and the abort prompt, each wired to the others as the stage expects.
#include <string>

namespace engine {
class Object;
}  // namespace engine

namespace game {
class FailMenu;
class Flasher;
class HUD;
class HUDDamageDisplay;
class MenuBriefing;
class PauseMenu;
class PromptAbort;
class sceneManager;
}  // namespace game

namespace content::screens {

struct StageGui {
  engine::Object& canvas;
  game::HUD& hud;
  game::HUDDamageDisplay& damage;
  game::Flasher& flasher;
  game::MenuBriefing& briefing;
  game::PauseMenu& pause;
  game::FailMenu& fail;
  game::PromptAbort& abort;
};

// Builds the stage's interface and hands it to the controller (its `gui`). Build the controller first: the
// HUD and the briefing look it up when they wake. `information` is the line the HUD shows during the
// countdown.
StageGui BuildStageGui(game::sceneManager* controller, const std::string& information = "GET READY");

// Registers what the stage's interface loads by name: the crosshair looks under "Crosshair/".
void RegisterStageScreens();

}  // namespace content::screens

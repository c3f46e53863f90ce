#pragma once
// The stage's heads-up display in the one theme: the touch controls of both hands (the layout of the
// player's hand is active), the counters, the clock, the magazine, the message slots, the floating
// numbers, the crosshair and the full-screen flash, wired to the HUD's operations.
#include <string>

namespace engine {
class Object;
}  // namespace engine

namespace game {
class Flasher;
class HUD;
class HUDDamageDisplay;
}  // namespace game

namespace content::screens {

// What the HUD builder made.
struct StageHudParts {
  engine::Object& root;  // the object "HUD" (label "HUD")
  game::HUD& hud;
  game::HUDDamageDisplay& damage;
  game::Flasher& flasher;
};

// Builds the HUD under a stage's GUI canvas and its safe frame. The HUD wakes with the GUI, so the
// caller builds the GUI switched off and switches it on once everything is in place. `information` is
// the line shown during the countdown.
StageHudParts BuildStageHud(engine::Object& canvas, engine::Object& safe, const std::string& information);

}  // namespace content::screens

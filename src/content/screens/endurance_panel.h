#pragma once
// The endurance run's panel over the stage interface: the wave row (nine waves, or three on the first
// run) with the gold wave at its end, the early cash-out with its warning, and the gold cash-out.
namespace engine {
class Object;
}  // namespace engine

namespace game {
class EnduranceGUI;
class HUD;
class sceneManager;
}  // namespace game

namespace content::screens {

// Builds the panel under the stage's canvas and wires it to the controller and the HUD.
game::EnduranceGUI& BuildEndurancePanel(engine::Object& canvas, game::sceneManager& controller,
                                        game::HUD* hud);

}  // namespace content::screens

#pragma once
// The gauntlet stand of the menu scene: the first run's four guns, each marked ready or too low against the
// run's recommended level, and the button that starts the run.
namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace game {
class MenuGauntlet;
class menuManager;
}  // namespace game

namespace content {

// Builds the stand under `canvas` (stretched over it, hidden), with its camera poses beside the menu
// camera; sets hub.menuGauntlet.
game::MenuGauntlet& BuildGauntletScreen(engine::Object& canvas, game::menuManager& hub,
                                        engine::Camera& camera);

}  // namespace content

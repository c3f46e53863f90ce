#pragma once
// The mode chooser of the menu scene: five pages (the campaign with the gauntlet, the waves, the arena,
// the daily challenge and the endurance run), each leading to its mode, and the main menu's button that
// opens it.
namespace engine {
class Object;
}  // namespace engine

namespace game {
class MenuEnter;
class menuManager;
}  // namespace game

namespace content {

// Builds the chooser under `canvas` (stretched over it, hidden), wired to the hub; sets hub.MenuEnter.
game::MenuEnter& BuildModeScreens(engine::Object& canvas, game::menuManager& hub);

}  // namespace content

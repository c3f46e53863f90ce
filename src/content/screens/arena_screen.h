#pragma once
// The arena screen of the menu scene: pages of the arena's bosses between two arrows, and the fight button.
namespace engine {
class Object;
}  // namespace engine

namespace game {
class MenuArena;
class menuManager;
}  // namespace game

namespace content {

// Builds the screen under `canvas` (stretched over it, hidden), wired to the hub; sets hub.MenuArena.
game::MenuArena& BuildArenaScreen(engine::Object& canvas, game::menuManager& hub);

}  // namespace content

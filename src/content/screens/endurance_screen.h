#pragma once
// The endurance screen of the menu: what the run is, its play button or the countdown to the next run,
// and the way back to the main menu.
namespace engine {
class Object;
}  // namespace engine

namespace game {
class menuManager;
}  // namespace game

namespace content {

// Builds the screen under the menu canvas, hidden, and returns its root for the hub.
engine::Object& BuildEnduranceScreen(engine::Object& canvas, game::menuManager& hub);

}  // namespace content

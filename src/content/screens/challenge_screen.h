#pragma once
// The daily challenge screen of the menu: twenty day tiles, the play button or the countdown to the next
// challenge, and the way back to the main menu.
namespace engine {
class Object;
}  // namespace engine

namespace game {
class menuManager;
}  // namespace game

namespace content {

// Builds the screen under the menu canvas, hidden, and returns its root for the hub.
engine::Object& BuildChallengeScreen(engine::Object& canvas, game::menuManager& hub);

}  // namespace content

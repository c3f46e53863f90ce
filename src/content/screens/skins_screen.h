#pragma once
// The skins screen of the menu: the overview of the four worn skins with a button for each kind, and the
// grid of one kind's twenty skins with the new-skin roulette, the random tint and the way back.
namespace engine {
class Object;
}  // namespace engine

namespace game {
class AudioManager;
class menuManager;
}  // namespace game

namespace content {

// Builds the screen under `canvas` (hidden), wired to the hub (its skins fields), and returns it.
engine::Object& BuildSkinsScreen(engine::Object& canvas, game::menuManager& hub, game::AudioManager* board);

}  // namespace content

#pragma once
// The title screen of the menu scene: the game's emblem and name over the range, and Play.
namespace engine {
class Object;
}  // namespace engine

namespace game {
class menuManager;
}  // namespace game

namespace content {

// Builds the title under `parent` (stretched over it) and wires its Play to the hub; returns its root.
engine::Object& BuildTitleScreen(engine::Object& parent, game::menuManager& hub);

}  // namespace content

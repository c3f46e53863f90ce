#pragma once
// The part upgrade screen of the menu: five part buttons down the left with their levels, the six stat
// bars on the right, the buy panel beneath the gun with its cash and gold prices, and the ways to the
// skins screen and the variant store. It also gives the main menu its way in.
namespace engine {
class Object;
}  // namespace engine

namespace game {
class AudioManager;
class menuManager;
}  // namespace game

namespace content {

namespace models {
struct Armoury;
}

// Builds the screen under `canvas`, wires it to the hub (its screen and upgradeGun fields) and returns it.
engine::Object& BuildUpgradeScreen(engine::Object& canvas, game::menuManager& hub, game::AudioManager* board,
                                   const models::Armoury& armoury);

}  // namespace content

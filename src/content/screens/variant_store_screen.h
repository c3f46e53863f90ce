#pragma once
// The variant store of the menu: the offered variant's name, its gold price and the buy and close buttons,
// beneath the gun that wears the variant.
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

// Builds the store under `canvas` (hidden), wired to the hub and to the guns on their stands, and returns
// the screen.
engine::Object& BuildVariantStoreScreen(engine::Object& canvas, game::menuManager& hub,
                                        game::AudioManager* board, const models::Armoury& armoury);

}  // namespace content

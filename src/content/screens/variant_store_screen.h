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

// Builds the store under `canvas` (hidden), wired to the hub, and returns the screen.
engine::Object& BuildVariantStoreScreen(engine::Object& canvas, game::menuManager& hub,
                                        game::AudioManager* board);

}  // namespace content

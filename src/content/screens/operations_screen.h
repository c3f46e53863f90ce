#pragma once
// The operations and achievements screen of the menu scene: the daily page with its three operation cards,
// the daily mastery card and the countdown to 04:00, and the achievements page with one card per
// achievement in a scrolling list.
namespace engine {
class Object;
}
namespace game {
class AudioManager;
class menuManager;
}  // namespace game

namespace content {

// Builds the screen under the menu canvas, hidden, and hands it to the hub as menuOperations.
engine::Object& BuildOperationsScreen(engine::Object& canvas, game::menuManager& hub,
                                      game::AudioManager* board);

}  // namespace content

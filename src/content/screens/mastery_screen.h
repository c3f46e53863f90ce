#pragma once
// The prompt that pays a mastered sector's gold, over the menu.
namespace engine {
class Object;
}
namespace game {
class SectorMasteryPrompt;
class menuManager;
}  // namespace game

namespace content {

// Builds the prompt under the menu canvas, hidden; the hub's sector-mastered event shows it, and closing
// it ends the hub's menu event.
game::SectorMasteryPrompt& BuildMasteryPrompt(engine::Object& canvas, game::menuManager& hub);

}  // namespace content

#pragma once
// The prompt that pays a mastered sector's gold, over the menu.
namespace engine {
class Object;
}
namespace game {
class SectorMasteryPrompt;
}

namespace content {

// Builds the prompt under the menu canvas, hidden; the hub's sector-mastered event shows it.
game::SectorMasteryPrompt& BuildMasteryPrompt(engine::Object& canvas);

}  // namespace content

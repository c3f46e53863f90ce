#pragma once
// The loot screen of a stage with chests: a reward card along the bottom of the screen for each kind of
// reward (cash, gold, a gun, a keycard) with the amount and a collect button that takes one bundle out
// of the open chest per tap. The chests show it when the first of them opens.
namespace engine {
class Object;
}

namespace game {
class MenuLoot;
}

namespace content {

inline constexpr const char* kLootScreenName = "--MENU_LOOT--";

// The loot screen under `gui` (the stage's scaled canvas); it hides itself when it wakes.
game::MenuLoot& BuildLootScreen(engine::Object& gui);

}  // namespace content

#pragma once
// The progress screen of the menu: the current gun's three progress circles, every gun's stage and part
// levels, the balances, the keycards and the play time, and the button that copies the summary.
namespace engine {
class Object;
}

namespace content {

// Builds the screen under the menu canvas, hidden; the main menu's progress shortcut shows it.
engine::Object& BuildProgressScreen(engine::Object& canvas);

}  // namespace content

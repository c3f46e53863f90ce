#pragma once
// The stage's small screens in the one theme: the pause screen with its settings, the fail screen with
// Retry and Home, and the prompt that asks before the stage is left for the menu.
namespace engine {
class Object;
}  // namespace engine

namespace game {
class FailMenu;
class PauseMenu;
class PromptAbort;
}  // namespace game

namespace content::screens {

// Each builder makes its screen under the GUI canvas, switched off, with its buttons wired.
game::PromptAbort& BuildAbortPrompt(engine::Object& canvas);
game::FailMenu& BuildFailScreen(engine::Object& canvas, game::PromptAbort& prompt);
game::PauseMenu& BuildPauseScreen(engine::Object& canvas);

}  // namespace content::screens

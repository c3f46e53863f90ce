#pragma once
// The stage's small screens in the one theme: the pause screen with its settings, the fail screen with
// Retry and Home, the post-fail variant offer, and the prompt that asks before the stage is left for the
// menu.
namespace engine {
class Object;
}  // namespace engine

namespace game {
class FailMenu;
class MenuVariantPrompt;
class PauseMenu;
class PromptAbort;
}  // namespace game

namespace content::screens {

// Each builder makes its screen under the GUI canvas, switched off, with its buttons wired.
game::PromptAbort& BuildAbortPrompt(engine::Object& canvas);
game::FailMenu& BuildFailScreen(engine::Object& canvas, game::PromptAbort& prompt);
game::PauseMenu& BuildPauseScreen(engine::Object& canvas);
// The offer of the gun's next variant that a failed stage may show before its fail screen.
game::MenuVariantPrompt& BuildVariantPrompt(engine::Object& canvas);

}  // namespace content::screens

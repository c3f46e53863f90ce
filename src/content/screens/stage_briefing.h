#pragma once
// The briefing card the stage opens on: the gun and stage, the stage's task, how it is scored, Ready and
// Abort; then the 3-2-1 countdown or the boss intro.
namespace engine {
class Object;
}  // namespace engine

namespace game {
class MenuBriefing;
}  // namespace game

namespace content::screens {

// Builds the card under the GUI canvas, switched off: the HUD switches it on when it wakes. The abort
// prompt is wired by the caller.
game::MenuBriefing& BuildStageBriefing(engine::Object& canvas);

}  // namespace content::screens

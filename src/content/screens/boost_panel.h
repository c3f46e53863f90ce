#pragma once
// The boost on a stage's screen: the meters, cooldown shades and shines of both hands' boost buttons, the
// ring round the crosshair while a boost runs, the BoostManager that keeps them; and the refill panel the
// briefing offers before the stage when the boost is low.
#include <memory>

namespace engine {
class Object;
class Sprite;
}  // namespace engine

namespace game {
class BoostManager;
class Flasher;
class MenuBriefing;
class StoreBoosts;
}  // namespace game

namespace content::screens {

// Dresses the two boost buttons, adds the middle ring to the canvas and the BoostManager under `hudRoot`,
// and binds both buttons to it.
game::BoostManager& BuildBoostControls(engine::Object& hudRoot, engine::Object& canvas,
                                       engine::Object& rightButton, engine::Object& leftButton,
                                       game::Flasher& flasher);

// The full-screen flash's picture: lighter in the middle, so the boost's lasting tint frames the aim
// rather than hiding it, and every flash reads as light on the eye's edge.
std::shared_ptr<engine::Sprite> FlashVignette();

// The refill panel under the canvas, switched off; the briefing pops it in and it hands back to it.
game::StoreBoosts& BuildBoostPanel(engine::Object& canvas, game::MenuBriefing& briefing);

}  // namespace content::screens

#pragma once
// Tweens of a rect's anchored position, the way the stage's panels and messages slide and shake.
#include "engine/base/math.h"
#include "engine/tween/tween.h"

namespace engine {
class UiRect;
}

namespace game {

// Slides `rect` to the anchored position `end` over `seconds`; the tween ends with the rect.
engine::Tween TweenAnchored(engine::UiRect& rect, engine::Vec2 end, float seconds);

// Knocks a panel a whole number of units, up to `reach` each way, off its `home` and springs it back over
// `seconds`, as tween `id` (a shake still under way is cut short first).
void ShakePanel(engine::UiRect& rect, engine::Vec2 home, int reach, float seconds, const char* id);

}  // namespace game

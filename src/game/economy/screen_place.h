#pragma once
// Where a screen element rests, and moves of it. An element with a rectangle is placed by its anchored
// position in canvas units, which the interface layout keeps whatever the screen's size; anything else by
// its world position. Screens that slide panels in and out record and move places through these.
#include "engine/base/math.h"
#include "engine/tween/tween.h"

namespace engine {
class Object;
}

namespace game {

// The element's place now.
engine::Vec3 PlaceOf(const engine::Object& element);
// Puts the element at a place at once.
void SetPlace(engine::Object& element, engine::Vec3 place);
// Moves the element to a place over `seconds`; the tween is owned by the element.
engine::Tween MovePlace(engine::Object& element, engine::Vec3 place, float seconds);

}  // namespace game

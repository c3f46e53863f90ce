#pragma once
// Clips the graphics of its object and of everything beneath to its rectangle, on screen and for
// touches (a scroll view's viewport). Nested masks clip to their overlap.
#include "engine/scene/component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine

#pragma once
// The banner of a stage with robots: it names each wave and counts the robots left, with the warning that
// lights while a robot is close. It stands under the HUD and the stage's menus, so that a warning still lit
// when the stage ends never covers the fail or result screen.
#include "engine/scene/handle.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace content {

struct WaveBanner {
  engine::Handle<engine::Object> panel, warning;
  engine::Handle<engine::Text> title, subtitle, count;
};

// The banner under `gui` (the stage's scaled canvas), hidden parts and all; the wave managers drive it.
WaveBanner BuildWaveBanner(engine::Object& gui);

}  // namespace content

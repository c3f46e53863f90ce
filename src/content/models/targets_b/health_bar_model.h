#pragma once
// The small bar that floats above a target or a body with health: a world canvas with a dark frame, a
// dim track and a green fill that the bar component drains. It starts hidden until the first hit shows.
#include "engine/base/math.h"
#include "engine/scene/object.h"

namespace engine {
class Image;
}

namespace content::models {

// The bar's world width in metres; its height is a sixth of it.
inline constexpr float kHealthBarWidth = 0.6f;

struct HealthBarParts {
  engine::Object* bar = nullptr;  // carries the canvas; the bar component goes on it
  engine::Image* fill = nullptr;  // the fill to drain
};

// A bar of `width` metres as a child of `parent` at `localPosition`.
HealthBarParts BuildHealthBar(engine::Object& parent, engine::Vec3 localPosition,
                              float width = kHealthBarWidth);

}  // namespace content::models

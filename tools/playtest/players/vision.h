#pragma once
// How a player picks targets out of a picture: saturated colour blobs on muted surroundings. An
// innocent is a blue blob with white (its heart) inside its bounds.
#include <vector>

#include "engine/base/math.h"
#include "perception.h"

namespace playtest {

struct Blob {
  engine::Vec2 center{0.0f};  // pixels, origin at the bottom left
  engine::Vec2 min{0.0f}, max{0.0f};
  int pixels = 0;    // picture pixels covered
  float hue = 0.0f;  // degrees, 0-360
  bool innocent = false;

  float Radius() const { return 0.5f * std::min(max.x - min.x, max.y - min.y); }
  bool Contains(engine::Vec2 p, float margin) const {
    return p.x >= min.x - margin && p.x <= max.x + margin && p.y >= min.y - margin && p.y <= max.y + margin;
  }
};

// The coloured blobs of the world in the picture, largest first; what the interface covers is left out.
std::vector<Blob> FindBlobs(const Perception& seen);

}  // namespace playtest

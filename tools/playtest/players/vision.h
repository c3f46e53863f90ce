#pragma once
// How a player picks things out of a picture: the picture of things parts the view into figures and
// ground, and each figure is judged by the colours of its own pixels in the real picture, its size and
// where it stands, as a person judges what they see. A figure that is mostly strong colour or white looks
// like a target; brown, grey and dark things (crates, boards, stands) do not. An innocent is blue with
// white (its heart) on it.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "perception.h"

namespace playtest {

// The colour a person would name for a thing.
enum class Colour { None, Red, Orange, Yellow, Green, Blue, Purple, White };

// The colours by the words a briefing uses for them.
struct ColourWord {
  std::string_view word;
  Colour colour;
};
inline constexpr ColourWord kColourWords[] = {
    {"red", Colour::Red},       {"orange", Colour::Orange}, {"yellow", Colour::Yellow},
    {"gold", Colour::Yellow},   {"green", Colour::Green},   {"blue", Colour::Blue},
    {"purple", Colour::Purple}, {"white", Colour::White},
};

struct Blob {
  uint32_t thing = 0;         // the same from look to look while the thing stays in view
  engine::Vec2 center{0.0f};  // pixels, origin at the bottom left
  engine::Vec2 min{0.0f}, max{0.0f};
  int pixels = 0;    // picture pixels it covers (the interface's aside)
  float hue = 0.0f;  // degrees, 0-360, of its coloured pixels
  Colour colour = Colour::None;
  bool looksLikeTarget = false;  // strong colour or white, and neither the surroundings nor a speck
  bool innocent = false;

  // Where a person aims: a point of the thing itself nearest its middle, or the chest of a tall thing (a
  // man, a robot); the middle of a ring or of a thin figure may show what lies behind.
  engine::Vec2 aim{0.0f};
  engine::Vec2 AimPoint() const { return aim; }
  // The middle, or the chest of a tall thing, whether or not the thing covers it.
  engine::Vec2 IdealAimPoint() const {
    const engine::Vec2 size = max - min;
    if (size.y < kTall * size.x) return center;
    return {center.x, min.y + kChestHeight * size.y};
  }
  static constexpr float kTall = 1.8f;         // height over width
  static constexpr float kChestHeight = 0.7f;  // of the height, from the feet
  float Radius() const { return 0.5f * std::min(max.x - min.x, max.y - min.y); }
  bool Contains(engine::Vec2 p, float margin) const {
    return p.x >= min.x - margin && p.x <= max.x + margin && p.y >= min.y - margin && p.y <= max.y + margin;
  }
};

// The things of the world in view, largest first: neither the fixed scenery nor what the player holds,
// and what the interface covers left out.
std::vector<Blob> FindBlobs(const Perception& seen);

// The share of the screen that shows sky (nothing at all).
float SkyShare(const Perception& seen);

}  // namespace playtest

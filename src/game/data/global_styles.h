#pragma once
// The colours of the three keycard grades: a card reads as its grade at a glance, on the armoury's racks,
// in a loot chest, on the gun info panel and in the keycard popup alike.
#include "engine/base/math.h"

namespace game {

struct globalStyles {
  static constexpr engine::Color COLOR_BASIC_ACCESS = engine::Color::Hex(0x3fb06a);     // keycard 1, green
  static constexpr engine::Color COLOR_ADVANCED_ACCESS = engine::Color::Hex(0x3b7fe0);  // keycard 2, blue
  static constexpr engine::Color COLOR_ALL_ACCESS = engine::Color::Hex(0xf0b632);       // keycard 3, gold
};

}  // namespace game

#pragma once
// Gun keys and gun numbers: the number indexes every per-gun array, the key every per-gun table.
#include <array>
#include <string_view>

namespace game {

inline constexpr int kGunCount = 10;

// The gun keys by gun number.
inline constexpr std::array<std::string_view, kGunCount> kGunKeys = {
    "usp", "m590", "micro", "hunter", "glock", "m4", "cx9", "m14", "mp5", "colt"};

// The gun number of a key, or -1 for a key that names no gun.
constexpr int GunNumberOf(std::string_view gunKey) {
  for (int i = 0; i < kGunCount; ++i) {
    if (kGunKeys[i] == gunKey) return i;
  }
  return -1;
}

}  // namespace game

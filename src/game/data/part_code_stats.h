#pragma once
// What one level of one gun part adds to the statistics a gun plays with.
#include <cstdint>

namespace game {

// A gun's play statistic is the field-by-field sum of ten of these rows.
struct PartCodeStatsData {
  float damage = 0;              // damage one pellet deals
  float power = 0;               // impact force of one pellet; equal to damage in every row
  float accuracy = 0;            // half-width of the random spread of each pellet; 0 fires straight
  float bulletRadius = 0;        // swept-sphere radius of a pellet in boss stages; 0 is a thin ray
  float fireRate = 0;            // seconds of game time between shots
  float recoilControl = 0;       // kick of one shot to the view
  float reloadSpeed = 0;         // speed factor of the reload animations; larger is faster
  int32_t magazineCapacity = 0;  // rounds in a full magazine
  float weight = 0;              // aiming lag
  float stability = 0;           // scope sway; smaller is steadier
  int32_t bulletSpeed = 0;       // speed of projectile bullets
  int32_t shotNum = 0;           // pellets per shot
};

}  // namespace game

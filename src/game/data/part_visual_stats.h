#pragma once
// What one level of one gun part adds to the statistics the menus show.
#include <cstdint>

namespace game {

// A displayed gun statistic is the field-by-field sum of ten of these rows.
struct PartVisualStatsData {
  int32_t damage = 0;            // displayed damage
  int32_t power = 0;             // equal to damage in every row; shown nowhere
  int32_t accuracy = 0;          // percent
  float fireRate = 0;            // shots per second
  int32_t recoilControl = 0;     // percent
  float reloadSpeed = 0;         // reload time in seconds; smaller is better
  int32_t magazineCapacity = 0;  // rounds per magazine
  float weight = 0;              // percent
  int32_t stability = 0;         // percent
  int32_t bulletSpeed = 0;       // metres per second
  int32_t shotNum = 0;           // pellets per shot
};

}  // namespace game

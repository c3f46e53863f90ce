#pragma once
// The 58 dummy templates that wave spawners create, each a prefab under "DUMMIES/" named by its type
// ("DUMMIES/walk_30", "DUMMIES/zombieJog_120", "DUMMIES/bonus_gold"). They are rows of one table: a gait
// family (its look, walk and agent motion) and the health in the template's name.
#include <span>
#include <string_view>

#include "game/enemies/waves.h"

namespace content::prefabs {

// How a family of templates looks and walks.
enum class Gait { Walk, Jog, Run, Sprinter, Slow, Giant, ZombieWalk, ZombieJog, ZombieGiant, Bonus };

// One template: its type, family and health (and, for the bonus men, the colour of their shell).
struct DummyTemplate {
  game::DummyType type;
  Gait gait;
  int health;
  int bonusColour = -1;  // index into the bonus colours; -1 for the others
};

// The scripted stages' gunman: a posed SoldierBot in the enemies' red, never the innocents' blue.
inline constexpr std::string_view kGunmanPrefab = "RAGDOLLS/ragdoll_gunman";

// The table, in the order of DummyType.
std::span<const DummyTemplate> DummyTemplates();
// Registers every template's prefab and the gunman's.
void RegisterDummyTemplates();

}  // namespace content::prefabs

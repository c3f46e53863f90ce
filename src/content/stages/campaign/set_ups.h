#pragma once
// The campaign's set-ups: each lays out one kind of stage from a row's values, as the targets and props
// it places and the quotas that win it. A set-up is pure data until the stage is built, so a row can be
// checked without building its scene.
//
//   Layout layout = LayOut(SetUpKind::BottleShelf, {.count = 6, .distance = 7.0f});
//
// Distances are metres ahead of the player, widths metres across; targets stay inside the play area.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "content/stages/stage_kit.h"

namespace content::stages::campaign {

enum class SetUpKind {
  BottleShelf,       // bottles along stands
  CanPyramid,        // cans stacked on a stand
  PinLine,           // a row of pins
  PopperField,       // pins among steel poppers
  GongLadder,        // gongs stepping away
  SilhouetteLine,    // steel men in a line
  HostageLine,       // men with hostages between them
  BluePins,          // pins with blue pins to spare
  DynamiteChain,     // dynamite on stands that sets its neighbours off, and cans beside
  BowlingLane,       // a triangle of bowling pins down a lane
  PuckSlide,         // pucks on planks, a blue one among them
  PlateRack,         // white plates on a rack, red ones to leave
  RingGallery,       // red rings hung in rows
  FruitStand,        // apples on stands and melons on the ground
  BallCourt,         // basketballs and footballs
  Barnyard,          // chickens, pigs and turkeys loose in the yard
  GoatPasture,       // goats and donkeys far out
  BalloonCluster,    // balloons floating in a bunch
  BalloonEscape,     // balloons rising away
  FloatingCans,      // cans hanging under balloons
  FlyingGoats,       // goats hanging under balloons
  FloatingDynamite,  // dynamite hanging under balloons
  EagleNest,         // eagles circling far out
  EagleBoss,         // the great eagle and its escort
  HypercubeDrift,    // hypercubes tumbling
  OrbField,          // orbs on the ground
  RocketBarrage,     // rockets to shoot down
  GongGallery,       // gongs with blue gongs between
  LongRangeGongs,    // gongs at the far end of the range
  MixedTable,        // bottles, cans and apples on one long table
  PrizeBalloons,     // prize balloons of four colours let go from the ground
  PlateStakes,       // stakes that grow white plates, red plates staked among them
  ClayPigeons,       // traps that throw white and red plates into the air
  WarpGallery,       // gongs far out, and a portal near at hand that carries the player closer
  CrateFort,         // men behind crates and barrels
  BridgeAssault,     // robots marching at the line
  RobotBoss,         // waves of robots led by a heavy
  Survival,          // wave upon wave of robots
};

// How many set-ups there are.
inline constexpr int kSetUpCount = static_cast<int>(SetUpKind::Survival) + 1;

// A row's own values for its set-up.
struct SetUpValues {
  int count = 4;           // targets (or robots) the set-up places
  float distance = 10.0f;  // metres to the nearest of them
  float width = 4.0f;      // metres across they spread
  int extra = 0;           // innocents, spare props or waves, as the set-up reads it
  int tier = 0;            // how tough the robots are, 0 to 3
};

// Where the targets go and what wins the stage.
struct Layout {
  std::vector<Placement> placements;
  std::vector<Quota> quotas;
  bool robots = false;     // the stage sends robots, built after the placements
  float warpAhead = 0.0f;  // metres ahead that a shot portal carries the player to; 0 where none is placed
};

// The set-up's layout for the values.
Layout LayOut(SetUpKind setUp, const SetUpValues& values);
// The set-up's name as rows and tests print it.
std::string_view SetUpName(SetUpKind setUp);
// Whether the set-up's targets include innocents that must not be hit.
bool HasInnocents(SetUpKind setUp);

}  // namespace content::stages::campaign

// The range's physical targets and props shot with the stage gun, one prefab at a time: each counts its
// own counter, scores, pays and retires as its kind does; left alone for half a minute, also in slow
// motion, none of them counts, scores, falls over or wanders off.
#include <gtest/gtest.h>

#include <string>

#include "content/prefab_shot_fixture.h"
#include "content/prefabs/target_prefabs.h"
#include "content/prefabs/target_prefabs_a.h"
#include "game/stage/scene_manager.h"

namespace content::testing {
namespace {

namespace pf = prefabs;
using SM = game::sceneManager;

// clang-format off
const PrefabShot kRows[] = {
  // A popper is knocked back over its hinge by the shot that fells it, and its drop counts.
  {.prefab = pf::kPopper, .counter = &SM::targetHit_popper, .universal = 1, .thrown = true,
   .knockdown = &SM::targetHit_man_knockdown, .knockdowns = 1},
  // A pin is pushed over by its shot: the shot counts the hit and two universal hits, the fall a knock-down.
  {.prefab = pf::kBowlingPin, .counter = &SM::targetHit_bowlingPin, .points = 100, .universal = 2,
   .labelledAfter = true, .thrown = true, .knockdown = &SM::targetHit_bowlingPin_knockdown, .knockdowns = 1},
  {.prefab = pf::kPuck, .counter = &SM::targetHit_puck, .points = 100, .universal = 1},
  {.prefab = pf::kInnocentPuck, .counter = &SM::targetHit_innocentPuck, .points = 100, .universal = 0},
  {.prefab = pf::kPlateWhite, .counter = &SM::targetHit_plate_white, .points = 100, .universal = 1},
  {.prefab = pf::kPlateRed, .counter = &SM::targetHit_plate_red, .points = 0, .universal = 1},
  {.prefab = pf::kPlateBonus, .counter = &SM::targetHit_plate_white, .points = 100, .universal = 1,
   .y = 1.2f, .bonusStage = true, .cash = 10},
  // The middle of a ring pays 200 points, or 150 cash in a bonus stage; the zone itself stays alive.
  {.prefab = pf::kRing, .counter = &SM::targetHit_redring, .points = 200, .universal = 1, .aliveAfter = true,
   .aim = "Zone0"},
  {.prefab = pf::kRing, .counter = &SM::targetHit_redring, .points = 0, .universal = 1, .aliveAfter = true,
   .aim = "Zone0", .bonusStage = true, .cash = 150},
  {.prefab = pf::kApple, .counter = &SM::targetHit_apple, .points = 100, .universal = 1, .labelledAfter = true,
   .onStand = true},
  {.prefab = pf::kWatermelon, .counter = &SM::targetHit_watermelon, .points = 100, .universal = 1,
   .labelledAfter = true, .shots = 2},
  {.prefab = pf::kBasketball, .counter = &SM::targetHit_basketball, .points = 100, .universal = 1,
   .labelledAfter = true, .thrown = true},
  {.prefab = pf::kSoccerball, .counter = &SM::targetHit_soccerball, .points = 100, .universal = 1,
   .labelledAfter = true, .thrown = true},
  {.prefab = pf::kChicken, .counter = &SM::targetHit_chicken, .points = 100},
  {.prefab = pf::kGoat, .counter = &SM::targetHit_goat, .points = 100, .thrown = true},
  {.prefab = pf::kPig, .counter = &SM::targetHit_pig, .points = 100, .aliveAfter = true},
  {.prefab = pf::kDonkey, .counter = &SM::targetHit_donkey, .thrown = true},
  {.prefab = pf::kTurkey, .counter = &SM::targetHit_turkey, .points = 100, .aliveAfter = true},
  // Props count nothing, except that a door counts one universal hit when it swings open and a board
  // that drops out of its structure counts one.
  {.prefab = pf::kCrate, .universal = 0, .aliveAfter = true, .labelledAfter = true, .thrown = true},
  {.prefab = pf::kConcrete, .universal = 0, .aliveAfter = true, .aim = "Concrete"},
  {.prefab = pf::kMetalSign, .universal = 0, .aliveAfter = true, .aim = "Sign"},
  {.prefab = pf::kBarrel, .universal = 0, .aliveAfter = true, .labelledAfter = true, .thrown = true},
  {.prefab = pf::kGlassPane, .universal = 0, .aliveAfter = true, .aim = "Glass"},
  {.prefab = pf::kTyres, .universal = 0, .aliveAfter = true, .aim = "Tyres"},
  {.prefab = pf::kPlanks, .universal = 0, .aliveAfter = true, .aim = "Planks"},
  {.prefab = pf::kTruck, .universal = 0, .aliveAfter = true, .aim = "Truck", .z = 9.0f},
  {.prefab = pf::kRopeBarrier, .universal = 0, .shots = 2, .aim = "Segment3"},
  {.prefab = pf::kDoor, .universal = 1, .aliveAfter = true, .labelledAfter = true, .aim = "Door"},
  {.prefab = pf::kFence, .universal = 1, .labelledAfter = true, .shots = 2, .aim = "Board0", .thrown = true},
  {.prefab = pf::kTower, .universal = 1, .labelledAfter = true, .aim = "Board5"},
  {.prefab = pf::kWarp, .universal = 0, .aliveAfter = true, .labelledAfter = true, .aim = "Portal"},
};
// clang-format on

class PrefabShotsA : public PrefabShotTest, public ::testing::WithParamInterface<PrefabShot> {};

TEST_P(PrefabShotsA, AShotWithTheGunCountsScoresAndRetires) { ShootRow(GetParam()); }

TEST_P(PrefabShotsA, LeftAloneItCountsNothingAndStaysPut) { LeaveAlone(GetParam(), 1.0f, 0.02f); }

TEST_P(PrefabShotsA, LeftAloneInSlowMotionItCountsNothingAndStaysPut) {
  LeaveAlone(GetParam(), 0.2f, 0.004f);
}

INSTANTIATE_TEST_SUITE_P(Prefabs, PrefabShotsA, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<PrefabShot>& info) {
                           std::string name(info.param.prefab.substr(info.param.prefab.find('/') + 1));
                           return name + "_" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace content::testing

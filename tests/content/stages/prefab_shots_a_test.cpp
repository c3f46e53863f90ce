// The range's physical targets and props shot with the stage gun, one prefab at a time: each counts its
// own counter, scores, pays and retires as its kind does; left alone for half a minute, also in slow
// motion, none of them counts, scores, falls over or wanders off.
#include <gtest/gtest.h>

#include <string>

#include "content/prefab_shot_fixture.h"
#include "content/prefabs/target_prefabs.h"
#include "content/prefabs/target_prefabs_a.h"
#include "content/stages/stage_kit.h"
#include "engine/scene/scene.h"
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
  {.prefab = pf::kChicken, .counter = &SM::targetHit_chicken, .points = 100,
   .knockdown = &SM::targetHit_chicken_knockdown, .knockdowns = 0},
  // A light goat goes over at a pistol shot; its fall scores nothing more, its hit already did.
  {.prefab = pf::kGoat, .counter = &SM::targetHit_goat, .points = 100, .thrown = true,
   .knockdown = &SM::targetHit_goat_knockdown, .knockdowns = 1},
  {.prefab = pf::kPig, .counter = &SM::targetHit_pig, .points = 100, .aliveAfter = true,
   .knockdown = &SM::targetHit_pig_knockdown, .knockdowns = 0},
  {.prefab = pf::kDonkey, .counter = &SM::targetHit_donkey, .thrown = true,
   .knockdown = &SM::targetHit_donkey_knockdown, .knockdowns = 0},
  {.prefab = pf::kTurkey, .counter = &SM::targetHit_turkey, .points = 100, .aliveAfter = true,
   .knockdown = &SM::targetHit_turkey_knockdown, .knockdowns = 0},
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
  {.prefab = pf::kTower, .universal = 1, .labelledAfter = true, .aim = "Board7"},
  {.prefab = pf::kBerm, .universal = 0, .aliveAfter = true, .aim = "Berm", .z = 6.0f},
  {.prefab = pf::kSkyWall, .universal = 0, .aliveAfter = true, .aim = "SkyWall", .z = 30.0f},
  {.prefab = pf::kWarp, .universal = 0, .aliveAfter = true, .labelledAfter = true, .aim = "Portal"},
};
// clang-format on

class PrefabShotsA : public PrefabShotTest, public ::testing::WithParamInterface<PrefabShot> {};

TEST_P(PrefabShotsA, AShotWithTheGunCountsScoresAndRetires) { ShootRow(GetParam()); }

TEST_P(PrefabShotsA, LeftAloneItCountsNothingAndStaysPut) { LeaveAlone(GetParam(), 1.0f, 0.02f); }

TEST_P(PrefabShotsA, LeftAloneInSlowMotionItCountsNothingAndStaysPut) {
  LeaveAlone(GetParam(), 0.2f, 0.004f);
}

// Pins in a line away from the player: the one shot falls into the next, and that one into the last; only
// the shot pin counts a hit, every pin that falls counts its knock-down.
TEST_F(PrefabShotTest, APinShotOverKnocksDownThePinsBehindIt) {
  constexpr int kPins = 3;
  constexpr float kGap = 0.22f;
  engine::Scenes::Register(kStage, [](engine::Scene& scene) {
    stages::StageSettings settings;
    settings.usePoints = true;
    stages::BuildStageScene(scene, settings);
    for (int i = 0; i < kPins; ++i) stages::PlaceTarget({pf::kBowlingPin, 0.0f, 4.0f + kGap * float(i)});
  });
  game::sceneManager& sm = Load(kStage);
  Begin(sm);
  Tap("Button_Iron");
  StepSeconds(1.0f);
  engine::Object* front = engine::FindWithLabel(game::kTargetLabel);
  ASSERT_NE(front, nullptr);
  ShootAt(sm, models::WorldBounds(*front).Center() + engine::Vec3(0.0f, 0.08f, 0.0f));
  StepSeconds(3.0f);
  EXPECT_EQ(sm.targetHit_bowlingPin, 1);
  EXPECT_GE(sm.targetHit_bowlingPin_knockdown, 2) << "the shot pin took another down with it";
  EXPECT_EQ(sm.targetHit_universal, 2 + sm.targetHit_bowlingPin_knockdown - 1);
  EXPECT_EQ(sm.stat_points, 100 * sm.targetHit_bowlingPin_knockdown);
  EXPECT_TRUE(NoErrors()) << Errors();
}

INSTANTIATE_TEST_SUITE_P(Prefabs, PrefabShotsA, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<PrefabShot>& info) {
                           std::string name(info.param.prefab.substr(info.param.prefab.find('/') + 1));
                           return name + "_" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace content::testing

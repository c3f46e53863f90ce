// Every target prefab as a player meets it: placed alone in a kit stage that scores points, shot with the
// stage's own gun through touches (aim dragged on, fire button pressed), and judged by what the stage
// controller counted. Each row of one table counts its own counter, scores, pays and retires as its kind
// does; left alone for half a minute, also in slow motion, none counts, scores, falls over or wanders off.
// After the table: pins that knock each other down, balloons shot as they rise, eagles and orbs tracked in
// flight, floating things dropped when their balloons go, the launcher, and the prefabs drawn in view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "content/models/model_kit.h"
#include "content/prefabs/target_prefabs.h"
#include "content/prefabs/target_prefabs_a.h"
#include "content/prefabs/target_prefabs_b.h"
#include "content/stages/stage_fixture.h"
#include "content/stages/stage_kit.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/core/global_var.h"
#include "game/guns/gun.h"
#include "game/stage/scene_manager.h"
#include "game/targets/flight.h"
#include "game/targets/floating.h"
#include "game/targets/launchers.h"
#include "game/targets/orbs.h"
#include "game/targets/target.h"

namespace content::testing {
namespace {

namespace pf = prefabs;
using SM = game::sceneManager;

// One prefab and what shooting it must count. Every value left out is the plain case: placed on the
// ground 4 m ahead, shot once, counted once, retired.
struct PrefabShot {
  std::string_view prefab;
  game::HitCounter counter = nullptr;    // the counter the shots raise; null: none
  int count = 1;                         // that counter after the shots
  int points = 0;                        // stat_points after the shots (the stage scores points)
  int universal = -1;                    // targetHit_universal after the shots; -1: not checked
  bool aliveAfter = false;               // the shot target is still alive afterwards
  bool labelledAfter = false;            // it still carries the label "target" afterwards
  int shots = 1;                         // shots fired at it, each when the gun is ready again
  std::string_view aim = {};             // name of the object to shoot; empty: the first labelled target
  float z = 4.0f;                        // metres ahead of the player
  float y = 0.0f;                        // metres over the ground (kStandHeight with onStand)
  bool onStand = false;                  // placed on the stand prefab
  float settle = 1.0f;                   // live seconds before the first shot
  float after = 1.0f;                    // seconds after the last shot before the counters are read
  bool bonusStage = false;               // the stage pays bonus cash
  int cash = 0;                          // stat_bonus_money after the shots
  bool thrown = false;                   // the shots move the shot object at least kThrownDistance
  game::HitCounter knockdown = nullptr;  // a knock-down counter: knockdowns after the shots, 0 left alone
  int knockdowns = 0;
  float roam = 0.5f;  // metres the target may wander while it is left alone
};

// A row shows in test names and failures by its prefab.
inline void PrintTo(const PrefabShot& row, std::ostream* os) { *os << row.prefab; }

class PrefabShotTest : public stages::testing::StageTest {
 protected:
  static constexpr float kThrownDistance = 0.1f;
  static constexpr float kAloneSeconds = 30.0f;  // game seconds a prefab is left alone
  static constexpr float kAloneFrame = 1.0f / 30.0f;
  static constexpr float kBelowGround = 0.5f;  // deeper than this under the ground is fallen through
  static constexpr int kReadyWaitFrames = 60 * 4;
  static constexpr const char* kStage = "sc_test_prefab_shot";

  // Loads a points-scoring kit stage holding only the row's prefab, begins it and lets it settle.
  game::sceneManager& Place(const PrefabShot& row) {
    engine::Scenes::Register(kStage, [row](engine::Scene& scene) {
      stages::StageSettings settings;
      settings.usePoints = true;
      settings.scoreStar3 = 1000000;  // points never win the stage here
      stages::BuildStageScene(scene, settings);
      const float y = row.onStand ? prefabs::kStandHeight : row.y;
      if (row.onStand) stages::PlaceTarget({prefabs::kStand, 0.0f, row.z});
      stages::PlaceTarget({row.prefab, 0.0f, row.z, y});
    });
    game::sceneManager& sm = Load(kStage);
    sm.useBonus = row.bonusStage;
    Begin(sm);
    // A player lines up a small target down the sight, where the gun spreads its shots half as wide.
    Tap("Button_Iron");
    StepSeconds(row.settle);
    return sm;
  }

  // The object the row shoots.
  static engine::Object* ShotObject(const PrefabShot& row) {
    if (!row.aim.empty()) return engine::FindByName(row.aim);
    return engine::FindWithLabel(game::kTargetLabel);
  }

  // The middle of what is drawn of an object, or its place when it draws nothing.
  static engine::Vec3 AimPoint(engine::Object& o) {
    const engine::Bounds b = models::WorldBounds(o);
    return glm::length(b.Size()) > 0.0f ? b.Center() : o.GetTransform().Position();
  }

  // Waits for the gun to be ready, drags the aim onto `point` and presses fire.
  void ShootAt(game::sceneManager& sm, engine::Vec3 point) {
    for (int i = 0; i < kReadyWaitFrames && sm.gun && sm.gun->gunState != "idle"; ++i) Step();
    AimAt(point);
    Fire();
  }

  // Shoots the row's target with the stage gun and checks its counter, points, cash and retirement.
  void ShootRow(const PrefabShot& row) {
    SCOPED_TRACE(std::string(row.prefab));
    game::sceneManager& sm = Place(row);
    engine::Object* shot = ShotObject(row);
    ASSERT_NE(shot, nullptr) << "nothing to shoot";
    auto* target = shot->GetComponent<game::Target>();
    ASSERT_NE(target, nullptr) << shot->Name() << " carries no target";
    engine::ObjectHandle handle = shot;
    const engine::Vec3 before = shot->GetTransform().Position();
    for (int i = 0; i < row.shots && handle; ++i) ShootAt(sm, AimPoint(*handle));
    StepSeconds(row.after);

    if (row.counter) {
      EXPECT_EQ(sm.*row.counter, row.count);
    }
    EXPECT_EQ(sm.stat_points, row.points);
    if (row.universal >= 0) {
      EXPECT_EQ(sm.targetHit_universal, row.universal);
    }
    EXPECT_EQ(sm.stat_bonus_money, row.cash);
    if (row.knockdown) {
      EXPECT_EQ(sm.*row.knockdown, row.knockdowns) << "knock-downs";
    }
    if (handle) {
      EXPECT_EQ(target->alive, row.aliveAfter);
      EXPECT_EQ(handle->HasLabel(game::kTargetLabel), row.labelledAfter);
      if (row.thrown) {
        EXPECT_GT(glm::distance(handle->GetTransform().Position(), before), kThrownDistance)
            << "it stayed put";
      }
    }
    EXPECT_TRUE(NoErrors()) << Errors();
  }

  // Leaves the row's prefab alone for 30 s of game time at a time scale and physics step, as slow motion
  // sets them: it must count and score nothing, stay a live target with the label it had, and stay where it
  // stands.
  void LeaveAlone(const PrefabShot& row, float timeScale, float fixedStep) {
    SCOPED_TRACE(std::string(row.prefab) + " at time scale " + std::to_string(timeScale));
    game::sceneManager& sm = Place(row);
    engine::Object* shot = ShotObject(row);
    ASSERT_NE(shot, nullptr) << "nothing to leave alone";
    engine::ObjectHandle handle = shot;
    auto* target = shot->GetComponent<game::Target>();
    ASSERT_NE(target, nullptr) << shot->Name() << " carries no target";
    const bool labelled = shot->HasLabel(game::kTargetLabel);
    const engine::Vec3 start = shot->GetTransform().Position();
    engine::Time::SetScale(timeScale);
    engine::Time::SetFixedDelta(fixedStep);
    game::globalVar.fixedDeltaTimeForceMultiplier = 1.0f / timeScale;
    const int frames = static_cast<int>(std::lround(kAloneSeconds / (kAloneFrame * timeScale)));
    for (int i = 0; i < frames; ++i) engine->Frame(kAloneFrame);

    EXPECT_EQ(sm.targetHit_universal, 0);
    EXPECT_EQ(sm.stat_points, 0);
    EXPECT_EQ(sm.stat_shotHit, 0);
    if (row.counter) {
      EXPECT_EQ(sm.*row.counter, 0);
    }
    if (row.knockdown) {
      EXPECT_EQ(sm.*row.knockdown, 0) << "it fell over untouched";
    }
    ASSERT_TRUE(handle) << "it went away untouched";
    EXPECT_TRUE(target->alive);
    EXPECT_EQ(handle->HasLabel(game::kTargetLabel), labelled);
    const engine::Vec3 now = handle->GetTransform().Position();
    EXPECT_TRUE(std::isfinite(now.x) && std::isfinite(now.y) && std::isfinite(now.z));
    EXPECT_LT(glm::distance(now, start), row.roam) << "it wandered off";
    EXPECT_GT(now.y, -stages::kEyeHeight - kBelowGround) << "it fell through the ground";
    EXPECT_TRUE(NoErrors()) << Errors();
  }
};

constexpr float kFloatHeight = 1.2f;  // where floating things are placed over the ground
constexpr float kNear = 3.0f;         // small things are shot from nearer, inside the pistol's spread

// clang-format off
const PrefabShot kRows[] = {

  // The range's plain targets: each counts its own counter; the innocent ones count their penalty and no
  // universal hit.
  {.prefab = pf::kPin, .counter = &SM::targetHit_pin, .points = 100, .universal = 1},
  {.prefab = pf::kInnocentPin, .counter = &SM::targetHit_innocentPin, .universal = 0},
  {.prefab = pf::kMan, .counter = &SM::targetHit_man, .points = 100, .universal = 1, .thrown = true},
  {.prefab = pf::kInnocentMan, .counter = &SM::targetHit_innocentMan, .universal = 0, .thrown = true},
  {.prefab = pf::kGong, .counter = &SM::targetHit_gong, .points = 100, .universal = 1},
  {.prefab = pf::kInnocentGong, .counter = &SM::targetHit_innocentGong, .universal = 0},
  {.prefab = pf::kBottle, .counter = &SM::targetHit_bottle, .points = 100, .universal = 1, .onStand = true},
  {.prefab = pf::kCan, .counter = &SM::targetHit_can, .points = 100, .universal = 1, .onStand = true,
   .thrown = true},
  {.prefab = pf::kDynamite, .counter = &SM::targetHit_dynamite, .universal = 1, .onStand = true},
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
  {.prefab = pf::kBalloon, .counter = &SM::targetHit_balloon, .points = 100, .universal = 1, .y = kFloatHeight},
  {.prefab = pf::kFloatingCan, .counter = &SM::targetHit_can, .points = 100, .universal = 1, .aim = "can",
   .z = kNear, .y = kFloatHeight, .thrown = true},
  {.prefab = pf::kFloatingCan, .counter = &SM::targetHit_balloon, .points = 100, .universal = 1,
   .aim = "Balloon", .y = kFloatHeight},
  {.prefab = pf::kFloatingGoat, .counter = &SM::targetHit_goat, .points = 0, .universal = 1, .aim = "Goat",
   .y = kFloatHeight, .thrown = true},
  {.prefab = pf::kFloatingDynamite, .counter = &SM::targetHit_dynamite, .points = 0, .universal = 1,
   .aim = "dynamite", .z = kNear, .y = kFloatHeight},
  // A shot-down rocket keeps its label: the fail zone tests that it is alive.
  {.prefab = pf::kProjectile, .counter = &SM::targetHit_projectileEnemy, .points = 0, .universal = 1,
   .labelledAfter = true, .y = kFloatHeight, .thrown = true},
  {.prefab = pf::kHypercube, .counter = &SM::targetHit_hyperCube, .points = 100, .universal = 1, .shots = 5,
   .y = kFloatHeight, .after = 2.5f},
  {.prefab = pf::kHypercube, .counter = &SM::targetHit_hyperCube, .count = 0, .points = 0, .universal = 0,
   .aliveAfter = true, .labelledAfter = true, .shots = 2, .y = kFloatHeight},
  // One shot of eight on a panel: no threshold yet, so the panel stays on and nothing counts.
  {.prefab = pf::kOrb, .counter = &SM::targetHit_orb, .count = 0, .points = 0, .universal = 0,
   .aliveAfter = true, .labelledAfter = true, .roam = 3.0f},
};
// clang-format on

class PrefabShots : public PrefabShotTest, public ::testing::WithParamInterface<PrefabShot> {};

TEST_P(PrefabShots, AShotWithTheGunCountsScoresAndRetires) { ShootRow(GetParam()); }

TEST_P(PrefabShots, LeftAloneItCountsNothingAndStaysPut) { LeaveAlone(GetParam(), 1.0f, 0.02f); }

TEST_P(PrefabShots, LeftAloneInSlowMotionItCountsNothingAndStaysPut) { LeaveAlone(GetParam(), 0.2f, 0.004f); }

INSTANTIATE_TEST_SUITE_P(Prefabs, PrefabShots, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<PrefabShot>& info) {
                           std::string name(info.param.prefab.substr(info.param.prefab.find('/') + 1));
                           return name + "_" + std::to_string(info.index);
                         });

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

// Targets that move on their own, and what floating things do when their balloons go.
class MovingPrefabShots : public PrefabShotTest {
 protected:
  // Follows `where` with a dragging finger and fires once the aim is on it, as a player leads a mover.
  bool TrackAndFire(SM& sm, const std::function<engine::Vec3()>& where) {
    for (int i = 0; i < kReadyWaitFrames && sm.gun && sm.gun->gunState != "idle"; ++i) Step();
    engine::Object* aim = engine::FindWithLabel("camTarget");
    engine::Vec2 finger{kWidth * 0.4f, kHeight * 0.5f};
    engine::Input::FeedTouchDown(kAimFinger, finger);
    Step();
    bool fired = false;
    for (int i = 0; i < kTrackFrames && !fired; ++i) {
      const engine::Vec2 error = AimError(*aim, where());
      if (std::abs(error.x) < kOnTarget && std::abs(error.y) < kOnTarget) {
        Fire();
        fired = true;
        break;
      }
      const engine::Vec2 move{std::clamp(error.x * kGain, -kMaxMove, kMaxMove),
                              std::clamp(error.y * kGain, -kMaxMove, kMaxMove)};
      finger += move;
      if (!RecentreAimFinger(finger)) engine::Input::FeedTouchMove(kAimFinger, finger);
      Step();
    }
    engine::Input::FeedTouchUp(kAimFinger, finger);
    Step();
    return fired;
  }
  static engine::Vec3 Centre(engine::Object& o) { return models::WorldBounds(o).Center(); }

  static constexpr int kTrackFrames = 60 * 6;
  static constexpr float kEagleRoam = 12.0f;
  static constexpr float kClimbRoam = 150.0f;
  static constexpr float kRoofHeight = 2.4f;  // metres over the ground
  static constexpr float kOnTarget = 0.4f;    // degrees
  static constexpr float kGain = 3.0f;        // pixels of drag per degree of error, each frame
};

// A balloon on its way up, shot as it rises; a bonus balloon pays its cash in a bonus stage.
struct RisingCase {
  std::string_view prefab;
  bool bonus;
  int points, cash;
};

class RisingBalloonShots : public MovingPrefabShots, public ::testing::WithParamInterface<RisingCase> {};

TEST_P(RisingBalloonShots, ItRisesUntilItMeetsARoofAndAShotPaysAsItsKindDoes) {
  const RisingCase c = GetParam();
  engine::Scenes::Register(kStage, [c](engine::Scene& scene) {
    stages::StageSettings settings;
    settings.usePoints = true;
    settings.scoreStar3 = 1000000;
    stages::BuildStageScene(scene, settings);
    stages::PlaceTarget({c.prefab, 0.0f, 5.0f, 0.3f});
    // A plank overhead that the balloon climbs to and presses against, as it would under an awning.
    engine::Object& roof = engine::Object::Create("Roof");
    roof.GetTransform().SetPosition({0.0f, kRoofHeight - stages::kEyeHeight, 5.0f});
    roof.AddComponent<engine::BoxCollider>().size = {3.0f, 0.1f, 3.0f};
  });
  SM& sm = Load(kStage);
  sm.useBonus = c.bonus;
  engine::Object* balloon = engine::FindWithLabel(game::kTargetLabel);
  ASSERT_NE(balloon, nullptr);
  const float start = balloon->GetTransform().Position().y;
  Begin(sm);
  StepSeconds(2.0f);
  EXPECT_GT(balloon->GetTransform().Position().y, start + 0.5f) << "it climbed";
  EXPECT_LT(balloon->GetTransform().Position().y, kRoofHeight - stages::kEyeHeight) << "and the roof held it";
  ShootAt(sm, Centre(*balloon));
  StepSeconds(0.5f);
  EXPECT_EQ(sm.targetHit_balloon, 1);
  EXPECT_EQ(sm.stat_points, c.points);
  EXPECT_EQ(sm.stat_bonus_money, c.cash);
  EXPECT_TRUE(NoErrors()) << Errors();
}

INSTANTIATE_TEST_SUITE_P(Balloons, RisingBalloonShots,
                         ::testing::Values(RisingCase{pf::kRisingBalloon, false, 50, 0},
                                           RisingCase{pf::kBonusBalloonBlue, true, 0, 25}),
                         [](const ::testing::TestParamInfo<RisingCase>& info) {
                           return std::string(info.param.prefab.substr(info.param.prefab.find('/') + 1));
                         });

// Rising balloons climb away untouched, also in slow motion, and never count.
TEST_P(RisingBalloonShots, LeftAloneItClimbsAndCountsNothing) {
  LeaveAlone({.prefab = GetParam().prefab, .y = 0.3f, .bonusStage = GetParam().bonus, .roam = kClimbRoam},
             1.0f, 0.02f);
  engine::Object* balloon = engine::FindWithLabel(game::kTargetLabel);
  ASSERT_NE(balloon, nullptr);
  EXPECT_GT(balloon->GetTransform().Position().y, 0.3f - stages::kEyeHeight + 1.0f) << "it climbed";
}

TEST_P(RisingBalloonShots, LeftAloneInSlowMotionItClimbsAndCountsNothing) {
  LeaveAlone({.prefab = GetParam().prefab, .y = 0.3f, .bonusStage = GetParam().bonus, .roam = kClimbRoam},
             0.2f, 0.004f);
  engine::Object* balloon = engine::FindWithLabel(game::kTargetLabel);
  ASSERT_NE(balloon, nullptr);
  EXPECT_GT(balloon->GetTransform().Position().y, 0.3f - stages::kEyeHeight + 0.3f)
      << "it climbed, if slowly";
}

TEST_F(MovingPrefabShots, AnEagleIsTrackedInFlightAndBurstsWhenItsHealthRunsOut) {
  SM& sm = Place({.prefab = pf::kEagle, .z = 8.0f, .y = 3.0f, .settle = 1.0f});
  engine::Object* bird = engine::FindWithLabel(game::kTargetLabel);
  ASSERT_NE(bird, nullptr);
  engine::ObjectHandle h = bird;
  auto* eagle = bird->GetComponent<game::Eagle>();
  for (int shot = 0; shot < 6 && h && eagle->alive; ++shot)
    TrackAndFire(sm, [&] { return h ? h->GetTransform().Position() : engine::Vec3(0.0f); });
  StepSeconds(0.5f);
  EXPECT_EQ(sm.targetHit_eagle, 1);
  EXPECT_EQ(sm.stat_points, 100);
  EXPECT_GE(sm.stat_shotHit, 1);
  if (h) {
    EXPECT_FALSE(h->FindChild("Skin")->ActiveSelf()) << "it burst";
  }
  EXPECT_TRUE(NoErrors()) << Errors();
}

TEST_F(MovingPrefabShots, AnEagleLeftAloneStaysAloftAroundItsAnchor) {
  LeaveAlone({.prefab = pf::kEagle, .z = 10.0f, .y = 4.0f, .roam = kEagleRoam}, 1.0f, 0.02f);
}

TEST_F(MovingPrefabShots, AnEagleLeftAloneInSlowMotionStaysAloftAroundItsAnchor) {
  LeaveAlone({.prefab = pf::kEagle, .z = 10.0f, .y = 4.0f, .roam = kEagleRoam}, 0.2f, 0.004f);
}

// What a floating prefab carries, and how many balloons hold it up.
struct CarriedCase {
  std::string_view prefab;
  const char* carried;
  int balloons;
};

class PoppedBalloonShots : public MovingPrefabShots, public ::testing::WithParamInterface<CarriedCase> {};

TEST_P(PoppedBalloonShots, PoppingTheBalloonsDropsWhatTheyCarried) {
  const CarriedCase c = GetParam();
  SM& sm = Place({.prefab = c.prefab, .y = 1.5f});
  engine::Object* carried = engine::FindByName(c.carried);
  ASSERT_NE(carried, nullptr);
  const float floating = carried->GetTransform().Position().y;
  StepSeconds(2.0f);
  EXPECT_NEAR(carried->GetTransform().Position().y, floating, 0.3f) << "the balloons hold it up";
  for (game::FloatingBalloon* b : engine::FindAllOfType<game::FloatingBalloon>()) {
    engine::ObjectHandle h = &b->GetObject();
    EXPECT_TRUE(TrackAndFire(sm, [&] { return h ? Centre(*h) : engine::Vec3(0.0f); }));
  }
  StepSeconds(2.5f);
  EXPECT_EQ(sm.targetHit_balloon, c.balloons);
  EXPECT_LT(carried->GetTransform().Position().y, floating - 0.8f) << "it fell when its balloons went";
  EXPECT_TRUE(carried->HasLabel(game::kTargetLabel)) << "nothing counts as down before it is touched";
  EXPECT_TRUE(NoErrors()) << Errors();
}

INSTANTIATE_TEST_SUITE_P(Floating, PoppedBalloonShots,
                         ::testing::Values(CarriedCase{pf::kFloatingCan, "can", 1},
                                           CarriedCase{pf::kFloatingGoat, "Goat", 3},
                                           CarriedCase{pf::kFloatingDynamite, "dynamite", 1}),
                         [](const ::testing::TestParamInfo<CarriedCase>& info) {
                           return std::string(info.param.prefab.substr(info.param.prefab.find('/') + 1));
                         });

TEST_F(MovingPrefabShots, AnOrbLosesAPointAShotAndItsPanelsAtItsThresholds) {
  SM& sm = Place({.prefab = pf::kOrb, .z = 5.0f});
  engine::Object* core = engine::FindByName("Orb");
  ASSERT_NE(core, nullptr);
  auto* orb = core->GetComponent<game::Orb>();
  orb->CancelInvoke();  // no hop while it is shot at
  const int health = orb->currentHealth;
  engine::ObjectHandle h = core;
  int fired = 0;
  for (; fired < health + 2 && orb->currentHealth > 0; ++fired) {
    const bool shot = TrackAndFire(sm, [&] { return h->GetTransform().Position(); });
    EXPECT_TRUE(shot) << "the aim never settled on the orb";
  }
  StepSeconds(0.5f);
  EXPECT_EQ(orb->currentHealth, 0);
  EXPECT_LE(fired, health + 2) << "a miss or two at most";
  EXPECT_EQ(sm.targetHit_orb, 1);
  EXPECT_EQ(sm.stat_points, 100);
  for (auto& part : orb->childParts) {
    if (part) {
      EXPECT_FALSE(part->alive);
    }
  }
  EXPECT_TRUE(NoErrors()) << Errors();
}

// Every prefab in view at once, drawn to /tmp/polvar_stages/prefabs_b_row.png to be judged by eye: each
// reads as what it is, and the bars of the eagle and the orb show once they are hit.
TEST_F(PrefabShotTest, EveryPrefabInViewWithItsHealthBarShowing) {
  engine::Scenes::Register(kStage, [](engine::Scene& scene) {
    stages::BuildStageScene(scene, {});
    const struct {
      std::string_view prefab;
      float x, z, y;
    } kPlaces[] = {
        {pf::kBalloon, -2.2f, 6.0f, 1.9f},
        {pf::kRisingBalloon, -1.7f, 6.0f, 0.6f},
        {pf::kBonusBalloonGold, -1.2f, 6.0f, 0.8f},
        {pf::kFloatingCan, -2.6f, 6.0f, 1.0f},
        {pf::kFloatingDynamite, -0.6f, 6.0f, 1.2f},
        {pf::kFloatingGoat, 0.3f, 8.0f, 0.9f},
        {pf::kEagle, 0.2f, 4.0f, 2.3f},
        {pf::kProjectile, 0.9f, 4.0f, 1.9f},
        {pf::kHypercube, -1.0f, 4.0f, 0.9f},
        {pf::kOrb, 0.7f, 4.0f, 0.0f},
        {pf::kTargetLauncher, -0.3f, 5.0f, 0.0f},
        {pf::kGoatVictoryArea, 0.0f, 14.0f, 0.0f},
    };
    for (const auto& p : kPlaces) stages::PlaceTarget({p.prefab, p.x, p.z, p.y});
  });
  game::sceneManager& sm = Load(kStage);
  Begin(sm);
  StepSeconds(0.3f);
  for (auto* e : engine::FindAllOfType<game::Eagle>())
    e->TakeDamage(e->GetTransform().Position(), {0, 0, -1}, 1, 0.1f);
  for (auto* o : engine::FindAllOfType<game::Orb>()) {
    o->CancelInvoke();
    o->childParts[0]->TakeDamage(o->childParts[0]->GetTransform().Position(), {0, 0, -1}, 1, 1);
  }
  StepSeconds(0.4f);
  Shot("prefabs_b_row.png");
  EXPECT_TRUE(NoErrors()) << Errors();
}

// The trap throws its templates at the seconds of the stage clock it is given, up and out over the range.
TEST_F(PrefabShotTest, TheLauncherThrowsItsTemplatesOnTheStageClock) {
  engine::Scenes::Register(kStage, [](engine::Scene& scene) {
    stages::BuildStageScene(scene, {});
    engine::Object* launcher = stages::PlaceTarget({pf::kTargetLauncher, 0.0f, 6.0f});
    auto* l = launcher->GetComponentInChildren<game::TargetLauncher>();
    l->target1 = std::string(pf::kRisingBalloon);
    l->target1Total = 2;
    l->target1Timings = {0.5f, 1.5f};
    l->target1ThrowForces = {{0.0f, 300.0f, 150.0f}, {80.0f, 300.0f, 150.0f}};
    l->target1ConstantUp = 2.0f;
  });
  game::sceneManager& sm = Load(kStage);
  EXPECT_TRUE(engine::FindAllOfType<game::FloatingUpBalloon>().empty()) << "nothing before the clock runs";
  Begin(sm);
  StepSeconds(2.5f);
  const auto thrown = engine::FindAllOfType<game::FloatingUpBalloon>();
  ASSERT_EQ(thrown.size(), 2u);
  for (auto* b : thrown) {
    EXPECT_GT(b->GetTransform().Position().y, -stages::kEyeHeight + 1.0f) << "thrown up";
    EXPECT_GT(b->GetTransform().Position().z, 6.0f) << "and out over the range";
  }
  EXPECT_EQ(sm.targetHit_balloon, 0);
  EXPECT_TRUE(NoErrors()) << Errors();
}

}  // namespace
}  // namespace content::testing

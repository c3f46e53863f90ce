// Balloons, what they carry, eagles, rockets, hypercubes and orbs shot with the stage gun one prefab at a
// time: each counts its own counter, scores and retires as its kind does; left alone for half a minute,
// also in slow motion, none of them counts or scores. Popped balloons drop what they carried, and moving
// targets are tracked with the aim as a player does.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "content/models/model_kit.h"
#include "content/prefab_shot_fixture.h"
#include "content/prefabs/target_prefabs_b.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "game/guns/gun.h"
#include "game/stage/scene_manager.h"
#include "game/targets/flight.h"
#include "game/targets/floating.h"
#include "game/targets/launchers.h"
#include "game/targets/orbs.h"

namespace content::testing {
namespace {

namespace pf = prefabs;
using SM = game::sceneManager;

constexpr float kFloatHeight = 1.2f;  // where floating things are placed over the ground
constexpr float kNear = 3.0f;         // small things are shot from nearer, inside the pistol's spread

// clang-format off
const PrefabShot kRows[] = {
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

class PrefabShotsB : public PrefabShotTest, public ::testing::WithParamInterface<PrefabShot> {};

TEST_P(PrefabShotsB, AShotWithTheGunCountsScoresAndRetires) { ShootRow(GetParam()); }

TEST_P(PrefabShotsB, LeftAloneItCountsNothingAndStaysPut) { LeaveAlone(GetParam(), 1.0f, 0.02f); }

TEST_P(PrefabShotsB, LeftAloneInSlowMotionItCountsNothingAndStaysPut) {
  LeaveAlone(GetParam(), 0.2f, 0.004f);
}

INSTANTIATE_TEST_SUITE_P(Prefabs, PrefabShotsB, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<PrefabShot>& info) {
                           std::string name(info.param.prefab.substr(info.param.prefab.find('/') + 1));
                           if (!info.param.aim.empty()) name += "_" + std::string(info.param.aim);
                           return name + "_" + std::to_string(info.param.shots);
                         });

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
      if (finger.x < kWidth * 0.1f || finger.x > kWidth * 0.65f || finger.y < kHeight * 0.1f ||
          finger.y > kHeight * 0.9f) {
        engine::Input::FeedTouchUp(kAimFinger, finger);
        Step();
        finger = {kWidth * 0.4f, kHeight * 0.5f};
        engine::Input::FeedTouchDown(kAimFinger, finger);
      } else {
        engine::Input::FeedTouchMove(kAimFinger, finger);
      }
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
  static constexpr float kRoofHeight =
      2.4f;  // metres over the ground  // metres a rising balloon may climb in half a minute  //
             // metres: its wander square and height span, and some
  static constexpr float kOnTarget = 0.4f;  // degrees
  static constexpr float kGain = 3.0f;      // pixels of drag per degree of error, each frame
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

}  // namespace
}  // namespace content::testing

namespace content::testing {
namespace {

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

}  // namespace
}  // namespace content::testing

namespace content::testing {
namespace {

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

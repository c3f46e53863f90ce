#pragma once
// Target prefabs as a player meets them: one prefab placed alone in a kit stage that scores points, shot
// with the stage's own gun through touches (aim dragged on, fire button pressed), and judged by what the
// stage controller counted. A test file lists its prefabs as rows of PrefabShot and runs each row through
// ShootRow and LeaveAlone:
//
//   constexpr PrefabShot kRows[] = {
//     {.prefab = prefabs::kPin, .counter = &game::sceneManager::targetHit_pin, .points = 100},
//   };
//   TEST_P(MyPrefabShots, AShotCounts) { ShootRow(GetParam()); }
//   TEST_P(MyPrefabShots, LeftAloneItScoresNothing) { LeaveAlone(GetParam(), 1.0f, 0.02f); }
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <string_view>

#include "content/models/model_kit.h"
#include "content/prefabs/target_prefabs.h"
#include "content/stages/stage_fixture.h"
#include "content/stages/stage_kit.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/core/global_var.h"
#include "game/guns/gun.h"
#include "game/stage/scene_manager.h"
#include "game/targets/target.h"

namespace content::testing {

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
    const int frames = static_cast<int>(kAloneSeconds / (kAloneFrame * timeScale) + 0.5f);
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

}  // namespace content::testing

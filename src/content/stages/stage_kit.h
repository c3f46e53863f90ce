#pragma once
// The stage kit: one call gives a stage scene everything every stage shares, so that a stage recipe says
// only where it is played, how it is judged and where its targets stand.
//
//   StageScene stage = BuildStageScene(scene, {.place = "range", .scoreStar3 = 9999, .quotas = kQuotas});
//   PlaceTarget({prefabs::kPin, -1.0f, 10.0f});
//
// It builds the place around the firing position, the stage controller with the stage's settings, its
// quota checker, the player's view and aim (touch aiming, the world and gun cameras and their holders),
// the gun spawner that brings the current gun, and the stage's interface with its hit marker. The player's
// eye is at world zero, where the gun camera frames the gun too; the ground lies kEyeHeight below.
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/base/math.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace game {
class GunSpawner;
class sceneManager;
class stage_base;
class touchMove;
}  // namespace game

namespace content::stages {

// Height of the player's eye over the ground.
inline constexpr float kEyeHeight = 1.6f;

// One quota of the checker: its counter (a field of stage_base) and the count that meets it.
struct Quota {
  int32_t game::stage_base::*counter;
  int32_t count;
};

// What a stage gives the kit; every value left out keeps the controller's default.
struct StageSettings {
  std::string_view place = "range";  // "range" or "farm"
  float lengthSeconds = 10.0f;       // par time of the speed score
  int32_t scoreStar1 = 600;          // pass score
  int32_t scoreStar3 = 2600;         // master score; points reaching it win the stage
  bool useAccuracy = true;
  bool useSpeed = true;
  bool usePoints = false;
  float timeToWin = 0.0f;   // live seconds to a win; 0 none
  float timeToFail = 0.0f;  // live seconds to a failure; 0 none
  bool useLimitBullets = false;
  int32_t bulletsLeft = 0;
  std::string_view failText = "Stage failed";  // the fail screen's text
  std::span<const Quota> quotas;               // none: the stage has no quota checker
  int gunNum = 0;                              // the gun the spawner brings
};

// What the kit built, for a recipe that sets more.
struct StageScene {
  game::sceneManager& controller;
  game::stage_base* quotas;  // null when the stage has none
  engine::Object& place;
  game::touchMove& aim;
  game::GunSpawner& spawner;
};

// Builds the shared parts of a stage scene into `scene` (call it first in the recipe).
StageScene BuildStageScene(engine::Scene& scene, const StageSettings& settings);

// One target or prop of a stage: a prefab standing at (x, y, z) over the ground in front of the player
// (z is the distance ahead, x to the right), turned by `yaw` degrees.
struct Placement {
  std::string_view prefab;
  float x = 0.0f;
  float z = 10.0f;
  float y = 0.0f;
  float yaw = 0.0f;
};

// Spawns a placement into the scene being built; null (and a logged error) for an unknown prefab.
engine::Object* PlaceTarget(const Placement& placement);

}  // namespace content::stages

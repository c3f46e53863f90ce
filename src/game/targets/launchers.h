#pragma once
// What puts moving targets into a running stage: the launcher that throws copies of target templates at
// set seconds of the stage clock (two schedules, and a test mode), the spawner that an enemy carries to
// fire projectiles at the player, and the projectile itself, a target that glides to its destination in
// a straight line and is shot down on the way. A projectile that arrives alive meets the stage's fail
// zone; every one still present when the stage ends takes one hit.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "game/targets/target.h"

namespace engine {
class AudioClip;
class ParticleSystem;
}  // namespace engine

namespace game {

class TargetLauncher : public engine::Component {
 public:
  // What LaunchTarget throws; Target3 throws nothing.
  enum class TargetNumber { TestTarget = 0, Target1 = 1, Target2 = 2, Target3 = 3 };
  static constexpr float kTestInterval = 2.0f;  // seconds between test launches

  bool isTesting = false;              // only the test schedule runs
  std::string testTarget;              // template of test mode
  engine::Vec3 testTargetForce{0.0f};  // throw force of every test launch
  float testTargDrag = 1.0f;
  float testConstantUp = 0.0f;  // upward pull of each copy, and the bound of its spin

  // Schedule 1: a template thrown target1Total times, at target1Timings seconds of the stage clock.
  std::string target1;
  std::shared_ptr<engine::AudioClip> target1LaunchSound;
  int target1Total = 0;
  int target1Count = 0;  // launches done; indexes the arrays below
  std::vector<float> target1Timings;
  std::vector<engine::Vec3> target1ThrowForces;
  float target1Drag = 1.0f;
  float target1ConstantUp = 0.0f;
  // Schedule 2, the same.
  std::string target2;
  std::shared_ptr<engine::AudioClip> target2LaunchSound;
  int target2Total = 0;
  int target2Count = 0;
  std::vector<float> target2Timings;
  std::vector<engine::Vec3> target2ThrowForces;
  float target2Drag = 1.0f;
  float target2ConstantUp = 0.0f;

  engine::Handle<engine::AudioSource> audioSrc;     // its own, taken at start
  engine::Handle<game::sceneManager> sceneManager;  // by the label "sceneManager"

  void OnStart() override;
  // One launch of the template that `targNum` names.
  void LaunchTarget(TargetNumber targNum);
  // Each plays its schedule's launch sound at the global pitch; called by name after a delay.
  void target1LaunchSoundPlay();
  void target2LaunchSoundPlay();

 private:
  engine::Routine Schedule(TargetNumber which);
  engine::Routine TestSchedule();
};

class ProjectileEnemy;

// Fires projectiles from an enemy towards one of several destination points while the stage is live and
// its owner lives.
class ProjectileSpawner : public engine::Component {
 public:
  static constexpr float kFlightSeconds = 5.0f;

  std::string HOW_TO_USE =
      "Place the spawner as a child of the object that fires. A projectile that reaches the death-detector "
      "zone at a destination point ends the stage.";
  std::string prefab1;                                  // the projectile template
  std::vector<engine::ObjectHandle> projectileTargets;  // destination points
  float spawnInterval = 2.0f;                           // base seconds between shots
  float spawnLimit = 0.0f;                              // shots, compared with the count as a real number
  int spawnIntervalCount = 0;
  bool isBulletsWorthPoints = false;
  bool isSpawnerAlive = true;  // cleared by the owner when it dies
  engine::Handle<game::sceneManager> sceneManager;

  void OnStart() override;
  // Fires one projectile that reaches its destination after `tweenTime` seconds.
  void spawnProjectile(float tweenTime);

 private:
  engine::Routine Fire();
};

// An incoming projectile: shot down with its health, it tumbles and drops.
class ProjectileEnemy : public Target {
 public:
  std::vector<std::shared_ptr<engine::AudioClip>> hitSounds;
  std::shared_ptr<engine::AudioClip> fireSound;
  engine::Handle<engine::ParticleSystem> particle_MuzzleFlash;
  bool isWorthPoints = false;  // set by the spawner

  void OnStart() override;
  void OnDisable() override;
  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
  void ReactToExplosion(float force, engine::Vec3 direction) override;
  // At the stage's end: one ordinary hit on itself.
  void HandleStageEnd();
  // Its appearance: the fire sound and one muzzle flash.
  void SpawnEffects();
  // A hit sound 0.1 s from now; only "hit" plays.
  engine::Routine playSound(std::string type);

 private:
  // The kill; `push` is the force before the multiplier.
  void Die(engine::Vec3 push);
  bool subscribed_ = false;
};

}  // namespace game

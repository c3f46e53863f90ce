#pragma once
// Walking ragdolls: simple humanoid enemies that walk the navigation mesh through up to five groups of
// way-points and then roam near a goal, slow down on every hit, and fall into a plain physical ragdoll
// when their health runs out. RagdollDummyWalker is the body, RagdollDummyWalkerNavigate the legs (on the
// object with the walking animator and the agent), RagdollDummyWalkerPart each limb.
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "game/data/enumerations.h"
#include "game/enemies/enemy_health.h"
#include "game/targets/target.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class NavAgent;
class Rigidbody;
}  // namespace engine

namespace game {

class sceneManager;
class RagdollDummyWalkerNavigate;

class RagdollDummyWalker : public Health {
 public:
  static constexpr float kHitVelocityShare = 0.3f;  // what a hit leaves of the walking velocity
  static constexpr float kDestroyDelay = 5.0f;      // seconds from the kill to the removal
  static constexpr float kDeathSoundDelay = 0.1f;

  bool alive = true;
  int rewardAmount = 50;  // bonus cash at the kill in stages that pay one
  bool isHealthBarActive = true;
  bool Innocent = false;            // any kill counts as an innocent
  bool InnocentForBullets = false;  // a kill by a bullet counts as an innocent
  engine::Handle<game::sceneManager> sceneManager;
  engine::Handle<RagdollDummyWalkerNavigate> dummyNavigation;
  engine::Handle<engine::AudioSource> audioSrc;
  std::shared_ptr<engine::AudioClip> deathSound;
  engine::Handle<engine::Animator> dummyAnimator;
  std::vector<engine::Handle<engine::Rigidbody>> limbRigidbodies;
  int damageCounter = 0;
  int damageMarker = 0;
  engine::Vec3 damageCounterPosition{0.0f};

  void OnStart() override;
  // The one entry for damage; the limbs call it.
  void dummyHit(int damage, bool isCrit, HitType hitType);
  void ActivateRagdoll();
  void DeactivateRagdoll();
  // Adds a blast hit to the grouped pop-up shown 0.1 s after the last one.
  void SetDamageCounter(int damage, engine::Vec3 dmgPos);

 private:
  engine::Routine ShowGroupedDamage(int marker);
  engine::Routine PlayDeathSound();
};

class RagdollDummyWalkerNavigate : public engine::Component {
 public:
  static constexpr float kArrivalDistance = 0.5f;
  static constexpr float kSmoothingSeconds = 0.15f;
  static constexpr int kRandomPointTries = 30;
  static constexpr float kRandomPointReach = 1.0f;

  engine::Handle<game::sceneManager> sceneManager;
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::NavAgent> agent;
  engine::Handle<RagdollDummyWalker> ragdollDummyWalker;
  engine::ObjectHandle agentTarget;  // the goal
  std::vector<engine::ObjectHandle> agentTargetsA, agentTargetsB, agentTargetsC, agentTargetsD, agentTargetsE;
  engine::Vec3 agentTargetA{0.0f}, agentTargetB{0.0f}, agentTargetC{0.0f}, agentTargetD{0.0f},
      agentTargetE{0.0f};
  bool isTargetAComplete = false, isTargetBComplete = false, isTargetCComplete = false,
       isTargetDComplete = false, isTargetEComplete = false;
  float targetRandomization = 2.0f;  // radius of the roaming point round the goal
  engine::Vec2 smoothDeltaPosition{0.0f};
  engine::Vec2 velocity{0.0f};

  void OnStart() override;
  void OnFrame() override;

  // Stores the goal and the five groups and picks one point in each group that has way-points.
  void SetAgentTargets(engine::ObjectHandle target, std::vector<engine::ObjectHandle> aTargets,
                       std::vector<engine::ObjectHandle> bTargets, std::vector<engine::ObjectHandle> cTargets,
                       std::vector<engine::ObjectHandle> dTargets,
                       std::vector<engine::ObjectHandle> eTargets);
  // Replaces the goal only.
  void SetAgentTarget(engine::ObjectHandle target);
  void ReduceVelocity(float pct);
  void NavigateToTarget();
  bool RandomPointOnNavmesh(engine::Vec3 center, float range, engine::Vec3& result);

 private:
  void setTargetsStart();
  void UpdatePosition();
  void PlaceOnAgent();
  bool Alive() const;
};

class RagdollDummyWalkerPart : public Target {
 public:
  engine::Handle<RagdollDummyWalker> parent;
  float baseHitForce = 10.0f;  // push per unit of gun power
  int damageOnHitBase = 10;
  bool isCrit = false;

  RagdollDummyWalkerPart();
  void OnStart() override;
  int GetTargetInstanceId() override;
  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
  void ReactToExplosion(float force, engine::Vec3 direction) override;
};

}  // namespace game

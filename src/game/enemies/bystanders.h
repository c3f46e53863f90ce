#pragma once
// A bystander: an innocent gentleman standing in his own animated pose with a top hat and a glass. Bullets
// pass through him to whatever is behind; only an explosion kills him: he drops his props, collapses as a
// ragdoll and counts as a killed innocent, which fails the stage.
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/handle.h"
#include "game/data/enumerations.h"
#include "game/enemies/enemy_health.h"
#include "game/targets/target.h"

namespace engine {
class Animator;
class Object;
class Rigidbody;
}  // namespace engine

namespace game {

class RagdollGentlemenPart;
class sceneManager;

// Every rigid body under `root` physical and its animator off, or the reverse: the simple ragdolls' switch.
void SetRagdoll(engine::Object& root, const engine::Handle<engine::Animator>& animator, bool ragdoll);

class RagdollGentlemen final : public Health {
 public:
  bool alive = true;
  int DestroyDelay = 5;  // seconds from the kill to the removal
  engine::Handle<engine::Object> prop_tophat, prop_glass;
  engine::Handle<game::sceneManager> sceneManager;
  engine::Handle<engine::Animator> dummyAnimator;
  std::vector<engine::Handle<engine::Rigidbody>> limbRigidbodies;
  std::vector<engine::Handle<RagdollGentlemenPart>> ragdollGentlemenParts;

  void OnStart() override;

  // The damage entry: only a blast on a live bystander does anything.
  void ragdollDummyHit(int damage, bool isCrit, engine::Vec3 forceToApply, engine::Vec3 positionOfForce,
                       engine::Rigidbody* rigidbodyForForce, HitType hitType);
  void ActivateRagdoll();
  void DeactivateRagdoll();
};

class RagdollGentlemenPart final : public Target {
 public:
  static constexpr float kRegisteredDamage = 1000.0f;  // a shot of exactly this registers its hit

  engine::Handle<RagdollGentlemen> parent;

  RagdollGentlemenPart();
  void OnStart() override;
  int GetTargetInstanceId() override;
  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
  void ReactToExplosion(float force, engine::Vec3 direction) override;
};

}  // namespace game

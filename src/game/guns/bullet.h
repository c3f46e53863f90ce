#pragma once
// Projectile bullets. A gun whose isBulletGO is set does not resolve a shot by rays: each pellet becomes a
// Bullet that flies with a rigid body and hits the targets that enter its trigger collider, through the same
// Target contract as a ray hit, once per target, stopping at the first that is not penetrable. Its trail
// (BulletTrailSpawn) is left behind to fade when the bullet ends.
//
//   Bullet& b = *Spawn(gun.bulletPrefab, eye, rotation)->GetComponent<Bullet>();
//   b.SetFlightData(eye, gun.bulletSpeed, gun);
//   b.ExecuteFlightPlan();
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace engine {
class Collider;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace game {

class Gun;

// The trail of a bullet, on a child of the bullet object.
class BulletTrailSpawn : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 5.0f;  // the detached trail lives this long

  engine::Handle<engine::ParticleSystem> particleSystem;  // the trail's emitter

  // Leaves the bullet: unparented at scale 1, it stops emitting and is destroyed kFadeSeconds later.
  void DetachFromParent();
};

class Bullet : public engine::Component {
 public:
  static constexpr float kLifeSeconds = 3.0f;         // a bullet that hits nothing ends after this
  static constexpr float kSpeedScaleBase = 100.0f;    // the collider is stretched by speed / this
  static constexpr float kHitRayLength = 100.0f;      // the ray that finds the hit point on a collider
  static constexpr float kShortestDirection = 1e-5f;  // a direction this short counts as none

  engine::Vec3 startPos{0.0f};                   // where it was fired from
  engine::Vec3 velocity{0.0f};                   // units per second
  engine::Handle<Gun> gun;                       // its power and damage are read at each hit
  engine::ObjectHandle bullet;                   // the visible bullet; set on the bullet object
  engine::Handle<BulletTrailSpawn> bulletTrail;  // set on the bullet object
  engine::Handle<engine::Rigidbody> rb;          // found when created
  engine::Handle<engine::Collider> col;          // found when created
  std::vector<int> targetsHit;                   // targets this bullet has already hit

  void OnCreate() override;
  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Where it starts, how fast it flies along its forward direction and whose power it deals.
  void SetFlightData(engine::Vec3 startP, float bulletSpeed, Gun& gunRef);
  // Stretches the trigger along the flight, so a fast bullet still meets thin targets.
  void AdjustColliderForSpeed(float bulletSpeed);
  // Sets the body flying.
  void ExecuteFlightPlan();
  // Detaches the trail and destroys the bullet object.
  void DestroySelf();
};

}  // namespace game

// Projectile bullets: their flight, their hits through the Target contract and their fading trails.
#include "game/guns/bullet.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/engine.h"
#include "game/guns/gun.h"
#include "game/targets/target.h"

namespace game {

void BulletTrailSpawn::DetachFromParent() {
  engine::Transform& t = GetTransform();
  t.SetParent(nullptr);
  t.SetLocalScale(engine::Vec3(1.0f));
  if (particleSystem) particleSystem->Stop();
  engine::Destroy(GetObject(), kFadeSeconds);
}

void Bullet::OnCreate() {
  rb = GetComponent<engine::Rigidbody>();
  col = GetComponent<engine::Collider>();
  Invoke<&Bullet::DestroySelf>("DestroySelf", kLifeSeconds);
}

void Bullet::OnStart() { targetsHit.clear(); }

void Bullet::SetFlightData(engine::Vec3 startP, float bulletSpeed, Gun& gunRef) {
  startPos = startP;
  gun = &gunRef;
  velocity = GetTransform().Forward() * bulletSpeed;
  AdjustColliderForSpeed(bulletSpeed);
}

void Bullet::AdjustColliderForSpeed(float bulletSpeed) {
  engine::Transform& t = GetTransform();
  engine::Vec3 s = t.LocalScale();
  s.z *= bulletSpeed / kSpeedScaleBase;
  t.SetLocalScale(s);
}

void Bullet::ExecuteFlightPlan() {
  if (rb) rb->SetVelocity(velocity);
}

void Bullet::OnTriggerEnter(engine::Collider& other) {
  if (GetObject().IsDestroying()) return;
  Target* target = other.GetObject().GetComponent<Target>();
  if (!target) return;
  const int id = target->GetTargetInstanceId();
  if (std::find(targetsHit.begin(), targetsHit.end(), id) == targetsHit.end()) {
    targetsHit.push_back(id);
    const engine::Vec3 forward = GetTransform().Forward();
    const float length = glm::length(forward);
    const engine::Vec3 direction = length > kShortestDirection ? forward / length : engine::Vec3(0.0f);
    const engine::Vec3 here = GetTransform().Position();
    // A fast bullet is told of the entry after its step, often inside or past the target already, so the
    // ray that finds the surface starts where the bullet began that step.
    const engine::Vec3 stepStart = here - direction * (glm::length(velocity) * engine::Time::FixedDelta());
    const auto hit = other.Raycast(stepStart, direction, kHitRayLength);
    // The surface the bullet went in at; a bullet that started its step inside marks its own place.
    const engine::Vec3 point = hit ? hit->point : here;
    if (gun && !target->GetObject().IsDestroying())
      target->TakeDamage(point, direction, gun->power, gun->damage);
  }
  if (!target->isPenetrable) {
    if (bullet) bullet->SetActive(false);
    DestroySelf();
  }
}

void Bullet::DestroySelf() {
  if (GetObject().IsDestroying()) return;
  if (bulletTrail) bulletTrail->DetachFromParent();
  engine::Destroy(GetObject());
}

}  // namespace game

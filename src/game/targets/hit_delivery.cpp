/*
 * Contacts, trigger zones and a debug ray are turned into calls on Target: solid hits go to
 * TakeDamage, hazard blasts to ReactToExplosion. The components keep no health or score; the
 * target that receives the call decides what it means. The hazard zone alone keeps state between
 * calls: a list of who is inside and a flag that holds it to one repeating loop.
 */
#include "game/targets/hit_delivery.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"

namespace game {

namespace {
constexpr float kImpactMinSpeed = 0.1f;  // slower bodies hit nothing
constexpr engine::Vec3 kImpactNormal{0.0f, -1.0f, 0.0f};
constexpr float kHazardBlastForce = 100.0f;  // one hazard blast
constexpr engine::Vec3 kHazardBlastDirection{0.0f, 1.0f, 0.0f};
constexpr float kHazardRepeat = 1.0f;  // seconds between hazard blasts
constexpr float kRaycasterRange = 200.0f;

// The target of a labelled object, or null.
Target* LabelledTarget(engine::Object& o) {
  // Both the label and the component are needed, so an object that has lost the target label is
  // passed over even though it still carries a Target.
  return o.HasLabel(kTargetLabel) ? o.GetComponent<Target>() : nullptr;
}

// Removes the first entry that names `t`.
void RemoveFirst(std::vector<engine::Handle<Target>>& list, const engine::Handle<Target>& t) {
  // One call removes one entry. A target listed twice stays listed once, which matches one exit
  // for each entry; a target not in the list changes nothing.
  auto it = std::find(list.begin(), list.end(), t);
  if (it != list.end()) list.erase(it);
}
}  // namespace

void PassHitToParent::targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) {
  // The parent's own entry plays its ricochet and marker; this part registers nothing itself.
  parent->TakeDamage(pos, norm, power, damage);
}

void PassHitToParent::ReactToExplosion(float force, engine::Vec3 direction) {
  parent->ReactToExplosion(force, direction);
}

void ImpactOnCollide::OnCreate() {
  rb = GetComponent<engine::Rigidbody>();
  if (!rb)
    engine::LogError("ImpactOnCollide on '{}' needs a Rigidbody on the same object; add one.",
                     GetObject().Name());
}

void ImpactOnCollide::OnContactEnter(const engine::Contact& contact) {
  if (contact.points.empty() || !contact.object) return;
  const engine::Vec3 point = contact.points.front().point;
  Target* target = LabelledTarget(*contact.object);
  if (!target || !target->alive) return;
  const float speed = glm::length(rb->Velocity());
  // Power and damage both grow with this body's own speed: at 2 units per second and a baseForce
  // of 15, each is 30. A speed of exactly 0.1 still hits nothing.
  if (speed <= kImpactMinSpeed) return;
  target->TakeDamage(point, kImpactNormal, speed * baseForce, speed * baseForce);
}

void DamageOnTrigger::OnStart() {
  targets.clear();
  removeTargets.clear();
}

void DamageOnTrigger::OnTriggerEnter(engine::Collider& other) {
  if (Target* t = LabelledTarget(other.GetObject())) targets.emplace_back(t);
  // The flag keeps a second loop from starting. The first arrival is blasted at once; one that
  // enters while the loop runs waits for its next step, up to a second. If the arrival was no
  // target, the step finds an empty list and clears the flag again.
  if (!isActive) {
    isActive = true;
    DeathLoopTarget();
  }
}

void DamageOnTrigger::OnTriggerExit(engine::Collider& other) {
  // The loop is not stopped here; its next step sees the empty list and ends it. A target that
  // returns before then joins the running loop.
  if (Target* t = LabelledTarget(other.GetObject())) RemoveFirst(targets, engine::Handle<Target>(t));
}

void DamageOnTrigger::DeathLoopTarget() {
  // A target destroyed while inside never leaves the zone; it is dropped here.
  std::erase_if(targets, [](const engine::Handle<Target>& t) { return !t; });
  if (targets.empty()) {
    isActive = false;
    return;
  }
  // Dead targets are collected and dropped after the walk, because erasing inside it would shift
  // the entries and skip one. A target killed by this blast may still be listed until the next
  // step.
  for (size_t i = 0; i < targets.size(); ++i) {
    Target* t = targets[i].Get();
    if (t && t->alive)
      t->ReactToExplosion(kHazardBlastForce, kHazardBlastDirection);
    else
      removeTargets.push_back(targets[i]);
  }
  for (const auto& t : removeTargets) RemoveFirst(targets, t);
  removeTargets.clear();
  Invoke<&DamageOnTrigger::DeathLoopTarget>("DeathLoopTarget", kHazardRepeat);
}

void Raycaster::OnFrame() {
  if (!engine::Input::GetKeyDown(engine::Key::Space)) return;
  const engine::Transform& t = GetTransform();
  auto hit = engine::Physics::Raycast(t.Position(), t.Forward(), kRaycasterRange);
  if (!hit) return;
  // The object of the struck collider is asked first, so a part with its own Target, such as
  // PassHitToParent, takes the hit before the larger object does.
  Target* target = hit->collider->GetObject().GetComponent<Target>();
  if (!target && hit->object) target = hit->object->GetComponent<Target>();
  if (target) target->TakeDamage(hit->point, hit->normal, 1.0f, 1.0f);
}

}  // namespace game

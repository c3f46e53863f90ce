/*
 * Turns a standing figure into a ragdoll when a blast reaches it. Each limb finds its body at
 * start and hands an explosion to the body's ragdollDummyHit, while a shot stops at the limb. The
 * first blast clears `alive` on the body and its limbs, so other limbs caught in the same blast
 * add no second kill.
 */
#include "game/enemies/bystanders.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/stage/scene_manager.h"

namespace game {

void SetRagdoll(engine::Object& root, const engine::Handle<engine::Animator>& animator, bool ragdoll) {
  // The animator goes off before the bodies turn physical and comes back on only after they are
  // kinematic, so the pose and the physics never drive the limbs together.
  if (ragdoll)
    if (engine::Animator* a = animator.Get()) a->SetEnabled(false);
  std::vector<engine::Rigidbody*> bodies;
  root.GetComponentsInChildren(bodies, true);
  for (engine::Rigidbody* b : bodies) b->isKinematic = !ragdoll;
  if (!ragdoll)
    if (engine::Animator* a = animator.Get()) a->SetEnabled(true);
}

void RagdollGentlemen::OnStart() {
  Health::OnStart();
  if (engine::Object* o = engine::FindWithLabel("sceneManager"))
    sceneManager = o->GetComponent<game::sceneManager>();
  dummyAnimator = GetObject().GetComponentInChildren<engine::Animator>(true);
  std::vector<engine::Rigidbody*> bodies;
  GetObject().GetComponentsInChildren(bodies, true);
  limbRigidbodies.assign(bodies.begin(), bodies.end());
  std::vector<RagdollGentlemenPart*> parts;
  GetObject().GetComponentsInChildren(parts, true);
  ragdollGentlemenParts.assign(parts.begin(), parts.end());
  DeactivateRagdoll();
}

void RagdollGentlemen::ragdollDummyHit(int, bool, engine::Vec3, engine::Vec3, engine::Rigidbody*,
                                       HitType hitType) {
  if (hitType != HitType::EXPLOSION || !alive) return;
  // Detached first, the props are outside the tree that turns into a ragdoll and is destroyed
  // after DestroyDelay.
  for (engine::Handle<engine::Object>* prop : {&prop_tophat, &prop_glass})
    if (engine::Object* o = prop->Get()) o->GetTransform().SetParent(nullptr);
  ActivateRagdoll();
  alive = false;
  if (game::sceneManager* sm = sceneManager.Get()) {
    sm->targetHit_innocentDummy += 1;
    sm->CallIsStageComplete();
  }
  for (const auto& part : ragdollGentlemenParts)
    if (RagdollGentlemenPart* p = part.Get()) p->alive = false;
  engine::Destroy(GetObject(), static_cast<float>(DestroyDelay));
}

void RagdollGentlemen::ActivateRagdoll() { SetRagdoll(GetObject(), dummyAnimator, true); }
void RagdollGentlemen::DeactivateRagdoll() { SetRagdoll(GetObject(), dummyAnimator, false); }

RagdollGentlemenPart::RagdollGentlemenPart() {
  isPenetrable = true;
  alive = true;
  isWorthPointsInObjectiveArea = true;
}

void RagdollGentlemenPart::OnStart() {
  Target::OnStart();
  parent = GetObject().GetComponentInParent<RagdollGentlemen>();
}

int RagdollGentlemenPart::GetTargetInstanceId() {
  const RagdollGentlemen* body = parent.Get();
  // Limbs of one body share its number; a limb without a body answers with its own.
  return body ? body->GetObject().InstanceId() : Target::GetTargetInstanceId();
}

void RagdollGentlemenPart::targetHit(engine::Vec3, engine::Vec3, float, float damage) {
  // The comparison is exact: 1000 registers, 999.5 does not.
  if (damage == kRegisteredDamage) Register();
}

void RagdollGentlemenPart::ReactToExplosion(float, engine::Vec3) {
  if (RagdollGentlemen* body = parent.Get())
    body->ragdollDummyHit(0, false, engine::Vec3(0.0f), GetTransform().Position(), rb.Get(),
                          HitType::EXPLOSION);
}

}  // namespace game

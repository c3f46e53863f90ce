// The trigger zones that answer enemy bodies and their limbs: the victory area, the dummy remover, the
// warning area and the shooters' zone.
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "game/enemies/dummy.h"
#include "game/enemies/dummy_limbs.h"
#include "game/enemies/posed_ragdolls.h"
#include "game/enemies/waves.h"
#include "game/stage/scene_manager.h"
#include "game/stage/trigger_zones.h"
#include "game/targets/target.h"

namespace game {

// ---- DummyVictoryArea ----

void DummyVictoryArea::OnTriggerEnter(engine::Collider& other) {
  if (other.GetObject().GetComponent<DummyAIPart>()) ++totalPoints;
  if (totalPoints >= pointsForVictory)
    if (game::sceneManager* sm = sceneManager.Get()) sm->stageEnd(true);
}

// ---- enterTriggerDestroyDummyAI ----

void enterTriggerDestroyDummyAI::OnTriggerEnter(engine::Collider& other) {
  game::sceneManager* sm = sceneManager.Get();
  DummyAI* dummy = other.GetObject().GetComponentInParent<DummyAI>();
  // Several limbs arrive together: the body is removed and counted once, by its first.
  if (!sm || !dummy || !IsLabelledTarget(other) || dummy->GetObject().IsDestroying()) return;
  if (isCountDummyHit && dummy->alive) {
    ++sm->targetHit_dummy;
    dummy->alive = false;
  }
  ++sm->targetDestroyed;
  sm->CallIsStageComplete();
  engine::Destroy(dummy->GetObject());
}

// ---- enterWarningIndicatorTrigger ----

void enterWarningIndicatorTrigger::OnStart() {
  TriggerZone::OnStart();
  targetManager = GetObject().GetComponentInParent<AbstractTargetManager>();
  if (!targetManager)
    engine::LogError(
        "enterWarningIndicatorTrigger on \"{}\" has no wave manager among its parents: put the zone "
        "under the stage's AbstractTargetManager",
        GetObject().Name());
}

void enterWarningIndicatorTrigger::OnTriggerEnter(engine::Collider& other) {
  AbstractTargetManager* manager = targetManager.Get();
  if (!manager || !IsLabelledTarget(other) || !TargetOf(other)) return;
  // The body's own identifier, which its death event also carries, so the indicator goes with the body.
  if (DummyAI* dummy = other.GetObject().GetComponentInParent<DummyAI>(); dummy && dummy->alive)
    manager->ActivateWarningIndicator(dummy->BodyId());
}

// ---- ShootTrigger ----

void ShootTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.GetObject().HasLabel("Player")) return;
  for (const auto* enemy : {&enemy1, &enemy2, &enemy3, &enemy4, &enemy5, &enemy6})
    if (RagdollDummy* shooter = enemy->Get()) shooter->ShootTrigger();
  if (enemy1) Invoke<&ShootTrigger::ShootOtherObjects>("ShootOtherObjects", timeToWait);
}

void ShootTrigger::ShootOtherObjects() {
  const std::pair<const engine::ObjectHandle*, engine::Vec3> pushes[] = {
      {&gameObjectToMoveOnShot1, forceToApply1},
      {&gameObjectToMoveOnShot2, forceToApply2},
      {&gameObjectToMoveOnShot3, forceToApply3}};
  for (const auto& [object, force] : pushes)
    if (engine::Object* o = object->Get())
      if (auto* body = o->GetComponent<engine::Rigidbody>()) body->AddForce(force);
}

}  // namespace game

// The goal line: the trigger zone that a standing dummy or a live pip figure reaches to win for its side.
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/enemies/dummy.h"
#include "game/enemies/dummy_limbs.h"
#include "game/enemies/low_poly_men.h"
#include "game/stage/fail_cinematic.h"
#include "game/stage/scene_manager.h"
#include "game/stage/trigger_zones.h"
#include "game/targets/target.h"

namespace game {

// ---- enterTrigger ----

void enterTrigger::OnStart() {
  TriggerZone::OnStart();
  if (engine::Object* o = engine::FindWithLabel("BossLoseExplosion"))
    bossLoseExplosion = o->GetComponent<BossLoseExplosion>();
}

void enterTrigger::OnTriggerEnter(engine::Collider& other) { Arrive(other, false); }
void enterTrigger::OnTriggerStay(engine::Collider& other) { Arrive(other, true); }

void enterTrigger::Arrive(engine::Collider& other, bool dummiesOnly) {
  game::sceneManager* sm = sceneManager.Get();
  // Only a live stage is judged: an arrival before it would otherwise use the zone up for nothing.
  if (isTriggeredStageEnd || !sm || !sm->live || !IsLabelledTarget(other) || !LiveTargetOf(other)) return;
  engine::Object& o = other.GetObject();
  if (DummyAI* dummy = o.GetComponentInParent<DummyAI>()) {
    if (!dummy->isRagdollBehaviourActive()) return;
    dummy->isWinner = true;
    if (BossLoseExplosion* cinematic = bossLoseExplosion.Get(); cinematic && !dummy->parts.empty())
      if (DummyAIPart* first = dummy->parts.front().Get()) cinematic->bomb = first->GetObject();
  } else if (LowPolyMan* man = o.GetComponentInParent<LowPolyMan>(); man && man->alive && !dummiesOnly) {
    man->isWinner = true;
  } else {
    return;
  }
  sm->stageEnd(!isFailTrigger);
  isTriggeredStageEnd = true;
}

}  // namespace game

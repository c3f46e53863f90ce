/*
 * Turns contacts with trigger volumes into stage results, counts, points or hits on a chosen
 * target. TriggerZone::OnStart finds the controller, so a zone that overrides it must call the
 * base; the scoring zones then look up the HUD as well. Judging zones share one Judge driven by a
 * rule row, while the others filter the contact and act themselves. Counting zones raise the
 * controller's counter before asking it to check completion, so that the check sees the new hit,
 * and they guard against one body entering with several colliders.
 */
#include "game/stage/trigger_zones.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/enemies/attackers.h"
#include "game/presentation/hud.h"
#include "game/presentation/hud_damage_display.h"
#include "game/stage/movers.h"
#include "game/stage/scene_manager.h"
#include "game/targets/animals.h"
#include "game/targets/floating.h"
#include "game/targets/surfaces.h"
#include "game/targets/target.h"

namespace game {

namespace {
constexpr int kZonePoints = 100;
}

// ---- the shared base ----

void TriggerZone::OnStart() {
  engine::Object* o = engine::FindWithLabel("sceneManager");
  sceneManager = o ? o->GetComponent<game::sceneManager>() : nullptr;
  if (!sceneManager)
    engine::LogError("{} on \"{}\" found no stage controller: label one object \"sceneManager\"", Type().name,
                     GetObject().Name());
}

Target* TriggerZone::TargetOf(const engine::Collider& other) {
  return other.GetObject().GetComponentInParent<Target>();
}

Target* TriggerZone::LiveTargetOf(const engine::Collider& other) {
  Target* t = TargetOf(other);
  return t && t->alive ? t : nullptr;
}

// Asks the collider's own object, whereas TargetOf also looks up through its parents.
bool TriggerZone::IsLabelledTarget(const engine::Collider& other) {
  return other.GetObject().HasLabel(kTargetLabel);
}

void TriggerZone::FindHud() {
  if (engine::Object* o = engine::FindWithLabel("HUD"))
    hudDamageDisplay = o->GetComponentInChildren<HUDDamageDisplay>();
  if (engine::Object* gui = engine::FindWithLabel("GUI"))
    if (engine::Object* child = gui->FindDescendant("HUD")) hud = child->GetComponent<HUD>();
  if (!hud || !hudDamageDisplay)
    engine::LogError(
        "{} on \"{}\" found no HUD: the stage needs a \"GUI\" holding a \"HUD\" labelled \"HUD\"",
        Type().name, GetObject().Name());
}

// Each handle is tested apart, so the points still count when the HUD is not there. They are added
// before ChangeScore refreshes the counter.
void TriggerZone::ScorePoints() {
  if (game::sceneManager* sm = sceneManager.Get()) sm->stat_points += kZonePoints;
  if (HUDDamageDisplay* d = hudDamageDisplay.Get()) d->ScoreText(std::to_string(kZonePoints), false);
  if (HUD* h = hud.Get()) h->ChangeScore();
}

// ---- judging zones ----

namespace zone_rules {
bool IsRisingBalloon(const Target& t) { return dynamic_cast<const FloatingUpBalloon*>(&t) != nullptr; }
bool IsHangingCan(const Target& t) { return dynamic_cast<const FloatingCan*>(&t) != nullptr; }
}  // namespace zone_rules

void JudgingZone::OnTriggerEnter(engine::Collider& other) {
  // A zone receives both kinds of contact; its rule picks the one that counts, so entering a
  // kEscape zone does nothing.
  if (rule_->contact == JudgingRule::Contact::Enter) Judge(other);
}

void JudgingZone::OnTriggerExit(engine::Collider& other) {
  if (rule_->contact == JudgingRule::Contact::Exit) Judge(other);
}

void JudgingZone::Judge(engine::Collider& other) {
  game::sceneManager* sm = sceneManager.Get();
  if (!sm || (rule_->needsLabel && !IsLabelledTarget(other))) return;
  // With needsAlive off a dead target is judged too: under kEscape a body leaving the zone still
  // fails the stage.
  const Target* t = rule_->needsAlive ? LiveTargetOf(other) : TargetOf(other);
  if (!t || (rule_->kind && !rule_->kind(*t))) return;
  sm->stageEnd(rule_->win);
}

// ---- TargetDestroyArea ----

void TargetDestroyArea::OnTriggerEnter(engine::Collider& other) {
  Target* victim = destroyTarget.Get();
  // Once the victim is dead, later arrivals neither strike it nor queue another loss.
  if (!victim || !victim->alive || !IsLabelledTarget(other) || !LiveTargetOf(other)) return;
  engine::Log("col.name: {}", other.GetObject().Name());
  for (int i = 0; i < kHits; ++i)
    victim->TakeDamage(victim->GetTransform().Position(), engine::kUp, 1.0f, 1.0f);
  Invoke<&TargetDestroyArea::StageLose>("StageLose", kLoseDelay);
}

void TargetDestroyArea::StageLose() {
  if (game::sceneManager* sm = sceneManager.Get()) sm->stageEnd(false);
}

// ---- EnterTriggerTargetCount ----

void EnterTriggerTargetCount::OnStart() {
  TriggerZone::OnStart();
  FindHud();
}

void EnterTriggerTargetCount::OnTriggerEnter(engine::Collider& other) {
  game::sceneManager* sm = sceneManager.Get();
  Target* t = TargetOf(other);
  // The id is that of the target's object, not the collider's. When a second collider of the same
  // target enters, insert reports the id as already present and the method stops. An id is
  // recorded only once a controller and a target are known.
  if (!sm || !t || !countedTargets.insert(t->GetObject().InstanceId()).second) return;
  ++sm->targetHit_colliderTrigger;
  sm->IncrementUniversalHitAndCheckCompletion();
  // The hit is counted whatever the points say. A cardboard must also have its own isWorthPoints
  // set; for other targets the cast gives null and that test drops out.
  const Cardboard* cardboard = dynamic_cast<const Cardboard*>(t);
  if (sm->usePoints && !(cardboard && !cardboard->isWorthPoints) && t->isWorthPointsInObjectiveArea)
    ScorePoints();
}

// ---- EnterTriggerForPoints ----

void EnterTriggerForPoints::OnStart() {
  TriggerZone::OnStart();
  FindHud();
}

void EnterTriggerForPoints::OnTriggerEnter(engine::Collider& other) {
  game::sceneManager* sm = sceneManager.Get();
  Target* t = TargetOf(other);
  if (!sm || !t) return;
  // The mark sits on the target, not in the zone, so a target that scored in one such area does
  // not score again in another.
  if (!t->hasTriggeredPoints) {
    ++sm->targetHit_colliderTrigger;
    ScorePoints();
    sm->CallIsStageComplete();
    t->hasTriggeredPoints = true;
  }
  // Outside the scoring test on purpose: a target that comes back after scoring is stopped again.
  if (PhysicsMoveTowards* mover = t->GetComponent<PhysicsMoveTowards>()) mover->StopMoving();
}

// ---- EnterTriggerChickenCount ----

void EnterTriggerChickenCount::OnStart() {
  TriggerZone::OnStart();
  FindHud();
}

void EnterTriggerChickenCount::OnTriggerEnter(engine::Collider& other) {
  game::sceneManager* sm = sceneManager.Get();
  const Chicken* chicken = other.GetObject().GetComponentInParent<Chicken>();
  // Counted by the chicken, not by the collider, so that a bird of several colliders scores once.
  if (!sm || !chicken || !chickensCounted.insert(chicken->GetObject().InstanceId()).second) return;
  ++sm->targetHit_colliderTrigger;
  ScorePoints();
  sm->CallIsStageComplete();
}

// ---- enterTriggerDestroy ----

void enterTriggerDestroy::OnTriggerEnter(engine::Collider& other) {
  if (!IsLabelledTarget(other) || !LiveTargetOf(other)) return;
  killShot = &other;
  // Each arrival is handled on its own: two targets falling in together are both removed and counted.
  waiting_.push_back(&other);
  // One call is queued per arrival, each with the same delay, so calls and queue entries pair up
  // in order: arrivals at 0 s and 0.04 s are handled at about 0.1 s and 0.14 s.
  Invoke<&enterTriggerDestroy::DestroySelf>("DestroySelf", kDestroyDelay);
}

void enterTriggerDestroy::DestroySelf() {
  if (waiting_.empty()) return;
  // The collider may have gone during the wait, which leaves the handle empty. Its entry is
  // removed all the same, to keep later calls matched to their own arrivals.
  engine::Collider* shot = waiting_.front().Get();
  waiting_.pop_front();
  // Life is tested again because it may have ended during the wait. Two colliders of one target
  // queue two entries: the first call clears alive, and the second finds the target dead and
  // counts nothing.
  Target* t = shot ? LiveTargetOf(*shot) : nullptr;
  if (!t) return;
  t->alive = false;
  if (game::sceneManager* sm = sceneManager.Get()) {
    ++sm->targetDestroyed;
    sm->CallIsStageComplete();
  }
  // With removeObject off the target stays in the scene, dead and already counted.
  if (removeObject) engine::Destroy(t->GetObject());
}

// ---- DummyKillZone ----

void DummyKillZone::OnTriggerEnter(engine::Collider& other) {
  DummyAttacker* attacker = other.GetObject().GetComponentInParent<DummyAttacker>();
  // The alive test keeps a second limb of the same attacker from setting off its death again.
  if (attacker && attacker->alive) attacker->TriggerDeath();
}

// ---- EnterTriggerAddForce ----

void EnterTriggerAddForce::OnTriggerEnter(engine::Collider& /*other*/) {
  // The entering collider is not examined, so each entry strikes the target again.
  // engine::kForward is a constant, so turning the zone does not change the direction passed.
  if (Target* t = targetToAddForceTo.Get())
    t->TakeDamage(GetTransform().Position(), engine::kForward, kPower, kDamage);
}

}  // namespace game

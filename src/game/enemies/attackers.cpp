/*
 * Moves attackers towards a point in front of their start, pushes them back when shot, and sets
 * off a truck's explosion when a ragdolling dummy touches it. A shot on the attacker's body is
 * handled there in full, while a shot on a limb shows its own sound and decal and passes the
 * counting and the push to the body it belongs to. The truck's contact handler drops the player's
 * head if the view is near, can fail the stage, and then starts the blast and slows the truck's
 * animation to a stop. Scene objects are held through handles that may be empty, and the steps
 * that need them are then skipped.
 */
#include "game/enemies/attackers.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/core/global_var.h"
#include "game/enemies/dummy.h"
#include "game/enemies/dummy_limbs.h"
#include "game/guns/touch_move.h"
#include "game/presentation/flasher.h"
#include "game/presentation/hud.h"
#include "game/presentation/hud_damage_display.h"
#include "game/stage/fail_cinematic.h"
#include "game/stage/movers.h"
#include "game/stage/scene_manager.h"
#include "game/targets/explosives.h"

namespace game {
namespace {

constexpr const char* kRunDownTween = "scaleAnimation";

// A missing object and a missing component both give an empty handle, so callers test only the
// handle.
template <class T>
engine::Handle<T> FindLabelled(const char* label) {
  engine::Object* o = engine::FindWithLabel(label);
  return engine::Handle<T>(o ? o->GetComponent<T>() : nullptr);
}

}  // namespace

// ---------------------------------------------------------------- DummyAttacker

void DummyAttacker::OnStart() {
  Target::OnStart();
  // The goal lies straight down the Z axis at the starting height: a start at z 30 with
  // targetDistance 25 leads to z 5. It is fixed once, so later pushes do not shift it.
  targetPosition = GetTransform().Position() - engine::Vec3(0.0f, 0.0f, targetDistance);
  if (engine::Rigidbody* body = rb.Get()) body->mass = dummyMass;
}

void DummyAttacker::OnFrame() {
  const game::sceneManager* sm = sceneManager.Get();
  if (!alive || !sm || !sm->live) return;
  // The factor is drawn anew each frame around 1, so the pace flickers but averages out at speed.
  const float jitter = engine::Engine::Get().Rng().Range(1.0f - kSpeedJitter, 1.0f + kSpeedJitter);
  const float step = speed * jitter * engine::Time::Delta();
  engine::Transform& t = GetTransform();
  const engine::Vec3 gap = targetPosition - t.Position();
  const float left = glm::length(gap);
  // The last step lands exactly on the goal instead of passing it. The test also keeps a gap of
  // length zero away from the division. With 2 units left and a step of 0.5, a quarter of the gap
  // is covered.
  t.SetPosition(left <= step ? targetPosition : t.Position() + gap / left * step);
}

// Only the forward push grows with the power of the hit; the lift is drawn from a fixed range.
// Both are scaled by the fixed time step multiplier.
void DummyAttacker::Knockback(float power) {
  auto& rng = engine::Engine::Get().Rng();
  const float k = globalVar.fixedDeltaTimeForceMultiplier;
  const float mean = appliedKnockbackForce * power;
  if (engine::Rigidbody* body = rb.Get()) {
    body->AddForce(engine::kForward *
                   rng.Range((1.0f - kKnockbackSpread) * mean, (1.0f + kKnockbackSpread) * mean) * k);
    body->AddForce(engine::kUp * rng.Range(kLiftMin, kLiftMax) * k);
  }
  Vibrate();
}

void DummyAttacker::targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float) {
  CountOperation();
  StartRoutine(playDelayedSound(1.0f));
  CountShotHit();
  Register();
  PlaceDecal(pos, norm, /*towardsCamera=*/false);
  PlaceImpactEffect(pos, norm);
  Knockback(power);
}

// A blast reported through this call neither counts as a hit nor pushes the attacker.
void DummyAttacker::ReactToExplosion(float, engine::Vec3) {}

// The entry for limb hits. The limb has already placed its decal and started its sound, so only
// the counting and the push remain.
void DummyAttacker::TriggerHit(engine::Vec3, engine::Vec3, float power) {
  CountShotHit();
  Register();
  Knockback(power);
}

void DummyAttacker::TriggerDeath() {
  game::sceneManager* sm = sceneManager.Get();
  if (sm) {
    // The knockdown is counted before the stage is asked whether it is complete, so that check
    // includes this one.
    sm->targetHit_dummyAttacker_knockdown += 1;
    sm->CallIsStageComplete();
  }
  // Reads alive before it is cleared below, so a repeated call scores no second time.
  if (alive && sm && sm->usePoints) {
    sm->stat_points += kPointsPerKill;
    if (HUDDamageDisplay* display = hudDamageDisplay.Get())
      display->ScoreText(std::to_string(kPointsPerKill), false);
    if (HUD* h = hud.Get()) h->ChangeScore();
  }
  alive = false;
  // Once relabelled, the object no longer answers to code that selects it by its former label.
  if (auto* collider = GetComponent<engine::Collider>()) collider->GetObject().SetLabel(kRetiredLabel);
  DetachFromParent();
}

// ---------------------------------------------------------------- DummyAttackerPart

void DummyAttackerPart::OnStart() {
  Target::OnStart();
  // The search starts at the object above this one. A part without a parent keeps an empty handle,
  // and its hits then show only sound and decal.
  if (engine::Object* up = GetObject().Parent()) parent = up->GetComponentInParent<DummyAttacker>();
}

// Reporting the body's id makes shots on different limbs count as hits on one target.
int DummyAttackerPart::GetTargetInstanceId() {
  DummyAttacker* body = parent.Get();
  return body ? body->GetTargetInstanceId() : Target::GetTargetInstanceId();
}

void DummyAttackerPart::targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float) {
  StartRoutine(playDelayedSound(1.0f));
  PlaceDecal(pos, norm, /*towardsCamera=*/false);
  if (DummyAttacker* body = parent.Get()) body->TriggerHit(pos, norm, DummyAttacker::kLimbKnockback * power);
}

void DummyAttackerPart::ReactToExplosion(float, engine::Vec3) {}

// ---------------------------------------------------------------- TruckExplosionDummy

void TruckExplosionDummy::OnStart() {
  sceneManager = FindLabelled<game::sceneManager>("sceneManager");
  bossLoseExplosion = FindLabelled<BossLoseExplosion>("BossLoseExplosion");
  playerCamera = engine::FindWithLabel("MainCamera");
  touchMove = FindLabelled<game::touchMove>("touchMove");
  audioSource = GetComponent<engine::AudioSource>();
  flasher = FindLabelled<Flasher>("Flasher");
  camPlayerHolder = engine::FindWithLabel("camPlayerHolder");
  if (!explosionEffect.empty()) {
    // The effect is created in advance and switched off, so the explosion itself only has to move
    // it and switch it on.
    if (engine::Object* fx =
            engine::Spawn(explosionEffect, GetTransform().Position(), engine::IdentityQuat())) {
      fx->SetActive(false);
      explosionEffectObject = fx;
    }
  }
}

void TruckExplosionDummy::OnContactEnter(const engine::Contact& contact) {
  engine::Object* other = contact.object;
  if (!other || !other->HasLabel(kTargetLabel) || isTriggeredStageEnd) return;
  const Target* target = other->GetComponent<Target>();
  if (!target || !target->alive) return;
  DummyAI* dummy = other->GetComponentInParent<DummyAI>();
  // Only a dummy already in its ragdoll state sets off the truck; one still on its feet can touch
  // it without effect.
  if (!dummy || !dummy->isRagdollBehaviourActive()) return;
  const engine::Vec3 point =
      contact.points.empty() ? other->GetTransform().Position() : contact.points.front().point;
  if (engine::Object* view = playerCamera.Get();
      view && glm::length(view->GetTransform().Position() - point) < radius)
    head = DropPlayerHead(*view, kUprightHeight, kUprightCentre, touchMove.Get());
  if (isFailTrigger)
    if (game::sceneManager* sm = sceneManager.Get()) sm->stageEnd(false);
  // Further contacts are ignored from here on, including bodies that the blast below throws
  // against the truck.
  isTriggeredStageEnd = true;
  // A view still held on its mount would be put back every frame and never fall.
  if (UpdatePosition* follower = playerUpdatePosition.Get()) follower->isUpdatingPosition = false;
  // The removal is delayed, so the dummy and its parts can still be used in the lines that follow.
  engine::Destroy(dummy->GetObject(), kDummyRemoveDelay);
  explosionOnTruck(point);
  dummy->isWinner = true;
  if (BossLoseExplosion* cinematic = bossLoseExplosion.Get(); cinematic && !dummy->parts.empty())
    if (DummyAIPart* first = dummy->parts.front().Get()) cinematic->SetBomb(&first->GetObject());
  if (engine::Animator* truck = truckAnimation.Get()) {
    // The tween's callbacks keep a handle, not a pointer, because the truck may be destroyed
    // before the run-down ends. The run-down goes by real time, so slowed game time does not
    // stretch it.
    const engine::Handle<engine::Animator> animator(truck);
    engine::Tween::To<float>([animator] { return animator ? animator->speed : 0.0f; },
                             [animator](float v) {
                               if (engine::Animator* a = animator.Get()) a->speed = v;
                             },
                             0.0f, kRunDownSeconds)
        .SetEase(engine::Ease::Linear)
        .SetRealTime()
        .SetId(kRunDownTween);
  }
}

void TruckExplosionDummy::explosionOnTruck(engine::Vec3 point) {
  if (isExploded) return;
  // Set before the blast, so a call that comes back here while it runs does not explode a second
  // time.
  isExploded = true;
  AreaBlast(point, GetTransform().Position(), radius, force, /*tellTargets=*/true);
  Explode();
}

void TruckExplosionDummy::Explode() {
  if (Flasher* f = flasher.Get()) f->Flash_Explosion();
  ShakeForExplosion(camPlayerHolder.Get(), camShake_duration, camShake_strength, camShake_randomness);
  Invoke<&TruckExplosionDummy::PlayExplosionSound>("PlayExplosionSound", kSoundDelay);
  if (engine::Object* fx = explosionEffectObject.Get()) {
    // The truck may have moved since the effect was created, so the effect is brought to its
    // present position before it is shown.
    fx->GetTransform().SetPosition(GetTransform().Position());
    fx->SetActive(true);
  }
}

void TruckExplosionDummy::PlayExplosionSound() {
  // An absent sound source is skipped: the truck may stand in a scene without one.
  PlayRandomClip(audioSource.Get(), explosionSounds);
}

}  // namespace game

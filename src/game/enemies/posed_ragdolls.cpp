/*
 * Runs posed dummies that can be shot, blown up, or made to fire a pistol themselves. Parts on the
 * limbs turn bullets and blasts into whole damage and pass it to ragdollDummyHit on their dummy,
 * which takes the health and, on the killing hit, scores, drops props, goes limp and schedules the
 * object's destruction. SetBodyRagdoll switches a body between animated and limp. The alive flag,
 * cleared late in the kill, turns away later hits and shots and keeps the animator off.
 */
#include "game/enemies/posed_ragdolls.h"

#include <cmath>
#include <string>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/services.h"
#include "engine/ragdoll/ragdoll.h"
#include "engine/render/particle_system.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"
#include "game/core/global_var.h"
#include "game/economy/global_operation_manager.h"
#include "game/presentation/hud.h"
#include "game/presentation/hud_damage_display.h"
#include "game/stage/movers.h"
#include "game/stage/scene_manager.h"
#include "game/targets/launchers.h"

namespace game {

namespace {
constexpr int kForwardTorqueMin = -15, kForwardTorqueMax = 14;  // the thrown pistol's spin, whole numbers
constexpr int kLeftTorqueMin = -20, kLeftTorqueMax = 19;

// Both ends can be drawn: the top is raised by one because Range leaves its upper bound out.
int Whole(int min, int max) { return engine::Engine::Get().Rng().Range(min, max + 1); }

void Unparent(const engine::ObjectHandle& prop) {
  if (engine::Object* o = prop.Get()) o->GetTransform().SetParent(nullptr, true);
}
}  // namespace

// The animator goes off before the limbs are freed and comes back after they are kinematic again,
// so animation and physics never drive the same limbs at once.
void SetBodyRagdoll(engine::Object& root, const engine::Handle<engine::Animator>& animator, bool ragdoll) {
  if (ragdoll)
    if (engine::Animator* a = animator.Get()) a->SetEnabled(false);
  std::vector<engine::Rigidbody*> bodies;
  root.GetComponentsInChildren(bodies, true);
  for (engine::Rigidbody* b : bodies) b->isKinematic = !ragdoll;
  if (engine::RagdollRig* rig = root.GetComponentInChildren<engine::RagdollRig>(true)) {
    // Limp: the muscles fade as a dead body's do, so the pose crumples instead of dropping like a stone.
    rig->SetMode(ragdoll ? engine::RagdollMode::Active : engine::RagdollMode::Kinematic);
    rig->SetState(ragdoll ? engine::RagdollState::Dead : engine::RagdollState::Alive);
  }
  if (!ragdoll)
    if (engine::Animator* a = animator.Get()) a->SetEnabled(true);
}

// A value outside the table gives an empty name, which OnStart takes as no pose to play.
std::string_view StartingAnimationState(StartingAnimation pose) {
  const int i = int(pose);
  return i >= 0 && i < int(kStartingAnimationStates.size()) ? kStartingAnimationStates[size_t(i)]
                                                            : std::string_view();
}

// ---- RagdollDummy ----

void RagdollDummy::OnStart() {
  Health::OnStart();
  engine::Object& self = GetObject();
  if (engine::Object* o = engine::FindWithLabel("sceneManager"))
    sceneManager = o->GetComponent<game::sceneManager>();
  dummyNavigation = self.GetComponentInChildren<RagdollDummyNavigation>(true);
  audioSrc = GetComponent<engine::AudioSource>();
  dummyAnimator = self.GetComponentInChildren<engine::Animator>(true);
  std::vector<engine::Rigidbody*> bodies;
  self.GetComponentsInChildren(bodies, true);
  limbRigidbodies.assign(bodies.begin(), bodies.end());
  std::vector<RagdollDummyPart*> parts;
  self.GetComponentsInChildren(parts, true);
  ragdollDummyParts.assign(parts.begin(), parts.end());

  // Bodies that sit on a part's own object are lightened: a mass of 10 with a divider of 4 becomes
  // 2.5. The test for a positive divider rules out division by zero.
  if (isMakeDummyLightweight && massDivider > 0.0f)
    for (RagdollDummyPart* p : parts)
      if (engine::Rigidbody* rb = p->GetComponent<engine::Rigidbody>()) rb->mass /= massDivider;
  // The draw can turn the prop on but not off, so a flag that is already set stays set.
  if (Whole(0, kPeckerOdds - 1) == kPeckerDraw) isShowPecker = true;
  if (engine::Object* o = prop_pecker.Get()) o->SetActive(isShowPecker);
  const std::pair<bool, engine::ObjectHandle*> props[] = {{isCowboy, &prop_cowboyHat},
                                                          {isAppleHead, &prop_appleHead},
                                                          {isBeerLeft, &prop_beerLeft},
                                                          {isPistolLeft, &prop_pistolLeft}};
  // Props are hidden here, never shown: one whose flag is set keeps the active state it came with.
  for (const auto& [shown, prop] : props)
    if (engine::Object* o = prop->Get(); o && !shown) o->SetActive(false);

  // Needs dummyAnimator found above. The pose is played after DeactivateRagdoll, since that call
  // is what enables the animator.
  if (!isAnimatedOnAwake) {
    ActivateRagdoll();
  } else {
    DeactivateRagdoll();
    const std::string_view state = StartingAnimationState(startingAnimation);
    if (!state.empty() && dummyAnimator) dummyAnimator->Play(state, 0, 0.0f);
  }
  if (isShootAfterTime) Invoke<&RagdollDummy::Shoot>("Shoot", timeToShoot);
}

void RagdollDummy::Shoot() {
  if (!alive) return;
  // A shot at a hostage counts as an innocent hit and drops the hostage limp without going through
  // ragdollDummyHit, so no health is taken and no kill is scored. Otherwise the shot loses the
  // stage.
  if (isShootAtHostage) {
    if (sceneManager) {
      sceneManager->targetHit_innocentDummy += 1;
      sceneManager->CallIsStageComplete();
    }
    if (RagdollDummy* hostage = HostageToShoot.Get()) hostage->ActivateRagdoll();
  } else if (sceneManager) {
    sceneManager->stageEnd(false);
  }
  if (audioSrc && sfx_shoot) {
    audioSrc->pitch = globalVar.defaultPitchModifier;
    audioSrc->PlayOneShot(sfx_shoot);
  }
  engine::Log("RAGDOLL DUMMY PARTICLE EMIT (1)");
  if (engine::ParticleSystem* p = particle_MuzzleFlash.Get()) p->Emit(1);
  if (engine::ParticleSystem* p = particle_MuzzleSmoke.Get()) p->Emit(1);
  if (dummyAnimator) dummyAnimator->Play(kPistolFireState, 0, 0.0f);
}

void RagdollDummy::ShootTrigger() { Invoke<&RagdollDummy::Shoot>("Shoot", ShootTriggerTimeToShoot); }

void RagdollDummy::ActivateRagdoll() { SetBodyRagdoll(GetObject(), dummyAnimator, true); }

void RagdollDummy::DeactivateRagdoll() { SetBodyRagdoll(GetObject(), dummyAnimator, false); }

void RagdollDummy::DetachBalloons() {
  std::vector<engine::FixedJoint*> joints;
  GetObject().GetComponentsInChildren(joints, true);
  for (engine::FixedJoint* j : joints) engine::Destroy(*j);
}

// Adds up the damage of parts hit close together and shows one number. Each call raises the marker
// and starts a routine that remembers it; a routine whose marker is no longer the latest gives up.
// Hits of 10, 20 and 5 in one blast take markers 1, 2 and 3, and the third routine shows 35.
void RagdollDummy::SetDamageCounter(int damage, engine::Vec3 dmgPos) {
  damageCounterPosition = dmgPos;
  damageCounter += damage;
  damageMarker += 1;
  StartRoutine(ShowGroupedDamage(damageMarker));
}

engine::Routine RagdollDummy::ShowGroupedDamage(int marker) {
  co_await engine::WaitSeconds{kBlastGroupSeconds};
  if (marker != damageMarker) co_return;
  if (hudDamageDisplay) hudDamageDisplay->DamageText(std::to_string(damageCounter), false);
  // Cleared after showing, so the next group starts from zero.
  damageCounter = 0;
}

void RagdollDummy::DropProps() {
  const float m = globalVar.fixedDeltaTimeForceMultiplier;
  if (isCowboy) Unparent(prop_cowboyHat);
  if (isAppleHead) Unparent(prop_appleHead);
  if (isBeerLeft) {
    if (engine::Object* o = prop_beerLeft.Get()) o->SetActive(true);
    Unparent(prop_beerLeft);
  }
  if (isPistolLeft) {
    Unparent(prop_pistolLeft);
    if (engine::Object* o = prop_pistolLeft.Get())
      if (auto* rb = o->GetComponent<engine::Rigidbody>()) {
        // SetBodyRagdoll made this body kinematic while the pistol was still a child, and it no
        // longer reaches it once unparented. Forces do not move a kinematic body, so this must
        // come before the throw.
        rb->isKinematic = false;
        rb->AddForce(engine::kUp * kPistolThrowUp * m);
        rb->AddTorque(engine::kForward * float(Whole(kForwardTorqueMin, kForwardTorqueMax)) * m);
        rb->AddTorque(-engine::kRight * float(Whole(kLeftTorqueMin, kLeftTorqueMax)) * m);
      }
  }
}

void RagdollDummy::ragdollDummyHit(int damage, bool isCrit, engine::Vec3 forceToApply,
                                   engine::Vec3 positionOfForce, engine::Rigidbody* rigidbodyForForce,
                                   HitType hitType) {
  if (!alive) return;
  // In endurance each hit on a live dummy pays cash, not just the kill, and costs one point of
  // health whatever the weapon did.
  if (sceneManager && sceneManager->isEndurance) {
    const int cash = Whole(kEnduranceCashMin, kEnduranceCashMax);
    sceneManager->IncreaseStatBonusMoney(cash);
    if (hud) {
      hud->FlashMoneyMessage(std::to_string(cash), kMoneyGainColour);
      hud->ChangeBonusMoney(false);
    }
    damage = 1;
    isCrit = false;
  }
  modifyHealth(damage, isCrit, isHealthBarActive);
  if (currentHealth > 0) return;

  // The kill.
  GlobalOperationManager::IncrementDummyDestroyed();
  if (auto* spawner = GetObject().GetComponentInChildren<ProjectileSpawner>(true))
    spawner->isSpawnerAlive = false;
  // Drops a Shoot still waiting on its timer, so a dead dummy does not fire.
  CancelInvoke();
  if (globalVar.isVibrateOn) engine::Engine::Get().Services().Vibrate();
  DropProps();
  if (isFloating) DetachBalloons();
  if (sceneManager) {
    // InnocentForBullets penalises a bullet kill but lets an explosion score; Innocent penalises
    // both.
    if ((hitType == HitType::BULLET && InnocentForBullets) || Innocent) {
      sceneManager->targetHit_innocentDummy += 1;
      sceneManager->CallIsStageComplete();
    } else if (!isBeenHit) {
      sceneManager->targetHit_ragdollDummy += 1;
      // The points are added even when the stage does not use points; usePoints decides only
      // whether the score is displayed.
      if (isWorthPoints) sceneManager->stat_points += kKillPoints;
      sceneManager->IncrementUniversalHitAndCheckCompletion();
      isBeenHit = true;
      if (sceneManager->usePoints && isWorthPoints) {
        if (hudDamageDisplay) hudDamageDisplay->ScoreText(std::to_string(kKillPoints), false);
        if (hud) hud->ChangeScore();
      }
    }
  }
  if (auto* mover = GetComponent<MoveObject>()) mover->StopMoving();
  ActivateRagdoll();
  // Comes after ActivateRagdoll, because limbs that are still kinematic would ignore the push. The
  // force arrives unscaled and is multiplied here.
  if (rigidbodyForForce)
    rigidbodyForForce->AddForceAtPosition(forceToApply * globalVar.fixedDeltaTimeForceMultiplier,
                                          positionOfForce);
  GetTransform().SetParent(nullptr, true);
  if (auto* tween = GetComponent<TweenObject>()) tween->StopMoving();
  // Set on the body and its parts together. RagdollDummyNavigation reads the body's flag each
  // frame.
  alive = false;
  for (auto& part : ragdollDummyParts)
    if (RagdollDummyPart* p = part.Get()) p->alive = false;
  engine::Destroy(GetObject(), float(DestroyDelay));
  StartRoutine(PlayDeathSound());
}

engine::Routine RagdollDummy::PlayDeathSound() {
  co_await engine::WaitSeconds{kDeathSoundDelay};
  if (!audioSrc || !deathSound) co_return;
  audioSrc->pitch = globalVar.defaultPitchModifier;
  audioSrc->PlayOneShot(deathSound);
}

// ---- RagdollDummyPart ----

RagdollDummyPart::RagdollDummyPart() {
  isPenetrable = true;
  alive = true;
}

void RagdollDummyPart::OnStart() {
  Target::OnStart();
  parent = GetObject().GetComponentInParent<RagdollDummy>();
}

// The limbs of one dummy share the body's id, so a caller comparing ids sees a single target. A
// part without a dummy falls back to its own.
int RagdollDummyPart::GetTargetInstanceId() {
  const RagdollDummy* body = parent.Get();
  return body ? body->GetObject().InstanceId() : Target::GetTargetInstanceId();
}

void RagdollDummyPart::targetHit(engine::Vec3 pos, engine::Vec3 /*norm*/, float power, float damage) {
  CountOperation();
  if (isFailOnHit && sceneManager) sceneManager->stageEnd(false);
  StartRoutine(playDelayedSound(1.0f));
  CountShotHit();
  Register();
  engine::Vec3 aim = engine::kForward;
  if (engine::Object* cam = camTarget.Get()) aim = cam->GetTransform().Forward();
  // The push follows the camera's view, or world forward without a camera; the surface normal
  // plays no part.
  const engine::Vec3 push = aim * force * power;
  if (engine::Rigidbody* body = rb.Get()) body->AddForceAtPosition(push * ForceMultiplier(), pos);
  // Here damage is a multiplier on the part's base, rounded down: a base of 15 at 0.5 gives 7.
  const int d = int(std::floor(float(damageOnHitBase) * damage));
  // Passes the push without ForceMultiplier, since ragdollDummyHit applies its own scaling on a
  // kill.
  if (RagdollDummy* body = parent.Get())
    body->ragdollDummyHit(d, isCrit, push, pos, rb.Get(), HitType::BULLET);
  if (sceneManager && sceneManager->isEndurance) {
    StartRoutine(playDelayedCashSound(1.0f));
  } else {
    if (hudDamageDisplay) hudDamageDisplay->DamageText(std::to_string(d), isCrit);
    engine::Log("damageOnHit.ToString(): {}", d);
  }
}

void RagdollDummyPart::ReactToExplosion(float blastForce, engine::Vec3 /*direction*/) {
  // One point of damage per 30 of force, rounded down: 100 gives 3, and a force from 0 to just
  // under 30 gives 0.
  const int d = int(std::floor(blastForce / 30.0f));
  RagdollDummy* body = parent.Get();
  if (!body) return;
  body->ragdollDummyHit(d, false, engine::Vec3(0.0f), GetTransform().Position(), rb.Get(),
                        HitType::EXPLOSION);
  // Each part caught in a blast reports separately, so the number goes through the grouping
  // counter instead of straight to the display.
  body->SetDamageCounter(d, GetTransform().Position());
}

// ---- RagdollDummyNavigation ----

void RagdollDummyNavigation::OnStart() {
  if (!animator) animator = GetComponent<engine::Animator>();
}

void RagdollDummyNavigation::OnFrame() {
  const RagdollDummy* body = ragdollDummy.Get();
  // Checked every frame, so an animator switched back on after death is turned off again.
  if (body && !body->alive)
    if (engine::Animator* a = animator.Get(); a && a->Enabled()) a->SetEnabled(false);
}

}  // namespace game

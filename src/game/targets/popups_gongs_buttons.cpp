/*
 * Turns shots on pop-up plates, gongs and toggle buttons into sound, motion and score, and
 * switches scene objects on as the stage's hit count grows. A plate and its carrier work as a pair
 * through the plate's alive flag: the carrier sets it when raising, and a hit on a live plate
 * calls back into the carrier, which clears it and lowers the hinge. A gong clears its own flag at
 * the first hit, while a button flips between two states.
 */
#include "game/targets/popups_gongs_buttons.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "game/stage/scene_manager.h"

namespace game {

namespace {
// The carrier's hinge spring, raised and lowered.
constexpr float kHingeSpring = 80.0f;
constexpr float kHingeDamper = 2.0f;
constexpr float kHingeRaised = -86.0f;  // degrees
constexpr float kHingeLowered = -5.0f;  // degrees
// The push of a shot plate and of a shot gong, whole numbers in these ranges.
constexpr int kPlatePushMin = 55, kPlatePushMax = 99;
constexpr int kGongPushMin = 20, kGongPushMax = 34;
}  // namespace

// ---- PopupTarget ----

void PopupTarget::OnStart() {
  Target::OnStart();
  alive = false;  // raised by the stage script
}

// A shot on a lowered plate still sounds, pushes it and counts as a shot that hit; the kill, the
// cash and the points need alive. The flag is not cleared here, because popDownTarget does that
// through the carrier's target handle.
void PopupTarget::targetHit(engine::Vec3 pos, engine::Vec3, float, float) {
  CountOperation();
  engine::Log("POPUP TARGET - >> A");
  StartRoutine(playDelayedSound(1.0f));
  if (rb)
    rb->AddForceAtPosition(
        engine::kForward * float(RandomWhole(kPlatePushMin, kPlatePushMax)) * ForceMultiplier(), pos);
  CountShotHit();
  if (alive) {
    engine::Log("POPUP TARGET - >> B");
    if (ptb)
      ptb->popDownTarget();
    else
      engine::LogError("PopupTarget '{}' has no ptb; set it to the PopupTargetBase that carries it.",
                       GetObject().Name());
    Vibrate();
    CountKill(&game::sceneManager::targetHit_popup);
    PayEnduranceCash();
    AwardPoints();
  }
  Register();
}

// ---- PopupTargetBase ----

void PopupTargetBase::OnStart() { audioSrc2 = GetComponent<engine::AudioSource>(); }

void PopupTargetBase::popUpTarget() {
  if (target) target->alive = true;
  if (audioSrc2 && popupSound) audioSrc2->PlayOneShot(popupSound);
  SetHingeTarget(kHingeRaised);
}

void PopupTargetBase::popDownTarget() {
  if (target) target->alive = false;
  SetHingeTarget(kHingeLowered);
}

// Replaces the whole spring, so strength and damping are written again with each new angle.
// Callers change the plate's alive flag first, so scoring switches at once while the plate is
// still swinging.
void PopupTargetBase::SetHingeTarget(float degrees) {
  if (!hj) {
    engine::LogError("PopupTargetBase '{}' has no hj; set it to the hinge that swings its plate.",
                     GetObject().Name());
    return;
  }
  hj->spring = {kHingeSpring, kHingeDamper, degrees};
  // A plate left lying still has gone to sleep, and a sleeping body does not feel its new spring target.
  if (auto* body = hj->GetComponent<engine::Rigidbody>()) body->WakeUp();
}

// ---- Gong ----

void Gong::OnStart() {
  Target::OnStart();
  if (rb) rb->isKinematic = true;  // hangs still until hit
}

void Gong::targetHit(engine::Vec3 pos, engine::Vec3 norm, float, float) {
  if (rb) {
    // The body must leave its kinematic state before the push, since forces do not move a
    // kinematic body.
    rb->isKinematic = false;
    rb->useGravity = true;
    const engine::Vec3 aim = camTarget ? camTarget->GetTransform().Forward() : engine::kForward;
    rb->AddForceAtPosition(aim * float(RandomWhole(kGongPushMin, kGongPushMax)) * ForceMultiplier(), pos);
  }
  StartRoutine(playDelayedSound(1.0f));
  PlaceDecal(pos, norm, /*towardsCamera=*/false);
  PlaceImpactEffect(pos, norm);
  SetLabel(kRetiredLabel);
  CountShotHit();
  if (alive) {
    CountOperation();
    if (Innocent) {
      CountInnocent(&game::sceneManager::targetHit_innocentGong);
    } else {
      CountKill(&game::sceneManager::targetHit_gong);
      PayEnduranceCash();
      AwardPoints();
    }
  }
  alive = false;
  Register();
}

// ---- target_Button ----

void target_Button::targetHit(engine::Vec3, engine::Vec3, float, float) {
  PlayFromStart(animator, "TargetButton");
  // Switching off takes one from the button counter but leaves the points alone. In both branches
  // the flag changes before the event is raised, so a listener that reads it sees the new state.
  if (isButtonActivated) {
    if (sceneManager) sceneManager->targetHit_button -= 1;
    if (green) green->SetActive(true);
    if (dark) dark->SetActive(false);
    isButtonActivated = false;
    OnButtonTriggered.Invoke(false);
  } else {
    StartRoutine(playVeryDelayedSound());
    if (green) green->SetActive(false);
    if (dark) dark->SetActive(true);
    isButtonActivated = true;
    CountKill(&game::sceneManager::targetHit_button);
    if (isWorthPoints) AwardPoints();
    OnButtonTriggered.Invoke(true);
  }
  Register();
}

// ---- Target_Activate ----

void Target_Activate::OnStart() {
  if (!sceneManager)
    engine::LogError("Target_Activate on '{}' has no sceneManager; set it to the stage controller.",
                     GetObject().Name());
}

void Target_Activate::OnFrame() {
  if (!sceneManager) return;
  // Each step fires once when the counter reaches or passes its count, also when it jumps past it.
  const int hits = sceneManager->targetHit_universal;
  if (activateNumber == 1 && hits >= TargetActivateAfterHits1) {
    if (TargetActivate1) TargetActivate1->SetActive(true);
    activateNumber = 2;
  }
  // A separate test, not an else, so both steps can run in one frame: with counts 3 and 5 and a
  // counter jumping from 2 to 6, activateNumber goes from 1 to 3 at once. Step two waits for step
  // one even if its own count is lower.
  if (activateNumber == 2 && hits >= TargetActivateAfterHits2) {
    if (TargetActivate2) TargetActivate2->SetActive(true);
    activateNumber = 3;
  }
}

}  // namespace game

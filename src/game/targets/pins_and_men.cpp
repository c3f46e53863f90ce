#include "game/targets/pins_and_men.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "game/presentation/hud.h"
#include "game/stage/scene_manager.h"
#include "game/targets/target_pushes.h"

namespace game {

namespace {
constexpr float kPinDisableAnimDelay = 0.1f;  // lets "rise" take its first pose before it holds
constexpr int kPinBonusCash = 50;
constexpr float kKnockDownDrop = 0.25f;  // dropped this far below its start, it counts as down
// Pushes of a felled man and of an innocent man, whole numbers in these ranges.
constexpr int kManBackMin = 120, kManBackMax = 159;
constexpr int kManUpMin = 300, kManUpMax = 449;
constexpr int kInnocentManBackMin = 100, kInnocentManBackMax = 129;
constexpr int kInnocentManUpMin = 20, kInnocentManUpMax = 49;
// The push of a shot that fells a popper: the felled man's push, along the aim.
constexpr int kPopperPushMin = kManBackMin, kPopperPushMax = kManBackMax;
}  // namespace

// ---- Pin ----

void Pin::OnCreate() {
  if (isStartDown) StartDown();
}

void Pin::StartDown() {
  alive = false;
  if (!anim) {
    engine::LogError("Pin '{}' has no anim; give it the animator with the states rise, bounce and fall.",
                     GetObject().Name());
    return;
  }
  anim->SetEnabled(true);
  anim->Play("rise", 0, 0.0f);
  Invoke<&Pin::DisableAnim>("DisableAnim", kPinDisableAnimDelay);
}

void Pin::DisableAnim() {
  if (anim) anim->SetEnabled(false);
}

void Pin::RiseUp() {
  alive = true;
  if (anim) anim->SetEnabled(true);
}

void Pin::targetHit(engine::Vec3 pos, engine::Vec3 norm, float, float) {
  CountOperation();
  PlaceDecal(pos, norm, /*towardsCamera=*/true);
  PlaceImpactEffect(pos, norm);
  CountShotHit();
  health -= 1;
  if (alive) {
    if (sceneManager && sceneManager->isEndurance) {
      if (isEnduranceGold) {
        sceneManager->stat_bonus_gold += 1;
        if (hud) hud->ChangeBonusGold(false);
        StartRoutine(playDelayedCashSound(1.0f));
      } else {
        PayEnduranceCash();
      }
    } else {
      StartRoutine(playDelayedSound(1.0f));
    }
  }
  if (health > 0) {
    PlayFromStart(anim, "bounce");
  } else if (alive) {
    Vibrate();
    if (Innocent)
      CountInnocent(&game::sceneManager::targetHit_innocentPin);
    else
      CountKill(&game::sceneManager::targetHit_pin);
    AwardPoints();
    PayBonusCash(kPinBonusCash);
    for (const auto& linked : {pinToRise, pinToRise2, pinToRise3})
      if (Pin* p = linked.Get()) p->RiseUp();
    alive = false;
    PlayFromStart(anim, "fall");
    SetLabel(kRetiredLabel);
  }
  Register();
}

// ---- InnocentPin ----

void InnocentPin::targetHit(engine::Vec3 pos, engine::Vec3 norm, float, float) {
  CountOperation();
  PlayOnce(hitSound);
  PlaceDecal(pos, norm, /*towardsCamera=*/false);
  PlaceImpactEffect(pos, norm);
  CountShotHit();
  if (health > 0) {
    PlayFromStart(anim, "target_Steel_N_Bounce");
  } else if (alive) {
    Vibrate();
    CountInnocent(&game::sceneManager::targetHit_innocentPin);
    alive = false;
    PlayFromStart(anim, "target_Steel_N_Fall");
    SetLabel(kRetiredLabel);
  }
  Register();
}

// ---- poppers and men ----

void KnockDownTarget::OnStart() {
  Target::OnStart();
  startingPosition = GetTransform().Position();
}

void KnockDownTarget::OnPhysicsStep() {
  if (downed || GetTransform().Position().y >= startingPosition.y - kKnockDownDrop) return;
  downed = true;
  CountKnockDown(&game::sceneManager::targetHit_man_knockdown);
}

void Popper::targetHit(engine::Vec3 pos, engine::Vec3 norm, float, float) {
  CountOperation();
  StartRoutine(playDelayedSound(1.0f));
  CountShotHit();
  Register();
  PlaceDecal(pos, norm, /*towardsCamera=*/false, /*randomScale=*/false);
  PlaceImpactEffect(pos, norm);
  if (health > 0) return;
  // The hit knocks the paddle back over its hinge, so that its drop counts the knock-down; a ray shot
  // brings no body of its own to do it.
  PushAt(rb, AimForward(camTarget) * float(RandomWhole(kPopperPushMin, kPopperPushMax)), pos);
  SetLabel(kRetiredLabel);
  if (alive) {
    Vibrate();
    // An innocent popper is a penalty the stage scripts read; it runs no completion check.
    if (Innocent) {
      if (sceneManager) sceneManager->targetHit_innocentPopper += 1;
    } else {
      CountKill(&game::sceneManager::targetHit_popper);
    }
  }
  alive = false;
}

void Man::targetHit(engine::Vec3 pos, engine::Vec3 norm, float, float) {
  CountOperation();
  StartRoutine(playDelayedSound(1.0f));
  CountShotHit();
  Register();
  PlaceImpactEffect(pos, norm);
  PlaceDecal(pos, norm, /*towardsCamera=*/true);
  PayEnduranceCash();
  health -= 1;
  if (health > 0) return;
  if (engine::FixedJoint* joint = pole.Get()) {
    joint->connectedBody = nullptr;
    // A joint on the man itself would now hold it to the world; it has to let go for the man to fall.
    if (&joint->GetObject() == &GetObject()) joint->SetEnabled(false);
  }
  if (isUsePhysics) {
    engine::Log("TARGET MAN --- USE PHYSICS AAAA");
    if (rb) {
      const float m = ForceMultiplier();
      rb->AddForceAtPosition(engine::kForward * float(RandomWhole(kManBackMin, kManBackMax)) * m, pos);
      rb->AddForceAtPosition(engine::kUp * float(RandomWhole(kManUpMin, kManUpMax)) * m, pos);
    }
    DetachFromParent();
  } else {
    engine::Log("TARGET MAN --- USE PHYSICS BBBBB");
    if (animator) animator->SetTrigger("isHit");
  }
  SetLabel(kRetiredLabel);
  if (alive) {
    Vibrate();
    if (Innocent) {
      CountInnocent(&game::sceneManager::targetHit_innocentMan);
    } else {
      CountKill(&game::sceneManager::targetHit_man);
      AwardPoints();
    }
  }
  alive = false;
}

void InnocentMan::targetHit(engine::Vec3 pos, engine::Vec3 norm, float, float) {
  CountOperation();
  if (rb) {
    rb->useGravity = true;
    const float m = ForceMultiplier();
    rb->AddForceAtPosition(
        engine::kForward * float(RandomWhole(kInnocentManBackMin, kInnocentManBackMax)) * m, pos);
    rb->AddForceAtPosition(engine::kUp * float(RandomWhole(kInnocentManUpMin, kInnocentManUpMax)) * m, pos);
  }
  StartRoutine(playDelayedSound(1.0f));
  PlaceDecal(pos, norm, /*towardsCamera=*/false);
  PlaceImpactEffect(pos, norm);
  SetLabel(kRetiredLabel);
  CountShotHit();
  DetachFromParent();
  if (alive) {
    Vibrate();
    CountInnocent(&game::sceneManager::targetHit_innocentMan);
  }
  alive = false;
  Register();
}

}  // namespace game

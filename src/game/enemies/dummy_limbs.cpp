/*
 * Turns shots and blasts on single limbs into pushes on the ragdoll and damage for the whole body,
 * and keeps that ragdoll close to the agent that walks for it. A limb wakes the rig, pushes its
 * own muscle, tells the death camera and then calls the body's dummyHit, which may mark all limbs
 * dead before it returns. The validator is separate: a state machine that schedules its own next
 * check and moves the ragdoll back when it has been too far away for too many checks.
 */
#include "game/enemies/dummy_limbs.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/ragdoll/ragdoll.h"
#include "engine/scene/transform.h"
#include "game/core/global_var.h"
#include "game/enemies/dummy.h"
#include "game/presentation/hud_damage_display.h"
#include "game/stage/kill_cam.h"
#include "game/stage/scene_manager.h"

namespace game {

namespace {
constexpr int kShotgunGunNumber = 1;  // the m590: its pellets push less each
constexpr int kActiveSolverIterations = 3;
constexpr float kBlastPushPerForce = 10.0f;

engine::Vec3 ClampEachAxis(engine::Vec3 v, float limit) {
  // Each axis is cut on its own, so a strong push can change direction as well as size: (30, 5, 0)
  // with a limit of 10 becomes (10, 5, 0). The limit must not be negative.
  return {std::clamp(v.x, -limit, limit), std::clamp(v.y, -limit, limit), std::clamp(v.z, -limit, limit)};
}
}  // namespace

// ---- DummyAIPart ----

void DummyAIPart::OnStart() {
  Target::OnStart();
  forceModifier = GetObject().GetComponentInParent<DummyAIPartForceModifier>();
  parent = GetObject().GetComponentInParent<DummyAI>();
  if (engine::Object* cam = engine::FindWithLabel("deathCam")) deathCam = cam->GetComponent<DeathCam>();
}

int DummyAIPart::GetTargetInstanceId() {
  const DummyAI* body = parent.Get();
  return body ? body->BodyId() : Target::GetTargetInstanceId();
}

float DummyAIPart::ForceMultiplierOfDummy() const {
  const DummyAIPartForceModifier* m = forceModifier.Get();
  // Without a modifier above the limb, the push is left unscaled.
  return m ? m->forceMultiplier : 1.0f;
}

void DummyAIPart::SetRagdollRigActive() {
  DummyAI* body = parent.Get();
  engine::RagdollRig* rig = body ? body->ragdollRig.Get() : nullptr;
  if (!rig) return;
  rig->SetSolverIterations(kActiveSolverIterations);
  rig->SetAngularLimits(true);
  rig->SetInternalCollisions(true);
}

void DummyAIPart::WakeRig() {
  DummyAI* body = parent.Get();
  if (!body) return;
  if (body->isOneHitter) {
    // A one-hitter stood kinematic; its first hit lets it fall dead.
    if (engine::RagdollRig* rig = body->ragdollRig.Get()) {
      rig->SetMode(engine::RagdollMode::Active);
      rig->SetState(engine::RagdollState::Dead);
    }
    // A one-hitter skips SetRagdollRigActive: its rig is already active and dead, and needs no
    // solver settings for staying on its feet.
    return;
  }
  SetRagdollRigActive();
}

void DummyAIPart::PushRig(float unpinAmount, engine::Vec3 push, engine::Vec3 point) {
  engine::Rigidbody* body = rb.Get();
  if (!body) return;
  if (auto* receiver = body->GetComponent<engine::MuscleHitReceiver>())
    receiver->Hit(unpinAmount, push, point);
}

void DummyAIPart::targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) {
  const float m = ForceMultiplier();
  WakeRig();
  // The limit grows with the same multiplier as the push, so a strengthened shot is not cut back
  // to the ordinary ceiling.
  const float limit = (globalVar.gunNum == kShotgunGunNumber ? kShotgunPushLimit : kGunPushLimit) * m;
  engine::Vec3 aim = engine::kForward;
  if (engine::Object* cam = camTarget.Get()) aim = cam->GetTransform().Forward();
  const engine::Vec3 push = ClampEachAxis(aim * force * ForceMultiplierOfDummy() * power * m, limit);
  PushRig(unpin * m, push, pos);
  // The test stands after the push on purpose: a dead body still jerks when shot, but gives no
  // effects, counts or damage.
  if (!alive) return;

  PlaceReversedEffect(fx, pos, norm);
  PlaceImpactEffect(pos, norm);
  CountOperation();
  CountShotHit();
  Register();
  // Rounded down: a base of 25 with damage 1.5 is 37.5 and costs 37.
  const int d = int(std::floor(float(damageOnHitBase) * damage));
  DeathCam* cam = deathCam.Get();
  // Passed on before dummyHit, because that call may be the kill and the camera should already
  // hold this limb and push.
  if (cam) cam->SetDeathObjectAndForce(&GetObject(), rb.Get(), unpin, push, pos);
  if (DummyAI* body = parent.Get()) body->dummyHit(d, isCrit, isHeadshot, HitType::BULLET);
  if (hudDamageDisplay) hudDamageDisplay->DamageText(std::to_string(d), isCrit);
  if (cam) {
    // Read after dummyHit, so the choice of sound follows the camera's state once the hit has been
    // handled.
    if (cam->deathCamActive)
      StartRoutine(playLittleDelaySound(1.0f));
    else
      StartRoutine(playDelayedSound(1.0f));
  }
}

void DummyAIPart::ReactToExplosion(float explosionForce, engine::Vec3 direction) {
  // Unlike a shot, a blast does not even push a dead limb. When one limb's share kills the body,
  // the limbs reached after it stop here.
  if (!alive) return;
  const float m = ForceMultiplier();
  WakeRig();
  const engine::Vec3 point = GetTransform().Position();
  const engine::Vec3 push = ClampEachAxis(
      direction * kBlastPushPerForce * explosionForce * ForceMultiplierOfDummy() * m, kBlastPushLimit * m);
  PushRig(unpin, push, point);
  if (DeathCam* cam = deathCam.Get())
    cam->SetDeathObjectAndForce(&GetObject(), rb.Get(), unpin, direction * explosionForce, point);
  // Rounded up, so any positive force costs at least 1. Each live limb the blast reaches deals its
  // own share, and SetDamageCounter joins the shares into one number.
  const int d = int(std::ceil(explosionForce / kBlastForcePerHitPoint));
  if (DummyAI* body = parent.Get()) {
    body->dummyHit(d, false, false, HitType::EXPLOSION);
    body->SetDamageCounter(d, point);
  }
}

// ---- DummyAIConnectionValidator ----

void DummyAIConnectionValidator::OnStart() { ValidateConnection(); }

float DummyAIConnectionValidator::GetConnectionDistance() {
  const engine::Object* a = agentRoot.Get();
  const engine::Object* b = ragdollRoot.Get();
  // A missing root yields 0, which ValidateConnection reads as no separation, so the dummy is
  // never moved.
  if (!a || !b) {
    engine::LogError(
        "DummyAIConnectionValidator on '{}' lacks its {}; set agentRoot and ragdollRoot in the template",
        GetObject().Name(), a ? "ragdollRoot" : "agentRoot");
    return 0.0f;
  }
  const float d = glm::length(a->GetTransform().Position() - b->GetTransform().Position());
  // Keeps the largest distance seen, not the latest; the CONNECTED check is made against this
  // peak.
  maxConnectionDistance = std::max(maxConnectionDistance, d);
  return d;
}

void DummyAIConnectionValidator::ValidateConnection() {
  using Self = DummyAIConnectionValidator;
  // A peak above the limit falls through to the UNHINGED check in the same call. Each way out
  // schedules one further call, and that keeps the watch going.
  if (connectionState == ConnectionState::CONNECTED) {
    GetConnectionDistance();
    if (maxConnectionDistance <= kMaxConnectedDistance) {
      Invoke<&Self::ValidateConnection>("ValidateConnection", kConnectedPeriod);
      return;
    }
    connectionState = ConnectionState::UNHINGED;
  }
  if (connectionState == ConnectionState::UNHINGED) {
    const engine::RagdollBalance* balance = ragdollBehaviour.Get();
    // Getting up draws body and agent apart for a while, so this time is not counted against the
    // limit.
    if (balance && balance->state == engine::BalanceState::GettingUp) {
      Invoke<&Self::ValidateConnection>("ValidateConnection", kUnhingedPeriod);
      return;
    }
    if (GetConnectionDistance() <= kMaxConnectedDistance) {
      connectionState = ConnectionState::CONNECTED;
      unhingedCount = 0;
      // The old peak has to go, or the next CONNECTED check would unhinge the dummy again at once.
      maxConnectionDistance = 1.0f;
      Invoke<&Self::ValidateConnection>("ValidateConnection", kUnhingedPeriod);
      return;
    }
    unhingedCount += 1;
    // With a limit of 3, the third failed check still waits and the fourth reconnects.
    if (unhingedCount <= unhingedLimit) {
      Invoke<&Self::ValidateConnection>("ValidateConnection", kUnhingedPeriod);
      return;
    }
    connectionState = ConnectionState::DISCONNECTED;
  }
  engine::Log("DUMMY DISCONNECTED - ATTEMPTING RECONNECTION");
  ReconnectDummy();
}

void DummyAIConnectionValidator::ReconnectDummy() {
  engine::Object* a = agentRoot.Get();
  engine::Object* b = ragdollRoot.Get();
  if (a && b) {
    // The whole ragdoll moves with its root, so no joint is torn open by the snap.
    const engine::Vec3 to = a->GetTransform().Position();
    engine::RagdollRig* rig = b->GetComponentInParent<engine::RagdollRig>();
    // MoveRootTo is used only when the ragdoll root is the object of the rig's own root body;
    // otherwise the object itself is placed.
    if (rig && rig->RootBody() && &rig->RootBody()->GetObject() == b)
      rig->MoveRootTo(to);
    else
      b->GetTransform().SetPosition(to);
  }
  // Not CONNECTED yet: the next check must measure the distance first. unhingedCount is kept until
  // then, so a dummy still too far away is moved again at that check.
  connectionState = ConnectionState::UNHINGED;
  Invoke<&DummyAIConnectionValidator::ValidateConnection>("ValidateConnection", kReconnectPeriod);
}

}  // namespace game

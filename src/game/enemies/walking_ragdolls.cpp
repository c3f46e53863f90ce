/*
 * Turns hits on limbs into damage on one shared body and walks that body over the navigation mesh
 * until it dies. A limb passes bullets and blasts to dummyHit, which slows the legs and, at zero
 * health, starts the ragdoll, scores the kill and clears alive. The navigation component polls
 * alive and the stage's live flag every frame to switch its agent on or off. The agent moves ahead
 * on its own: UpdatePosition turns its lead over the object into animator speeds, and PlaceOnAgent
 * closes the gap.
 */
#include "game/enemies/walking_ragdolls.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/services.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"
#include "game/core/global_var.h"
#include "game/economy/global_operation_manager.h"
#include "game/enemies/posed_ragdolls.h"
#include "game/presentation/hud.h"
#include "game/presentation/hud_damage_display.h"
#include "game/stage/scene_manager.h"

namespace game {

namespace {
constexpr float kSpeedVariationMin = 0.8f, kSpeedVariationMax = 1.2f;
constexpr float kAccelerationVariationMin = 0.5f, kAccelerationVariationMax = 1.5f;
constexpr float kMinPhysicsStep = 0.00001f;

engine::Random& Rng() { return engine::Engine::Get().Rng(); }

// One member's position, or `keep` when the group is empty.
engine::Vec3 Pick(const std::vector<engine::ObjectHandle>& group, engine::Vec3 keep) {
  if (group.empty()) return keep;
  const engine::Object* o = group[size_t(Rng().Range(0, int(group.size())))].Get();
  // A way-point that no longer exists also leaves the earlier position in place.
  return o ? o->GetTransform().Position() : keep;
}
}  // namespace

// ---- RagdollDummyWalker ----

void RagdollDummyWalker::OnStart() {
  Health::OnStart();
  engine::Object& self = GetObject();
  if (engine::Object* o = engine::FindWithLabel("sceneManager"))
    sceneManager = o->GetComponent<game::sceneManager>();
  dummyNavigation = self.GetComponentInChildren<RagdollDummyWalkerNavigate>(true);
  audioSrc = GetComponent<engine::AudioSource>();
  dummyAnimator = self.GetComponentInChildren<engine::Animator>(true);
  std::vector<engine::Rigidbody*> bodies;
  self.GetComponentsInChildren(bodies, true);
  limbRigidbodies.assign(bodies.begin(), bodies.end());
}

void RagdollDummyWalker::dummyHit(int damage, bool isCrit, HitType hitType) {
  // Hits on a dead body stop here, so a kill is scored and paid once.
  if (!alive) return;
  modifyHealth(damage, isCrit, isHealthBarActive);
  // Leaves 0.3 of the velocity: a dummy moving at 2 drops to 0.6, and a second hit straight after
  // leaves 0.18.
  if (RagdollDummyWalkerNavigate* nav = dummyNavigation.Get()) nav->ReduceVelocity(kHitVelocityShare);
  if (currentHealth > 0) return;

  ActivateRagdoll();
  if (globalVar.isVibrateOn) engine::Engine::Get().Services().Vibrate();
  if (sceneManager) {
    // With InnocentForBullets alone, a bullet kill counts as an innocent, while a blast kill
    // counts as an ordinary walker.
    if ((hitType == HitType::BULLET && InnocentForBullets) || Innocent) {
      sceneManager->targetHit_innocentDummy += 1;
      sceneManager->CallIsStageComplete();
    } else {
      sceneManager->targetHit_ragdollWalker += 1;
      sceneManager->IncrementUniversalHitAndCheckCompletion();
    }
    // The bonus is booked for both kinds of kill. A rewardAmount of 0 or less is flashed in the
    // loss colour.
    if (sceneManager->useBonus) {
      sceneManager->IncreaseStatBonusMoney(rewardAmount);
      if (hud) {
        hud->ChangeBonusMoney(false);
        hud->FlashMoneyMessage(std::to_string(rewardAmount),
                               rewardAmount >= 1 ? kMoneyGainColour : kMoneyLossColour);
      }
    }
  }
  // Blocks further damage and makes the navigation component switch its agent and animator off on
  // its next frame. The object stays for 5 s, long enough for the fall and for the death sound
  // that starts after 0.1 s.
  alive = false;
  engine::Destroy(GetObject(), kDestroyDelay);
  StartRoutine(PlayDeathSound());
}

void RagdollDummyWalker::ActivateRagdoll() { SetBodyRagdoll(GetObject(), dummyAnimator, true); }

void RagdollDummyWalker::DeactivateRagdoll() { SetBodyRagdoll(GetObject(), dummyAnimator, false); }

// Each call starts its own wait and carries the marker of its hit, so only the wait of the latest
// hit finds its marker still current. A steady run of hits therefore keeps pushing the number
// back.
void RagdollDummyWalker::SetDamageCounter(int damage, engine::Vec3 dmgPos) {
  damageCounterPosition = dmgPos;
  damageCounter += damage;
  damageMarker += 1;
  StartRoutine(ShowGroupedDamage(damageMarker));
}

engine::Routine RagdollDummyWalker::ShowGroupedDamage(int marker) {
  co_await engine::WaitSeconds{kBlastGroupSeconds};
  // Blast hits of 3, 5 and 4 in quick succession get markers 1, 2 and 3. The first two waits find
  // 3 and stop, and the third shows 12 and clears the sum for the next blast.
  if (marker != damageMarker) co_return;
  if (hudDamageDisplay) hudDamageDisplay->ScoreText(std::to_string(damageCounter), false);
  damageCounter = 0;
}

engine::Routine RagdollDummyWalker::PlayDeathSound() {
  co_await engine::WaitSeconds{kDeathSoundDelay};
  if (!audioSrc || !deathSound) co_return;
  audioSrc->pitch = globalVar.defaultPitchModifier;
  audioSrc->PlayOneShot(deathSound);
}

// ---- RagdollDummyWalkerNavigate ----

void RagdollDummyWalkerNavigate::OnStart() {
  if (engine::Object* o = engine::FindWithLabel("sceneManager"))
    sceneManager = o->GetComponent<game::sceneManager>();
  animator = GetComponent<engine::Animator>();
  ragdollDummyWalker = GetObject().GetComponentInParent<RagdollDummyWalker>();
  agent = GetComponent<engine::NavAgent>();
  setTargetsStart();
  if (engine::NavAgent* a = agent.Get()) {
    // The agent must not write the object's position itself: UpdatePosition needs the gap between
    // the two to work out the walking speed, and PlaceOnAgent does the moving.
    a->updatePosition = false;
    // Scales the agent's own values so that a group does not walk in step: a speed of 2 becomes
    // something between 1.6 and 2.4.
    a->speed *= Rng().Range(kSpeedVariationMin, kSpeedVariationMax);
    a->acceleration *= Rng().Range(kAccelerationVariationMin, kAccelerationVariationMax);
  }
  if (engine::Animator* anim = animator.Get())
    anim->SetPoseHandler<&RagdollDummyWalkerNavigate::PlaceOnAgent>();
}

void RagdollDummyWalkerNavigate::setTargetsStart() {
  agentTargetA = Pick(agentTargetsA, agentTargetA);
  agentTargetB = Pick(agentTargetsB, agentTargetB);
  agentTargetC = Pick(agentTargetsC, agentTargetC);
  agentTargetD = Pick(agentTargetsD, agentTargetD);
  agentTargetE = Pick(agentTargetsE, agentTargetE);
}

void RagdollDummyWalkerNavigate::SetAgentTargets(engine::ObjectHandle target,
                                                 std::vector<engine::ObjectHandle> aTargets,
                                                 std::vector<engine::ObjectHandle> bTargets,
                                                 std::vector<engine::ObjectHandle> cTargets,
                                                 std::vector<engine::ObjectHandle> dTargets,
                                                 std::vector<engine::ObjectHandle> eTargets) {
  agentTarget = target;
  agentTargetsA = std::move(aTargets);
  agentTargetsB = std::move(bTargets);
  agentTargetsC = std::move(cTargets);
  agentTargetsD = std::move(dTargets);
  agentTargetsE = std::move(eTargets);
  // Draws the points again for the new groups. The completion flags stay as they are, so a group
  // already passed is not walked again.
  setTargetsStart();
}

// The current path is kept; the new goal takes effect when NavigateToTarget next picks a roaming
// point.
void RagdollDummyWalkerNavigate::SetAgentTarget(engine::ObjectHandle target) { agentTarget = target; }

void RagdollDummyWalkerNavigate::ReduceVelocity(float pct) {
  if (engine::NavAgent* a = agent.Get()) a->SetVelocity(a->Velocity() * pct);
}

bool RagdollDummyWalkerNavigate::Alive() const {
  const RagdollDummyWalker* w = ragdollDummyWalker.Get();
  return w && w->alive;
}

void RagdollDummyWalkerNavigate::OnFrame() {
  engine::NavAgent* a = agent.Get();
  // Without a sceneManager, or without a walker above this object, the agent stays off.
  const bool live = sceneManager && sceneManager->live && Alive();
  if (a && a->Enabled() != live) a->SetEnabled(live);
  UpdatePosition();
  // Covers the first frame with an enabled agent as well as a path that was lost or used up.
  if (a && a->Enabled() && !a->HasPath() && !a->PathPending()) NavigateToTarget();
  if (!Alive()) {
    if (a) a->SetEnabled(false);
    // The pose animator must stay off after the death, or it would work against the ragdoll.
    if (engine::Animator* anim = animator.Get()) anim->SetEnabled(false);
  }
  if (a && a->Enabled() && !a->PathPending() && a->RemainingDistance() < kArrivalDistance) {
    // An arrival completes the first open flag, even if its group is empty. With way-points in C
    // alone, the dummy heads for C at once, and three arrivals there close A, B and C before it
    // goes on to the goal. Once all five are closed, new points come only from the check for a
    // missing path above.
    for (bool* done :
         {&isTargetAComplete, &isTargetBComplete, &isTargetCComplete, &isTargetDComplete, &isTargetEComplete})
      if (!*done) {
        *done = true;
        NavigateToTarget();
        break;
      }
  }
}

void RagdollDummyWalkerNavigate::NavigateToTarget() {
  const engine::Object* goal = agentTarget.Get();
  engine::NavAgent* a = agent.Get();
  // The goal is required even while way-points remain: without it no destination is set at all.
  if (!goal || !a) return;
  const struct {
    const std::vector<engine::ObjectHandle>& group;
    bool done;
    engine::Vec3 point;
  } groups[] = {{agentTargetsA, isTargetAComplete, agentTargetA},
                {agentTargetsB, isTargetBComplete, agentTargetB},
                {agentTargetsC, isTargetCComplete, agentTargetC},
                {agentTargetsD, isTargetDComplete, agentTargetD},
                {agentTargetsE, isTargetEComplete, agentTargetE}};
  for (const auto& g : groups)
    if (!g.group.empty() && !g.done) {
      a->SetDestination(g.point);
      return;
    }
  // With no open group left, the dummy heads for a random point round the goal, or for the goal
  // itself if no such point is found.
  engine::Vec3 roam;
  a->SetDestination(RandomPointOnNavmesh(goal->GetTransform().Position(), targetRandomization, roam)
                        ? roam
                        : goal->GetTransform().Position());
}

// Each try takes a point in a sphere of radius `range` and looks for the mesh within
// kRandomPointReach of it, so with a range of 2 the result can lie up to 3 from the centre. On
// failure `result` is zero, so callers must check the return value.
bool RagdollDummyWalkerNavigate::RandomPointOnNavmesh(engine::Vec3 center, float range,
                                                      engine::Vec3& result) {
  for (int i = 0; i < kRandomPointTries; ++i)
    if (auto hit =
            engine::SampleNavMeshPosition(center + Rng().InsideUnitSphere() * range, kRandomPointReach)) {
      result = *hit;
      return true;
    }
  result = engine::Vec3(0.0f);
  return false;
}

void RagdollDummyWalkerNavigate::UpdatePosition() {
  const engine::NavAgent* a = agent.Get();
  if (!a) return;
  const engine::Transform& t = GetTransform();
  const engine::Vec3 w = a->NextPosition() - t.Position();
  // Splits the agent's lead into the object's own axes: x is sideways, y is forward. That is why y
  // feeds VelocityZ below.
  const engine::Vec2 step(glm::dot(w, t.Right()), glm::dot(w, t.Forward()));
  const float dt = engine::Time::FixedDelta();
  // Share of the new step taken over per call: a time step of 0.03 s gives 0.2, so single jerks
  // hardly show in the walk. The clamp keeps a long step from overshooting.
  const float s = std::clamp(dt / kSmoothingSeconds, 0.0f, 1.0f);
  smoothDeltaPosition += (step - smoothDeltaPosition) * s;
  // Guards the division when the time step is zero or nearly so; the last velocity then stays.
  if (dt > kMinPhysicsStep) velocity = smoothDeltaPosition / dt;
  if (engine::Animator* anim = animator.Get(); anim && anim->controller) {
    anim->SetFloat("VelocityZ", velocity.y);
    anim->SetFloat("VelocityX", velocity.x);
  }
}

void RagdollDummyWalkerNavigate::PlaceOnAgent() {
  // Once the agent is off, the object is left where it is and the ragdoll is not dragged along.
  if (const engine::NavAgent* a = agent.Get(); a && a->Enabled())
    GetTransform().SetPosition(a->NextPosition());
}

// ---- RagdollDummyWalkerPart ----

RagdollDummyWalkerPart::RagdollDummyWalkerPart() {
  isPenetrable = true;
  alive = true;
  isWorthPointsInObjectiveArea = true;
}

void RagdollDummyWalkerPart::OnStart() {
  Target::OnStart();
  parent = GetObject().GetComponentInParent<RagdollDummyWalker>();
}

// All limbs answer with the id of their body, so hits on several limbs count as hits on one
// target.
int RagdollDummyWalkerPart::GetTargetInstanceId() {
  const RagdollDummyWalker* body = parent.Get();
  return body ? body->GetObject().InstanceId() : Target::GetTargetInstanceId();
}

void RagdollDummyWalkerPart::targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) {
  CountOperation();
  StartRoutine(playDelayedSound(1.0f));
  CountShotHit();
  Register();
  PlaceReversedEffect(fx, pos, -norm);
  PlaceImpactEffect(pos, norm);
  // Fractions are dropped: a base of 10 with a gun damage of 1.25 gives 12.
  const int d = int(std::floor(float(damageOnHitBase) * damage));
  engine::Vec3 aim = engine::kForward;
  if (engine::Object* cam = camTarget.Get()) aim = cam->GetTransform().Forward();
  // The damage must come before the push: a killing hit makes the limbs physical here, so the same
  // bullet can throw the limb it struck. A kinematic limb gets no push.
  if (RagdollDummyWalker* body = parent.Get()) body->dummyHit(d, isCrit, HitType::BULLET);
  if (engine::Rigidbody* limb = rb.Get(); limb && !limb->isKinematic)
    limb->AddForceAtPosition(aim * baseHitForce * power * ForceMultiplier(), pos);
  if (hudDamageDisplay) hudDamageDisplay->ScoreText(std::to_string(d), isCrit);
}

void RagdollDummyWalkerPart::ReactToExplosion(float blastForce, engine::Vec3 /*direction*/) {
  // One point per full 30 of force: 100 gives 3, and anything below 30 gives 0.
  const int d = int(std::floor(blastForce / 30.0f));
  RagdollDummyWalker* body = parent.Get();
  if (!body) return;
  body->dummyHit(d, false, HitType::EXPLOSION);
  // Blast damage goes into the grouped number instead of a pop-up per limb. Limbs reached after
  // the killing one still add to it, though dummyHit ignores them.
  body->SetDamageCounter(d, GetTransform().Position());
}

}  // namespace game

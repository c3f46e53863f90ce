/*
 * Steers a ragdoll dummy from its stand-up to its goal and feeds its animator. The agent simulates
 * a position without moving the body; the physics step turns the gap between agent and body into
 * walk velocity, and the body is then put on the agent, in the pose step or else in the late
 * frame. Way-points, re-planning, arrival, death and the winner's dance are decided once a frame.
 * Walking needs an agent on the same object, a live stage and the delayed start; the body's alive
 * flag then ends the per-frame work and the jump loop.
 */
#include "game/enemies/dummy_navigation.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/ragdoll/ragdoll.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "game/enemies/dummy.h"
#include "game/stage/scene_manager.h"

namespace game {

namespace {

engine::Random& Rng() { return engine::Engine::Get().Rng(); }

// One member of a set, at random; the set's previous point when it is empty or its pick is gone.
engine::Vec3 Pick(const std::vector<engine::ObjectHandle>& set, engine::Vec3 previous) {
  // The upper bound of the draw is exclusive, so a set of three gives index 0, 1 or 2; an empty
  // set must return before the draw.
  if (set.empty()) return previous;
  const engine::Object* o = set[Rng().Range(0, static_cast<int>(set.size()))].Get();
  return o ? o->GetTransform().Position() : previous;
}

}  // namespace

// The animator is looked up before the flags are set, because SetBool does nothing without one.
// Without an agent the start ends early: no stand-up is played and StartNavigation is never
// scheduled.
void DummyNavigation::OnStart() {
  if (engine::Object* o = engine::FindWithLabel("sceneManager"))
    sceneManager = o->GetComponent<game::sceneManager>();
  animator = GetComponent<engine::Animator>();
  // bodyFound_ remembers that a body once existed, so that a handle gone empty later can be told
  // from a dummy that never had a body.
  if (DummyAI* body = GetObject().GetComponentInParent<DummyAI>()) {
    dummyAI = body;
    bodyFound_ = true;
  }
  FindAgent();
  meshRenderer = GetObject().GetComponentInChildren<engine::MeshRenderer>();
  if (engine::MeshRenderer* r = meshRenderer.Get()) r->SetEnabled(false);
  engine::NavAgent* a = agent.Get();
  if (!a) {
    engine::LogError("DummyNavigation on \"{}\" has no NavAgent beside it: the dummy template must add one",
                     GetObject().Name());
    return;
  }
  // The body follows the agent only where the animation puts it.
  a->updatePosition = false;
  a->updateRotation = false;
  // Scales the template's own value so that dummies of one kind spread out: a speed of 3.5 ends
  // between 2.8 and 4.2.
  if (isVariableSpeed) a->speed *= Rng().Range(kSpeedVariationMin, kSpeedVariationMax);
  a->acceleration *= Rng().Range(kAccelerationVariationMin, kAccelerationVariationMax);
  if (engine::Animator* anim = animator.Get()) {
    // Layer 0 keeps its weight; the layers above it start silent.
    for (int layer = 1; layer < anim->LayerCount(); ++layer) anim->SetLayerWeight(layer, 0.0f);
    // Placing the body inside the pose step needs a running animation; OnLateFrame does the same
    // work when there is none.
    anim->SetPoseHandler<&DummyNavigation::PlaceOnAgent>();
  }
  SetBool("SpawnStand", true);
  // The wait is added to the stand-up time, so a WaitToNavigate of 2 starts the walk after 3.633
  // seconds.
  Invoke<&DummyNavigation::StartNavigation>("StartNavigation", WaitToNavigate + kStandUpSeconds);
}

void DummyNavigation::StartNavigation() {
  SetBool("SpawnStand", false);
  // Hands the members back to their own setter to draw fresh points from the sets as they are now;
  // assigning a vector to itself leaves it unchanged. Points drawn by an earlier call are
  // replaced, except where a set is empty.
  SetAgentTargets(agentTarget, agentTargetsA, agentTargetsB, agentTargetsC, agentTargetsD, agentTargetsE);
  isNavigating = true;
  HandleJumpingAnimations();
}

// On a link the agent moves the body itself, and off it the body goes back to being placed by
// PlaceOnAgent. The call schedules itself again each fixed step and stops once the body is dead.
void DummyNavigation::HandleJumpingAnimations() {
  engine::NavAgent* a = agent.Get();
  const bool jumping = a && a->IsOnOffMeshLink();
  SetBool("IsJumping", jumping);
  if (a) a->updatePosition = jumping;
  if (BodyAlive())
    Invoke<&DummyNavigation::HandleJumpingAnimations>("HandleJumpingAnimations", engine::Time::FixedDelta());
}

void DummyNavigation::SetAgentTargets(engine::ObjectHandle target,
                                      const std::vector<engine::ObjectHandle>& aTargets,
                                      const std::vector<engine::ObjectHandle>& bTargets,
                                      const std::vector<engine::ObjectHandle>& cTargets,
                                      const std::vector<engine::ObjectHandle>& dTargets,
                                      const std::vector<engine::ObjectHandle>& eTargets) {
  agentTarget = target;
  agentTargetsA = aTargets;
  agentTargetsB = bTargets;
  agentTargetsC = cTargets;
  agentTargetsD = dTargets;
  agentTargetsE = eTargets;
  agentTargetA = Pick(agentTargetsA, agentTargetA);
  agentTargetB = Pick(agentTargetsB, agentTargetB);
  agentTargetC = Pick(agentTargetsC, agentTargetC);
  agentTargetD = Pick(agentTargetsD, agentTargetD);
  agentTargetE = Pick(agentTargetsE, agentTargetE);
}

void DummyNavigation::OnFrame() {
  engine::NavAgent* a = agent.Get();
  engine::Animator* anim = animator.Get();
  if (!BodyAlive()) {
    if (a) a->SetEnabled(false);
    if (anim) anim->SetEnabled(false);
    // The dead branch runs every frame, so killStarted_ keeps KillStart to a single call.
    if (engine::RagdollBalance* b = ragdollBehaviour.Get(); b && !killStarted_) b->KillStart();
    killStarted_ = true;
    return;
  }
  if (!a) return;
  const game::sceneManager* sm = sceneManager.Get();
  // The agent runs only in a live stage and after StartNavigation. From here on a true `on` also
  // means that sm is not null, which the timer reads below rely on.
  a->SetEnabled(sm && sm->live && isNavigating);
  const bool on = a->IsActiveAndEnabled();

  if (on && a->IsOnNavMesh()) {
    // While the dummy is off balance the agent is held at the body's position, so that its
    // simulated position does not walk on ahead.
    if (!Balanced()) {
      a->SetStopped(true);
      a->Warp(GetTransform().Position());
    } else {
      a->SetStopped(false);
    }
  }

  // A path still being planned counts as one: asking again would only restart the planning.
  if (on && ((!a->HasPath() && !a->PathPending()) || sm->timer >= timerCheckpoint)) {
    // The checkpoint is in stage time: a plan made at 12.2 forces the next one at 12.7, even if
    // the path is still good.
    timerCheckpoint = sm->timer + kReplanPeriod;
    NavigateToTarget();
  } else if (const DummyAI* body = dummyAI.Get(); body && body->isWinner) {
    // The scene is searched for dancers only once, on the first such frame; dummies that appear
    // later are not in the list, and those that are gone are skipped through their empty handles.
    if (!isGotDancers) {
      for (DummyNavigation* d : engine::FindAllOfType<DummyNavigation>()) dancers.emplace_back(d);
      isGotDancers = true;
    }
    for (const auto& d : dancers)
      if (DummyNavigation* dancer = d.Get()) dancer->Dance();
  }

  // Arrival is judged only when no path is pending, so that the distance belongs to a finished
  // plan.
  if (on && a->IsOnNavMesh() && !a->PathPending() && a->RemainingDistance() < kArrivalDistance) {
    bool* flags[] = {&isTargetAComplete, &isTargetBComplete, &isTargetCComplete, &isTargetDComplete,
                     &isTargetEComplete};
    // Each arrival marks the first flag still unset, from A to E, and plans again at once. Flags
    // of empty sets are used up in the same way, and after E an arrival changes nothing.
    for (bool* f : flags) {
      if (!*f) {
        *f = true;
        NavigateToTarget();
        break;
      }
    }
  }
}

void DummyNavigation::NavigateToTarget() {
  const engine::Object* goal = agentTarget.Get();
  engine::NavAgent* a = agent.Get();
  // The goal is needed even while way-points remain: without it no destination is set.
  if (!goal || !a) return;
  const struct {
    const std::vector<engine::ObjectHandle>& set;
    engine::Vec3 point;
    bool complete;
  } stages[] = {{agentTargetsA, agentTargetA, isTargetAComplete},
                {agentTargetsB, agentTargetB, isTargetBComplete},
                {agentTargetsC, agentTargetC, isTargetCComplete},
                {agentTargetsD, agentTargetD, isTargetDComplete},
                {agentTargetsE, agentTargetE, isTargetEComplete}};
  for (const auto& s : stages) {
    if (!s.set.empty() && !s.complete) {
      a->SetDestination(s.point);
      return;
    }
  }
  engine::Vec3 near;
  // A failed search leaves zero in `near`, so the goal's own position must replace it.
  if (!RandomPointOnNavmesh(goal->GetTransform().Position(), targetRandomization, near))
    near = goal->GetTransform().Position();
  a->SetDestination(near);
}

bool DummyNavigation::RandomPointOnNavmesh(engine::Vec3 center, float range, engine::Vec3& result) {
  for (int i = 0; i < kRandomPointTries; ++i) {
    // The sample is drawn inside the sphere and then snapped to the mesh, so with a range of 2 the
    // result can lie up to 3 metres from the centre.
    if (auto hit =
            engine::SampleNavMeshPosition(center + Rng().InsideUnitSphere() * range, kRandomPointReach)) {
      result = *hit;
      return true;
    }
  }
  result = engine::Vec3(0.0f);
  return false;
}

void DummyNavigation::WanderAround() {
  engine::Vec3 point;
  if (engine::NavAgent* a = agent.Get();
      a && RandomPointOnNavmesh(GetTransform().Position(), wanderRange, point))
    a->SetDestination(point);
}

void DummyNavigation::Dance() {
  // The draw is repeated on each call until it succeeds once; nothing here clears isDancing
  // afterwards.
  if (!isDancing && Rng().Range(1, kDanceOdds + 1) == 1) isDancing = true;
  if (isDancing && animator) SetBool("IsDancing", true);
}

void DummyNavigation::ReduceVelocity(float pct) {
  if (engine::NavAgent* a = agent.Get()) a->SetVelocity(a->Velocity() * pct);
}

// The agent is looked up here too, since a caller may come before OnStart. The random variation of
// OnStart then multiplies on top of this factor.
void DummyNavigation::SetAgentSpeed(float multiplier) {
  FindAgent();
  if (engine::NavAgent* a = agent.Get()) a->speed *= multiplier;
}

float DummyNavigation::GetAgentSpeed() {
  FindAgent();
  const engine::NavAgent* a = agent.Get();
  return a ? a->speed : 1.0f;
}

void DummyNavigation::OnPhysicsStep() {
  const engine::NavAgent* a = agent.Get();
  const float dt = engine::Time::FixedDelta();
  if (!a || dt <= 0.0f) return;
  const engine::Transform& t = GetTransform();
  const engine::Vec3 world = a->NextPosition() - t.Position();
  const engine::Vec2 d(glm::dot(t.Right(), world), glm::dot(t.Forward(), world));
  // The share is capped at 1 so that a long step cannot overshoot. With a step of 0.02 s it is
  // about 0.133: from rest, an offset of 0.06 m smooths to 0.008 m, which gives 0.4 m/s, and a
  // steady offset climbs towards 3 m/s.
  const float share = std::clamp(dt / kSmoothingSeconds, 0.0f, 1.0f);
  smoothDeltaPosition += (d - smoothDeltaPosition) * share;
  velocity = smoothDeltaPosition / dt;
  if (BodyAlive()) {
    if (engine::Animator* anim = animator.Get(); anim && anim->controller) {
      anim->SetFloat("VelocityX", velocity.x);
      anim->SetFloat("VelocityZ", velocity.y);
    }
  }
}

void DummyNavigation::OnLateFrame() {
  // A body without a running animation has no pose step to be placed in.
  const engine::Animator* anim = animator.Get();
  if (BodyAlive() && (!anim || !anim->controller || !anim->IsActiveAndEnabled())) PlaceOnAgent();
}

void DummyNavigation::PlaceOnAgent() {
  // Off the mesh the body stays where it is.
  if (const engine::NavAgent* a = agent.Get(); a && a->IsOnNavMesh())
    GetTransform().SetPosition(a->NextPosition());
}

// ---- balance ----

void DummyNavigation::handleGetUpProne() { SetBool("KnockedDownFront", true); }
void DummyNavigation::handleGetUpSupine() { SetBool("KnockedDownBack", true); }

void DummyNavigation::handleGotUp() {
  SetBool("KnockedDownFront", false);
  SetBool("KnockedDownBack", false);
}

// Only a fall during a get-up is handled. Both flags are cleared first, and the posture is read
// after a short delay, so that the next get-up is chosen from how the dummy lies then.
void DummyNavigation::handleLoseBalance() {
  const engine::RagdollBalance* b = ragdollBehaviour.Get();
  if (!b || b->state != engine::BalanceState::GettingUp) return;
  handleGotUp();
  Invoke<&DummyNavigation::CheckKnockDownPosture>("CheckKnockDownPosture", kKnockDownCheckDelay);
}

void DummyNavigation::CheckKnockDownPosture() {
  const engine::BoxCollider* front = frontCollider.Get();
  const engine::BoxCollider* back = backCollider.Get();
  if (!front || !back) return;
  // The front lower than the back sets the back flag, and the other posture the front flag, so that the
  // dummy's animator plays the get-up that starts from the posture it lies in.
  const bool frontLower = front->GetTransform().Position().y < back->GetTransform().Position().y;
  SetBool(frontLower ? "KnockedDownBack" : "KnockedDownFront", true);
}

// ---- helpers ----

bool DummyNavigation::BodyAlive() const {
  // A navigation that never found a body counts as alive and keeps walking.
  if (const DummyAI* body = dummyAI.Get()) return body->alive;
  return !bodyFound_;  // a body that was there and is gone is dead
}

bool DummyNavigation::Balanced() const {
  const engine::RagdollBalance* b = ragdollBehaviour.Get();
  // Without a balance behaviour the dummy counts as balanced, so it is never held.
  return !b || b->IsBalanced();
}

void DummyNavigation::SetBool(const char* name, bool value) {
  if (engine::Animator* anim = animator.Get(); anim && anim->controller) anim->SetBool(name, value);
}

void DummyNavigation::FindAgent() {
  if (!agent) agent = GetComponent<engine::NavAgent>();
}

}  // namespace game

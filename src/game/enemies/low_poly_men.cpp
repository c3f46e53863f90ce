/*
 * Runs the low-poly men: their health and death, their attire on stages with a pip rule, their
 * walk and the limbs that take hits. A limb turns a shot or a blast into whole hit points and
 * passes them to the man or bonus man above it, which slows the walk, flashes the skin and, at
 * zero health, counts the kill and goes limp. The navigation reads the body's alive flag and the
 * stage's live flag to decide whether its agent runs. An agent simulates the path, and the physics
 * step moves the man to it and feeds the animator.
 */
#include "game/enemies/low_poly_men.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/services.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/core/global_var.h"
#include "game/enemies/bystanders.h"
#include "game/presentation/hud.h"
#include "game/stage/scene_manager.h"

namespace game {
namespace {

constexpr float kReducedVelocity = 0.3f;  // a hit slows a man to this share of his velocity
constexpr engine::Color kGain{0.5649698f, 0.9056604f, 0.2862228f, 1.0f};
constexpr engine::Color kLoss{0.9058824f, 0.2862746f, 0.2941097f, 1.0f};
constexpr float kRadToDeg = 57.2957795f;

engine::Object* Item(const engine::Handle<engine::Object>& h) { return h.Get(); }

// The group must not be empty, since the draw needs at least one index; callers check this first.
// A member that is gone gives the world origin.
engine::Vec3 RandomMember(const std::vector<engine::Handle<engine::Object>>& group) {
  const int pick = engine::Engine::Get().Rng().Range(0, static_cast<int>(group.size()));
  const engine::Object* o = group[static_cast<size_t>(pick)].Get();
  return o ? o->GetTransform().Position() : engine::Vec3(0.0f);
}

}  // namespace

// ---------------------------------------------------------------- LowPolyBody

void LowPolyBody::OnStart() {
  // The base start fills the HUD handle that the bonus man later uses for his money message.
  Health::OnStart();
  if (engine::Object* o = engine::FindWithLabel("sceneManager"))
    sceneManager = o->GetComponent<game::sceneManager>();
  audioSrc = GetComponent<engine::AudioSource>();
  anim = GetObject().GetComponentInChildren<engine::Animator>(true);
  std::vector<engine::Rigidbody*> bodies;
  GetObject().GetComponentsInChildren(bodies, true);
  limbRigidbodies.assign(bodies.begin(), bodies.end());
  if (engine::MeshRenderer* skin = GetObject().GetComponentInChildren<engine::MeshRenderer>(true)) {
    skinnedMeshRenderer = skin;
    // Remembered so that ResetMaterial can undo a flash; LowPolyMan replaces it with the skin it
    // draws.
    startingMaterial = skin->SharedMaterial();
  }
  navigator = GetComponent<LowPolyManNavigation>();
}

void LowPolyBody::ActivateRagdoll() { SetRagdoll(GetObject(), anim, true); }
void LowPolyBody::DeactivateRagdoll() { SetRagdoll(GetObject(), anim, false); }

void LowPolyBody::FlashOnHit() {
  if (engine::MeshRenderer* skin = skinnedMeshRenderer.Get(); skin && flashMaterial)
    skin->SetMaterial(flashMaterial);
  Invoke<&LowPolyBody::ResetMaterial>("ResetMaterial", flashTime);
}

void LowPolyBody::ResetMaterial() {
  if (engine::MeshRenderer* skin = skinnedMeshRenderer.Get(); skin && startingMaterial)
    skin->SetMaterial(startingMaterial);
}

void LowPolyBody::PlayDeathSound() {
  engine::AudioSource* src = audioSrc.Get();
  if (!src || deathSounds.empty()) return;
  // The upper bound is exclusive, so the pick is always a valid index; an empty list has already
  // returned.
  const int pick = engine::Engine::Get().Rng().Range(0, static_cast<int>(deathSounds.size()));
  src->pitch = globalVar.defaultPitchModifier;
  if (const auto& clip = deathSounds[static_cast<size_t>(pick)]) src->PlayOneShot(clip);
}

// Slows the man, takes the damage and flashes, then tells the caller whether he is out of health.
// Health is not clamped: 25 damage on 20 leaves -5, which counts as dead. The caller counts the
// kill and calls Die.
bool LowPolyBody::TakeHit(int damage, bool isCrit) {
  if (LowPolyManNavigation* nav = navigator.Get()) nav->ReduceVelocity(kReducedVelocity);
  modifyHealth(damage, isCrit, isHealthBarActive);
  FlashOnHit();
  return currentHealth <= 0;
}

void LowPolyBody::Die() {
  ActivateRagdoll();
  // Clearing the flag makes later hits return at once, switches the agent off on its next frame
  // and ends the jump loop of the navigation.
  alive = false;
  if (globalVar.isVibrateOn) engine::Engine::Get().Services().Vibrate();
}

// ---------------------------------------------------------------- LowPolyMan

void LowPolyMan::OnStart() {
  LowPolyBody::OnStart();
  if (!skinMaterials.empty()) {
    const int pick = engine::Engine::Get().Rng().Range(0, static_cast<int>(skinMaterials.size()));
    // Stored as the starting material as well, or the first flash would end in the model's
    // original skin.
    startingMaterial = skinMaterials[static_cast<size_t>(pick)];
    if (engine::MeshRenderer* skin = skinnedMeshRenderer.Get()) skin->SetMaterial(startingMaterial);
  }
  PipStageSetup();
}

// Hides all attire first, so a stage without a pip rule shows plain men. With a rule, the attire
// is either drawn freely at once or claimed later from the rule's fixed numbers.
void LowPolyMan::PipStageSetup() {
  for (auto* item : {&cowboyHat, &watermelon, &pliers, &medal})
    if (engine::Object* o = Item(*item)) o->SetActive(false);
  stage_pip_hunter = engine::FindFirstOfType<PipRule>();
  PipRule* rule = stage_pip_hunter.Get();
  if (!rule) return;
  if (rule->isSpecificNumberToKill) {
    // The random delay varies the order in which the men draw on the rule's shared counters.
    Invoke<&LowPolyMan::HandleSettingSpecificNumberToKill>(
        "HandleSettingSpecificNumberToKill", engine::Engine::Get().Rng().Range(0.0f, kSpecificDelayMax));
    return;
  }
  SetRandomAttireType();
  rule->IncrementTargetTotal(pipType);
  HandleAttire();
}

// Records the type and, where the table has a row for it, sets the matching flag and keeps the
// item's rigid body for the throw on a hit. The item is shown only by HandleAttire, which reads
// these flags.
void LowPolyMan::Wear(PipType type) {
  pipType = type;
  const struct {
    PipType type;
    bool* flag;
    engine::Handle<engine::Object>* item;
  } kAttire[] = {{PipType::COWBOY, &isCowboy, &cowboyHat},
                 {PipType::WATERMELON, &isWatermelon, &watermelon},
                 {PipType::PLIERS, &isPliers, &pliers},
                 {PipType::MEDAL, &isMedal, &medal}};
  for (const auto& a : kAttire) {
    if (a.type != type) continue;
    *a.flag = true;
    if (engine::Object* o = Item(*a.item)) attireRb = o->GetComponent<engine::Rigidbody>();
  }
}

void LowPolyMan::SetRandomAttireType() {
  const int count = static_cast<int>(skinMaterials.size());
  // The range of types follows the number of skin materials: with four of them the draw gives 1 to
  // 4. Adding or removing a skin therefore also changes which attire can appear.
  Wear(static_cast<PipType>(engine::Engine::Get().Rng().Range(1, count + 1)));
}

void LowPolyMan::HandleSettingSpecificNumberToKill() {
  PipRule* rule = stage_pip_hunter.Get();
  if (rule) {
    const struct {
      PipType type;
      int* count;
    } kCounts[] = {{PipType::COWBOY, &rule->number_cowboy},
                   {PipType::WATERMELON, &rule->number_watermelon},
                   {PipType::PLIERS, &rule->number_pliers},
                   {PipType::MEDAL, &rule->number_medal}};
    // Takes from the first counter still above zero, in table order. With cowboy at 0 and
    // watermelon at 2, this man wears the watermelon and leaves 1. Once all are used up, a man
    // stays without attire and adds nothing to the rule's total.
    for (const auto& c : kCounts) {
      if (*c.count <= 0) continue;
      --*c.count;
      Wear(c.type);
      rule->IncrementTargetTotal(c.type);
      break;
    }
  }
  HandleAttire();
}

void LowPolyMan::HandleAttire() {
  const std::pair<bool, engine::Handle<engine::Object>*> items[] = {
      {isCowboy, &cowboyHat}, {isWatermelon, &watermelon}, {isPliers, &pliers}, {isMedal, &medal}};
  for (const auto& [worn, item] : items)
    if (engine::Object* o = Item(*item); o && worn) o->SetActive(true);
}

void LowPolyMan::HandleAttireOnHit() {
  PipRule* rule = stage_pip_hunter.Get();
  if (!rule) return;
  rule->CheckTargetHit(pipType);
  // All four items are unparented, hidden ones included, so that they no longer move with the man;
  // only the worn one has its body in attireRb and is thrown.
  for (auto* item : {&cowboyHat, &watermelon, &pliers, &medal})
    if (engine::Object* o = Item(*item)) o->GetTransform().SetParent(nullptr);
  if (engine::Rigidbody* body = attireRb.Get()) {
    // Must come before the force, because a kinematic body does not respond to forces.
    body->isKinematic = false;
    body->AddForce(engine::kUp * kAttireThrow);
  }
}

void LowPolyMan::targetHit(int damage, bool isCrit, HitType) {
  // A dead man takes no more hits, so he adds to the stage's count only once.
  if (!alive) return;
  if (TakeHit(damage, isCrit)) {
    if (game::sceneManager* sm = sceneManager.Get()) {
      sm->targetHit_pips += 1;
      sm->IncrementUniversalHitAndCheckCompletion();
    }
    Die();
  }
  HandleAttireOnHit();
  Invoke<&LowPolyBody::PlayDeathSound>("PlayDeathSound", kDeathSoundDelay);
}

// ---------------------------------------------------------------- LowPolyManBonus

void LowPolyManBonus::targetHit(int damage, bool isCrit, HitType) {
  if (!alive) return;
  if (TakeHit(damage, isCrit)) {
    if (game::sceneManager* sm = sceneManager.Get()) {
      sm->targetHit_pips += 1;
      sm->IncrementUniversalHitAndCheckCompletion();
      // The kill counts on every stage, but the money and its HUD message need the stage's bonus
      // to be on.
      if (sm->useBonus) {
        sm->IncreaseStatBonusMoney(rewardAmount);
        if (HUD* h = hud.Get()) {
          h->ChangeBonusMoney(isBigReward);
          // An amount of 50 shows as "$50" in the gain colour; zero and negative amounts take the
          // loss colour.
          h->FlashMoneyMessage("$" + std::to_string(rewardAmount), rewardAmount >= 1 ? kGain : kLoss);
        }
      }
    }
    Die();
  }
  Invoke<&LowPolyBody::PlayDeathSound>("PlayDeathSound", kDeathSoundDelay);
}

// ---------------------------------------------------------------- LowPolyManNavigation

void LowPolyManNavigation::OnStart() {
  if (engine::Object* o = engine::FindWithLabel("sceneManager"))
    sceneManager = o->GetComponent<game::sceneManager>();
  animator = GetComponent<engine::Animator>();
  body = GetComponent<LowPolyBody>();
  agent = GetComponent<engine::NavAgent>();
  if (engine::NavAgent* a = agent.Get()) {
    auto& rng = engine::Engine::Get().Rng();
    // The agent only simulates; OnPhysicsStep moves the man, which leaves it an offset to measure
    // his velocity from.
    a->updatePosition = false;
    a->speed *= rng.Range(kSpeedMin, kSpeedMax);
    a->acceleration *= rng.Range(kAccelerationMin, kAccelerationMax);
  }
  Invoke<&LowPolyManNavigation::StartNavigation>("StartNavigation", WaitToNavigate + kStandUpSeconds);
}

std::array<const std::vector<engine::Handle<engine::Object>>*, 5> LowPolyManNavigation::Groups() const {
  return {&agentTargetsA, &agentTargetsB, &agentTargetsC, &agentTargetsD, &agentTargetsE};
}

void LowPolyManNavigation::StartNavigation() {
  const auto groups = Groups();
  // One point per group is drawn here and kept for the whole walk, so later re-plans head for the
  // same place. An empty group keeps its old point, which NavigateToTarget never reads.
  for (size_t i = 0; i < groups.size(); ++i)
    if (!groups[i]->empty()) groupPoints[i] = RandomMember(*groups[i]);
  isNavigating = true;
  HandleJumpingAnimations();
}

void LowPolyManNavigation::HandleJumpingAnimations() {
  engine::NavAgent* a = agent.Get();
  engine::Animator* anim = animator.Get();
  if (a && a->IsOnOffMeshLink()) {
    const engine::OffMeshLinkData link = a->CurrentOffMeshLinkData();
    // The straight distance between the link's ends, height included, chooses the jump animation.
    const float length = glm::length(link.endPos - link.startPos);
    if (anim) anim->SetBool(length < kLongJump ? "IsJumpingMedium" : "IsJumpingLong", true);
    a->updatePosition = true;
    // The turn starts once per link; without this mark each repeat would start another tween.
    // Leaving the link clears it.
    if (!isRotating) {
      isRotating = true;
      const engine::Vec3 d = link.endPos - link.startPos;
      // Heading round the vertical axis, measured from +z towards +x: a link that runs along +x
      // gives 90 degrees.
      const float heading = std::atan2(d.x, d.z) * kRadToDeg;
      engine::Tween::Rotate(GetTransform(), {0.0f, heading, 0.0f}, kTurnSeconds)
          .SetEase(engine::Ease::OutSine);
    }
  } else {
    if (anim) {
      anim->SetBool("IsJumpingMedium", false);
      anim->SetBool("IsJumpingLong", false);
    }
    if (a) a->updatePosition = false;
    isRotating = false;
  }
  const LowPolyBody* b = body.Get();
  // Schedules itself again each fixed step while the man lives.
  if (b && b->alive)
    Invoke<&LowPolyManNavigation::HandleJumpingAnimations>("HandleJumpingAnimations",
                                                           engine::Time::FixedDelta());
}

bool LowPolyManNavigation::AgentEnabled() const {
  const LowPolyBody* b = body.Get();
  const game::sceneManager* sm = sceneManager.Get();
  return isNavigating && b && b->alive && sm && sm->live;
}

void LowPolyManNavigation::OnFrame() {
  engine::NavAgent* a = agent.Get();
  if (!a) return;
  const bool enabled = AgentEnabled();
  a->SetEnabled(enabled);
  const game::sceneManager* sm = sceneManager.Get();
  // Plans at once when there is no path, and otherwise whenever the stage clock passes the
  // checkpoint.
  if (enabled && (!a->HasPath() || (sm && sm->timer >= timerCheckpoint))) {
    timerCheckpoint = (sm ? sm->timer : 0.0f) + kRepathSeconds;
    NavigateToTarget();
  } else if (const LowPolyBody* b = body.Get(); b && b->isWinner) {
    if (engine::Animator* anim = animator.Get()) anim->SetBool("IsDancing", true);
  }
  if (enabled && a->IsOnNavMesh() && !a->PathPending() && a->RemainingDistance() < kArrivedDistance) {
    // Marks the first group not yet complete and stops there, so one arrival advances one step.
    // Empty groups have marks too and use up a step.
    for (bool& mark : isTargetComplete) {
      if (mark) continue;
      mark = true;
      NavigateToTarget();
      break;
    }
  }
}

void LowPolyManNavigation::NavigateToTarget() {
  engine::NavAgent* a = agent.Get();
  if (!a) return;
  // When there is also a goal, a destination set further down replaces this one, so the random
  // place decides the walk only of a man without a goal.
  if (isWanderingRandomly && !randomWanderLocations.empty() && a->RemainingDistance() < kArrivedDistance)
    a->SetDestination(RandomMember(randomWanderLocations));
  const engine::Object* goal = agentTarget.Get();
  if (!goal) return;
  const auto groups = Groups();
  for (size_t i = 0; i < groups.size(); ++i) {
    // Groups are visited from A to E, skipping those that are empty or done; only after them does
    // the man roam round the goal.
    if (groups[i]->empty() || isTargetComplete[i]) continue;
    a->SetDestination(groupPoints[i]);
    return;
  }
  auto& rng = engine::Engine::Get().Rng();
  const engine::Vec3 centre = goal->GetTransform().Position();
  for (int i = 0; i < kRoamTries; ++i) {
    const engine::Vec3 around = centre + rng.InsideUnitSphere() * targetRandomization;
    if (auto point = engine::SampleNavMeshPosition(around, kRoamSnap)) {
      a->SetDestination(*point);
      return;
    }
  }
  // No try landed near the mesh, so the goal's own position is used.
  a->SetDestination(centre);
}

void LowPolyManNavigation::ReduceVelocity(float pct) {
  // `pct` is a factor, not a percentage: 0.3 turns 3 m/s into 0.9.
  if (engine::NavAgent* a = agent.Get()) a->SetVelocity(a->Velocity() * pct);
}

void LowPolyManNavigation::OnPhysicsStep() {
  engine::NavAgent* a = agent.Get();
  if (!a || !a->Enabled()) return;
  const float dt = engine::Time::FixedDelta();
  const engine::Transform& t = GetTransform();
  // The offset has to be read before the man is moved at the end of the step, or it would be zero
  // and the walk animation would stop.
  const engine::Vec3 world = a->NextPosition() - t.Position();
  const engine::Vec2 local{glm::dot(t.Right(), world), glm::dot(t.Forward(), world)};
  // Capped at 1 so that a long step does not overshoot the target. A steady offset of 0.06 m with
  // a step of 0.02 s settles at 3 m/s.
  const float smooth = std::min(1.0f, dt / kSmoothing);
  smoothDeltaPosition = glm::mix(smoothDeltaPosition, local, smooth);
  if (dt > 0.0f) velocity = smoothDeltaPosition / dt;
  if (engine::Animator* anim = animator.Get()) {
    anim->SetFloat("VelocityZ", velocity.y);
    anim->SetFloat("VelocityX", velocity.x);
  }
  // On an off-mesh link the agent places the man itself, so this step leaves him alone.
  if (!a->updatePosition) GetTransform().SetPosition(a->NextPosition());
}

// ---------------------------------------------------------------- LowPolyManPart

void LowPolyManPart::OnStart() {
  Target::OnStart();
  parent = GetObject().GetComponentInParent<LowPolyMan>();
  // The bonus man is searched for only when no ordinary man is found, the same order in which
  // Body() answers.
  if (!parent) parentBonus = GetObject().GetComponentInParent<LowPolyManBonus>();
}

LowPolyBody* LowPolyManPart::Body() const {
  if (LowPolyMan* man = parent.Get()) return man;
  return parentBonus.Get();
}

int LowPolyManPart::GetTargetInstanceId() {
  const LowPolyBody* b = Body();
  // All limbs of one man answer the same identifier; a limb without a man falls back to its own.
  return b ? b->GetObject().InstanceId() : Target::GetTargetInstanceId();
}

engine::Vec3 LowPolyManPart::LimitedPush(engine::Vec3 force) {
  // Each axis is capped on its own, before the factor, so capping one axis also turns the
  // direction of the push.
  return glm::min(force, engine::Vec3(kPushLimit)) * kPushFactor;
}

void LowPolyManPart::targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) {
  CountOperation();
  StartRoutine(playDelayedSound(1.0f));
  CountShotHit();
  Register();
  PlaceImpactEffect(pos, norm);
  PlaceReversedEffect(fx, pos, -norm);
  // Rounded down to whole points: a base of 10 with a damage of 1.57 gives 15.
  const int d = static_cast<int>(std::floor(static_cast<float>(damageOnHitBase) * damage));
  const engine::Object* aim = camTarget.Get();
  // The push follows the view direction, not the surface hit; without a camera target it goes
  // along world forward.
  engine::Vec3 f = (aim ? aim->GetTransform().Forward() : engine::kForward) * baseHitForce * power;
  if (isCrit) f *= kCritPush;
  // The body takes the hit before the limb's kinematic state is read, so a limb that the death
  // sets loose still gets the push of the killing shot.
  if (LowPolyBody* b = Body()) b->targetHit(d, isCrit, HitType::BULLET);
  engine::Rigidbody* body = rb.Get();
  if (!body || body->isKinematic) return;
  const float k = ForceMultiplier();
  body->AddForceAtPosition(LimitedPush(f) * k, pos);
  // The lift stops growing at a power of 1: a power of 3 lifts no more than 1 does, although it
  // pushes harder along the view until the cap.
  body->AddForce(engine::kUp * std::min(power, 1.0f) * baseHitForce * kLiftFactor * k);
}

void LowPolyManPart::ReactToExplosion(float force, engine::Vec3) {
  // Even the weakest blast costs one point. Nothing here pushes the limb, and the hit is never
  // critical.
  const int d = std::max(1, static_cast<int>(std::floor(force / kBlastPerPoint)));
  if (LowPolyBody* b = Body()) b->targetHit(d, false, HitType::EXPLOSION);
}

}  // namespace game

/*
 * Flies birds by forces and breaks them into pieces when they die. Flying starts four routines
 * that work through shared fields: Wandering picks a point and a height, Steering turns the point
 * into a bank angle, Turning rolls towards that angle and lets the roll change the heading, and
 * MovementFlaps gives speed and lift. Eagle and EagleBoss take the hits and, once health runs out,
 * go through Burst, which clears flightActive. The two factories add eagles, one beside a boss and
 * one in answer to kills.
 */
#include "game/targets/flight.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "game/core/global_var.h"
#include "game/presentation/hud_damage_display.h"
#include "game/stage/scene_manager.h"

namespace game {

namespace {
constexpr float kForwardLiftPerArea = 20.0f;
constexpr float kWingForceScale = 1.5f;
constexpr int kFlapUpMin = 2, kFlapUpMax = 5;
constexpr float kTurnWait = 0.02f;
constexpr float kTurnBlend = 0.05f;
constexpr float kSteerWait = 0.1f;
constexpr float kSteerDeadZone = 8.0f;  // degrees either side of straight ahead that need no bank
constexpr float kWanderWaitMin = 3.0f, kWanderWaitMax = 8.0f;
constexpr float kTinyLength = 1e-15f;

constexpr int kHitPushMin = 35, kHitPushMax = 54;  // the shove of a hit along the aim
constexpr float kBlastDamagePerForce = 0.01f;      // a blast's force over 100 is its hit damage
constexpr float kBlastGatherWait = 0.1f;
constexpr float kRemoveDelay = 3.0f;
constexpr float kSameSpot = 0.00001f;
constexpr int kPieceSpread = 150;      // an eagle's pieces fly -150..149 sideways and 0..149 up
constexpr int kBossPieceSpread = 300;  // the boss's twice as far
constexpr int kBossHitDamage = 1;
constexpr int kBonusDraws = 2;                              // eagles that a bonus kill calls
constexpr int kBonusScatterMin = -2, kBonusScatterMax = 1;  // whole units about the factory
constexpr const char* kFlapState = "FlapWings";

// An angle of 0..360 as -180..180.
float Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }
// Both ends can be drawn: the generator leaves out its upper end, hence the added 1.
int Whole(int min, int max) { return engine::Engine::Get().Rng().Range(min, max + 1); }

// The burst shared by the eagle and the boss: the flight stops, the look hides, the pieces fly.
void Burst(engine::Object& bird, const std::vector<engine::ObjectHandle>& parts,
           const engine::ObjectHandle& skin, int spread) {
  if (auto* anim = bird.GetComponent<engine::Animator>()) anim->SetEnabled(false);
  // Stops the wing force from the next physics step, while each flight routine ends when it next
  // tests the flag after its wait.
  if (auto* flying = bird.GetComponent<Flying>()) flying->flightActive = false;
  if (skin) skin->SetActive(false);
  const float m = globalVar.fixedDeltaTimeForceMultiplier;
  for (const engine::ObjectHandle& part : parts) {
    if (!part) continue;
    part->SetActive(true);
    const float a = static_cast<float>(Whole(-spread, spread - 1));
    const float b = static_cast<float>(Whole(0, spread - 1));
    const float c = static_cast<float>(Whole(-spread, spread - 1));
    if (auto* body = part->GetComponent<engine::Rigidbody>()) body->AddForce(engine::Vec3(a, b, c) * m);
  }
}

// The shove of a hit along the aim.
void PushAlongAim(engine::Rigidbody* body, const engine::ObjectHandle& camTarget, engine::Vec3 pos) {
  if (!body || !camTarget) return;
  const float size =
      static_cast<float>(Whole(kHitPushMin, kHitPushMax)) * globalVar.fixedDeltaTimeForceMultiplier;
  body->AddForceAtPosition(camTarget->GetTransform().Forward() * size, pos);
}
}  // namespace

// ---- Flying ----

void Flying::OnCreate() {
  rb = GetComponent<engine::Rigidbody>();
  startPosition = GetTransform().Position();
  flapForwardlift = {0.0f, 0.0f, kForwardLiftPerArea * wingSurfaceArea};
  StartRoutine(MovementFlaps());
  StartRoutine(Turning());
  StartRoutine(Steering());
  StartRoutine(Wandering());
}

void Flying::OnPhysicsStep() {
  if (!flightActive || !rb) return;
  const engine::Vec3 euler = GetTransform().LocalEulerAngles();
  // Signed makes a small lean small on either side: 350 degrees reads as -10.
  const float bank = Signed(euler.z), pitch = Signed(euler.x);
  const float s = wingSurfaceArea;
  // With a wing area of 2, level flight lifts with 2 * 1 * 1.5 = 3; a pitch of -90 doubles that
  // and +90 brings it to zero. A bank of 30 at sensitivity 1 adds a sideways drift of 2 * (30 /
  // -90) * 1.5 = -1.
  constantForceFromWings = {s * (bank * bankingDriftSensitivity / -90.0f) * kWingForceScale,
                            s * (pitch / -90.0f + 1.0f) * kWingForceScale, 0.0f};
  // The wings hold the bird up as they are: slow motion does not scale them.
  rb->AddForce(constantForceFromWings);
}

void Flying::flapUp() {
  flapUplift = {0.0f, wingSurfaceArea * static_cast<float>(Whole(kFlapUpMin, kFlapUpMax)), 0.0f};
  if (rb) rb->AddForce(flapUplift * globalVar.fixedDeltaTimeForceMultiplier, engine::ForceMode::Acceleration);
}

void Flying::flapForward() {
  if (rb) rb->AddRelativeForce(flapForwardlift);
}

// Speed and height are held by separate tests on each beat, so a bird that is fast and high enough
// does not flap. As in the other flight routines, the flag is tested after the work, and setting
// it again later does not restart a routine that has ended.
engine::Routine Flying::MovementFlaps() {
  do {
    co_await engine::WaitSeconds{maxFlapRate};
    if (rb && rb->Velocity().z < targetVelocity) flapForward();
    if (GetTransform().Position().y < startPosition.y + targetHeight) flapUp();
  } while (flightActive);
}

engine::Routine Flying::Turning() {
  do {
    co_await engine::WaitSeconds{kTurnWait};
    engine::Transform& t = GetTransform();
    const engine::Vec3 euler = t.LocalEulerAngles();
    const float yaw = euler.y, bank = Signed(euler.z);
    const float divisor = turningSensitivity != 0.0f ? turningSensitivity : 1.0f;
    // Bank becomes heading here: at a bank of 20 and a sensitivity of 10 the goal yaw is 2 degrees
    // less than the present one. The goal pitch of 0 levels the bird at the same time.
    const engine::Quat goal = engine::QuatFromEuler({0.0f, yaw - bank / divisor, targetBankAngle});
    engine::Quat from = t.LocalRotation();
    if (glm::dot(from, goal) < 0.0f) from = -from;  // the blend goes the short way
    t.SetLocalRotation(glm::normalize(glm::lerp(from, goal, kTurnBlend)));
  } while (flightActive);
}

engine::Routine Flying::Steering() {
  do {
    co_await engine::WaitSeconds{kSteerWait};
    const engine::Vec3 at = GetTransform().Position();
    const engine::Vec3 d{targetCoordinates.x - at.x, 0.0f, targetCoordinates.z - at.z};
    const engine::Vec3 f = GetTransform().Forward();
    const float lengths = std::sqrt(glm::dot(d, d) * glm::dot(f, f));
    // A bird right above or below its target has no direction to it and counts as facing it, which
    // avoids a division by zero. The clamp catches rounding that would take the cosine past 1 and
    // make acos return NaN.
    float a = lengths < kTinyLength
                  ? 0.0f
                  : glm::degrees(std::acos(std::clamp(glm::dot(d, f) / lengths, -1.0f, 1.0f)));
    // acos does not tell the side, so the sign comes from this cross term. Facing +z with the
    // target towards +x gives 0 * 0 - 1 * 1 = -1, so the angle becomes -90 and the bank
    // -maxBankAngle. Turning subtracts the bank, so with a positive turningSensitivity the yaw
    // grows towards +x.
    if (d.z * f.x - d.x * f.z < 0.0f) a = -a;
    targetBankAngle = a < -kSteerDeadZone ? -maxBankAngle : a > kSteerDeadZone ? maxBankAngle : 0.0f;
  } while (flightActive);
}

engine::Routine Flying::Wandering() {
  auto& rng = engine::Engine::Get().Rng();
  do {
    co_await engine::WaitSeconds{rng.Range(kWanderWaitMin, kWanderWaitMax)};
    if (isAutoWandering) {
      const float u1 = rng.Range(-wanderXZRange, wanderXZRange);
      const float u2 = rng.Range(-wanderXZRange, wanderXZRange);
      // The point lies in a square about startPosition and targetHeight is an offset from its
      // height, so replacing startPosition, as the factories do, moves the whole range.
      targetCoordinates = {startPosition.x + u1, startPosition.y, startPosition.z + u2};
      // Truncating halves: a span of 10 gives -5..4, a span of 1 gives 0.
      targetHeight = static_cast<float>(rng.Range(-wanderHeightRange / 2, wanderHeightRange / 2));
    }
  } while (flightActive);
}

void EagleFlying::OnCreate() {
  // Looked up before the base class starts the flaps, which reach the flapUp below and use anim.
  anim = GetComponent<engine::Animator>();
  Flying::OnCreate();
}

void EagleFlying::flapUp() {
  if (anim) anim->Play(kFlapState, 0, 0.0f);
  Flying::flapUp();
}

// ---- Eagle ----

void Eagle::OnStart() {
  Target::OnStart();
  std::vector<engine::BoxCollider*> found;
  GetObject().GetComponentsInChildren(found, true);
  colliders.clear();
  for (auto* c : found) colliders.emplace_back(c);
}

void Eagle::targetHit(engine::Vec3 pos, engine::Vec3 norm, float, float damage) {
  StartRoutine(playDelayedSound(1.0f));
  CountShotHit();
  Register();
  // Rounded down: a damageOnHitBase of 25 and a damage of 1.5 take 37 points.
  const int lost = static_cast<int>(std::floor(static_cast<float>(damageOnHitBase) * damage));
  modifyHealth(lost, false, true);
  if (hudDamageDisplay) hudDamageDisplay->ScoreText(std::to_string(lost), false);
  if (!fx2.empty()) engine::Spawn(fx2, pos, engine::LookRotation(norm));
  PushAlongAim(rb.Get(), camTarget, pos);
  if (currentHealth > 0) return;

  SetLabel(kRetiredLabel);
  DetachFromParent();
  if (alive) {
    CountOperation();
    Vibrate();
    CountKill(&sceneManager::targetHit_eagle);
    if (sceneManager && sceneManager->useBonus) {
      // Each new eagle is handed this same factory, so its own death calls for two more until the
      // factory's limit stops them.
      if (EagleBonusFactory* factory = eagleBonusFactory.Get())
        for (int i = 0; i < kBonusDraws; ++i) factory->CreateEagle(factory);
      PayBonusCash(rewardAmount);
    }
    AwardPoints();
  }
  for (auto& c : colliders)
    if (c) c->SetEnabled(false);
  alive = false;
  ExplodeEagle();
  engine::Destroy(GetObject(), kRemoveDelay);
}

void Eagle::ReactToExplosion(float force, engine::Vec3) { SetDamageCounter(force * kBlastDamagePerForce); }

// Gathers blasts that come close together into one hit. For blasts at 0 and 0.05 seconds the
// markers are 1 and 2: the routine that wakes at 0.1 finds marker 2 and ends, and the one that
// wakes at 0.15 delivers the sum.
void Eagle::SetDamageCounter(float dmg) {
  damageCounter += dmg;
  damageMarker += 1;
  StartRoutine(DeliverBlastDamage(damageMarker));
}

engine::Routine Eagle::DeliverBlastDamage(int marker) {
  co_await engine::WaitSeconds{kBlastGatherWait};
  if (marker != damageMarker) co_return;  // a later blast delivers the sum
  const engine::Vec3 at = GetTransform().Position();
  engine::Vec3 toCamera{0.0f};
  if (engine::Camera* cam = engine::Camera::Main()) {
    const engine::Vec3 offset = cam->GetTransform().Position() - at;
    if (glm::length(offset) >= kSameSpot) toCamera = glm::normalize(offset);
  }
  const float total = damageCounter;
  // Cleared before the hit is delivered, so the next blast starts a new sum.
  damageCounter = 0.0f;
  targetHit(at, toCamera, 0.0f, total);
}

void Eagle::ExplodeEagle() { Burst(GetObject(), explodedParts, eagleSkin, kPieceSpread); }

void Eagle::SetEagleBonusFactory(EagleBonusFactory* ebf) { eagleBonusFactory = ebf; }

// ---- EagleBoss ----

void EagleBoss::targetHit(engine::Vec3 pos, engine::Vec3 norm, float, float) {
  StartRoutine(playDelayedSound(1.0f));
  CountShotHit();
  Register();
  // The shot's power and damage are not used, so health is the number of hits the boss takes.
  health -= kBossHitDamage;
  if (!fx2.empty()) engine::Spawn(fx2, pos, engine::LookRotation(norm));
  PushAlongAim(rb.Get(), camTarget, pos);
  if (health > 0) return;

  SetLabel(kRetiredLabel);
  DetachFromParent();
  if (alive) {
    CountOperation();
    Vibrate();
    CountKill(&sceneManager::targetHit_eagleBoss);
    AwardPoints(kBossPoints);
  }
  alive = false;
  ExplodeEagle();
}

void EagleBoss::ExplodeEagle() {
  if (auto* factory = GetComponent<EagleFactory>()) factory->disabled = true;
  Burst(GetObject(), explodedParts, eagleSkin, kBossPieceSpread);
}

// ---- EagleFactory ----

void EagleFactory::OnStart() { StartRoutine(SpawnEscorts()); }

engine::Routine EagleFactory::SpawnEscorts() {
  while (!disabled) {
    co_await engine::WaitSeconds{static_cast<float>(spawnRate)};
    if (GetEagleCount() < maxCount && eagleBoss) CreateEagle(eagleBoss->GetTransform().Position());
  }
}

void EagleFactory::CreateEagle(engine::Vec3 pos) {
  // Tested here as well as in SpawnEscorts, so a direct call keeps to the limit too.
  if (GetEagleCount() >= maxCount) return;
  engine::Object* copy = engine::Spawn(prefab, pos, engine::IdentityQuat());
  if (!copy) return;
  Eagle* eagle = copy->GetComponentInChildren<Eagle>();
  if (!eagle) {
    engine::LogError("EagleFactory '{}': the escort template '{}' carries no Eagle; give it one.",
                     GetObject().Name(), prefab);
    engine::Destroy(*copy);
    return;
  }
  // The escort takes over the boss's startPosition, so both wander about one point and measure
  // height from it, not from where the escort appeared. It keeps its own when either of them lacks
  // an EagleFlying.
  if (eagleBoss)
    if (auto* bossFlight = eagleBoss->GetComponent<EagleFlying>())
      if (auto* flight = eagle->GetComponent<EagleFlying>())
        flight->startPosition = bossFlight->startPosition;
  eagle->SetHealth(kEscortHealth);
  eagleList.emplace_back(eagle);
}

void EagleFactory::DestroyEagle(Eagle* tar) {
  if (!tar) return;
  // Entries are matched by instance id and empty handles are passed over. The list is cleaned
  // before the object is destroyed, while its handle can still be followed.
  const int id = tar->GetObject().InstanceId();
  std::erase_if(eagleList,
                [id](const engine::Handle<Eagle>& e) { return e && e->GetObject().InstanceId() == id; });
  engine::Destroy(tar->GetObject());
}

// ---- EagleBonusFactory ----

void EagleBonusFactory::CreateEagle(EagleBonusFactory* eagleBonusFactory) {
  // The count may reach the maximum and one more goes ahead: the default of 50 allows 51 eagles.
  if (eagleCount > maxEagles) return;
  // Counted before the spawn, so a draw that yields no eagle uses up a place as well.
  eagleCount += 1;
  const int r = Whole(1, 10);
  // Of ten equal draws, 1 gives prefab4, 2 gives prefab3, 3 to 5 give prefab2 and 6 to 10 give
  // prefab1, which makes shares of 10, 10, 30 and 50 percent.
  const std::string& prefab = r == 1 ? prefab4 : r == 2 ? prefab3 : r <= 5 ? prefab2 : prefab1;
  const engine::Vec3 at = GetTransform().Position() + engine::Vec3(Whole(kBonusScatterMin, kBonusScatterMax),
                                                                   Whole(kBonusScatterMin, kBonusScatterMax),
                                                                   Whole(kBonusScatterMin, kBonusScatterMax));
  engine::Object* copy = prefab.empty() ? nullptr : engine::Spawn(prefab, at, engine::IdentityQuat());
  Eagle* eagle = copy ? copy->GetComponentInChildren<Eagle>() : nullptr;
  if (!eagle) {
    engine::LogError(
        "EagleBonusFactory '{}': template for draw {} is missing or carries no Eagle; set "
        "prefab1 to prefab4 to eagle prefabs.",
        GetObject().Name(), r);
    if (copy) engine::Destroy(*copy);
    return;
  }
  eagle->SetHealth(kBonusHealth);
  // The eagle wanders about its own scattered spot, not about the factory.
  if (auto* flight = eagle->GetComponent<EagleFlying>()) flight->startPosition = at;
  eagle->SetEagleBonusFactory(eagleBonusFactory);
}

}  // namespace game

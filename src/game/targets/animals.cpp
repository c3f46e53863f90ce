/*
 * Turns shots and tilting bodies into score for five kinds of animal. A shot enters through a
 * kind's targetHit, which lets AnimalHit push and mark the body and then does its own counting.
 * The physics step reads the tilt through IsDown and counts the knock-down. Both paths share the
 * alive and knocked flags, so the event that comes first decides what can still score.
 */
#include "game/targets/animals.h"

#include "engine/base/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "game/guns/gun_level.h"
#include "game/presentation/hud.h"
#include "game/stage/movers.h"
#include "game/stage/scene_manager.h"

namespace game {

namespace {
constexpr float kPushMin = 50.0f, kPushMax = 75.0f;  // times the power: the push of a shot
constexpr UprightWindow kGoatUpright{230.0f, 310.0f};
constexpr UprightWindow kDonkeyUpright{225.0f, 315.0f};
constexpr float kTurkeyRemoveDelay = 12.0f;
constexpr float kChangerStartMass = 4.0f;
constexpr float kChangerLightest = 1.5f;  // above this a hit still lightens
constexpr float kLightPigMass = 1.0f;
constexpr int kLightPigLevel = 2;
}  // namespace

// ---- Animal ----

void Animal::AnimalHit(engine::Vec3 pos, engine::Vec3 norm, float power) {
  if (rb) rb->useGravity = true;
  // With a power of 2 the push is drawn between 100 and 150. A chicken multiplies its power by
  // powerModifier first, so a shot of power 1 gives that range by default.
  const float f = engine::Engine::Get().Rng().Range(power * kPushMin, power * kPushMax);
  PushAt(rb, AimForward(camTarget) * f, pos);
  StartRoutine(playDelayedSound(1.0f));
  PlaceDecal(pos, norm, /*towardsCamera=*/false);
  PlaceImpactEffect(pos, norm);
  SetLabel(kRetiredLabel);
  CountShotHit();
  Register();
}

// The windows above centre on an x angle of 270: a goat at 235 still stands, one at 225 is down.
bool Animal::IsDown(UprightWindow window, bool local) const {
  const engine::Transform& t = GetTransform();
  return !window.Holds(local ? t.LocalEulerAngles().x : t.EulerAngles().x);
}

void Animal::StopOwnMover() {
  if (auto* mover = GetComponent<MoveObject>()) mover->StopMoving();
}

// The caller keeps the flag. Without a scene manager it stays false, since nothing was added.
void Animal::CountUniversalOnce(bool& counted) {
  if (counted || !sceneManager) return;
  sceneManager->targetHit_universal += 1;
  counted = true;
}

// ---- Chicken ----

void Chicken::OnStart() {
  Target::OnStart();
  moveObject = GetComponent<MoveObject>();
}

void Chicken::targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float) {
  AnimalHit(pos, norm, power * powerModifier);
  if (alive) {
    CountOperation();
    Vibrate();
    CountKill(&game::sceneManager::targetHit_chicken);
    PayEnduranceCash();
    if (countPointsOnHit || countEither) AwardPoints();
    alive = false;
    if (moveObject) moveObject->StopMoving();
    DetachFromParent();
  }
  // Stands outside the alive test, so shots after the first lighten the body too.
  if (rigidBodyChanger) rigidBodyChanger->HitTarget();
}

void Chicken::OnPhysicsStep() {
  if (isKnocked || !IsDown(kStandardUpright)) return;
  CountUniversalOnce(isUniversalHitCounted);
  // With the default flags the shot scores and the tip-over does not; with both flags off it is
  // the other way round.
  if (!countPointsOnHit || (countEither && alive)) AwardPoints();
  isKnocked = true;
  CountKnockDown(&game::sceneManager::targetHit_chicken_knockdown);
}

// ---- Goat ----

void Goat::targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float) {
  AnimalHit(pos, norm, power);
  if (!alive) return;
  CountOperation();
  Vibrate();
  StopOwnMover();
  if (countPointsOnHit || countEitherOnce) AwardPoints();
  CountKill(&game::sceneManager::targetHit_goat);
  alive = false;
}

void Goat::OnPhysicsStep() {
  if (isKnocked || !IsDown(kGoatUpright)) return;
  // Must read alive before it is cleared below. With both flags set, an unshot goat that tips
  // scores here, and a later shot then stops at its alive test without scoring again.
  if (!countPointsOnHit || (countEitherOnce && alive)) AwardPoints();
  CountKnockDown(&game::sceneManager::targetHit_goat_knockdown);
  StopOwnMover();
  alive = false;
  isKnocked = true;
}

// ---- Pig ----

void Pig::targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float) {
  CountOperation();
  AnimalHit(pos, norm, power);
  if (!alive) return;
  Vibrate();
  if (countPointsOnHit) AwardPoints();
  CountKill(&game::sceneManager::targetHit_pig);
  // Without OneShot the pig stays alive, so each further shot counts a kill again until the
  // knock-down clears alive.
  if (OneShot) alive = false;
}

void Pig::OnPhysicsStep() {
  if (isKnocked || !alive || !IsDown(kStandardUpright)) return;
  alive = false;
  if (!countPointsOnHit) AwardPoints();
  CountKnockDown(&game::sceneManager::targetHit_pig_knockdown);
}

// ---- Donkey ----

void Donkey::targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float) {
  AnimalHit(pos, norm, power);
  if (!alive) return;
  CountOperation();
  alive = false;
  Vibrate();
  CountKill(&game::sceneManager::targetHit_donkey);
  StopOwnMover();
}

void Donkey::OnPhysicsStep() {
  // alive is not tested, so a donkey that is shot and then tips counts both; its points come from
  // this step, not from the shot.
  if (knockedOver || !IsDown(kDonkeyUpright, /*local=*/true)) return;
  engine::Log("count up");
  knockedOver = true;
  StopOwnMover();
  CountKill(&game::sceneManager::targetHit_donkey_knockdown);
  AwardPoints();
}

// ---- Turkey ----

void Turkey::targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float) {
  CountOperation();
  AnimalHit(pos, norm, power);
  if (!alive) return;
  PayEnduranceCash();
  if (countPointsOnHit) AwardPoints();
  Vibrate();
  CountKill(&game::sceneManager::targetHit_turkey);
}

void Turkey::OnPhysicsStep() {
  if (isKnocked || !alive || !IsDown(kStandardUpright)) return;
  CountUniversalOnce(isUniversalHitCounted);
  if (!countPointsOnHit) AwardPoints();
  // Ends this test and the counting of shots, which leave alive set.
  alive = false;
  CountKnockDown(&game::sceneManager::targetHit_turkey_knockdown);
  DetachFromParent();
  engine::Destroy(GetObject(), kTurkeyRemoveDelay);
}

// ---- helpers ----

void target_RigidBodyChanger::OnStart() {
  if (!rb) {
    engine::LogError("target_RigidBodyChanger '{}' has no rb; set the body it lightens.", GetObject().Name());
    return;
  }
  rb->mass = kChangerStartMass;
}

void target_RigidBodyChanger::HitTarget() {
  // The mass runs 4, 3, 2, 1 and then stays, because 1 is below the limit of 1.5.
  if (!rb || rb->mass <= kChangerLightest) return;
  engine::Log("HIT TARGET RIGIDBODY CHANGE");
  rb->mass -= 1.0f;
}

void PigKnockdownLevelCheck::OnStart() {
  pigRb = GetComponent<engine::Rigidbody>();
  if (GunLevelChecks::GetCurrentGunLevel() >= kLightPigLevel && pigRb) pigRb->mass = kLightPigMass;
}

}  // namespace game

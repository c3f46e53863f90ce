/*
 * Breaks bottles, clay discs, glass panes and cans when shot, swapping the intact model for a
 * broken one and scoring the hit. The glass and clay kinds share one path: the pieces are switched
 * off at start-up, a hit shows one or all of them, and bottles and discs then scatter them with a
 * blast. A can keeps its body and is knocked about instead. The alive flag lets a target score
 * once; a disc has it off until its throw.
 */
#include "game/targets/shatter_targets.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "game/stage/scene_manager.h"
#include "game/targets/explosives.h"

namespace game {

namespace {
constexpr float kShatterSoundDelay = 0.25f;
constexpr int kFacingDegrees = 360;  // a random facing is a whole number of degrees below this
constexpr engine::Vec3 kLeft{-1.0f, 0.0f, 0.0f};
// The realistic push of a can, per unit of the gun's power.
constexpr int kCanShotPushMin = 120, kCanShotPushMax = 199;

// The random tumble of a can: a force or a torque along a world axis, a whole number in a range.
struct CanTumble {
  bool torque;
  engine::Vec3 axis;
  int min, max;
};
// Each row is drawn separately and all of them are applied, so a tumbling can gets an upward push
// of 30 to 79 while the signed ranges let it drift and spin either way. A draw of -20 on the kLeft
// force row pushes it 20 to the right, before the multiplier.
constexpr CanTumble kCanTumble[] = {
    // torque  axis            min   max
    {false, engine::kUp, 30, 79}, {false, engine::kForward, -30, 59},
    {false, kLeft, -50, 49},      {true, engine::kForward, -25, 24},
    {true, kLeft, -26, 25},
};
}  // namespace

// ---- the shared breaking ----

void ShatterTarget::OnStart() {
  Target::OnStart();
  for (const auto& piece : destroys)
    if (piece) piece->SetActive(false);
}

engine::Routine ShatterTarget::playSound() {
  co_await engine::WaitSeconds{kShatterSoundDelay};
  PlayShatterNow();
}

void ShatterTarget::PlayShatterNow() {
  // With no clips the draw below would index an empty list. Range leaves out its upper bound for
  // whole numbers, so three clips give 0, 1 or 2.
  if (shatterSounds.empty()) return;
  PlayOnce(shatterSounds[engine::Engine::Get().Rng().Range(0, static_cast<int>(shatterSounds.size()))]);
}

// Pieces leave their parent with their world pose kept, so moving or hiding the target afterwards
// does not carry them along. Empty slots are skipped, so a random pick that lands on one shows
// nothing.
void ShatterTarget::ShowBroken(bool all) {
  if (original) original->SetActive(false);
  auto show = [](const engine::ObjectHandle& piece) {
    if (!piece) return;
    piece->SetActive(true);
    piece->GetTransform().SetParent(nullptr, true);
  };
  if (all) {
    for (const auto& piece : destroys) show(piece);
  } else if (!destroys.empty()) {
    show(destroys[engine::Engine::Get().Rng().Range(0, static_cast<int>(destroys.size()))]);
  }
}

// Call it after ShowBroken, so that the pieces are already active and in place when the blast
// pushes the bodies around it.
void ShatterTarget::ScatterPieces(float radius, float force) {
  const engine::Vec3 at = GetTransform().Position();
  AreaBlast(at, at, radius, force, /*tellTargets=*/false);
}

// ---- Bottle ----

void Bottle::OnStart() {
  FaceRandomWay();
  ShatterTarget::OnStart();
}

void Bottle::FaceRandomWay() {
  const float y = float(engine::Engine::Get().Rng().Range(0, kFacingDegrees));
  GetTransform().SetEulerAngles({0.0f, y, 0.0f});
}

void Bottle::targetHit(engine::Vec3, engine::Vec3, float, float) {
  // Collisions go off before the pieces appear, so the hidden bottle's own body does not knock
  // against them.
  if (rb) rb->detectCollisions = false;
  FaceRandomWay();
  ShowBroken(/*all=*/false);
  ScatterPieces(radius, force);
  StartRoutine(playSound());
  SetLabel(kRetiredLabel);
  CountShotHit();
  if (alive) {
    CountOperation();
    DetachFromParent();
    CountKill(&game::sceneManager::targetHit_bottle);
    PayEnduranceCash();
    if (isWorthPoints) AwardPoints();
  }
  alive = false;
  Register();
}

// ---- ClayPigeon ----

void ClayPigeon::OnStart() {
  ShatterTarget::OnStart();
  alive = false;  // waiting for its throw
  Invoke<&ClayPigeon::ThrowPigeon>("ThrowPigeon", waitTimeInSeconds);
}

void ClayPigeon::ThrowPigeon() {
  alive = true;
  // The draw is a share of the forward push: with throwForce.z at 400 and r at -0.1, x changes by
  // -40. A bound of 0 throws straight along throwForce.
  const float r = engine::Engine::Get().Rng().Range(-xAxisThrowRandomization, xAxisThrowRandomization);
  throwForce.x += throwForce.z * r;
  if (!rb) return;
  rb->AddForce(throwForce * ForceMultiplier());
  rb->AddTorque(torqueForce * ForceMultiplier());
}

void ClayPigeon::targetHit(engine::Vec3, engine::Vec3, float, float) {
  if (!alive) return;  // before its throw, or already broken
  CountOperation();
  if (rb) rb->detectCollisions = false;
  ShowBroken(/*all=*/true);
  ScatterPieces(radius, force);
  StartRoutine(playSound());
  SetLabel(kRetiredLabel);
  CountShotHit();
  DetachFromParent();
  CountKill(&game::sceneManager::targetHit_clayPigeon);
  AwardPoints();
  Register();
  alive = false;
}

// ---- GlassCircle ----

void GlassCircle::targetHit(engine::Vec3 pos, engine::Vec3 norm, float, float) {
  if (!alive) return;
  CountOperation();
  ShowBroken(/*all=*/false);
  PlaceReversedEffect(fx, pos, norm);
  SetLabel(kRetiredLabel);
  CountShotHit();
  PlayShatterNow();
  Vibrate();
  // The pane raises its own stage counter directly instead of through CountKill, which leaves the
  // universal count optional.
  if (sceneManager) {
    sceneManager->targetHit_glass_circle1 += 1;
    if (isCountUniversalTarget) sceneManager->IncrementUniversalHitAndCheckCompletion();
  }
  AwardPoints();
  alive = false;
  Register();
}

// ---- Can ----

void Can::OnStart() {
  Target::OnStart();
  if (rb && startKinematic) rb->isKinematic = true;
}

void Can::Push(engine::Vec3 pos, engine::Vec3 norm, float power) {
  if (!rb) return;
  const float m = ForceMultiplier();
  // With power 1.5 and a draw of 160 the push is 240 against the surface normal, before the
  // multiplier. It acts at the hit point, so an off-centre shot also spins the can.
  if (applyBulletForcesRealistically) {
    rb->AddForceAtPosition(-norm * float(RandomWhole(kCanShotPushMin, kCanShotPushMax)) * power * m, pos);
    return;
  }
  for (const CanTumble& t : kCanTumble) {
    const engine::Vec3 push = t.axis * float(RandomWhole(t.min, t.max)) * m;
    if (t.torque)
      rb->AddTorque(push);
    else
      rb->AddForce(push);
  }
}

void Can::targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float) {
  if (rb) {
    rb->isKinematic = false;
    rb->useGravity = true;
  }
  StartRoutine(playDelayedSound(1.0f));
  if (original) original->SetActive(false);
  if (destroyed) destroyed->SetActive(true);
  Push(pos, norm, power);
  PlaceReversedEffect(fx, pos, norm);
  SetLabel(kRetiredLabel);
  CountShotHit();
  if (alive) {
    CountOperation();
    PayEnduranceCash();
    if (isWorthPoints) AwardPoints();
    if (spray) spray->Play();
    DetachFromParent();
    CountKill(&game::sceneManager::targetHit_can);
  }
  alive = false;
  Register();
}

}  // namespace game

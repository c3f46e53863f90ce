/*
 * Answers shots on scenery such as walls, boxes, trucks, barriers, ropes and doors with sound,
 * movement and marks. Surface::targetHit is a fixed sequence driven by a table row per kind, with
 * hooks before the sound, after it and at the end that Cardboard, Plastic and Concrete fill in.
 * Ropes and barriers are linked: the last hit on a segment notifies the base above it, and a
 * barrier subscribes to its rope base's OnRopeBreak to become heavier. A door opens at its first
 * hit and adds to the stage's universal count.
 */
#include "game/targets/surfaces.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "game/stage/scene_manager.h"
#include "game/targets/target_pushes.h"

#if __has_include("game/enemies/posed_ragdolls.h")
#include "game/enemies/posed_ragdolls.h"
// Set when the ragdoll header is present at build time; Door uses it to choose between throwing
// its knock target and logging an error.
#define POLVAR_HAS_POSED_RAGDOLLS 1
#endif

namespace game {

namespace {
// How a surface marks a hit.
enum class Mark { None, Facing, Level, IfSet };

// One row of the surface table: whether a hit sounds and how it marks.
struct SurfaceRow {
  SurfaceKind kind;
  bool sounds;
  Mark mark;
};
// clang-format off
constexpr SurfaceRow kSurfaceRows[] = {
  {SurfaceKind::Concrete,  true,  Mark::Facing},
  {SurfaceKind::Metal,     true,  Mark::Facing},
  {SurfaceKind::Plastic,   true,  Mark::Facing},
  {SurfaceKind::Ground,    true,  Mark::Level},   // lies flat, turned the way the player looks
  {SurfaceKind::Cardboard, true,  Mark::Facing},
  {SurfaceKind::GlassPane, false, Mark::None},
  {SurfaceKind::Rubber,    true,  Mark::Facing},
  {SurfaceKind::SkyWall,   false, Mark::None},
  {SurfaceKind::Wood,      true,  Mark::IfSet},
};
// clang-format on

constexpr int kPlasticPushMin = 120, kPlasticPushMax = 199;  // times the power, against the normal
constexpr float kCardboardPushLow = 0.75f, kCardboardPushHigh = 1.25f;
constexpr float kCardboardBlastShare = 0.2f;               // a blast pushes a box by this share of its force
constexpr int kHangingPushMin = 50, kHangingPushMax = 74;  // barrier and rope segment
constexpr float kBarrierFallingMass = 200.0f;

// A kind without a row falls back to the first one, Concrete, so it sounds and leaves a facing
// mark; keep that row first.
const SurfaceRow& RowOf(SurfaceKind kind) {
  for (const SurfaceRow& row : kSurfaceRows)
    if (row.kind == kind) return row;
  return kSurfaceRows[0];
}
}  // namespace

// ---- surfaces ----

void Surface::targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float) {
  const SurfaceRow& row = RowOf(kind_);
  PushBeforeSound(pos, power);
  if (row.sounds) StartRoutine(playDelayedSound(1.0f));
  PushAfterSound(pos, norm, power);
  switch (row.mark) {
    case Mark::None:
      break;
    case Mark::Facing:
    case Mark::IfSet:
      SpawnMark(fx, pos, norm);
      break;
    case Mark::Level:
      if (!fx.empty()) {
        // The view's yaw alone is used, so looking down at the ground does not tilt the mark: a
        // camera at pitch 40 and yaw 90 gives a turn of 90 and no pitch.
        const float yaw = camTarget ? camTarget->GetTransform().EulerAngles().y : 0.0f;
        engine::Spawn(fx, pos, engine::QuatFromEuler({0.0f, yaw, 0.0f}));
      }
      break;
  }
  LeaveBulletHole(pos, norm);
}

void Concrete::LeaveBulletHole(engine::Vec3 pos, engine::Vec3 norm) {
  if (!isBulletHole) return;
  PlaceImpactEffect(pos, norm);
  PlaceDecal(pos, norm, /*towardsCamera=*/true);
}

void Plastic::PushAfterSound(engine::Vec3 pos, engine::Vec3 norm, float power) {
  // The push runs against the normal, into the surface: a draw of 150 at power 2 gives 300.
  if (applyBulletForces)
    PushAt(rb, -norm * float(RandomWhole(kPlasticPushMin, kPlasticPushMax)) * power, pos);
}

void Cardboard::PushBeforeSound(engine::Vec3 pos, float power) {
  if (!Moveable || !rb) return;
  // A box held kinematic has to be freed first, or the push below would not move it.
  rb->isKinematic = false;
  rb->useGravity = true;
  // With force 100 the draw lies between 75 and 125, and a power of 2 then doubles it. The push
  // follows the aim, not the surface normal.
  const float f = engine::Engine::Get().Rng().Range(force * kCardboardPushLow, force * kCardboardPushHigh);
  PushAt(rb, AimForward(camTarget) * f * power, pos);
}

void Cardboard::ReactToExplosion(float blast, engine::Vec3 direction) {
  PushAt(rb, direction * blast * kCardboardBlastShare, GetTransform().Position());
}

// ---- Truck ----

void Truck::OnStart() {
  Target::OnStart();
  const int index = RandomWhole(0, static_cast<int>(truckMat.size()) - 1);
  // An empty slot leaves the truck in the paint it was built with.
  if (truckMat[index])
    if (auto* r = GetObject().GetComponentInChildren<engine::MeshRenderer>()) r->SetMaterial(truckMat[index]);
}

void Truck::targetHit(engine::Vec3 pos, engine::Vec3 norm, float, float) {
  StartRoutine(playDelayedSound(1.0f));
  SpawnMark(fx, pos, norm);
}

// ---- barrier and rope ----

void Barrier::OnCreate() {
  if (rope)
    rope->OnRopeBreak.Subscribe<&Barrier::ApplyFallingEffects>(this);
  else
    engine::LogError("Barrier '{}' has no rope; set the RopeBaseExplainer of the rope that holds it.",
                     GetObject().Name());
}

void Barrier::ApplyFallingEffects() {
  // The new mass applies once the rope has gone; the push of a shot stays at 50 to 74 whatever the
  // mass.
  if (auto* body = GetComponent<engine::Rigidbody>()) body->mass = kBarrierFallingMass;
}

void Barrier::targetHit(engine::Vec3 pos, engine::Vec3 norm, float, float) {
  StartRoutine(playDelayedSound(1.0f));
  PushAt(rb, AimForward(camTarget) * float(RandomWhole(kHangingPushMin, kHangingPushMax)), pos);
  SpawnMark(fx, pos, norm);
}

void Rope::targetHit(engine::Vec3 pos, engine::Vec3 norm, float, float) {
  CountOperation();
  // Each hit takes one off whatever its power, so a segment with health 3 breaks at the third.
  health -= 1;
  StartRoutine(playDelayedSound(1.0f));
  PushAt(rb, AimForward(camTarget) * float(RandomWhole(kHangingPushMin, kHangingPushMax)), pos);
  SpawnMark(fx, pos, norm);
  if (health > 0) return;
  // The base is looked up and told before the segment is destroyed, while the segment still has
  // its parent.
  if (auto* base = GetObject().GetComponentInParent<RopeBaseExplainer>())
    base->CallOnRopeBreak();
  else
    engine::LogError(
        "Rope segment '{}' broke without a RopeBaseExplainer above it; put one on the rope's base.",
        GetObject().Name());
  engine::Destroy(GetObject());
}

// ---- Door ----

void Door::targetHit(engine::Vec3 pos, engine::Vec3 norm, float, float) {
  // The opening, the ragdoll and the universal count happen once; later hits go straight to the
  // sound and the mark.
  if (!isOpen) {
    if (boxCollider) boxCollider->SetEnabled(false);
    PlayOnce(sfx_doorOpen);
    if (anim) anim->SetEnabled(true);
    isOpen = true;
    if (knockTarget) {
#ifdef POLVAR_HAS_POSED_RAGDOLLS
      knockTarget->ActivateRagdoll();
#else
      engine::LogError("Door '{}' has a knock target but this build has no posed ragdolls to throw.",
                       GetObject().Name());
#endif
    }
    if (sceneManager) sceneManager->IncrementUniversalHitAndCheckCompletion();
  }
  StartRoutine(playDelayedSound(1.0f));
  SpawnMark(fx, pos, norm);
}

}  // namespace game

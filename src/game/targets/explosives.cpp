/*
 * Runs area blasts and the dynamite that sets them off. A shot, or a blast by way of
 * ReactToExplosion and a delayed CallTargetHit, reaches Dynamite::targetHit, which calls
 * AreaBlast, then Explode for the show, then does the counting and hides the object. AreaBlast
 * tells the targets it finds, so one dynamite can set off the next. isExploded keeps each of them
 * to a single explosion.
 */
#include "game/targets/explosives.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/tween/tween.h"
#include "game/core/global_var.h"
#include "game/presentation/flasher.h"
#include "game/stage/scene_manager.h"

namespace game {

namespace {
constexpr float kBlastStrengthMin = 0.5f;  // of the force, drawn per body
constexpr float kBlastStrengthMax = 2.0f;
constexpr float kSameSpot = 0.00001f;      // nearer than this, a body has no direction from the blast
constexpr float kMinBlastDistance = 1.0f;  // the told force is the whole force at most: nearer counts as this
constexpr float kCamShakeDelay = 0.1f;
constexpr int kCamShakeVibrato = 10;
constexpr float kExplosionSoundDelay = 0.1f;
constexpr const char* kCamShakeId = "camShakeExplosion";
}  // namespace

// The sphere about centre picks the bodies, while distance, direction and push are measured from
// origin, so the two points may differ. The rigid body must sit on the collider's own object, as
// parents are not searched.
void AreaBlast(engine::Vec3 centre, engine::Vec3 origin, float radius, float force, bool tellTargets) {
  auto& rng = engine::Engine::Get().Rng();
  for (engine::Collider* c : engine::Physics::OverlapSphere(centre, radius)) {
    engine::Object& owner = c->GetObject();
    auto* body = owner.GetComponent<engine::Rigidbody>();
    if (!body) continue;
    if (tellTargets) {
      if (auto* target = owner.GetComponent<Target>()) {
        const engine::Vec3 offset = owner.GetTransform().Position() - origin;
        // With a force of 500, a target 4 units away is told 125 and one at half a unit is told
        // 500.
        const float distance = glm::length(offset);
        const engine::Vec3 direction = distance > kSameSpot ? offset / distance : engine::Vec3(0.0f);
        // At the origin itself (the blasting object's own body) and close by, the share is the whole force:
        // a body almost on the origin must not be told a force without bound.
        target->ReactToExplosion(force / std::max(distance, kMinBlastDistance), direction);
      }
    }
    // The push is drawn apart from the told force: for a force of 500 it lies between 250 and 1000
    // before the multiplier.
    const float strength = rng.Range(kBlastStrengthMin * force, kBlastStrengthMax * force);
    body->AddExplosionForce(strength * globalVar.fixedDeltaTimeForceMultiplier, origin, radius);
  }
}

void Dynamite::OnStart() {
  Target::OnStart();
  if (engine::Object* f = engine::FindWithLabel("Flasher")) flasher = f->GetComponent<Flasher>();
  if (!flasher)
    engine::LogError("Dynamite '{}': no object labelled \"Flasher\" with a Flasher in the stage.",
                     GetObject().Name());
  camPlayerHolder = engine::FindWithLabel("camPlayerHolder");
  if (!explosionEffect.empty()) {
    const engine::Vec3 at = GetTransform().Position();
    // Made at the start and kept inactive, so the explosion has only to move it to where the
    // dynamite is by then and switch it on.
    if (engine::Object* fx = engine::Spawn(explosionEffect, at, engine::IdentityQuat())) {
      fx->SetActive(false);
      explosionEffectObject = fx;
    }
  }
}

void Dynamite::targetHit(engine::Vec3, engine::Vec3, float, float) {
  if (isExploded) return;
  // Must be set before AreaBlast, which can find this object's own body and tell it of the blast.
  // With isChainReaction on, that schedules a CallTargetHit, which then returns at the test above.
  isExploded = true;
  const engine::Vec3 at = GetTransform().Position();
  AreaBlast(at, at, radius, force, true);
  Explode();
  SetLabel(kRetiredLabel);
  CountShotHit();
  if (alive) {
    CountOperation();
    DetachFromParent();
    Vibrate();
    if (sceneManager) {
      sceneManager->targetHit_dynamite++;
      if (isCountedAsUniversalTarget) sceneManager->IncrementUniversalHitAndCheckCompletion();
    }
  }
  if (auto* spring = GetComponent<engine::SpringJoint>()) engine::Destroy(*spring);
  alive = false;
  Register();
  // The sticks, tape and fuse are children of the body: all of them go.
  std::vector<engine::MeshRenderer*> meshes;
  GetObject().GetComponentsInChildren(meshes);
  // The object itself stays, hidden and without collisions, because the sound call that Explode
  // scheduled is still pending.
  for (auto* m : meshes) m->SetEnabled(false);
  if (rb) rb->detectCollisions = false;
}

void Dynamite::ReactToExplosion(float, engine::Vec3) {
  // The strength does not matter: a blast that tells this target starts the delay, however weak it
  // is there.
  if (isChainReaction) Invoke<&Dynamite::CallTargetHit>("CallTargetHit", explosionDelay);
}

void Dynamite::CallTargetHit() { targetHit({0, 0, 0}, {0, 0, 0}, 1.0f, 1.0f); }

void Dynamite::Explode() {
  if (flasher) flasher->Flash_Explosion();
  // All explosions share one tween id, so a new one ends the running shake instead of adding a
  // second to the same holder.
  engine::Tween::Kill(kCamShakeId);
  if (camPlayerHolder) {
    engine::ShakeStyle style;
    style.vibrato = kCamShakeVibrato;
    style.randomness = camShake_randomness;
    style.fadeOut = true;
    engine::Tween::ShakeRotation(camPlayerHolder->GetTransform(), camShake_duration,
                                 engine::Vec3(camShake_strength), style)
        .SetDelay(kCamShakeDelay)
        .SetEase(engine::Ease::OutCirc)
        .SetId(kCamShakeId);
  }
  Invoke<&Dynamite::PlayExplosionSound>("PlayExplosionSound", kExplosionSoundDelay);
  if (explosionEffectObject) {
    explosionEffectObject->GetTransform().SetPosition(GetTransform().Position());
    explosionEffectObject->SetActive(true);
  }
}

void Dynamite::PlayExplosionSound() {
  if (explosionSounds.empty()) return;
  // The upper end is left out of a whole-number draw, so the index stays below the size.
  PlayOnce(explosionSounds[engine::Engine::Get().Rng().Range(0, static_cast<int>(explosionSounds.size()))]);
}

void ExplodeOnEnable::OnEnable() {
  const engine::Vec3 at = GetTransform().Position();
  AreaBlast(at, at, radius, force, applyOnTargets);
}

}  // namespace game

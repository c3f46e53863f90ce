/*
 * Turns two scene events into short effect sequences. A contact goes through OnContactEnter's
 * filters and, when a live dummy passes them, straight into Blast. The stage controller's end
 * event reaches HandleStageEnd, which on a failed stage leads after a delay to StartDeath. Both
 * sequences play their sound through a further delayed call, and the three free functions do the
 * shaking, clip picking and head dropping. Scene objects are found by label in OnStart, apart from
 * the gun, and handles are tested at each use, so a missing one drops only the steps that need it.
 */
#include "game/stage/explosive_prop.h"

#include <unordered_set>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/core/global_var.h"
#include "game/enemies/dummy.h"
#include "game/guns/gun.h"
#include "game/guns/touch_move.h"
#include "game/presentation/flasher.h"
#include "game/stage/kill_cam.h"
#include "game/stage/scene_manager.h"
#include "game/targets/target.h"

namespace game {
namespace {

constexpr const char* kCamShakeId = "camShakeExplosion";
constexpr float kCamShakeDelay = 0.1f;
constexpr int kCamShakeVibrato = 10;
constexpr engine::Vec3 kHeadBoxSize{0.5f};
constexpr float kHeadCapsuleRadius = 0.25f;
constexpr float kHeadCapsuleHeight = 0.75f;
constexpr engine::Vec3 kHeadCapsuleCentre{0.0f, 0.0f, 0.125f};
constexpr int kAxisY = 1, kAxisZ = 2;

// The handle is empty both when no object carries the label and when that object lacks a T, so
// callers need a single test.
template <class T>
engine::Handle<T> FindLabelled(const char* label) {
  engine::Object* o = engine::FindWithLabel(label);
  return engine::Handle<T>(o ? o->GetComponent<T>() : nullptr);
}

}  // namespace

void ShakeForExplosion(engine::Object* camPlayerHolder, float duration, float strength, float randomness) {
  // The kill comes before the null check: even a call without a holder ends the shake in progress.
  engine::Tween::Kill(kCamShakeId);
  if (!camPlayerHolder) return;
  engine::ShakeStyle style;
  style.vibrato = kCamShakeVibrato;
  style.randomness = randomness;
  style.fadeOut = true;
  engine::Tween::ShakeRotation(camPlayerHolder->GetTransform(), duration, engine::Vec3(strength), style)
      .SetDelay(kCamShakeDelay)
      .SetEase(engine::Ease::OutCirc)
      .SetId(kCamShakeId);
}

void PlayRandomClip(engine::AudioSource* source,
                    const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
  if (!source || clips.empty()) return;
  // The upper bound is excluded, so three clips give 0, 1 or 2. An empty slot in the list passes
  // the draw and plays nothing.
  const int pick = engine::Engine::Get().Rng().Range(0, static_cast<int>(clips.size()));
  if (const auto& clip = clips[static_cast<size_t>(pick)]) source->PlayOneShot(clip);
}

FallenHead DropPlayerHead(engine::Object& head, float uprightHeight, engine::Vec3 uprightCentre,
                          touchMove* aim) {
  // A rigid body that is already there is reused, while the three colliders are added on each
  // call, so a second call on the same head would stack them.
  if (!head.GetComponent<engine::Rigidbody>()) head.AddComponent<engine::Rigidbody>();
  FallenHead fallen;
  auto& box = head.AddComponent<engine::BoxCollider>();
  box.size = kHeadBoxSize;
  fallen.box = &box;
  auto& along = head.AddComponent<engine::CapsuleCollider>();
  along.radius = kHeadCapsuleRadius;
  along.height = kHeadCapsuleHeight;
  along.direction = kAxisZ;
  along.center = kHeadCapsuleCentre;
  auto& upright = head.AddComponent<engine::CapsuleCollider>();
  upright.radius = kHeadCapsuleRadius;
  upright.height = uprightHeight;
  upright.direction = kAxisY;
  upright.center = uprightCentre;
  fallen.capsule = &upright;
  head.GetTransform().SetParent(nullptr);
  if (aim) aim->gameIsPaused = true;
  return fallen;
}

// ---------------------------------------------------------------- ExplodeDummyOnTouch

void ExplodeDummyOnTouch::OnStart() {
  flasher = FindLabelled<Flasher>("Flasher");
  camPlayerHolder = engine::FindWithLabel("camPlayerHolder");
  if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

// The tests run from cheap to specific: label, living Target, DummyAI among the parents, then its
// ragdoll behaviour. Failing one of them leaves the prop as it was, ready for the next contact.
void ExplodeDummyOnTouch::OnContactEnter(const engine::Contact& contact) {
  engine::Object* other = contact.object;
  if (!other || !other->HasLabel(kTargetLabel)) return;
  const Target* target = other->GetComponent<Target>();
  if (!target || !target->alive) return;
  DummyAI* dummy = other->GetComponentInParent<DummyAI>();
  if (!dummy || !dummy->isRagdollBehaviourActive()) return;
  // A contact may arrive without points; the touching object's own position then serves as the
  // blast point.
  const engine::Vec3 point =
      contact.points.empty() ? other->GetTransform().Position() : contact.points.front().point;
  // The removal is delayed, so the dummy's bodies are still in the scene when Blast, called right
  // after, looks for bodies to push.
  engine::Destroy(dummy->GetObject(), kDummyRemoveDelay);
  Blast(point);
}

void ExplodeDummyOnTouch::Blast(engine::Vec3 point) {
  auto& rng = engine::Engine::Get().Rng();
  const engine::Vec3 centre = GetTransform().Position();
  // A body with several colliders turns up once per collider; the set lets only the first one
  // through, so no body is pushed twice by one blast.
  std::unordered_set<engine::Rigidbody*> pushed;
  for (engine::Collider* c : engine::Physics::OverlapSphere(point, radius)) {
    engine::Rigidbody* body = c->AttachedRigidbody();
    if (!body || !pushed.insert(body).second) continue;
    // With the default force of 200 each body draws between 100 and 400.
    const float strength = rng.Range(force * kForceMin, force * kForceMax);
    // Bodies are gathered around the contact point but pushed away from the prop's own position.
    // The multiplier makes up for the shorter physics step in slow motion (see SetSlowMotion).
    body->AddExplosionForce(strength * globalVar.fixedDeltaTimeForceMultiplier, centre, radius);
  }
  if (Flasher* f = flasher.Get()) f->Flash_Explosion();
  ShakeForExplosion(camPlayerHolder.Get(), camShake_duration, camShake_strength, camShake_randomness);
  Invoke<&ExplodeDummyOnTouch::PlayExplosionSound>("PlayExplosionSound", kSoundDelay);
  if (!explosionEffect.empty())
    if (engine::Object* fx = engine::Spawn(explosionEffect, point, engine::IdentityQuat()))
      engine::Destroy(*fx, kEffectSeconds);
}

void ExplodeDummyOnTouch::PlayExplosionSound() { PlayRandomClip(audioSource.Get(), explosionSounds); }

// ---------------------------------------------------------------- GunFightLose

void GunFightLose::OnStart() {
  sceneManager = FindLabelled<game::sceneManager>("sceneManager");
  playerCamera = engine::FindWithLabel("MainCamera");
  touchMove = FindLabelled<game::touchMove>("touchMove");
  audioSrc = GetComponent<engine::AudioSource>();
  flasher = FindLabelled<Flasher>("Flasher");
  if (game::sceneManager* sm = sceneManager.Get())
    sm->OnStageEndEvent.Subscribe<&GunFightLose::HandleStageEnd>(this);
  else
    engine::LogError("GunFightLose on \"{}\" finds no stage controller: label it \"sceneManager\"",
                     GetObject().Name());
}

// Skipping the death sends a failed stage straight to its menus and leaves the gun and aiming aids
// untouched. Otherwise the aids are hidden whether the stage was won or lost, and only a loss goes
// on to StartDeath.
void GunFightLose::HandleStageEnd() {
  const game::sceneManager* sm = sceneManager.Get();
  const bool failed = sm && sm->isStageFailed;
  if (isSkippingDeath) {
    if (failed) {
      engine::Log("BossLoseExplosion --- B");
      if (game::sceneManager* controller = sceneManager.Get()) controller->ForceShowFailMenus();
    }
    return;
  }
  // Looked up at the stage's end, not in OnStart, so the handle names the gun that carries the
  // label at this moment.
  gun = FindLabelled<Gun>("stageGun");
  HideAimingAids();
  if (!failed) return;
  if (Gun* g = gun.Get()) g->HolsterGun();
  Invoke<&GunFightLose::StartDeath>("StartDeath", kDeathDelay);
}

void GunFightLose::StartDeath() {
  engine::Object* camera = playerCamera.Get();
  if (!camera) return;
  // This must precede the push below: it guarantees that the camera object has a rigid body to
  // receive the force.
  head = DropPlayerHead(*camera, kUprightHeight, kUprightCentre, touchMove.Get());
  auto& rng = engine::Engine::Get().Rng();
  if (auto* body = camera->GetComponent<engine::Rigidbody>())
    body->AddForce({rng.Range(-force, force), rng.Range(-force, force), rng.Range(-force, force)});
  HideEveryHealthBar();
  if (Flasher* f = flasher.Get()) f->Flash_Explosion();
  Invoke<&GunFightLose::PlayDeathSound>("PlayDeathSound", kSoundDelay);
  if (Gun* g = gun.Get()) g->shake();
}

void GunFightLose::PlayDeathSound() {
  engine::AudioSource* src = audioSrc.Get();
  if (!src) return;
  // The pitch is read when the sound plays, not when it was scheduled, so a change made during the
  // delay still counts.
  src->pitch = globalVar.defaultPitchModifier;
  PlayRandomClip(src, deathSounds);
}

}  // namespace game

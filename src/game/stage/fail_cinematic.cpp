/*
 * Plays a lost stage as a chain of delayed calls that starts in HandleStageEnd. Counted from the
 * stage's end by the delays in the header, the look comes at 1.0, the swoop at 1.5, the slowdown
 * at 1.8, the blast at 2.3, its sound at 2.4, the start of the recovery at 2.5 and the fail menu
 * at 4.5. The look and swoop happen only when a victim is to be followed. Time scale, physics
 * step, force multiplier and pitch are global, so holdingTime_ records that they are changed until
 * RestoreTimeAndPitch clears it.
 */
#include "game/stage/fail_cinematic.h"

#include <algorithm>
#include <unordered_set>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/core/global_var.h"
#include "game/enemies/dummy.h"
#include "game/enemies/dummy_limbs.h"
#include "game/guns/gun.h"
#include "game/guns/touch_move.h"
#include "game/presentation/flasher.h"
#include "game/stage/kill_cam.h"
#include "game/stage/scene_manager.h"
#include "game/targets/target.h"

namespace game {
namespace {

constexpr const char* kCameraMoveTween = "cameraMove";
constexpr const char* kGunCamTween = "camShake";
constexpr const char* kStageGunLabel = "stageGun";

template <class T>
engine::Handle<T> FindLabelled(const char* label) {
  engine::Object* o = engine::FindWithLabel(label);
  return engine::Handle<T>(o ? o->GetComponent<T>() : nullptr);
}

// The body whose first limb is `bomb`, when `target` is one of its limbs.
DummyAI* BombCarrier(Target& target, const engine::Object* bomb) {
  // The cast gives null for targets that are not dummy limbs, so they end at the next test.
  auto* limb = dynamic_cast<DummyAIPart*>(&target);
  DummyAI* body = limb ? limb->parent.Get() : nullptr;
  if (!body || body->parts.empty()) return nullptr;
  const DummyAIPart* first = body->parts.front().Get();
  // The comparison is by object identity: any limb of the carrier leads to its body, but only the
  // first limb counts as the bomb. An unset bomb matches nobody.
  return first && &first->GetObject() == bomb ? body : nullptr;
}

}  // namespace

void BossLoseExplosion::OnStart() {
  sceneManager = FindLabelled<game::sceneManager>("sceneManager");
  playerCamera = engine::FindWithLabel("MainCamera");
  touchMove = FindLabelled<game::touchMove>("touchMove");
  audioSrc = GetComponent<engine::AudioSource>();
  cam = engine::Camera::Main();
  flasher = FindLabelled<Flasher>("Flasher");
  gui = engine::FindWithLabel("GUI");
  if (game::sceneManager* sm = sceneManager.Get())
    sm->OnStageEndEvent.Subscribe<&BossLoseExplosion::HandleStageEnd>(this);
  else
    engine::LogError("BossLoseExplosion on \"{}\" finds no stage controller: label it \"sceneManager\"",
                     GetObject().Name());
  // The effect is created ahead of time and kept inactive, so the blast only has to move it and
  // switch it on.
  if (!explosionEffect.empty()) {
    if (engine::Object* fx =
            engine::Spawn(explosionEffect, GetTransform().Position(), engine::IdentityQuat())) {
      fx->SetActive(false);
      explosionEffectObject = fx;
    }
  }
}

// The bomb is read again when the blast starts, so it can be set or replaced until then. Null
// leads StartExplosion to its ending without a blast.
void BossLoseExplosion::SetBomb(engine::Object* object) { bomb = object; }

void BossLoseExplosion::HandleStageEnd() {
  game::sceneManager* sm = sceneManager.Get();
  const bool failed = sm && sm->isStageFailed;
  if (isSkippingExplosion) {
    // The controller needs no second null test here, because failed is true only when it exists.
    if (failed) sm->ForceShowFailMenus();
    return;
  }
  gun = FindLabelled<Gun>(kStageGunLabel);
  HideAimingAids();
  if (!failed) return;
  if (Gun* g = gun.Get()) g->HolsterGun();
  if (isFollowingGentlemanDeath) {
    Invoke<&BossLoseExplosion::LookAtGentleman>("LookAtGentleman", kLookDelay);
    Invoke<&BossLoseExplosion::ExplosionCameraEffects>("ExplosionCameraEffects", kSwoopDelay);
  }
  // The slowdown must come before the blast: it sets the multiplier that BlastAround applies to
  // the props it pushes.
  Invoke<&BossLoseExplosion::TimeSlow>("TimeSlow", kSlowDelay);
  Invoke<&BossLoseExplosion::StartExplosion>("StartExplosion", kBlastDelay);
}

// OnFrame does the turning from now on; the look starts half a second before the swoop.
void BossLoseExplosion::LookAtGentleman() { deathCamActive = true; }

void BossLoseExplosion::ExplosionCameraEffects() {
  if (engine::Object* o = engine::FindWithLabel("camGun")) camGun = o->GetComponent<engine::Camera>();
  engine::Camera* camera = cam.Get();
  const engine::Object* target = deathCamTarget.Get();
  // Without a victim to swing to, the view stays with the player until the blast.
  if (!camera || !target) return;
  engine::Vec3 d = camera->GetTransform().Position() - target->GetTransform().Position();
  const float length = glm::length(d);
  // A camera practically on top of the victim has no direction to keep, and dividing by that
  // length would give invalid numbers. The swoop then ends above the victim, moved only by the
  // side step.
  d = length < kCloseEnough ? engine::Vec3(0.0f) : d / length;
  const float side = static_cast<float>(engine::Engine::Get().Rng().Range(kSideMin, kSideMax));
  // With the victim at the origin and the camera 20 units away along z, the direction is (0, 0, 1)
  // and the goal is 8 back and 3 up, with x a whole number from -6 to 4.
  deathCamPosition = target->GetTransform().Position() + kSwoopDistance * d +
                     engine::Vec3(0.0f, kSwoopRise, 0.0f) + engine::Vec3(side, 0.0f, 0.0f);
  engine::Tween::Kill(kCameraMoveTween);
  engine::Tween::Move(camera->GetTransform(), deathCamPosition, kSwoopSeconds)
      .SetEase(engine::Ease::OutCirc)
      .SetId(kCameraMoveTween);
  // A scoped gun has its camera hidden at once; for other guns it disappears when the tween below
  // has narrowed its view.
  if (CloseScopesForCloseUp(gun.Get(), camera, kBattleRifleFov)) HideGunCam();
  if (engine::Camera* gunCamera = camGun.Get()) {
    // The tween may outlive this component, so the callback goes through a handle and does nothing
    // once the component is gone.
    const engine::Handle<BossLoseExplosion> self(this);
    engine::Tween::FieldOfView(*gunCamera, kGunCamFov, kGunCamFovSeconds)
        .SetEase(engine::Ease::OutCirc)
        .SetId(kGunCamTween)
        .OnComplete([self] {
          if (BossLoseExplosion* b = self.Get()) b->HideGunCam();
        });
  }
}

void BossLoseExplosion::TimeSlow() {
  // Raised before anything is changed, so OnDestroy knows there is something to put back.
  holdingTime_ = true;
  SetSlowMotion(kSlowScale);
  // SetEverySoundPitch reaches only the sources present now; sounds that take their pitch from
  // this value later, such as the explosion's, follow the slowdown through it.
  globalVar.defaultPitchModifier = kSlowPitch;
  SetEverySoundPitch(kSlowPitch, kSlowMusicPitch);
}

void BossLoseExplosion::StartExplosion() {
  game::sceneManager* sm = sceneManager.Get();
  engine::Object* centre = bomb.Get();
  if (!centre) {
    // Nothing to blow up: time and pitch come back before the fail menu shows.
    RestoreTimeAndPitch();
    if (sm) sm->ForceShowFailMenus();
    return;
  }
  if (sm) sm->ForceShowRetryEarly();
  const engine::Vec3 at = centre->GetTransform().Position();
  // Only a head within the blast radius falls. It is dropped before BlastAround so that it already
  // has a rigid body when the blast looks for bodies to throw.
  if (engine::Object* h = playerCamera.Get(); h && glm::length(h->GetTransform().Position() - at) < radius)
    head = DropPlayerHead(*h, kUprightHeight, kUprightCentre, touchMove.Get());
  BlastAround(at);
  HideEveryHealthBar();
  if (Flasher* f = flasher.Get()) f->Flash_Explosion();
  Invoke<&BossLoseExplosion::PlayExplosionSound>("PlayExplosionSound", kSoundDelay);
  if (engine::Object* fx = explosionEffectObject.Get()) {
    fx->GetTransform().SetPosition(at);
    fx->SetActive(true);
  }
  if (Gun* g = gun.Get()) g->shake();
  Invoke<&BossLoseExplosion::EndExplosion>("EndExplosion", kEndDelay);
}

void BossLoseExplosion::BlastAround(engine::Vec3 centre) {
  auto& rng = engine::Engine::Get().Rng();
  const engine::Object* bombObject = bomb.Get();
  std::unordered_set<engine::Rigidbody*> reached;
  for (engine::Collider* c : engine::Physics::OverlapSphere(centre, radius)) {
    engine::Rigidbody* body = c->AttachedRigidbody();
    if (!body || !reached.insert(body).second) continue;
    const engine::Vec3 offset = body->GetTransform().Position() - centre;
    const float distance = glm::length(offset);
    const engine::Vec3 direction = distance > kCloseEnough ? offset / distance : engine::Vec3(0.0f);
    if (Target* target = body->GetComponent<Target>()) {
      // The bomb's own limb lies at the centre: its share is the whole force, never a division by zero.
      target->ReactToExplosion(force / std::max(distance, kMinBlastDistance), direction);
      // Several limbs of the carrier can lie in the sphere; the flag makes sure that only the
      // first one found deals the killing hit and schedules the removal.
      if (!isDummyKilled) {
        if (DummyAI* carrier = BombCarrier(*target, bombObject)) {
          carrier->dummyHit(kCarrierDamage, false, false, HitType::EXPLOSION);
          isDummyKilled = true;
          carrier->DelayedDestroy();
        }
      }
    } else {
      // Unlike targets, props get no weakening with distance: 200 to 400 at force 1000, times 5
      // while time runs at 0.2. A body right at the centre has a zero direction and is not pushed.
      body->AddForce(direction * force * rng.Range(kPushMin, kPushMax) *
                     globalVar.fixedDeltaTimeForceMultiplier);
    }
  }
}

void BossLoseExplosion::PlayExplosionSound() {
  engine::AudioSource* src = audioSrc.Get();
  if (!src) return;
  src->pitch = globalVar.defaultPitchModifier;
  PlayRandomClip(src, explosionSounds);
}

void BossLoseExplosion::EndExplosion() {
  // ResetPitch finishes the job of the recovery started below: it stops whatever is left of it and
  // sets the exact normal values before the menu shows.
  Invoke<&BossLoseExplosion::ResetPitch>("ResetPitch", kResetPitchDelay);
  BeginTimeRecovery(kRecoverySeconds);
}

void BossLoseExplosion::ResetPitch() {
  RestoreTimeAndPitch();
  if (game::sceneManager* sm = sceneManager.Get()) sm->ForceShowFailMenus();
}

void BossLoseExplosion::RestoreTimeAndPitch() {
  RestoreNormalTime();
  globalVar.defaultPitchModifier = 1.0f;
  SetEverySoundPitch(1.0f, 1.0f);
  holdingTime_ = false;
}

// A lowered flag means that time was never slowed here or is already restored, so values set by
// others are left alone.
void BossLoseExplosion::OnDestroy() {
  // A Retry pressed while time still crawls or speeds back up must not leave the next stage slowed.
  if (holdingTime_) RestoreTimeAndPitch();
}

void BossLoseExplosion::HideGunCam() {
  if (engine::Camera* gunCamera = camGun.Get()) gunCamera->SetEnabled(false);
  if (engine::Object* o = engine::FindWithLabel(kStageGunLabel))
    if (auto* animator = o->GetComponent<engine::Animator>()) animator->SetEnabled(false);
}

void BossLoseExplosion::OnFrame() {
  if (!deathCamActive) return;
  engine::Camera* camera = cam.Get();
  // Both the camera and the victim may be moving, so the aim is renewed each frame; a single turn
  // would go stale during the swoop.
  if (const engine::Object* target = deathCamTarget.Get(); camera && target)
    camera->GetTransform().LookAt(target->GetTransform().Position());
}

}  // namespace game

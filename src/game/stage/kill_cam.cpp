/*
 * Provides the slow motion, pitch, aiming and scope helpers that the stage's cinematics share, and
 * runs the DeathCam close-up on a hit target. BeginDeathCam freezes the dummies and starts a chain
 * in which each step schedules the next, by a delayed call or when a camera move completes:
 * slowdown, swoop, follow, release, end. The chain's end only raises deathCamComplete; OnFrame
 * sees it, restores time and hands over to a loot box or the stage controller. Time scale, physics
 * step, force multiplier and default pitch are global, so what is slowed here affects the whole
 * game until it is restored.
 */
#include "game/stage/kill_cam.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "game/core/global_var.h"
#include "game/economy/loot_chests.h"
#include "game/enemies/dummy_limbs.h"
#include "game/enemies/enemy_health.h"
#include "game/guns/gun.h"
#include "game/guns/gun_sight.h"
#include "game/presentation/hud.h"
#include "game/stage/scene_manager.h"
#include "game/targets/target.h"

namespace game {
namespace {

// Tweens are stopped by these ids. BossLoseExplosion moves the camera under the same "cameraMove"
// id, so a new move from either replaces the other's. The three scale ids tie BeginTimeRecovery to
// RestoreNormalTime.
constexpr const char* kCameraMoveTween = "cameraMove";
constexpr const char* kScaleTimeTween = "scaleTime";
constexpr const char* kScaleFixedTimeTween = "scaleFixedTime";
constexpr const char* kScaleForceTween = "scaleFixedTimeForceMultiplier";
constexpr const char* kGunCamTween = "camShake";
constexpr const char* kMusicLabel = "MusicManager";
constexpr const char* kStageGunLabel = "stageGun";
constexpr float kScopeFovSeconds = 0.001f;  // the battle rifle's view widens at once

Gun* StageGun() {
  engine::Object* o = engine::FindWithLabel(kStageGunLabel);
  return o ? o->GetComponent<Gun>() : nullptr;
}

void HideLabelled(const char* label) {
  if (engine::Object* o = engine::FindWithLabel(label)) o->SetActive(false);
}

}  // namespace

// The scale must not be zero, since the multiplier is its inverse. At 0.2 the physics step is a
// fifth of the default and the multiplier is 5, so a force applied for one step changes a body's
// velocity as much as at normal speed. The step is derived from the default, not the current
// value, so repeated calls do not add up.
void SetSlowMotion(float scale) {
  engine::Time::SetScale(scale);
  engine::Time::SetFixedDelta(scale * globalVar.defaultFixedDeltaTime);
  globalVar.fixedDeltaTimeForceMultiplier = 1.0f / scale;
}

// Sources created later are not covered, which is why callers also set
// globalVar.defaultPitchModifier.
void SetEverySoundPitch(float other, float music) {
  for (engine::AudioSource* src : engine::FindAllOfType<engine::AudioSource>(true))
    src->pitch = src->GetObject().HasLabel(kMusicLabel) ? music : other;
}

void HideEveryHealthBar() {
  for (HealthBar* bar : engine::FindAllOfType<HealthBar>()) bar->GetObject().SetActive(false);
}

// Each aid is looked up by label and passed over when absent, so this works in stages that have
// only some of them.
void HideAimingAids() {
  if (Gun* g = StageGun()) g->ironOff();
  if (engine::Object* o = engine::FindWithLabel("HUD")) {
    if (HUD* hud = o->GetComponent<HUD>()) {
      hud->DeactivateMessages();
      hud->HideButtons();
    }
  }
  for (const char* label : {"hitmarker", "crosshair", "Reticle"}) HideLabelled(label);
}

// Returns true when the gun is a sniper rifle or a scope was closed; callers then hide the gun's
// camera at once. A gun marked as a sniper rifle counts even without a scope object.
bool CloseScopesForCloseUp(Gun* gun, engine::Camera* mainCamera, float battleRifleFov) {
  if (!gun) return false;
  bool closed = gun->isSniperRifle;
  if (Sniper* scope = gun->sniper.Get()) {
    scope->setScopeView(false);
    closed = true;
  }
  if (GunSight* sight = gun->gunSight.Get(); sight && sight->isBattleRifle) {
    sight->HideScope();
    // Without a main camera the sight is still hidden and still counts as closed; only the
    // widening is left out.
    if (mainCamera)
      engine::Tween::FieldOfView(*mainCamera, battleRifleFov, kScopeFovSeconds)
          .SetEase(engine::Ease::OutCirc);
    closed = true;
  }
  return closed;
}

void RestoreNormalTime() {
  // The recovery tweens must die first, or their next update would write over the normal values
  // set below.
  engine::Tween::Kill(kScaleTimeTween);
  engine::Tween::Kill(kScaleFixedTimeTween);
  engine::Tween::Kill(kScaleForceTween);
  engine::Time::SetScale(1.0f);
  engine::Time::SetFixedDelta(globalVar.defaultFixedDeltaTime);
  globalVar.fixedDeltaTimeForceMultiplier = 1.0f;
}

// Moves the three values from where they stand to normal, each in a straight line of its own. From
// a scale of 0.2, halfway through, the scale is 0.6 and the multiplier 3, not the inverse of 0.6.
// The tweens run in real time so that the slow scale they are raising does not stretch them.
void BeginTimeRecovery(float seconds) {
  engine::Tween::To<float>([] { return engine::Time::Scale(); }, [](float s) { engine::Time::SetScale(s); },
                           1.0f, seconds)
      .SetEase(engine::Ease::Linear)
      .SetRealTime()
      .SetId(kScaleTimeTween);
  engine::Tween::To<float>([] { return engine::Time::FixedDelta(); },
                           [](float s) { engine::Time::SetFixedDelta(s); }, globalVar.defaultFixedDeltaTime,
                           seconds)
      .SetEase(engine::Ease::Linear)
      .SetRealTime()
      .SetId(kScaleFixedTimeTween);
  engine::Tween::To<float>([] { return globalVar.fixedDeltaTimeForceMultiplier; },
                           [](float k) { globalVar.fixedDeltaTimeForceMultiplier = k; }, 1.0f, seconds)
      .SetEase(engine::Ease::Linear)
      .SetRealTime()
      .SetId(kScaleForceTween);
}

void DeathCam::OnStart() {
  if (engine::Camera* main = engine::Camera::Main()) {
    main->nearClip = kNearClip;
    cam = main;
  }
  if (engine::Object* o = engine::FindWithLabel("sceneManager")) sm = o->GetComponent<sceneManager>();
  gui = engine::FindWithLabel("GUI");
  isDummyMovingTracker.clear();
  lootBoxes = GatherLootBoxes();
}

// Only stores the hit. The force waits until DeathCamPhase2 applies it, after the camera moves.
// Without a target the close-up ends early, and without a rigid body the push is left out.
void DeathCam::SetDeathObjectAndForce(engine::Object* go, engine::Rigidbody* rb, float unpin,
                                      engine::Vec3 force, engine::Vec3 pos) {
  deathCamTarget = go;
  deathRigidbody = rb;
  deathUnpin = unpin;
  deathForce = force;
  deathPosition = pos;
}

void DeathCam::SetBulletTracer(engine::Object& tracer) {
  bulletTracer = &tracer;
  // As a child placed at the tracer's position, the follower travels along with it.
  engine::Object& follower = tracer.CreateChild("bulletTracerFollower");
  follower.GetTransform().SetPosition(tracer.GetTransform().Position());
  bulletTracerFollower = &follower;
}

bool DeathCam::HasTarget() const { return deathCamTarget.Get() != nullptr; }

// Gives the direction from the target towards the camera with length one, or zero when either is
// missing or they practically coincide. With zero, callers place the camera above the target
// instead of dividing by nothing.
engine::Vec3 DeathCam::TargetToCamera() const {
  const engine::Object* target = deathCamTarget.Get();
  const engine::Camera* camera = cam.Get();
  if (!target || !camera) return engine::Vec3(0.0f);
  const engine::Vec3 d = camera->GetTransform().Position() - target->GetTransform().Position();
  const float length = glm::length(d);
  return length < kCloseEnough ? engine::Vec3(0.0f) : d / length;
}

void DeathCam::BeginDeathCam() {
  if (engine::AudioSource* src = audioSrc.Get()) {
    src->pitch = globalVar.defaultPitchModifier;
    if (sfx_rumble) src->PlayOneShot(sfx_rumble);
  }
  // The list is rebuilt on each start, so limbs from an earlier run are not handled twice.
  daip.clear();
  for (DummyAIPart* part : engine::FindAllOfType<DummyAIPart>()) {
    daip.push_back(part);
    // Limbs with the same id share one flag. An entry that already exists keeps its value.
    isDummyMovingTracker.try_emplace(part->GetTargetInstanceId(), false);
    if (engine::Rigidbody* body = part->rb.Get()) {
      // The velocity must be saved before the freeze stops the body; DeathCamPhase2 uses it both
      // to tell who was moving and to set the hit body going again.
      part->currentVelocity = body->Velocity();
      body->constraints = engine::kFreezeAll;
    }
  }
  deathCamActive = true;
  Invoke<&DeathCam::BeginDeathCamHelper>("BeginDeathCamHelper", kHelperDelay);
}

void DeathCam::BeginDeathCamHelper() {
  // Set before the ricochet below, which takes its pitch from this value.
  globalVar.defaultPitchModifier = kSlowPitch;
  SetEverySoundPitch(kSlowPitch, kSlowMusicPitch);
  HideAimingAids();
  HideEveryHealthBar();
  Invoke<&DeathCam::StartTimeSlowDown>("StartTimeSlowDown", kSlowDownDelay);
  engine::AudioSource* src = audioSrc.Get();
  if (src && !ricochetSounds.empty()) {
    const int pick = engine::Engine::Get().Rng().Range(0, static_cast<int>(ricochetSounds.size()));
    src->pitch = globalVar.defaultPitchModifier;
    if (const auto& clip = ricochetSounds[static_cast<size_t>(pick)]) src->PlayOneShot(clip);
  }
}

void DeathCam::StartTimeSlowDown() {
  SetSlowMotion(kCrawlScale);
  Invoke<&DeathCam::DeathCamRandomClosePosition>("DeathCamRandomClosePosition", kCloseDelay);
}

void DeathCam::DeathCamRandomClosePosition() {
  if (engine::Object* o = engine::FindWithLabel("camGun")) camGun = o->GetComponent<engine::Camera>();
  engine::Camera* camera = cam.Get();
  const engine::Object* target = deathCamTarget.Get();
  if (!camera || !target) {
    // Nothing was hit that could be shown: the replay has nothing to show, so the end comes at once.
    DeathCamComplete();
    return;
  }
  const float side = static_cast<float>(engine::Engine::Get().Rng().Range(kSideMin, kSideMax));
  // The goal lies on the line from the target to the camera, at swoop distance, then raised and
  // shifted sideways by a random whole number.
  deathCamPosition = target->GetTransform().Position() + kSwoopDistance * TargetToCamera() +
                     engine::Vec3(0.0f, kRise, 0.0f) + engine::Vec3(side, 0.0f, 0.0f);
  engine::Tween::Kill(kCameraMoveTween);
  const engine::Handle<DeathCam> self(this);
  engine::Tween::Move(camera->GetTransform(), deathCamPosition, kSwoopSeconds)
      .SetEase(engine::Ease::OutCirc)
      .SetId(kCameraMoveTween)
      .OnComplete([self] {
        // The next step hangs on the end of this move, not on a timer. The handle keeps the
        // callback harmless if the component is gone by then.
        if (DeathCam* d = self.Get()) d->DeathCamFollowNormal();
      });
  if (CloseScopesForCloseUp(StageGun(), camera, kBattleRifleFov)) HideGunCam();
  if (engine::Camera* gunCamera = camGun.Get()) {
    engine::Tween::FieldOfView(*gunCamera, kGunCamFov, kGunCamFovSeconds)
        .SetEase(engine::Ease::OutCirc)
        .SetId(kGunCamTween)
        .OnComplete([self] {
          if (DeathCam* d = self.Get()) d->HideGunCam();
        });
  }
}

// Switches to the follow speed and moves along the line on which the swoop ended, this time
// without a side step. If the camera or target has vanished, it goes straight to the release so
// that the chain still reaches its end.
void DeathCam::DeathCamFollowNormal() {
  SetSlowMotion(kFollowScale);
  engine::Camera* camera = cam.Get();
  const engine::Object* target = deathCamTarget.Get();
  if (!camera || !target) {
    DeathCamPhase2();
    return;
  }
  deathCamPosition = target->GetTransform().Position() + kFollowDistance * TargetToCamera() +
                     engine::Vec3(0.0f, kRise, 0.0f);
  engine::Tween::Kill(kCameraMoveTween);
  const engine::Handle<DeathCam> self(this);
  engine::Tween::Move(camera->GetTransform(), deathCamPosition, kFollowSeconds)
      .SetEase(engine::Ease::InOutSine)
      .SetId(kCameraMoveTween)
      .OnComplete([self] {
        if (DeathCam* d = self.Get()) d->DeathCamPhase2();
      });
}

void DeathCam::DeathCamPhase2() {
  for (const auto& handle : daip) {
    DummyAIPart* part = handle.Get();
    // A single limb that was faster than kMovingSpeed at the freeze marks its whole body as
    // moving.
    if (part && part->rb && glm::length(part->currentVelocity) > kMovingSpeed)
      isDummyMovingTracker[part->GetTargetInstanceId()] = true;
  }
  if (engine::Rigidbody* body = deathRigidbody.Get())
    body->AddForceAtPosition(deathForce * globalVar.fixedDeltaTimeForceMultiplier, deathPosition);
  engine::Tween::Kill(kCameraMoveTween);
  BeginTimeRecovery(kRecoverySeconds);
  // The hit body moves on with the velocity it had, scaled to the slow motion of this moment.
  const engine::Object* target = deathCamTarget.Get();
  DummyAIPart* hitPart = target ? target->GetComponent<DummyAIPart>() : nullptr;
  if (hitPart) {
    const int hitBody = hitPart->GetTargetInstanceId();
    // With a multiplier of 10, a limb that moved at 5 gets 0.5 back. VelocityChange adds this
    // directly, whatever the limb's mass.
    const float k = globalVar.fixedDeltaTimeForceMultiplier;
    for (const auto& handle : daip) {
      DummyAIPart* part = handle.Get();
      engine::Rigidbody* body = part ? part->rb.Get() : nullptr;
      // Only limbs of the body that was hit are released here; the others stay frozen until
      // UnlockOtherDummyRigidbodies.
      if (!body || part->GetTargetInstanceId() != hitBody) continue;
      body->constraints = engine::kFreezeNone;
      body->AddForce(part->currentVelocity / k, engine::ForceMode::VelocityChange);
    }
  }
  Invoke<&DeathCam::UnlockOtherDummyRigidbodies>("UnlockOtherDummyRigidbodies", kUnlockDelay);
  Invoke<&DeathCam::DeathCamComplete>("DeathCamComplete", kCompleteDelay);
}

// Releases the bodies marked as moving. Dummies that stood still when the close-up began keep
// their constraints, so they do not topple.
void DeathCam::UnlockOtherDummyRigidbodies() {
  for (const auto& handle : daip) {
    DummyAIPart* part = handle.Get();
    engine::Rigidbody* body = part ? part->rb.Get() : nullptr;
    if (!body) continue;
    if (auto it = isDummyMovingTracker.find(part->GetTargetInstanceId());
        it != isDummyMovingTracker.end() && it->second)
      body->constraints = engine::kFreezeNone;
  }
}

// Reached by timer after the release, or directly when there was nothing to show. Pitch returns
// here, but time is left to OnFrame, which acts on the flag.
void DeathCam::DeathCamComplete() {
  globalVar.defaultPitchModifier = 1.0f;
  SetEverySoundPitch(1.0f, 1.0f);
  deathCamComplete = true;
  engine::Quality::SetShadowDistance(kEndShadowDistance);
  if (engine::Object* root = gui.Get())
    if (engine::Canvas* canvas = root->GetComponent<engine::Canvas>()) canvas->SetEnabled(true);
}

// Runs at once for a scoped gun and again when the view tween completes; switching off twice
// changes nothing.
void DeathCam::HideGunCam() {
  if (engine::Camera* gunCamera = camGun.Get()) gunCamera->SetEnabled(false);
  if (engine::Object* o = engine::FindWithLabel(kStageGunLabel))
    if (auto* animator = o->GetComponent<engine::Animator>()) animator->SetEnabled(false);
}

void DeathCam::OnFrame() {
  // This flag gates everything below, so nothing here turns the camera or ends the scene until it
  // is set.
  if (!deathCamEnabled) return;
  if (deathCamActive) {
    engine::Camera* camera = cam.Get();
    if (const engine::Object* target = deathCamTarget.Get(); camera && target)
      camera->GetTransform().LookAt(target->GetTransform().Position());
  }
  if (!deathCamComplete) return;
  deathCamActive = false;
  RestoreNormalTime();
  // Lowered before the handover, so the ending runs once and not on each later frame.
  deathCamEnabled = false;
  if (!lootBoxes.empty()) {
    // Only the first loot box is tried. When it opens, FinishScene is not called from here; with
    // no box, or one that is already gone, the controller finishes the scene directly.
    if (LootBox* first = lootBoxes.front().Get()) {
      first->BeginLootBox();
      return;
    }
  }
  if (sceneManager* controller = sm.Get()) controller->FinishScene();
}

}  // namespace game

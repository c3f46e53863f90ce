// The stage gun's set-up, fire input, shots, cooldown, flashes, tracers, recoil and shakes.
#include "game/guns/gun.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/core/global_var.h"
#include "game/economy/global_operation_manager.h"
#include "game/guns/bullet.h"
#include "game/guns/gun_sight.h"
#include "game/guns/touch_move.h"
#include "game/presentation/hud.h"
#include "game/presentation/visual_effects.h"
#include "game/stage/kill_cam.h"
#include "game/stage/scene_manager.h"
#include "game/targets/target.h"

namespace game {
namespace {

using engine::Vec3;

constexpr float kAimLength = 10.0f;     // the aim vector before the spread is added
constexpr float kShotRange = 400.0f;    // units a pellet reaches
constexpr float kStartFovWiden = 5.0f;  // the lowered gun's wider view, degrees
constexpr float kStartFovTime = 0.1f;
constexpr float kCasingSoundDelayMax = 0.8f;         // casings land up to this long after the shot
constexpr float kAkimboFlashDelay = 0.03f;           // the second gun's flash follows the first
constexpr float kTracerStart = 2.0f;                 // a tracer starts this far in front of the camera
constexpr float kTracerSightSecondsPerUnit = 0.05f;  // in the sight a tracer flies at 20 units a second
constexpr float kTracerHipTime = 0.1f;               // from the hip it reaches any hit in 0.1 s
constexpr float kSniperScopeRecoil = 0.5f;           // a sniper rifle in its scope kicks half
constexpr int kShakeVibrato = 10;
constexpr float kSightShakeFactor = 0.5f;  // gun-camera shakes are halved in the sight
constexpr float kSmallShakeTime = 1.5f, kSmallShakeStrength = 0.2f, kSmallShakeRandomness = 0.5f;
constexpr int kRepeatAssistMaxAttempts = 3;  // the assist grows for up to three repeated attempts
constexpr float kRepeatAssistStep = 0.1f;    // bullet radius added per repeated attempt
constexpr int kSwayWeightGun = 1;            // the gun whose statistics set the aiming's sway weight
constexpr int kShakeStabilityGun = 7;        // the gun that keeps its stability as shake steadiness

engine::Random& Rng() { return engine::Engine::Get().Rng(); }

// The first C on the labelled object or under it, or null.
template <class C>
engine::Handle<C> FoundComponent(const char* label) {
  engine::Object* o = engine::FindWithLabel(label);
  return engine::Handle<C>(o ? o->GetComponentInChildren<C>() : nullptr);
}

void ReportMissing(const char* what) {
  engine::LogError("Gun: the stage scene has no {}; the gun works without it, but add it to the scene", what);
}

}  // namespace

// ---- casings and hit order ----

void Gun_Casing::StartRandomCasingSound() {
  Invoke<&Gun_Casing::PlayRandomCasingSound>("PlayRandomCasingSound",
                                             Rng().Range(0.0f, kCasingSoundDelayMax));
}

void Gun_Casing::PlayRandomCasingSound() {
  if (casingSoundArray.empty() || !audioSource) return;
  const int pick = Rng().Range(0, static_cast<int>(casingSoundArray.size()));
  audioSource->PlayOneShot(casingSoundArray[pick]);
}

int RaycastComparer::Compare(const engine::RaycastHit& a, const engine::RaycastHit& b) {
  return a.distance < b.distance ? -1 : (a.distance > b.distance ? 1 : 0);
}

// ---- set-up ----

void Gun::OnStart() {
  if (!camPlayerHolder) camPlayerHolder = engine::FindWithLabel("camPlayerHolder");
  if (!camPlayer) camPlayer = engine::Camera::Main();
  if (!camGunHolder) camGunHolder = engine::FindWithLabel("camGunHolder");
  if (!camGun) camGun = FoundComponent<engine::Camera>("camGun");
  if (!hud) hud = FoundComponent<HUD>("HUD");
  if (!deathCam) deathCam = FoundComponent<DeathCam>("deathCam");
  if (!touchMove) touchMove = FoundComponent<game::touchMove>("touchMove");
  if (!reticle) reticle = FoundComponent<engine::Image>("Reticle");
  if (!sceneManager) sceneManager = FoundComponent<game::sceneManager>("sceneManager");
  if (!crosshair) crosshair = engine::FindWithLabel("crosshair");
  if (!camTarget) camTarget = engine::FindWithLabel("camTarget");
  if (!anim) anim = GetObject().GetComponentInChildren<engine::Animator>();
  if (!gunCasing) gunCasing = GetObject().GetComponentInChildren<Gun_Casing>();
  if (!gunSight) gunSight = GetObject().GetComponentInChildren<GunSight>();
  if (!sniper) sniper = GetObject().GetComponentInChildren<Sniper>();
  if (auto* source = GetObject().GetComponent<engine::AudioSource>()) audioSrc = source;

  if (!camPlayer) ReportMissing("enabled camera labelled \"MainCamera\"");
  if (!sceneManager) ReportMissing("object labelled \"sceneManager\"");
  if (!hud) ReportMissing("HUD labelled \"HUD\"");
  if (!touchMove) ReportMissing("aiming labelled \"touchMove\"");
  if (!camTarget) ReportMissing("aim object labelled \"camTarget\"");

  if (sceneManager) sceneManager->gun = this;
  if (camGun) camGun->fieldOfView = static_cast<float>(camGunFov);
  if (reticle) reticle->SetEnabled(false);
  SetCrosshairImage(false);
  if (touchMove) touchMove->weight = weight;
  if (sniper) {
    if (crosshair) crosshair->SetActive(false);
    isSniperRifle = true;
  }
  if (camPlayer) camPlayerFov = camPlayer->fieldOfView;
  SetGunUpgradeStats();
  SetFullMagCap();
  if (!isSniperRifle) PlayerFov(camPlayerFov + kStartFovWiden, kStartFovTime, false);
  gunState = "low";
}

void Gun::SetGunUpgradeStats() {
  gunUpgradeStatsCode = GunUpgradesCode().gunUpgradeStatsCode();
  const GunUpgradeStatsCode& s = gunUpgradeStatsCode;
  power = s.Power();
  damage = s.Damage();
  bulletSpeed = s.BulletSpeed();
  accuracy = s.Accuracy();
  bulletRadius = s.BulletRadius();
  fireRate = s.FireRate();
  recoil = s.Recoil();
  reloadSpeed = s.ReloadSpeed();
  shotNum = s.ShotNum();
  magCap = s.MagCap();

  // A player who enters the same stage again gets a slightly fatter shot in boss stages.
  const std::string stageKey = std::string(GlobalVar::guns[std::clamp(globalVar.gunNum, 0, kGunCount - 1)]) +
                               "_" + std::to_string(globalVar.stageIndex);
  if (globalVar.lastPlayedLevel == stageKey) {
    const int repeats = std::min(globalVar.repeatLevelAttempts, kRepeatAssistMaxAttempts);
    if (repeats > 0) bulletRadius += kRepeatAssistStep * static_cast<float>(repeats);
  }
  if (globalVar.gunNum == kShakeStabilityGun) {
    shakeStability = s.Stability();
    engine::Log("shakeStability: {}", shakeStability);
  }
  if (globalVar.gunNum == kSwayWeightGun && touchMove) touchMove->weight = s.Weight();
  if (sniper) sniper->stability = s.Stability();
}

// ---- fire input ----

bool Gun::StageLive() const { return sceneManager && sceneManager->live; }

bool Gun::PutAway() const { return gunState == "ending" || gunState == "holster"; }

void Gun::SetWorkingState(const char* state) {
  if (!PutAway()) gunState = state;
}

void Gun::FireButtonPressed() { fireButtonDown = true; }

void Gun::FireButtonReleased() {
  firing = false;
  fireButtonDown = false;
}

void Gun::OnFrame() {
  // Nothing fires behind the pause screen: a held button or key waits for the resume.
  if (!StageLive() || sceneManager->gameIsPaused) return;
  if (fireButtonDown) {
    firing = true;
    checkFire();
  }
  if (firing && !fireButtonDown) firing = false;
  ReadKeys();
}

void Gun::checkFire() {
  if (gunState == "idle" && firing) {
    if (mag > 0)
      fireGun();
    else
      ReloadEmptyMagazine();
    if (!fullAuto) {
      fireButtonDown = false;
      firing = false;
    }
  }
  // A press during a shell-by-shell reload with a round loaded finishes it with the pump. Only animation
  // sets that have the pump state reload shell by shell; a magazine reload is not cut short.
  if (gunState == "reload" && mag > 0 && anim && anim->HasState("anim_pump2")) {
    gunState = "pump2";
    anim->Play("anim_pump2", 0, 0.0f);
    anim->SetEnabled(true);
  }
}

// An empty magazine at a press is normally already being reloaded: the last shot's animation goes on into
// the reload. When that reload was cut off (a holster, a respawn), the press starts one, or the gun would
// wait in "reload" for good.
void Gun::ReloadEmptyMagazine() {
  gunState = "reload";
  if (!anim) return;
  const std::string_view playing = anim->CurrentStateInfo().name;
  const bool underWay = playing == "anim_reload" || playing == "anim_fire2" || playing == "anim_ironfire2" ||
                        anim->IsInTransition();
  if (underWay) return;
  SetAnimatorSpeed(reloadSpeed);
  PlayState("anim_reload");
}

// ---- one shot ----

void Gun::fireGun() {
  if (!StageLive()) return;
  gunState = "fire";
  StartRoutine(cooldownTime());
  if (BattleRifleSight() && ironSightOn)
    startFX_BattleRifle();
  else
    startFX("muzzle");

  if (camPlayer) {
    const engine::Transform& eye = camPlayer->GetTransform();
    for (int pellet = 0; pellet < shotNum; ++pellet) {
      if (isBulletGO)
        FireBullet(eye);
      else
        FirePellet(eye.Position(), eye.Forward() * kAimLength);
    }
  }

  if (!gunAction) {
    if (gunCasing) gunCasing->StartRandomCasingSound();
    if (!isSniperRifle && particleCasing) particleCasing->Emit(1);
    if (isAkimbo && particleCasing2) particleCasing2->Emit(1);
  }
  if (audioSrc) {
    audioSrc->Stop();
    audioSrc->pitch = globalVar.defaultPitchModifier;
    const Clip& shot = isSuppressed ? sfx_fire_supp : sfx_fire;
    if (shot) audioSrc->PlayOneShot(shot);
  }

  sceneManager->stat_shotFired += 1;
  GlobalOperationManager::IncrementShootRound();
  if (sceneManager->useLimitBullets && sceneManager->stat_shotFired >= sceneManager->bulletsLeft) {
    gunState = "ending";
    StartRoutine(sceneManager->delayedFailIfLive());
  }

  mag -= 1;
  ChangeTextMag();
  SetAnimatorSpeed(1.0f);
  if (mag > 0) {
    PlayState(ironSightOn ? "anim_ironfire" : "anim_fire");
  } else {
    if (ironSightOn) {
      PlayState("anim_ironfire2");
      if (anim) anim->SetBool("reloading", true);
    } else {
      PlayState("anim_fire2");
    }
    // The shot that used up the bullet limit keeps "ending": the reload still plays, but makes no shot ready.
    SetWorkingState("reload");
  }

  recoilUsed = recoil;
  if (isSniperRifle) {
    if (ironSightOn) {
      recoilUsed = recoil * kSniperScopeRecoil;
      engine::Log("RECOIL ------ 50% REDUCTION IN RECOIL: {}", recoilUsed);
    } else {
      engine::Log("RECOIL ------ 100% RECOIL: {}", recoilUsed);
    }
  }
  const float pitchKick = Rng().Range(-recoilUsed, -recoilUsed / 2.0f);
  const float yawKick = Rng().Range(-recoilUsed / 2.0f, recoilUsed / 2.0f);
  if (camTarget) {
    engine::Transform& aim = camTarget->GetTransform();
    const Vec3 e = aim.EulerAngles();
    aim.SetEulerAngles({e.x + pitchKick, e.y + yawKick, e.z});
  }
  shake();
}

void Gun::FirePellet(Vec3 origin, Vec3 aim) {
  const float spread = ironSightOn ? accuracy / 2.0f : accuracy;
  const float sx = Rng().Range(-spread, spread);
  const float sy = Rng().Range(-spread, spread);
  const float sz = Rng().Range(-spread, spread);
  const Vec3 direction = aim + Vec3(sx, sy, sz);
  std::vector<engine::RaycastHit> hits =
      bulletRadius > 0.0f && sceneManager->isBoss
          ? engine::Physics::SphereCastAll(origin, bulletRadius, direction, kShotRange)
          : engine::Physics::RaycastAll(origin, direction, kShotRange);
  std::stable_sort(hits.begin(), hits.end(), RaycastComparer());

  std::vector<int> targetsHit;
  for (const engine::RaycastHit& hit : hits) {
    if (!hit.collider || !hit.object) continue;
    Target* target = hit.object->GetComponent<Target>();
    if (!target) continue;
    const int id = target->GetTargetInstanceId();
    if (std::find(targetsHit.begin(), targetsHit.end(), id) == targetsHit.end()) {
      targetsHit.push_back(id);
      const bool first = targetsHit.size() == 1;
      if (!target->GetObject().IsDestroying()) target->TakeDamage(hit.point, hit.normal, power, damage);
      if (first) setTracer(hit.point, hit.distance);
    }
    if (!target->isPenetrable) break;
  }
}

void Gun::FireBullet(const engine::Transform& eye) {
  engine::Object* spawned =
      bulletPrefab.empty() ? nullptr : engine::Spawn(bulletPrefab, eye.Position(), eye.Rotation());
  Bullet* bullet = spawned ? spawned->GetComponent<Bullet>() : nullptr;
  if (!bullet) {
    engine::LogError(
        "Gun: the gun fires projectile bullets but its bulletPrefab \"{}\" is no Bullet; set it "
        "to a registered bullet prefab or clear isBulletGO",
        bulletPrefab);
    if (spawned) engine::Destroy(*spawned);
    return;
  }
  bullet->SetFlightData(eye.Position(), static_cast<float>(bulletSpeed), *this);
  bullet->ExecuteFlightPlan();
}

bool Gun::BattleRifleSight() const { return gunSight && gunSight->isBattleRifle; }

engine::Routine Gun::cooldownTime() {
  co_await engine::WaitSeconds{fireRate};
  // A lowered, reloading, holstered or finished gun keeps its state: the shot's wait must not make it ready.
  if (gunState == "reload" || gunState == "low" || PutAway()) co_return;
  if (gunAction) {
    gunState = "action_start";
    co_return;
  }
  gunState = "idle";
  if (fullAuto && firing) checkFire();
}

// ---- flashes, tracers, shakes ----

void Gun::startFX(const std::string& str) {
  if (str != "muzzle" || fx_muzzleFlash.empty() || !muzzlePos) return;
  const engine::Transform& at = muzzlePos->GetTransform();
  SpawnFlash(at.Position());
  if (isAkimbo) Invoke<&Gun::startFX2>("startFX2", kAkimboFlashDelay);
}

void Gun::startFX2() {
  if (fx_muzzleFlash.empty() || !muzzlePos2) return;
  SpawnFlash(muzzlePos2->GetTransform().Position());
}

void Gun::SpawnFlash(Vec3 at) {
  engine::Object* flash = engine::Spawn(fx_muzzleFlash, at, GetTransform().Rotation());
  fx_muzzleFlash_Instantiated = flash;
  if (!flash || !isSuppressed) return;
  // The flash has already begun when it is spawned: a suppressed one loses its sprite at once.
  if (auto* fx = flash->GetComponent<game::fx_muzzleFlash>()) {
    fx->suppressed = true;
    fx->HideFlash();
  }
}

void Gun::startFX_BattleRifle() { startFX2(); }

void Gun::setTracer(Vec3 hitPosition, float hitDistance) {
  // The kill cam's replay draws no new tracers.
  if (deathCam && deathCam->deathCamActive) return;
  if (fx_tracer.empty() || !camPlayer) return;
  const engine::Transform& eye = camPlayer->GetTransform();
  engine::Object* tracer =
      engine::Spawn(fx_tracer, eye.Position() + eye.Forward() * kTracerStart, eye.Rotation());
  fx_tracer_Instantiated = tracer;
  if (!tracer) return;
  if (deathCam) deathCam->SetBulletTracer(*tracer);
  const float seconds = ironSightOn ? hitDistance * kTracerSightSecondsPerUnit : kTracerHipTime;
  engine::Tween::Move(tracer->GetTransform(), hitPosition, seconds).SetEase(engine::Ease::OutFlash);
}

void Gun::shake() {
  if (camPlayerHolder) {
    engine::Tween::Kill("camShake");
    engine::Tween::ShakeRotation(camPlayerHolder->GetTransform(), camShake_duration, Vec3(camShake_strength),
                                 {kShakeVibrato, camShake_randomness})
        .SetEase(engine::Ease::OutCirc)
        .SetId("camShake");
  }
  if (camGunHolder) {
    const float k = ironSightOn ? kSightShakeFactor : 1.0f;
    engine::Tween::Kill("gunShake");
    engine::Tween::ShakeRotation(camGunHolder->GetTransform(), gunShake_duration * k,
                                 Vec3(gunShake_strength * k), {kShakeVibrato, gunShake_randomness * k})
        .SetId("gunShake");
  }
}

void Gun::shakeSmall() {
  if (!camPlayerHolder) return;
  engine::Tween::Kill("camShake");
  engine::Tween::ShakeRotation(camPlayerHolder->GetTransform(), camShake_duration * kSmallShakeTime,
                               Vec3(camShake_strength * kSmallShakeStrength),
                               {kShakeVibrato, camShake_randomness * kSmallShakeRandomness})
      .SetEase(engine::Ease::OutCirc)
      .SetId("camShake");
}

// ---- small helpers shared with the reload side ----

void Gun::PlaySound(const Clip& clip) {
  if (!audioSrc || !clip) return;
  audioSrc->pitch = globalVar.defaultPitchModifier;
  audioSrc->PlayOneShot(clip);
}

void Gun::SetAnimatorSpeed(float speed) {
  if (anim) anim->speed = speed;
}

void Gun::PlayState(const char* state, float normalizedTime) {
  if (anim) anim->Play(state, 0, normalizedTime);
}

void Gun::PauseAnimator() {
  if (!anim) return;
  anim->SetEnabled(false);
  anim->SetEnabled(true);
}

void Gun::SetCrosshairImage(bool on) {
  if (!crosshair) return;
  if (auto* image = crosshair->GetComponentInChildren<engine::Image>(true)) image->SetEnabled(on);
}

void Gun::PlayerFov(float fov, float seconds, bool inOutQuad) {
  if (!camPlayer) return;
  playerFovTween_.Stop();
  playerFovTween_ = engine::Tween::FieldOfView(*camPlayer, fov, seconds)
                        .SetEase(inOutQuad ? engine::Ease::InOutQuad : engine::Ease::OutQuad);
}

engine::Tween& Gun::GunFov(float fov, float seconds, bool inOutQuad) {
  gunFovTween_.Stop();
  if (!camGun) return gunFovTween_ = engine::Tween();
  gunFovTween_ = engine::Tween::FieldOfView(*camGun, fov, seconds)
                     .SetEase(inOutQuad ? engine::Ease::InOutQuad : engine::Ease::OutQuad);
  return gunFovTween_;
}

}  // namespace game

// The in-stage boost: presses, slow motion, the stronger gun, the real-time drain and end, the HUD's meters,
// and what a pause, a resume and the stage's end do to a running boost.
#include "game/guns/boost.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/core/global_var.h"
#include "game/core/invoke_unscaled_time.h"
#include "game/economy/global_operation_manager.h"
#include "game/guns/gun.h"
#include "game/presentation/flasher.h"
#include "game/stage/scene_manager.h"

namespace game {
namespace {

constexpr int kSniperGun = 3;                 // the scoped rifle's view is never shaken
constexpr int kSteadyRateGuns[] = {2, 5, 8};  // micro, m4 and mp5 keep their rate of fire
constexpr float kShakeSeconds = 0.75f, kShakeStrength = 1.0f, kShakeRandomness = 0.5f;
constexpr int kShakeVibrato = 10;
constexpr float kButtonPressScale = 0.8f, kButtonBounceSeconds = 0.5f;

bool KeepsRateOfFire(int gunNum) {
  return std::find(std::begin(kSteadyRateGuns), std::end(kSteadyRateGuns), gunNum) !=
         std::end(kSteadyRateGuns);
}

}  // namespace

void BoostManager::OnStart() {
  camPlayerHolder = engine::FindWithLabel("camPlayerHolder");
  if (engine::Object* o = engine::FindWithLabel("sceneManager"))
    sceneManager = o->GetComponent<game::sceneManager>();
  if (sceneManager) {
    sceneManager->OnStageEndEvent.Subscribe<&BoostManager::HandleStageEnd>(this);
    sceneManager->OnPauseEvent.Subscribe<&BoostManager::HandleStagePause>(this);
    sceneManager->OnResumeEvent.Subscribe<&BoostManager::HandleStageResume>(this);
  } else {
    engine::LogError(
        "BoostManager: the stage has no object labelled \"sceneManager\"; the boost cannot start");
  }
  SetShown(FullShine, false);
  SetShown(FullShine_Left, false);
  Invoke<&BoostManager::FindGun>("FindGun", kFindGunDelay);
}

void BoostManager::FindGun() {
  if (engine::Object* o = engine::FindWithLabel("stageGun")) gun = o->GetComponent<Gun>();
}

// ---- the press ----

void BoostManager::ButtonBoost() {
  if (isTutorialBoost) OnTutorialBoostPressed.Invoke();
  if (!sceneManager || !sceneManager->live) return;
  // The 1 key reaches here behind the pause screen too; slow motion must not replace the pause's stop.
  if (sceneManager->gameIsPaused) return;
  if (globalVar.boost_time_remaining <= 0.0f) return;
  if (boostActive) {
    RemoveBoostLogic();
    RemoveBoostEffects();
    return;
  }
  if (globalVar.boost_time_remaining <= kShortestBoost) {
    boostCooldownTimer = BOOST_COOLDOWN_TIME;
    return;
  }
  BoostActivateLogic();
  BoostActivateEffects();
  Invoke<&BoostManager::BoostTimeLogic>("BoostTimeLogic", kStartDelay);
}

void BoostManager::BoostActivateLogic() {
  boostActive = true;
  for (const ObjectRef& o : {isActiveShine, isActiveShine_left, isActiveButton, isActiveButton_left})
    SetShown(o, true);
  SetShown(FullShine, false);
  SetShown(FullShine_Left, false);
  if (!isTutorial) SetShown(MiddleProgressCircle, true);
  BoostGun();
}

void BoostManager::BoostGun() {
  if (!gun) FindGun();
  Gun* g = gun.Get();
  boostedGun_ = g;
  if (!g) return;
  power = g->power;
  damage = g->damage;
  fireRate = g->fireRate;
  recoil = g->recoil;
  reloadSpeed = g->reloadSpeed;
  const float strength = isTutorialBoost ? kTutorialPowerFactor : kPowerFactor;
  g->power *= strength;
  g->damage *= strength;
  if (!KeepsRateOfFire(globalVar.gunNum)) g->fireRate *= kFireRateFactor;
  g->recoil *= kRecoilFactor;
  g->reloadSpeed *= kReloadFactor;
}

void BoostManager::BoostActivateEffects() {
  if (audioSrc && sfx_tap) audioSrc->PlayOneShot(sfx_tap);
  boostCooldownTimer = BOOST_COOLDOWN_TIME;
  SetFill(boostCooldownBar, 1.0f);
  SetFill(boostCooldownBar_left, 1.0f);
  if (Flasher) Flasher->Flash_BoostOn();
  CamShake();
  for (const ObjectRef& b : {boostButton, boostButton_left}) {
    if (!b) continue;
    b->GetTransform().SetLocalScale(engine::Vec3(kButtonPressScale));
    engine::Tween::Scale(b->GetTransform(), 1.0f, kButtonBounceSeconds).SetEase(engine::Ease::OutBounce);
  }
  if (audioSrc) {
    audioSrc->pitch = globalVar.defaultPitchModifier;
    if (sfx_boost_start) audioSrc->PlayOneShot(sfx_boost_start);
  }
  globalVar.defaultPitchModifier = kStartPitch;
  SetAllPitches(true);
}

void BoostManager::CamShake() {
  if (globalVar.gunNum == kSniperGun || !camPlayerHolder) return;
  engine::Tween::ShakeRotation(camPlayerHolder->GetTransform(), kShakeSeconds, engine::Vec3(kShakeStrength),
                               {kShakeVibrato, kShakeRandomness});
}

void BoostManager::BoostTimeLogic() {
  if (!boostActive) return;
  globalVar.defaultPitchModifier = kSlowPitch;
  engine::Time::SetScale(timeAdjustment);
  engine::Time::SetFixedDelta(timeAdjustment * globalVar.defaultFixedDeltaTime);
  globalVar.fixedDeltaTimeForceMultiplier = 1.0f / timeAdjustment;
  InvokeUnscaledTime::InvokeDelayed<&BoostManager::RemoveBoostFull>(
      this, isTutorial ? kTutorialSeconds : globalVar.boost_time_remaining);
}

// ---- every frame ----

void BoostManager::OnFrame() {
  const float real = engine::Time::UnscaledDelta();
  if (engine::Input::GetKeyDown(engine::Key::Num1) && boostCooldownTimer <= 0.0f) ButtonBoost();

  // A stage that ended without its event (an innocent's failure raises none) still ends the boost.
  if (boostActive && sceneManager && sceneManager->stageEnded) RemoveBoostFull();

  const bool live = sceneManager && sceneManager->live;
  if (globalVar.boost_time_remaining > 0.0f && live && boostActive) {
    // The meter stops at empty: the real-time end may fall a frame after the last second ran out.
    if (!isTutorial) globalVar.boost_time_remaining = std::max(0.0f, globalVar.boost_time_remaining - real);
    incrementBoostOperationCounter += real;
    if (incrementBoostOperationCounter > kOperationSecond) {
      incrementBoostOperationCounter = 0.0f;
      GlobalOperationManager::IncrementBoost();
    }
  }

  if (boostCooldownTimer > 0.0f) {
    boostCooldownTimer -= real;
    const float share = std::max(0.0f, boostCooldownTimer) / BOOST_COOLDOWN_TIME;
    SetFill(boostCooldownBar, share);
    SetFill(boostCooldownBar_left, share);
  } else {
    SetFill(boostCooldownBar, 0.0f);
    SetFill(boostCooldownBar_left, 0.0f);
  }

  const float meter = globalVar.boost_time_remaining / globalVar.BOOST_MAX_TIME;
  SetFill(boostProgressBar, meter);
  SetFill(boostProgressBar_left, meter);
  SetFill(middleProgressBar, meter);

  if (isCheckForFullBoost && globalVar.boost_time_remaining >= globalVar.BOOST_MAX_TIME) {
    isCheckForFullBoost = false;
    SetShown(FullShine, true);
    SetShown(FullShine_Left, true);
  }
}

// ---- the end ----

void BoostManager::RemoveBoostFull() {
  if (!boostActive) return;
  RemoveBoostLogic();
  RemoveBoostEffects();
}

void BoostManager::RemoveBoostLogic() {
  InvokeUnscaledTime::CancelInvokeDelayed();
  // A boost ended within its first 0.1 s never reaches slow motion.
  CancelInvoke("BoostTimeLogic");
  for (const char* id : {"scaleTime", "scaleFixedTime", "scaleFixedTimeForceMultiplier"})
    engine::Tween::Kill(id);
  engine::Time::SetScale(1.0f);
  engine::Time::SetFixedDelta(globalVar.defaultFixedDeltaTime);
  globalVar.fixedDeltaTimeForceMultiplier = 1.0f;
  globalVar.defaultPitchModifier = 1.0f;
  RemoveBoostGun();
  SetAllPitches(false);
  for (const ObjectRef& o :
       {isActiveShine, isActiveShine_left, isActiveButton, isActiveButton_left, MiddleProgressCircle})
    SetShown(o, false);
  boostActive = false;
}

void BoostManager::RemoveBoostEffects() {
  if (Flasher) Flasher->Flash_BoostOff();
  CamShake();
  if (audioSrc && sfx_boost_end) audioSrc->PlayOneShot(sfx_boost_end);
}

void BoostManager::RemoveBoostGun() {
  if (!gun) FindGun();
  // A gun swapped in during the boost came with its own values; only the boosted one gets its back.
  Gun* g = boostedGun_.Get();
  boostedGun_ = nullptr;
  if (!g) return;
  g->power = power;
  g->damage = damage;
  g->fireRate = fireRate;
  g->recoil = recoil;
  g->reloadSpeed = reloadSpeed;
}

// ---- the stage's events ----

void BoostManager::HandleStageEnd() {
  InvokeUnscaledTime::CancelInvokeDelayed();
  if (boostActive) {
    RemoveBoostLogic();
    RemoveBoostEffects();
  }
}

void BoostManager::HandleStagePause() {
  isBoostActiveOnPause = boostActive;
  InvokeUnscaledTime::CancelInvokeDelayed();
  if (boostActive) RemoveBoostLogic();  // the red tint stays behind the pause screen
}

void BoostManager::HandleStageResume() {
  const bool resume = isBoostActiveOnPause && globalVar.boost_time_remaining > 0.0f;
  isBoostActiveOnPause = false;
  if (!resume || !sceneManager || !sceneManager->live) return;
  gun = nullptr;  // the pause screen's tools may have brought another gun
  BoostActivateLogic();
  BoostTimeLogic();
}

void BoostManager::OnDestroy() {
  // A stage left while a boost runs must not take slow motion with it into the next scene.
  if (!boostActive) return;
  engine::Time::SetScale(1.0f);
  engine::Time::SetFixedDelta(globalVar.defaultFixedDeltaTime);
  globalVar.fixedDeltaTimeForceMultiplier = 1.0f;
  globalVar.defaultPitchModifier = 1.0f;
  boostActive = false;
}

// ---- helpers ----

void BoostManager::SetAllPitches(bool slow) {
  audioSources.clear();
  for (engine::AudioSource* source : engine::FindAllOfType<engine::AudioSource>(true)) {
    audioSources.emplace_back(source);
    const bool music = source->GetObject().HasLabel("MusicManager");
    source->pitch = !slow ? 1.0f : (music ? kMusicPitch : kOtherPitch);
  }
}

void BoostManager::SetShown(const ObjectRef& o, bool shown) {
  if (o) o->SetActive(shown);
}

void BoostManager::SetFill(const engine::Handle<engine::Image>& image, float fill) {
  if (image) image->fillAmount = std::clamp(fill, 0.0f, 1.0f);
}

}  // namespace game

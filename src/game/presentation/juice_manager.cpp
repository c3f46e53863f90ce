/*
 * Runs the flourish as a burst of tweens and sounds chosen by globalVar.gunNum. OnStart stores the
 * camera's resting field of view, and Juice_StartingGame aims both of its zoom tweens from that
 * stored value, so OnStart has to come first. Gun numbers are range-checked and empty handles
 * tested, so a missing pose or clip costs one effect and the rest go on. The top bar leaves later,
 * through a delayed call that OnDisable cancels.
 */
#include "game/presentation/juice_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "game/core/global_var.h"
#include "game/economy/top_bar.h"
#include "game/services/music_manager.h"

namespace game {

using engine::Ease;
using engine::Tween;

namespace {
constexpr float kPunchIn = 10.0f, kPunchInSeconds = 0.2f;  // the field of view widens at once
constexpr float kSettle = -5.0f, kSettleSeconds = 2.0f;    // and settles tighter than it was
constexpr int kPoseSets = 4;
constexpr float kHideTopBarDelay = 1.5f;
}  // namespace

void JuiceManager::OnStart() {
  if (engine::Camera* c = cam.Get()) camFov = c->fieldOfView;
  if (!audioSrc) audioSrc = GetComponent<engine::AudioSource>();
}

void JuiceManager::OnDisable() { CancelInvoke(); }

void JuiceManager::Juice_StartingGame() {
  if (engine::Object* map = MenuStages.Get()) map->SetActive(false);
  const int gun = globalVar.gunNum;
  const Poses* sets[kPoseSets] = {&camPos_A, &camPos_B, &camPos_C, &camPos_D};
  const Poses& poses = *sets[engine::Engine::Get().Rng().Range(0, kPoseSets)];
  engine::Camera* c = cam.Get();
  // The gun needs an entry in camPos_A as well as in the drawn set; otherwise the pose and both
  // zoom tweens are skipped while the sounds still play.
  if (c && gun >= 0 && gun < static_cast<int>(camPos_A.size()) && gun < static_cast<int>(poses.size())) {
    if (const engine::Object* pose = poses[gun].Get())
      c->GetTransform().SetPositionAndRotation(pose->GetTransform().Position(),
                                               pose->GetTransform().Rotation());
    // With a camFov of 60 this aims at 70 and the settle at 55. Using the stored value keeps
    // repeated calls from drifting.
    Tween::FieldOfView(*c, camFov + kPunchIn, kPunchInSeconds).SetEase(Ease::InOutCirc);
    Tween::Kill("camShake");
    Tween::FieldOfView(*c, camFov + kSettle, kSettleSeconds).SetEase(Ease::OutBack).SetId("camShake");
  }
  if (MusicManager* music = MusicManager::Instance().Get()) music->StopMusic();
  PlayOnce(sfx_rumble);
  PlayOnce(sfx_load);
  // Stays 0, the plain variant, when no levels are stored or the gun has no entry.
  int variant = 0;
  if (const auto* levels = globalVar.partUpgradeLevelsUnsaved.Find(PartUpgradeTypes::VARIANT))
    if (gun >= 0 && gun < static_cast<int>(levels->size())) variant = (*levels)[gun];
  if (variant == 0) PlayGunClip(gunLoadSounds, gun);
  if (variant == 1) PlayGunClip(variant1_LoadSounds, gun);
  if (variant == 2) PlayGunClip(variant2_LoadSounds, gun);
  // The gun's own load sound plays in every variant, so the plain variant starts it twice at once.
  PlayGunClip(gunLoadSounds, gun);
  Invoke<&JuiceManager::HideTopBar>("HideTopBar", kHideTopBarDelay);
}

void JuiceManager::HideTopBar() {
  if (TopBar* bar = TopBar::Instance().Get()) bar->Hide();
}

void JuiceManager::PlayGunClip(const Clips& clips, int gun) {
  if (gun >= 0 && gun < static_cast<int>(clips.size())) PlayOnce(clips[gun]);
}

void JuiceManager::PlayOnce(const std::shared_ptr<engine::AudioClip>& clip) {
  engine::AudioSource* src = audioSrc.Get();
  if (src && clip) src->PlayOneShot(clip);
}

}  // namespace game

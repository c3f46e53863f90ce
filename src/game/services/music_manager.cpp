/*
 * Starts, fades and stops looping tracks on a single audio source, with three flags recording what
 * was started. Each Play method asks CanStart, hands its clip to Start and sets its flags only on
 * success, so a missing clip or source leaves the manager free to try again. Stops go the other
 * way, acting only while their own flag is set.
 */
#include "game/services/music_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/engine.h"
#include "game/core/global_var.h"

namespace game {

void MusicManager::PlayMusic() {
  if (!CanStart() || !Start(music_loop1, kMenuVolume, "music_loop1")) return;
  isMusicPlaying = true;
  isMenuMusicPlaying = true;
}

void MusicManager::PlayMusic_Boss() {
  if (!CanStart()) return;
  if (music_bossArray.empty()) {
    engine::LogError("MusicManager: music_bossArray is empty; give the boot scene at least one boss track");
    return;
  }
  // The pick is used directly as an index, so the upper bound has to be exclusive: three tracks
  // give 0, 1 or 2.
  const int pick = engine::Engine::Get().Rng().Range(0, int(music_bossArray.size()));
  if (!Start(music_bossArray[size_t(pick)], kStageVolume, "music_bossArray")) return;
  isMusicPlaying = true;
  isBossMusicPlaying = true;
}

void MusicManager::PlayMusic_Bonus() {
  if (!CanStart() || !Start(music_bonus1, kStageVolume, "music_bonus1")) return;
  isMusicPlaying = true;
}

void MusicManager::FadeMusic() {
  // Finished fades are dropped first so the list holds only those that can still be cancelled.
  std::erase_if(fadeOuts_, [](const engine::Tween& t) { return !t.IsActive(); });
  // Two overlapping fades are harmless to the flags: the first to complete clears isMusicPlaying,
  // and StopMusic then returns early for the second.
  fadeOuts_.push_back(FadeTo(0.0f, kFadeOutSeconds).OnComplete([this] { StopMusic(); }));
}

void MusicManager::StopMusic() {
  if (!isMusicPlaying) return;
  Stop();
  isMusicPlaying = false;
  // A boss mark left behind would let ResumeMusic start the stopped track again from its beginning.
  isBossMusicPlaying = false;
}

void MusicManager::StopMenuMusic() {
  if (!isMenuMusicPlaying) return;
  Stop();
  isMusicPlaying = false;
  isMenuMusicPlaying = false;
}

void MusicManager::StopBossMusic() {
  if (!isBossMusicPlaying) return;
  Stop();
  isMusicPlaying = false;
  isBossMusicPlaying = false;
}

void MusicManager::PauseMusic() {
  if (HasSource("PauseMusic")) audioSrc->Pause();
}

void MusicManager::ResumeMusic() {
  if (isBossMusicPlaying && HasSource("ResumeMusic")) audioSrc->Play();  // a paused track plays on
}

// A track that is fading out still counts as playing, so a new one is refused until the fade
// completes or a stop method clears the flag.
bool MusicManager::CanStart() const { return globalVar.isMusicCanBePlayed && !isMusicPlaying; }

bool MusicManager::HasSource(std::string_view operation) const {
  if (audioSrc) return true;
  engine::LogError(
      "MusicManager.{}: audioSrc is not set; give the manager its audio source in the boot scene", operation);
  return false;
}

bool MusicManager::Start(const Clip& clip, float volume, std::string_view field) {
  if (!clip) {
    engine::LogError("MusicManager: {} holds no track; set it in the boot scene", field);
    return false;
  }
  if (!HasSource("Play")) return false;
  // A fade-out still under way would silence the new track and then stop it.
  CancelFadeOuts();
  // This short fade is not kept in fadeOuts_, since it has no stop to cancel.
  FadeTo(volume, kStartFadeSeconds);
  audioSrc->clip = clip;
  audioSrc->loop = true;
  audioSrc->Play();
  return true;
}

// Music fades on real time: a briefing that holds game time still must not hold a track at silence.
engine::Tween MusicManager::FadeTo(float volume, float seconds) {
  // Both lambdas check the source at each call, so a fade does not touch a source that has gone.
  auto get = [this] { return audioSrc ? audioSrc->volume : 0.0f; };
  auto set = [this](float v) {
    if (audioSrc) audioSrc->volume = v;
  };
  return engine::Tween::To<float>(get, set, volume, seconds).SetRealTime().SetOwner(*this);
}

void MusicManager::CancelFadeOuts() {
  for (engine::Tween& t : fadeOuts_) t.Stop();
  fadeOuts_.clear();
}

void MusicManager::Stop() {
  if (HasSource("Stop")) audioSrc->Stop();
}

}  // namespace game

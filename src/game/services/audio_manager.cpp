/*
 * Plays the board's clips through its one source. A missing clip is logged by name, a missing
 * source by its own message, and the call then returns without a sound.
 */
#include "game/services/audio_manager.h"

#include "engine/base/log.h"

namespace game {

void AudioManager::PlayOnce(const Clip& clip, std::string_view name) {
  if (!clip) {
    engine::LogError("AudioManager: the clip {} is not set; give the board its clip in the menu scene", name);
    return;
  }
  if (!audioSrc) {
    engine::LogError("AudioManager: audioSrc is not set; give the board its audio source in the menu scene");
    return;
  }
  audioSrc->PlayOneShot(clip);
}

void AudioManager::StopSounds() {
  if (audioSrc) audioSrc->Stop();
}

}  // namespace game

#pragma once
// MusicManager: the game's music, one looping track at a time on one source: the menu track, a boss track
// drawn at random, or the bonus track. Starts do nothing while the music switch is off or a track is
// marked playing (a paused one included); stops, fades, pauses and resumes ignore the switch.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"
#include "game/core/generic_singleton.h"

namespace game {

class MusicManager final : public GenericSingletonPersistent<MusicManager> {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  static constexpr float kMenuVolume = 0.5f;   // the menu track sits under the interface sounds
  static constexpr float kStageVolume = 1.0f;  // boss and bonus tracks
  static constexpr float kStartFadeSeconds = 0.1f;
  static constexpr float kFadeOutSeconds = 1.5f;

  Clip music_loop1;                              // the menu track; set in the boot scene
  std::vector<Clip> music_bossArray;             // the boss tracks, at least one; set in the boot scene
  Clip music_bonus1;                             // the bonus-stage track; set in the boot scene
  engine::Handle<engine::AudioSource> audioSrc;  // the one source of all music; set in the boot scene
  bool isMusicPlaying = false;      // a track was started and not stopped since; paused counts as playing
  bool isMenuMusicPlaying = false;  // set by PlayMusic, cleared by StopMenuMusic
  bool isBossMusicPlaying = false;  // set by PlayMusic_Boss, cleared by StopBossMusic and StopMusic

  void PlayMusic();        // the menu track at kMenuVolume
  void PlayMusic_Boss();   // a boss track drawn at random, at kStageVolume
  void PlayMusic_Bonus();  // the bonus track, at kStageVolume; it has no mark of its own
  // Fades to silence over kFadeOutSeconds, then StopMusic; a track started before then cancels the fade.
  void FadeMusic();
  void StopMusic();      // stops whatever plays; the menu mark stays
  void StopMenuMusic();  // stops the source while the menu mark is set
  void StopBossMusic();  // stops the source while the boss mark is set
  void PauseMusic();     // holds the source where it is
  void ResumeMusic();    // plays the boss track on; does nothing for other music

 private:
  bool CanStart() const;
  bool HasSource(std::string_view operation) const;
  // Starts `clip` looping, fading to `volume`; false when there is nothing to play it with.
  bool Start(const Clip& clip, float volume, std::string_view field);
  engine::Tween FadeTo(float volume, float seconds);
  void CancelFadeOuts();
  void Stop();

  std::vector<engine::Tween> fadeOuts_;  // FadeMusic's fades that have not yet stopped the music
};

}  // namespace game

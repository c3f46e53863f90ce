/*
 * Turns calls on a source into changes to `voices_`, which holds one main voice at most, for
 * `clip`, plus overlapping one-shots. The subsystem starts and ends these voices, moves their
 * cursors each frame and lends them device voices. Ending a voice only empties its clip; a later
 * sweep removes it, so a voice without a clip counts as over.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_subsystem.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace engine {

// `voices_` and `soundingIndex_` keep their defaults: two sources holding the same device voice
// would both release it.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      playOnEnable(other.playOnEnable),
      spatialBlend(other.spatialBlend),
      minDistance(other.minDistance),
      maxDistance(other.maxDistance) {}

AudioSource::~AudioSource() {
  // Gives device voices back and takes this source off the subsystem's list, which holds raw
  // pointers. If the subsystem went first, it has already emptied `voices_`.
  if (AudioSubsystem* audio = AudioSubsystem::Current()) {
    for (AudioVoice& v : voices_) audio->EndVoice(v, false);
    audio->Forget(*this);
  }
}

AudioVoice* AudioSource::MainVoice() {
  for (AudioVoice& v : voices_)
    if (!v.oneShot && v.clip) return &v;
  return nullptr;
}

const AudioVoice* AudioSource::MainVoice() const { return const_cast<AudioSource*>(this)->MainVoice(); }

// Callers rely on a true result to use Current() without a null check of their own.
bool AudioSource::CanPlay(const char* operation) const {
  if (!IsActiveAndEnabled()) {
    LogWarning("AudioSource.{} on \"{}\": the source is switched off, so nothing plays", operation,
               GetObject().Name());
    return false;
  }
  if (!AudioSubsystem::Current()) {
    LogError(
        "AudioSource.{} on \"{}\": no audio subsystem; add one with engine.AddSubsystem<AudioSubsystem>()",
        operation, GetObject().Name());
    return false;
  }
  return true;
}

void AudioSource::Play() {
  if (!CanPlay("Play")) return;
  AudioVoice* main = MainVoice();
  if (main && main->paused) {
    // This also resumes paused one-shots, not just the main voice.
    UnPause();
    return;
  }
  AudioSubsystem& audio = *AudioSubsystem::Current();
  if (main && main->clip != clip) {  // another clip was set since: that voice ends
    audio.EndVoice(*main, false);
    // The sweep shifts the remaining voices, so `main` no longer points at a valid choice and is
    // reset.
    std::erase_if(voices_, [](const AudioVoice& v) { return !v.clip; });
    main = nullptr;
  }
  if (!clip || clip->Frames() == 0) {
    if (main) Stop();
    return;
  }
  // A main voice that is still playing is reused with its device voice, so the clip restarts
  // instead of overlapping itself.
  if (!main) main = &voices_.emplace_back();
  main->clip = clip;
  main->cursor = 0.0;
  main->paused = false;
  audio.StartVoice(*this, *main);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!oneShot) {
    LogWarning("AudioSource.PlayOneShot on \"{}\": no clip was given", GetObject().Name());
    return;
  }
  if (!CanPlay("PlayOneShot") || oneShot->Frames() == 0) return;
  AudioVoice& voice = voices_.emplace_back();
  voice.clip = std::move(oneShot);
  voice.oneShot = true;
  voice.volumeScale = volumeScale;
  AudioSubsystem::Current()->StartVoice(*this, voice);
}

void AudioSource::Stop() {
  AudioSubsystem* audio = AudioSubsystem::Current();
  if (!audio) return;
  // Passing false cuts the sound at once instead of letting its last samples play out.
  for (AudioVoice& v : voices_) audio->EndVoice(v, false);
  voices_.clear();
  audio->Forget(*this);
}

void AudioSource::Pause() {
  AudioSubsystem* audio = AudioSubsystem::Current();
  if (!audio) return;
  for (AudioVoice& v : voices_) {
    if (v.paused) continue;
    // The flag is set even without a device voice, because it is what holds the cursor still in a
    // silent game.
    v.paused = true;
    audio->device_.Pause(v.device);
  }
}

void AudioSource::UnPause() {
  AudioSubsystem* audio = AudioSubsystem::Current();
  if (!audio) return;
  for (AudioVoice& v : voices_) {
    if (!v.paused) continue;
    v.paused = false;
    audio->device_.Resume(v.device);
  }
}

bool AudioSource::IsPlaying() const {
  const AudioVoice* main = MainVoice();
  return main && !main->paused;
}

bool AudioSource::IsPaused() const {
  const AudioVoice* main = MainVoice();
  return main && main->paused;
}

float AudioSource::Time() const {
  const AudioVoice* main = MainVoice();
  // A cursor of 22050 frames at 44100 per second gives 0.5.
  return main ? float(main->cursor / main->clip->SampleRate()) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
  AudioVoice* main = MainVoice();
  AudioSubsystem* audio = AudioSubsystem::Current();
  if (!main || !audio) return;
  const double frames = main->clip->Frames();
  double cursor = std::max(double(seconds) * main->clip->SampleRate(), 0.0);
  if (cursor >= frames && !loop) {
    // The device would refuse a place past the end and play on from where it was.
    audio->EndVoice(*main, false);
    std::erase_if(voices_, [](const AudioVoice& v) { return !v.clip; });
    if (voices_.empty()) audio->Forget(*this);
    return;
  }
  // On a looping clip of 10 seconds at 44100, seeking to 12 gives 529200 frames, which wraps to
  // 88200, or 2 seconds. Play starts no clip without frames, so the divisor is not 0.
  main->cursor = std::fmod(cursor, frames);
  audio->device_.Seek(main->device, float(main->cursor / main->clip->SampleRate()));
}

int AudioSource::OneShotCount() const {
  return int(
      std::count_if(voices_.begin(), voices_.end(), [](const AudioVoice& v) { return v.oneShot && v.clip; }));
}

void AudioSource::OnEnable() {
  if (playOnEnable && clip) Play();
}

// Voices are dropped, not paused, so enabling again plays only if `playOnEnable` is set, and from
// the start.
void AudioSource::OnDisable() { Stop(); }

}  // namespace engine

#pragma once
// A component that plays clips at its object's place: one clip of its own (Play, Pause, Stop) and any
// number of overlapping one-shots. Volume, pitch and place are read every frame, so a tween or a script may
// change them while a sound plays. Needs an AudioSubsystem in the engine.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class AudioClip;

// One sound in progress on a source. Kept by the source, moved along by the audio subsystem.
struct AudioVoice {
  std::shared_ptr<const AudioClip> clip;
  double cursor = 0.0;       // frames into the clip
  float volumeScale = 1.0f;  // a one-shot's own scale of the source's volume
  bool oneShot = false;
  bool paused = false;
  uint32_t device = 0;   // the device voice it sounds on; 0 while silent
  uint64_t serial = 0;   // order of starting, so that the oldest one-shot gives way first
  long startFrame = -1;  // the frame it started in; it runs from the next one
};

class AudioSource final : public Component {
 public:
  std::shared_ptr<AudioClip> clip;  // what Play plays
  float volume = 1.0f;              // 0..1, times the listener volume
  float pitch = 1.0f;               // playback rate; 0.5 is an octave lower and twice as long
  bool loop = false;                // Play's clip starts again when it ends
  bool playOnEnable = false;        // Play when the component is enabled
  float spatialBlend = 0.0f;        // 0 sounds the same everywhere (2D); 1 is placed in the world (3D)
  float minDistance = 1.0f;         // metres within which a placed sound has full volume
  float maxDistance = 500.0f;       // metres beyond which it grows no quieter

  AudioSource() = default;
  AudioSource(const AudioSource& other);  // copies the settings, not what plays
  ~AudioSource() override;

  // Plays `clip` from its start; a paused clip plays on from where it was paused instead.
  void Play();
  // Plays a clip once over whatever the source plays, at `volumeScale` times its volume and at its pitch.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
  // Stops the clip and every one-shot.
  void Stop();
  // Holds the clip and the one-shots where they are.
  void Pause();
  // Plays on what Pause held; does nothing when nothing is paused.
  void UnPause();

  bool IsPlaying() const;  // the clip plays and is not paused
  bool IsPaused() const;
  float Time() const;  // seconds into the clip; 0 when stopped
  // Moves the clip to `seconds`; past its end a looping clip wraps round and any other clip is over.
  void SetTime(float seconds);
  int OneShotCount() const;  // one-shots still sounding (paused ones included)

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSubsystem;
  AudioVoice* MainVoice();
  const AudioVoice* MainVoice() const;
  bool CanPlay(const char* operation) const;

  std::vector<AudioVoice> voices_;
  int soundingIndex_ = -1;  // place in the subsystem's list of sources with voices
};

}  // namespace engine

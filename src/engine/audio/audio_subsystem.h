#pragma once
// Keeps the sound device in step with the sources every frame: moves each sounding voice along in real
// time, applies volume, pitch and place, ends what has played out, and shares the device's voices out.
// Without a device the same bookkeeping runs, so a silent game behaves as one with sound.
//
//   engine.AddSubsystem<AudioSubsystem>();                       // the default output, or silence
//   engine.AddSubsystem<AudioSubsystem>(AudioOutput::Loopback);  // tests: Render() mixes on request
#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/scene/engine.h"

namespace engine {

class AudioSource;
struct AudioVoice;

class AudioSubsystem final : public Subsystem {
 public:
  static constexpr float kDrainSeconds = 0.5f;  // how long a played-out voice may finish its last samples

  // A Device request in a headless engine opens nothing.
  explicit AudioSubsystem(AudioOutput output = AudioOutput::Device);
  ~AudioSubsystem() override;

  // The subsystem of the running engine, or null.
  static AudioSubsystem* Current();

  AudioOutput Output() const { return device_.Output(); }
  // Mixes `frames` frames of interleaved stereo at AudioDevice::kLoopbackRate; silence without loopback.
  std::vector<float> Render(int frames);
  int SoundingSourceCount() const { return int(sounding_.size()); }
  int DeviceVoicesInUse() const;

  void OnFrame(float dt) override;

 private:
  friend class AudioSource;
  struct Draining {
    uint32_t device;
    std::shared_ptr<const AudioClip> clip;
    float secondsLeft;
  };
  void StartVoice(AudioSource& source, AudioVoice& voice);
  void EndVoice(AudioVoice& voice, bool letFinish);
  void Watch(AudioSource& source);   // the source has voices: move them along every frame
  void Forget(AudioSource& source);  // it has none left
  void Advance(AudioSource& source, float seconds, long frame);
  void UpdateDrains(float seconds);
  uint32_t TakeDeviceVoice();
  VoiceParams ParamsFor(const AudioSource& source, const AudioVoice& voice) const;

  AudioDevice device_;
  std::vector<AudioSource*> sounding_;  // sources with voices; each removes itself before it goes
  std::vector<Draining> draining_;
  Vec3 listenerPosition_{0.0f};
  Quat listenerRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  uint64_t nextSerial_ = 1;
  int inUse_ = 0;
};

}  // namespace engine

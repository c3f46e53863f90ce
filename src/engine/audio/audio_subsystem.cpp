#include "engine/audio/audio_subsystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {
AudioSubsystem* gCurrent = nullptr;

AudioOutput Effective(AudioOutput wanted) {
  const bool headless = Engine::Exists() && Engine::Get().Config().headless;
  return wanted == AudioOutput::Device && headless ? AudioOutput::Silent : wanted;
}

// A placed sound keeps full volume within minDistance and falls off as minDistance / distance after it,
// until maxDistance, where it grows no quieter.
float DistanceGain(float distance, float minDistance, float maxDistance) {
  const float lo = std::max(minDistance, 1e-3f);
  const float hi = std::max(maxDistance, lo);
  return lo / std::clamp(distance, lo, hi);
}
}  // namespace

AudioSubsystem::AudioSubsystem(AudioOutput output) : device_(Effective(output)) { gCurrent = this; }

AudioSubsystem::~AudioSubsystem() {
  // Sources may outlive the subsystem while the engine tears down: leave them with nothing to hand back.
  for (AudioSource* source : sounding_) {
    source->voices_.clear();
    source->soundingIndex_ = -1;
  }
  if (gCurrent == this) gCurrent = nullptr;
}

AudioSubsystem* AudioSubsystem::Current() { return gCurrent; }

std::vector<float> AudioSubsystem::Render(int frames) {
  std::vector<float> out(size_t(std::max(frames, 0)) * 2);
  device_.Render(out);
  return out;
}

int AudioSubsystem::DeviceVoicesInUse() const { return inUse_; }

void AudioSubsystem::OnFrame(float) {
  // Sound runs in real time: slow motion lowers pitch through the sources, not through the clock.
  const float seconds = Time::UnscaledDelta();
  const long frame = Time::FrameCount();
  if (AudioListener* listener = AudioListener::Current()) {
    listenerPosition_ = listener->GetTransform().Position();
    listenerRotation_ = listener->GetTransform().Rotation();
  } else {
    listenerPosition_ = Vec3(0.0f);
    listenerRotation_ = IdentityQuat();
  }
  device_.SetMasterGain(AudioListener::Volume());
  // Advancing may end a source's last voice, which takes it off the list; walk a copy.
  const std::vector<AudioSource*> sounding = sounding_;
  for (AudioSource* source : sounding)
    if (source->soundingIndex_ >= 0) Advance(*source, seconds, frame);
  UpdateDrains(seconds);
  if (frame % 64 == 0) device_.CollectBuffers();
}

void AudioSubsystem::Advance(AudioSource& source, float seconds, long frame) {
  const float pitch = std::max(source.pitch, 0.0f);
  for (AudioVoice& voice : source.voices_) {
    // A voice whose clip is still being made is silent and holds its place, so the clip starts from where
    // it was asked to when it is ready.
    if (voice.device && device_.Waiting(voice.device)) {
      if (!voice.clip->Ready()) continue;
      device_.Start(voice.device, voice.clip, ParamsFor(source, voice),
                    float(voice.cursor / voice.clip->SampleRate()));
      if (voice.paused) device_.Pause(voice.device);
      voice.startFrame = frame;
    }
    if (!voice.paused && voice.startFrame != frame)
      voice.cursor += double(seconds) * pitch * voice.clip->SampleRate();
    const double frames = voice.clip->Frames();
    const bool loops = !voice.oneShot && source.loop;
    if (voice.cursor >= frames) {
      if (loops) {
        voice.cursor = std::fmod(voice.cursor, frames);
      } else {
        EndVoice(voice, true);
        continue;
      }
    }
    device_.Update(voice.device, ParamsFor(source, voice));
  }
  std::erase_if(source.voices_, [](const AudioVoice& v) { return !v.clip; });
  if (source.voices_.empty()) Forget(source);
}

void AudioSubsystem::UpdateDrains(float seconds) {
  for (Draining& d : draining_) {
    d.secondsLeft -= seconds;
    if (d.secondsLeft <= 0.0f || device_.HasFinished(d.device)) {
      device_.ReleaseVoice(d.device);
      --inUse_;
      d.device = 0;
    }
  }
  std::erase_if(draining_, [](const Draining& d) { return d.device == 0; });
}

VoiceParams AudioSubsystem::ParamsFor(const AudioSource& source, const AudioVoice& voice) const {
  VoiceParams p;
  p.pitch = std::max(source.pitch, 0.0f);
  p.loop = !voice.oneShot && source.loop;
  const float blend = Clamp01(source.spatialBlend);
  float gain = Clamp01(source.volume) * std::max(voice.volumeScale, 0.0f);
  if (blend > 0.0f) {
    const Vec3 offset =
        glm::inverse(listenerRotation_) * (source.GetTransform().Position() - listenerPosition_);
    const float distance = glm::length(offset);
    gain *= Lerp(1.0f, DistanceGain(distance, source.minDistance, source.maxDistance), blend);
    if (distance > 1e-4f) {
      const Vec3 towards = glm::mix(kForward, offset / distance, blend);
      if (glm::length(towards) > 1e-4f) p.direction = glm::normalize(towards);
    }
  }
  p.gain = gain;
  return p;
}

uint32_t AudioSubsystem::TakeDeviceVoice() {
  if (!device_.IsOpen()) return 0;
  if (uint32_t id = device_.AcquireVoice()) return id;
  // The pool is spent: take the voice of the oldest sound that is finishing, else of the oldest one-shot.
  if (!draining_.empty()) {
    const uint32_t id = draining_.front().device;
    draining_.erase(draining_.begin());
    device_.ReleaseVoice(id);
    --inUse_;
    return device_.AcquireVoice();
  }
  AudioVoice* oldest = nullptr;
  for (AudioSource* source : sounding_)
    for (AudioVoice& v : source->voices_)
      if (v.oneShot && v.device && (!oldest || v.serial < oldest->serial)) oldest = &v;
  if (!oldest) return 0;
  device_.ReleaseVoice(oldest->device);  // it plays on silently, so its timing stays right
  oldest->device = 0;
  --inUse_;
  return device_.AcquireVoice();
}

void AudioSubsystem::StartVoice(AudioSource& source, AudioVoice& voice) {
  voice.serial = nextSerial_++;
  voice.startFrame = Time::FrameCount();
  if (!voice.device) {
    voice.device = TakeDeviceVoice();
    if (voice.device) ++inUse_;
  }
  if (voice.device) {
    device_.Start(voice.device, voice.clip, ParamsFor(source, voice),
                  float(voice.cursor / voice.clip->SampleRate()));
  }
  Watch(source);
}

void AudioSubsystem::EndVoice(AudioVoice& voice, bool letFinish) {
  if (voice.device) {
    if (letFinish) {
      draining_.push_back({voice.device, voice.clip, kDrainSeconds});
    } else {
      device_.ReleaseVoice(voice.device);
      --inUse_;
    }
  }
  voice.device = 0;
  voice.clip.reset();  // marks it ended; the source sweeps it out
}

void AudioSubsystem::Watch(AudioSource& source) {
  if (source.soundingIndex_ >= 0) return;
  source.soundingIndex_ = int(sounding_.size());
  sounding_.push_back(&source);
}

void AudioSubsystem::Forget(AudioSource& source) {
  const int i = source.soundingIndex_;
  if (i < 0) return;
  sounding_[size_t(i)] = sounding_.back();
  sounding_[size_t(i)]->soundingIndex_ = i;
  sounding_.pop_back();
  source.soundingIndex_ = -1;
}

}  // namespace engine

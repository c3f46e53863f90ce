#include "engine/audio/audio_clip.h"

#include "engine/base/log.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Make(std::string name, std::vector<float> samples, int channels,
                                           int sampleRate) {
  auto clip = std::shared_ptr<AudioClip>(new AudioClip());
  clip->name_ = std::move(name);
  if ((channels != 1 && channels != 2) || sampleRate <= 0) {
    LogError("AudioClip \"{}\": needs 1 or 2 channels and a positive sample rate (got {} and {})",
             clip->name_, channels, sampleRate);
    return clip;
  }
  samples.resize(samples.size() - samples.size() % size_t(channels));  // whole frames only
  clip->channels_ = channels;
  clip->sampleRate_ = sampleRate;
  clip->frames_ = int(samples.size() / size_t(channels));
  clip->samples_ = std::move(samples);
  return clip;
}

}  // namespace engine

/*
 * Holds a sound's samples, either given at once or rendered on first need. A deferred clip fixes
 * its frame count up front; Samples() later renders it on the calling thread or collects the
 * result of a worker that MakeAhead() started. `mutex_` guards that handover, and `ready_` lets
 * later readers skip the lock.
 */
#include "engine/audio/audio_clip.h"

#include <chrono>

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
  // 7 stereo samples are cut to 6, which gives 3 frames.
  samples.resize(samples.size() - samples.size() % size_t(channels));  // whole frames only
  clip->channels_ = channels;
  clip->sampleRate_ = sampleRate;
  clip->frames_ = int(samples.size() / size_t(channels));
  clip->samples_ = std::move(samples);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::MakeDeferred(std::string name, int frames, int channels, int sampleRate,
                                                   std::function<std::vector<float>()> render) {
  auto clip = Make(std::move(name), {}, channels, sampleRate);
  if (clip->channels_ != channels || frames <= 0 || !render) return clip;
  clip->frames_ = frames;
  clip->render_ = std::move(render);
  clip->ready_ = false;
  return clip;
}

std::span<const float> AudioClip::Samples() const {
  if (ready_.load(std::memory_order_acquire)) return samples_;
  std::lock_guard lock(mutex_);
  // Checked again under the lock, because another thread may have finished the clip during the
  // wait.
  if (!ready_.load(std::memory_order_relaxed)) {
    samples_ = making_.valid() ? making_.get() : render_();
    render_ = nullptr;
    Fit();
    // Set last, so a reader that sees it true without the lock also sees the fitted samples.
    ready_.store(true, std::memory_order_release);
  }
  return samples_;
}

void AudioClip::MakeAhead() const {
  std::lock_guard lock(mutex_);
  if (ready_.load(std::memory_order_relaxed) || making_.valid()) return;
  // Forced onto its own thread: a deferred launch would never report ready to the zero wait in
  // Ready().
  making_ = std::async(std::launch::async, std::move(render_));
  render_ = nullptr;
}

bool AudioClip::Ready() const {
  if (ready_.load(std::memory_order_acquire)) return true;
  {
    // The scope ends the lock before Samples() takes it. Polling starts no work: without a worker
    // the answer stays false until Samples() has run.
    std::lock_guard lock(mutex_);
    if (!making_.valid() || making_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
      return false;
  }
  Samples();  // takes the worker's samples, which no longer makes anyone wait
  return true;
}

void AudioClip::Fit() const {
  const size_t expected = size_t(frames_) * size_t(channels_);
  if (samples_.size() == expected) return;
  LogError("AudioClip \"{}\": made {} samples where its length promised {}; it is cut or padded to fit",
           name_, samples_.size(), expected);
  // 100 stereo frames expect 200 samples, so 190 gain 10 zeros.
  samples_.resize(expected, 0.0f);
}

}  // namespace engine

#pragma once
// A sound made by code: PCM samples, mono or stereo, at a sample rate. Clips are shared and never change
// once made, so any number of sources may play one at the same time.
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // A clip from interleaved samples in -1..1 (one channel, or two as left, right). A channel count other
  // than 1 or 2, or a rate that is not positive, is a logged error and gives an empty clip.
  static std::shared_ptr<AudioClip> Make(std::string name, std::vector<float> samples, int channels,
                                         int sampleRate);
  // A clip of a known length whose samples `render` makes the first time they are asked for. Long sounds
  // made by code (songs) then cost nothing at launch, nor ever in a run without a sound device.
  static std::shared_ptr<AudioClip> MakeDeferred(std::string name, int frames, int channels, int sampleRate,
                                                 std::function<std::vector<float>()> render);

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  int SampleRate() const { return sampleRate_; }
  int Frames() const { return frames_; }  // samples per channel
  float Length() const { return sampleRate_ > 0 ? float(frames_) / float(sampleRate_) : 0.0f; }  // seconds
  std::span<const float> Samples() const;  // interleaved; made now (or waited for) if they were deferred
  // Starts making deferred samples on a worker thread, so that whoever plays a long sound need not wait
  // for all of it; Samples() then waits for the worker. Nothing to do for a clip that is made or making.
  void MakeAhead() const;
  // The samples are made: Samples() returns at once.
  bool Ready() const;

 private:
  AudioClip() = default;
  std::string name_;
  void Fit() const;           // holds the samples to the promised length
  mutable std::mutex mutex_;  // guards everything below but `ready_`
  mutable std::vector<float> samples_;
  mutable std::function<std::vector<float>()> render_;  // set while the samples are still to be made
  mutable std::future<std::vector<float>> making_;      // valid while a worker makes them
  mutable std::atomic<bool> ready_{true};
  int channels_ = 1;
  int sampleRate_ = 44100;
  int frames_ = 0;
};

}  // namespace engine

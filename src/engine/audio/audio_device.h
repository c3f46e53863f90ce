#pragma once
// The sound device behind the audio subsystem: a real output, a loopback device that renders on request
// (for tests), or none. Keeps a pool of voices (device sources) and one device buffer per clip in use.
// Only the audio subsystem talks to it; everything here is a no-op while no device is open.
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/math.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace engine {

class AudioClip;

// Where sound goes.
enum class AudioOutput {
  Device,    // the system's default output; silent when there is none
  Loopback,  // rendered on request with AudioDevice::Render, for tests
  Silent,    // no device at all: state and timing still run
};

// How one device voice sounds right now.
struct VoiceParams {
  float gain = 1.0f;
  float pitch = 1.0f;
  Vec3 direction{0.0f, 0.0f, 1.0f};  // from the listener, in its own space (x right, y up, z forward)
  bool loop = false;
};

class AudioDevice {
 public:
  static constexpr int kMaxVoices = 48;            // device sources; one-shots beyond this steal the oldest
  static constexpr int kLoopbackRate = 48000;      // frames per second of a loopback device
  static constexpr float kMinDevicePitch = 1e-3f;  // the device refuses a pitch of 0
  // Looping clips still to be made that are longer than this (songs) are made on a worker thread while
  // the game goes on, and their voices start when they are ready; the rest (effects, a few milliseconds
  // each) are made at once, so that a shot or a blast sounds in the frame it happens.
  static constexpr float kMakeAheadSeconds = 2.0f;

  explicit AudioDevice(AudioOutput wanted);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // What is open: a Device request without hardware ends up Silent.
  AudioOutput Output() const { return output_; }
  bool IsOpen() const { return context_ != nullptr; }

  // Mixes `stereo.size() / 2` frames of interleaved float stereo from a loopback device; zeros otherwise.
  void Render(std::span<float> stereo);

  void SetMasterGain(float gain);

  // A free device voice, or 0 when the pool is spent or no device is open.
  uint32_t AcquireVoice();
  // Stops the voice, detaches its clip and returns it to the pool.
  void ReleaseVoice(uint32_t voice);
  // Starts `clip` on a voice from `offsetSeconds`; a song still to be made leaves the voice waiting.
  void Start(uint32_t voice, const std::shared_ptr<const AudioClip>& clip, const VoiceParams& params,
             float offsetSeconds);
  void Update(uint32_t voice, const VoiceParams& params);
  void Pause(uint32_t voice);
  void Resume(uint32_t voice);
  void Seek(uint32_t voice, float offsetSeconds);
  // The voice's clip is being made: Start it again once the clip is ready.
  bool Waiting(uint32_t voice) const { return waiting_.contains(voice); }
  // The device has played the voice to its end (or it never started). A waiting voice has not finished.
  bool HasFinished(uint32_t voice) const;

  // Frees the device buffers of clips that nobody holds any more.
  void CollectBuffers();
  int BufferCount() const { return int(buffers_.size()); }

 private:
  struct Buffer {
    std::weak_ptr<const AudioClip> clip;
    uint32_t id = 0;
  };
  bool OpenDevice();
  bool OpenLoopback();
  bool MakeContext(const int* attributes);
  uint32_t BufferFor(const std::shared_ptr<const AudioClip>& clip);

  AudioOutput output_ = AudioOutput::Silent;
  ALCdevice_struct* device_ = nullptr;
  ALCcontext_struct* context_ = nullptr;
  void (*render_)(ALCdevice_struct*, void*, int) = nullptr;
  std::vector<uint32_t> allVoices_;   // every device source made so far
  std::vector<uint32_t> freeVoices_;  // those not in use
  std::unordered_map<const AudioClip*, Buffer> buffers_;
  std::unordered_set<uint32_t> waiting_;  // voices whose clips are being made
};

}  // namespace engine

/*
 * Drives OpenAL on behalf of the audio subsystem. The constructor opens a device and makes its
 * context current; while `context_` is null the voice calls return early, and 0 stands for no
 * voice. AcquireVoice and ReleaseVoice move OpenAL sources out of and back into `freeVoices_`.
 * Start attaches a clip through BufferFor, which keeps one 16-bit buffer per live clip for all its
 * voices. A long looping clip that is not made yet leaves its voice silent in `waiting_` until
 * Start is called again.
 */
#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"

namespace engine {
namespace {

// Opening the default output on a machine without sound hardware makes the system's sound libraries print
// pages of complaints, so first look for something to play on: a sound card or a sound server's socket.
bool SoundOutputLikely() {
  namespace fs = std::filesystem;
  // With an error code, a missing /dev/snd gives an empty loop and the answer false instead of an
  // exception.
  std::error_code ec;
  if (std::getenv("PULSE_SERVER")) return true;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
    for (const char* socket : {"pulse/native", "pipewire-0"})
      if (fs::exists(fs::path(runtime) / socket, ec)) return true;
  }
  for (const auto& entry : fs::directory_iterator("/dev/snd", ec)) {
    const std::string name = entry.path().filename().string();
    // For example pcmC0D0p passes, while pcmC0D0c, a capture device, does not.
    if (name.starts_with("pcm") && name.ends_with("p")) return true;  // a playback device
  }
  return false;
}

// The device's space looks down -z; ours looks down +z.
void SetDirection(ALuint source, Vec3 d) { alSource3f(source, AL_POSITION, d.x, d.y, -d.z); }

// Clamping comes first because 1.5 would scale to 49150.5, beyond 16 bits; 1 gives 32767 and -1
// gives -32767.
int16_t ToPcm16(float s) { return int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)); }

}  // namespace

AudioDevice::AudioDevice(AudioOutput wanted) {
  // The last 0 keeps a log level that the environment already sets.
  setenv("ALSOFT_LOGLEVEL", "0", 0);  // the library's own lines; what matters is logged here
  bool open = false;
  if (wanted == AudioOutput::Device) open = OpenDevice();
  if (wanted == AudioOutput::Loopback) open = OpenLoopback();
  output_ = open ? wanted : AudioOutput::Silent;
  if (wanted != AudioOutput::Silent && !open) Log("Audio: no sound device, the game runs silent");
  if (open) alDistanceModel(AL_NONE);  // distance fading is the subsystem's, alike with and without sound
}

AudioDevice::~AudioDevice() {
  if (!context_) return;
  // Order matters: OpenAL will not delete a buffer still attached to a source, so voices go before
  // buffers. The context must stop being current before it is destroyed, and the device closes
  // last.
  if (!allVoices_.empty()) {
    alSourceStopv(ALsizei(allVoices_.size()), allVoices_.data());
    alDeleteSources(ALsizei(allVoices_.size()), allVoices_.data());
  }
  for (auto& [key, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

bool AudioDevice::OpenDevice() {
  if (!SoundOutputLikely()) return false;
  device_ = alcOpenDevice(nullptr);
  if (!device_) return false;
  if (MakeContext(nullptr)) {
    Log("Audio: playing on \"{}\"", alcGetString(device_, ALC_DEVICE_SPECIFIER));
    return true;
  }
  alcCloseDevice(device_);
  device_ = nullptr;
  return false;
}

bool AudioDevice::OpenLoopback() {
  // A null device asks about the library itself, since no device is open yet.
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
  auto open =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!open || !render) return false;
  device_ = open(nullptr);
  if (!device_) return false;
  // Pairs of name and value, ended by 0. They fix the mix to float stereo, the layout Render hands
  // over.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               kLoopbackRate,
                               ALC_HRTF_SOFT,
                               ALC_FALSE,
                               0};
  if (MakeContext(attributes)) {
    // Set only once the context stands, so a non-null `render_` tells Render that a loopback
    // device is ready.
    render_ = render;
    return true;
  }
  alcCloseDevice(device_);
  device_ = nullptr;
  return false;
}

// On failure `context_` is null again, but `device_` stays open and the caller must close it.
bool AudioDevice::MakeContext(const int* attributes) {
  context_ = alcCreateContext(device_, attributes);
  if (context_ && alcMakeContextCurrent(context_)) return true;
  if (context_) alcDestroyContext(context_);
  context_ = nullptr;
  return false;
}

void AudioDevice::Render(std::span<float> stereo) {
  if (!render_) {
    std::fill(stereo.begin(), stereo.end(), 0.0f);
    return;
  }
  // The count is in frames: 960 floats are 480 frames, or 10 ms at kLoopbackRate.
  render_(device_, stereo.data(), int(stereo.size() / 2));
}

void AudioDevice::SetMasterGain(float gain) {
  if (context_) alListenerf(AL_GAIN, std::max(gain, 0.0f));
}

// Sources are made one at a time on demand, up to kMaxVoices, and released ones are reused first.
uint32_t AudioDevice::AcquireVoice() {
  if (!context_) return 0;
  if (freeVoices_.empty()) {
    if (int(allVoices_.size()) >= kMaxVoices) return 0;
    ALuint id = 0;
    // Clears any earlier error, so that the check below sees only what alGenSources reports.
    alGetError();
    alGenSources(1, &id);
    if (alGetError() != AL_NO_ERROR || id == 0) return 0;  // the device has no more to give
    alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);            // every voice is placed relative to the listener
    allVoices_.push_back(id);
    freeVoices_.push_back(id);
  }
  const uint32_t id = freeVoices_.back();
  freeVoices_.pop_back();
  return id;
}

void AudioDevice::ReleaseVoice(uint32_t voice) {
  if (!context_ || voice == 0) return;
  // Stopping must come first, as OpenAL refuses to change the buffer of a playing or paused
  // source. Release a voice once per acquire: a second call would list it twice and hand it to two
  // sounds.
  alSourceStop(voice);
  alSourcei(voice, AL_BUFFER, 0);
  waiting_.erase(voice);
  freeVoices_.push_back(voice);
}

void AudioDevice::Start(uint32_t voice, const std::shared_ptr<const AudioClip>& clip,
                        const VoiceParams& params, float offsetSeconds) {
  if (!context_ || voice == 0 || !clip) return;
  alSourceStop(voice);
  // An unmade looping clip of 3 seconds waits here; one of 1.5 seconds, or one that does not loop,
  // is made on the spot in BufferFor. The offset is not kept while waiting, so the later Start
  // must pass it again.
  if (!clip->Ready() && params.loop && clip->Length() > kMakeAheadSeconds) {
    clip->MakeAhead();
    alSourcei(voice, AL_BUFFER, 0);
    Update(voice, params);
    waiting_.insert(voice);
    return;
  }
  waiting_.erase(voice);
  alSourcei(voice, AL_BUFFER, ALint(BufferFor(clip)));
  Update(voice, params);
  // Set before playing, so that nothing is heard from the clip's beginning.
  if (offsetSeconds > 0.0f) alSourcef(voice, AL_SEC_OFFSET, offsetSeconds);
  alSourcePlay(voice);
}

void AudioDevice::Update(uint32_t voice, const VoiceParams& params) {
  if (!context_ || voice == 0) return;
  alSourcef(voice, AL_GAIN, std::max(params.gain, 0.0f));
  // A pitch of 0 becomes 0.001, so the voice creeps along rather than keeping its previous pitch.
  alSourcef(voice, AL_PITCH, std::max(params.pitch, kMinDevicePitch));
  alSourcei(voice, AL_LOOPING, params.loop ? AL_TRUE : AL_FALSE);
  SetDirection(voice, params.direction);
}

void AudioDevice::Pause(uint32_t voice) {
  if (context_ && voice) alSourcePause(voice);
}

void AudioDevice::Resume(uint32_t voice) {
  if (!context_ || voice == 0) return;
  ALint state = 0;
  alGetSourcei(voice, AL_SOURCE_STATE, &state);
  // The check is needed because alSourcePlay on a source that is already playing starts it over,
  // and on a stopped one would play it again.
  if (state == AL_PAUSED) alSourcePlay(voice);  // plays on from where it was paused
}

void AudioDevice::Seek(uint32_t voice, float offsetSeconds) {
  if (context_ && voice) alSourcef(voice, AL_SEC_OFFSET, std::max(offsetSeconds, 0.0f));
}

bool AudioDevice::HasFinished(uint32_t voice) const {
  if (!context_ || voice == 0) return true;
  // Must precede the state query: a waiting voice is not playing on the device and would look
  // finished. A paused voice does not count as finished either.
  if (Waiting(voice)) return false;
  ALint state = 0;
  alGetSourcei(voice, AL_SOURCE_STATE, &state);
  return state == AL_STOPPED || state == AL_INITIAL;
}

// Buffers are keyed by clip address, and the weak pointer tells whether that address still belongs
// to the same clip without keeping the clip alive.
uint32_t AudioDevice::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
  auto it = buffers_.find(clip.get());
  if (it != buffers_.end()) {
    if (!it->second.clip.expired()) return it->second.id;
    alDeleteBuffers(1, &it->second.id);  // a new clip at the address of a gone one
    buffers_.erase(it);
  }
  // Samples() makes deferred samples now or waits for the worker, so this call can block.
  std::vector<int16_t> pcm(clip->Samples().size());
  std::transform(clip->Samples().begin(), clip->Samples().end(), pcm.begin(), ToPcm16);
  ALuint id = 0;
  alGenBuffers(1, &id);
  alBufferData(id, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
               ALsizei(pcm.size() * sizeof(int16_t)), clip->SampleRate());
  buffers_[clip.get()] = {clip, id};
  return id;
}

void AudioDevice::CollectBuffers() {
  // A clip that nobody holds plays on no voice either: voices keep their clip alive while they play.
  for (auto it = buffers_.begin(); it != buffers_.end();) {
    if (it->second.clip.expired()) {
      alDeleteBuffers(1, &it->second.id);
      // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
      it = buffers_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine

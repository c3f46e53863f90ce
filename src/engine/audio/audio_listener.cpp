/*
 * Keeps enabled listeners in the order they were enabled, beside one volume shared by all.
 * Disabling or destroying a listener removes it, so when the front one goes, Current moves on to
 * the next.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>
#include <vector>

#include "engine/base/math.h"

namespace engine {
namespace {
std::vector<AudioListener*>& ActiveListeners() {
  static std::vector<AudioListener*> active;
  return active;
}
float gVolume = 1.0f;

void Forget(AudioListener* listener) { std::erase(ActiveListeners(), listener); }
}  // namespace

AudioListener::~AudioListener() { Forget(this); }

void AudioListener::SetVolume(float volume) { gVolume = Clamp01(volume); }
float AudioListener::Volume() { return gVolume; }
int AudioListener::ActiveCount() { return int(ActiveListeners().size()); }
AudioListener* AudioListener::Current() {
  return ActiveListeners().empty() ? nullptr : ActiveListeners().front();
}

void AudioListener::OnEnable() {
  // Enabling twice must not list a listener twice, or ActiveCount would be too high.
  if (std::find(ActiveListeners().begin(), ActiveListeners().end(), this) == ActiveListeners().end())
    ActiveListeners().push_back(this);
}

void AudioListener::OnDisable() { Forget(this); }

}  // namespace engine

#pragma once
// The ears of the game: placed sounds are heard from the first active listener's object. The global volume
// scales every sound and is kept even while no listener exists.
#include "engine/scene/component.h"

namespace engine {

class AudioListener final : public Component {
 public:
  AudioListener() = default;
  AudioListener(const AudioListener&) = default;
  ~AudioListener() override;

  static void SetVolume(float volume);  // 0..1; 0 silences everything
  static float Volume();
  static int ActiveCount();         // listeners that are enabled on active objects
  static AudioListener* Current();  // the one that hears; the first enabled, or null

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine

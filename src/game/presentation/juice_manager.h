#pragma once
// JuiceManager: the flourish of the menu scene when the player starts a stage. The stage map goes, the
// camera jumps to one of four poses of the current gun and punches its field of view in and out, the music
// stops and the gun's loading sounds play for its variant.
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class Object;
}  // namespace engine

namespace game {

class JuiceManager : public engine::Component {
 public:
  using Clips = std::vector<std::shared_ptr<engine::AudioClip>>;
  using Poses = std::vector<engine::Handle<engine::Object>>;

  engine::Handle<engine::Camera> cam;  // the menu camera
  float camFov = 60.0f;                // its field of view when the component starts
  engine::Handle<engine::AudioSource> audioSrc;
  engine::Handle<engine::Object> MenuStages;     // the stage map screen
  Poses camPos_A, camPos_B, camPos_C, camPos_D;  // camera poses, each indexed by gun number
  std::shared_ptr<engine::AudioClip> sfx_rumble, sfx_load;
  Clips gunLoadSounds, variant1_LoadSounds, variant2_LoadSounds;  // by gun number

  void OnStart() override;
  void OnDisable() override;
  // The menu hub calls it as it starts a stage.
  void Juice_StartingGame();
  void HideTopBar();  // delayed call: the top bar slides away once the flourish is under way

 private:
  void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip);
  void PlayGunClip(const Clips& clips, int gun);
};

// An empty marker that menu scenes carry; it does nothing.
class JuiceTweens : public engine::Component {};

}  // namespace game

#pragma once
// Stage_Waves: up to four waves of targets shown in turn. When the universal hits reach the current
// wave's total, the next wave's object is shown NextWaveTimer seconds later and the count starts again.
// Wave 1 is shown by the scene; the second wave always follows the first. Winning is left to a quota
// checker of the scene.
#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Object;
}

namespace game {

class sceneManager;

class Stage_Waves final : public engine::Component {
 public:
  engine::Handle<game::sceneManager> sceneManager;  // the stage controller (scene-set)
  int32_t TotalWaves = 2;                           // waves 3 and 4 come only when this allows them
  int32_t waveNum = 1;                              // the wave being played
  int32_t TargetsTotalWaves1 = 5;                   // universal hits that end each wave
  int32_t TargetsTotalWaves2 = 5;
  int32_t TargetsTotalWaves3 = 5;
  int32_t TargetsTotalWaves4 = 5;
  engine::Handle<engine::Object> Object_Wave1;  // each wave's targets
  engine::Handle<engine::Object> Object_Wave2;
  engine::Handle<engine::Object> Object_Wave3;
  engine::Handle<engine::Object> Object_Wave4;
  float NextWaveTimer = 2.0f;  // game seconds from a wave's end to the next wave's targets

  void OnStart() override;
  void OnFrame() override;

  // Delayed calls: show the wave's targets.
  void SetWave2();
  void SetWave3();
  void SetWave4();
};

}  // namespace game

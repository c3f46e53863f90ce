/*
 * Moves through the waves by comparing the controller's universal hits with the current wave's
 * total each frame. waveNum picks the comparison to make, and a delayed call then activates the
 * next wave's object.
 */
#include "game/stage/scripts/stage_waves.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "game/stage/scene_manager.h"

namespace game {
namespace {

void Show(const engine::Handle<engine::Object>& wave) {
  if (engine::Object* o = wave.Get()) o->SetActive(true);
}

}  // namespace

void Stage_Waves::OnStart() {
  if (!sceneManager) {
    engine::LogError("Stage_Waves on \"{}\" has no sceneManager: set it to the stage's controller",
                     GetObject().Name());
    SetEnabled(false);
  }
}

void Stage_Waves::OnFrame() {
  game::sceneManager* controller = sceneManager.Get();
  if (!controller) return;
  int32_t& hits = controller->targetHit_universal;
  if (waveNum == 1 && hits >= TargetsTotalWaves1) {
    // waveNum moves on before the delay, so the call is scheduled once. The count is zeroed at
    // once too, so hits landing during NextWaveTimer already count for wave 2.
    waveNum = 2;
    Invoke<&Stage_Waves::SetWave2>("SetWave2", NextWaveTimer);
    hits = 0;
  } else if (waveNum == 2 && hits >= TargetsTotalWaves2 && TotalWaves >= 3) {
    waveNum = 3;
    Invoke<&Stage_Waves::SetWave3>("SetWave3", NextWaveTimer);
    hits = 0;
  } else if (waveNum == 3 && hits >= TargetsTotalWaves3 && TotalWaves >= 4) {
    waveNum = 4;
    Invoke<&Stage_Waves::SetWave4>("SetWave4", NextWaveTimer);
    hits = 0;
  }
}

void Stage_Waves::SetWave2() { Show(Object_Wave2); }
void Stage_Waves::SetWave3() { Show(Object_Wave3); }
void Stage_Waves::SetWave4() { Show(Object_Wave4); }

}  // namespace game

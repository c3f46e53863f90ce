/*
 * Raises random groups of pop-up targets as the stage's hit count climbs. Each physics step
 * compares the controller's targetHit_popup with the win total and with the trigger of the wave
 * that phase points at. A due wave becomes a routine of its own, which sleeps for the wave's wait
 * and then draws targets by index, so the waits of successive waves can overlap.
 */
#include "game/stage/scripts/popup_wave_scripts.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "game/stage/scene_manager.h"
#include "game/targets/popups_gongs_buttons.h"

namespace game {
namespace {

// ---- the wave tables: trigger, targets raised, wait ----
constexpr PopupWave kColtJ5[] = {{0, 1, 0.1f}, {1, 1, 0.5f}, {2, 2, 0.5f}, {4, 2, 0.5f},
                                 {6, 2, 2.5f}, {8, 3, 0.5f}, {11, 1, 0.4f}};
// In every table here a trigger equals the sum of the counts before it, so a wave comes due once
// there are as many hits as the earlier waves have targets.
constexpr PopupWave kColtJ6[] = {{0, 1, 0.1f}, {1, 1, 0.5f}, {2, 1, 0.5f},  {3, 1, 0.5f},
                                 {4, 1, 0.5f}, {5, 1, 0.5f}, {6, 1, 2.5f},  {7, 1, 0.5f},
                                 {8, 1, 0.5f}, {9, 1, 0.5f}, {10, 1, 0.5f}, {11, 1, 0.5f}};
constexpr PopupWave kM14J13[] = {{0, 1, 1.0f}, {1, 1, 0.9f}, {2, 2, 0.8f}, {4, 2, 0.7f},
                                 {6, 2, 0.6f}, {8, 3, 0.5f}, {11, 1, 0.4f}};
constexpr PopupWave kHunterJ14[] = {{0, 1, 2.0f}, {1, 2, 1.9f}, {3, 3, 1.7f}};
constexpr PopupWave kM4S4[] = {{0, 1, 1.0f}, {1, 2, 0.9f}, {3, 1, 0.8f},  {4, 1, 0.7f},  {5, 3, 0.6f},
                               {8, 1, 0.5f}, {9, 4, 0.4f}, {13, 1, 0.4f}, {14, 1, 0.4f}, {15, 1, 0.4f}};
constexpr PopupWave kM4S5[] = {{0, 1, 1.0f}, {1, 1, 0.4f}, {2, 1, 0.4f},  {3, 1, 0.4f},
                               {4, 1, 0.4f}, {5, 1, 0.4f}, {6, 1, 0.4f},  {7, 1, 0.4f},
                               {8, 1, 0.4f}, {9, 1, 0.4f}, {10, 1, 0.4f}, {11, 1, 0.4f}};
constexpr PopupWave kMicroJ15[] = {{0, 4, 0.2f},  {4, 6, 0.2f},  {10, 5, 0.2f}, {15, 6, 0.2f},
                                   {21, 5, 0.2f}, {26, 6, 0.2f}, {32, 8, 0.2f}};
// The running sum shows in the triggers: 4 + 6 + 5 = 15 releases the fourth wave, and 15 + 8 = 23
// the fifth.
constexpr PopupWave kMicroJ16[] = {{0, 4, 0.2f},  {4, 6, 0.2f},  {10, 5, 2.5f}, {15, 8, 0.2f},
                                   {23, 3, 2.5f}, {26, 8, 0.2f}, {34, 15, 2.5f}};
constexpr PopupWave kUspJ11[] = {{0, 1, 1.0f}, {1, 1, 0.9f}, {2, 2, 0.8f}, {4, 2, 0.7f},
                                 {6, 2, 0.6f}, {8, 3, 0.5f}, {11, 1, 0.4f}};
constexpr PopupWave kUspJ13[] = {{0, 1, 1.0f}, {1, 1, 0.9f}, {2, 2, 0.7f}, {4, 2, 0.6f},
                                 {6, 2, 0.5f}, {8, 4, 0.3f}, {12, 2, 2.0f}};
constexpr PopupWave kUspJ17[] = {{0, 2, 1.0f},  {2, 2, 0.9f},  {4, 3, 0.7f}, {7, 3, 0.6f},
                                 {10, 2, 0.5f}, {12, 2, 0.3f}, {14, 2, 0.2f}};

}  // namespace

// The base class keeps a span, not a copy, so a table must outlive its script; these have static
// storage.
stage_colt_j5::stage_colt_j5() : PopupWaveScript(kColtJ5, 12) {}
stage_colt_j6::stage_colt_j6() : PopupWaveScript(kColtJ6, 12) {}
stage_m14_j13::stage_m14_j13() : PopupWaveScript(kM14J13, 12) {}
stage_hunter_j14::stage_hunter_j14() : PopupWaveScript(kHunterJ14, 8) {}
stage_m4_s4::stage_m4_s4() : PopupWaveScript(kM4S4, 16) {}
stage_m4_s5::stage_m4_s5() : PopupWaveScript(kM4S5, 16) {}
stage_micro_j15::stage_micro_j15() : PopupWaveScript(kMicroJ15, 16) {}
stage_micro_j16::stage_micro_j16() : PopupWaveScript(kMicroJ16, 16) {}
stage_usp_j11::stage_usp_j11() : PopupWaveScript(kUspJ11, 12) {}
stage_usp_j13::stage_usp_j13() : PopupWaveScript(kUspJ13, 12) {}
stage_usp_j17::stage_usp_j17() : PopupWaveScript(kUspJ17, 16) {}

// A missing controller switches the script off, since there would be no hit count to read. An
// empty target list is only reported: the waves still run, but shrink to nothing.
void PopupWaveScript::OnStart() {
  if (!sceneManager) {
    engine::LogError("{} on \"{}\" has no sceneManager: set it to the stage's controller", Type().name,
                     GetObject().Name());
    SetEnabled(false);
  } else if (targets.empty()) {
    engine::LogError("{} on \"{}\" has no targets: give it the stage's pop-up targets", Type().name,
                     GetObject().Name());
  }
}

void PopupWaveScript::OnPhysicsStep() {
  game::sceneManager* controller = sceneManager.Get();
  if (!controller || !controller->live || !live) return;
  const int32_t hits = controller->targetHit_popup;
  if (hits >= targetTotal) {
    controller->stageEnd(true);
    live = false;
  }
  // A wave is released on reaching or passing its trigger, so that two targets knocked down in one
  // step cannot leave the table waiting for a count that has gone by.
  if (phase >= 0 && phase < static_cast<int32_t>(waves_.size()) && hits >= waves_[phase].trigger) {
    const PopupWave& wave = waves_[phase];
    // phase moves on before the wait begins, or the same wave would start again on the next step.
    // One step releases one wave at most: in kColtJ5, 4 hits with phase at 2 start the third wave
    // now and the fourth on the next step.
    ++phase;
    StartRoutine(popupRandomTargets(wave.count, wave.wait));
  }
}

engine::Routine PopupWaveScript::popupRandomTargets(int32_t num, float wait) {
  co_await engine::WaitSeconds{wait};
  // The list is measured after the wait. With 3 targets, a wave of 5 and a wait of 0.5, the
  // routine restarts with 4 and then with 3, so the targets rise after 1.5 seconds.
  const int32_t available = static_cast<int32_t>(targets.size());
  if (available < num) {
    StartRoutine(popupRandomTargets(num - 1, wait));
    co_return;
  }
  engine::Random& rng = engine::Engine::Get().Rng();
  std::vector<int32_t> drawn;
  // The size check above guarantees enough different indexes; without it this loop could never
  // finish.
  while (static_cast<int32_t>(drawn.size()) < num) {
    const int32_t index = rng.Range(0, available);
    if (std::find(drawn.begin(), drawn.end(), index) != drawn.end()) continue;  // taken: draw again
    // The index is used up before its handle is looked at, so an empty entry makes the wave one
    // target smaller instead of being redrawn.
    drawn.push_back(index);
    if (PopupTargetBase* target = targets[index].Get()) target->popUpTarget();
  }
}

}  // namespace game

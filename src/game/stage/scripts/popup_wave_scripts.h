#pragma once
// The pop-up wave stages: hinged pop-up targets rise in small random waves, each released once the
// pop-up hits reach its trigger and raised after its wait; the stage is won at the script's hit total.
// Every stage has a script of its own, named after gun and stage key; they share one mechanism and differ
// only in their wave table and default total. They never fail a stage: that is the controller's.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace game {

class PopupTargetBase;
class sceneManager;

// One wave of a table: released when the pop-up hits reach `trigger`, it raises `count` targets after
// `wait` game seconds.
struct PopupWave {
  int32_t trigger;
  int32_t count;
  float wait;
};

// The mechanism every pop-up wave stage shares.
class PopupWaveScript : public engine::Component {
 public:
  engine::Handle<game::sceneManager> sceneManager;       // the stage controller (scene-set)
  int32_t targetTotal = 0;                               // pop-up hits that win the stage
  bool live = true;                                      // cleared once it has won the stage
  std::vector<engine::Handle<PopupTargetBase>> targets;  // every target a wave may raise (scene-set)
  int32_t phase = 0;                                     // the next wave of the table

  void OnStart() override;
  void OnPhysicsStep() override;
  // Raises `num` distinct random targets after `wait` seconds; a wave larger than the target list
  // shrinks by one per further wait until it fits.
  engine::Routine popupRandomTargets(int32_t num, float wait);
  // The script's wave table.
  std::span<const PopupWave> Waves() const { return waves_; }

 protected:
  PopupWaveScript(std::span<const PopupWave> waves, int32_t total) : targetTotal(total), waves_(waves) {}

 private:
  std::span<const PopupWave> waves_;
};

// clang-format off
class stage_colt_j5 final : public PopupWaveScript { public: stage_colt_j5(); };
class stage_colt_j6 final : public PopupWaveScript { public: stage_colt_j6(); };
class stage_m14_j13 final : public PopupWaveScript { public: stage_m14_j13(); };
class stage_hunter_j14 final : public PopupWaveScript { public: stage_hunter_j14(); };
class stage_m4_s4 final : public PopupWaveScript { public: stage_m4_s4(); };
class stage_m4_s5 final : public PopupWaveScript { public: stage_m4_s5(); };
class stage_micro_j15 final : public PopupWaveScript { public: stage_micro_j15(); };
class stage_micro_j16 final : public PopupWaveScript { public: stage_micro_j16(); };
class stage_usp_j11 final : public PopupWaveScript { public: stage_usp_j11(); };
class stage_usp_j13 final : public PopupWaveScript { public: stage_usp_j13(); };
class stage_usp_j17 final : public PopupWaveScript { public: stage_usp_j17(); };
// clang-format on

}  // namespace game

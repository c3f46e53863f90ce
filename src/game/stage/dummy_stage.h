#pragma once
// Stages against enemy dummies advance in phases: groups of enemies are switched on in turn, and the
// stage's own animation carries the player or the scenery from one position to the next. Four reusable
// components do this. They compare running totals (nothing here sets a counter back to 0), and each gate
// opens once when its total is reached or passed, so a count that jumps past an entry never stalls.
#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Animator;
}

namespace game {

class sceneManager;

// A moving boss stage whose phases start as a moving object passes trigger areas.
class stage_dummy_boss_moving_phases final : public engine::Component {
 public:
  static constexpr int kPhaseGroups = 7;
  static constexpr float kCheckPeriod = 1.0f;  // game seconds between quota checks while pausing

  engine::Handle<engine::Animator> anim;            // the stage animation (scene-set)
  engine::Handle<game::sceneManager> sceneManager;  // found by its label at start
  // The enemy groups of phases 0 to 6, hidden until their phase.
  engine::ObjectHandle Targets_Phase0, Targets_Phase1, Targets_Phase2, Targets_Phase3, Targets_Phase4,
      Targets_Phase5, Targets_Phase6;
  bool isPauseAtEachPhase = false;          // the animation waits at each phase until its quota is met
  std::vector<int32_t> phase_target_total;  // running universal hits that let phase k go on
  int32_t phase = 0;                        // the next phase to start

  void OnStart() override;
  // Called by the moving-phase trigger areas, once per area: shows the current phase's group, counts the
  // phase and, when pausing, stops the animation.
  void StartNextPhase();
  void AnimStop();
  void AnimPlay();
  // The quota check: the started phase's animation goes on once its total is reached or passed.
  void CheckPhaseTotal();

 private:
  int32_t releasedPhase_ = -1;  // the last phase whose quota let the animation go on
};

// An animation that moves on after enough dummies are destroyed. Its clip events set the stop it is at
// (anim_phase1 to anim_phase10, the animator keeps running) and make the stops (anim_Stop).
class DummyStageMovement final : public engine::Component {
 public:
  engine::Handle<game::sceneManager> sceneManager;  // found by its label at start
  std::vector<int32_t> targetsPhase;                // running targetHit_dummy total needed to leave each stop
  engine::Handle<engine::Animator> anim;            // the animator of its own object, taken at start
  int32_t animPhase = 0;

  void OnStart() override;
  void OnPhysicsStep() override;
  void anim_phase1() { animPhase = 1; }
  void anim_phase2() { animPhase = 2; }
  void anim_phase3() { animPhase = 3; }
  void anim_phase4() { animPhase = 4; }
  void anim_phase5() { animPhase = 5; }
  void anim_phase6() { animPhase = 6; }
  void anim_phase7() { animPhase = 7; }
  void anim_phase8() { animPhase = 8; }
  void anim_phase9() { animPhase = 9; }
  void anim_phase10() { animPhase = 10; }
  void anim_Stop();
};

// Phases by running universal hits, with its own win at the last total.
class DummyStagePhaseActivation final : public engine::Component {
 public:
  static constexpr float kPhase2RightDelay = 4.0f;  // game seconds

  engine::Handle<game::sceneManager> sceneManager;  // found by its label at start
  engine::Handle<engine::Animator> anim;            // the stage animation (scene-set)
  engine::ObjectHandle Targets_Phase0, Targets_Phase1, Targets_Phase2, Targets_Phase2Right, Targets_Phase3,
      Targets_Phase4;
  int32_t phase = 0;
  std::vector<int32_t> TargetTotal;  // running universal total that ends each phase; the last one wins
  bool isUpdating = true;

  void OnStart() override;
  void OnFrame() override;
  // Clip events: the animator stops and the phase's group shows (phase 2's keeps the animator running
  // and shows its right-hand group 4 s later).
  void Phase0Start();
  void Phase1Start();
  void Phase2Start();
  void Phase2Right();
  void Phase3Start();
  void Phase4Start();
  void Anim_Stop();

 private:
  void StopAndShow(const engine::ObjectHandle& group);
};

// Enemy groups switched on by animation events with an integer.
class DummyPhaseActivate final : public engine::Component {
 public:
  std::vector<engine::ObjectHandle> EnemyPhases;
  // Clip event with the group's index.
  void ActivatePhase(int PhaseIndex);
};

}  // namespace game

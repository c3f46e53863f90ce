/*
 * Moves stages forward by comparing the stage controller's running hit totals with per-phase
 * tables. Clip events or trigger areas stop an animator and show an enemy group, and a polled
 * check starts the animator again once the total is reached. The components share no state with
 * each other; they read the same controller, found by label in OnStart, and do no gating without
 * it.
 */
#include "game/stage/dummy_stage.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "game/stage/scene_manager.h"

namespace game {

namespace {

// Returns an empty handle after logging when there is no controller, so callers test the handle
// before each use.
engine::Handle<sceneManager> FindController(const engine::Component& self) {
  engine::Object* o = engine::FindWithLabel("sceneManager");
  sceneManager* sm = o ? o->GetComponent<sceneManager>() : nullptr;
  if (!sm)
    engine::LogError("{} on \"{}\" found no stage controller: label one object \"sceneManager\"",
                     self.Type().name, self.GetObject().Name());
  return sm;
}

void SetAnimator(const engine::Handle<engine::Animator>& anim, bool enabled) {
  if (engine::Animator* a = anim.Get()) a->SetEnabled(enabled);
}

// A missing animator reads as stopped.
bool AnimatorEnabled(const engine::Handle<engine::Animator>& anim) {
  const engine::Animator* a = anim.Get();
  return a && a->Enabled();
}

void Show(const engine::ObjectHandle& group) {
  if (engine::Object* o = group.Get()) o->SetActive(true);
}

bool Within(int32_t index, const std::vector<int32_t>& table) {
  return index >= 0 && index < static_cast<int32_t>(table.size());
}

}  // namespace

// ---- stage_dummy_boss_moving_phases ----

void stage_dummy_boss_moving_phases::OnStart() {
  sceneManager = FindController(*this);
  if (!isPauseAtEachPhase) return;
  // Before the first phase this check does nothing: started is -1, which equals the initial
  // releasedPhase_.
  CheckPhaseTotal();
  InvokeRepeating<&stage_dummy_boss_moving_phases::CheckPhaseTotal>("CheckPhaseTotal", kCheckPeriod,
                                                                    kCheckPeriod);
}

void stage_dummy_boss_moving_phases::StartNextPhase() {
  const engine::ObjectHandle* groups[kPhaseGroups] = {&Targets_Phase0, &Targets_Phase1, &Targets_Phase2,
                                                      &Targets_Phase3, &Targets_Phase4, &Targets_Phase5,
                                                      &Targets_Phase6};
  // Calls beyond the seventh group show nothing but still advance phase, so the quota table may go
  // on past the groups.
  if (phase >= 0 && phase < kPhaseGroups) Show(*groups[phase]);
  ++phase;
  if (isPauseAtEachPhase) AnimStop();
}

void stage_dummy_boss_moving_phases::AnimStop() { SetAnimator(anim, false); }
void stage_dummy_boss_moving_phases::AnimPlay() { SetAnimator(anim, true); }

void stage_dummy_boss_moving_phases::CheckPhaseTotal() {
  // The game:: qualifier is needed because the member handle of the same name hides the type here.
  const game::sceneManager* sm = sceneManager.Get();
  const int32_t started = phase - 1;
  // Once per phase: a later stop of the animation is the scene's own, not this gate's to undo.
  if (!sm || started == releasedPhase_ || !Within(started, phase_target_total)) return;
  // Totals are cumulative: with {5, 12}, phase 0 lets go at 5 hits and phase 1 at 12, seven more.
  if (sm->targetHit_universal >= phase_target_total[started]) {
    releasedPhase_ = started;
    AnimPlay();
  }
}

// ---- DummyStageMovement ----

void DummyStageMovement::OnStart() {
  sceneManager = FindController(*this);
  anim = GetComponent<engine::Animator>();
}

void DummyStageMovement::OnPhysicsStep() {
  const game::sceneManager* sm = sceneManager.Get();
  // Requiring a stopped animator limits each stop to one release. With totals {3, 8} and 8 hits
  // already made, the first stop opens at once, and the second entry is looked at only after the
  // clip stops again.
  if (!sm || !sm->live || AnimatorEnabled(anim) || !Within(animPhase, targetsPhase)) return;
  if (sm->targetHit_dummy >= targetsPhase[animPhase]) {
    SetAnimator(anim, true);
    ++animPhase;
  }
}

void DummyStageMovement::anim_Stop() { SetAnimator(anim, false); }

// ---- DummyStagePhaseActivation ----

void DummyStagePhaseActivation::OnStart() {
  sceneManager = FindController(*this);
  if (TargetTotal.empty()) {
    engine::LogError(
        "DummyStagePhaseActivation on \"{}\" has no TargetTotal: give each phase its running total",
        GetObject().Name());
    // Switching updates off also protects OnFrame, which calls back() on TargetTotal and must not
    // do so on an empty list.
    isUpdating = false;
  }
}

void DummyStagePhaseActivation::OnFrame() {
  game::sceneManager* sm = sceneManager.Get();
  if (!isUpdating || !sm) return;
  if (Within(phase, TargetTotal) && sm->targetHit_universal >= TargetTotal[phase]) {
    ++phase;
    SetAnimator(anim, true);
  }
  // The win looks at the last total, not at phase. With {4, 10, 15} and a jump from 0 to 15 hits,
  // phase only becomes 1, yet the stage ends in the same frame. It runs after the phase step so
  // that the animator ends up stopped, and clearing isUpdating keeps stageEnd from being called
  // again.
  if (sm->targetHit_universal >= TargetTotal.back()) {
    sm->stageEnd(true);
    SetAnimator(anim, false);
    isUpdating = false;
  }
}

// The animator stays stopped until OnFrame sees the current phase's total reached.
void DummyStagePhaseActivation::StopAndShow(const engine::ObjectHandle& group) {
  SetAnimator(anim, false);
  Show(group);
}

void DummyStagePhaseActivation::Phase0Start() { StopAndShow(Targets_Phase0); }
void DummyStagePhaseActivation::Phase1Start() { StopAndShow(Targets_Phase1); }
void DummyStagePhaseActivation::Phase2Start() {
  Show(Targets_Phase2);
  Invoke<&DummyStagePhaseActivation::Phase2Right>("Phase2Right", kPhase2RightDelay);
}
void DummyStagePhaseActivation::Phase2Right() { Show(Targets_Phase2Right); }
void DummyStagePhaseActivation::Phase3Start() { StopAndShow(Targets_Phase3); }
void DummyStagePhaseActivation::Phase4Start() { StopAndShow(Targets_Phase4); }
void DummyStagePhaseActivation::Anim_Stop() { SetAnimator(anim, false); }

// ---- DummyPhaseActivate ----

void DummyPhaseActivate::ActivatePhase(int PhaseIndex) {
  // The index comes from an animation event, so it is checked before it reaches the vector, whose
  // operator[] does no checking.
  if (PhaseIndex < 0 || PhaseIndex >= static_cast<int>(EnemyPhases.size())) {
    engine::LogError("DummyPhaseActivate on \"{}\": no enemy group {} (it has {}); mend the animation event",
                     GetObject().Name(), PhaseIndex, EnemyPhases.size());
    return;
  }
  Show(EnemyPhases[PhaseIndex]);
}

}  // namespace game

/*
 * Restarts a halted stage animation once the controller's universal hits reach the table entry of
 * the current phase. Clip events go through StopAt, which records the stop's number and disables
 * the animator; the physics step takes a disabled animator as waiting, enables it again and moves
 * the phase on.
 */
#include "game/stage/scripts/stage_movement.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "game/stage/scene_manager.h"

namespace game {

void Stage_Movement::OnStart() {
  anim = GetComponent<engine::Animator>();
  if (!sceneManager) {
    engine::LogError("Stage_Movement on \"{}\" has no sceneManager: set it to the stage's controller",
                     GetObject().Name());
    SetEnabled(false);
  }
}

void Stage_Movement::OnPhysicsStep() {
  game::sceneManager* controller = sceneManager.Get();
  if (!controller) return;
  if (controller->live) {
    // A phase outside the table is not waiting, so an animation halted there stays halted.
    const bool waiting = animPhase >= 0 && animPhase < static_cast<int32_t>(targetsPhase.size());
    // Hits that land while the stage moves count too: a stop whose count is already passed goes on at once.
    if (!AnimatorEnabled() && waiting && controller->targetHit_universal >= targetsPhase[animPhase]) {
      SetAnimatorEnabled(true);
      ++animPhase;
      // Without the reset the table holds running totals: {2, 5} asks for 3 more hits at phase 1,
      // not 5.
      if (isResetUniversalTargets) controller->targetHit_universal = 0;
    }
  } else if (animPhase > 1 && AnimatorEnabled()) {
    // While the controller is not live, the animation is halted only past phase 1; before that it
    // may run.
    SetAnimatorEnabled(false);
  }
}

void Stage_Movement::anim_phase1() { StopAt(1); }
void Stage_Movement::anim_phase2() { StopAt(2); }
void Stage_Movement::anim_phase3() { StopAt(3); }
void Stage_Movement::anim_phase4() { StopAt(4); }
void Stage_Movement::anim_phase5() { StopAt(5); }
void Stage_Movement::anim_phase6() { StopAt(6); }
void Stage_Movement::anim_phase7() { StopAt(7); }
void Stage_Movement::anim_phase8() { StopAt(8); }
void Stage_Movement::anim_phase9() { StopAt(9); }
void Stage_Movement::anim_phase10() { StopAt(10); }
void Stage_Movement::anim_Stop() { SetAnimatorEnabled(false); }

void Stage_Movement::StopAt(int32_t phase) {
  animPhase = phase;
  SetAnimatorEnabled(false);
}

void Stage_Movement::SetAnimatorEnabled(bool enabled) {
  if (engine::Animator* a = anim.Get()) a->SetEnabled(enabled);
}

bool Stage_Movement::AnimatorEnabled() const {
  const engine::Animator* a = anim.Get();
  return a && a->Enabled();
}

}  // namespace game

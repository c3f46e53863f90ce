#pragma once
// Stage_Movement: an animated stage that advances when enough targets are hit. The stage's animation
// stops itself at each stop (clip events anim_phase1 to anim_phase10, anim_Stop); the script starts it
// again once the universal hits reach the next entry of its phase table. Winning is left to a quota
// checker or another script of the scene.
#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Animator;
}

namespace game {

class sceneManager;

class Stage_Movement final : public engine::Component {
 public:
  engine::Handle<game::sceneManager> sceneManager;  // the stage controller (scene-set)
  std::vector<int32_t> targetsPhase;                // universal hits that leave each phase, by phase
  engine::Handle<engine::Animator> anim;            // the animator of the script's own object
  int32_t animPhase = 0;                            // the phase the animation waits in
  bool isResetUniversalTargets = true;              // each phase counts its hits from 0

  void OnStart() override;
  void OnPhysicsStep() override;

  // Clip events of the stage's animation: the stop of that number; the animator halts there.
  void anim_phase1();
  void anim_phase2();
  void anim_phase3();
  void anim_phase4();
  void anim_phase5();
  void anim_phase6();
  void anim_phase7();
  void anim_phase8();
  void anim_phase9();
  void anim_phase10();
  // Clip event: the animator halts without changing the phase.
  void anim_Stop();

 private:
  void StopAt(int32_t phase);
  void SetAnimatorEnabled(bool enabled);
  bool AnimatorEnabled() const;
};

}  // namespace game

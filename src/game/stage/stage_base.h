#pragma once
// stage_base: the generic quota checker of a stage scene (at most one). It holds one quota per counter
// name of the stage controller and judges after every counted hit: an innocent or a red plate fails the
// stage half a second later, and once every compared counter has reached its quota the stage is won.
// A stage without a script of its own needs nothing else.
#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Animator;
}

namespace game {

class sceneManager;

class stage_base final : public engine::Component {
 public:
  static constexpr float kWrongTargetFailDelay = 0.5f;  // game seconds from a wrong hit to the failure

  engine::Handle<game::sceneManager> sceneManager;  // found by the label "sceneManager" at start
  engine::Handle<engine::Animator> animator;        // the checker's own animator, stopped when it decides

  // ---- quotas: each is met when the controller's counter of the same name reaches it ----
  int32_t targetHit_gong = 0;
  int32_t targetHit_puck = 0;
  int32_t targetHit_pin = 0;
  int32_t targetHit_man = 0;
  int32_t targetHit_man_knockdown = 0;
  int32_t targetHit_chicken = 0;
  int32_t targetHit_chicken_knockdown = 0;
  int32_t targetHit_turkey = 0;
  int32_t targetHit_turkey_knockdown = 0;
  int32_t targetHit_pig = 0;
  int32_t targetHit_pig_knockdown = 0;
  int32_t targetHit_goat = 0;
  int32_t targetHit_goat_knockdown = 0;
  int32_t targetHit_eagle = 0;
  int32_t targetHit_donkey = 0;
  int32_t targetHit_donkey_knockdown = 0;
  int32_t targetHit_dummy = 0;
  int32_t targetHit_dummy_boss = 0;
  int32_t targetHit_ragdollWalker = 0;
  int32_t targetHit_ragdollDummy = 0;
  int32_t targetHit_dummyAttacker_knockdown = 0;
  int32_t targetHit_Pips = 0;  // compared with the controller's targetHit_pips
  int32_t targetHit_can = 0;
  int32_t targetHit_balloon = 0;
  int32_t targetHit_bottle = 0;
  int32_t targetHit_whiskey = 0;  // nothing raises the counter: above 0 the stage cannot be won this way
  int32_t targetHit_glass_circle1 = 0;
  int32_t targetHit_plate_white = 0;
  int32_t targetHit_plate_red = 0;   // carried, never compared: a red plate is a wrong target
  int32_t targetHit_clayPigeon = 0;  // clay pigeons the stage needs
  int32_t targetHit_watermelon = 0;
  int32_t targetHit_apple = 0;
  int32_t targetHit_redring = 0;
  int32_t targetHit_hyperCube = 0;
  int32_t targetHit_dynamite = 0;
  int32_t targetHit_projectileEnemy = 0;
  int32_t targetHit_basketball = 0;
  int32_t targetHit_soccerball = 0;
  int32_t targetHit_bowlingPin = 0;
  int32_t targetHit_bowlingPin_knockdown = 0;
  int32_t targetHit_button = 0;
  int32_t targetHit_orb = 0;
  int32_t targetDestroyed = 0;
  int32_t targetHit_universal = 0;
  int32_t targetHit_colliderTrigger = 0;

  bool live = true;  // checking; false once the checker has decided

  void OnStart() override;

  // The completion check; the controller runs it on every counted hit.
  void IsStageCompleted();
  // Delayed call after a wrong-target hit: fails the stage as a hostage death.
  void StageFailedHittingWrongTarget();

 private:
  // Every compared quota is met by the controller's counters.
  bool QuotasMet(const game::sceneManager& controller) const;
  // A wrong target (an innocent or a red plate) has been hit.
  static bool WrongTargetHit(const game::sceneManager& controller);
  void StopAnimator();
};

}  // namespace game

/*
 * Scores pins and pucks. A pin has two ways in, the tilt test of each frame and targetHit, and
 * they share isUniversalHitCounted so that the pin's own universal hit is added once. A puck has
 * just the shot, with its life flag guarding the count.
 */
#include "game/targets/bowling.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "game/stage/scene_manager.h"
#include "game/targets/target_pushes.h"

namespace game {

namespace {
constexpr int kPinPushMin = 50, kPinPushMax = 74;  // a shot pushes a pin by a whole number in this range
constexpr float kPinSoundWait = 0.1f;
constexpr int kPuckBonusCash = 100;
}  // namespace

// ---- BowlingPin ----

void BowlingPin::OnFrame() {
  if (!isKnockedOver) IsKnockedOver();
}

bool BowlingPin::IsKnockedOver() {
  if (kStandardUpright.Holds(GetTransform().EulerAngles().x)) return false;
  // A pin that was shot has this flag set already, so its fall adds the knock-down alone, without
  // points or a second universal hit.
  if (!isUniversalHitCounted) {
    AwardPoints();
    if (sceneManager) sceneManager->targetHit_universal += 1;
    isUniversalHitCounted = true;
  }
  isKnockedOver = true;
  CountKnockDown(&game::sceneManager::targetHit_bowlingPin_knockdown);
  return true;
}

void BowlingPin::targetHit(engine::Vec3 pos, engine::Vec3 norm, float, float) {
  CountShotHit();
  Register();
  PushAt(rb, AimForward(camTarget) * float(RandomWhole(kPinPushMin, kPinPushMax)), pos);
  SpawnMark(fx, pos, norm);
  StartRoutine(playSound());
  // The push, mark and sound come before this test, so a pin that has been counted still reacts to
  // shots.
  if (!alive) return;
  CountOperation();
  Vibrate();
  if (sceneManager) {
    sceneManager->targetHit_bowlingPin += 1;
    if (!isUniversalHitCounted) {
      sceneManager->targetHit_universal += 1;
      isUniversalHitCounted = true;
    }
    sceneManager->IncrementUniversalHitAndCheckCompletion();
  }
  PayEnduranceCash();
  AwardPoints();
  alive = false;
}

engine::Routine BowlingPin::playSound() {
  co_await engine::WaitSeconds{kPinSoundWait};
  // Without this test an empty list would ask for an index between 0 and -1.
  if (hitSounds.empty()) co_return;
  PlayOnce(hitSounds[RandomWhole(0, static_cast<int>(hitSounds.size()) - 1)]);
}

// ---- Puck ----

void Puck::OnStart() {
  Target::OnStart();
  // Forces do not move a kinematic body, so a blast cannot shove the puck; its fall is the
  // animation.
  if (rb) rb->isKinematic = true;
}

void Puck::targetHit(engine::Vec3 pos, engine::Vec3 norm, float, float) {
  PlaceDecal(pos, norm, /*towardsCamera=*/false);
  PlaceImpactEffect(pos, norm);
  SetLabel(kRetiredLabel);
  CountShotHit();
  if (alive) {
    CountOperation();
    PlayFromStart(anim, "anim_fold");
    if (sceneManager && sceneManager->isEndurance)
      PayEnduranceCash();
    else
      StartRoutine(playDelayedSound(1.0f));
    if (Innocent) {
      CountInnocent(&game::sceneManager::targetHit_innocentPuck);
    } else {
      CountKill(&game::sceneManager::targetHit_puck);
      PayBonusCash(kPuckBonusCash);
    }
    AwardPoints();
  }
  alive = false;
  Register();
}

}  // namespace game

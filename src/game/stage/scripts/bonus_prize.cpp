/*
 * Places four boxes at random, gives each a random amount and pays out the first one hit. A target
 * entering a box's trigger calls BoxTriggered, which books the amount, lights the box and enables
 * the animator; clip events then stop the animator or end the stage as won. The gun part works
 * apart from this, polling the controller's ragdoll hit count every frame.
 */
#include "game/stage/scripts/bonus_prize.h"

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"
#include "game/stage/scene_manager.h"

namespace game {

void stage_bonus2::OnStart() {
  anim = GetComponent<engine::Animator>();
  for (auto& flasher : win_Flasher)
    if (engine::Object* o = flasher.Get()) o->SetActive(false);

  // Box 4 first, then 3, 2 and 1, each to a place drawn from those still free.
  engine::Random& rng = engine::Engine::Get().Rng();
  // Each place drawn is erased, so no two boxes can share one: a pick of 1 sends box 4 to
  // position[1] and leaves {0, 2, 3} for box 3.
  std::vector<int> places = {0, 1, 2, 3};
  for (int box = kBoxes - 1; box >= 0; --box) {
    const int pick = rng.Range(0, static_cast<int>(places.size()));
    engine::Object* place = position[places[pick]].Get();
    places.erase(places.begin() + pick);
    engine::Object* prize = reward_Money[box].Get();
    if (!prize || !place) {
      engine::LogError(
          "stage_bonus2 on \"{}\": box {} or its place is missing; set reward_Money and position",
          GetObject().Name(), box + 1);
      continue;
    }
    prize->GetTransform().SetPosition(place->GetTransform().Position());
  }

  for (int box = 0; box < kBoxes; ++box) {
    // The upper bound is excluded, so box 1 holds 40 to 74.
    RewardAmount[box] = rng.Range(kRewardRanges[box][0], kRewardRanges[box][1]);
    if (engine::Text* label = text_Money[box].Get()) label->text = std::to_string(RewardAmount[box]);
  }
}

void stage_bonus2::BoxTriggered(int boxNumber) {
  if (rewardGiven) return;
  game::sceneManager* controller = sceneManager.Get();
  // A number outside 1 to 4 pays and lights nothing, yet still starts the animation and uses up
  // the single reward.
  if (boxNumber >= 1 && boxNumber <= kBoxes) {
    if (controller) controller->IncreaseStatBonusMoney(RewardAmount[boxNumber - 1]);
    if (engine::Object* o = win_Flasher[boxNumber - 1].Get()) o->SetActive(true);
  }
  if (controller) controller->ChangeBonusMoney();
  if (engine::Animator* a = anim.Get()) a->SetEnabled(true);
  rewardGiven = true;
}

void stage_bonus2::anim_stop() {
  if (engine::Animator* a = anim.Get()) a->SetEnabled(false);
}

void stage_bonus2::anim_Win() {
  if (game::sceneManager* controller = sceneManager.Get()) controller->stageEnd(true);
}

void stage_bonus2_enterTrigger::OnTriggerEnter(engine::Collider& other) {
  // A target's collider may sit on a child of the labelled body.
  const engine::Rigidbody* body = other.AttachedRigidbody();
  const bool target = other.GetObject().HasLabel("target") || (body && body->GetObject().HasLabel("target"));
  if (!target) return;
  if (stage_bonus2* s = stage.Get()) s->BoxTriggered(boxNumber);
}

void stage_bonus2_Hunter::OnFrame() {
  const game::sceneManager* controller = sceneManager.Get();
  if (!controller || !isStageLive || controller->targetHit_ragdollDummy <= 0) return;
  Invoke<&stage_bonus2_Hunter::hideGun>("hideGun", kHideGunDelay);
  // Cleared so that later frames, which still see the hit count above zero, don't queue hideGun
  // again.
  isStageLive = false;
}

void stage_bonus2_Hunter::hideGun() {
  engine::Object* g = gun.Get();
  if (!g) return;
  if (auto* a = g->GetComponent<engine::Animator>()) a->SetEnabled(false);
}

}  // namespace game

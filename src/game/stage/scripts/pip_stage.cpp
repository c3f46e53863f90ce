/*
 * Judges each hit on a pip figure by the mark it wears. IncrementTargetTotal builds the number to
 * hit from the allowed marks, and CheckTargetHit scores each hit and ends the stage through the
 * controller that OnStart finds. Both take their ruling from IsAllowed, so the total and the hits
 * count the same marks.
 */
#include "game/stage/scripts/pip_stage.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "game/presentation/hud.h"
#include "game/presentation/hud_damage_display.h"
#include "game/stage/scene_manager.h"

namespace game {

std::string_view PipTypeName(PipType type) {
  switch (type) {
    case PipType::COWBOY:
      return "COWBOY";
    case PipType::WATERMELON:
      return "WATERMELON";
    case PipType::PLIERS:
      return "PLIERS";
    case PipType::MEDAL:
      return "MEDAL";
    default:
      return "NONE";
  }
}

void Stage_pip_hunter::OnStart() {
  if (engine::Object* o = engine::FindWithLabel("sceneManager"))
    sceneManager = o->GetComponent<game::sceneManager>();
  if (!sceneManager)
    engine::LogError("Stage_pip_hunter: no object labelled \"sceneManager\" with the stage controller");
  animator = GetComponent<engine::Animator>();
}

bool Stage_pip_hunter::IsAllowed(PipType type) const {
  switch (type) {
    case PipType::COWBOY:
      return kill_cowboy;
    case PipType::WATERMELON:
      return kill_watermelon;
    case PipType::PLIERS:
      return kill_pliers;
    case PipType::MEDAL:
      return kill_medal;
    default:
      return false;
  }
}

void Stage_pip_hunter::IncrementTargetTotal(PipType type) {
  if (!IsAllowed(type)) return;
  ++target_total;
  engine::Log("target_total: {}", target_total);
}

void Stage_pip_hunter::CheckTargetHit(PipType type) {
  engine::Log("type: {}", PipTypeName(type));
  // A figure without a mark neither scores nor loses the stage; without this return IsAllowed
  // would reject it and the stage would fail.
  if (PipTypeName(type) == "NONE") return;
  game::sceneManager* controller = sceneManager.Get();
  const auto stop = [this] {
    if (engine::Animator* a = animator.Get()) a->SetEnabled(false);
  };
  if (!IsAllowed(type)) {
    stop();
    if (controller) controller->stageEnd(false);
    return;
  }
  ++targets_hit;
  engine::Log("targets_hit: {}", targets_hit);
  if (!controller || !controller->live) return;
  if (controller->usePoints) {
    // The points go in before the win check, so the last hit's are already in stat_points when
    // stageEnd runs.
    controller->stat_points += kPointsPerHit;
    if (HUDDamageDisplay* d = hudDamageDisplay.Get()) d->ScoreText(std::to_string(kPointsPerHit), false);
    if (HUD* h = hud.Get()) h->ChangeScore();
  }
  if (targets_hit >= target_total) {
    stop();
    controller->stageEnd(true);
  }
}

}  // namespace game

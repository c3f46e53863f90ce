/*
 * Queues one delayed call per activation time at start; the calls share activationCount as their
 * cursor into gosToActivate.
 */
#include "game/stage/scripts/balloon_phases_stage.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace game {

void BalloonPhasesStage::OnStart() {
  for (const float seconds : activationTimes)
    Invoke<&BalloonPhasesStage::ActivateNextPhase>("ActivateNextPhase", seconds);
}

void BalloonPhasesStage::ActivateNextPhase() {
  if (activationCount < 0 || activationCount >= static_cast<int32_t>(gosToActivate.size())) {
    engine::LogError(
        "BalloonPhasesStage on \"{}\" has more activationTimes than gosToActivate: give each time "
        "an object",
        GetObject().Name());
    return;
  }
  // An empty handle still uses up its turn: the count moves on, so later objects keep their place.
  if (engine::Object* o = gosToActivate[activationCount].Get()) o->SetActive(true);
  ++activationCount;
}

}  // namespace game

#pragma once
// BalloonPhasesStage: shows objects at set times of the stage. Each time is counted in game seconds
// from the scene's start (the briefing's stopped time holds them back); the objects appear in array
// order, whatever the order of the times.
#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Object;
}

namespace game {

class BalloonPhasesStage final : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Object>> gosToActivate;  // the objects, in the order they appear
  std::vector<float> activationTimes;                         // game seconds of each appearance
  int32_t activationCount = 0;                                // objects shown so far

  void OnStart() override;
  // Delayed call: shows the next object.
  void ActivateNextPhase();
};

}  // namespace game

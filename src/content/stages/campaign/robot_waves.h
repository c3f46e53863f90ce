#pragma once
// The robots of a campaign stage: a walkway they are steered over, spawn points at the row's distance,
// the wave manager that sends them in waves, the zones that fail the stage when one reaches the player,
// and the kill cam and reward chest every enemy stage ends with.
#include "content/stages/campaign/set_ups.h"
#include "content/stages/stage_kit.h"

namespace engine {
class Scene;
}

namespace game {
enum class DummyType : int32_t;
}

namespace content::stages::campaign {

// Adds the robots of a set-up that sends them (bridge assault, robot boss, survival) to a built stage.
void BuildRobotWaves(engine::Scene& scene, StageScene& stage, SetUpKind setUp, const SetUpValues& values);

// The robots each wave of such a stage sends, in order; they add up to the row's count.
std::vector<int> RobotsPerWave(const SetUpValues& values);
// The kind of robot each of those waves sends.
std::vector<game::DummyType> RobotTypesPerWave(SetUpKind setUp, const SetUpValues& values);

}  // namespace content::stages::campaign

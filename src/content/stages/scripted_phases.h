#pragma once
// The scripted stages that bring on groups of enemies or targets in stages of their own: the robot boss
// stages whose gunmen arrive as the robots fall, on the clock or with the animation, the gunman with his
// alarm button, and the balloons that appear one a second.
#include <span>
#include <string_view>

namespace content::stages {

// Registers every phase stage, as "sc_" + gun key + "_" + stage key.
void RegisterPhaseStages();

// The scene names registered.
std::span<const std::string_view> PhaseStageScenes();

}  // namespace content::stages

#pragma once
// The animated scripted stages: their targets ride a carriage that the stage's animation carries from stop
// to stop, each stop calling the script's event for it, and the script holds and releases the ride.
#include <span>
#include <string_view>

namespace content::stages {

// Registers every ride stage, as "sc_" + gun key + "_" + stage key.
void RegisterRideStages();

// The scene names registered.
std::span<const std::string_view> RideStageScenes();

}  // namespace content::stages

#pragma once
// The two gauntlet runs, "sc_gauntlet_alpha" and "sc_gauntlet_bravo": the player is carried down the range
// from stop to stop by the run's timeline, picks up a new gun at three of them and clears the target
// groups and enemy waves that each stop brings.
#include <span>
#include <string_view>

namespace content::stages {

void RegisterGauntletStages();
// The scene names of the runs.
std::span<const std::string_view> GauntletStageScenes();

}  // namespace content::stages

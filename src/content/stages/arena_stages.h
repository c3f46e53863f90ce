#pragma once
// The arena, "sc_Arena_s1": a walled yard at the end of the range where waves of SoldierBots come on
// until the last and largest falls. It is the hub's quick arena start; the arena screen's boss list plays
// the usp's boss stage with the arena's gun.
#include <span>
#include <string_view>

namespace content::stages {

void RegisterArenaStages();
// The scene names of the arena.
std::span<const std::string_view> ArenaStageScenes();

}  // namespace content::stages

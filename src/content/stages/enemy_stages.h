#pragma once
// The stages that enemies walk through: the usp's boss stage, in which dummies come in titled waves until
// the last has fallen, and its waves stage, whose numbered waves end in a win once the last is cleared.
// Dummies that reach the player's line blow up in the fail cinematic; a win plays the kill cam and
// opens the stage's chests.
#include <span>
#include <string_view>

namespace content::stages {

// The dummy templates ("DUMMIES/walk_30", ...) and the reward chest ("Props/loot_chest").
void RegisterEnemyPrefabs();
// Registers "sc_usp_sBOSS12" and "sc_usp_WAVES".
void RegisterEnemyStages();
// The scene names registered.
std::span<const std::string_view> EnemyStageScenes();

}  // namespace content::stages

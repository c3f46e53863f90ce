#pragma once
// The stages that enemies walk through: the usp's waves stage, whose numbered waves end in a win once the
// last is cleared. Dummies that reach the player's line blow up in the fail cinematic; a win plays the kill
// cam and opens the stage's chests.
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/handle.h"
#include "game/enemies/waves.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace content::stages {

// One wave of a stage's dummies.
struct Wave {
  int dummies;
  int window;  // seconds over which the wave's spawns are spread
  game::DummyType type;
  const char* title;  // boss waves only; empty shows no title
  const char* subtitle;
};
// The dummies of all the waves.
int Total(std::span<const Wave> waves);

// ---- the parts of a stage that enemies walk through, for the stages built elsewhere ----

// The range's walkway: 60 m of invisible floor from just behind the player to the backstop.
void BuildRangeWalkway(engine::Scene& scene);
// The range's walkway, the titled waves with their banner and three spawn points 24-26 m out, and the goal
// and warning zones.
game::DummyBossManager& BuildBossWaves(engine::Scene& scene, engine::Object& gui,
                                       std::span<const Wave> waves);

// The dummy templates ("DUMMIES/walk_30", ...) and the reward chest ("Props/loot_chest").
void RegisterEnemyPrefabs();
// Registers "sc_usp_WAVES".
void RegisterEnemyStages();
// The scene names registered.
std::span<const std::string_view> EnemyStageScenes();

}  // namespace content::stages

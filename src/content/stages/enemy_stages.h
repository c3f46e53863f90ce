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

// The invisible floor the dummies' navigation mesh is baked from.
void BuildWalkway(engine::Scene& scene);
// The three spawn points, each sending its dummies to the goal just in front of the player.
std::vector<engine::Handle<game::DummySpawner>> BuildSpawners(engine::Scene& scene,
                                                              game::AbstractTargetManager& manager);
// The walkway, the titled waves with their banner and spawn points, and the goal and warning zones.
game::DummyBossManager& BuildBossWaves(engine::Scene& scene, engine::Object& gui,
                                       std::span<const Wave> waves);
// The kill cam, the fail cinematic, and `chests` chests with their loot screen.
void BuildEnding(engine::Scene& scene, engine::Object& gui, int chests);

// The dummy templates ("DUMMIES/walk_30", ...) and the reward chest ("Props/loot_chest").
void RegisterEnemyPrefabs();
// Registers "sc_usp_WAVES".
void RegisterEnemyStages();
// The scene names registered.
std::span<const std::string_view> EnemyStageScenes();

}  // namespace content::stages

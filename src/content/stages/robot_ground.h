#pragma once
// The ground that robots walk, shared by every stage they walk in: the invisible floor their navigation mesh
// is baked from, the spawn points sending them to the goal in front of the player, the zones that warn and
// fail, the wave manager's banner and sounds, the kill cam, the fail cinematic and the reward chests.
// The player's eye is at world zero looking along +z; the ground lies kEyeHeight below.
#include <span>
#include <string_view>
#include <vector>

#include "content/screens/wave_banner.h"
#include "content/stages/stage_kit.h"
#include "engine/base/math.h"
#include "engine/physics/collider.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "game/enemies/timed_waves.h"
#include "game/enemies/waves.h"

namespace engine {
class Scene;
}  // namespace engine

namespace game {
class LootBox;
class MenuLoot;
}  // namespace game

namespace content::stages {

// The reward chest's prefab.
inline constexpr std::string_view kChestPrefab = "Props/loot_chest";
inline constexpr float kRobotGround = -kEyeHeight;
// Where the robots head for: just in front of the player.
inline constexpr engine::Vec3 kRobotGoal{0.0f, kRobotGround, 1.0f};
// Where a robot reaching the player blows up.
inline constexpr engine::Vec3 kGoalZone{0.0f, kRobotGround + 1.0f, 3.0f};
inline constexpr engine::Vec3 kGoalZoneSize{18.0f, 2.0f, 1.5f};

// The invisible floor the robots' navigation mesh is baked from (the place's ground reaches the horizon):
// `size` across, centred `middle` metres ahead of the player.
void BuildWalkway(engine::Scene& scene, float middle, engine::Vec3 size, const char* name = "Walkway");
// A spawn point at each of `points`, facing the player and sending its robots to `goal`; `tag` tells apart
// the objects of several sets ("agentTarget" + tag, "DummySpawner" + tag + index).
std::vector<engine::Handle<game::DummySpawner>> BuildSpawners(engine::Scene& scene,
                                                              game::AbstractTargetManager& manager,
                                                              std::span<const engine::Vec3> points,
                                                              engine::Vec3 goal = kRobotGoal,
                                                              std::string_view tag = {});

// A trigger box of kind `Zone` under `parent`, centred at `centre` in the parent's space.
template <class Zone>
Zone& AddZone(engine::Object& parent, const char* name, engine::Vec3 centre, engine::Vec3 size) {
  engine::Object& o = parent.CreateChild(name);
  o.GetTransform().SetLocalPosition(centre);
  auto& box = o.AddComponent<engine::BoxCollider>();
  box.size = size;
  box.isTrigger = true;
  return o.AddComponent<Zone>();
}

// The rumble and chime that start and end each wave (and the fanfare of the last, for timed waves).
void SoundWaves(game::DummyBossManager& manager);
void SoundWaves(game::WaveSceneManager& manager);
// The banner that names each wave (a boss stage counts no robots) and the warning sign.
void ShowWaves(game::DummyBossManager& manager, const WaveBanner& banner);
void ShowWaves(game::WaveSceneManager& manager, const WaveBanner& banner);

// The kill cam a win replays its last shot through.
void BuildKillCam(engine::Scene& scene);
// The blast at the goal zone that a failure plays.
void BuildFailCinematic(engine::Scene& scene);
// A reward chest standing at `at`, turned to face the firing line, opened `ordering`-th, its loot shown on
// `screen`; none when the chest prefab is missing.
game::LootBox* PlaceChest(game::MenuLoot& screen, engine::Vec3 at, int ordering);
// The kill cam, the fail cinematic, and `chests` chests side by side behind the player with their loot
// screen (the last of two or more is the big one).
void BuildEnding(engine::Scene& scene, engine::Object& gui, int chests);

}  // namespace content::stages

/*
 * Registers the arena scene and builds it from the tables below: first the common stage, then the
 * yard and its walls, then the wave manager with its spawners, and last the goal zone and the
 * ending. The wave table feeds both the stage's quota and the manager's lists, so what the player
 * must hit follows what is sent. The manager is filled with its waves before the helpers for sound
 * and spawners receive it.
 */
#include "content/stages/arena_stages.h"

#include <array>
#include <string>

#include "content/prefabs/target_prefabs_a.h"
#include "content/stages/enemy_stages.h"
#include "content/stages/robot_ground.h"
#include "content/stages/stage_kit.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/enemies/waves.h"
#include "game/stage/scene_manager.h"
#include "game/stage/stage_base.h"
#include "game/stage/trigger_zones.h"

namespace content::stages {
namespace {

using engine::Object;
using engine::Vec3;
using T = game::DummyType;

constexpr std::string_view kArenaScene = "sc_Arena_s1";
constexpr std::array<std::string_view, 1> kScenes = {kArenaScene};
constexpr int kArenaGun = 1;  // the arena hands the player the m590

constexpr Vec3 kYardSize{20.0f, 0.2f, 34.0f};
// With a length of 34, this middle puts the yard from z = -2 to z = 32, so the spawn points at 26
// and 28 stand on it. Moving or shortening the yard means checking them again.
constexpr float kYardMiddle = 15.0f;
// As wide as the yard, 20, so that a dummy walking down either side still meets the goal.
constexpr Vec3 kYardGoalZoneSize{20.0f, 2.0f, 1.5f};
constexpr Vec3 kSpawnPoints[] = {
    {-6.0f, kRobotGround, 26.0f}, {0.0f, kRobotGround, 28.0f}, {6.0f, kRobotGround, 26.0f}};

constexpr Wave kWaves[] = {{3, 5, T::SLOW_1, "", ""}, {4, 6, T::WALK_1, "", ""}, {1, 1, T::SLOW_30, "", ""}};

// The yard's low walls: crates, planks and concrete down both sides, muted so that the SoldierBots are
// what stands out.
constexpr Placement kWalls[] = {
    {prefabs::kConcrete, -8.5f, 7.0f}, {prefabs::kConcrete, 8.5f, 7.0f}, {prefabs::kCrate, -8.5f, 13.0f},
    {prefabs::kCrate, 8.5f, 14.0f},    {prefabs::kPlanks, -8.0f, 19.0f}, {prefabs::kPlanks, 8.0f, 20.0f},
    {prefabs::kCrate, -7.5f, 25.0f},   {prefabs::kCrate, 7.5f, 24.0f},
};

void BuildArena(engine::Scene& scene) {
  // The quota is drawn from the wave table, so editing a wave needs no second change here.
  static const Quota kQuotas[] = {{&game::stage_base::targetHit_dummy, Total(kWaves)}};
  StageScene stage = BuildStageScene(scene, {.place = "range",
                                             .lengthSeconds = 45.0f,
                                             .failText = "They reached you",
                                             .quotas = kQuotas,
                                             .gunNum = kArenaGun});
  stage.controller.isBoss = true;
  // The common stage must already have set the controller's gui, as it is dereferenced here
  // without a check; the ending needs it below.
  Object& gui = *stage.controller.gui.Get();

  BuildWalkway(scene, kYardMiddle, kYardSize, "Yard");
  for (const Placement& p : kWalls) PlaceTarget(p);

  Object& managerObject = scene.CreateObject("DummyBossManager");
  managerObject.AddComponent<engine::AudioSource>();
  auto& manager = managerObject.AddComponent<game::DummyBossManager>();
  manager.numberOfWaves = static_cast<int>(std::size(kWaves));
  // The three lists run in parallel: entry i of each describes wave i. One push to each per wave
  // keeps their lengths equal to numberOfWaves.
  for (const Wave& wave : kWaves) {
    manager.dummiesPerWave.push_back(wave.dummies);
    manager.waveSpawnTimingWindows.push_back(wave.window);
    manager.waveDummyTypes.push_back(wave.type);
  }
  SoundWaves(manager);
  manager.dummySpawners = BuildSpawners(scene, manager, kSpawnPoints);
  AddZone<game::enterTrigger>(scene.CreateObject("Zones"), "goal", kGoalZone, kYardGoalZoneSize);
  BuildEnding(scene, gui, 1);
}

}  // namespace

void RegisterArenaStages() { engine::Scenes::Register(std::string(kArenaScene), BuildArena); }

// The span views a constant with static storage, so it stays valid after the call.
std::span<const std::string_view> ArenaStageScenes() { return kScenes; }

}  // namespace content::stages

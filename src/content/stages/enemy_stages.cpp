// The enemy stages: the dummy templates as one table, the reward chest, and the usp's boss and waves
// stages built on the stage kit with their wave tables, spawn points, zones, kill cam and chests.
#include "content/stages/enemy_stages.h"

#include <array>
#include <string>
#include <vector>

#include "content/models/loot_chest.h"
#include "content/prefabs/bystander_prefabs.h"
#include "content/prefabs/dummy_prefabs.h"
#include "content/prefabs/stage_sounds.h"
#include "content/screens/wave_banner.h"
#include "content/stages/robot_ground.h"
#include "content/stages/stage_kit.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "game/economy/loot_chests.h"
#include "game/enemies/timed_waves.h"
#include "game/enemies/waves.h"
#include "game/stage/scene_manager.h"
#include "game/stage/stage_base.h"
#include "game/stage/trigger_zones.h"

namespace content::stages {
namespace {

using engine::Object;
using engine::Vec3;
using game::DummyType;
using T = game::DummyType;

// ---- the range's ground plan: the player at z = 0 looks along +z ----
constexpr Vec3 kSpawnPoints[] = {
    {-4.0f, kRobotGround, 24.0f}, {0.0f, kRobotGround, 26.0f}, {4.0f, kRobotGround, 24.0f}};
// Raised by 1 m so that a zone 2 m high stands on the ground. Along z it reaches from 11 - 7 = 4
// to 11 + 7 = 18, so dummies spawned at 24 to 26 walk some way before they enter it.
constexpr Vec3 kWarningZone{0.0f, kRobotGround + 1.0f, 11.0f};  // the warning lights from here on
constexpr Vec3 kWarningZoneSize{18.0f, 2.0f, 14.0f};
constexpr Vec3 kWalkwaySize{18.0f, 0.2f, 60.0f};
// With a length of 60 m this middle puts the floor from 22 - 30 = -8 to 22 + 30 = 52. It has to
// keep covering the spawn points and the player's line if either is moved.
constexpr float kWalkwayMiddle = 22.0f;  // from just behind the player to the backstop

// The titles stay empty because the waves stage passes on only the subtitles.
constexpr Wave kTimedWaves[] = {
    {1, 2, T::SLOW_1, "", "Hold the line"},
    {2, 6, T::SLOW_1, "", "Keep them back"},
    {2, 6, T::SLOW_15, "", "The last of them"},
};

// The goal zone in the scene root and the warning zone under the wave manager.
void BuildZones(engine::Scene& scene, Object& managerObject) {
  AddZone<game::enterTrigger>(scene.CreateObject("Zones"), "goal", kGoalZone, kGoalZoneSize);
  AddZone<game::enterWarningIndicatorTrigger>(managerObject, "warning", kWarningZone, kWarningZoneSize);
}

}  // namespace

void BuildRangeWalkway(engine::Scene& scene) { BuildWalkway(scene, kWalkwayMiddle, kWalkwaySize); }

// Adds up dummies, not waves: the timed waves above give 1 + 2 + 2 = 5. An empty span gives 0.
int Total(std::span<const Wave> waves) {
  int n = 0;
  for (const Wave& wave : waves) n += wave.dummies;
  return n;
}

// Leaves the stage unfinished on purpose of reuse: the caller makes the stage and its interface
// beforehand, and adds the ending itself, since no kill cam or chest is built here.
game::DummyBossManager& BuildBossWaves(engine::Scene& scene, Object& gui, std::span<const Wave> waves) {
  BuildRangeWalkway(scene);
  Object& managerObject = scene.CreateObject("DummyBossManager");
  managerObject.AddComponent<engine::AudioSource>();
  auto& manager = managerObject.AddComponent<game::DummyBossManager>();
  ShowWaves(manager, BuildWaveBanner(gui));
  SoundWaves(manager);
  manager.numberOfWaves = static_cast<int>(waves.size());
  // Each pass adds one entry to every list, so index i describes the same wave in all of them and
  // their length matches numberOfWaves. A field skipped for one wave would shift all later ones.
  for (const Wave& wave : waves) {
    manager.dummiesPerWave.push_back(wave.dummies);
    manager.waveSpawnTimingWindows.push_back(wave.window);
    manager.waveDummyTypes.push_back(wave.type);
    manager.waveTitles.emplace_back(wave.title);
    manager.waveSubtitles.emplace_back(wave.subtitle);
  }
  // The manager has to exist by now, because the spawners are built for it. One set of three
  // points serves all the waves.
  manager.dummySpawners = BuildSpawners(scene, manager, kSpawnPoints);
  BuildZones(scene, managerObject);
  return manager;
}

namespace {

// The number of chests a stage's record fills: one per reward slot that holds something.
int ChestsOf(std::string_view stageKey) {
  // Compares the short stage key, not the scene name: "WAVES" gives 2, while "sc_usp_WAVES" would
  // fall through to 1.
  if (stageKey == "WAVES") return 2;
  return 1;
}

// Follows the same steps as BuildBossWaves but with a WaveSceneManager, and completes the scene:
// it makes the stage first and closes with the kill cam and chests.
void BuildWavesStage(engine::Scene& scene) {
  StageScene stage = BuildStageScene(scene, {.place = "range",
                                             .lengthSeconds = 60.0f,
                                             .useAccuracy = true,
                                             .useSpeed = true,
                                             .failText = "They reached you"});
  stage.controller.useWaves = true;
  Object& gui = *stage.controller.gui.Get();
  BuildRangeWalkway(scene);

  Object& managerObject = scene.CreateObject("WaveSceneManager");
  managerObject.AddComponent<engine::AudioSource>();
  auto& manager = managerObject.AddComponent<game::WaveSceneManager>();
  ShowWaves(manager, BuildWaveBanner(gui));
  SoundWaves(manager);
  // Stands one before index 0, the first entry of the wave lists, so no wave counts as current
  // when the scene starts.
  manager.currentWave = -1;
  manager.numberOfWaves = static_cast<int>(std::size(kTimedWaves));
  for (const Wave& wave : kTimedWaves) {
    manager.dummiesPerWave.push_back(wave.dummies);
    manager.waveSpawnTimingWindows.push_back(wave.window);
    manager.waveDummyTypes.push_back(wave.type);
    manager.waveSubtitles.emplace_back(wave.subtitle);
  }
  manager.dummySpawners = BuildSpawners(scene, manager, kSpawnPoints);
  BuildZones(scene, managerObject);
  BuildEnding(scene, gui, ChestsOf("WAVES"));
}

// Adding a name here only lists it: RegisterEnemyStages registers the first entry alone, so a new
// scene needs its own registration and a larger array.
constexpr std::array<std::string_view, 1> kScenes = {"sc_usp_WAVES"};

void BuildChestPrefab(Object& root) {
  root.SetLabel("LootBox");
  root.AddComponent<engine::AudioSource>();
  // The model has to come before the lookups below, which search the root for the children it
  // makes. Renaming a part there means renaming it here too.
  models::BuildLootChest(root);
  auto& chest = root.AddComponent<game::LootBox>();
  chest.box = root.FindChild("box");
  chest.lid = root.FindChild("lid");
  chest.box_big = root.FindChild("box_big");
  chest.lid_big = root.FindChild("lid_big");
  chest.CamTarget = root.FindChild("CamTarget");
  chest.sfx_grab = prefabs::StageSound("sfx_ui_tap");
  chest.sfx_money = prefabs::StageSound("sfx_ui_cash");
  chest.sfx_gold = prefabs::StageSound("sfx_ui_token");
  chest.sfx_creak = prefabs::StageSound("sfx_ui_gear");
  chest.sfx_open = prefabs::StageSound("sfx_ui_rite");
  chest.sfx_open2 = prefabs::StageSound("sfx_ui_chime");
  chest.sfx_gun = prefabs::StageSound("sfx_ui_boost_gun");
  chest.sfx_access_card = prefabs::StageSound("sfx_ui_trigger");
}

}  // namespace

// The chest is registered as a function that fills a given root, so no chest object is made at
// this point.
void RegisterEnemyPrefabs() {
  engine::Resources::RegisterPrefab(std::string(kChestPrefab), BuildChestPrefab);
  prefabs::RegisterDummyTemplates();
  prefabs::RegisterBystanderPrefab();
}

void RegisterEnemyStages() { engine::Scenes::Register(std::string(kScenes[0]), BuildWavesStage); }

// The span views a constant with static storage, so callers may keep it for as long as the program
// runs.
std::span<const std::string_view> EnemyStageScenes() { return kScenes; }

}  // namespace content::stages

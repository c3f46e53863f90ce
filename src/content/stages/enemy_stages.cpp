// The enemy stages: the dummy templates as one table, the reward chest, and the usp's boss and waves
// stages built on the stage kit with their wave tables, spawn points, zones, kill cam and chests.
#include "content/stages/enemy_stages.h"

#include <array>
#include <string>
#include <vector>

#include "content/models/loot_chest.h"
#include "content/prefabs/bystander_prefabs.h"
#include "content/prefabs/dummy_prefabs.h"
#include "content/prefabs/effect_prefabs.h"
#include "content/prefabs/stage_sounds.h"
#include "content/screens/loot_screen.h"
#include "content/screens/wave_banner.h"
#include "content/screens/widgets.h"
#include "content/sounds/register_sounds.h"
#include "content/stages/stage_kit.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/economy/loot_chests.h"
#include "game/enemies/timed_waves.h"
#include "game/enemies/waves.h"
#include "game/stage/fail_cinematic.h"
#include "game/stage/kill_cam.h"
#include "game/stage/scene_manager.h"
#include "game/stage/stage_base.h"
#include "game/stage/trigger_zones.h"

namespace content::stages {
namespace {

using engine::Object;
using engine::Vec3;
using game::DummyType;
using T = game::DummyType;

namespace w = widgets;
namespace c = theme::colour;

constexpr std::string_view kChestPrefab = "Props/loot_chest";

std::shared_ptr<engine::AudioClip> Clip(std::string_view name) {
  return engine::Resources::Load<engine::AudioClip>(SoundPath(name));
}

// ---- the stage's ground plan: the player at z = 0 looks along +z ----
constexpr float kGround = -kEyeHeight;
constexpr std::array<Vec3, 3> kSpawnPoints = {
    {{-4.0f, kGround, 24.0f}, {0.0f, kGround, 26.0f}, {4.0f, kGround, 24.0f}}};
constexpr Vec3 kGoal{0.0f, kGround, 1.0f};
constexpr Vec3 kGoalZone{0.0f, kGround + 1.0f, 3.0f};  // where a dummy reaching the player blows up
constexpr Vec3 kGoalZoneSize{18.0f, 2.0f, 1.5f};
constexpr Vec3 kWarningZone{0.0f, kGround + 1.0f, 11.0f};  // the warning lights from here on
constexpr Vec3 kWarningZoneSize{18.0f, 2.0f, 14.0f};
constexpr int kWalkwayLayer = 9;  // the floor the dummies' navigation mesh is baked from
constexpr Vec3 kWalkwaySize{18.0f, 0.2f, 60.0f};
constexpr float kWalkwayMiddle = 22.0f;  // from just behind the player to the backstop
constexpr float kChestZ = -5.0f;         // behind the player, turned to face the firing line
constexpr float kChestGap = 1.6f;

constexpr Wave kTimedWaves[] = {
    {1, 2, T::SLOW_1, "", "Hold the line"},
    {2, 6, T::SLOW_1, "", "Keep them back"},
    {2, 6, T::SLOW_15, "", "The last of them"},
};

}  // namespace

// The walkway the dummies walk: an invisible floor over the range's ground on a layer of its own, which
// the navigation mesh is baked from (the ground itself reaches to the horizon).
void BuildWalkway(engine::Scene& scene) {
  Object& floor = scene.CreateObject("Walkway");
  floor.SetLayer(kWalkwayLayer);
  floor.GetTransform().SetPosition({0.0f, kGround - kWalkwaySize.y * 0.5f, kWalkwayMiddle});
  floor.AddComponent<engine::BoxCollider>().size = kWalkwaySize;
  auto& surface = scene.CreateObject("NavMesh").AddComponent<engine::NavMeshSurface>();
  surface.settings.layerMask = engine::LayerBit(kWalkwayLayer);
}

// A trigger box standing in the scene root.
template <class Zone>
Zone& AddZone(Object& parent, const char* name, Vec3 centre, Vec3 size) {
  Object& o = parent.CreateChild(name);
  o.GetTransform().SetPosition(centre);
  auto& box = o.AddComponent<engine::BoxCollider>();
  box.size = size;
  box.isTrigger = true;
  return o.AddComponent<Zone>();
}

// The spawn points, each sending its dummies to the goal just in front of the player.
std::vector<engine::Handle<game::DummySpawner>> BuildSpawners(engine::Scene& scene,
                                                              game::AbstractTargetManager& manager) {
  Object& goal = scene.CreateObject("agentTarget");
  goal.GetTransform().SetPosition(kGoal);
  std::vector<engine::Handle<game::DummySpawner>> out;
  for (size_t i = 0; i < kSpawnPoints.size(); ++i) {
    Object& o = scene.CreateObject("DummySpawner" + std::to_string(i));
    o.GetTransform().SetPosition(kSpawnPoints[i]);
    o.GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});  // facing the player
    auto& spawner = o.AddComponent<game::DummySpawner>();
    spawner.targetManager = &manager;
    spawner.agentTarget = &goal;
    out.push_back(&spawner);
  }
  return out;
}

// The kill cam, the fail cinematic, the chests and their loot screen: what every enemy stage ends with.
void BuildEnding(engine::Scene& scene, Object& gui, int chests) {
  Object& cam = scene.CreateObject("deathCam");
  cam.SetLabel("deathCam");
  auto& camSource = cam.AddComponent<engine::AudioSource>();
  auto& deathCam = cam.AddComponent<game::DeathCam>();
  deathCam.audioSrc = &camSource;
  deathCam.sfx_rumble = Clip("sfx_ui_rumble_hostile");
  deathCam.ricochetSounds = prefabs::Ricochets();

  Object& boom = scene.CreateObject("BossLoseExplosion");
  boom.SetLabel("BossLoseExplosion");
  boom.GetTransform().SetPosition(kGoalZone);
  boom.AddComponent<engine::AudioSource>();
  auto& cinematic = boom.AddComponent<game::BossLoseExplosion>();
  cinematic.explosionEffect = std::string(prefabs::kExplosion);
  cinematic.explosionSounds = {prefabs::StageSound("sfx_explosion1")};

  game::MenuLoot& screen = BuildLootScreen(gui);
  for (int i = 0; i < chests; ++i) {
    const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(chests - 1)) * kChestGap;
    Object* chest =
        engine::Spawn(kChestPrefab, {x, kGround, kChestZ}, engine::QuatFromEuler({0.0f, 180.0f, 0.0f}));
    if (!chest) continue;
    auto* box = chest->GetComponent<game::LootBox>();
    box->openOrdering = i;
    box->isBigBox = i == chests - 1 && chests > 1;
    box->Object_MenuLoot = &screen.GetObject();
  }
}

int Total(std::span<const Wave> waves) {
  int n = 0;
  for (const Wave& wave : waves) n += wave.dummies;
  return n;
}

game::DummyBossManager& BuildBossWaves(engine::Scene& scene, Object& gui, std::span<const Wave> waves) {
  BuildWalkway(scene);
  Object& managerObject = scene.CreateObject("DummyBossManager");
  managerObject.AddComponent<engine::AudioSource>();
  auto& manager = managerObject.AddComponent<game::DummyBossManager>();
  const WaveBanner banner = BuildWaveBanner(gui);
  manager.waveText = banner.panel;
  manager.txt_title = banner.title;
  manager.txt_subtitle = banner.subtitle;
  banner.count->GetObject().SetActive(false);
  manager.image_warning_indicator = banner.warning;
  manager.numberOfWaves = static_cast<int>(waves.size());
  for (const Wave& wave : waves) {
    manager.dummiesPerWave.push_back(wave.dummies);
    manager.waveSpawnTimingWindows.push_back(wave.window);
    manager.waveDummyTypes.push_back(wave.type);
    manager.waveTitles.emplace_back(wave.title);
    manager.waveSubtitles.emplace_back(wave.subtitle);
  }
  manager.waveStartSound = Clip("sfx_ui_rumble_war");
  manager.waveEndSound = Clip("sfx_ui_star1");
  manager.dummySpawners = BuildSpawners(scene, manager);
  AddZone<game::enterTrigger>(scene.CreateObject("Zones"), "goal", kGoalZone, kGoalZoneSize);
  AddZone<game::enterWarningIndicatorTrigger>(managerObject, "warning", kWarningZone, kWarningZoneSize);
  return manager;
}

namespace {

// The number of chests a stage's record fills: one per reward slot that holds something.
int ChestsOf(std::string_view stageKey) {
  if (stageKey == "WAVES") return 2;
  return 1;
}

void BuildWavesStage(engine::Scene& scene) {
  StageScene stage = BuildStageScene(scene, {.place = "range",
                                             .lengthSeconds = 60.0f,
                                             .useAccuracy = true,
                                             .useSpeed = true,
                                             .failText = "They reached you"});
  stage.controller.useWaves = true;
  Object& gui = *stage.controller.gui.Get();
  BuildWalkway(scene);

  Object& managerObject = scene.CreateObject("WaveSceneManager");
  managerObject.AddComponent<engine::AudioSource>();
  auto& manager = managerObject.AddComponent<game::WaveSceneManager>();
  const WaveBanner banner = BuildWaveBanner(gui);
  manager.waveText = banner.panel;
  manager.txt_title = banner.title;
  manager.txt_subtitle = banner.subtitle;
  manager.txt_enemy_count = banner.count;
  manager.image_warning_indicator = banner.warning;
  manager.currentWave = -1;
  manager.numberOfWaves = static_cast<int>(std::size(kTimedWaves));
  for (const Wave& wave : kTimedWaves) {
    manager.dummiesPerWave.push_back(wave.dummies);
    manager.waveSpawnTimingWindows.push_back(wave.window);
    manager.waveDummyTypes.push_back(wave.type);
    manager.waveSubtitles.emplace_back(wave.subtitle);
  }
  manager.waveStartSound = Clip("sfx_ui_rumble_war");
  manager.waveEndSound = Clip("sfx_ui_star1");
  manager.waveWinSound = Clip("sfx_ui_star3");
  manager.dummySpawners = BuildSpawners(scene, manager);
  AddZone<game::enterTrigger>(scene.CreateObject("Zones"), "goal", kGoalZone, kGoalZoneSize);
  AddZone<game::enterWarningIndicatorTrigger>(managerObject, "warning", kWarningZone, kWarningZoneSize);
  BuildEnding(scene, gui, ChestsOf("WAVES"));
}

constexpr std::array<std::string_view, 1> kScenes = {"sc_usp_WAVES"};

void BuildChestPrefab(Object& root) {
  root.SetLabel("LootBox");
  root.AddComponent<engine::AudioSource>();
  models::BuildLootChest(root);
  auto& chest = root.AddComponent<game::LootBox>();
  chest.box = root.FindChild("box");
  chest.lid = root.FindChild("lid");
  chest.box_big = root.FindChild("box_big");
  chest.lid_big = root.FindChild("lid_big");
  chest.CamTarget = root.FindChild("CamTarget");
  chest.sfx_grab = Clip("sfx_ui_tap");
  chest.sfx_money = Clip("sfx_ui_cash");
  chest.sfx_gold = Clip("sfx_ui_token");
  chest.sfx_creak = Clip("sfx_ui_gear");
  chest.sfx_open = Clip("sfx_ui_rite");
  chest.sfx_open2 = Clip("sfx_ui_chime");
  chest.sfx_gun = Clip("sfx_ui_boost_gun");
  chest.sfx_access_card = Clip("sfx_ui_trigger");
}

}  // namespace

void RegisterEnemyPrefabs() {
  engine::Resources::RegisterPrefab(std::string(kChestPrefab), BuildChestPrefab);
  prefabs::RegisterDummyTemplates();
  prefabs::RegisterBystanderPrefab();
}

void RegisterEnemyStages() { engine::Scenes::Register(std::string(kScenes[0]), BuildWavesStage); }

std::span<const std::string_view> EnemyStageScenes() { return kScenes; }

}  // namespace content::stages

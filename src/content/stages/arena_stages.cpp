#include "content/stages/arena_stages.h"

#include <array>
#include <string>

#include "content/prefabs/stage_sounds.h"
#include "content/prefabs/target_prefabs_a.h"
#include "content/screens/loot_screen.h"
#include "content/sounds/register_sounds.h"
#include "content/stages/stage_kit.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/economy/loot_chests.h"
#include "game/enemies/waves.h"
#include "game/stage/kill_cam.h"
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

constexpr float kGround = -kEyeHeight;
constexpr int kWalkwayLayer = 9;
constexpr Vec3 kYardSize{20.0f, 0.2f, 34.0f};
constexpr float kYardMiddle = 15.0f;
constexpr Vec3 kGoalZone{0.0f, kGround + 1.0f, 3.0f};
constexpr Vec3 kGoalZoneSize{20.0f, 2.0f, 1.5f};
constexpr Vec3 kSpawnPoints[] = {{-6.0f, kGround, 26.0f}, {0.0f, kGround, 28.0f}, {6.0f, kGround, 26.0f}};
constexpr float kChestZ = -5.0f;

struct Wave {
  int dummies;
  int window;
  T type;
};
constexpr Wave kWaves[] = {{3, 5, T::SLOW_1}, {4, 6, T::WALK_1}, {1, 1, T::SLOW_30}};

// The yard's low walls: crates, planks and concrete down both sides, muted so that the SoldierBots are
// what stands out.
constexpr Placement kWalls[] = {
    {prefabs::kConcrete, -8.5f, 7.0f}, {prefabs::kConcrete, 8.5f, 7.0f}, {prefabs::kCrate, -8.5f, 13.0f},
    {prefabs::kCrate, 8.5f, 14.0f},    {prefabs::kPlanks, -8.0f, 19.0f}, {prefabs::kPlanks, 8.0f, 20.0f},
    {prefabs::kCrate, -7.5f, 25.0f},   {prefabs::kCrate, 7.5f, 24.0f},
};

std::shared_ptr<engine::AudioClip> Clip(std::string_view name) {
  return engine::Resources::Load<engine::AudioClip>(SoundPath(name));
}

int Total() {
  int n = 0;
  for (const Wave& w : kWaves) n += w.dummies;
  return n;
}

void BuildArena(engine::Scene& scene) {
  static const Quota kQuotas[] = {{&game::stage_base::targetHit_dummy, Total()}};
  StageScene stage = BuildStageScene(scene, {.place = "range",
                                             .lengthSeconds = 45.0f,
                                             .failText = "They reached you",
                                             .quotas = kQuotas,
                                             .gunNum = kArenaGun});
  stage.controller.isBoss = true;
  Object& gui = *stage.controller.gui.Get();

  Object& floor = scene.CreateObject("Yard");
  floor.SetLayer(kWalkwayLayer);
  floor.GetTransform().SetPosition({0.0f, kGround - kYardSize.y * 0.5f, kYardMiddle});
  floor.AddComponent<engine::BoxCollider>().size = kYardSize;
  scene.CreateObject("NavMesh").AddComponent<engine::NavMeshSurface>().settings.layerMask =
      engine::LayerBit(kWalkwayLayer);
  for (const Placement& p : kWalls) PlaceTarget(p);

  Object& managerObject = scene.CreateObject("DummyBossManager");
  managerObject.AddComponent<engine::AudioSource>();
  auto& manager = managerObject.AddComponent<game::DummyBossManager>();
  manager.numberOfWaves = static_cast<int>(std::size(kWaves));
  for (const Wave& wave : kWaves) {
    manager.dummiesPerWave.push_back(wave.dummies);
    manager.waveSpawnTimingWindows.push_back(wave.window);
    manager.waveDummyTypes.push_back(wave.type);
  }
  manager.waveStartSound = Clip("sfx_ui_rumble_war");
  manager.waveEndSound = Clip("sfx_ui_star1");
  Object& goal = scene.CreateObject("agentTarget");
  goal.GetTransform().SetPosition({0.0f, kGround, 1.0f});
  for (size_t i = 0; i < std::size(kSpawnPoints); ++i) {
    Object& o = scene.CreateObject("DummySpawner" + std::to_string(i));
    o.GetTransform().SetPosition(kSpawnPoints[i]);
    o.GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    auto& spawner = o.AddComponent<game::DummySpawner>();
    spawner.targetManager = &manager;
    spawner.agentTarget = &goal;
    manager.dummySpawners.push_back(&spawner);
  }
  Object& zone = scene.CreateObject("goal");
  zone.GetTransform().SetPosition(kGoalZone);
  auto& box = zone.AddComponent<engine::BoxCollider>();
  box.size = kGoalZoneSize;
  box.isTrigger = true;
  zone.AddComponent<game::enterTrigger>();

  Object& cam = scene.CreateObject("deathCam");
  cam.SetLabel("deathCam");
  auto& camSource = cam.AddComponent<engine::AudioSource>();
  auto& deathCam = cam.AddComponent<game::DeathCam>();
  deathCam.audioSrc = &camSource;
  deathCam.sfx_rumble = Clip("sfx_ui_rumble_hostile");
  deathCam.ricochetSounds = prefabs::Ricochets();
  game::MenuLoot& screen = BuildLootScreen(gui);
  if (Object* chest = engine::Spawn("Props/loot_chest", {0.0f, kGround, kChestZ},
                                    engine::QuatFromEuler({0.0f, 180.0f, 0.0f}))) {
    auto* loot = chest->GetComponent<game::LootBox>();
    loot->openOrdering = 0;
    loot->Object_MenuLoot = &screen.GetObject();
  }
}

}  // namespace

void RegisterArenaStages() { engine::Scenes::Register(std::string(kArenaScene), BuildArena); }

std::span<const std::string_view> ArenaStageScenes() { return kScenes; }

}  // namespace content::stages

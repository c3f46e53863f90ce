/*
 * Builds the pieces that robot stages have in common and links them to the stage's manager. A
 * stage lays a walkway for navigation, then creates spawners that share one goal object and report
 * to a manager that must already exist. The SoundWaves and ShowWaves overloads fill in the wave
 * sounds and banner for either kind of manager through shared templates. BuildEnding adds the kill
 * camera, the fail explosion and a row of chests tied to one loot screen. Heights are measured
 * from kRobotGround throughout, so floor and chests move together.
 */
#include "content/stages/robot_ground.h"

#include <string>

#include "content/prefabs/effect_prefabs.h"
#include "content/prefabs/stage_sounds.h"
#include "content/screens/loot_screen.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"
#include "game/economy/loot_chests.h"
#include "game/stage/fail_cinematic.h"
#include "game/stage/kill_cam.h"

namespace content::stages {
namespace {

using engine::Object;
using engine::Vec3;

constexpr int kWalkwayLayer = 9;  // the layer the navigation mesh is baked from
constexpr float kChestZ = -5.0f;  // behind the player
constexpr float kChestGap = 1.6f;
constexpr Vec3 kFacingThePlayer{0.0f, 180.0f, 0.0f};  // degrees

// A template because the two manager types are filled through fields of the same name; a manager
// type lacking one of them fails to compile.
template <class Manager>
void SoundEachWave(Manager& manager) {
  manager.waveStartSound = prefabs::StageSound("sfx_ui_rumble_war");
  manager.waveEndSound = prefabs::StageSound("sfx_ui_star1");
}

template <class Manager>
void ShowEachWave(Manager& manager, const WaveBanner& banner) {
  manager.waveText = banner.panel;
  manager.txt_title = banner.title;
  manager.txt_subtitle = banner.subtitle;
  manager.image_warning_indicator = banner.warning;
}

}  // namespace

void BuildWalkway(engine::Scene& scene, float middle, Vec3 size, const char* name) {
  Object& floor = scene.CreateObject(name);
  floor.SetLayer(kWalkwayLayer);
  // The box is centred on its position, so it is lowered by half its thickness to bring the top
  // face level with kRobotGround: a slab 0.4 thick has its centre 0.2 below.
  floor.GetTransform().SetPosition({0.0f, kRobotGround - size.y * 0.5f, middle});
  floor.AddComponent<engine::BoxCollider>().size = size;
  auto& surface = scene.CreateObject("NavMesh").AddComponent<engine::NavMeshSurface>();
  // The mask must name the same layer as the floor above, or the surface would not take the
  // walkway in.
  surface.settings.layerMask = engine::LayerBit(kWalkwayLayer);
}

// Returns one handle per point, in the order of the points; no points give an empty list, though
// the goal is still made. The tag keeps the names of several groups apart: tag "B" with two points
// makes "agentTargetB", "DummySpawnerB0" and "DummySpawnerB1".
std::vector<engine::Handle<game::DummySpawner>> BuildSpawners(engine::Scene& scene,
                                                              game::AbstractTargetManager& manager,
                                                              std::span<const Vec3> points, Vec3 goalAt,
                                                              std::string_view tag) {
  Object& goal = scene.CreateObject("agentTarget" + std::string(tag));
  goal.GetTransform().SetPosition(goalAt);
  std::vector<engine::Handle<game::DummySpawner>> out;
  for (size_t i = 0; i < points.size(); ++i) {
    Object& o = scene.CreateObject("DummySpawner" + std::string(tag) + std::to_string(i));
    o.GetTransform().SetPosition(points[i]);
    o.GetTransform().SetEulerAngles(kFacingThePlayer);
    auto& spawner = o.AddComponent<game::DummySpawner>();
    spawner.targetManager = &manager;
    spawner.agentTarget = &goal;
    out.push_back(&spawner);
  }
  return out;
}

void SoundWaves(game::DummyBossManager& manager) { SoundEachWave(manager); }
void SoundWaves(game::WaveSceneManager& manager) {
  SoundEachWave(manager);
  manager.waveWinSound = prefabs::StageSound("sfx_ui_star3");
}

void ShowWaves(game::DummyBossManager& manager, const WaveBanner& banner) {
  ShowEachWave(manager, banner);
  // This manager is given no enemy count to drive, so the counter is hidden rather than left
  // standing on screen. The banner must therefore come with a count text.
  banner.count->GetObject().SetActive(false);
}

void ShowWaves(game::WaveSceneManager& manager, const WaveBanner& banner) {
  ShowEachWave(manager, banner);
  manager.txt_enemy_count = banner.count;
}

void BuildKillCam(engine::Scene& scene) {
  Object& cam = scene.CreateObject("deathCam");
  cam.SetLabel("deathCam");
  auto& camSource = cam.AddComponent<engine::AudioSource>();
  auto& deathCam = cam.AddComponent<game::DeathCam>();
  deathCam.audioSrc = &camSource;
  deathCam.sfx_rumble = prefabs::StageSound("sfx_ui_rumble_hostile");
  deathCam.ricochetSounds = prefabs::Ricochets();
}

void BuildFailCinematic(engine::Scene& scene) {
  Object& boom = scene.CreateObject("BossLoseExplosion");
  boom.SetLabel("BossLoseExplosion");
  // The explosion goes off where the robots are heading, at the goal zone.
  boom.GetTransform().SetPosition(kGoalZone);
  boom.AddComponent<engine::AudioSource>();
  auto& cinematic = boom.AddComponent<game::BossLoseExplosion>();
  cinematic.explosionEffect = std::string(prefabs::kExplosion);
  cinematic.explosionSounds = {prefabs::StageSound("sfx_explosion1")};
}

// Returns null if the chest can't be spawned, and the caller then leaves a gap in the row. The
// ordering is the chest's place in the opening sequence, counted from 0.
game::LootBox* PlaceChest(game::MenuLoot& screen, Vec3 at, int ordering) {
  Object* chest = engine::Spawn(kChestPrefab, at, engine::QuatFromEuler(kFacingThePlayer));
  if (!chest) return nullptr;
  auto* box = chest->GetComponent<game::LootBox>();
  box->openOrdering = ordering;
  box->Object_MenuLoot = &screen.GetObject();
  return box;
}

// The loot screen has to exist before the chests, which all point at the same one. With no chests,
// the screen, kill camera and fail explosion are still built.
void BuildEnding(engine::Scene& scene, Object& gui, int chests) {
  BuildKillCam(scene);
  BuildFailCinematic(scene);
  game::MenuLoot& screen = BuildLootScreen(gui);
  for (int i = 0; i < chests; ++i) {
    // Centres the row on x = 0: three chests stand at -1.6, 0 and 1.6, two at -0.8 and 0.8, and a
    // single one at 0.
    const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(chests - 1)) * kChestGap;
    // Only the last chest of several is the big one; a lone chest stays ordinary.
    if (game::LootBox* box = PlaceChest(screen, {x, kRobotGround, kChestZ}, i))
      box->isBigBox = i == chests - 1 && chests > 1;
  }
}

}  // namespace content::stages

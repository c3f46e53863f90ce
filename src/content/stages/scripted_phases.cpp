// The phase stages, one row each: where it is played, the robots its wave manager sends, the groups the
// script shows (placed inactive, as the script expects), what wins it, and how the script is wired to
// them. A group holds gunmen, posed robots with a pistol that fire at the player some seconds after they
// appear unless they are shot first; the robots and gunmen together are the stage's enemies.
#include "content/stages/scripted_phases.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/models/bodies/body_prefabs.h"
#include "content/prefabs/bystander_prefabs.h"
#include "content/prefabs/dummy_prefabs.h"
#include "content/prefabs/scripted_target_prefabs.h"
#include "content/prefabs/stage_sounds.h"
#include "content/prefabs/target_prefabs.h"
#include "content/prefabs/target_prefabs_a.h"
#include "content/prefabs/target_prefabs_b.h"
#include "content/stages/campaign/robot_waves.h"
#include "content/stages/scripted_stages.h"
#include "content/stages/stage_kit.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/enemies/posed_ragdolls.h"
#include "game/enemies/waves.h"
#include "game/stage/scene_manager.h"
#include "game/stage/scripts/boss_phase_scripts.h"
#include "game/stage/stage_base.h"

namespace content::stages {
namespace {

namespace pf = prefabs;
using campaign::SetUpKind;
using campaign::SetUpValues;
using engine::Object;
using game::stage_base;

constexpr std::string_view kReachedYou = "They got through to you";
constexpr std::string_view kShotYou = "A gunman got his shot off";
constexpr float kGunmanYaw = 180.0f;  // posed robots are built facing along +z; these face the player

// A posed robot with a pistol, standing at (x, z), who fires `fuse` seconds after his group appears.
struct Gunman {
  float x, z;
  float fuse;
};

// A group of gunmen and of other targets, placed inactive under the stage object.
struct Group {
  std::string_view name;
  std::span<const Gunman> gunmen;
  std::span<const Placement> targets = {};
};

Object* SpawnGunman(const Gunman& g, engine::Transform* parent) {
  Object* o = engine::Spawn(pf::kGunmanPrefab, {g.x, -kEyeHeight, g.z},
                            engine::QuatFromEuler({0.0f, kGunmanYaw, 0.0f}), parent);
  auto* man = o ? o->GetComponent<game::RagdollDummy>() : nullptr;
  if (!man) return o;
  man->startingAnimation = game::StartingAnimation::STANDING_PISTOL;
  man->isPistolLeft = true;
  man->isShootAfterTime = g.fuse > 0.0f;
  man->timeToShoot = g.fuse;
  man->sfx_shoot = pf::StageSound("sfx_usp_fire");
  return o;
}

// Builds a group under `stage`, shown or not.
Object& BuildGroup(Object& stage, const Group& group, bool shown) {
  Object& o = stage.CreateChild(std::string(group.name));
  o.SetActive(shown);
  for (const Gunman& g : group.gunmen) SpawnGunman(g, &o.GetTransform());
  for (const Placement& p : group.targets)
    engine::Spawn(p.prefab, {p.x, p.y - kEyeHeight, p.z}, engine::QuatFromEuler({0.0f, p.yaw, 0.0f}),
                  &o.GetTransform());
  return o;
}

int Gunmen(std::span<const Group> groups) {
  int n = 0;
  for (const Group& g : groups) n += static_cast<int>(g.gunmen.size());
  return n;
}

// What a row's wiring is handed: the controller, the stage object with the script on it, the groups in
// the row's order, and the robots' wave manager (null where the stage sends none).
struct Built {
  game::sceneManager& controller;
  Object& stage;
  std::vector<Object*> groups;
  game::DummyBossManager* waves;
};

struct PhaseStage {
  std::string_view scene;
  StageSettings settings;
  int robots;                     // sent by the wave manager; 0 sends none
  SetUpValues robotValues;        // their distance, spread, waves and toughness (count is `robots`)
  std::span<const Group> groups;  // the first `shownGroups` are there from the start
  int shownGroups;
  std::span<const Placement> targets;              // standing from the start
  std::span<const Quota> quotas;                   // beyond the robots and gunmen, which must all fall
  engine::Component& (*wire)(const Built& built);  // adds the script and wires it
};

// ---- the scripts' wiring ----

engine::Handle<Object> At(const Built& b, size_t i) {
  return i < b.groups.size() ? engine::Handle<Object>(b.groups[i]) : engine::Handle<Object>();
}

engine::Component& WireJBoss16(const Built& b) {
  auto& s = b.stage.AddComponent<game::stage_usp_jboss16>();
  s.sceneManager = &b.controller;
  s.WAVE2 = At(b, 0);
  return s;
}

engine::Component& WireSBoss1(const Built& b) {
  auto& s = b.stage.AddComponent<game::stage_usp_sboss1>();
  s.sceneManager = &b.controller;
  s.WAVE_1 = At(b, 0);
  s.WAVE_2 = At(b, 1);
  s.WAVE_3 = At(b, 2);
  return s;
}

// sBOSS10's lift: the third phase's gunmen ride up from behind the crates, then it stops.
constexpr float kLiftSeconds = 2.0f;
constexpr float kLiftDepth = 1.9f;
constexpr int32_t kSBoss10Hits1 = 5, kSBoss10Hits2 = 4;  // universal hits that end phases 1 and 2

engine::Component& WireSBoss10(const Built& b) {
  auto& s = b.stage.AddComponent<game::stage_usp_sboss10>();
  s.sceneManager = &b.controller;
  s.Phase1 = At(b, 0);
  s.Phase2 = At(b, 1);
  s.Phase3 = At(b, 2);
  s.Phase4 = At(b, 3);
  s.TargetsPhase1 = kSBoss10Hits1;
  s.TargetsPhase2 = kSBoss10Hits2;
  if (Object* lift = b.groups.size() > 2 ? b.groups[2] : nullptr)
    lift->GetTransform().SetLocalPosition({0.0f, -kLiftDepth, 0.0f});
  static const auto controller = [] {
    auto clip = std::make_shared<engine::AnimationClip>("lift", kLiftSeconds, false);
    clip->Track("Phase3").Position(
        {{0.0f, {0.0f, -kLiftDepth, 0.0f}}, {kLiftSeconds, {0.0f, 0.0f, 0.0f}, engine::Ease::OutCubic}});
    clip->AddEvent<&game::stage_usp_sboss10::Anim_Stop>(1.0f, "Anim_Stop");
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddState("lift", clip);
    return std::shared_ptr<const engine::AnimatorController>(c);
  }();
  auto& animator = b.stage.AddComponent<engine::Animator>();
  animator.controller = controller;
  animator.SetEnabled(false);  // the script runs it when the third phase begins
  s.anim = animator;
  return s;
}

// A clock: an animation that only calls the script's events at its times.
using EventAdder = void (*)(engine::AnimationClip& clip, float normalizedTime, const char* name);
template <auto Method>
void On(engine::AnimationClip& clip, float normalizedTime, const char* name) {
  clip.AddEvent<Method>(normalizedTime, name);
}
struct Tick {
  float seconds;  // from the clock's start
  EventAdder event;
  const char* name;
};
std::shared_ptr<const engine::AnimatorController> Clock(const char* name, float length,
                                                        std::span<const Tick> ticks) {
  auto clip = std::make_shared<engine::AnimationClip>(name, length, false);
  for (const Tick& t : ticks) t.event(*clip, t.seconds / length, t.name);
  auto c = std::make_shared<engine::AnimatorController>();
  c->AddState(name, clip);
  return c;
}

// jBOSS10's clock: the script starts the first wave and the clock each later one.
using JB10 = game::stage_usp_jboss10;
constexpr float kJBoss10Length = 70.0f;
constexpr Tick kJBoss10Ticks[] = {{22.0f, On<&JB10::anim_SetPhase2>, "anim_SetPhase2"},
                                  {44.0f, On<&JB10::anim_SetPhase3>, "anim_SetPhase3"},
                                  {66.0f, On<&JB10::anim_SetPhase4>, "anim_SetPhase4"}};

engine::Component& WireJBoss10(const Built& b) {
  auto& s = b.stage.AddComponent<game::stage_usp_jboss10>();
  s.dummyBossManager = b.waves;
  engine::Handle<Object>* slots[] = {&s.Phase1,  &s.Phase2,  &s.Phase3, &s.Phase4,
                                     &s.Phase4b, &s.Phase4c, &s.Phase4d};
  for (size_t i = 0; i < std::size(slots); ++i) *slots[i] = At(b, i);
  if (b.waves) {
    // The waves wait for the script: none starts on its own, nor after the one before.
    b.waves->isStartWaveAutomatically = false;
    b.waves->CancelInvoke("WaveStart");
  }
  static const auto controller = Clock("waves", kJBoss10Length, kJBoss10Ticks);
  b.stage.AddComponent<engine::Animator>().controller = controller;
  return s;
}

// m590 jBOSS3's clock: a gunman with each event.
using JB3 = game::stage_m590_jBOSS3;
constexpr float kJBoss3Length = 28.0f;
constexpr Tick kJBoss3Ticks[] = {{6.0f, On<&JB3::anim_Spawn_Phase1>, "anim_Spawn_Phase1"},
                                 {16.0f, On<&JB3::anim_Spawn_Phase2>, "anim_Spawn_Phase2"},
                                 {26.0f, On<&JB3::anim_Spawn_Phase3>, "anim_Spawn_Phase3"}};

engine::Component& WireJBoss3(const Built& b) {
  auto& s = b.stage.AddComponent<game::stage_m590_jBOSS3>();
  s.Phase1 = At(b, 0);
  s.Phase2 = At(b, 1);
  s.Phase3 = At(b, 2);
  static const auto controller = Clock("gunmen", kJBoss3Length, kJBoss3Ticks);
  b.stage.AddComponent<engine::Animator>().controller = controller;
  return s;
}

// glock s22: the gunman holds a hostage; the button is his alarm.
engine::Component& WireGlockS22(const Built& b) {
  auto& s = b.stage.AddComponent<game::stage_glock_s22>();
  s.sceneManager = &b.controller;
  Object* group = b.groups.empty() ? nullptr : b.groups[0];
  if (!group) return s;
  std::vector<game::RagdollDummy*> posed;
  group->GetComponentsInChildren(posed, true);
  game::RagdollDummy* shooter = nullptr;
  game::RagdollDummy* hostage = nullptr;
  for (game::RagdollDummy* d : posed) (d->Innocent ? hostage : shooter) = d;
  s.ragdollDummyShooter = shooter;
  if (!shooter || !hostage) return s;
  shooter->isShootAtHostage = true;
  shooter->HostageToShoot = hostage;
  hostage->startingAnimation = game::StartingAnimation::STANDING_HOSTAGE;
  return s;
}

// usp j22: the balloons appear one a second, in the row's order.
engine::Component& WireUspJ22(const Built& b) {
  auto& s = b.stage.AddComponent<game::stage_usp_j22>();
  for (Object* group : b.groups) s.Balloons.emplace_back(group);
  return s;
}

// ---- the stages ----

constexpr Gunman kJBoss16Wave2[] = {{-5.0f, 27.0f, 9.0f}, {5.0f, 27.0f, 9.0f}};
constexpr Group kJBoss16Groups[] = {{"WAVE2", kJBoss16Wave2}};

constexpr Gunman kSBoss1Wave2[] = {{-4.5f, 24.0f, 10.0f}};
constexpr Gunman kSBoss1Wave3[] = {{4.5f, 24.0f, 10.0f}};
constexpr Group kSBoss1Groups[] = {{"WAVE_1", {}}, {"WAVE_2", kSBoss1Wave2}, {"WAVE_3", kSBoss1Wave3}};

constexpr Gunman kSBoss10Phase2[] = {{-6.0f, 26.0f, 9.0f}, {6.0f, 26.0f, 9.0f}};
constexpr Gunman kSBoss10Phase3[] = {{-2.5f, 30.0f, 10.0f}, {2.5f, 30.0f, 10.0f}};
constexpr Gunman kSBoss10Phase4[] = {{0.0f, 32.0f, 8.0f}};
// The crates the lift rises behind.
constexpr Placement kSBoss10Crates[] = {
    {pf::kCrate, -2.5f, 29.0f}, {pf::kCrate, 2.5f, 29.0f}, {pf::kCrate, 0.0f, 31.0f}};
constexpr Group kSBoss10Groups[] = {
    {"Phase1", {}}, {"Phase2", kSBoss10Phase2}, {"Phase3", kSBoss10Phase3}, {"Phase4", kSBoss10Phase4}};

// jBOSS10: dynamite comes with each wave, to turn on the robots; gunmen follow the last.
constexpr Placement kJBoss10Dynamite1[] = {{pf::kStand, -3.0f, 16.0f},
                                           {pf::kDynamite, -3.0f, 16.0f, pf::kStandHeight}};
constexpr Placement kJBoss10Dynamite2[] = {{pf::kStand, 3.0f, 18.0f},
                                           {pf::kDynamite, 3.0f, 18.0f, pf::kStandHeight}};
constexpr Placement kJBoss10Dynamite3[] = {{pf::kStand, -2.0f, 12.0f},
                                           {pf::kDynamite, -2.0f, 12.0f, pf::kStandHeight}};
constexpr Placement kJBoss10Dynamite4[] = {{pf::kStand, 2.0f, 12.0f},
                                           {pf::kDynamite, 2.0f, 12.0f, pf::kStandHeight}};
constexpr Gunman kJBoss10Gunmen4b[] = {{0.0f, 34.0f, 9.0f}};
constexpr Gunman kJBoss10Gunmen4c[] = {{-6.0f, 32.0f, 9.0f}, {6.0f, 32.0f, 9.0f}};
constexpr Gunman kJBoss10Gunmen4d[] = {{-3.0f, 30.0f, 8.0f}, {3.0f, 30.0f, 8.0f}};
constexpr Group kJBoss10Groups[] = {{"Phase1", {}, kJBoss10Dynamite1}, {"Phase2", {}, kJBoss10Dynamite2},
                                    {"Phase3", {}, kJBoss10Dynamite3}, {"Phase4", {}, kJBoss10Dynamite4},
                                    {"Phase4b", kJBoss10Gunmen4b},     {"Phase4c", kJBoss10Gunmen4c},
                                    {"Phase4d", kJBoss10Gunmen4d}};

constexpr Gunman kJBoss3Phase1[] = {{-4.0f, 14.0f, 8.0f}};
constexpr Gunman kJBoss3Phase2[] = {{4.0f, 14.0f, 8.0f}};
constexpr Gunman kJBoss3Phase3[] = {{0.0f, 17.0f, 8.0f}};
constexpr Group kJBoss3Groups[] = {
    {"Phase1", kJBoss3Phase1}, {"Phase2", kJBoss3Phase2}, {"Phase3", kJBoss3Phase3}};

// glock s22: the gunman and his hostage stand behind the gongs, the button on its post beside them, and a
// gentleman looks on from the side. The gunman waits for his alarm.
constexpr Gunman kGlockS22Gunman[] = {{-0.6f, 17.0f, 0.0f}};
constexpr Placement kGlockS22Hostage[] = {{models::kPosedInnocentPrefab, 0.4f, 17.0f, 0.0f, kGunmanYaw}};
constexpr Group kGlockS22Groups[] = {{"Gunman", kGlockS22Gunman, kGlockS22Hostage}};
constexpr Placement kGlockS22Targets[] = {
    {pf::kGong, -4.0f, 14.0f},
    {pf::kGong, -2.2f, 15.0f},
    {pf::kButton, 2.0f, 13.0f},
    {pf::kGong, 3.5f, 15.0f},
    {pf::kGong, 5.0f, 14.0f},
    {pf::kGong, -5.6f, 16.0f},
    {pf::kBystanderPrefab, 7.2f, 12.5f, 0.0f, kGunmanYaw - 30.0f},
};
constexpr Quota kGlockS22Quotas[] = {{&stage_base::targetHit_gong, 5}};

// usp j22: eight balloons, each in its own group, shown one a second.
constexpr Placement kBalloon1[] = {{pf::kBalloon, -2.0f, 8.0f, 1.6f}};
constexpr Placement kBalloon2[] = {{pf::kBalloon, 1.5f, 9.0f, 2.0f}};
constexpr Placement kBalloon3[] = {{pf::kBalloon, -0.5f, 10.0f, 1.3f}};
constexpr Placement kBalloon4[] = {{pf::kBalloon, 3.0f, 8.5f, 1.8f}};
constexpr Placement kBalloon5[] = {{pf::kBalloon, -3.5f, 10.0f, 2.2f}};
constexpr Placement kBalloon6[] = {{pf::kBalloon, 0.8f, 11.0f, 2.6f}};
constexpr Placement kBalloon7[] = {{pf::kBalloon, -1.6f, 12.0f, 2.4f}};
constexpr Placement kBalloon8[] = {{pf::kBalloon, 2.4f, 12.0f, 1.5f}};
constexpr Group kUspJ22Groups[] = {{"Balloon1", {}, kBalloon1}, {"Balloon2", {}, kBalloon2},
                                   {"Balloon3", {}, kBalloon3}, {"Balloon4", {}, kBalloon4},
                                   {"Balloon5", {}, kBalloon5}, {"Balloon6", {}, kBalloon6},
                                   {"Balloon7", {}, kBalloon7}, {"Balloon8", {}, kBalloon8}};
constexpr Quota kUspJ22Quotas[] = {{&stage_base::targetHit_balloon, 8}};

// clang-format off
const PhaseStage kPhaseStages[] = {
    {"sc_usp_jBOSS16", {.place = "desert_overcast", .lengthSeconds = 45.0f, .failText = kReachedYou},
     7, {.distance = 24.0f, .width = 9.0f, .extra = 2, .tier = 1}, kJBoss16Groups, 0, {}, {}, WireJBoss16},
    {"sc_usp_sBOSS1", {.place = "dockyard_dusk", .lengthSeconds = 40.0f, .failText = kReachedYou},
     5, {.distance = 22.0f, .width = 8.0f, .extra = 2, .tier = 1}, kSBoss1Groups, 1, {}, {}, WireSBoss1},
    {"sc_usp_sBOSS10", {.place = "quarry_night", .lengthSeconds = 60.0f, .failText = kReachedYou},
     10, {.distance = 26.0f, .width = 10.0f, .extra = 2, .tier = 2}, kSBoss10Groups, 1, kSBoss10Crates, {},
     WireSBoss10},
    {"sc_usp_jBOSS10", {.place = "warehouse_night", .lengthSeconds = 80.0f, .failText = kReachedYou},
     32, {.distance = 30.0f, .width = 12.0f, .extra = 4, .tier = 3}, kJBoss10Groups, 0, {}, {}, WireJBoss10},
    {"sc_m590_jBOSS3", {.place = "dockyard_overcast", .lengthSeconds = 40.0f, .failText = kReachedYou},
     5, {.distance = 18.0f, .width = 8.0f, .extra = 2, .tier = 2}, kJBoss3Groups, 0, {}, {}, WireJBoss3},
    {"sc_glock_s22", {.place = "warehouse_overcast", .lengthSeconds = 16.0f, .failText = kShotYou},
     0, {}, kGlockS22Groups, 1, kGlockS22Targets, kGlockS22Quotas, WireGlockS22},
    {"sc_usp_j22", {.place = "forest", .lengthSeconds = 16.0f, .timeToFail = 30.0f, .failText = "Out of time"},
     0, {}, kUspJ22Groups, 0, {}, kUspJ22Quotas, WireUspJ22},
};
// clang-format on

void BuildPhaseStage(engine::Scene& scene, const PhaseStage& stage) {
  // Every robot and gunman must fall, with the row's own quotas.
  std::vector<Quota> quotas(stage.quotas.begin(), stage.quotas.end());
  if (stage.robots > 0) quotas.push_back({&stage_base::targetHit_dummy, stage.robots});
  if (const int gunmen = Gunmen(stage.groups); gunmen > 0 && stage.robots > 0)
    quotas.push_back({&stage_base::targetHit_ragdollDummy, gunmen});
  StageSettings settings = stage.settings;
  settings.quotas = quotas;
  settings.gunNum = GunOfScene(stage.scene);
  StageScene kit = BuildStageScene(scene, settings);
  game::DummyBossManager* waves = nullptr;
  if (stage.robots > 0) {
    SetUpValues values = stage.robotValues;
    values.count = stage.robots;
    campaign::BuildRobotWaves(scene, kit, SetUpKind::RobotBoss, values);
    waves = engine::FindFirstOfType<game::DummyBossManager>();
  }
  for (const Placement& p : stage.targets) PlaceTarget(p);
  Object& holder = scene.CreateObject("stage");
  Built built{kit.controller, holder, {}, waves};
  for (size_t i = 0; i < stage.groups.size(); ++i)
    built.groups.push_back(&BuildGroup(holder, stage.groups[i], static_cast<int>(i) < stage.shownGroups));
  engine::Component& script = stage.wire(built);
  // Nothing more comes on once the stage has ended (the fail cinematic's blast still fells robots): the
  // script stops judging, its clock stops and its delayed calls are dropped.
  const engine::Handle<engine::Animator> clock = holder.GetComponent<engine::Animator>();
  const engine::Handle<engine::Component> self = &script;
  const engine::Handle<game::DummyBossManager> robots = waves;
  kit.controller.OnStageEndEvent.Subscribe(&script, [clock, self, robots] {
    if (engine::Animator* animator = clock.Get()) animator->SetEnabled(false);
    if (engine::Component* c = self.Get()) {
      c->CancelInvoke();
      c->SetEnabled(false);
    }
    // Nor do robots: the blast that ends a lost stage clears a wave, which would otherwise send the next.
    if (game::DummyBossManager* m = robots.Get()) {
      m->isStartWaveAutomatically = false;
      m->CancelInvoke();
      m->StopAllRoutines();
    }
  });
}

std::vector<std::string_view> AllScenes() {
  std::vector<std::string_view> scenes;
  for (const PhaseStage& s : kPhaseStages) scenes.push_back(s.scene);
  return scenes;
}

}  // namespace

void RegisterPhaseStages() {
  for (const PhaseStage& stage : kPhaseStages)
    engine::Scenes::Register(std::string(stage.scene),
                             [&stage](engine::Scene& scene) { BuildPhaseStage(scene, stage); });
}

std::span<const std::string_view> PhaseStageScenes() {
  static const std::vector<std::string_view> scenes = AllScenes();
  return scenes;
}

}  // namespace content::stages

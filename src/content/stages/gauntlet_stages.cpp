// The gauntlet runs. Each run is one recipe: the stops of the route, the target groups by phase, the enemy
// waves with the stop they walk to, the guns waiting on crates and the timeline's events. The timeline is
// one clip on the run's own object that moves the player's rig ("PLAYER", which carries the view) from
// stop to stop; the run script on the same object answers its events.
#include "content/stages/gauntlet_stages.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/models/guns/gun_builds.h"
#include "content/prefabs/target_prefabs.h"
#include "content/prefabs/target_prefabs_a.h"
#include "content/screens/loot_screen.h"
#include "content/screens/theme.h"
#include "content/screens/widgets.h"
#include "content/sounds/register_sounds.h"
#include "content/stages/robot_ground.h"
#include "content/stages/stage_kit.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/economy/loot_chests.h"
#include "game/enemies/waves.h"
#include "game/guns/gun_spawner.h"
#include "game/stage/scene_manager.h"
#include "game/stage/scripts/gauntlet.h"
#include "game/stage/stage_navigation.h"
#include "game/stage/trigger_zones.h"

namespace content::stages {
namespace {

using engine::Object;
using engine::Vec3;
using T = game::DummyType;
namespace w = widgets;
namespace c = theme::colour;

constexpr float kGround = -kEyeHeight;
constexpr Vec3 kWalkwaySize{18.0f, 0.2f, 64.0f};
constexpr float kWalkwayMiddle = 28.0f;
constexpr float kSpawnAhead = 16.0f;                           // a wave comes from this far beyond its stop
constexpr Vec3 kGoalZoneAhead{0.0f, 1.0f - kEyeHeight, 2.5f};  // rides with the player
constexpr float kChestBehind = 5.0f;
constexpr float kTimelineSeconds = 28.0f;  // the first run's checkpoint lies at a quarter of it
constexpr float kMoveSeconds = 2.0f;

// ---- a run's recipe ----

struct Target {
  int phase;  // the group it belongs to
  std::string_view prefab;
  float x, z;  // z from the group's stop
  float y = 0.0f;
};

struct Wave {
  int stop;  // the stop its dummies walk to
  int dummies;
  int window;
  T type;
};

// A timeline event: a run operation at a time, or a move to the next stop starting then.
enum class Cue { Phase, Stop, RemoveGun, PickUp, GrabHunter, Checkpoint, Ending, Move };
struct Event {
  float time;
  Cue cue;
  int value = 0;  // the phase, the pick-up's slot (0 to 2) or the stop moved to
};

struct PickUp {
  std::string_view gunKey;  // the model on the crate
  int stop;
  float x;
};

struct Run {
  std::string_view scene;
  std::string_view state;  // the timeline's animator state
  int startGun;
  std::array<int32_t, game::stage_Gauntlet_Abstract::kPhaseCount> totals;
  std::span<const float> stops;     // z of each stop
  std::span<const int> groupStops;  // the stop of each phase's group, by phase
  std::span<const Target> targets;
  std::span<const Wave> waves;
  std::span<const PickUp> pickUps;
  std::span<const Event> events;
  bool first;
};

constexpr float kStops[] = {0.0f, 8.0f, 16.0f, 24.0f, 32.0f, 40.0f};

// ---- the first run: m590, micro, hunter ----
constexpr int kAlphaGroupStops[] = {0, 1, 2, 2, 2, 3, 4, 4, 5, 5};
constexpr Target kAlphaTargets[] = {
    {0, prefabs::kPopper, -2.5f, 11.0f}, {0, prefabs::kPopper, -0.8f, 12.0f},
    {0, prefabs::kPopper, 0.8f, 12.0f},  {0, prefabs::kPopper, 2.5f, 11.0f},
    {3, prefabs::kPopper, -3.0f, 9.0f},  {3, prefabs::kPopper, -1.0f, 10.0f},
    {3, prefabs::kPopper, 1.0f, 10.0f},  {3, prefabs::kPopper, 3.0f, 9.0f},
    {4, prefabs::kPopper, -2.0f, 7.0f},  {4, prefabs::kPopper, 0.0f, 8.0f},
    {4, prefabs::kPopper, 2.0f, 7.0f},   {4, prefabs::kPopper, 4.0f, 8.0f},
    {5, prefabs::kPopper, -3.5f, 12.0f}, {5, prefabs::kPopper, -1.2f, 13.0f},
    {5, prefabs::kPopper, 1.2f, 13.0f},  {5, prefabs::kPopper, 3.5f, 12.0f},
    {6, prefabs::kPopper, -4.0f, 9.0f},  {6, prefabs::kPopper, 4.0f, 9.0f},
    {8, prefabs::kPopper, -2.0f, 17.0f}, {8, prefabs::kPopper, 0.0f, 18.0f},
    {8, prefabs::kPopper, 2.0f, 17.0f},  {9, prefabs::kPopper, -3.0f, 10.0f},
    {9, prefabs::kPopper, 3.0f, 10.0f},
};
constexpr Wave kAlphaWaves[] = {
    {1, 3, 4, T::SLOW_1}, {2, 3, 4, T::SLOW_1},  {4, 3, 4, T::SLOW_1},
    {4, 3, 4, T::WALK_1}, {5, 1, 1, T::SLOW_30},
};
constexpr PickUp kAlphaPickUps[] = {{"m590", 0, 1.4f}, {"micro", 3, 1.4f}, {"hunter", 4, -1.4f}};
constexpr Event kAlphaEvents[] = {
    {0.2f, Cue::Phase, 0},   {0.3f, Cue::Stop},        {0.5f, Cue::RemoveGun},  {0.8f, Cue::PickUp, 0},
    {1.0f, Cue::Move, 1},    {3.0f, Cue::Phase, 1},    {3.1f, Cue::Stop},       {3.2f, Cue::Move, 2},
    {5.3f, Cue::Phase, 2},   {5.4f, Cue::Stop},        {7.0f, Cue::Checkpoint}, {8.0f, Cue::Phase, 3},
    {8.1f, Cue::Stop},       {8.3f, Cue::Phase, 4},    {8.4f, Cue::Stop},       {8.6f, Cue::Move, 3},
    {10.7f, Cue::RemoveGun}, {11.0f, Cue::PickUp, 1},  {11.3f, Cue::Phase, 5},  {11.4f, Cue::Stop},
    {11.6f, Cue::Move, 4},   {13.7f, Cue::Phase, 6},   {13.8f, Cue::Stop},      {14.0f, Cue::Phase, 7},
    {14.1f, Cue::Stop},      {14.3f, Cue::GrabHunter}, {14.5f, Cue::RemoveGun}, {14.8f, Cue::PickUp, 2},
    {15.1f, Cue::Move, 5},   {17.2f, Cue::Phase, 8},   {17.3f, Cue::Stop},      {17.5f, Cue::Phase, 9},
    {17.6f, Cue::Stop},      {18.6f, Cue::Ending},
};
// Phase 0's total counts its four poppers and the opening walker.
constexpr Run kAlpha{.scene = game::kGauntletAlphaScene,
                     .state = "Stage_Gauntlet_Alpha",
                     .startGun = 0,
                     .totals = {5, 3, 3, 4, 4, 4, 5, 3, 3, 3},
                     .stops = kStops,
                     .groupStops = kAlphaGroupStops,
                     .targets = kAlphaTargets,
                     .waves = kAlphaWaves,
                     .pickUps = kAlphaPickUps,
                     .events = kAlphaEvents,
                     .first = true};

// ---- the second run: m4, cx9, m14 ----
constexpr int kBravoGroupStops[] = {0, 1, 1, 2, 3, 3, 4, 4, 5, 5};
constexpr Target kBravoTargets[] = {
    {0, prefabs::kPopper, -2.5f, 11.0f}, {0, prefabs::kPopper, -0.8f, 12.0f},
    {0, prefabs::kPopper, 0.8f, 12.0f},  {0, prefabs::kPopper, 2.5f, 11.0f},
    {2, prefabs::kPopper, -3.0f, 10.0f}, {2, prefabs::kPopper, -1.0f, 11.0f},
    {2, prefabs::kPopper, 1.0f, 11.0f},  {2, prefabs::kPopper, 3.0f, 10.0f},
    {3, prefabs::kPopper, -2.0f, 8.0f},  {3, prefabs::kPopper, 0.0f, 9.0f},
    {3, prefabs::kPopper, 2.0f, 8.0f},   {3, prefabs::kPopper, 4.0f, 9.0f},
    {4, prefabs::kGong, -3.0f, 12.0f},   {4, prefabs::kGong, 0.0f, 13.0f},
    {4, prefabs::kGong, 3.0f, 12.0f},    {5, prefabs::kPopper, -1.5f, 9.0f},
    {5, prefabs::kPopper, 0.0f, 10.0f},  {5, prefabs::kPopper, 1.5f, 9.0f},
    {6, prefabs::kPopper, -3.0f, 9.0f},  {6, prefabs::kPopper, 0.0f, 10.0f},
    {6, prefabs::kPopper, 3.0f, 9.0f},   {7, prefabs::kPopper, -2.0f, 12.0f},
    {7, prefabs::kPopper, 0.0f, 13.0f},  {7, prefabs::kPopper, 2.0f, 12.0f},
    {8, prefabs::kPopper, -2.0f, 17.0f}, {8, prefabs::kPopper, 0.0f, 18.0f},
    {8, prefabs::kPopper, 2.0f, 17.0f},  {9, prefabs::kPopper, -3.0f, 10.0f},
    {9, prefabs::kPopper, 3.0f, 10.0f},
};
constexpr Target kBravoTargets6b[] = {{6, prefabs::kPopper, -5.0f, 12.0f},
                                      {6, prefabs::kPopper, 5.0f, 12.0f}};
constexpr Wave kBravoWaves[] = {{1, 3, 4, T::SLOW_1}, {3, 3, 4, T::WALK_1}, {5, 1, 1, T::SLOW_30}};
constexpr PickUp kBravoPickUps[] = {{"m4", 0, 1.4f}, {"cx9", 4, 1.4f}, {"m14", 5, -1.4f}};
constexpr Event kBravoEvents[] = {
    {0.2f, Cue::Phase, 0},   {0.3f, Cue::Stop},      {0.5f, Cue::RemoveGun},  {0.8f, Cue::PickUp, 0},
    {1.0f, Cue::Move, 1},    {3.0f, Cue::Phase, 1},  {3.1f, Cue::Stop},       {3.3f, Cue::Phase, 2},
    {3.4f, Cue::Stop},       {3.6f, Cue::Move, 2},   {5.7f, Cue::Phase, 3},   {5.8f, Cue::Stop},
    {6.5f, Cue::Checkpoint}, {7.0f, Cue::Move, 3},   {9.1f, Cue::Phase, 4},   {9.2f, Cue::Stop},
    {9.4f, Cue::Phase, 5},   {9.5f, Cue::Stop},      {9.7f, Cue::Move, 4},    {11.8f, Cue::RemoveGun},
    {12.1f, Cue::PickUp, 1}, {12.4f, Cue::Phase, 6}, {12.5f, Cue::Stop},      {12.7f, Cue::Phase, 7},
    {12.8f, Cue::Stop},      {13.0f, Cue::Move, 5},  {15.1f, Cue::RemoveGun}, {15.4f, Cue::PickUp, 2},
    {15.7f, Cue::Phase, 8},  {15.8f, Cue::Stop},     {16.0f, Cue::Phase, 9},  {16.1f, Cue::Stop},
    {17.0f, Cue::Ending},
};
constexpr Run kBravo{.scene = game::kGauntletBravoScene,
                     .state = "Stage_Gauntlet_Bravo",
                     .startGun = 0,
                     .totals = {5, 3, 4, 4, 6, 3, 3, 3, 3, 3},
                     .stops = kStops,
                     .groupStops = kBravoGroupStops,
                     .targets = kBravoTargets,
                     .waves = kBravoWaves,
                     .pickUps = kBravoPickUps,
                     .events = kBravoEvents,
                     .first = false};

constexpr std::array<std::string_view, 2> kScenes = {game::kGauntletAlphaScene, game::kGauntletBravoScene};

// ---- the timeline ----

// The run script's operation for an event, bound on the run's own type.
template <class Script>
void AddCue(engine::AnimationClip& clip, const Event& e, float at) {
  using A = game::stage_Gauntlet_Abstract;
  switch (e.cue) {
    case Cue::Stop:
      clip.AddEvent<&Script::AnimStop>(at, "AnimStop");
      return;
    case Cue::RemoveGun:
      clip.AddEvent<&A::Anim_Gun_RemoveGun>(at, "Anim_Gun_RemoveGun");
      return;
    case Cue::Checkpoint:
      clip.AddEvent<&Script::ReachCheckpoint>(at, "ReachCheckpoint");
      return;
    case Cue::Ending:
      clip.AddEvent<&A::Anim_GunEnding>(at, "Anim_GunEnding");
      return;
    case Cue::GrabHunter:
      clip.AddEvent<&Script::Anim_GrabHunter>(at, "Anim_GrabHunter");
      return;
    case Cue::Move:
      return;
    case Cue::PickUp:
      if constexpr (std::is_same_v<Script, game::stage_Gauntlet_Alpha>) {
        if (e.value == 0) clip.AddEvent<&Script::Anim_Gun_Spawn_M590>(at, "Anim_Gun_Spawn_M590");
        if (e.value == 1) clip.AddEvent<&Script::Anim_Gun_Spawn_Micro>(at, "Anim_Gun_Spawn_Micro");
        if (e.value == 2) clip.AddEvent<&Script::Anim_Gun_Spawn_Hunter>(at, "Anim_Gun_Spawn_Hunter");
      } else {
        if (e.value == 0) clip.AddEvent<&Script::Anim_Gun_Spawn_M4>(at, "Anim_Gun_Spawn_M4");
        if (e.value == 1) clip.AddEvent<&Script::Anim_Gun_Spawn_CX9>(at, "Anim_Gun_Spawn_CX9");
        if (e.value == 2) clip.AddEvent<&Script::Anim_Gun_Spawn_M14>(at, "Anim_Gun_Spawn_M14");
      }
      return;
    case Cue::Phase:
      switch (e.value) {
        case 0:
          clip.AddEvent<&Script::Anim_SetPhase0>(at, "Anim_SetPhase0");
          return;
        case 1:
          clip.AddEvent<&Script::Anim_SetPhase1>(at, "Anim_SetPhase1");
          return;
        case 2:
          clip.AddEvent<&Script::Anim_SetPhase2>(at, "Anim_SetPhase2");
          return;
        case 3:
          clip.AddEvent<&Script::Anim_SetPhase3>(at, "Anim_SetPhase3");
          return;
        case 4:
          clip.AddEvent<&Script::Anim_SetPhase4>(at, "Anim_SetPhase4");
          return;
        case 5:
          clip.AddEvent<&Script::Anim_SetPhase5>(at, "Anim_SetPhase5");
          return;
        case 6:
          clip.AddEvent<&Script::Anim_SetPhase6>(at, "Anim_SetPhase6");
          return;
        case 7:
          clip.AddEvent<&Script::Anim_SetPhase7>(at, "Anim_SetPhase7");
          return;
        case 8:
          clip.AddEvent<&Script::Anim_SetPhase8>(at, "Anim_SetPhase8");
          return;
        default:
          clip.AddEvent<&Script::Anim_SetPhase9>(at, "Anim_SetPhase9");
          return;
      }
  }
}

// The clip. Each move of the route is one leg of the rig, nested in the leg before, that glides by the
// gap between two stops; the view rides on the last leg. The events call the script.
std::string LegPath(int leg) {
  std::string path = "PLAYER";
  for (int i = 1; i <= leg; ++i) path += "/Leg" + std::to_string(i);
  return path;
}

template <class Script>
std::shared_ptr<engine::AnimatorController> Timeline(const Run& run) {
  auto clip = std::make_shared<engine::AnimationClip>(std::string(run.state), kTimelineSeconds, false);
  int leg = 0;
  float z = run.stops[0];
  const Event* previous = nullptr;
  for (const Event& e : run.events) {
    // A stop that follows its phase falls at the phase's own moment, just after it: the gate opens in a
    // frame step, so it cannot let the timeline run on before the stop has held it.
    const bool heldPhase = e.cue == Cue::Stop && previous && previous->cue == Cue::Phase;
    AddCue<Script>(*clip, e, (heldPhase ? previous->time : e.time) / kTimelineSeconds);
    previous = &e;
    if (e.cue != Cue::Move) continue;
    const float gap = run.stops[size_t(e.value)] - z;
    z = run.stops[size_t(e.value)];
    clip->Track(LegPath(++leg))
        .Position({{0.0f, Vec3(0.0f)},
                   {e.time, Vec3(0.0f)},
                   {e.time + kMoveSeconds, {0.0f, 0.0f, gap}, engine::Ease::InOutSine},
                   {kTimelineSeconds, {0.0f, 0.0f, gap}}});
  }
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState(std::string(run.state), clip);
  return controller;
}

// The rig's legs, one per move, the view on the last.
int MoveCount(const Run& run) {
  int n = 0;
  for (const Event& e : run.events) n += e.cue == Cue::Move;
  return n;
}

// ---- the scene ----

Object& Group(engine::Scene& scene, const Run& run, int phase, std::span<const Target> targets,
              const char* name) {
  Object& group = scene.CreateObject(name);
  const float stop = run.stops[size_t(run.groupStops[size_t(phase)])];
  for (const Target& t : targets) {
    if (t.phase != phase) continue;
    if (Object* o = PlaceTarget({t.prefab, t.x, stop + t.z, t.y}))
      o->GetTransform().SetParent(&group.GetTransform());
  }
  // Phase 0's group stands from the start; the others wait for their phase.
  group.SetActive(phase == 0);
  return group;
}

game::DummyBossManager& BuildWaves(engine::Scene& scene, const Run& run) {
  Object& o = scene.CreateObject("DummyBossManager");
  o.AddComponent<engine::AudioSource>();
  auto& manager = o.AddComponent<game::DummyBossManager>();
  manager.isStartWaveAutomatically = false;  // the timeline starts each wave
  manager.numberOfWaves = static_cast<int>(run.waves.size());
  SoundWaves(manager);
  for (size_t i = 0; i < run.waves.size(); ++i) {
    const Wave& wave = run.waves[i];
    manager.dummiesPerWave.push_back(wave.dummies);
    manager.waveSpawnTimingWindows.push_back(wave.window);
    manager.waveDummyTypes.push_back(wave.type);
    const float stop = run.stops[size_t(wave.stop)];
    const Vec3 points[] = {{-4.0f, kGround, stop + kSpawnAhead},
                           {0.0f, kGround, stop + kSpawnAhead},
                           {4.0f, kGround, stop + kSpawnAhead}};
    manager.uniqueWaveDummySpawners.push_back(
        {BuildSpawners(scene, manager, points, {0.0f, kGround, stop + 1.0f}, std::to_string(i) + "-")});
  }
  return manager;
}

// The first stop's walker: one SoldierBot that sets off by itself soon after the start, so that a run
// nobody shoots at ends rather than standing at its first stop for ever. It belongs to phase 0's group.
void BuildOpeningWalker(engine::Scene& scene, Object& group, const Run& run) {
  Object& o = group.CreateChild("OpeningWalker");
  o.AddComponent<engine::AudioSource>();
  auto& manager = o.AddComponent<game::DummyBossManager>();
  manager.numberOfWaves = 1;
  manager.dummiesPerWave = {1};
  manager.waveSpawnTimingWindows = {1};
  manager.waveDummyTypes = {T::SLOW_1};
  const Vec3 start[] = {{0.0f, kGround, run.stops[0] + kSpawnAhead}};
  manager.dummySpawners =
      BuildSpawners(scene, manager, start, {0.0f, kGround, run.stops[0] + 1.0f}, "Opening");
}

// A gun waiting on a crate beside the route.
Object& BuildPickUp(const Run& run, const PickUp& p) {
  const float z = run.stops[size_t(p.stop)] + 1.2f;
  PlaceTarget({prefabs::kCrate, p.x, z});
  Object& model = Object::Create(std::string("pickup_") + std::string(p.gunKey));
  model.GetTransform().SetPosition({p.x, kGround + 0.95f, z});
  model.GetTransform().SetEulerAngles({0.0f, p.x > 0.0f ? -70.0f : 70.0f, 0.0f});
  if (const models::GunBuild* build = models::FindGunBuild(p.gunKey))
    models::BuildGun(model, *build, models::MakeGunLooks(build->table, build->palette));
  return model;
}

// The banner of a reached checkpoint and the first run's continue panel, on a canvas of their own over
// the stage's interface, which the panel hides.
struct CheckpointScreen {
  Object& banner;
  Object& panel;
  Object *gold, *watch, *nothanks;
};
CheckpointScreen BuildCheckpointScreen(game::stage_Gauntlet_Alpha& run) {
  constexpr float kPad = theme::space::kPad;
  w::ScreenRoot screen = w::MakeScreen("GauntletCheckpoint", 5);
  w::PanelWidget banner =
      w::MakePanel(screen.safe, "gui_checkpoint_reached", {620.0f, 130.0f}, {{0.5f, 1.0f}, {0.0f, 150.0f}});
  w::MakeLabel(banner.root, "title", "CHECKPOINT REACHED", theme::font::kHeading, c::kAccent, {580.0f, 90.0f},
               {{0.5f, 0.5f}, {0.0f, 0.0f}}, engine::TextAnchor::MiddleCenter, true);

  Object& holder = w::MakeRect(screen.canvas, "gui_checkpoint", {0.0f, 0.0f}).GetObject();
  holder.GetComponent<engine::UiRect>()->Stretch();
  w::MakeBackdrop(holder, "backdrop");
  constexpr engine::Vec2 kSize{1300.0f, 560.0f};
  w::PanelWidget panel = w::MakePanel(holder, "panel", kSize);
  w::MakeLabel(panel.root, "title", "CONTINUE FROM THE CHECKPOINT?", theme::font::kTitle, c::kText,
               {kSize.x - 2.0f * kPad, 80.0f}, {{0.5f, 1.0f}, {0.0f, -kPad}},
               engine::TextAnchor::MiddleCenter, true);
  w::MakeLabel(panel.root, "detail", "Pick up where you left off, with the shotgun in hand.",
               theme::font::kBody, c::kTextDim, {kSize.x - 2.0f * kPad, 60.0f},
               {{0.5f, 1.0f}, {0.0f, -kPad - 110.0f}});
  w::ButtonWidget gold = w::MakeButton(panel.root, "Button_Checkpoint_Gold",
                                       {.label = std::to_string(run.Checkpoint_Gold),
                                        .icon = Icon::GoldCoin,
                                        .style = &theme::kGoldButton,
                                        .width = 340.0f},
                                       {{0.0f, 0.0f}, {kPad, kPad + 40.0f}});
  gold.button.onClick.Subscribe<&game::stage_Gauntlet_Alpha::Button_Checkpoint_Gold>(&run);
  w::ButtonWidget watch = w::MakeButton(panel.root, "Button_Checkpoint_Ad",
                                        {.label = "WATCH", .icon = Icon::Video, .width = 340.0f},
                                        {{0.5f, 0.0f}, {0.0f, kPad + 40.0f}});
  watch.button.onClick.Subscribe<&game::stage_Gauntlet_Alpha::Button_Checkpoint_Ad>(&run);
  w::ButtonWidget no =
      w::MakeButton(panel.root, "Button_Checkpoint_NoThanks",
                    {.label = "NO THANKS", .style = &theme::kSecondaryButton, .width = 340.0f},
                    {{1.0f, 0.0f}, {-kPad, kPad + 40.0f}});
  no.button.onClick.Subscribe<&game::stage_Gauntlet_Alpha::Button_Checkpoint_NoThanks>(&run);
  return {banner.root, holder, &gold.button.GetObject(), &watch.button.GetObject(), &no.button.GetObject()};
}

// The kill cam and the chest of a won run.
void BuildEnding(engine::Scene& scene, const Run& run, Object& gui) {
  BuildKillCam(scene);
  if (!run.first) return;  // the second run's win goes to the result screen
  const Vec3 at{0.0f, kGround, run.stops.back() - kChestBehind};
  if (game::LootBox* box = PlaceChest(BuildLootScreen(gui), at, 0)) box->isGauntletAlpha = true;
}

template <class Script>
void BuildRun(engine::Scene& scene, const Run& run) {
  StageScene stage = BuildStageScene(scene, {.place = "range",
                                             .lengthSeconds = 60.0f,
                                             .useAccuracy = true,
                                             .useSpeed = true,
                                             .failText = "They reached you",
                                             .gunNum = run.startGun});
  game::sceneManager& controller = stage.controller;
  controller.isGauntlet = true;
  Object& gui = *controller.gui.Get();
  BuildWalkway(scene, kWalkwayMiddle, kWalkwaySize);

  // The run's object: the timeline and the script; the rig under it carries the view and the zone that
  // fails the run when a dummy reaches the player.
  Object& root = scene.CreateObject("Gauntlet");
  Object& rig = root.CreateChild("PLAYER");
  Object* leg = &rig;
  for (int i = 1; i <= MoveCount(run); ++i) leg = &leg->CreateChild("Leg" + std::to_string(i));
  if (Object* view = engine::FindWithLabel("camPlayerHolder"))
    view->GetTransform().SetParent(&leg->GetTransform());
  AddZone<game::enterTrigger>(*leg, "goal", kGoalZoneAhead, kGoalZoneSize);

  auto& anim = root.AddComponent<engine::Animator>();
  anim.controller = Timeline<Script>(run);
  Script& script = root.AddComponent<Script>();
  script.gunSpawner = &stage.spawner;
  script.sceneManager = &controller;
  script.anim = &anim;
  script.dummyBossManager = &BuildWaves(scene, run);
  script.GUI = &gui;
  script.TargetTotal = run.totals;
  controller.gauntlet_Abstract = &script;

  std::array<engine::Handle<Object>, game::stage_Gauntlet_Abstract::kPhaseCount> groups;
  for (int phase = 0; phase < game::stage_Gauntlet_Abstract::kPhaseCount; ++phase)
    groups[size_t(phase)] =
        &Group(scene, run, phase, run.targets, ("Targets_Phase" + std::to_string(phase)).c_str());
  BuildOpeningWalker(scene, *groups[0].Get(), run);
  std::array<engine::Handle<Object>, 3> pickUps;
  for (size_t i = 0; i < run.pickUps.size() && i < pickUps.size(); ++i)
    pickUps[i] = &BuildPickUp(run, run.pickUps[i]);

  if constexpr (std::is_same_v<Script, game::stage_Gauntlet_Alpha>) {
    script.Targets_Phase0 = groups[0];
    script.Targets_Phase3 = groups[3];
    script.Targets_Phase4 = groups[4];
    script.Targets_Phase5 = groups[5];
    script.Targets_Phase6 = groups[6];
    script.Targets_Phase8 = groups[8];
    script.Targets_Phase9 = groups[9];
    script.object_M590 = pickUps[0];
    script.object_Micro = pickUps[1];
    script.object_Hunter = pickUps[2];
    script.PLAYER = &rig;
    script.PLAYER_View = engine::FindWithLabel("MainCamera");
    const CheckpointScreen panel = BuildCheckpointScreen(script);
    script.gui_checkpoint = &panel.panel;
    script.gui_checkpoint_reached = &panel.banner;
    script.gui_button_gold = panel.gold;
    script.gui_button_watch = panel.watch;
    script.gui_button_nothanks = panel.nothanks;
  } else {
    script.Targets_Phase0 = groups[0];
    script.Targets_Phase2 = groups[2];
    script.Targets_Phase3 = groups[3];
    script.Targets_Phase4 = groups[4];
    script.Targets_Phase5 = groups[5];
    script.Targets_Phase6 = groups[6];
    script.Targets_Phase7 = groups[7];
    script.Targets_Phase8 = groups[8];
    script.Targets_Phase9 = groups[9];
    script.Targets_Phase6b = &Group(scene, run, 6, kBravoTargets6b, "Targets_Phase6b");
    script.object_M4 = pickUps[0];
    script.object_CX9 = pickUps[1];
    script.object_M14 = pickUps[2];
  }
  BuildEnding(scene, run, gui);
}

}  // namespace

void RegisterGauntletStages() {
  engine::Scenes::Register(std::string(kScenes[0]),
                           [](engine::Scene& s) { BuildRun<game::stage_Gauntlet_Alpha>(s, kAlpha); });
  engine::Scenes::Register(std::string(kScenes[1]),
                           [](engine::Scene& s) { BuildRun<game::stage_Gauntlet_Bravo>(s, kBravo); });
}

std::span<const std::string_view> GauntletStageScenes() { return kScenes; }

}  // namespace content::stages

// The scripted stages built with the stage kit: a row each of where it is played, its script and where
// its targets stand; the script finds its targets through the scene's own references.
#include "content/stages/scripted_stages.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "content/prefabs/target_prefabs.h"
#include "content/prefabs/target_prefabs_a.h"
#include "content/stages/stage_kit.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/data/gun_keys.h"
#include "game/guns/gun_spawner.h"
#include "game/stage/scene_manager.h"
#include "game/stage/scripts/animated_scripts.h"
#include "game/stage/scripts/popup_wave_scripts.h"
#include "game/stage/scripts/quota_scripts.h"
#include "game/stage/stage_base.h"
#include "game/targets/popups_gongs_buttons.h"

namespace content::stages {
namespace {

namespace pf = prefabs;
using engine::Object;

constexpr float kOnStand = pf::kStandHeight;
constexpr std::string_view kInnocentHit = "Never shoot the wrong target";

// The gun of a scene name "sc_" + gun key + "_" + stage key.
int GunOf(std::string_view scene) {
  const size_t start = scene.find('_') + 1;
  return game::GunNumberOf(scene.substr(start, scene.find('_', start) - start));
}

// ---- pop-up wave stages: a row of pop-ups across the range, raised by the script's waves ----

struct PopupStage {
  std::string_view scene;
  std::function<game::PopupWaveScript&(Object&)> add;
  std::string_view place;
  int targets;          // pop-ups in the row
  float distance;       // metres to the row
  int32_t total;        // the scene's win total; 0 keeps the script's
  float lengthSeconds;  // par time
};

template <class Script>
game::PopupWaveScript& Add(Object& o) {
  return o.AddComponent<Script>();
}

// clang-format off
const std::array<PopupStage, 11> kPopupStages = {{
    {"sc_colt_j5", Add<game::stage_colt_j5>, "range", 5, 10.0f, 0, 20.0f},
    {"sc_colt_j6", Add<game::stage_colt_j6>, "farm", 5, 11.0f, 0, 22.0f},
    {"sc_m14_j13", Add<game::stage_m14_j13>, "range", 6, 16.0f, 0, 18.0f},
    // Its waves raise six: the scene's total is what they raise.
    {"sc_hunter_j14", Add<game::stage_hunter_j14>, "farm", 5, 18.0f, 6, 14.0f},
    {"sc_m4_s4", Add<game::stage_m4_s4>, "range", 6, 14.0f, 0, 20.0f},
    // Its waves raise twelve: the scene's total is what they raise.
    {"sc_m4_s5", Add<game::stage_m4_s5>, "range", 6, 14.0f, 12, 16.0f},
    {"sc_micro_j15", Add<game::stage_micro_j15>, "range", 8, 9.0f, 0, 20.0f},
    {"sc_micro_j16", Add<game::stage_micro_j16>, "farm", 8, 9.0f, 0, 22.0f},
    {"sc_usp_j11", Add<game::stage_usp_j11>, "range", 5, 10.0f, 0, 18.0f},
    {"sc_usp_j13", Add<game::stage_usp_j13>, "farm", 6, 11.0f, 0, 18.0f},
    {"sc_usp_j17", Add<game::stage_usp_j17>, "range", 6, 12.0f, 0, 22.0f},
}};
// clang-format on

constexpr float kPopupSpacing = 1.5f;  // metres between neighbours in a row
constexpr std::string_view kColtObject = "gun_colt";
constexpr float kBermAhead = 1.2f;   // metres a bank stands before its pop-up
constexpr float kBermHeight = 1.2f;  // the bank's own height
constexpr float kBermTop = 0.45f;    // how far its top stands over the ground

void BuildPopupStage(engine::Scene& scene, const PopupStage& stage, int gunNum) {
  StageScene kit =
      BuildStageScene(scene, {.place = stage.place, .lengthSeconds = stage.lengthSeconds, .gunNum = gunNum});
  // The spawner's table of gun objects has no row for the colt: its stages name the object themselves.
  if (gunNum == game::GunNumberOf("colt")) kit.spawner.GunString = kColtObject;
  Object& holder = scene.CreateObject("stage");
  game::PopupWaveScript& script = stage.add(holder);
  script.sceneManager = &kit.controller;
  if (stage.total > 0) script.targetTotal = stage.total;
  // A shallow arc: the ends stand a little nearer, so that every plate faces the player.
  const float half = 0.5f * static_cast<float>(stage.targets - 1);
  for (int i = 0; i < stage.targets; ++i) {
    const float across = (static_cast<float>(i) - half) * kPopupSpacing;
    const float z = stage.distance - 0.08f * across * across;
    // A bank of earth in front hides a lowered plate and stops shots at it; a raised one stands clear.
    PlaceTarget({pf::kBerm, across, z - kBermAhead, kBermTop - kBermHeight});
    Object* o = PlaceTarget({pf::kPopup, across, z});
    if (auto* popup = o ? o->GetComponentInChildren<game::PopupTargetBase>() : nullptr)
      script.targets.emplace_back(*popup);
  }
}

// ---- simple quota stages: a rule script and the targets it counts ----

struct QuotaStage {
  std::string_view scene;
  std::function<void(Object&, game::sceneManager&)> add;  // adds and wires the script
  StageSettings settings;
  std::span<const Placement> targets;
};

template <class Script>
void AddRule(Object& o, game::sceneManager& controller) {
  o.AddComponent<Script>().sceneManager = &controller;
}

// s1: five gongs spread down the range.
constexpr Placement kUspS1Targets[] = {
    {pf::kGong, -3.0f, 14.0f}, {pf::kGong, 0.0f, 18.0f}, {pf::kGong, 3.0f, 14.0f},
    {pf::kGong, -1.6f, 24.0f}, {pf::kGong, 1.6f, 24.0f},
};
// s10: four animals in the pasture to knock over.
constexpr Placement kUspS10Targets[] = {
    {pf::kChicken, -2.4f, 9.0f, 0.0f, 90.0f},
    {pf::kGoat, -0.8f, 12.0f, 0.0f, 90.0f},
    {pf::kTurkey, 0.9f, 10.0f, 0.0f, -90.0f},
    {pf::kPig, 2.6f, 12.0f, 0.0f, -90.0f},
};
// s5: five cans on a stand.
constexpr Placement kUspS5Targets[] = {
    {pf::kStand, 0.0f, 8.0f},         {pf::kCan, -0.9f, 8.0f, kOnStand}, {pf::kCan, -0.45f, 8.0f, kOnStand},
    {pf::kCan, 0.0f, 8.0f, kOnStand}, {pf::kCan, 0.45f, 8.0f, kOnStand}, {pf::kCan, 0.9f, 8.0f, kOnStand},
};
// m590 s2: ten bottles on two stands.
constexpr Placement kM590S2Targets[] = {
    {pf::kStand, -1.4f, 7.0f},
    {pf::kBottle, -2.4f, 7.0f, kOnStand},
    {pf::kBottle, -1.9f, 7.0f, kOnStand},
    {pf::kBottle, -1.4f, 7.0f, kOnStand},
    {pf::kBottle, -0.9f, 7.0f, kOnStand},
    {pf::kBottle, -0.4f, 7.0f, kOnStand},
    {pf::kStand, 1.8f, 9.0f},
    {pf::kBottle, 0.8f, 9.0f, kOnStand},
    {pf::kBottle, 1.3f, 9.0f, kOnStand},
    {pf::kBottle, 1.8f, 9.0f, kOnStand},
    {pf::kBottle, 2.3f, 9.0f, kOnStand},
    {pf::kBottle, 2.8f, 9.0f, kOnStand},
};
// m590 j1: the gongs are the quota; the pig wandering among them must not be hit.
constexpr Quota kM590J1Quotas[] = {{&game::stage_base::targetHit_gong, 4}};
constexpr Placement kM590J1Targets[] = {
    {pf::kGong, -3.0f, 14.0f},
    {pf::kGong, -1.0f, 16.0f},
    {pf::kGong, 1.0f, 16.0f},
    {pf::kGong, 3.0f, 14.0f},
    {pf::kPig, 0.0f, 11.0f, 0.0f, 90.0f},
};
// s24: cans are the quota; the apples beside them must stay whole.
constexpr Quota kUspS24Quotas[] = {{&game::stage_base::targetHit_can, 4}};
constexpr Placement kUspS24Targets[] = {
    {pf::kStand, 0.0f, 8.0f},
    {pf::kCan, -1.05f, 8.0f, kOnStand},
    {pf::kApple, -0.35f, 8.0f, kOnStand},
    {pf::kCan, 0.35f, 8.0f, kOnStand},
    {pf::kStand, 0.0f, 11.0f},
    {pf::kCan, -0.7f, 11.0f, kOnStand},
    {pf::kApple, 0.0f, 11.0f, kOnStand},
    {pf::kCan, 0.7f, 11.0f, kOnStand},
};

// clang-format off
const std::array<QuotaStage, 6> kQuotaStages = {{
    {"sc_usp_s1", AddRule<game::stage_usp_s1>, {.place = "range", .lengthSeconds = 12.0f}, kUspS1Targets},
    {"sc_usp_s10", AddRule<game::stage_usp_s10>, {.place = "farm", .lengthSeconds = 12.0f}, kUspS10Targets},
    {"sc_usp_s5", AddRule<game::stage_usp_s5>, {.place = "farm", .lengthSeconds = 10.0f}, kUspS5Targets},
    {"sc_m590_s2", AddRule<game::stage_m590_s2>, {.place = "farm", .lengthSeconds = 16.0f}, kM590S2Targets},
    {"sc_m590_j1", AddRule<game::stage_m590_j1>,
     {.place = "farm", .lengthSeconds = 14.0f, .failText = kInnocentHit, .quotas = kM590J1Quotas}, kM590J1Targets},
    {"sc_usp_s24", AddRule<game::stage_usp_s24>,
     {.place = "farm", .lengthSeconds = 12.0f, .failText = kInnocentHit, .quotas = kUspS24Quotas}, kUspS24Targets},
}};
// clang-format on

// ---- animated stages: the targets ride a carriage that the stage's animation slides along ----

constexpr float kCarriageOffstage = 16.0f;  // metres to the side where the carriage waits
constexpr std::string_view kCarriage = "Carriage";

// s12: six gongs slide in from the right and hold there; nothing moves them on.
constexpr Placement kUspS12Targets[] = {
    {pf::kGong, -3.0f, 15.0f}, {pf::kGong, -1.8f, 19.0f}, {pf::kGong, -0.6f, 15.0f},
    {pf::kGong, 0.6f, 19.0f},  {pf::kGong, 1.8f, 15.0f},  {pf::kGong, 3.0f, 19.0f},
};

// s2: eight pins ride in from the right in three legs, the first two holding until enough pins fall.
constexpr Placement kUspS2Targets[] = {
    {pf::kPin, -5.25f, 12.0f}, {pf::kPin, -3.75f, 12.0f}, {pf::kPin, -2.25f, 12.0f},
    {pf::kPin, -0.75f, 12.0f}, {pf::kPin, 0.75f, 12.0f},  {pf::kPin, 2.25f, 12.0f},
    {pf::kPin, 3.75f, 12.0f},  {pf::kPin, 5.25f, 12.0f},
};
constexpr float kLegSeconds = 2.5f;
constexpr float kFirstHold = 4.0f, kSecondHold = -4.0f;  // where the carriage holds, off the middle

// The carriage's ride in three legs, holding after the first two.
std::shared_ptr<const engine::AnimatorController> RideInThreeLegs() {
  static const auto controller = [] {
    auto clip = std::make_shared<engine::AnimationClip>("ride_in", 3.0f * kLegSeconds, false);
    clip->Track(kCarriage).Position({{0.0f, {kCarriageOffstage, 0.0f, 0.0f}},
                                     {kLegSeconds, {kFirstHold, 0.0f, 0.0f}, engine::Ease::OutCubic},
                                     {2.0f * kLegSeconds, {kSecondHold, 0.0f, 0.0f}, engine::Ease::InOutSine},
                                     {3.0f * kLegSeconds, {0.0f, 0.0f, 0.0f}, engine::Ease::InOutSine}});
    clip->AddEvent<&game::stage_usp_s2::anim_event1>(1.0f / 3.0f, "anim_event1");
    clip->AddEvent<&game::stage_usp_s2::anim_event2>(2.0f / 3.0f, "anim_event2");
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddState("ride_in", clip);
    return std::shared_ptr<const engine::AnimatorController>(c);
  }();
  return controller;
}

// The carriage's slide in: from the side to the middle, holding at the end.
std::shared_ptr<const engine::AnimatorController> SlideIn(float seconds,
                                                          void (*events)(engine::AnimationClip&)) {
  auto clip = std::make_shared<engine::AnimationClip>("slide_in", seconds, false);
  clip->Track(kCarriage).Position(
      {{0.0f, {kCarriageOffstage, 0.0f, 0.0f}}, {seconds, {0.0f, 0.0f, 0.0f}, engine::Ease::OutCubic}});
  events(*clip);
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("slide_in", clip);
  return controller;
}

struct AnimatedStage {
  std::string_view scene;
  std::function<game::AnimatedStageScript&(Object&)> add;
  StageSettings settings;
  std::span<const Placement> targets;  // where they stand once the carriage has arrived
  std::function<std::shared_ptr<const engine::AnimatorController>()> animation;
  int32_t total;  // the scene's win total
};

template <class Script>
game::AnimatedStageScript& AddAnimated(Object& o) {
  return o.AddComponent<Script>();
}

const std::array<AnimatedStage, 2> kAnimatedStages = {{
    {"sc_usp_s12",
     AddAnimated<game::stage_usp_s12>,
     {.place = "range", .lengthSeconds = 12.0f},
     kUspS12Targets,
     [] {
       static const auto controller = SlideIn(2.5f, [](engine::AnimationClip& clip) {
         clip.AddEvent<&game::stage_usp_s12::anim_event1>(1.0f, "anim_event1");
       });
       return controller;
     },
     6},
    // Every pin must fall; its holds open at three and six pins.
    {"sc_usp_s2",
     AddAnimated<game::stage_usp_s2>,
     {.place = "range", .lengthSeconds = 16.0f},
     kUspS2Targets,
     RideInThreeLegs,
     8},
}};

void BuildAnimatedStage(engine::Scene& scene, const AnimatedStage& stage) {
  StageSettings settings = stage.settings;
  settings.gunNum = GunOf(stage.scene);
  StageScene kit = BuildStageScene(scene, settings);
  Object& holder = scene.CreateObject("stage");
  Object& carriage = holder.CreateChild(std::string(kCarriage));
  carriage.GetTransform().SetLocalPosition({kCarriageOffstage, 0.0f, 0.0f});
  for (const Placement& p : stage.targets)
    engine::Spawn(p.prefab, {p.x + kCarriageOffstage, p.y - kEyeHeight, p.z},
                  engine::QuatFromEuler({0.0f, p.yaw, 0.0f}), &carriage.GetTransform());
  auto& animator = holder.AddComponent<engine::Animator>();
  animator.controller = stage.animation();
  game::AnimatedStageScript& script = stage.add(holder);
  script.sceneManager = &kit.controller;
  script.anim = animator;
  script.targetTotal = stage.total;
}

std::vector<std::string_view> AllScenes() {
  std::vector<std::string_view> scenes;
  for (const PopupStage& s : kPopupStages) scenes.push_back(s.scene);
  for (const QuotaStage& s : kQuotaStages) scenes.push_back(s.scene);
  for (const AnimatedStage& s : kAnimatedStages) scenes.push_back(s.scene);
  return scenes;
}

const std::vector<std::string_view> kScenes = AllScenes();

}  // namespace

void RegisterScriptedStages() {
  for (const PopupStage& stage : kPopupStages)
    engine::Scenes::Register(std::string(stage.scene), [&stage](engine::Scene& scene) {
      BuildPopupStage(scene, stage, GunOf(stage.scene));
    });
  for (const QuotaStage& stage : kQuotaStages)
    engine::Scenes::Register(std::string(stage.scene), [&stage](engine::Scene& scene) {
      StageSettings settings = stage.settings;
      settings.gunNum = GunOf(stage.scene);
      StageScene kit = BuildStageScene(scene, settings);
      stage.add(scene.CreateObject("stage"), kit.controller);
      for (const Placement& p : stage.targets) PlaceTarget(p);
    });
  for (const AnimatedStage& stage : kAnimatedStages)
    engine::Scenes::Register(std::string(stage.scene),
                             [&stage](engine::Scene& scene) { BuildAnimatedStage(scene, stage); });
}

std::span<const std::string_view> ScriptedStageScenes() { return kScenes; }

}  // namespace content::stages

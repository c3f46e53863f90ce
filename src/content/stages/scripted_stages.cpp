// The scripted stages built with the stage kit: a row each of where it is played, its script and where
// its targets stand; the script finds its targets through the scene's own references.
#include "content/stages/scripted_stages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/models/scripted_targets.h"
#include "content/prefabs/scripted_target_prefabs.h"
#include "content/prefabs/target_prefabs.h"
#include "content/prefabs/target_prefabs_a.h"
#include "content/prefabs/target_prefabs_b.h"
#include "content/stages/scripted_phases.h"
#include "content/stages/scripted_rides.h"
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
#include "game/stage/scripts/popup_wave_scripts.h"
#include "game/stage/scripts/quota_scripts.h"
#include "game/stage/stage_base.h"
#include "game/targets/flight.h"
#include "game/targets/popups_gongs_buttons.h"

namespace content::stages {
namespace {

namespace pf = prefabs;
using engine::Object;

constexpr float kOnStand = pf::kStandHeight;
constexpr std::string_view kInnocentHit = "Never shoot the wrong target";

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
const std::array<PopupStage, 9> kPopupStages = {{
    {"sc_m14_j13", Add<game::stage_m14_j13>, "range", 6, 16.0f, 0, 18.0f},
    // Its waves raise six: the scene's total is what they raise.
    {"sc_hunter_j14", Add<game::stage_hunter_j14>, "farm", 5, 18.0f, 6, 14.0f},
    {"sc_m4_s4", Add<game::stage_m4_s4>, "range", 6, 14.0f, 0, 20.0f},
    // Its waves raise twelve: the scene's total is what they raise.
    {"sc_m4_s5", Add<game::stage_m4_s5>, "range", 6, 14.0f, 12, 16.0f},
    {"sc_micro_j15", Add<game::stage_micro_j15>, "range", 8, 14.0f, 0, 20.0f},
    {"sc_micro_j16", Add<game::stage_micro_j16>, "farm", 8, 14.0f, 0, 22.0f},
    {"sc_usp_j11", Add<game::stage_usp_j11>, "range", 5, 10.0f, 0, 18.0f},
    {"sc_usp_j13", Add<game::stage_usp_j13>, "farm", 6, 11.0f, 0, 18.0f},
    {"sc_usp_j17", Add<game::stage_usp_j17>, "range", 6, 12.0f, 0, 22.0f},
}};
// clang-format on

constexpr float kPopupSpacing = 1.5f;  // metres between neighbours in a row
constexpr float kArcBow = 0.08f;       // how much nearer a plate stands, by the square of its metres across
constexpr float kClearOfGun = 0.14f;   // the right end of a row: no further right than about 8 degrees
constexpr float kBermAhead = 1.2f;     // metres a bank stands before its pop-up
constexpr float kBermHeight = 1.2f;    // the bank's own height
constexpr float kBermTop = 0.45f;      // how far its top stands over the ground
constexpr float kBermReach = 2.4f;     // metres across from its middle to the far edge of a plate it covers

void BuildPopupStage(engine::Scene& scene, const PopupStage& stage, int gunNum) {
  StageScene kit =
      BuildStageScene(scene, {.place = stage.place, .lengthSeconds = stage.lengthSeconds, .gunNum = gunNum});
  Object& holder = scene.CreateObject("stage");
  game::PopupWaveScript& script = stage.add(holder);
  script.sceneManager = &kit.controller;
  if (stage.total > 0) script.targetTotal = stage.total;
  // A shallow arc: the ends stand a little nearer, so that every plate faces the player. The row stands
  // left of the gun, which covers the right of the view: a plate raised behind it would never be seen, and
  // the next wave waits for it.
  const float half = 0.5f * static_cast<float>(stage.targets - 1);
  const float rightEnd = half * kPopupSpacing;
  const float rightZ = stage.distance - kArcBow * rightEnd * rightEnd;
  const float shift = std::min(0.0f, kClearOfGun * rightZ - rightEnd);
  const auto acrossOf = [&](int i) { return (static_cast<float>(i) - half) * kPopupSpacing + shift; };
  const auto zOf = [&](float across) { return stage.distance - kArcBow * across * across; };
  for (int i = 0; i < stage.targets; ++i) {
    const float across = acrossOf(i);
    const float z = zOf(across);
    // A bank of earth in front hides a lowered plate and stops shots at it; a raised one stands clear. A
    // bank is wider than the gap between plates, so it stands before the nearest plate it reaches: cut
    // into a lowered plate further along the arc, it would hold that plate half up, a plate that looks
    // raised and never counts.
    float bankZ = z;
    for (int j = 0; j < stage.targets; ++j)
      if (std::abs(acrossOf(j) - across) < kBermReach) bankZ = std::min(bankZ, zOf(acrossOf(j)));
    PlaceTarget({pf::kBerm, across, bankZ - kBermAhead, kBermTop - kBermHeight});
    Object* o = PlaceTarget({pf::kPopup, across, z});
    if (auto* popup = o ? o->GetComponentInChildren<game::PopupTargetBase>() : nullptr)
      script.targets.emplace_back(*popup);
  }
}

// ---- simple quota stages: a rule script and the targets it counts ----

// What a quota stage's script is given: its controller, and the targets as placed, in the row's order.
struct Placed {
  game::sceneManager& controller;
  std::span<const Placement> targets;
  std::span<Object* const> objects;  // null where a prefab was unknown

  // The objects placed from `prefab`, in order.
  std::vector<Object*> Of(std::string_view prefab) const {
    std::vector<Object*> out;
    for (size_t i = 0; i < targets.size(); ++i)
      if (targets[i].prefab == prefab && objects[i]) out.push_back(objects[i]);
    return out;
  }
};

struct QuotaStage {
  std::string_view scene;
  void (*add)(Object& holder, const Placed& placed);  // adds and wires the script
  StageSettings settings;
  std::span<const Placement> targets;
};

template <class Script>
Script& AddRule(Object& o, const Placed& placed) {
  auto& script = o.AddComponent<Script>();
  script.sceneManager = &placed.controller;
  return script;
}
template <class Script>
void AddRuleOnly(Object& o, const Placed& placed) {
  AddRule<Script>(o, placed);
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

// usp s8: eight glass circles in two staggered rows.
constexpr Placement kUspS8Targets[] = {
    {pf::kGlassCircle, -3.3f, 10.0f}, {pf::kGlassCircle, -1.1f, 10.0f}, {pf::kGlassCircle, 1.1f, 10.0f},
    {pf::kGlassCircle, 3.3f, 10.0f},  {pf::kGlassCircle, -2.2f, 14.0f}, {pf::kGlassCircle, 0.0f, 14.0f},
    {pf::kGlassCircle, 2.2f, 14.0f},  {pf::kGlassCircle, 0.0f, 18.0f},
};
// usp s11: five glass circles out across the snow.
constexpr Placement kUspS11Targets[] = {
    {pf::kGlassCircle, -5.0f, 18.0f}, {pf::kGlassCircle, -2.5f, 22.0f}, {pf::kGlassCircle, 0.0f, 25.0f},
    {pf::kGlassCircle, 2.5f, 22.0f},  {pf::kGlassCircle, 5.0f, 18.0f},
};
// usp s9: five glass circles one behind the other on a line from the player's eye, each post set as deep
// as puts its pane's middle on the line: one shot down the line breaks them all.
constexpr float kLineNear = 8.0f;                                     // the first pane
constexpr float kLineStep = 2.0f;                                     // between panes along the line
constexpr float kLineDrop = models::kGlassCircleHeight - kEyeHeight;  // the first pane's middle, from the eye
constexpr float OnLine(int i) {
  const float z = kLineNear + kLineStep * static_cast<float>(i);
  return kLineDrop * z / kLineNear - kLineDrop;
}
constexpr Placement kUspS9Targets[] = {
    {pf::kBerm, 0.0f, kLineNear - 1.0f, kBermTop - kBermHeight},
    {pf::kGlassCircle, 0.0f, kLineNear, OnLine(0)},
    {pf::kGlassCircle, 0.0f, kLineNear + kLineStep, OnLine(1)},
    {pf::kGlassCircle, 0.0f, kLineNear + 2.0f * kLineStep, OnLine(2)},
    {pf::kGlassCircle, 0.0f, kLineNear + 3.0f * kLineStep, OnLine(3)},
    {pf::kGlassCircle, 0.0f, kLineNear + 4.0f * kLineStep, OnLine(4)},
};
constexpr float kLineRiseSeconds = 1.6f;
constexpr float kLineHidden = -1.8f;  // how far below its place the line waits, behind the bank
constexpr float kSwaySeconds = 8.0f;  // one sway of the line, out to each side and back
constexpr float kSwayReach = 0.8f;    // metres to each side: the panes line up only as it passes the middle

// The line rises from behind a bank of earth as the stage begins, then sways from side to side, lined up
// with the eye only as it passes the middle; the deciding shot stops it.
void AddFirstShot(Object& holder, const Placed& placed) {
  Object& line = holder.CreateChild("Line");
  for (Object* o : placed.Of(pf::kGlassCircle)) o->GetTransform().SetParent(&line.GetTransform());
  line.GetTransform().SetLocalPosition({0.0f, kLineHidden, 0.0f});
  static const auto controller = [] {
    auto rise = std::make_shared<engine::AnimationClip>("rise", kLineRiseSeconds, false);
    rise->Track("Line").Position(
        {{0.0f, {0.0f, kLineHidden, 0.0f}}, {kLineRiseSeconds, {0.0f, 0.0f, 0.0f}, engine::Ease::OutCubic}});
    auto sway = std::make_shared<engine::AnimationClip>("sway", kSwaySeconds, true);
    const float q = kSwaySeconds * 0.25f;
    sway->Track("Line").Position({{0.0f, {0.0f, 0.0f, 0.0f}},
                                  {q, {kSwayReach, 0.0f, 0.0f}, engine::Ease::OutSine},
                                  {2.0f * q, {0.0f, 0.0f, 0.0f}, engine::Ease::InSine},
                                  {3.0f * q, {-kSwayReach, 0.0f, 0.0f}, engine::Ease::OutSine},
                                  {kSwaySeconds, {0.0f, 0.0f, 0.0f}, engine::Ease::InSine}});
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddState("rise", rise);
    c->AddState("sway", sway);
    c->AddTransition("rise", "sway").ExitTime(1.0f).Duration(0.0f);
    return std::shared_ptr<const engine::AnimatorController>(c);
  }();
  auto& animator = holder.AddComponent<engine::Animator>();
  animator.controller = controller;
  auto& script = AddRule<game::stage_usp_s9>(holder, placed);
  script.anim = animator;
}

// m590 j13: the great eagle and three of its flock; it calls more while it lives.
constexpr Placement kM590J13Targets[] = {
    {pf::kEagleBoss, 0.0f, 14.0f, 7.0f},
    {pf::kEagle, -3.0f, 10.0f, 4.5f},
    {pf::kEagle, 0.0f, 11.0f, 5.5f},
    {pf::kEagle, 3.0f, 10.0f, 4.5f},
};
void AddEagleRule(Object& holder, const Placed& placed) {
  auto& script = holder.AddComponent<game::stage_m590_j13>();
  script.sceneManager = &placed.controller;
  for (Object* boss : placed.Of(pf::kEagleBoss))
    script.eagleFactory = boss->GetComponentInChildren<game::EagleFactory>();
}

// m590 s4: a goat on a loose pallet with cans at its corners; m590 s5: a pig on each of four.
constexpr float kOnPallet = models::kPalletHeight;
constexpr float kCorner = 0.42f;  // a can's place from the pallet's middle
constexpr Placement kM590S4Targets[] = {
    {pf::kPallet, 0.0f, 8.0f},
    {pf::kGoat, 0.0f, 8.0f, kOnPallet, 90.0f},
    {pf::kCan, -kCorner, 8.0f - kCorner, kOnPallet},
    {pf::kCan, kCorner, 8.0f - kCorner, kOnPallet},
    {pf::kCan, -kCorner, 8.0f + kCorner, kOnPallet},
    {pf::kCan, kCorner, 8.0f + kCorner, kOnPallet},
};
constexpr Placement kM590S5Targets[] = {
    {pf::kPallet, -3.3f, 8.0f},
    {pf::kPig, -3.3f, 8.0f, kOnPallet, 90.0f},
    {pf::kCan, -2.8f, 7.6f, kOnPallet},
    {pf::kPallet, -1.1f, 9.5f},
    {pf::kPig, -1.1f, 9.5f, kOnPallet, -90.0f},
    {pf::kCan, -1.6f, 9.1f, kOnPallet},
    {pf::kPallet, 1.1f, 9.5f},
    {pf::kPig, 1.1f, 9.5f, kOnPallet, 90.0f},
    {pf::kCan, 1.6f, 9.1f, kOnPallet},
    {pf::kPallet, 3.3f, 8.0f},
    {pf::kPig, 3.3f, 8.0f, kOnPallet, -90.0f},
    {pf::kCan, 2.8f, 7.6f, kOnPallet},
};
// The pallet's own body, under the prefab's root.
Object* PalletBody(Object* placed) { return placed ? placed->FindChild("pallet/Pallet") : nullptr; }
void AddOnePallet(Object& holder, const Placed& placed) {
  auto& script = AddRule<game::stage_m590_s4>(holder, placed);
  for (Object* o : placed.Of(pf::kPallet)) script.pallet = PalletBody(o);
}
void AddFourPallets(Object& holder, const Placed& placed) {
  auto& script = AddRule<game::stage_m590_s5>(holder, placed);
  const std::vector<Object*> pallets = placed.Of(pf::kPallet);
  engine::Handle<Object>* slots[] = {&script.pallet, &script.pallet2, &script.pallet3, &script.pallet4};
  for (size_t i = 0; i < pallets.size() && i < std::size(slots); ++i) *slots[i] = PalletBody(pallets[i]);
}

// usp s25 and glock s20: a white and a red plate at each place; the draw shows one of the two.
template <size_t N>
constexpr std::array<Placement, 2 * N> PlatePairs(const std::array<std::array<float, 2>, N>& spots) {
  std::array<Placement, 2 * N> out{};
  for (size_t i = 0; i < N; ++i) {
    out[2 * i] = {pf::kPlateWhite, spots[i][0], spots[i][1]};
    out[2 * i + 1] = {pf::kPlateRed, spots[i][0], spots[i][1]};
  }
  return out;
}
constexpr auto kUspS25Targets = PlatePairs<6>(
    {{{-3.0f, 9.0f}, {-1.8f, 11.0f}, {-0.6f, 9.0f}, {0.6f, 11.0f}, {1.8f, 9.0f}, {3.0f, 11.0f}}});
constexpr auto kGlockS20Targets = PlatePairs<7>({{{-3.6f, 11.0f},
                                                  {-2.4f, 14.0f},
                                                  {-1.2f, 11.0f},
                                                  {0.0f, 14.0f},
                                                  {1.2f, 11.0f},
                                                  {2.4f, 14.0f},
                                                  {3.6f, 11.0f}}});
template <class Script>
void AddPlateDraw(Object& holder, const Placed& placed) {
  auto& script = AddRule<Script>(holder, placed);
  for (Object* o : placed.Of(pf::kPlateWhite)) script.whitePlates.emplace_back(o);
  for (Object* o : placed.Of(pf::kPlateRed)) script.redPlates.emplace_back(o);
}
constexpr std::string_view kRedPlateHit = "Never shoot a red plate";
constexpr std::string_view kCanHit = "Never hit a can";

// clang-format off
const QuotaStage kQuotaStages[] = {
    {"sc_usp_s1", AddRuleOnly<game::stage_usp_s1>, {.place = "range", .lengthSeconds = 12.0f}, kUspS1Targets},
    {"sc_usp_s10", AddRuleOnly<game::stage_usp_s10>, {.place = "farm", .lengthSeconds = 12.0f}, kUspS10Targets},
    {"sc_usp_s5", AddRuleOnly<game::stage_usp_s5>, {.place = "farm", .lengthSeconds = 10.0f}, kUspS5Targets},
    {"sc_m590_s2", AddRuleOnly<game::stage_m590_s2>, {.place = "farm", .lengthSeconds = 16.0f}, kM590S2Targets},
    {"sc_m590_j1", AddRuleOnly<game::stage_m590_j1>,
     {.place = "farm", .lengthSeconds = 14.0f, .failText = kInnocentHit, .quotas = kM590J1Quotas}, kM590J1Targets},
    {"sc_usp_s24", AddRuleOnly<game::stage_usp_s24>,
     {.place = "farm", .lengthSeconds = 12.0f, .failText = kInnocentHit, .quotas = kUspS24Quotas}, kUspS24Targets},
    {"sc_usp_s8", AddRuleOnly<game::stage_usp_s8>, {.place = "range_dusk", .lengthSeconds = 14.0f}, kUspS8Targets},
    {"sc_usp_s11", AddRuleOnly<game::stage_usp_s11>, {.place = "snowfield", .lengthSeconds = 14.0f}, kUspS11Targets},
    {"sc_usp_s9", AddFirstShot, {.place = "quarry", .lengthSeconds = 10.0f, .failText = "One shot, and it missed"},
     kUspS9Targets},
    {"sc_m590_j13", AddEagleRule, {.place = "farm_dusk", .lengthSeconds = 24.0f}, kM590J13Targets},
    {"sc_m590_s4", AddOnePallet, {.place = "farm", .lengthSeconds = 8.0f, .failText = kCanHit}, kM590S4Targets},
    {"sc_m590_s5", AddFourPallets, {.place = "farm_overcast", .lengthSeconds = 14.0f, .failText = kCanHit},
     kM590S5Targets},
    {"sc_usp_s25", AddPlateDraw<game::stage_usp_s25>,
     {.place = "quarry_dusk", .lengthSeconds = 12.0f, .usePoints = true, .failText = kRedPlateHit}, kUspS25Targets},
    {"sc_glock_s20", AddPlateDraw<game::stage_glock_s20>,
     {.place = "desert_dusk", .lengthSeconds = 14.0f, .scoreStar1 = 1200, .scoreStar3 = 1200,
      .failText = kRedPlateHit}, kGlockS20Targets},
};
// clang-format on

std::vector<std::string_view> AllScenes() {
  std::vector<std::string_view> scenes;
  for (const PopupStage& s : kPopupStages) scenes.push_back(s.scene);
  for (const QuotaStage& s : kQuotaStages) scenes.push_back(s.scene);
  for (std::string_view s : RideStageScenes()) scenes.push_back(s);
  for (std::string_view s : PhaseStageScenes()) scenes.push_back(s);
  return scenes;
}

}  // namespace

void RegisterScriptedStages() {
  for (const PopupStage& stage : kPopupStages)
    engine::Scenes::Register(std::string(stage.scene), [&stage](engine::Scene& scene) {
      BuildPopupStage(scene, stage, GunOfScene(stage.scene));
    });
  for (const QuotaStage& stage : kQuotaStages)
    engine::Scenes::Register(std::string(stage.scene), [&stage](engine::Scene& scene) {
      StageSettings settings = stage.settings;
      settings.gunNum = GunOfScene(stage.scene);
      StageScene kit = BuildStageScene(scene, settings);
      std::vector<Object*> objects;
      for (const Placement& p : stage.targets) objects.push_back(PlaceTarget(p));
      stage.add(scene.CreateObject("stage"), {kit.controller, stage.targets, objects});
    });
  RegisterRideStages();
  RegisterPhaseStages();
}

int GunOfScene(std::string_view scene) {
  const size_t start = scene.find('_') + 1;
  return game::GunNumberOf(scene.substr(start, scene.find('_', start) - start));
}

std::span<const std::string_view> ScriptedStageScenes() {
  static const std::vector<std::string_view> scenes = AllScenes();  // after the other files' tables
  return scenes;
}

}  // namespace content::stages

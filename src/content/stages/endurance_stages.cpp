// The endurance run as rows: each group is a list of where its targets stand and the hits that clear it;
// one builder makes every group, the gold section and the panel.
#include "content/stages/endurance_stages.h"

#include <array>
#include <span>
#include <string>

#include "content/models/model_kit.h"
#include "content/prefabs/stage_sounds.h"
#include "content/prefabs/target_prefabs.h"
#include "content/prefabs/target_prefabs_a.h"
#include "content/prefabs/target_prefabs_b.h"
#include "content/screens/endurance_panel.h"
#include "content/stages/stage_kit.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_kit.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/presentation/endurance_gui.h"
#include "game/presentation/hud.h"
#include "game/stage/scene_manager.h"
#include "game/stage/scripts/endurance.h"
#include "game/stage/stage_navigation.h"
#include "game/targets/pins_and_men.h"
#include "game/targets/popups_gongs_buttons.h"

namespace content::stages {
namespace {

using engine::Object;
using engine::Vec3;
namespace pf = prefabs;
namespace mk = engine::meshkit;

// Height above the ground for cans and bottles on a stand. SpawnInto takes the eye height off
// afterwards, so placements are written as if the ground were at zero.
constexpr float kOnStand = pf::kStandHeight;

// ---- the groups: where their targets stand ----
constexpr Placement kPins[] = {{pf::kPin, -1.5f, 9.0f}, {pf::kPin, 0.0f, 9.0f}, {pf::kPin, 1.5f, 9.0f}};
// A can may be knocked out of sight before it is hit: the cans hold one spare.
constexpr Placement kCans[] = {{pf::kStand, 0.0f, 7.0f},
                               {pf::kCan, -0.75f, 7.0f, kOnStand},
                               {pf::kCan, -0.25f, 7.0f, kOnStand},
                               {pf::kCan, 0.25f, 7.0f, kOnStand},
                               {pf::kCan, 0.75f, 7.0f, kOnStand}};
constexpr Placement kGongs[] = {{pf::kGong, -2.5f, 18.0f}, {pf::kGong, 2.5f, 18.0f}};
constexpr Placement kBottles[] = {
    {pf::kStand, -1.2f, 6.5f}, {pf::kBottle, -1.6f, 6.5f, kOnStand}, {pf::kBottle, -0.8f, 6.5f, kOnStand},
    {pf::kStand, 1.2f, 6.5f},  {pf::kBottle, 0.8f, 6.5f, kOnStand},  {pf::kBottle, 1.6f, 6.5f, kOnStand}};
constexpr Placement kPlates[] = {
    {pf::kPlateWhite, -2.0f, 10.0f}, {pf::kPlateWhite, 0.0f, 11.0f}, {pf::kPlateWhite, 2.0f, 10.0f}};
constexpr Placement kPoppers[] = {{pf::kPopper, -1.0f, 12.0f}, {pf::kPopper, 1.0f, 12.0f}};
constexpr Placement kMen[] = {{pf::kMan, -2.2f, 14.0f}, {pf::kMan, 0.0f, 15.0f}, {pf::kMan, 2.2f, 14.0f}};
constexpr Placement kWideGongs[] = {
    {pf::kGong, -4.0f, 24.0f}, {pf::kGong, 0.0f, 26.0f}, {pf::kGong, 4.0f, 24.0f}};
constexpr Placement kPucks[] = {{pf::kPuck, -1.6f, 9.0f}, {pf::kPuck, 0.0f, 10.0f}, {pf::kPuck, 1.6f, 9.0f}};
// A mixed group: its three hits are the two gongs and the single pin in front of them.
constexpr Placement kNearGongs[] = {
    {pf::kGong, -1.8f, 11.0f}, {pf::kPin, 0.0f, 9.0f}, {pf::kGong, 1.8f, 11.0f}};
constexpr Placement kPinLine[] = {
    {pf::kPin, -3.0f, 12.0f}, {pf::kPin, -1.0f, 12.0f}, {pf::kPin, 1.0f, 12.0f}, {pf::kPin, 3.0f, 12.0f}};
constexpr Placement kMixed[] = {{pf::kPin, -1.5f, 9.0f}, {pf::kPin, 1.5f, 9.0f}, {pf::kGong, 0.0f, 17.0f}};
// Group 12 raises its pop-up enemies a moment after it comes up.
constexpr Placement kPopups[] = {
    {pf::kPopup, -2.0f, 11.0f}, {pf::kPopup, 0.0f, 12.0f}, {pf::kPopup, 2.0f, 11.0f}};

struct Group {
  std::span<const Placement> targets;
  // Counts hits of any kind together, and stands do not count as targets. It may be lower than the
  // number of targets, as with four cans and three hits, but a number above what can be hit would
  // leave the group impossible to clear.
  int hits;  // universal hits that clear it
};
// clang-format off
constexpr std::array<Group, 13> kGroups = {{
  {kPins, 3}, {kCans, 3}, {kGongs, 2}, {kBottles, 4}, {kPlates, 3}, {kPoppers, 2}, {kMen, 3},
  {kWideGongs, 3}, {kPucks, 3}, {kNearGongs, 3}, {kPinLine, 4}, {kMixed, 3}, {kPopups, 3},
}};
// clang-format on
static_assert(kGroups.size() > 12, "the pop-up enemies come with group 12");
// An index from zero: 12 is the thirteenth group, whose object is named "Targets_13".
constexpr int kPopupGroup = 12;
// The first run's short order: easy groups close by. The run draws one more than it shows.
constexpr std::array<int32_t, 4> kFirstPlayOrder = {0, 1, 2, 4};

// ---- the gold section ----
constexpr float kGoldZ = 9.0f;
// The lid, the bands and the starting height of the gold bars are all worked out from this size,
// so the chest can be resized here.
constexpr Vec3 kChestSize{1.6f, 0.7f, 1.0f};
constexpr Placement kGoldPins[] = {{pf::kPin, -3.0f, 12.0f}, {pf::kPin, -1.5f, 12.0f},
                                   {pf::kPin, 0.0f, 12.0f},  {pf::kPin, 1.5f, 12.0f},
                                   {pf::kPin, 3.0f, 12.0f},  {pf::kPin, 0.0f, 15.0f}};
constexpr Vec3 kBarSize{0.36f, 0.12f, 0.18f};
constexpr float kBarMass = 1.0f, kLidMass = 1.0f;
constexpr engine::Color kChestWood = engine::Color::Hex(0x6b5138);
constexpr engine::Color kChestBand = engine::Color::Hex(0x3a3f45);
constexpr engine::Color kGoldColour = engine::Color::Hex(0xf2c230);

// Turns a height above the ground into scene height, where the ground lies at -kEyeHeight: y = 0
// becomes -kEyeHeight. The result can be null, and callers check it before use.
Object* SpawnInto(Object& parent, const Placement& p) {
  return engine::Spawn(p.prefab, {p.x, p.y - kEyeHeight, p.z}, engine::QuatFromEuler({0.0f, p.yaw, 0.0f}),
                       &parent.GetTransform());
}

// The chest that the gold section opens: a body, its bands and a lid that flies off.
Object& BuildChest(Object& gold) {
  // The body and the lid are siblings under the gold section, not parent and child, so the lid can
  // fly off without taking the chest along.
  Object& chest = gold.CreateChild("Chest");
  // The chest's origin lies on the ground, which is why the parts and the collider are raised by
  // half the height, 0.35 m.
  chest.GetTransform().SetLocalPosition({0.0f, -kEyeHeight, kGoldZ});
  models::AddPart(chest, "Body", mk::BevelBox(kChestSize, 0.04f), models::Paint("chest_wood", kChestWood),
                  {0.0f, 0.5f * kChestSize.y, 0.0f});
  // The bands are 0.02 m larger than the body in height and depth, so they stand 0.01 m proud of
  // its faces instead of flickering in the same plane.
  for (float x : {-0.55f, 0.55f})
    models::AddPart(chest, "Band", mk::BevelBox({0.1f, kChestSize.y + 0.02f, kChestSize.z + 0.02f}, 0.01f),
                    models::Paint("chest_band", kChestBand, 0.4f), {x, 0.5f * kChestSize.y, 0.0f});
  models::AddBoxCollider(chest, kChestSize, {0.0f, 0.5f * kChestSize.y, 0.0f});
  Object& lid = gold.CreateChild("Lid");
  // The lid is 0.2 m thick and placed by its centre. Adding half of that puts the centre at 0.7 +
  // 0.1 = 0.8 m above the ground and its underside right on the chest's rim.
  lid.GetTransform().SetLocalPosition({0.0f, kChestSize.y - kEyeHeight + 0.1f, kGoldZ});
  models::AddPart(lid, "Top", mk::BevelBox({kChestSize.x + 0.04f, 0.2f, kChestSize.z + 0.04f}, 0.05f),
                  models::Paint("chest_wood", kChestWood));
  models::AddBoxCollider(lid, {kChestSize.x, 0.2f, kChestSize.z});
  models::AddBody(lid, kLidMass, true);
  return lid;
}

// Builds everything hidden and hands the run script the pointers it needs to show each piece. The
// controller and the run end up pointing at each other.
game::stage_Endurance1& BuildRun(engine::Scene& scene, game::sceneManager& controller) {
  Object& o = scene.CreateObject("stage_Endurance1");
  auto& source = o.AddComponent<engine::AudioSource>();
  auto& run = o.AddComponent<game::stage_Endurance1>();
  run.sceneManager = &controller;
  run.audioSrc = &source;
  run.sfx_hide = prefabs::StageSound("sfx_ui_close");
  run.sfx_spawn = prefabs::StageSound("sfx_popup");
  run.sfx_goldpop = prefabs::StageSound("sfx_ui_token");
  run.sfx_lidpop = prefabs::StageSound("sfx_hit_can");
  // Targets and TargetTotalHits grow together, one entry per group, so an index means the same
  // group in both. The object names count from one, the lists from zero.
  for (size_t g = 0; g < kGroups.size(); ++g) {
    Object& group = scene.CreateObject("Targets_" + std::to_string(g + 1));
    for (const Placement& p : kGroups[g].targets) {
      Object* target = SpawnInto(group, p);
      // Only the pop-up group goes on to the two lists below; for all other groups spawning the
      // target is enough.
      if (!target || g != kPopupGroup) continue;
      // Bases and plates are gathered in the order of the placements, left to right, so equal
      // positions in the two lists belong to the same pop-up as long as each target has both
      // parts.
      if (auto* base = target->GetComponentInChildren<game::PopupTargetBase>(true))
        run.badguybaseArray.push_back(base);
      if (auto* plate = target->GetComponentInChildren<game::PopupTarget>(true))
        run.badguyArray.push_back(plate);
    }
    group.SetActive(false);
    run.Targets.push_back(&group);
    run.TargetTotalHits.push_back(kGroups[g].hits);
  }
  // These are indexes into Targets: 0, 1, 2 and 4 pick the pins, cans, gongs and plates and pass
  // over the bottles at 3.
  run.FirstPlayTargetWaves.assign(kFirstPlayOrder.begin(), kFirstPlayOrder.end());

  Object& gold = scene.CreateObject("GoldStage");
  run.Lid = &BuildChest(gold);
  // The gold mark is set on each spawned pin, not on the prefab, so the pins of the ordinary
  // groups stay plain.
  for (const Placement& p : kGoldPins)
    if (Object* pin = SpawnInto(gold, p))
      if (auto* steel = pin->GetComponentInChildren<game::Pin>(true)) steel->isEnduranceGold = true;
  const auto barPaint = models::Paint("gold_bar", kGoldColour, 0.7f);
  for (int i = 0; i < game::stage_Endurance1::kGoldBars; ++i) {
    Object& bar = gold.CreateChild("GoldBar" + std::to_string(i + 1));
    // Taking off 2 puts the third bar in the middle: i = 0 gives -0.56, i = 2 gives 0 and i = 4
    // gives 0.56. A row of other than five bars would need another offset to stay centred.
    const float x = (static_cast<float>(i) - 2.0f) * 0.28f;
    // The centre is 0.7 + 0.3 = 1.0 m above the ground. With half a bar's height taken off, the
    // underside is at 0.94 m, just clear of the closed lid, whose top is at 0.9 m.
    bar.GetTransform().SetLocalPosition({x, kChestSize.y - kEyeHeight + 0.3f, kGoldZ});
    models::AddPart(bar, "Bar", mk::BevelBox(kBarSize, 0.03f), barPaint);
    models::AddBoxCollider(bar, kBarSize);
    models::AddBody(bar, kBarMass, true);
    // Each bar is hidden by itself as well as through the gold section, so showing the section
    // does not show the bars. They wait until they are switched on one by one through GoldBar.
    bar.SetActive(false);
    run.GoldBar[static_cast<size_t>(i)] = &bar;
  }
  gold.SetActive(false);
  run.GoldStage = &gold;
  controller.endurance1 = &run;
  return run;
}

}  // namespace

// The builder captures nothing and reads only the constant tables, so every load of the scene
// starts from a fresh set of groups.
void RegisterEnduranceStages() {
  engine::Scenes::Register(game::kEnduranceScene, [](engine::Scene& scene) {
    StageScene stage = BuildStageScene(scene, {.place = "range", .lengthSeconds = 120.0f, .useSpeed = false});
    stage.controller.isEndurance = true;
    game::stage_Endurance1& run = BuildRun(scene, stage.controller);
    // The interface may be missing. The run is then still built, only without its panel; a missing
    // HUD alone does not stop the panel, which is handed the null pointer.
    Object* gui = stage.controller.gui.Get();
    game::HUD* hud = gui ? gui->GetComponentInChildren<game::HUD>(true) : nullptr;
    if (gui) run.EnduranceGui = &screens::BuildEndurancePanel(*gui, stage.controller, hud);
  });
}

}  // namespace content::stages

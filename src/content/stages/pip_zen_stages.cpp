// The pip stages as rows: four layouts of figures and the marks they wear, played by every pip stage
// of the campaigns in turn; one builder makes the figure, another the stage.
#include "content/stages/pip_zen_stages.h"

#include <array>
#include <span>
#include <string>

#include "content/models/model_kit.h"
#include "content/prefabs/effect_prefabs.h"
#include "content/prefabs/stage_sounds.h"
#include "content/screens/loot_screen.h"
#include "content/stages/stage_kit.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_kit.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/data/gun_keys.h"
#include "game/data/stage_orders.h"
#include "game/data/stage_table.h"
#include "game/economy/loot_chests.h"
#include "game/enemies/low_poly_men.h"
#include "game/presentation/hud.h"
#include "game/presentation/hud_damage_display.h"
#include "game/stage/scene_manager.h"
#include "game/stage/scripts/pip_stage.h"

namespace content::stages {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec3;
namespace mk = engine::meshkit;

// ---- the figure: a blocky man of six parts that fall apart when he is shot ----
constexpr int kFigureHealth = 10;  // one hit
// Each of the six body parts weighs this much; the marks get 0.5, an eighth of it.
constexpr float kPartMass = 4.0f;
constexpr Color kSkin = Color::Hex(0xe8663a);  // saturated, as every shootable target
constexpr Color kShirt = Color::Hex(0xd94b2b);
constexpr Color kTrousers = Color::Hex(0x4a4f59);
constexpr Color kHat = Color::Hex(0x8a4a1c);
constexpr Color kMelon = Color::Hex(0x3fa34d);
constexpr Color kSteel = Color::Hex(0x9aa3ad);
constexpr Color kGoldMedal = Color::Hex(0xf2c230);
constexpr Color kRibbon = Color::Hex(0x2f6fd6);
constexpr std::string_view kChestPrefab = "Props/loot_chest";
constexpr float kChestZ = -5.0f;  // behind the player, as after every stage with chests

// The one size serves both the mesh and the box collider, so the two can't drift apart when a part
// is resized. Positions are local to the figure's root, which lies at the soles.
struct Part {
  const char* name;
  Vec3 size, at;
  Color colour;
};
// The boxes stack upwards from the root: a leg 0.86 high centred at 0.43 spans 0 to 0.86, the
// torso 0.88 to 1.48 and the head 1.48 to 1.76. Changing one height means moving everything above
// it, the marks' positions in BuildPipFigure included.
constexpr Part kParts[] = {
    {"Head", {0.26f, 0.28f, 0.26f}, {0.0f, 1.62f, 0.0f}, kSkin},
    {"Torso", {0.46f, 0.6f, 0.28f}, {0.0f, 1.18f, 0.0f}, kShirt},
    {"ArmL", {0.13f, 0.56f, 0.14f}, {-0.31f, 1.16f, 0.0f}, kShirt},
    {"ArmR", {0.13f, 0.56f, 0.14f}, {0.31f, 1.16f, 0.0f}, kShirt},
    {"LegL", {0.18f, 0.86f, 0.2f}, {-0.12f, 0.43f, 0.0f}, kTrousers},
    {"LegR", {0.18f, 0.86f, 0.2f}, {0.12f, 0.43f, 0.0f}, kTrousers},
};

// Wiring shared by body parts and marks: each gets its own audio source and a link back to the one
// LowPolyMan on the root. The man must therefore exist before any part is made, and must belong to
// the same figure.
game::LowPolyManPart& ShootablePart(Object& o, game::LowPolyMan& man) {
  o.SetLabel(game::kTargetLabel);
  auto& source = o.AddComponent<engine::AudioSource>();
  auto& part = o.AddComponent<game::LowPolyManPart>();
  part.audioSrc = &source;
  part.hitSound = prefabs::StageSound("sfx_hit_man");
  part.ricochetSounds = prefabs::Ricochets();
  part.fx2 = std::string(prefabs::kImpactDust);
  part.parent = &man;
  return part;
}

// A mark: a loose item on the figure that flies off when he is hit.
Object& Attire(Object& root, game::LowPolyMan& man, const char* name, engine::MeshData mesh, Color colour,
               Vec3 at) {
  // The name labels the child object and, prefixed, its paint: "medal" is painted as "pip_medal".
  Object& item =
      models::AddPart(root, name, std::move(mesh), models::Paint(std::string("pip_") + name, colour), at);
  // Every mark takes the same 0.2 cube as collider, whatever its mesh, so the thin medal and the
  // long pliers offer a shot the same box. Resizing a mesh does not change what can be hit.
  models::AddBoxCollider(item, Vec3(0.2f));
  models::AddBody(item, 0.5f, true);
  ShootablePart(item, man);
  return item;
}

// Prefab builder, run on an empty root. The LowPolyMan is added first because every part and mark
// stores a pointer to him. All four marks are built on every figure and stored in the man's
// fields; which of them count is set per stage by the layout, not here.
void BuildPipFigure(Object& root) {
  root.AddComponent<engine::AudioSource>();
  auto& man = root.AddComponent<game::LowPolyMan>();
  man.maxHealth = kFigureHealth;
  man.flashMaterial = models::Paint("pip_flash", Color::Hex(0xffffff));
  for (const Part& p : kParts) {
    Object& part =
        models::AddPart(root, p.name, mk::BevelBox(p.size, 0.03f), models::Paint("pip_part", p.colour), p.at);
    models::AddBoxCollider(part, p.size);
    models::AddBody(part, kPartMass, true);
    ShootablePart(part, man);
  }
  // Brim and crown are merged into one mesh so that the hat is a single body and flies off whole.
  const engine::MeshData hat =
      mk::Merge({{mk::Cylinder(0.24f, 0.03f)}, {mk::Cylinder(0.13f, 0.16f), mk::Pose({0.0f, 0.09f, 0.0f})}});
  // Hat and melon both belong just above the head, whose top is at 1.76. The melon's centre at 1.9
  // less its radius of 0.17 puts its underside at 1.73, slightly sunk into the head.
  man.cowboyHat = &Attire(root, man, "cowboyHat", hat, kHat, {0.0f, 1.78f, 0.0f});
  man.watermelon = &Attire(root, man, "watermelon", mk::Sphere(0.17f, 12, 8), kMelon, {0.0f, 1.9f, 0.0f});
  man.pliers =
      &Attire(root, man, "pliers", mk::BevelBox({0.06f, 0.3f, 0.04f}, 0.01f), kSteel, {0.38f, 0.9f, -0.1f});
  // The disc is tipped 90 degrees about x so that its flat side lies against the chest. The ribbon
  // carries its own colour in the merge, while the disc takes the gold passed to Attire. The torso
  // is 0.28 deep, so its face is at -0.14 and the medal at -0.16 sits just clear of it.
  const engine::MeshData medal =
      mk::Merge({{mk::Cylinder(0.09f, 0.02f), mk::Pose(Vec3(0.0f), {90.0f, 0.0f, 0.0f})},
                 {mk::BevelBox({0.06f, 0.12f, 0.01f}), mk::Pose({0.0f, 0.1f, 0.0f}), kRibbon}});
  man.medal = &Attire(root, man, "medal", medal, kGoldMedal, {0.0f, 1.26f, -0.16f});
}

// ---- the stages ----
struct Figure {
  // The yaw is in degrees and is added to a half turn when the figure is placed: 10 becomes 190,
  // -10 becomes 170.
  float x, z, yaw;
};
// Two rules hold in every row of kLayouts: a mark whose flag is false has a count of 0, and the
// four counts add up to the number of figures. The last row, for example, asks for 2 + 1 + 1 + 1 =
// 5 on the five figures of kPairs. Keep both when adding a row or a figure.
struct Layout {
  std::span<const Figure> figures;
  bool cowboy, watermelon, pliers, medal;  // the marks that may be shot
  int cowboys, watermelons, pliersCount, medals;
  float timeToFail;
};
constexpr Figure kLine[] = {
    {-3.0f, 12.0f, 10.0f}, {-1.0f, 13.0f, 0.0f}, {1.0f, 13.0f, 0.0f}, {3.0f, 12.0f, -10.0f}};
// Used by two rows of kLayouts, so adding or removing a figure here means adjusting the counts of
// both.
constexpr Figure kPairs[] = {{-2.4f, 10.0f, 15.0f},
                             {-1.6f, 14.0f, 5.0f},
                             {1.6f, 14.0f, -5.0f},
                             {2.4f, 10.0f, -15.0f},
                             {0.0f, 18.0f, 0.0f}};
constexpr Figure kSpread[] = {{-4.0f, 16.0f, 20.0f}, {-1.2f, 11.0f, 0.0f}, {1.2f, 11.0f, 0.0f},
                              {4.0f, 16.0f, -20.0f}, {-2.0f, 20.0f, 0.0f}, {2.0f, 20.0f, 0.0f}};
// clang-format off
constexpr std::array<Layout, 4> kLayouts = {{
  {kLine,   true,  false, false, false, 4, 0, 0, 0, 35.0f},
  {kPairs,  true,  false, false, true,  3, 0, 0, 2, 35.0f},
  {kSpread, false, true,  true,  false, 0, 3, 3, 0, 40.0f},
  {kPairs,  true,  true,  true,  true,  2, 1, 1, 1, 35.0f},
}};
// clang-format on

void BuildPipStage(engine::Scene& scene, int gunNum, const Layout& layout) {
  StageScene stage = BuildStageScene(scene, {.place = "range",
                                             .lengthSeconds = 12.0f,
                                             .timeToFail = layout.timeToFail,
                                             .failText = "Out of time",
                                             .gunNum = gunNum});
  stage.controller.usePips = true;
  Object& o = scene.CreateObject("Stage_pip_hunter");
  auto& hunter = o.AddComponent<game::Stage_pip_hunter>();
  hunter.kill_cowboy = layout.cowboy;
  hunter.kill_watermelon = layout.watermelon;
  hunter.kill_pliers = layout.pliers;
  hunter.kill_medal = layout.medal;
  hunter.isSpecificNumberToKill = true;
  hunter.number_cowboy = layout.cowboys;
  hunter.number_watermelon = layout.watermelons;
  hunter.number_pliers = layout.pliersCount;
  hunter.number_medal = layout.medals;
  // Without a gui the stage still gets its figures and its clock, but the hunter's display fields
  // stay unset and neither the loot screen nor the chest is made.
  if (engine::Object* gui = stage.controller.gui.Get()) {
    hunter.hud = gui->GetComponentInChildren<game::HUD>(true);
    hunter.hudDamageDisplay = gui->GetComponentInChildren<game::HUDDamageDisplay>(true);
    game::MenuLoot& loot = BuildLootScreen(*gui);
    // The loot screen is built before the chest because the chest's box has to point at it. If the
    // spawn yields nothing, the controller's lootbox is left as it was.
    if (Object* chest = engine::Spawn(kChestPrefab, {0.0f, -kEyeHeight, kChestZ},
                                      engine::QuatFromEuler({0.0f, 180.0f, 0.0f}))) {
      if (auto* box = chest->GetComponent<game::LootBox>()) {
        box->Object_MenuLoot = &loot.GetObject();
        stage.controller.lootbox = box;
      }
    }
  }
  for (const Figure& f : layout.figures) PlaceTarget({kPipFigure, f.x, f.z, 0.0f, 180.0f + f.yaw});
}

}  // namespace

// Must run after the recipes that build a pip stage of their own, since a name already taken is
// skipped, and before any catch-all that would claim the remaining names.
void RegisterPipStages() {
  engine::Resources::RegisterPrefab(kPipFigure, BuildPipFigure);
  // Counts only the stages registered here, across all campaigns, so the layouts go round without
  // restarting at each gun: the fifth stage gets row 4 % 4 = 0 again. Giving one pip stage its own
  // recipe elsewhere shifts the layout of every pip stage after it.
  int row = 0;
  for (const game::GunCampaign& campaign : game::Campaigns()) {
    const int gunNum = game::GunNumberOf(campaign.gun);
    for (std::string_view key : campaign.stageOrder) {
      const auto record = game::DefaultStageRecord(campaign.gun, key);
      // Keys without a record are passed over, as are stages with other targets; neither uses up a
      // layout.
      if (!record || record->stageTarget != game::StageTarget::PIP) continue;
      const std::string scene = "sc_" + std::string(campaign.gun) + "_" + std::string(key);
      if (engine::Scenes::IsRegistered(scene)) continue;  // a stage built for itself keeps its recipe
      const Layout& layout = kLayouts[static_cast<size_t>(row++) % kLayouts.size()];
      // The builder runs later, when the scene is built, so it must not hold on to loop locals:
      // gunNum is copied, and the layout reference points into kLayouts, which lives as long as
      // the program.
      engine::Scenes::Register(scene,
                               [gunNum, &layout](engine::Scene& s) { BuildPipStage(s, gunNum, layout); });
    }
  }
}

}  // namespace content::stages

// Every gun in its hands as the gun camera frames it, at the hip and down the sight of each variant, and
// every gun at its top level in gold: contact sheets to be judged by eye, and a check that each cell
// shows its gun. The sight pictures also check that the sight line runs down the middle of the view.
#include <gtest/gtest.h>

#include "content/models/guns/gun_rig.h"
#include "content/models/guns/skin_looks.h"
#include "game/core/global_var.h"
#include "game/guns/gun_skins.h"
#include "model_sheet.h"

namespace content::models::testing {
namespace {

using enum game::PartUpgradeTypes;

// The sight each variant looks through (as the sight set-up chooses it).
struct SightChoice {
  std::string_view gun;
  std::array<int, 3> byVariant;
};
constexpr SightChoice kSights[] = {{"m590", {0, 1, 1}},  {"micro", {0, 1, 0}}, {"hunter", {0, 0, 0}},
                                   {"glock", {0, 1, 1}}, {"m4", {0, 1, 2}},    {"cx9", {0, 1, 2}},
                                   {"m14", {0, 1, 0}},   {"mp5", {0, 1, 0}},   {"colt", {0, 0, 0}}};

class GunRigSheet : public ModelSheetTest {
 protected:
  void SetUp() override {
    ModelSheetTest::SetUp();
    game::globalVar.SetDefaults();  // no skin choice of an earlier sheet carries over
    RegisterSkinLooks();
  }
  // The gun in hands, dressed at `variant` with every part at `level`; its root stands at the parent.
  static Object& Build(Object& parent, const GunRig& rig, int variant, int level) {
    const GunBuild& build = *FindGunBuild(rig.gun);
    const int gun = build.table ? build.table->gunNum : 9;
    for (auto kind : {BULLET, MAGAZINE, BARREL, TRIGGER, COMPONENTS, SHOTNUM, STOCK, ACTION})
      game::globalVar.partUpgradeLevelsUnsaved.At(kind)[size_t(gun)] = level;
    game::globalVar.partUpgradeLevelsUnsaved.At(VARIANT)[size_t(gun)] = variant;
    const auto looks = MakeGunLooks(build.table, build.palette);
    Object& root = BuildGunRigObjects(parent, rig, build, looks, MakeHandMaterials());
    if (build.table) {
      Object& model = *root.FindChild("Rig/Holder/" + std::string(build.key));
      model.SetActive(false);
      game::GunModel* m = nullptr;
      switch (gun) {
        case 1:
          m = &model.AddComponent<game::gun_m590>();
          break;
        case 2:
          m = &model.AddComponent<game::gun_micro>();
          break;
        case 3:
          m = &model.AddComponent<game::gun_hunter>();
          break;
        case 4:
          m = &model.AddComponent<game::gun_glock>();
          break;
        case 5:
          m = &model.AddComponent<game::gun_m4>();
          break;
        case 6:
          m = &model.AddComponent<game::gun_cx9>();
          break;
        case 7:
          m = &model.AddComponent<game::gun_m14>();
          break;
        default:
          m = &model.AddComponent<game::gun_mp5>();
          break;
      }
      m->materials = looks;
      SetLevelColors(*m);
      model.SetActive(true);
    }
    return root;
  }
  static int SightOf(std::string_view gun, int variant) {
    for (const SightChoice& s : kSights)
      if (s.gun == gun) return s.byVariant[size_t(variant)];
    return 0;
  }
  std::vector<SheetEntry> Entries(bool sight, int level) {
    std::vector<SheetEntry> entries;
    for (const GunRig& rig : GunRigs()) {
      if (rig.gun.find('_') != std::string_view::npos) continue;  // the same gun loaded another way
      const int variants = FindGunBuild(rig.gun)->table ? 3 : 1;
      for (int v = 0; v < variants; ++v) {
        const RigPlace place = sight ? RigSightPlace(rig, SightOf(rig.gun, v)) : RigHipPlace(rig);
        entries.push_back({std::string(rig.gun) + " v" + std::to_string(v),
                           [&rig, v, level](Object& parent) { Build(parent, rig, v, level); },
                           {},
                           21.0f,
                           std::pair{place.position, place.eulerDegrees}});
      }
    }
    return entries;
  }
};

// Skins 0 to 5 of the upper and lower meshes, of the gloves and of the sleeves, and a tinted skin.
TEST_F(GunRigSheet, SkinsAndTints) {
  Object& boot = Object::Create("boot");
  boot.AddComponent<game::SkinColorManager>().SkinColors = {engine::Color::Hex(0x30c0ff)};
  std::vector<SheetEntry> entries;
  for (std::string_view gun : {"glock", "m590", "cx9"}) {
    const GunRig& rig = *FindGunRig(gun);
    const int g = FindGunBuild(gun)->table->gunNum;
    for (int skin = 0; skin < 6; ++skin) {
      const bool tinted = skin == 5;
      entries.push_back(
          {std::string(gun) + " skin " + std::to_string(skin),
           [&rig, g, skin, tinted](Object& parent) {
             auto& v = game::globalVar;
             v.skinUpperIndexes[size_t(g)] = v.skinLowerIndexes[size_t(g)] = tinted ? 4 : skin;
             v.isSkinUpperColor[size_t(g)] = v.isSkinLowerColor[size_t(g)] = tinted;
             v.skinGlovesIndex = v.skinClothesIndex = skin;
             Object& root = Build(parent, rig, 0, 0);
             // As the hands' GloveSkins dresses them, for this cell's skin number.
             for (auto [gloves, clothes] : {std::array<const char*, 2>{"Gloves", "Clothes"},
                                            std::array<const char*, 2>{"Gloves_Left", "Clothes_Left"}}) {
               game::ApplySkinMaterial(*root.FindDescendant(gloves), "Skins/gloves_skin", skin, false, 0);
               game::ApplySkinMaterial(*root.FindDescendant(clothes), "Skins/clothes_skin", skin, tinted, 0);
             }
           },
           {},
           21.0f,
           std::pair{RigHipPlace(rig).position, RigHipPlace(rig).eulerDegrees}});
    }
  }
  Sheet("guns_skins.png", entries, 6, false);
}

TEST_F(GunRigSheet, AtTheHip) { Sheet("guns_hip.png", Entries(false, 0), 6, false); }
TEST_F(GunRigSheet, DownTheSight) { Sheet("guns_sight.png", Entries(true, 0), 6, false); }
TEST_F(GunRigSheet, AtTheTopLevelInGold) { Sheet("guns_gold.png", Entries(false, 7), 6, false); }

}  // namespace
}  // namespace content::models::testing

// The gun models dress their meshes from the working levels: variant switches, level materials and
// colours, the bullets and the menu's bullet display, the m590's shells, and the skins. Each case builds
// a model with every object and material its table names, so a case shows what one call leaves.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../core/state_fixture.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "game/core/global_var.h"
#include "game/guns/bullet_change.h"
#include "game/guns/gun_models.h"
#include "game/guns/gun_skins.h"

namespace game::testing {
namespace {

using engine::Color;
using engine::Object;
using enum PartUpgradeTypes;

// The white tint is 0.95 rather than 1, so a mesh tinted white can still be told from one that
// shows kPlain.
constexpr Color kGreen{0.1f, 0.9f, 0.1f}, kWhite{0.95f, 0.95f, 0.95f}, kBlue{0.1f, 0.2f, 0.9f},
    kPurple{0.6f, 0.1f, 0.8f}, kOrange{1.0f, 0.5f, 0.0f}, kRed{0.9f, 0.1f, 0.1f}, kGrey{0.5f, 0.5f, 0.5f};
// Every material made in these tests has this colour, so a renderer without a tint of its own is
// expected to report it.
constexpr Color kPlain{1.0f, 1.0f, 1.0f, 1.0f};

class GunModelsTest : public StateTest {
 protected:
  // A model of class M with a flat child for every object its table names and a material per name.
  template <class M>
  M& Build(bool menu) {
    // The root is switched off before the model is added, so nothing is dressed until a test
    // enables it or calls a Change method itself. That leaves time to read the table and fill in
    // the materials, and a test that never enables the root sees only the effects of its own
    // calls.
    Object& root = Object::Create("model");
    root.SetActive(false);
    M& model = root.AddComponent<M>();
    const GunModelTable& t = model.Table();
    // Sets are used because several rows can name the same object or material. Each name must give
    // exactly one child, or a lookup by name could find a duplicate that no row has dressed.
    std::set<std::string> objects, looks;
    for (auto& r : t.variantObjects) objects.emplace(r.object);
    for (auto& r : t.parts) {
      objects.emplace(r.object);
      // A row may leave some of its three looks empty; those get no material.
      for (auto n : {r.base, r.tinted, r.top})
        if (!n.empty()) looks.emplace(n);
    }
    for (auto& r : t.variantLooks) {
      objects.emplace(r.object);
      for (auto n : r.byVariant) looks.emplace(n);
    }
    // Skin rows add only their objects. Their materials are loaded through Resources, so a test
    // that changes skins registers them itself.
    for (auto& r : t.skins) objects.emplace(r.object);
    for (const std::string& name : objects) {
      Object& part = root.CreateChild(name);
      // The name "scene" marks a mesh that no call has dressed yet; tests look for it to prove
      // that a row was left alone.
      part.AddComponent<engine::MeshRenderer>().SetMaterial(engine::Material::Create("scene", kPlain));
    }
    for (const std::string& name : looks) model.materials[name] = engine::Material::Create(name, kPlain);
    model.color_green = kGreen, model.color_white = kWhite, model.color_blue = kBlue;
    model.color_purple = kPurple, model.color_orange = kOrange, model.color_red = kRed;
    model.color_grey = kGrey;
    model.isGunMenu = menu;
    // A stage model gets no display here; a test that wants one on a stage model attaches it by
    // hand.
    if (menu) model.bulletChange = &MakeDisplay(root);
    return model;
  }
  // Builds three bullets and three casings whose renderers start without a material, so a null
  // material later proves that the display was not touched. Each skin material is named after the
  // field that holds it, so a look's name tells which field was used.
  BulletChange& MakeDisplay(Object& root) {
    Object& o = root.CreateChild("display");
    auto& d = o.AddComponent<BulletChange>();
    for (int i = 0; i < 3; ++i) {
      for (auto* list : {&d.bullet, &d.bulletCasing}) {
        // All six children can share one name because they are reached through the two lists, not
        // by a search.
        Object& r = o.CreateChild("round");
        r.AddComponent<engine::MeshRenderer>();
        list->push_back(&r);
      }
    }
    d.skin_bullet = engine::Material::Create("skin_bullet", kPlain);
    d.skin_bullet_color = engine::Material::Create("skin_bullet_color", kPlain);
    d.skin_bullet_dark = engine::Material::Create("skin_bullet_dark", kPlain);
    d.skin_bullet_color_Metal = engine::Material::Create("skin_bullet_color_Metal", kPlain);
    d.skin_bullet_Gold = engine::Material::Create("skin_bullet_Gold", kPlain);
    return d;
  }
  // Writes the unsaved level of one part kind for one gun number. A model shows it only after its
  // next ChangeAttachments, so tests set all levels first and then call.
  static void Set(PartUpgradeTypes kind, int gun, int level) {
    globalVar.partUpgradeLevelsUnsaved.At(kind)[gun] = level;
  }
  // The name must exist below the model and carry a renderer, since neither lookup is checked.
  static engine::MeshRenderer& R(const GunModel& m, std::string_view name) {
    return *m.GetObject().FindDescendant(name)->GetComponent<engine::MeshRenderer>();
  }
  static std::string Look(const GunModel& m, std::string_view name) {
    return R(m, name).SharedMaterial()->name;
  }
  // Does the work of Look for objects held by handle, such as the rounds and pellets, which share
  // a name and cannot be told apart by a search.
  static std::string LookOf(const engine::ObjectHandle& o) {
    return o->GetComponent<engine::MeshRenderer>()->SharedMaterial()->name;
  }
  // Reads the object's own switch, not whether it is visible in the scene, because the root stays
  // inactive in nearly all of these tests.
  static bool Shown(const GunModel& m, std::string_view name) {
    return m.GetObject().FindDescendant(name)->ActiveSelf();
  }
};

TEST_F(GunModelsTest, UspAtLevelZeroShowsVariantZeroPlainWithGreyBullets) {
  // The first enable also loads the skin numbered 0, so its material has to be registered before
  // the model is switched on.
  engine::Resources::Register<engine::Material>(
      "Skins/usp_skin0", [] { return engine::Material::Create("Skins/usp_skin0", kPlain); });
  auto& usp = Build<gun_usp>(true);
  usp.GetObject().SetActive(true);  // the first enable dresses the model and puts its skins on
  for (auto on : {"Slide", "Frame", "Trigger", "Barrel", "Mag"}) EXPECT_TRUE(Shown(usp, on)) << on;
  for (auto off : {"Slide_var1", "Slide_var2", "Frame_var1", "Frame_var2", "Trigger_var2", "Barrel_var1",
                   "Barrel_var2", "Mag_var2"})
    EXPECT_FALSE(Shown(usp, off)) << off;
  for (auto part : {"part_barrel_var0", "part_barrel_var1", "part_barrel_var2", "part_trigger_var0",
                    "part_magazine_var0", "part_components1", "part_components4"})
    EXPECT_EQ(Look(usp, part), "skin_USP") << part;
  EXPECT_EQ(Look(usp, "part_trigger_var2"), "scene") << "marked unchanged at level 0";
  EXPECT_EQ(Look(usp, "part_bullets"), "skin_Bullet");
  EXPECT_EQ(R(usp, "part_bullets").GetColor(), kGrey);
  EXPECT_EQ(LookOf(usp.bulletChange->bullet[0]), "skin_bullet");
  EXPECT_EQ(LookOf(usp.bulletChange->bulletCasing[2]), "skin_bullet");
  // Slide_var2 is hidden at variant 0 and still receives the skin, so hidden variants are dressed
  // along with the shown one.
  EXPECT_EQ(Look(usp, "Slide_var2"), "Skins/usp_skin0");
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The bullet display by BULLET level: bullet and casing materials, and which of them takes the colour.
struct BulletCase {
  // The BULLET level, followed by the look of the gun's own part_bullets, then the looks of the
  // display's bullet and casing. A colour of kPlain means that no tint is expected on that piece.
  int level;
  const char* bullets;
  const char* bullet;
  const char* casing;
  Color bulletColor, casingColor;
};
class BulletLevels : public GunModelsTest, public ::testing::WithParamInterface<BulletCase> {};

// Only the BULLET level varies, and the root stays inactive, so the looks checked all come from
// the single ChangeAttachments call.
TEST_P(BulletLevels, DressBulletsAndDisplay) {
  const BulletCase c = GetParam();
  auto& usp = Build<gun_usp>(true);
  Set(BULLET, 0, c.level);
  usp.ChangeAttachments();
  EXPECT_EQ(Look(usp, "part_bullets"), c.bullets);
  const BulletChange& d = *usp.bulletChange;
  EXPECT_EQ(LookOf(d.bullet[1]), c.bullet);
  EXPECT_EQ(LookOf(d.bulletCasing[1]), c.casing);
  EXPECT_EQ(d.bullet[1]->GetComponent<engine::MeshRenderer>()->GetColor(), c.bulletColor);
  EXPECT_EQ(d.bulletCasing[1]->GetComponent<engine::MeshRenderer>()->GetColor(), c.casingColor);
}
// The tint moves with the level. At 3 the bullet is blue and the casing plain; at 5 the bullet
// turns dark and the casing takes the orange; at 7 both are gold and neither is tinted, and only
// there does part_bullets change its material.
INSTANTIATE_TEST_SUITE_P(Usp, BulletLevels,
                         ::testing::Values(BulletCase{3, "skin_Bullet", "skin_bullet_color", "skin_bullet",
                                                      kBlue, kPlain},
                                           BulletCase{5, "skin_Bullet", "skin_bullet_dark",
                                                      "skin_bullet_color_Metal", kPlain, kOrange},
                                           BulletCase{7, "skin_Bullet_Gold", "skin_bullet_Gold",
                                                      "skin_bullet_Gold", kPlain, kPlain}));

// The display is attached although isGunMenu is false, so it is the flag, and not a missing
// display, that keeps the rounds without a material. The gun's own bullets still turn blue at
// level 3.
TEST_F(GunModelsTest, StageModelDressesItsBulletsButLeavesTheDisplay) {
  auto& usp = Build<gun_usp>(false);
  usp.bulletChange = &MakeDisplay(usp.GetObject());
  Set(BULLET, 0, 3);
  usp.ChangeAttachments();
  EXPECT_EQ(R(usp, "part_bullets").GetColor(), kBlue);
  EXPECT_EQ(usp.bulletChange->bullet[0]->GetComponent<engine::MeshRenderer>()->SharedMaterial(), nullptr);
}

// One model goes through variants 2, 1 and 0 in turn, so each call must also undo what the one
// before it left. At level 4 the components are purple, and only the material differs between
// variants 2 and 1.
TEST_F(GunModelsTest, UspComponentsTakeTheSuppressedLookOnlyAtVariantTwo) {
  auto& usp = Build<gun_usp>(false);
  Set(COMPONENTS, 0, 4);
  Set(VARIANT, 0, 2);
  usp.ChangeAttachments();
  EXPECT_EQ(Look(usp, "part_components2"), "skin_USP_Color_Var2");
  EXPECT_EQ(R(usp, "part_components2").GetColor(), kPurple);
  Set(VARIANT, 0, 1);
  usp.ChangeAttachments();
  EXPECT_EQ(Look(usp, "part_components2"), "skin_USP_Color");
  // Variant 1 has a slide of its own but goes on using the base trigger and magazine, so those two
  // must stay on while the base slide goes off.
  EXPECT_TRUE(Shown(usp, "Slide_var1") && Shown(usp, "Trigger") && Shown(usp, "Mag"));
  EXPECT_FALSE(Shown(usp, "Slide"));
  Set(VARIANT, 0, 0);
  usp.ChangeAttachments();
  EXPECT_TRUE(Shown(usp, "Slide") && !Shown(usp, "Slide_var1"));
}

// The levels go 7, 3, 0. At 0 part_trigger_var0 is set back to its base look, but
// part_trigger_var2 has no change at that level and so keeps the blue skin_Trigger2 from level 3.
// Its result depends on the order of calls, not on the last level alone.
TEST_F(GunModelsTest, UnchangedMeshKeepsAnEarlierTintWhenTheLevelDrops) {
  auto& usp = Build<gun_usp>(false);
  Set(TRIGGER, 0, 7);
  usp.ChangeAttachments();
  EXPECT_EQ(Look(usp, "part_trigger_var0"), "skin_USP_Obsidian");
  EXPECT_EQ(Look(usp, "part_trigger_var2"), "skin_Trigger_Gold");
  Set(TRIGGER, 0, 3);
  usp.ChangeAttachments();
  Set(TRIGGER, 0, 0);
  usp.ChangeAttachments();
  EXPECT_EQ(Look(usp, "part_trigger_var0"), "skin_USP");
  // The tint has to be removed, not just overwritten with another colour.
  EXPECT_FALSE(R(usp, "part_trigger_var0").HasOwnColor());
  EXPECT_EQ(Look(usp, "part_trigger_var2"), "skin_Trigger2");
  EXPECT_EQ(R(usp, "part_trigger_var2").GetColor(), kBlue);
}

// The m590's shells: how many pellets show and in what, and the shell's look.
struct ShellCase {
  // VARIANT and SHOTNUM levels for gun 1, then the number of pellets that must be active.
  int variant, level, pellets;
  const char* pellet;
  const char* shell;
  Color shellColor;
};
class M590Shells : public GunModelsTest, public ::testing::WithParamInterface<ShellCase> {};

// The shell and the pellets are fields of the model rather than rows of its table, so Build does
// not make them. The test creates as many pellets as the model can show, and the call has to
// switch off those beyond the count.
TEST_P(M590Shells, PelletsAndShellFollowShotNumAndVariant) {
  const ShellCase c = GetParam();
  auto& m590 = Build<gun_m590>(true);
  Object& shell = m590.GetObject().CreateChild("part_shot");
  shell.AddComponent<engine::MeshRenderer>();
  m590.part_shot = &shell;
  for (int i = 0; i < kM590MostPellets; ++i) {
    Object& p = m590.GetObject().CreateChild("pellet");
    p.AddComponent<engine::MeshRenderer>();
    m590.part_shotPellets.push_back(&p);
  }
  // Build collects material names from the table's rows only, so the shell and pellet looks are
  // added by hand.
  for (const char* n : {"skin_ShotPellet", "skin_ShotPellet_Gold", "skin_shot3", "skin_shot11",
                        "skin_shot13_GOLD", "skin_shot14"})
    m590.materials[n] = engine::Material::Create(n, kPlain);
  Set(VARIANT, 1, c.variant);
  Set(SHOTNUM, 1, c.level);
  m590.ChangeAttachments();
  int shown = 0;
  // Only active pellets are counted and checked for their look; what a hidden one wears does not
  // matter.
  for (auto& p : m590.part_shotPellets)
    if (p->ActiveSelf()) {
      ++shown;
      EXPECT_EQ(LookOf(p), c.pellet);
    }
  EXPECT_EQ(shown, c.pellets);
  EXPECT_EQ(LookOf(m590.part_shot), c.shell);
  EXPECT_EQ(shell.GetComponent<engine::MeshRenderer>()->GetColor(), c.shellColor);
  EXPECT_TRUE(errors.empty()) << errors.front();
}
// The number in the shell's name equals the pellet count. SHOTNUM 0 gives 3 pellets and a grey
// shell, and 6 gives 11 and a red one. At level 7 the variant decides: 13 pellets for variant 1
// and 14 for variant 2, with gold pellets and no tint on the shell.
INSTANTIATE_TEST_SUITE_P(
    Shells, M590Shells,
    ::testing::Values(ShellCase{0, 0, 3, "skin_ShotPellet", "skin_shot3", kGrey},
                      ShellCase{2, 6, 11, "skin_ShotPellet", "skin_shot11", kRed},
                      ShellCase{1, 7, 13, "skin_ShotPellet_Gold", "skin_shot13_GOLD", kPlain},
                      ShellCase{2, 7, 14, "skin_ShotPellet_Gold", "skin_shot14", kPlain}));

TEST_F(GunModelsTest, MembersSwitchTheirVariantObjects) {
  auto& hunter = Build<gun_hunter>(false);
  Set(VARIANT, 3, 1);
  hunter.ChangeAttachments();
  // The last character gives the expected state: with variant 1, "reticle1" must be on and
  // "reticle2" off.
  for (auto name : {"Variant0", "reticle0", "Variant1", "reticle1", "Variant2", "reticle2"})
    EXPECT_EQ(Shown(hunter, name), std::string_view(name).ends_with('1')) << name;

  auto& glock = Build<gun_glock>(false);
  Set(VARIANT, 4, 1);
  glock.ChangeAttachments();
  for (auto on : {"Variant1", "variant1_trigger", "variant1_light", "variant1_mag", "variant1_sight"})
    EXPECT_TRUE(Shown(glock, on)) << on;
  // Variant 1 brings its own trigger and magazine, so the general ones are hidden; variant 2 shows
  // them again.
  EXPECT_FALSE(Shown(glock, "part_trigger") || Shown(glock, "part_magazine") || Shown(glock, "Variant2"));
  Set(VARIANT, 4, 2);
  glock.ChangeAttachments();
  EXPECT_TRUE(Shown(glock, "Variant2") && Shown(glock, "part_trigger") && Shown(glock, "part_magazine"));
  EXPECT_FALSE(Shown(glock, "variant1_trigger"));
}

TEST_F(GunModelsTest, MemberSpecialRows) {
  // The m4's gold components are the general gold, also on variant 2.
  auto& m4 = Build<gun_m4>(false);
  // Level 7 on variant 2 is the combination where a variant look could win over the gold one.
  Set(COMPONENTS, 5, 7);
  Set(VARIANT, 5, 2);
  m4.ChangeAttachments();
  EXPECT_EQ(Look(m4, "part_components6_var2"), "skin_M4_Gold");
  EXPECT_EQ(Look(m4, "part_components1_var0"), "skin_M4_Gold");

  // The cx9's sixth component takes a look only on variant 2.
  auto& cx9 = Build<gun_cx9>(false);
  Set(COMPONENTS, 6, 3);
  cx9.ChangeAttachments();
  // The level is already 3 here, yet the mesh keeps both its scene material and its lack of tint
  // until the variant becomes 2.
  EXPECT_EQ(Look(cx9, "part_components6_var2"), "scene");
  EXPECT_FALSE(R(cx9, "part_components6_var2").HasOwnColor());
  Set(VARIANT, 6, 2);
  cx9.ChangeAttachments();
  EXPECT_EQ(Look(cx9, "part_components6_var2"), "skin_Comp6_var2_Color");
  EXPECT_EQ(R(cx9, "part_components6_var2").GetColor(), kBlue);

  // The mp5's receivers follow the variant alone.
  auto& mp5 = Build<gun_mp5>(false);
  Set(VARIANT, 8, 2);
  mp5.ChangeAttachments();
  // Variant index 2 selects the looks ending in "Var3", one above the index. part_upper0 is hidden
  // at this variant but dressed all the same, while part_action keeps the look without a variant
  // ending.
  EXPECT_EQ(Look(mp5, "part_lower0"), "skin_MP5_Lower_1_Var3");
  EXPECT_EQ(Look(mp5, "part_upper0"), "skin_MP5_Upper_1_Var3");
  EXPECT_FALSE(Shown(mp5, "part_upper0"));
  EXPECT_EQ(Look(mp5, "part_action"), "skin_MP5_Upper_1");
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The sink is set before the model is built, so it catches every line from then on. The model is
// never enabled, which leaves the two explicit calls as the only source of the line.
TEST_F(GunModelsTest, Cx9NotesItsTopStockOncePerCall) {
  std::vector<std::string> lines;
  engine::SetLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  auto& cx9 = Build<gun_cx9>(false);
  Set(STOCK, 6, 7);
  cx9.ChangeAttachments();
  cx9.ChangeAttachments();
  // The whole line has to match, not just a part of it.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "CX 9 --- STOCK PART 7"), 2);
}

TEST_F(GunModelsTest, SkinsLoadNumberedMaterialsAndTintWhereTheGunAllows) {
  for (const char* name : {"Skins/usp_skin0", "Skins/m4_skin2", "Skins/m4_skin_stock1_2",
                           "Skins/m4_skin_var2_2", "Skins/m4_skin_frame_2"})
    engine::Resources::Register<engine::Material>(name,
                                                  [name] { return engine::Material::Create(name, kPlain); });
  Object& boot = Object::Create("boot");
  // The manager is not handed to the models, which find it themselves. A colour index of 1 picks
  // green from this list.
  boot.AddComponent<SkinColorManager>().SkinColors = {kRed, kGreen};

  auto& usp = Build<gun_usp>(false);
  usp.ChangeSkinUpper();
  usp.ChangeSkinLower();
  // Both halves use skin number 0, and all three variants of each are dressed in one go.
  for (auto part : {"Slide", "Slide_var1", "Slide_var2", "Frame", "Frame_var1", "Frame_var2"})
    EXPECT_EQ(Look(usp, part), "Skins/usp_skin0") << part;

  // Gun 5 has tinting switched on with a valid colour index, so a missing tint can only come from
  // the m4's own rule.
  globalVar.skinUpperIndexes[5] = 2;
  globalVar.isSkinUpperColor[5] = true;
  globalVar.skinUpperColorIndex[5] = 1;
  auto& m4 = Build<gun_m4>(false);
  m4.ChangeSkinUpper();
  EXPECT_EQ(Look(m4, "skin_stock_1"), "Skins/m4_skin_stock1_2");
  EXPECT_FALSE(R(m4, "skin_stock_1").HasOwnColor()) << "the m4's skins are never tinted";

  // The same settings on gun 0 do produce a tint. The usp was built earlier, so this also shows
  // that ChangeSkinUpper reads the globals anew on each call.
  globalVar.skinUpperIndexes[0] = 0;
  globalVar.isSkinUpperColor[0] = true;
  globalVar.skinUpperColorIndex[0] = 1;
  usp.ChangeSkinUpper();
  EXPECT_EQ(R(usp, "Slide_var2").GetColor(), kGreen);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Only the clothes have tinting switched on, with index 1 for green. The gloves must take skin 3
// and stay untinted, so one part's settings may not reach the other.
TEST_F(GunModelsTest, GlovesAndClothesTakeTheirSkinsAndOnlyTheirOwnTints) {
  for (const char* name : {"Skins/gloves_skin3", "Skins/clothes_skin2"})
    engine::Resources::Register<engine::Material>(name,
                                                  [name] { return engine::Material::Create(name, kPlain); });
  Object& boot = Object::Create("boot");
  boot.AddComponent<SkinColorManager>().SkinColors = {kRed, kGreen};
  globalVar.skinGlovesIndex = 3;
  globalVar.skinClothesIndex = 2;
  globalVar.isSkinClothesColor = true;
  globalVar.skinClothesColorIndex = 1;
  Object& hand = Object::Create("hand");
  auto& skins = hand.AddComponent<GloveSkins>();
  for (auto* field : {&skins.Gloves, &skins.Clothes}) {
    Object& part = hand.CreateChild("part");
    part.AddComponent<engine::MeshRenderer>();
    *field = &part;
  }
  skins.ChangeSkin();
  auto* gloves = skins.Gloves->GetComponent<engine::MeshRenderer>();
  auto* clothes = skins.Clothes->GetComponent<engine::MeshRenderer>();
  EXPECT_EQ(gloves->SharedMaterial()->name, "Skins/gloves_skin3");
  EXPECT_FALSE(gloves->HasOwnColor());
  EXPECT_EQ(clothes->SharedMaterial()->name, "Skins/clothes_skin2");
  EXPECT_EQ(clothes->GetColor(), kGreen);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GunModelsTest, MissingPartIsNamedAndTheRestIsDressed) {
  auto& usp = Build<gun_usp>(false);
  engine::Destroy(*usp.GetObject().FindDescendant("part_barrel_var1"));
  // The destroyed child is gone only after a frame has run; before that the model could still find
  // it.
  engine->Frame(1.0f / 60.0f);
  Set(BARREL, 0, 2);
  usp.ChangeAttachments();
  EXPECT_TRUE(LoggedErrorContaining("part_barrel_var1"));
  // BARREL level 2 stands for white, so this mesh shows that the missing one did not stop the
  // call.
  EXPECT_EQ(R(usp, "part_barrel_var0").GetColor(), kWhite);
}

}  // namespace
}  // namespace game::testing

// The guns as the menus show them, with the display of their rounds: the display follows the BULLET level
// as its class dresses it (plain, tinted bullets, dark bullets in tinted cases, gold), and the m590 shows a
// shell with as many pellets as it fires. A sheet (/tmp/polvar_models/menu_guns.png) shows every carousel
// gun at BULLET levels 0, 3, 5 and 7, to be judged by eye.
#include <gtest/gtest.h>

#include "content/models/guns/menu_guns.h"
#include "content/models/guns/skin_looks.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/global_var.h"
#include "game/guns/bullet_change.h"
#include "game/guns/gun_models.h"
#include "model_sheet.h"

namespace content::models::testing {
namespace {

using enum game::PartUpgradeTypes;

constexpr std::string_view kShown[] = {"usp", "m590", "micro", "hunter", "glock", "m4", "cx9", "m14", "mp5"};
constexpr int kLevels[] = {0, 3, 5, 7};

class MenuGunsTest : public ModelSheetTest {
 protected:
  void SetUp() override {
    ModelSheetTest::SetUp();
    game::globalVar.SetDefaults();
    RegisterSkinLooks();  // the skins the classes put on, as the game registers them
  }
  static void SetBulletLevel(std::string_view gun, int level) {
    game::globalVar.partUpgradeLevelsUnsaved.At(BULLET)[size_t(game::GunNumberOf(gun))] = level;
  }
  static const engine::Material* MaterialOf(const engine::ObjectHandle& o) {
    return o->GetComponent<engine::MeshRenderer>()->SharedMaterial().get();
  }
};

TEST_F(MenuGunsTest, TheRoundsBesideTheGunFollowItsBulletLevel) {
  struct Case {
    int level;
    const char* bullet;  // the bullets' material
    const char* casing;  // the cases'
    bool tinted;         // the level's colour shows on the tinted one
  };
  for (const Case c :
       {Case{0, "skin_bullet", "skin_bullet", false}, Case{3, "skin_bullet_color", "skin_bullet", true},
        Case{5, "skin_bullet_dark", "skin_bullet_color_Metal", true},
        Case{7, "skin_bullet_Gold", "skin_bullet_Gold", false}}) {
    SCOPED_TRACE(c.level);
    SetBulletLevel("m4", c.level);
    Object& parent = Object::Create("m4 at " + std::to_string(c.level));
    const MenuGun g = BuildMenuGun(parent, "m4", 0.0f);
    ASSERT_NE(g.model, nullptr);
    ASSERT_NE(g.bullets, nullptr);
    ASSERT_FALSE(g.bullets->bullet.empty());
    for (size_t i = 0; i < g.bullets->bullet.size(); ++i) {
      EXPECT_EQ(MaterialOf(g.bullets->bullet[i])->name, c.bullet);
      EXPECT_EQ(MaterialOf(g.bullets->bulletCasing[i])->name, c.casing);
    }
    if (c.tinted) {
      const auto& tinted = c.level <= 3 ? g.bullets->bullet.front() : g.bullets->bulletCasing.front();
      const engine::Color shown = tinted->GetComponent<engine::MeshRenderer>()->GetColor();
      const engine::Color want = c.level == 3 ? g.model->color_blue : g.model->color_orange;
      EXPECT_NEAR(shown.r, want.r, 1e-3f);
      EXPECT_NEAR(shown.g, want.g, 1e-3f);
      EXPECT_NEAR(shown.b, want.b, 1e-3f);
    }
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MenuGunsTest, TheShotgunShowsAShellWithAsManyPelletsAsItFires) {
  Object& parent = Object::Create("m590");
  const MenuGun g = BuildMenuGun(parent, "m590", 0.0f);
  ASSERT_NE(g.display, nullptr);
  auto* m590 = dynamic_cast<game::gun_m590*>(g.model);
  ASSERT_NE(m590, nullptr);
  int shown = 0;
  for (const engine::ObjectHandle& p : m590->part_shotPellets) shown += p->ActiveSelf();
  EXPECT_EQ(shown, 3) << "three pellets at the lowest level";
  EXPECT_EQ(MaterialOf(m590->part_shot)->name, "skin_shot3");
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MenuGunsTest, SheetOfEveryCarouselGunAtFourBulletLevels) {
  std::vector<SheetEntry> entries;
  for (std::string_view gun : kShown)
    for (int level : kLevels)
      entries.push_back({std::string(gun) + " bullet " + std::to_string(level),
                         [gun, level](Object& parent) {
                           SetBulletLevel(gun, level);
                           for (auto kind : {MAGAZINE, BARREL, TRIGGER, COMPONENTS, STOCK, ACTION})
                             game::globalVar.partUpgradeLevelsUnsaved.At(
                                 kind)[size_t(game::GunNumberOf(gun))] = level;
                           BuildMenuGun(parent, gun, 0.0f);
                         },
                         {1.0f, 0.35f, 0.2f},
                         26.0f});
  Sheet("menu_guns.png", entries, 8, false);
}

}  // namespace
}  // namespace content::models::testing

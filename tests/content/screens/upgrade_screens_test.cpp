// The upgrade, variant store and skins screens of the real menu scene after a real boot, reached by touch
// from the main menu at 4:3, 16:9 and 21:9, with a part and a skin bought by touch. The pictures go to
// /tmp/polvar_upgrades/*.png to be judged by eye.

#include <string>

#include "content/screens/menu_scene_fixture.h"
#include "engine/scene/object.h"
#include "game/core/global_var.h"
#include "game/data/stage_orders.h"
#include "game/economy/part_upgrade.h"
#include "game/menus/menu_skins.h"

namespace content::testing {
namespace {

class UpgradeScreensTest : public MenuSceneFixture {
 protected:
  UpgradeScreensTest() : MenuSceneFixture("upgrades") {}
  engine::Object& Find(const engine::Object& root, std::string_view name) {
    engine::Object* o = root.FindDescendant(name);
    EXPECT_TRUE(o) << name;
    return *o;
  }
};

TEST_F(UpgradeScreensTest, APartAndASkinAreBoughtByTouchOnScreensThatFitEveryAspect) {
  for (const Aspect& aspect : kAspects) {
    SCOPED_TRACE(aspect.name);
    Start(aspect);
    ASSERT_EQ(Active(), "sc_menuMain");
    game::menuManager& hub = Hub();
    game::globalVar.tut_first_play = true;
    game::globalVar.tut_gunUpgradeUnlocked = true;
    game::globalVar.money = 1000;
    game::globalVar.shards = 4;
    Tap(*hub.Button_Play_SplashScreen);
    Run(0.5f);
    ASSERT_TRUE(hub.menuMain->ActiveSelf());

    Tap(Find(*hub.menuMain, "Button_Enter_Upgrade"));
    Run(0.6f);
    engine::Object& upgrade = *hub.menuUpgrade;
    ASSERT_TRUE(upgrade.ActiveSelf());
    Shot("upgrade");
    ExpectButtonsOnScreen(upgrade, "upgrade");
    Tap(Find(upgrade, "btn_A"));
    Run(0.6f);
    Shot("upgrade_preview");
    Tap(Find(upgrade, "Button_Buy"));
    Run(0.2f);
    EXPECT_EQ(game::globalVar.money, 800);  // the first bullet level
    EXPECT_EQ(game::globalVar.partUpgradeLevels.At(game::PartUpgradeTypes::BULLET)[0], 1);
    Run(1.2f);

    Tap(Find(upgrade, "Buttons_JackItUp"));
    Run(0.6f);
    ASSERT_TRUE(hub.menuStore->ActiveSelf());
    Shot("variant_store");
    ExpectButtonsOnScreen(*hub.menuStore, "variant store");
    Tap(Find(*hub.menuStore, "Button_CloseStore"));
    Run(0.6f);
    EXPECT_EQ(game::globalVar.partUpgradeLevelsUnsaved.At(game::PartUpgradeTypes::VARIANT)[0], 0);

    Tap(Find(upgrade, "Button_Skins"));
    Run(0.6f);
    ASSERT_TRUE(hub.MenuSkins->ActiveSelf());
    Shot("skins");
    ExpectButtonsOnScreen(*hub.MenuSkins, "skins");
    Tap(Find(*hub.MenuSkins, "Button_UpperSkin"));
    Run(0.6f);
    Tap(Find(*hub.MenuSkins, "Button_Buy"));
    Run(2.0f);
    Shot("skins_roulette");
    EXPECT_TRUE(hub.menuSkins->RouletteRunning());
    EXPECT_TRUE(hub.menuSkins->sfx_countdown) << "the roulette ticks as it steps";
    EXPECT_EQ(game::globalVar.shards, 1);
    Tap(Find(*hub.MenuSkins, "PleaseWait"));  // a tap ends the spin at its next step
    Run(0.5f);
    EXPECT_FALSE(hub.menuSkins->RouletteRunning());
    Shot("skins_grid");
    ExpectButtonsOnScreen(*hub.MenuSkins, "skins grid");
    EXPECT_TRUE(errors.empty()) << errors.front();
    TearDown();
  }
}

}  // namespace
}  // namespace content::testing

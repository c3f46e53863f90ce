// The mode screens in the real menu scene after a real boot: the mode chooser, the arena screen and the
// gauntlet stand at 4:3, 16:9 and 21:9 with every button whole on screen, and touches that lead from the
// main menu through them to the arena and the gauntlet run. The pictures go to /tmp/polvar_menus/*.png.

#include <string>

#include "content/screens/menu_scene_fixture.h"
#include "content/screens/theme.h"
#include "content/screens/widgets.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/core/global_var.h"
#include "game/data/stage_orders.h"
#include "game/menus/menu_gauntlet.h"
#include "game/menus/menu_stages.h"

namespace content::testing {
namespace {

namespace w = widgets;

class ModeScreensSceneTest : public MenuSceneFixture {
 protected:
  ModeScreensSceneTest() : MenuSceneFixture("menus") {}
};

TEST_F(ModeScreensSceneTest, TheModeChooserArenaAndGauntletStandFitEveryAspect) {
  for (const Aspect& aspect : kAspects) {
    SCOPED_TRACE(aspect.name);
    Start(aspect);
    ASSERT_EQ(Active(), "sc_menuMain");
    game::menuManager& hub = Hub();
    game::globalVar.tut_first_play = true;
    Tap(*hub.Button_Play_SplashScreen);
    Run(0.5f);
    Tap(*hub.menuMain->FindDescendant("Button_Modes"));
    Run(0.5f);
    ASSERT_TRUE(hub.MenuEnter->ActiveSelf());
    EXPECT_FALSE(hub.menuMain->ActiveSelf());
    Shot("modes");
    ExpectButtonsOnScreen(*hub.MenuEnter, "modes");

    Tap(*hub.MenuEnter->FindDescendant("Button_Enter_ARENA"));
    Run(0.3f);
    ASSERT_TRUE(hub.MenuEnter->FindDescendant("Menu_Arena")->ActiveSelf());
    EXPECT_FALSE(hub.MenuEnter->FindDescendant("Menu_Primary")->ActiveSelf());
    Shot("modes_arena");
    Tap(*hub.MenuEnter->FindDescendant("Button_Enter_Arena"));
    Run(0.5f);
    ASSERT_TRUE(hub.MenuArena->ActiveSelf());
    EXPECT_FALSE(hub.MenuEnter->ActiveSelf());
    Tap(*hub.MenuArena->FindDescendant("nav_Right"));
    Run(0.6f);
    EXPECT_TRUE(hub.MenuArena->FindDescendant("BossList1")->ActiveSelf());
    Shot("arena");
    ExpectButtonsOnScreen(*hub.MenuArena, "arena");

    Tap(*hub.MenuArena->FindDescendant("Button_Back"));
    Run(0.5f);
    Tap(*hub.MenuEnter->FindDescendant("Button_Enter_CAMPAIGN"));
    Run(2.0f);  // the page's punch of the field of view has eased back
    // Only the page on show has its tab lit, also after a move leftwards from the arena's.
    for (const char* tab : {"CAMPAIGN", "WAVES", "ARENA", "CHALLENGE", "ENDURANCE"}) {
      auto* look =
          hub.MenuEnter->FindDescendant(std::string("Button_Enter_") + tab)->GetComponent<w::ThemedButton>();
      ASSERT_TRUE(look) << tab;
      EXPECT_EQ(look->style.fill == theme::kPrimaryButton.fill, std::string(tab) == "CAMPAIGN") << tab;
    }
    const float fov = engine::Camera::Main()->fieldOfView;
    Tap(*hub.MenuEnter->FindDescendant("Button_Gauntlet"));
    Run(0.5f);
    game::MenuGauntlet& stand = *hub.menuGauntlet;
    ASSERT_TRUE(stand.GetObject().ActiveSelf());
    EXPECT_NEAR(engine::Camera::Main()->fieldOfView, fov + game::MenuGauntlet::kFovPunch, 0.5f);
    Shot("gauntlet");
    ExpectButtonsOnScreen(stand.GetObject(), "gauntlet");
    EXPECT_TRUE(errors.empty()) << errors.front();
    TearDown();
  }
}

TEST_F(ModeScreensSceneTest, TheArenaAndTheGauntletStartFromTheirScreens) {
  Start(kAspects[1]);
  game::menuManager& hub = Hub();
  game::globalVar.tut_first_play = true;
  Tap(*hub.Button_Play_SplashScreen);
  Run(0.5f);
  Tap(*hub.menuMain->FindDescendant("Button_Modes"));
  Run(0.5f);
  Tap(*hub.MenuEnter->FindDescendant("Button_Gauntlet"));
  Run(0.5f);
  Tap(*hub.menuGauntlet->GetObject().FindDescendant("Button_Play_Gauntlet"));
  Run(5.0f);
  EXPECT_EQ(Active(), "sc_gauntlet_alpha");
  Run(1.0f);
  Shot("gauntlet_briefing");
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ModeScreensSceneTest, TheQuickFightLeadsToTheArena) {
  Start(kAspects[1]);
  game::menuManager& hub = Hub();
  game::globalVar.tut_first_play = true;
  Tap(*hub.Button_Play_SplashScreen);
  Run(0.5f);
  Tap(*hub.menuMain->FindDescendant("Button_Modes"));
  Run(0.5f);
  Tap(*hub.MenuEnter->FindDescendant("Button_Enter_ARENA"));
  Run(0.3f);
  Tap(*hub.MenuEnter->FindDescendant("Button_Play_Arena"));
  Run(5.0f);
  EXPECT_EQ(Active(), "sc_Arena_s1");
  Run(1.0f);
  Shot("arena_briefing");
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace content::testing

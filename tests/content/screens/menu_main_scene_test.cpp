// The real menu scene after a real boot: the title, the main menu and the stage map at 4:3, 16:9 and 21:9,
// every button whole on screen, and touches that lead from the title to a stage. The pictures go to
// /tmp/polvar_menus/*.png to be judged by eye.

#include <string>

#include "content/screens/menu_scene_fixture.h"
#include "engine/scene/object.h"
#include "game/core/global_var.h"
#include "game/data/stage_orders.h"
#include "game/economy/message_center.h"
#include "game/menus/menu_stages.h"
#include "game/menus/sector_map.h"

namespace content::testing {
namespace {

// Seconds a celebration title takes to pop in, stand and go.
constexpr float kCelebrationWait = 2.0f;

class MenuSceneTest : public MenuSceneFixture {
 protected:
  MenuSceneTest() : MenuSceneFixture("menus") {}
  // A new save owns no gun, not even the usp: it is bought for its price, which the first purchase tops up.
  void BuyTheUsp(game::menuManager& hub) {
    ASSERT_TRUE(hub.Lock->ActiveSelf());
    Tap(*hub._button_BuyGunWithGold);
    Run(0.4f);
    ASSERT_TRUE(hub._prompt_ConfirmGunGold->ActiveSelf());
    Tap(*hub._prompt_ConfirmGunGold->FindDescendant("Button_Prompt_ConfirmGunGold"));
    Run(0.4f);
    EXPECT_EQ(game::globalVar.gunsOwned[0], 1);
    EXPECT_EQ(game::globalVar.gold, 0);
    EXPECT_TRUE(hub.Enter->ActiveSelf());
  }
  // The first sector is behind the player and the second one's first stage is open and next: the player
  // buys the usp and opens its stage map there.
  game::MenuStages& OpenTheSecondSector(game::menuManager& hub) {
    game::globalVar.tut_first_play = true;
    game::globalVar.stageData.Find("usp")->Find("j21")->stageAccess = game::StageAccess::NEW;
    game::globalVar.optimalNextStageIndex[0] = game::StageIndexOf("usp", "j21");
    Tap(*hub.Button_Play_SplashScreen);
    Run(0.5f);
    BuyTheUsp(hub);
    Tap(*hub.menuMain->FindDescendant("Button_EnterGun"));
    Run(0.5f);
    return *hub.menuStages;
  }
};

TEST_F(MenuSceneTest, TheTitleMainMenuAndStageMapFitEveryAspect) {
  for (const Aspect& aspect : kAspects) {
    SCOPED_TRACE(aspect.name);
    Start(aspect);
    ASSERT_EQ(Active(), "sc_menuMain");
    game::menuManager& hub = Hub();
    ASSERT_TRUE(hub.menuSplash->ActiveSelf()) << "a fresh run opens on the title";
    Shot("title");
    ExpectButtonsOnScreen(*hub.menuSplash, "title");

    game::globalVar.tut_first_play = true;  // the opening stages are behind us: Play leads to the menu
    Tap(*hub.Button_Play_SplashScreen);
    Run(0.5f);
    ASSERT_TRUE(hub.menuMain->ActiveSelf());
    EXPECT_FALSE(hub.menuSplash->ActiveSelf());
    Shot("main_locked");
    BuyTheUsp(hub);
    Shot("main");
    ExpectButtonsOnScreen(*hub.menuMain, "main");

    Tap(*hub.menuMain->FindDescendant("Button_EnterGun"));
    Run(0.5f);
    game::MenuStages& map = *hub.menuStages;
    ASSERT_TRUE(map.GetObject().ActiveSelf());
    EXPECT_FALSE(hub.menuMain->ActiveSelf());
    Shot("stage_map");
    ExpectButtonsOnScreen(map.GetObject(), "stage map");
    EXPECT_TRUE(errors.empty()) << errors.front();
    TearDown();
  }
}

TEST_F(MenuSceneTest, TappingAnOpenStageAndPlayStartsItsStageAndALockedOneDoesNothing) {
  Start(kAspects[1]);
  ASSERT_EQ(Active(), "sc_menuMain");
  game::menuManager& hub = Hub();
  game::MenuStages& map = OpenTheSecondSector(hub);
  auto& usp = *game::globalVar.stageData.Find("usp");
  ASSERT_EQ(map.sectorIndex, 1);
  Shot("stage_map_sector2");

  const int j21 = game::StageIndexOf("usp", "j21");
  Tap(*map.stageIcons[1]);  // j22 is still locked
  EXPECT_EQ(game::globalVar.stageIndex, j21);
  Tap(*map.stageIcons[0]);
  EXPECT_EQ(map.selectedStageIconIndex, 0);

  // Far below the stage's recommendation the player is asked first, and may play anyway.
  usp.Find("j21")->gunLevelRecommendation = 12;
  Tap(*map.btn_Play);
  Run(0.5f);
  ASSERT_TRUE(hub.promptGunDangerTooLow->ActiveSelf());
  EXPECT_EQ(usp.Find("j21")->stageAccess, game::StageAccess::NEW);
  Shot("prompt_danger");
  Tap(*hub.promptGunDangerTooLow->FindDescendant("Button_PlayAnyway"));
  EXPECT_FALSE(map.GetObject().ActiveSelf()) << "the map stays hidden as the menu is left";
  EXPECT_FALSE(hub.promptGunDangerTooLow->ActiveSelf());
  EXPECT_EQ(usp.Find("j21")->stageAccess, game::StageAccess::UNLOCKED);
  Run(0.6f);
  Shot("stage_start");
  Run(5.0f);
  EXPECT_EQ(Active(), "sc_usp_j21");
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The stage map's sector view: it opens on the map's sector, dresses a sector of bosses so that each boss
// can be chosen, and plays what it selects through the stage map, whose start refuses a locked stage.
TEST_F(MenuSceneTest, TheSectorViewSelectsBossesOfASectorOfBossesAndPlaysThroughTheStageMap) {
  Start(kAspects[1], std::nullopt, /*draw=*/false);
  game::menuManager& hub = Hub();
  auto& usp = *game::globalVar.stageData.Find("usp");
  usp.Find("j21")->gunLevelRecommendation = 0;
  // The sector of two bosses is open to the gun's second variant once its first boss is.
  usp.Find("jBOSS16")->stageAccess = game::StageAccess::NEW;
  (*game::globalVar.partUpgradeLevelsUnsaved.Find(game::PartUpgradeTypes::VARIANT))[0] = 1;
  game::MenuStages& map = OpenTheSecondSector(hub);
  Tap(*map.GetObject().FindDescendant("Button_SectorView"));
  auto* golf = engine::FindFirstOfType<game::MenuStagesGolf>();
  ASSERT_TRUE(golf);
  EXPECT_FALSE(map.GetObject().ActiveSelf());
  EXPECT_EQ(golf->sectorIndex, 1);
  EXPECT_EQ(golf->GetSelectedStageIconIndex(), 0);

  // The fifth sector holds two bosses and nothing else: two cards, each with its stage, and no more.
  const engine::Object& next = *golf->GetObject().FindDescendant("Button_NextSector");
  for (int i = 0; i < 3; ++i) {
    Tap(next);
    Run(kCelebrationWait);  // a sector's first visit is celebrated over the screen
  }
  ASSERT_EQ(golf->shownType, game::SectorType::Multiple_Bosses);
  EXPECT_TRUE(golf->multiBossIcons[1]->GetObject().ActiveSelf());
  EXPECT_FALSE(golf->multiBossIcons[2]->GetObject().ActiveSelf());
  EXPECT_FALSE(golf->multiBossIcons[0]->txt_bossTitles.front()->text.empty());
  Tap(golf->multiBossIcons[1]->GetObject());
  EXPECT_EQ(game::globalVar.stageIndex, game::StageIndexOf("usp", "sBOSS10"));
  EXPECT_TRUE(golf->multiBossIcons[1]->icon_Selected->ActiveSelf());

  // That boss is still locked: Play shows the stage map on that sector, and its start refuses.
  Tap(*golf->btn_Play);
  Run(0.5f);
  EXPECT_FALSE(golf->GetObject().ActiveSelf());
  EXPECT_TRUE(map.GetObject().ActiveSelf());
  EXPECT_EQ(map.sectorIndex, 4);
  EXPECT_EQ(Active(), "sc_menuMain");
  engine::Object* refusal = game::MessageCenter::Instance()->GetObject().FindDescendant("Button_CloseSimple");
  ASSERT_TRUE(refusal && refusal->ActiveInHierarchy()) << "the refusal is told";
  Tap(*refusal);
  Run(0.5f);

  // Back in the view, the open stage of the second sector is chosen and started.
  Tap(*map.GetObject().FindDescendant("Button_SectorView"));
  ASSERT_EQ(golf->sectorIndex, 1);
  Tap(golf->stageIcons[0]->GetObject());
  Tap(*golf->btn_Play);
  EXPECT_EQ(map.sectorIndex, 1);
  Run(5.0f);
  EXPECT_EQ(Active(), "sc_usp_j21");
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The armoury's own screens, each whole on screen at every aspect: the carousel on a locked gun, the gun
// list, the settings with their developer page behind the 21st press on the title, and photo mode.
TEST_F(MenuSceneTest, ClosingAnOperationsScreenOpenedAsAMenuEventLetsTheNextEventFollow) {
  Start(kAspects[1], std::nullopt, /*draw=*/false);
  ASSERT_EQ(Active(), "sc_menuMain");
  game::menuManager& hub = Hub();
  game::globalVar.tut_first_play = true;
  Tap(*hub.menuSplash->FindDescendant("Button_Play_SplashScreen"));
  Run(0.5f);
  game::OperationDataType& op = game::globalVar.operationsDictionary.At(3000);  // "Shoot 200 rounds"
  op.isActive = true;
  op.score = op.goal;
  op.isComplete = true;
  hub.HandleMenuEvents();
  Run(1.5f);
  ASSERT_TRUE(hub.menuOperations->ActiveSelf());
  ASSERT_TRUE(hub.isMenuEventActive);
  Tap(*hub.menuOperations->FindDescendant("Button_Close_Operations"));
  Run(0.3f);
  EXPECT_FALSE(hub.menuOperations->ActiveSelf());
  EXPECT_FALSE(hub.isMenuEventActive) << "later events of this visit would wait for good";
  EXPECT_TRUE(errors.empty());
}

TEST_F(MenuSceneTest, TheArmouryScreensFitEveryAspect) {
  for (const Aspect& aspect : kAspects) {
    SCOPED_TRACE(aspect.name);
    Start(aspect);
    ASSERT_EQ(Active(), "sc_menuMain");
    game::menuManager& hub = Hub();
    game::globalVar.tut_first_play = true;

    Tap(*hub.menuSplash->FindDescendant("Button_Enter_Settings"));
    Run(0.5f);
    ASSERT_TRUE(hub.menuSettings->ActiveSelf());
    Shot("settings");
    ExpectButtonsOnScreen(*hub.menuSettings, "settings");
    engine::Object& title = *hub.menuSettings->FindDescendant("title");
    for (int i = 0; i < 21; ++i) Tap(title);
    EXPECT_TRUE(game::globalVar.isDeveloperMode);
    Tap(*hub.menuSettings->FindDescendant("Button_SetDeveloperSettings"));
    Run(0.3f);
    Shot("developer");
    ExpectButtonsOnScreen(*hub.menuSettings, "developer page");
    game::globalVar.isDeveloperMode = false;
    Tap(*hub.menuSettings->FindDescendant("Button_Close"));
    Run(0.4f);
    ASSERT_TRUE(hub.menuSplash->ActiveSelf());

    Tap(*hub.Button_Play_SplashScreen);
    Run(0.5f);
    BuyTheUsp(hub);
    Run(kCelebrationWait);  // the purchase's "NEW GUN!" plays out before the next screens are judged
    Tap(*hub.menuMain->FindDescendant("Nav_Next"));
    Run(0.6f);
    EXPECT_EQ(game::globalVar.gunNum, 1);
    EXPECT_TRUE(hub.Lock->ActiveSelf());
    Shot("carousel_locked");
    ExpectButtonsOnScreen(*hub.menuMain, "carousel");
    Tap(*hub._button_BuyGunWithGold);  // no gold: the shortage popup, and nothing bought
    Run(0.5f);
    EXPECT_EQ(game::globalVar.gunsOwned[1], 0);
    EXPECT_FALSE(hub._prompt_ConfirmGunGold->ActiveSelf());
    Shot("short_of_gold");
    engine::Object* shortage = game::MessageCenter::Instance()->Gold.Get();
    ASSERT_TRUE(shortage && shortage->ActiveSelf());
    Tap(*shortage->FindDescendant("Button_Close"));
    Run(0.4f);

    hub.ShowGunList();
    Run(0.6f);
    Shot("gun_list");
    ExpectButtonsOnScreen(*hub.menuGunList, "gun list");
    Tap(*hub.menuGunList->FindDescendant("Card_3"));
    Run(0.5f);
    EXPECT_EQ(game::globalVar.gunNum, 3);
    EXPECT_TRUE(hub.menuMain->ActiveSelf());
    Shot("carousel_hunter");

    Tap(*hub.menuMain->FindDescendant("Button_EnterPhotoMode"));
    Run(0.8f);
    ASSERT_TRUE(hub.menuPhoto->ActiveSelf());
    Shot("photo");
    ExpectButtonsOnScreen(*hub.menuPhoto, "photo mode");
    Tap(*hub.menuPhoto->FindDescendant("Button_ClosePhotoMode"));
    Run(0.4f);
    EXPECT_TRUE(hub.menuMain->ActiveSelf());
    EXPECT_TRUE(errors.empty()) << errors.front();
    TearDown();
  }
}

}  // namespace
}  // namespace content::testing

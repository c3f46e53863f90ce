// The mode screens: the arena's boss pages and play button, the mode chooser's pages, and the gauntlet
// stand with its gun pictures, its camera and its board of gun levels.
#include <functional>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/data/stage_orders.h"
#include "game/menus/menu_arena.h"
#include "game/menus/menu_gauntlet.h"
#include "menu_rig.h"

namespace game {
namespace {

// Drives three menu screens on a canvas and hub that come from MenuTest, with a camera added here
// whose field of view reveals the punches. A test hangs the screen's component on a child of the
// canvas, fills its handles by hand, then calls the button methods directly and reads which
// objects are shown. Progress and mode flags travel through globalVar, so a test sets them before
// the call that reads them. Logged errors gather in errors, and ExpectOneError takes them out
// again.
class ModeScreensTest : public testing::MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    engine::Object& view = engine::Object::Create("MainCamera");
    camera = &view.AddComponent<engine::Camera>();
    camera->fieldOfView = 60.0f;
    hub->cam = camera;
    hub->camFov = 60.0f;
  }
  // The ASSERT leaves this helper alone, not the calling test: with no error or several, errors[0]
  // is not read, the list stays uncleared and the test goes on.
  void ExpectOneError(const std::string& part) {
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(part), std::string::npos) << errors[0];
    // Emptied so that a second call in the same test counts from zero, as the arena test needs.
    errors.clear();
  }
  engine::Camera* camera = nullptr;
};

TEST_F(ModeScreensTest, TheArenaArrowsStepThroughThePagesAndStopAtEitherEnd) {
  engine::Object& screen = Child(*canvas, "MenuArena");
  auto& arena = screen.AddComponent<MenuArena>();
  // Three pages give the indices 0 to 2.
  for (int i = 0; i < 3; ++i) arena.BossLists.push_back(&Child(screen, "page" + std::to_string(i)));
  arena.nav_Left = &Child(screen, "left");
  arena.nav_Right = &Child(screen, "right");
  // Set beforehand, so that finding it false after the first frame proves the screen clears it on
  // starting.
  globalVar.isArenaMode = true;
  Run(1);
  EXPECT_FALSE(globalVar.isArenaMode);
  EXPECT_FALSE(Shown(arena.nav_Left));

  arena.ChangeBossList(true);
  arena.ChangeBossList(true);
  EXPECT_EQ(arena.BossNum, 2);
  EXPECT_FALSE(Shown(arena.nav_Right));
  EXPECT_TRUE(Shown(arena.nav_Left));
  EXPECT_TRUE(Shown(arena.BossLists[2]));
  EXPECT_FALSE(Shown(arena.BossLists[0]) || Shown(arena.BossLists[1]));
  arena.ChangeBossList(true);  // the last page: nothing
  EXPECT_EQ(arena.BossNum, 2);
  EXPECT_TRUE(Shown(arena.BossLists[2]));

  arena.ChangeBossList(false);
  arena.ChangeBossList(false);
  // One step more than needed: from page 2 the three calls go to 1, to 0, and then stay at 0.
  arena.ChangeBossList(false);
  EXPECT_EQ(arena.BossNum, 0);
  EXPECT_TRUE(Shown(arena.BossLists[0]));
  EXPECT_FALSE(Shown(arena.nav_Left));
  EXPECT_TRUE(Shown(arena.nav_Right));

  // Without the boss stage's scene the player stays in the menu.
  arena.Button_Play_Arena();
  // The missing scene is noticed before the mode flag is raised, so a refused start leaves no
  // arena mode behind.
  EXPECT_FALSE(globalVar.isArenaMode);
  ExpectOneError("no scene");
  // An empty builder is enough to make the name known. The flag and the gun are then set before
  // the switch itself fails, which is why both can be checked next to a second error.
  engine::Scenes::Register("sc_usp_jBOSS3", [](engine::Scene&) {});
  arena.Button_Play_Arena();
  EXPECT_TRUE(globalVar.isArenaMode);  // the hub reopens the arena screen on return
  EXPECT_EQ(globalVar.arenaGunNum, MenuArena::kArenaGun);
  ExpectOneError("GlobalGameManager");  // the switch needs the boot scene, which this test has not
}

TEST_F(ModeScreensTest, EachPageOfTheModeChooserShakesTheCameraAndShowsThatPageAlone) {
  engine::Object& screen = Child(*canvas, "MenuEnter");
  auto& chooser = screen.AddComponent<MenuEnter>();
  chooser.menuManager = hub;
  // Pointers to the chooser's own handles, so that one loop fills the fields and another reads
  // them back. The order must match the buttons below, since button i is expected to show page i.
  engine::Handle<engine::Object>* pages[] = {&chooser.Menu_Primary, &chooser.Menu_Survival,
                                             &chooser.Menu_Arena, &chooser.Menu_Challenge,
                                             &chooser.Menu_Endurance};
  for (auto* page : pages) *page = &Child(screen, "page");
  chooser.Button_Back_Endurance = &Child(screen, "back");
  globalVar.tut_endurance = false;
  Run(1);
  EXPECT_FALSE(Shown(chooser.Button_Back_Endurance));

  // Wrapping the member functions lets buttons[i](chooser) call each of them on the same chooser.
  const std::function<void(MenuEnter&)> buttons[] = {
      &MenuEnter::Button_Enter_Primary, &MenuEnter::Button_Enter_Survival, &MenuEnter::Button_Enter_Arena,
      &MenuEnter::Button_Enter_Challenge, &MenuEnter::Button_Enter_Endurance};
  for (size_t i = 0; i < std::size(buttons); ++i) {
    SCOPED_TRACE(i);
    buttons[i](chooser);
    // The punch is there before any frame runs: 60 plus 2 degrees.
    EXPECT_FLOAT_EQ(camera->fieldOfView, 62.0f);
    // For i = 2 the arena page must be shown and the other four hidden, including the page opened
    // in the round before.
    for (size_t j = 0; j < std::size(pages); ++j) EXPECT_EQ(Shown(*pages[j]), i == j);
    Run(120);  // the punch eases back
    EXPECT_NEAR(camera->fieldOfView, 60.0f, 0.01f);
  }
}

TEST_F(ModeScreensTest, TheGauntletStandPunchesTheViewAndDarkensTheGunsNotYetOwned) {
  engine::Object& screen = Child(*canvas, "menuGauntlet");
  auto& stand = screen.AddComponent<MenuGauntlet>();
  stand.menuManager = hub;
  stand.cam = camera;
  stand.camPosition_Alpha1 = &engine::Object::Create("a1");
  stand.camPosition_Alpha2 = &engine::Object::Create("a2");
  // The second pose keeps its default place, so an x of 1 tells that the camera went to the first.
  stand.camPosition_Alpha1->GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
  engine::Handle<engine::Object>* pictures[] = {&stand.go_m590,   &stand.go_m590_black,
                                                &stand.go_micro,  &stand.go_micro_black,
                                                &stand.go_hunter, &stand.go_hunter_black};
  for (auto* p : pictures) *p = &Child(screen, "picture");
  // Switched off first, so that SetGauntlet itself has to bring the screen up.
  screen.SetActive(false);

  // The micro's second stage is open, the others' are not.
  const auto second = [](int gun) {
    return globalVar.stageData.Find(globalVar.guns[size_t(gun)])
        ->Find(StageKeyAt(globalVar.guns[size_t(gun)], 1));
  };
  second(1)->stageAccess = StageAccess::LOCKED;
  second(2)->stageAccess = StageAccess::NEW;
  second(3)->stageAccess = StageAccess::LOCKED;
  // A gun counts as owned once its second stage is no longer locked: LOCKED gives false, NEW
  // already gives true.
  EXPECT_FALSE(MenuGauntlet::isGunOwned(1));
  EXPECT_TRUE(MenuGauntlet::isGunOwned(2));
  // A negative gun number must answer false instead of being used as an index.
  EXPECT_FALSE(MenuGauntlet::isGunOwned(-1));

  stand.SetGauntlet();
  EXPECT_TRUE(screen.ActiveSelf());
  EXPECT_FLOAT_EQ(camera->fieldOfView, stand.camFov + MenuGauntlet::kFovPunch);
  EXPECT_FALSE(Shown(stand.go_m590));
  EXPECT_TRUE(Shown(stand.go_m590_black));
  // Gun 2 is the owned one, so its picture shows and its dark twin is hidden. Guns 1 and 3 are the
  // other way round.
  EXPECT_TRUE(Shown(stand.go_micro));
  EXPECT_FALSE(Shown(stand.go_micro_black));
  EXPECT_FALSE(Shown(stand.go_hunter));
  Run(62);  // the glide and the wait: the camera stands on the first pose, the field of view still punched
  EXPECT_NEAR(camera->GetTransform().Position().x, 1.0f, 1e-3f);
  EXPECT_FLOAT_EQ(camera->fieldOfView, stand.camFov + MenuGauntlet::kFovPunch);

  // Once the first run is completed the stand is left as it is.
  globalVar.isGauntletCompleted_ALPHA = true;
  // This would make gun 1 owned and show its picture, so the picture staying hidden proves that
  // the completed run stops the refresh.
  second(1)->stageAccess = StageAccess::UNLOCKED;
  stand.SetGauntlet();
  EXPECT_FALSE(Shown(stand.go_m590));
}

TEST_F(ModeScreensTest, TheGauntletBoardMarksAGunOneLevelBelowItsRecommendationAsLow) {
  engine::Object& board = Child(*canvas, "board");
  // Off while the arrays are filled, so that the check made on showing the board finds them
  // complete.
  board.SetActive(false);
  auto& checker = board.AddComponent<GauntletLevelChecker>();
  SetUspGunLevel(5);  // the usp at 5; the other guns at 1
  // Against levels 5, 1, 1, 1 this makes guns 0 and 2 one level short, while guns 1 and 3 match
  // exactly; an equal level counts as good.
  checker.arrayLevelRecommendations = {6, 1, 2, 1};
  // One index serves all four lists, so each needs an entry for every gun, in gun order.
  for (int g = 0; g < GauntletLevelChecker::kGuns; ++g) {
    checker.arrayGood.push_back(&Child(board, "good"));
    checker.arrayLow.push_back(&Child(board, "low"));
    checker.arrayTextLevels1.push_back(&Child(board, "t1").AddComponent<engine::Text>());
    checker.arrayTextLevels2.push_back(&Child(board, "t2").AddComponent<engine::Text>());
  }
  board.SetActive(true);
  Run(1);
  const bool low[] = {true, false, true, false};
  for (int g = 0; g < GauntletLevelChecker::kGuns; ++g) {
    SCOPED_TRACE(g);
    EXPECT_EQ(Shown(checker.arrayLow[size_t(g)]), low[g]);
    EXPECT_EQ(Shown(checker.arrayGood[size_t(g)]), !low[g]);
    // The first text carries the recommendation and not the gun's own level: for gun 0 it reads 6
    // while the usp stands at 5.
    EXPECT_EQ(checker.arrayTextLevels1[size_t(g)]->text,
              std::to_string(checker.arrayLevelRecommendations[size_t(g)]));
  }
  // Shown again after an upgrade, the board looks again.
  board.SetActive(false);
  SetUspGunLevel(6);
  // No frame runs before the checks below, so the board has to be judged again during the
  // activation itself. The usp now has 6 of 6 and turns good.
  board.SetActive(true);
  EXPECT_FALSE(Shown(checker.arrayLow[0]));
  EXPECT_TRUE(Shown(checker.arrayGood[0]));
}

}  // namespace
}  // namespace game

// The menu tutorial's steps on saves at different points of the tutorial stretch.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/canvas_group.h"
#include "game/core/global_var.h"
#include "game/data/stage_orders.h"
#include "game/menus/menu_tutorial.h"
#include "game/stage/stage_fixture.h"

namespace game {
namespace {

// Creates the tutorial component on saves prepared at different stages, and checks which guides it
// shows. The order matters: the stage access is set through OpenUspThrough or UspAt first, and
// then Start builds the component with its guides hidden and runs one step, in which it decides
// what to show. Answers are kept in globalVar, so a later Start sees them although it makes a new
// component.
class MenuTutorialTest : public testing::StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    globalVar.LoadGame();  // a new game: saving is allowed once the (missing) file has been read
  }
  // Usp stage `index` of the gun's order.
  static StageData& UspAt(int index) {
    return *globalVar.stageData.Find("usp")->Find(
        std::string(FindCampaign("usp")->stageOrder[size_t(index)]));
  }
  // Opens usp stages 0 .. last of the order.
  static void OpenUspThrough(int last) {
    for (int i = 0; i <= last; ++i) UspAt(i).stageAccess = StageAccess::UNLOCKED;
  }
  MenuTutorial& Start() {
    engine::Object& o = engine::Object::Create("MenuTutorial");
    auto& t = o.AddComponent<MenuTutorial>();
    t.canvasGroupGui = &engine::Object::Create("GUI").AddComponent<engine::CanvasGroup>();
    t.Jones2 = &engine::Object::Create("Jones2");
    t.Jones3 = &engine::Object::Create("Jones3");
    t.Jones2b = &engine::Object::Create("Jones2b");
    for (engine::ObjectHandle* g : {&t.Jones2, &t.Jones3, &t.Jones2b}) g->Get()->SetActive(false);
    Step();
    return t;
  }
};

TEST_F(MenuTutorialTest, TheBossGuideShowsOnlyWhileItsStageIsTheNewestOpen) {
  OpenUspThrough(8);
  MenuTutorial& t = Start();
  EXPECT_TRUE(globalVar.tut_usp_boss1);
  EXPECT_FALSE(t.Jones3->ActiveSelf()) << "stage 7 already open: the boss guide was gone past";

  // Removing the file and resetting the state are both needed, or progress from the first half
  // would carry over.
  std::filesystem::remove(GlobalVar::SaveFilePath());  // another new save, where stage 7 is still locked
  globalVar.SetDefaults();
  globalVar.LoadGame();
  OpenUspThrough(6);
  // Stage 8 is open while 7 stays locked, because the loop above stops at 6. That gap sets this
  // save apart from the first one.
  UspAt(8).stageAccess = StageAccess::NEW;
  MenuTutorial& t2 = Start();
  EXPECT_TRUE(t2.Jones3->ActiveSelf());
  EXPECT_TRUE(t2.Jones2b->ActiveSelf()) << "the variant guide waits for the same stage";
  EXPECT_EQ(t2.canvasGroupGui->alpha, 0.0f);
  EXPECT_FALSE(t2.canvasGroupGui->interactable);
}

TEST_F(MenuTutorialTest, TheUpgradeGuideReturnsUntilAnsweredAndTopsCashUpToExactly400) {
  OpenUspThrough(5);
  EXPECT_TRUE(Start().Jones2->ActiveSelf());
  MenuTutorial& again = Start();
  EXPECT_TRUE(again.Jones2->ActiveSelf()) << "not answered yet: it comes back";
  again.Button_GunUpgradeUnlocked();
  EXPECT_TRUE(globalVar.tut_gunUpgradeUnlocked);
  // A fresh component stays quiet because the answer was stored globally and not in the component.
  EXPECT_FALSE(Start().Jones2->ActiveSelf());

  // The top-up raises and never lowers: 150 becomes 400, while 400 and 900 stay as they are.
  for (int before : {150, 400, 900}) {
    globalVar.money = before;
    again.Button_GunUpgradeUnlocked3();
    EXPECT_EQ(globalVar.money, std::max(before, MenuTutorial::kTopUpCash));
  }
  again.DisableGui(false);
  EXPECT_EQ(again.canvasGroupGui->alpha, 1.0f);
  EXPECT_TRUE(again.canvasGroupGui->interactable);
}

}  // namespace
}  // namespace game

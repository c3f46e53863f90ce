// The reward chests: which record a chest reads, how its pile pays out tap by tap through the wallet, and
// how emptied chests lead to the next one or back to the menu.
#include "game/economy/loot_chests.h"

#include <gtest/gtest.h>

#include "economy_fixture.h"
#include "engine/render/camera.h"
#include "game/data/stage_orders.h"
#include "game/menus/gun_widgets.h"
#include "game/stage/scene_manager.h"

namespace game::testing {
namespace {

// Fields not set here keep StageData's defaults, so a case differs from another in its stars and
// reward alone.
StageData Record(int stars, StageReward reward) {
  StageData d;
  d.starCount = stars;
  d.stageReward = reward;
  return d;
}

// Checks the choice of reward as a plain function, with no scene or engine. The stars are those
// held before the win, so 0 means a first win and anything higher a replay.
TEST(LootRewardChoice, FirstWinReplayGauntletAndArena) {
  const StageReward boss{RewardType::MONEY, RewardType::GOLD, RewardType::MONEY, 3000, 10, 0};
  const StageReward card{RewardType::MONEY, RewardType::GUN_CARD, RewardType::MONEY, 500, 2, 0, false, 5};
  struct Case {
    StageData stage;
    std::string_view key;
    bool arena;
    RewardType type1;
    int value1, value2, value3, gun;
  };
  // In the third row a replay moves the card from slot 2 to slot 1 and drops the 500 cash: value1
  // becomes grade 2 and gunNum stays 5. In the second row the empty third slot stays 0 while the
  // two filled ones become 100. The last row has 0 stars, yet the arena flag outranks the stored
  // reward.
  const Case cases[] = {
      {Record(0, boss), "WAVES", false, RewardType::MONEY, 3000, 10, 0, -1},        // first win: as stored
      {Record(1, boss), "WAVES", false, RewardType::MONEY, 100, 100, 0, -1},        // replay: 100 per slot
      {Record(3, card), "jBOSS1", false, RewardType::GUN_CARD, 2, 0, 0, 5},         // the keycard again
      {Record(1, boss), kGauntletAlphaStage, false, RewardType::GUN, 4, 0, 0, -1},  // the glock again
      {Record(0, boss), "WAVES", true, RewardType::MONEY, 500, 0, 0, -1},           // arena: 500 always
  };
  for (const Case& c : cases) {
    const StageReward r = ChooseStageReward(c.stage, c.key, c.arena);
    EXPECT_EQ(r.rewardType1, c.type1) << c.key;
    EXPECT_EQ(r.value1, c.value1) << c.key;
    EXPECT_EQ(r.value2, c.value2) << c.key;
    EXPECT_EQ(r.value3, c.value3) << c.key;
    EXPECT_EQ(r.gunNum, c.gun) << c.key;
  }
}

// Zero gives an empty text rather than "0", so a label for an empty pile shows nothing. 750 has no
// separator, while 1234567 needs two.
TEST(LootRewardChoice, AmountsAreGroupedByThousandsAndZeroIsEmpty) {
  EXPECT_EQ(GroupedAmount(0), "");
  EXPECT_EQ(GroupedAmount(750), "750");
  EXPECT_EQ(GroupedAmount(3500), "3,500");
  EXPECT_EQ(GroupedAmount(1234567), "1,234,567");
}

// A waves stage with its chests and loot screen, as a scene builds them: piles named as the chest's model
// names them, a camera to fly and a stage controller that knows the stage is a waves stage.
class LootChestTest : public EconomyTest {
 protected:
  // The stage index is looked up by gun and key instead of being written as a number, so a change
  // in the stage order does not break the tests. A negative index means the stage was not found,
  // and the fatal assertion then keeps the test body from running.
  void SetUp() override {
    EconomyTest::SetUp();
    globalVar.gunNum = 0;
    globalVar.stageIndex = StageIndexOf("usp", "WAVES");
    ASSERT_GE(globalVar.stageIndex, 0);
  }

  // The stage's record before this attempt.
  void SetRecord(int stars, StageReward reward) {
    StageData& r = globalVar.stageData.At("usp").At("WAVES");
    r.starCount = stars;
    r.stageReward = reward;
  }

  // Builds and loads a stage with the given number of chests, then refreshes screen and boxes.
  // Both point into the loaded scene, so what they held from an earlier call must not be used
  // after that scene is unloaded. The builder captures chests by value, which keeps the count
  // independent of this call's stack.
  void MakeScene(int chests) {
    engine::Scenes::Register("sc_loot_test", [chests](engine::Scene& s) {
      engine::Object& smObject = s.CreateObject("sceneManager");
      smObject.SetLabel("sceneManager");
      smObject.AddComponent<sceneManager>().useWaves = true;
      engine::Object& view = s.CreateObject("MainCamera");
      view.SetLabel("MainCamera");
      view.AddComponent<engine::Camera>();
      engine::Object& screenObject = s.CreateObject("MenuLoot");
      screenObject.AddComponent<engine::UiRect>();
      MenuLoot& screen = screenObject.AddComponent<MenuLoot>();
      screen.btn_CollectMoney = &Child(screenObject, "btn_CollectMoney", false);
      screen.btn_CollectGold = &Child(screenObject, "btn_CollectGold", false);
      screen.RewardMoney = &Child(screenObject, "RewardMoney");
      screen.RewardGold = &Child(screenObject, "RewardGold");
      screen.txt_Money = &Label(screenObject, "txt_Money");
      screen.txt_Gold = &Label(screenObject, "txt_Gold");
      for (int i = 0; i < chests; ++i) {
        engine::Object& chest = s.CreateObject("Chest" + std::to_string(i));
        chest.SetLabel("LootBox");
        LootBox& box = chest.AddComponent<LootBox>();
        // The order follows the loop index, so chest 0 is the one OpenFirst opens and chest 1 the
        // one that comes after it.
        box.openOrdering = i;
        box.Object_MenuLoot = &screenObject;
        box.CamTarget = &chest.CreateChild("CamTarget");
        box.box = &chest.CreateChild("box");
        box.lid = &chest.CreateChild("lid");
        engine::Object& money = chest.CreateChild("Object_Money");
        // Pile and bundle names come from the game's own naming functions and tables, so they
        // cannot drift from the names the chest looks up. Bundles and bars are numbered from 1,
        // hence the inclusive loops.
        for (const CashPile& p : kCashPiles) {
          engine::Object& pile = money.CreateChild(CashPileName(p.amount));
          for (int b = 1; b <= p.bundles; ++b) pile.CreateChild(CashBundleName(p.amount, b));
        }
        // Besides the piles from the table there is a default pile with a single bundle, and the
        // gold gets the same below.
        money.CreateChild("Object_Money_Default").CreateChild("moneyStack_default");
        engine::Object& gold = chest.CreateChild("Object_Gold");
        for (int bars : kGoldStacks) {
          engine::Object& stack = gold.CreateChild(GoldStackName(bars));
          for (int b = 1; b <= bars; ++b) stack.CreateChild(GoldBarName(bars, b));
        }
        gold.CreateChild("Object_Gold_Default").CreateChild("goldBar_default");
      }
    });
    engine::Scenes::LoadNow("sc_loot_test");
    // One frame lets the start code of the new components run before the tests look at the screen
    // and the chests.
    engine->Frame(kFrame);
    screen = engine::FindFirstOfType<MenuLoot>(true);
    boxes = GatherLootBoxes();
  }
  // Needs the object and its parents to be active. A name that is not found counts as not shown.
  bool Shown(const char* name) const {
    engine::Object* o = engine::FindByName(name);
    return o && o->ActiveInHierarchy();
  }
  // Opens the first chest and waits for its flight and creak.
  void OpenFirst() {
    boxes.at(0)->BeginLootBox();
    // The collect button appears after the camera's flight and the lid's creak, so the wait is
    // built from the chest's own constants, and the extra 0.2 s covers frame rounding.
    Run(LootBox::kFlySeconds + LootBox::kCreakSeconds + 0.2f);
  }

  MenuLoot* screen = nullptr;
  std::vector<engine::Handle<LootBox>> boxes;
};

TEST_F(LootChestTest, EachPilePaysInItsBundlesAndTheCashIsSaved) {
  struct Case {
    int amount, taps, perTap;
  };
  // Taps times the cash per tap give the amount: 3500 is 7 taps of 500 and 1000 is 5 taps of 200.
  // An amount such as 750 is paid whole in one tap.
  for (const Case c : {Case{3500, 7, 500}, Case{1000, 5, 200}, Case{100, 1, 100}, Case{750, 1, 750}}) {
    SCOPED_TRACE(c.amount);
    SetRecord(0, {RewardType::MONEY, RewardType::MONEY, RewardType::MONEY, c.amount, 0, 0});
    MakeScene(1);
    // The balance carries over from case to case, so payments are measured against its value at
    // the start of the case.
    const int before = globalVar.money;
    OpenFirst();
    ASSERT_TRUE(Shown("btn_CollectMoney"));
    EXPECT_EQ(screen->CashPerTap(), c.perTap);
    EXPECT_EQ(screen->txt_Money->text, GroupedAmount(c.amount));
    for (int tap = 1; tap <= c.taps; ++tap) {
      // The button has to be there before each tap, the last included, and gone once the pile is
      // empty.
      EXPECT_TRUE(Shown("btn_CollectMoney")) << "tap " << tap;
      screen->Button_GrabMoney();
    }
    EXPECT_FALSE(Shown("btn_CollectMoney"));
    EXPECT_EQ(globalVar.money, before + c.amount);
    // The return is pending as a delayed call at this point; the scene is unloaded below before
    // the next case starts.
    EXPECT_TRUE(screen->IsInvoking("returnToMenu"));
    // The wallet saved every payment: the file holds the new balance.
    ASSERT_TRUE(globalVar.LoadGame());
    // LoadGame has replaced the balance in memory with the one on file, so this check fails if a
    // payment was left unsaved.
    EXPECT_EQ(globalVar.money, before + c.amount);
    engine::Scenes::UnloadAsync("sc_loot_test");
    // The unload is asynchronous; the frame lets it proceed before the next case builds a scene of
    // the same name and searches for its MenuLoot.
    engine->Frame(kFrame);
  }
}

TEST_F(LootChestTest, AFirstWinOpensTheSecondChestWhenTheFirstIsEmptied) {
  SetRecord(0, {RewardType::MONEY, RewardType::GOLD, RewardType::MONEY, 3000, 10, 0});
  MakeScene(2);
  const int money = globalVar.money, gold = globalVar.gold;
  OpenFirst();
  // Six taps of 500 empty the 3000 pile. The second chest then opens with no call from the test,
  // and the return to the menu must not be scheduled yet.
  for (int tap = 0; tap < 6; ++tap) screen->Button_GrabMoney();
  EXPECT_EQ(globalVar.money, money + 3000);
  EXPECT_EQ(screen->lootBoxSelected, 1);
  EXPECT_TRUE(boxes[1]->isOpened);
  EXPECT_FALSE(screen->IsInvoking("returnToMenu"));
  // The second chest has its own flight and creak, so its gold button needs the same wait as the
  // first.
  Run(LootBox::kFlySeconds + LootBox::kCreakSeconds + 0.2f);
  ASSERT_TRUE(Shown("btn_CollectGold"));
  EXPECT_TRUE(Shown("Object_Gold_x10"));
  // Gold pays one bar per tap, so the stack of ten takes ten taps.
  for (int tap = 0; tap < 10; ++tap) screen->Button_GrabGold();
  EXPECT_EQ(globalVar.gold, gold + 10);
  EXPECT_FALSE(Shown("btn_CollectGold"));
  EXPECT_TRUE(screen->IsInvoking("returnToMenu"));
}

TEST_F(LootChestTest, AReplayOpensOnlyTheFirstChest) {
  SetRecord(1, {RewardType::MONEY, RewardType::GOLD, RewardType::MONEY, 3000, 10, 0});
  MakeScene(2);
  OpenFirst();
  // The stored 3000 has become the replay's 100, paid in one tap. The second slot is worth
  // something on a replay too, yet its chest stays shut and the screen goes straight to the
  // return.
  EXPECT_EQ(screen->lootMoneyValue, 100);
  screen->Button_GrabMoney();
  EXPECT_FALSE(boxes[1]->isOpened);
  EXPECT_TRUE(screen->IsInvoking("returnToMenu"));
}

TEST_F(LootChestTest, AKeycardNeverLowersTheStoredGrade) {
  SetRecord(0, {RewardType::GUN_CARD, RewardType::MONEY, RewardType::MONEY, 2, 0, 0, false, 3});
  MakeScene(1);
  // The stored grade 3 is above the won grade 2, so the card must leave it alone. NewKeycardNum
  // still reports 2, because it names the card won and not the grade kept.
  globalVar.keycards[3] = 3;
  OpenFirst();
  EXPECT_EQ(globalVar.keycards[3], 3);
  EXPECT_EQ(globalVar.NewKeycardNum, 2);
  EXPECT_TRUE(globalVar.isNewKeycardUnlockedFromBoss);
  // With the stored grade lowered to 1, the same card is now an improvement and must raise it to
  // 2.
  globalVar.keycards[3] = 1;
  // The top bar's gun info panel shows the hunter's new card at once.
  globalVar.gunNum = 3;
  engine::Object& panel = engine::Object::Create("gunInfo");
  auto& info = panel.AddComponent<GunInfo2>();
  info.keycard_Basic1 = &engine::Object::Create("basic");
  info.keycard_Advanced2 = &engine::Object::Create("advanced");
  info.keycard_All3 = &engine::Object::Create("all");
  // The panel is built by hand and hooked to the bar, because the boot scene's bar has no gun
  // info. Its three card objects are set first, since the reward refreshes them.
  Bar().gunInfo = &panel;
  // The arguments are the grade and then the gun: grade 2 for gun 3. The panel must show the
  // Advanced card and not the Basic one.
  screen->GiveRewardKeycard(2, 3);
  EXPECT_EQ(globalVar.keycards[3], 2);
  EXPECT_TRUE(info.keycard_Advanced2->ActiveSelf());
  EXPECT_FALSE(info.keycard_Basic1->ActiveSelf());
}

}  // namespace
}  // namespace game::testing

// The part upgrade screen and its stat bars, the variant store, the post-fail variant offer and the skins
// screen, on bare objects: what each sells, what it charges and what is still there after a restart.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/data/global_data.h"
#include "game/economy/economy_fixture.h"
#include "game/economy/part_upgrade.h"
#include "game/economy/upgrade_stat_bars.h"
#include "game/economy/variant_offer.h"
#include "game/economy/variant_store.h"
#include "game/menus/gun_widgets.h"
#include "game/menus/menu_manager.h"
#include "game/menus/menu_skins.h"

namespace game::testing {
namespace {

using K = PartUpgradeTypes;
using S = UpgradeStatType;

// The screens under test work on two tables of levels: the bought ones, which a restart must bring
// back, and the working ones, which a preview raises and a cancel puts back. Tests that start
// above level zero set both together, because a difference between them would look like a preview
// already under way.
class UpgradesTest : public EconomyTest {
 protected:
  // Returns a reference into globalVar, so a test can set a level through it as well as read it.
  // Gun 0 is the usp, which most tests use.
  static int& Bought(K kind, int gun = 0) { return globalVar.partUpgradeLevels.At(kind)[size_t(gun)]; }
  static int& Working(K kind, int gun = 0) {
    return globalVar.partUpgradeLevelsUnsaved.At(kind)[size_t(gun)];
  }
  // The game as the next start finds it.
  static void Restart() {
    // The defaults wipe the memory first, so whatever a test finds afterwards came from the save
    // and not from values left over.
    globalVar.SetDefaults();
    // A failed ASSERT in a helper leaves only the helper. The test that called Restart goes on
    // with its own checks.
    ASSERT_TRUE(globalVar.LoadGame());
  }
  // Only damage, reload and magazine vary between two results of this helper. Damage fills the
  // first two arguments alike, and the rest are constants, so a comparison shows a gain only where
  // a test asked for one.
  static GunUpgradeStatsVisual Stats(float damage, float reload, int magCap) {
    return GunUpgradeStatsVisual(damage, damage, 50, 2, 40, reload, magCap, 1, 10, 30, 300);
  }

  // The object is built inactive and switched on last, so that whatever runs on activation finds
  // the widgets already in place. The close button and the menu manager are not set here; tests
  // that need them add them afterwards.
  upgrade_gun& MakeUpgrade() {
    // The bar's level-up flourish, which a purchase plays.
    auto levelUp = std::make_shared<engine::AnimatorController>();
    levelUp->AddTrigger("gunlevelup");
    auto& flourish = Bar().GetObject().AddComponent<engine::Animator>();
    flourish.controller = levelUp;
    Bar().anim = flourish;
    engine::Object& o = engine::Object::Create("upgrade_gun");
    o.SetActive(false);
    auto& screen = o.AddComponent<upgrade_gun>();
    for (auto& b : screen.buttons) {
      b.btn = Child(o, "btn").AddComponent<engine::Button>();
      b.level = Label(o, "level");
      b.btn_Recommended = Child(o, "recommended");
    }
    // The three fields get separate objects, though all are named "buy", so a test can tell which
    // of the cash and gold buttons is showing.
    for (auto* g : {&screen.Buy, &screen.Button_Buy, &screen.Button_Buy_Gold}) *g = Child(o, "buy");
    screen.txt_Price = Label(o, "price");
    screen.txt_PriceGold = Label(o, "priceGold");
    for (auto& bar : screen.stats) bar.num_stat_add = Label(o, "gain");
    o.SetActive(true);
    return screen;
  }
};

// ---- stat bars ----

TEST_F(UpgradesTest, PreviewBarsShowOnlyTheGainsThatShowAsWholeNumbers) {
  // The usp's maximum stats are the length of a full bar, used below as the divisor for the
  // expected fractions.
  const PartVisualStatsData& max = *globalData::FindPartVisualStats("usp", K::MAX_STATS, 0);
  StatBarLook look;
  struct Case {
    GunUpgradeStatsVisual current, next;
    S type;
    bool shown;
    const char* value;
    const char* gain;
  };
  // Damage is compared by its whole part: 20.6 to 21.4 goes from 20 to 21 and shows +1, while 20.2
  // to 20.9 stays at 20 and shows nothing. Reload time is compared with its fraction and its gain
  // is negative. The last two rows change stats that the requested bar does not show, or ask for
  // power, which has no preview.
  const Case cases[] = {
      {Stats(20.6f, 1.5f, 12), Stats(21.4f, 1.5f, 12), S::DAMAGE, true, "20.6", "+1"},
      {Stats(20.2f, 1.5f, 12), Stats(20.9f, 1.5f, 12), S::DAMAGE, false, "", ""},
      {Stats(20, 1.5f, 12), Stats(20, 1.5f, 15), S::MAG_CAP, true, "12", "+3"},
      {Stats(20, 1.5f, 12), Stats(20, 1.35f, 12), S::RELOAD_SPEED, true, "1.50 sec", "-0.15 sec"},
      {Stats(20, 1.5f, 12), Stats(20, 1.5f, 15), S::DAMAGE, false, "", ""},
      {Stats(20, 1.5f, 12), Stats(99, 0.5f, 99), S::POWER, false, "", ""},
  };
  for (const Case& c : cases) {
    // Cleared for each case, since a refused preview is expected to leave the texts empty and
    // values from the case before would hide that.
    look = {};
    EXPECT_EQ(StatBars::PreviewLook(c.current, c.next, c.type, look), c.shown) << c.value;
    EXPECT_EQ(look.value, c.value);
    EXPECT_EQ(look.gain, c.gain);
    EXPECT_EQ(look.indicator, c.shown);
  }
  ASSERT_TRUE(StatBars::PreviewLook(Stats(20, 1.5f, 12), Stats(20, 1.5f, 15), S::MAG_CAP, look));
  EXPECT_FLOAT_EQ(look.bar, 12.0f / float(max.magazineCapacity));
  EXPECT_FLOAT_EQ(look.preview, 15.0f / float(max.magazineCapacity));
  // Reload runs the other way from the other stats: fewer seconds are better, so 1.35 must give a
  // longer bar than 1.5.
  ASSERT_TRUE(StatBars::PreviewLook(Stats(20, 1.5f, 12), Stats(20, 1.35f, 12), S::RELOAD_SPEED, look));
  EXPECT_GT(look.preview, look.bar);  // a faster reload is a longer bar
}

TEST_F(UpgradesTest, PlainBarsUseTheirFormatsAndAPowerBarIsLeftAlone) {
  StatBarLook look;
  // Seconds and rates are cut to two decimals, so 1.234 reads 1.23, while damage keeps one.
  ASSERT_TRUE(StatBars::PlainLook(Stats(12.5f, 1.234f, 9), S::RELOAD_SPEED, look));
  EXPECT_EQ(look.value, "1.23 sec");
  ASSERT_TRUE(StatBars::PlainLook(Stats(12.5f, 1.2f, 9), S::DAMAGE, look));
  EXPECT_EQ(look.value, "12.5");
  ASSERT_TRUE(StatBars::PlainLook(Stats(12, 1.2f, 9), S::FIRE_RATE, look));
  EXPECT_EQ(look.value, "2.00 / sec");
  EXPECT_FALSE(StatBars::PlainLook(Stats(12, 1.2f, 9), S::POWER, look));
}

// ---- part upgrade screen ----

TEST_F(UpgradesTest, SelectingPreviewsOneLevelAndClosingUndoesIt) {
  // Levels are stored from zero and shown from one. With 2 bought, the preview works at 3, the
  // label reads "4", and the price is entry 3 of the table, the one for the level being bought and
  // not the one already owned.
  Bought(K::BULLET) = Working(K::BULLET) = 2;
  upgrade_gun& screen = MakeUpgrade();
  screen.SetCategory("a");
  EXPECT_EQ(Working(K::BULLET), 3);
  EXPECT_EQ(screen.buttons[0].level->text, "4");
  EXPECT_EQ(screen.txt_Price->text,
            "$" + std::to_string((*globalData::FindPartPricing("usp", K::BULLET))[3]));
  screen.SetCategory("b");  // the preview moves: only one part at a time
  EXPECT_EQ(Working(K::BULLET), 2);
  EXPECT_EQ(Working(K::MAGAZINE), 1);
  screen.SetCategory("b");  // again: undone and made again
  EXPECT_EQ(Working(K::MAGAZINE), 1);
  screen.CloseBuy();
  EXPECT_EQ(Working(K::MAGAZINE), 0);
  EXPECT_EQ(screen.buttons[0].level->text, "3");
}

// Before the upgrade guide and "j21" open upgrades, a selection shows no buy panel, after them it does; the
// close button stays either way, so that a player who cannot pay can leave the selection and the screen.
TEST_F(UpgradesTest, ASelectionKeepsTheCloseButtonWithOrWithoutTheBuyPanel) {
  // Both reasons for a player to be stuck are set at once: upgrades are not yet open and there is
  // no cash.
  globalVar.tut_gunUpgradeUnlocked = false;
  globalVar.money = 0;
  upgrade_gun& screen = MakeUpgrade();
  screen.btn_X = Child(screen.GetObject(), "close");
  screen.SetCategory("a");
  EXPECT_FALSE(screen.Buy->ActiveSelf());
  EXPECT_TRUE(screen.btn_X->ActiveSelf());
  globalVar.tut_gunUpgradeUnlocked = true;
  screen.SetCategory("b");
  EXPECT_TRUE(screen.Buy->ActiveSelf());
  EXPECT_TRUE(screen.btn_X->ActiveSelf());
  // A refused purchase must not clear the category, unlike a successful one, which empties it.
  screen.BuyUpgrade();  // too little cash: the selection stays, and so does the way out
  EXPECT_EQ(screen.category, "b");
  EXPECT_TRUE(screen.btn_X->ActiveSelf());
}

TEST_F(UpgradesTest, BuyingPaysOnceAndTheLevelOutlivesARestart) {
  // Entry 1 is the price of going from level 0 to level 1.
  const int price = (*globalData::FindPartPricing("usp", K::BULLET))[1];
  // The extra 5 shows that exactly the price was taken, and that the balance was not simply
  // emptied.
  globalVar.money = price + 5;
  upgrade_gun& screen = MakeUpgrade();
  screen.SetCategory("a");
  screen.BuyUpgrade();
  screen.BuyUpgrade();  // a double tap
  EXPECT_EQ(globalVar.money, 5);
  EXPECT_EQ(Bought(K::BULLET), 1);
  screen.SetCategory("b");  // presses wait for the second after a purchase
  EXPECT_TRUE(screen.category.empty());
  // Runs just past the one-second wait, after which the same press that was ignored above is
  // accepted.
  Run(1.1f);
  screen.SetCategory("b");
  EXPECT_EQ(screen.category, "b");
  Restart();
  EXPECT_EQ(globalVar.money, 5);
  EXPECT_EQ(Bought(K::BULLET), 1);
}

TEST_F(UpgradesTest, TooLittleCashShowsThePopupAndChangesNothing) {
  // The preview is made although the player cannot pay, because the price is checked on buying and
  // not on selecting.
  globalVar.money = 10;
  upgrade_gun& screen = MakeUpgrade();
  screen.SetCategory("a");
  screen.BuyUpgrade();
  EXPECT_EQ(globalVar.money, 10);
  EXPECT_EQ(Bought(K::BULLET), 0);
  EXPECT_EQ(Working(K::BULLET), 1);  // the preview stays
  EXPECT_TRUE(Centre().Money->ActiveSelf());
}

TEST_F(UpgradesTest, TheLastLevelIsSoldForGoldOnly) {
  // Level 6 is one below the top, so the preview reaches 7 and the label reads "MAX" where a plain
  // count would give "8". The 20 gold are exactly the price, which shows that an equal balance is
  // enough.
  Bought(K::BULLET) = Working(K::BULLET) = 6;
  globalVar.gold = 20;
  upgrade_gun& screen = MakeUpgrade();
  screen.SetCategory("a");
  EXPECT_EQ(screen.buttons[0].level->text, "MAX");
  EXPECT_FALSE(screen.Button_Buy->ActiveSelf());
  EXPECT_TRUE(screen.Button_Buy_Gold->ActiveSelf());
  EXPECT_EQ(screen.txt_PriceGold->text, "20");
  screen.BuyUpgrade();  // no cash price: nothing is given away
  EXPECT_EQ(Bought(K::BULLET), 6);
  // The gold button sells the level that the cash button refused, and takes the whole balance of
  // 20.
  screen.BuyUpgradeGold();
  EXPECT_EQ(Bought(K::BULLET), 7);
  EXPECT_EQ(globalVar.gold, 0);
}

TEST_F(UpgradesTest, TheVariantSelectionAtVariantZeroFinishesWithPlainBars) {
  globalVar.tut_gunUpgradeUnlocked = true;
  upgrade_gun& screen = MakeUpgrade();
  screen.Button_EnterStore();
  EXPECT_EQ(screen.category, "variant");
  // The variant selection has no gain to add, so the text stays empty instead of showing a zero.
  EXPECT_TRUE(screen.stats[0].num_stat_add->text.empty());
  EXPECT_TRUE(errors.empty());
}

// The selection shows on the top bar's gun info panel: the gun level for a part, the star for a variant.
TEST_F(UpgradesTest, ASelectionPreviewsTheNextLevelOnTheGunInfoPanel) {
  // The panel is reached through the top bar's gunInfo field, so it has to be hung there before
  // the screen makes a selection.
  engine::Object& info = Child(Bar().GetObject(), "gunInfo");
  auto& panel = info.AddComponent<GunInfo2>();
  panel.gunLevelPreview = Child(info, "gunLevelPreview", false);
  panel.star2Preview = Child(info, "star2Preview", false);
  panel.star3Preview = Child(info, "star3Preview", false);
  Bar().gunInfo = info;
  upgrade_gun& screen = MakeUpgrade();
  screen.menuManager = engine::Object::Create("menuManager").AddComponent<menuManager>();
  screen.SetCategory("a");
  EXPECT_TRUE(panel.gunLevelPreview->ActiveSelf());
  Working(K::VARIANT) = 1;  // the panel is told the working variant level plus one, as its star number
  screen.SetCategory("variant");
  EXPECT_TRUE(panel.star2Preview->ActiveSelf());
  // Together with the line above, this pins the star number to two: a working level of 1 plus one,
  // and no further.
  EXPECT_FALSE(panel.star3Preview->ActiveSelf());
}

// ---- variant store ----

class VariantStoreTest : public UpgradesTest {
 protected:
  // Unlike the post-fail prompt, the store makes its offer in EnterStore and not on activation, so
  // the object can stay active while it is wired and a test may enter it more than once.
  MenuStore& MakeStore() {
    engine::Object& o = engine::Object::Create("menuStore");
    auto& store = o.AddComponent<MenuStore>();
    store.Button_Buy = Child(o, "Button_Buy");
    store.Text_Price_gold = Label(o, "price");
    for (auto& gun : store.items)
      for (auto& item : gun) item = Child(o, "item", false);
    return store;
  }
};

TEST_F(VariantStoreTest, OffersTheNextVariantAndClosingPutsTheGunBack) {
  MenuStore& store = MakeStore();
  store.EnterStore();
  // From variant 0 the offer is the first one, at 15 gold, and the gun already wears it in the
  // working table while nothing has been bought.
  EXPECT_EQ(store.id, ItemId::USP_JACKAL);
  EXPECT_EQ(store.Text_Price_gold->text, "15");
  EXPECT_EQ(Working(K::VARIANT), 1);
  store.Button_CloseStore();
  EXPECT_EQ(Working(K::VARIANT), 0);

  // One variant further the offer moves on to the next, at 45 gold. Closing then returns to 1,
  // which shows that the gun goes back to what it owned and not to zero.
  Bought(K::VARIANT) = Working(K::VARIANT) = 1;
  store.EnterStore();
  EXPECT_EQ(store.id, ItemId::USP_THUNDER);
  EXPECT_EQ(store.ItemPrice_gold, 45);
  store.Button_CloseStore();
  EXPECT_EQ(Working(K::VARIANT), 1);
}

TEST_F(VariantStoreTest, BuyingWithTheExactGoldKeepsTheVariantAfterARestart) {
  // Exactly the price, so a comparison that wanted more than the price would fail here.
  globalVar.gold = 15;
  MenuStore& store = MakeStore();
  store.EnterStore();
  store.Button_PurchaseGold();
  // The second press must neither take the balance below zero nor move the gun on to its second
  // variant.
  store.Button_PurchaseGold();  // a double tap
  EXPECT_EQ(globalVar.gold, 0);
  EXPECT_EQ(Bought(K::VARIANT), 1);
  // After a purchase both tables agree, so closing the store later has no preview to take back.
  EXPECT_EQ(Working(K::VARIANT), 1);
  Restart();
  EXPECT_EQ(globalVar.gold, 0);
  EXPECT_EQ(Bought(K::VARIANT), 1);
}

TEST_F(VariantStoreTest, AGunWithEveryVariantIsOfferedNothingAndKeepsIt) {
  // Variant 2 is the last one for the usp, so there is nothing above it to preview.
  Bought(K::VARIANT) = Working(K::VARIANT) = 2;
  globalVar.gold = 100;
  MenuStore& store = MakeStore();
  store.EnterStore();
  EXPECT_EQ(store.id, ItemId::NONE);
  EXPECT_FALSE(store.Button_Buy->ActiveSelf());
  // The handler is called directly although its button is hidden, because it must itself refuse
  // when there is no item. The 100 gold rule out a refusal for lack of money.
  store.Button_PurchaseGold();
  store.Button_CloseStore();
  EXPECT_EQ(globalVar.gold, 100);
  EXPECT_EQ(Bought(K::VARIANT), 2);
  EXPECT_EQ(Working(K::VARIANT), 2);
}

TEST_F(VariantStoreTest, TooLittleGoldShowsThePopupAndTheOfferStays) {
  // One gold below the price of 15, the closest balance that must still be refused.
  globalVar.gold = 14;
  MenuStore& store = MakeStore();
  store.EnterStore();
  store.Button_PurchaseGold();
  EXPECT_EQ(globalVar.gold, 14);
  EXPECT_EQ(Bought(K::VARIANT), 0);
  EXPECT_EQ(store.id, ItemId::USP_JACKAL);
  EXPECT_TRUE(Centre().Gold->ActiveSelf());
}

// ---- post-fail offer ----

class VariantOfferTest : public UpgradesTest {
 protected:
  // The offer is made when the object is switched on, so gunNum, the levels and the gold must be
  // set before this is called.
  MenuVariantPrompt& MakePrompt() {
    engine::Object& o = engine::Object::Create(std::string(MenuVariantPrompt::kObjectName));
    o.SetActive(false);
    auto& prompt = o.AddComponent<MenuVariantPrompt>();
    prompt.Content = Child(o, "Content");
    prompt.txt_price_gold = Label(o, "price");
    o.SetActive(true);  // created now: the offer is made
    return prompt;
  }
};

TEST_F(VariantOfferTest, BuyingKeepsTheVariantAndDecliningPutsItBack) {
  // Again exactly the price of the second variant, so the second press of the button finds an
  // empty wallet as well as a finished purchase.
  globalVar.gold = 45;
  Bought(K::VARIANT) = Working(K::VARIANT) = 1;
  EXPECT_TRUE(MenuVariantPrompt::HasOffer());
  MenuVariantPrompt& prompt = MakePrompt();
  EXPECT_EQ(Working(K::VARIANT), 2);  // the preview
  EXPECT_EQ(prompt.txt_price_gold->text, "45");
  prompt.Button_Buy();
  prompt.Button_Buy();
  EXPECT_EQ(globalVar.gold, 0);
  Restart();
  EXPECT_EQ(Bought(K::VARIANT), 2);

  // A second gun gives the declined case a fresh start, since the first one now owns its last
  // variant. It starts at zero in both tables, is previewed at 1 and must end at zero again.
  globalVar.gunNum = 1;
  Bought(K::VARIANT, 1) = Working(K::VARIANT, 1) = 0;
  MenuVariantPrompt& declined = MakePrompt();
  EXPECT_EQ(Working(K::VARIANT, 1), 1);
  declined.Button_NoThanks();
  EXPECT_EQ(Working(K::VARIANT, 1), 0);
  EXPECT_EQ(Bought(K::VARIANT, 1), 0);
}

TEST_F(VariantOfferTest, WithNothingToOfferTheButtonsChangeNothing) {
  globalVar.gunNum = 6;  // the cx9 at its first variant has no offer
  globalVar.gold = 100;
  Bought(K::VARIANT, 6) = Working(K::VARIANT, 6) = 1;
  EXPECT_FALSE(MenuVariantPrompt::HasOffer());
  MenuVariantPrompt& prompt = MakePrompt();
  EXPECT_EQ(prompt.txt_price_gold->text, "0");
  // The price reads 0 and the player has 100 gold, so a check of the balance alone would let this
  // through. Neither button may move a level: with no preview made, declining has nothing to undo.
  prompt.Button_Buy();
  prompt.Button_NoThanks();
  EXPECT_EQ(Working(K::VARIANT, 6), 1);
  EXPECT_EQ(Bought(K::VARIANT, 6), 1);
  EXPECT_EQ(globalVar.gold, 100);
}

// ---- skins ----

class SkinsTest : public UpgradesTest {
 protected:
  MenuSkins& MakeSkins() {
    engine::Object& o = engine::Object::Create("MenuSkins");
    auto& skins = o.AddComponent<MenuSkins>();
    skins.Button_Buy = Child(o, "Button_Buy");
    skins.PleaseWait = Child(o, "PleaseWait", false);
    return skins;
  }
  // Returns a reference to the usp's row in globalVar, so states written through it are what the
  // screen reads. The row must exist, because the result of Find is dereferenced unchecked.
  static std::array<SkinStateType, kSkinSlots>& Upper() {
    return *globalVar.skinsUpper.Find(std::string("usp"));
  }
};

TEST_F(SkinsTest, TheRouletteLandsOnTheLastLockedSkinWhichIsSavedWithItsShards) {
  auto& upper = Upper();
  // All skins but one are owned, so the roulette has a single possible result and the test needs
  // no control over its random choice.
  for (auto& s : upper) s = SkinStateType::OWNED;
  upper[0] = SkinStateType::SELECTED;
  upper[13] = SkinStateType::LOCKED;
  globalVar.shards = 3;
  MenuSkins& skins = MakeSkins();
  skins.Button_Upper();
  skins.Button_Buy_NewSkin();
  skins.Button_Buy_NewSkin();  // a second tap while it spins
  EXPECT_TRUE(skins.RouletteRunning());
  EXPECT_TRUE(skins.PleaseWait->ActiveSelf());
  // Half a second is well inside the spin, so the save read next can only have been written when
  // it started.
  Run(0.5f);
  Restart();  // a stop during the spin keeps both the payment and the skin
  EXPECT_EQ(globalVar.shards, 0);
  // Looked up again and not read through upper, since the restart may have replaced the row that
  // reference points to.
  EXPECT_EQ(Upper()[13], SkinStateType::SELECTED);
  EXPECT_EQ(Upper()[0], SkinStateType::OWNED);
  EXPECT_EQ(globalVar.skinUpperIndexes[0], 13);
}

TEST_F(SkinsTest, TheRouletteShowsItsStepsAndStopsOnTheFixedSkin) {
  globalVar.shards = 3;
  MenuSkins& skins = MakeSkins();
  skins.Button_Upper();
  skins.Button_Buy_NewSkin();
  // The number of steps is chosen when the spin starts, from 15 to 59, and the skin follows from
  // it: the remainder after dividing by the number of locked skins is its index. With 20 steps and
  // 7 locked skins, for example, that is index 6.
  const int total = skins.newSkinCountTotal;
  EXPECT_GE(total, 15);
  EXPECT_LT(total, 60);
  const auto& locked = skins.SkinsYouDoNotOwnArray;
  EXPECT_EQ(skins.skinToBeChosen, locked[size_t(total) % locked.size()]);
  Run(3.0f);
  EXPECT_TRUE(skins.RouletteRunning());  // it is still spinning: the steps are seen
  // Skipping only shortens the show. The skin must still be the one fixed at the start, and the
  // price of three shards is not charged a second time.
  skins.TapToSkip();
  Run(0.3f);
  EXPECT_FALSE(skins.RouletteRunning());
  EXPECT_EQ(globalVar.skinUpperIndexes[0], skins.skinToBeChosen);
  EXPECT_EQ(globalVar.shards, 0);
}

TEST_F(SkinsTest, TwoShardsOpenTheShortagePopupAndAFullKindRefuses) {
  // One short of the three shards a skin costs.
  globalVar.shards = 2;
  MenuSkins& skins = MakeSkins();
  skins.Button_Upper();
  skins.Button_Buy_NewSkin();
  EXPECT_FALSE(skins.RouletteRunning());
  EXPECT_TRUE(Centre().Shards->ActiveSelf());
  for (auto& s : Upper()) s = SkinStateType::OWNED;
  Upper()[0] = SkinStateType::SELECTED;
  // Enough shards for three skins, so the refusal can only come from there being nothing left to
  // unlock, and the balance must stay whole.
  globalVar.shards = 9;
  skins.Button_Buy_NewSkin();
  EXPECT_EQ(Centre().txt_simple->text, "You have already unlocked every skin!");
  EXPECT_EQ(globalVar.shards, 9);
}

}  // namespace
}  // namespace game::testing

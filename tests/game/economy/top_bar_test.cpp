// The wallet: refused spends change nothing, gains are counted and totalled, every change is saved at
// once, and the counters count up on real time; the boost meter's text and its refill.
#include "game/economy/top_bar.h"

#include <gtest/gtest.h>

#include "economy_fixture.h"
#include "engine/scene/engine.h"
#include "game/economy/global_operation_manager.h"

namespace game {
namespace {

class TopBarTest : public testing::EconomyTest {
 protected:
  // The balances as the save file holds them.
  std::array<int32_t, 3> Saved() {
    const auto inMemory = std::array{globalVar.money, globalVar.gold, globalVar.shards};
    globalVar.SetDefaults();
    EXPECT_TRUE(globalVar.LoadGame());
    const auto saved = std::array{globalVar.money, globalVar.gold, globalVar.shards};
    globalVar.money = inMemory[0];
    globalVar.gold = inMemory[1];
    globalVar.shards = inMemory[2];
    return saved;
  }
};

TEST_F(TopBarTest, TextsGroupThousandsAndSignGains) {
  EXPECT_EQ(TopBar::CounterText(1234567), "1,234,567");
  EXPECT_EQ(TopBar::CounterText(0), "0");
  EXPECT_EQ(TopBar::CounterText(-5), "0");
  EXPECT_EQ(TopBar::CounterText(999), "999");
  EXPECT_EQ(TopBar::AdderText(-500, false), "-500");
  EXPECT_EQ(TopBar::AdderText(2500, true), "+2,500");
  EXPECT_EQ(TopBar::AdderText(0, false), "");
  EXPECT_EQ(TopBar::AdderText(0, true), "+");
  EXPECT_EQ(TopBar::BoostText(29.98f, 30.0f), "100%");
  EXPECT_EQ(TopBar::BoostText(15.5f, 30.0f), "51.7%");
  EXPECT_EQ(TopBar::BoostText(0.0f, 30.0f), "0%");
}

TEST_F(TopBarTest, AGainIsCountedTotalledSavedAndCountedUp) {
  GlobalOperationManager::StartManageOperations();
  globalVar.operationsDictionary.At(9000).isActive = true;  // "Earn 2000 cash"
  Bar().AddMoney(2500);
  EXPECT_EQ(globalVar.money, 2700);
  EXPECT_EQ(globalVar.money_cumulative, 2500);
  EXPECT_EQ(globalVar.operationsDictionary.At(9000).score, 2500);
  EXPECT_EQ(globalVar.achievementsDictionary.At(9000).score, 2500);
  EXPECT_EQ(Bar().txt_moneyadder->text, "+2,500");
  EXPECT_EQ(Saved()[0], 2700);

  // The count-up runs on real time, also while the game stands still.
  engine::Time::SetScale(0.0f);
  Run(0.5f);
  EXPECT_GT(Bar().moneyText, 200);
  EXPECT_LT(Bar().moneyText, 2700);
  // A second change restarts from the balance before it.
  Bar().AddMoney(-700);
  EXPECT_EQ(Bar().moneyText, 2700);
  EXPECT_EQ(Bar().txt_moneyadder->text, "-700");
  EXPECT_EQ(globalVar.money_cumulative, 2500) << "spending is no gain";
  Run(1.1f);
  EXPECT_EQ(Bar().moneyText, 2000);
  EXPECT_EQ(Bar().txt_Money->text, "2,000");
  EXPECT_EQ(Saved()[0], 2000);
}

TEST_F(TopBarTest, ASpendBelowZeroChangesNothingAndExactlyZeroIsCarriedOut) {
  globalVar.shards = 2;
  Bar().txt_shardsadder->text = "untouched";
  Bar().AddShards(-3);
  EXPECT_EQ(globalVar.shards, 2);
  EXPECT_EQ(Bar().txt_shardsadder->text, "untouched");
  EXPECT_EQ(Saved()[2], 0) << "nothing was saved";

  globalVar.shards = 3;
  Bar().AddShards(-3);
  EXPECT_EQ(globalVar.shards, 0);
  Run(1.1f);
  EXPECT_EQ(Bar().txt_Shards->text, "0");
  EXPECT_EQ(Saved()[2], 0);

  // A gain that would pass the largest balance would wrap to a debt: it stops at the largest one.
  for (auto [balance, gain] : {std::pair{2'147'483'000, 1000}, std::pair{2'147'483'647, 1}}) {
    globalVar.money = balance;
    Bar().AddMoney(gain);
    EXPECT_EQ(globalVar.money, 2'147'483'647) << balance << " + " << gain;
    EXPECT_EQ(Saved()[0], 2'147'483'647);
  }
  Run(1.1f);
  EXPECT_EQ(Bar().txt_Money->text, "2,147,483,647");
}

TEST_F(TopBarTest, ARewardOfTwoCurrenciesIsSavedOnce) {
  int saves = 0;
  engine::SetLogSink([&](engine::LogLevel, std::string_view line) { saves += line == "SAVED GAME ALL"; });
  {
    const TopBar::OneSave save;
    Bar().AddMoney(50);
    Bar().AddShards(1);
    EXPECT_EQ(saves, 0) << "nothing stored before the scope ends";
  }
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(Saved(), (std::array<int32_t, 3>{250, 0, 1}));
}

TEST_F(TopBarTest, ZeroGoldCountsAsAGainAndZeroCashDoesNot) {
  GlobalOperationManager::IncrementGold(60);  // "Shiny Goods" reaches its first tier only
  Bar().AddGold(0);
  EXPECT_EQ(Bar().txt_goldadder->text, "+");
  EXPECT_EQ(globalVar.achievementsDictionary.At(10000).goalsReached, 2) << "the pending tier is announced";

  Bar().AddMoney(0);
  EXPECT_EQ(Bar().txt_moneyadder->text, "");
  EXPECT_EQ(globalVar.achievementsDictionary.At(9000).score, 0);
  EXPECT_EQ(globalVar.money, 200);
}

TEST_F(TopBarTest, EnergyNeverChanges) {
  Bar().AddEnergy(-5);
  Bar().AddEnergy(3);
  EXPECT_EQ(globalVar.energy, 10);
  Bar().UpdateAfterLoading();
  EXPECT_EQ(Bar().txt_Energy->text, "10");
  EXPECT_TRUE(Bar().icon_EnergyUnlimited->ActiveSelf());
  EXPECT_FALSE(Bar().icon_Energy->ActiveSelf());
}

TEST_F(TopBarTest, ShowWaitsForTheFirstPlayAndForTheHideToEnd) {
  EXPECT_TRUE(Bar().isHidden);
  EXPECT_FALSE(Bar().content->Enabled());
  globalVar.tut_first_play = false;
  Bar().Show();
  EXPECT_FALSE(Bar().content->Enabled());

  globalVar.tut_first_play = true;
  Bar().Show();
  EXPECT_TRUE(Bar().content->Enabled());
  Run(0.6f);
  EXPECT_EQ(Bar().rect_top->AnchoredPosition(), Bar().pos_top);

  Bar().Hide();
  Run(0.1f);
  Bar().Show();  // still sliding out: does nothing
  Run(0.4f);
  EXPECT_FALSE(Bar().content->Enabled());
  EXPECT_TRUE(Bar().isHidden);
}

TEST_F(TopBarTest, TheBoostRefillTakesOneGoldAndSavesTheFilledBoostWithIt) {
  globalVar.boost_time_remaining = 10.0f;
  globalVar.boostIncreaseTimestamp = clock->Now();
  Bar().ShowBoostRefill();
  EXPECT_TRUE(Bar().isBoostRefillShowing);
  EXPECT_TRUE(Bar().BoostRefill->ActiveSelf());
  Bar().ShowBoostRefill();  // a second press closes it
  EXPECT_FALSE(Bar().isBoostRefillShowing);
  Run(0.2f);
  EXPECT_FALSE(Bar().BoostRefill->ActiveSelf());
  Bar().ShowBoostRefill();

  // No gold: the shortage popup, and nothing else.
  Bar().Button_BoostRefillGold();
  EXPECT_TRUE(Centre().Gold->ActiveSelf());
  EXPECT_FLOAT_EQ(globalVar.boost_time_remaining, 10.0f);

  globalVar.gold = 2;
  Bar().Button_BoostRefillGold();
  EXPECT_EQ(globalVar.gold, 1);
  EXPECT_FLOAT_EQ(globalVar.boost_time_remaining, 30.0f);
  EXPECT_EQ(Bar().txt_Boost->text, "100%");
  globalVar.SetDefaults();
  ASSERT_TRUE(globalVar.LoadGame());
  EXPECT_EQ(globalVar.gold, 1);
  EXPECT_FLOAT_EQ(globalVar.boost_time_remaining, 30.0f) << "payment and boost in one save";

  // A full boost shows its notice for 2 s instead of the panel.
  Run(0.5f);
  EXPECT_FALSE(Bar().BoostRefill->ActiveSelf());
  Bar().ShowBoostRefill();
  EXPECT_TRUE(Bar().BoostIsFull->ActiveSelf());
  Run(2.3f);
  EXPECT_FALSE(Bar().BoostIsFull->ActiveSelf());
}

TEST_F(TopBarTest, TheMeterRefreshesEverySecondOfGameTime) {
  globalVar.tut_boost = true;
  globalVar.boost_time_remaining = 0.0f;
  globalVar.boostIncreaseTimestamp = clock->Now();
  Bar().UpdateAfterLoading();
  EXPECT_EQ(Bar().txt_Boost->text, "0%");
  EXPECT_TRUE(Bar().BoostTopbar->ActiveSelf());
  clock->Advance(400.0);  // a tenth of a full refill
  Run(1.05f);
  EXPECT_EQ(Bar().txt_Boost->text, "10.0%");
}

}  // namespace
}  // namespace game

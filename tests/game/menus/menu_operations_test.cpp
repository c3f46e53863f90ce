// The operations screen: the cards drawn from the engine, each collect paid once and saved together with
// its mark, the refusals, the achievement tiers and the new day's operations.
#include "game/menus/menu_operations.h"

#include <gtest/gtest.h>

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/time_helpers.h"
#include "game/economy/economy_fixture.h"
#include "game/economy/global_operation_manager.h"

namespace game {
namespace {

using engine::Object;

// Exercises the operations screen on a hand-built object tree: SetUp makes the children that the
// screen looks up by name, and each test then changes operation or achievement data, calls the
// screen and reads back texts, visibility and balances. The data lives in globalVar, where
// GlobalOperationManager says which dictionary keys are active, so Active turns a place on the
// screen into a live record. Complete brings such a record to its goal, after which CollectReward
// can pay it. Reload wipes the state before loading, so a value that was not written to the save
// cannot pass a later check.
class MenuOperationsTest : public testing::EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    Object& o = engine::Object::Create("menuOperations");
    o.AddComponent<engine::UiRect>();
    // The screen starts hidden, so the first test's check that OpenOperations makes it active can
    // fail if opening does nothing.
    o.SetActive(false);
    screen = &o.AddComponent<MenuOperations>();
    screen->menu_daily_operations = Child(o, "daily");
    screen->menu_achievements = Child(o, "achievements");
    Object* cards[] = {&Child(o, "a"), &Child(o, "b"), &Child(o, "c")};
    screen->daily_operation_a = *cards[0];
    screen->daily_operation_b = *cards[1];
    screen->daily_operation_c = *cards[2];
    // The three cards share one layout, and the names must match the paths used by Text and Shown
    // below.
    for (Object* card : cards) {
      for (const char* name : {"TXT_OP", "TXT_TITLE", "NUM_PROGRESS"}) Label(*card, name);
      Bar(*card, "BAR");
      Child(*card, "COMPLETE");
      Label(Child(*card, "REWARD_Money"), "TXT");
      Child(*card, "BTN_COLLECT_Money");
    }
    screen->countdown = Label(o, "countdown");
    Object& all = Child(o, "collect_all_op");
    screen->collect_all_op = all;
    Bar(all, "BAR");
    Label(all, "NUM_PROGRESS");
    screen->collect_all_title = Label(all, "title");
    screen->collect_all_body = Label(all, "body");
    screen->collect_all_number = Label(all, "number");
    screen->collect_all_gold_reward = Child(all, "reward");
    screen->collect_all_button = Child(all, "button");
    screen->collect_all_complete = Child(all, "complete");
    screen->is_new_operations_notification = Child(o, "notice");
    // One card is made for each dictionary entry, in iteration order, so achievement_items[0]
    // belongs to the entry at begin(), which the achievement test relies on.
    for (size_t i = 0; i < globalVar.achievementsDictionary.Size(); ++i) {
      Object& card = Child(o, "achievement");
      Object& inner = Child(card, "INNER_BORDER");
      for (const char* name : {"TXT_TITLE", "TXT_BODY", "TXT_TIER", "TXT_COMPLETED"}) Label(inner, name);
      Object& bar = Bar(inner, "BAR");
      Label(bar, "TXT_BAR");
      Bar(bar, "SLIDER");
      Label(bar, "TXT_COLLECT_NOW");
      Object& reward = Child(inner, "REWARD");
      Label(Child(reward, "CASH"), "REWARD_AMOUNT");
      Label(Child(reward, "GOLD"), "REWARD_AMOUNT");
      Child(reward, "COMPLETE");
      Child(card, "IS_COMPLETE_SHINE");
      screen->achievement_items.push_back(card);
    }
  }
  // Returns the object and not its slider, so that labels and a second bar can be nested under it,
  // as the achievement cards do.
  static Object& Bar(Object& parent, const char* name) {
    Object& bar = Child(parent, name);
    bar.AddComponent<engine::Slider>();
    return bar;
  }
  // The path can descend through children with slashes, as in "REWARD_Money/TXT". It must resolve
  // to an object with a Text, because both lookups are dereferenced directly.
  static std::string Text(Object& card, const char* path) {
    return card.FindChild(path)->GetComponent<engine::Text>()->text;
  }
  static bool Shown(Object& card, const char* path) { return card.FindChild(path)->ActiveSelf(); }
  // Takes a place from 0 to 2, not a dictionary key. The active list is read on each call, so
  // after a new draw the same place gives the new operation's record.
  OperationDataType& Active(int place) {
    return globalVar.operationsDictionary.At(GlobalOperationManager::GetActiveOperations()[size_t(place)]);
  }
  // Sets the operation's count to its goal as play would.
  void Complete(int place) {
    OperationDataType& op = Active(place);
    // Only the remainder is added, so a score of 3 with a goal of 10 gets 7 more and lands on the
    // goal instead of passing it.
    GlobalOperationManager::IncrementOperationTypeIfActive(op.type, op.goal - op.score);
  }
  // A failed ASSERT_TRUE leaves only this helper, not the calling test, and it needs a function
  // that returns void.
  void Reload() {
    globalVar.SetDefaults();
    ASSERT_TRUE(globalVar.LoadGame());
  }

  MenuOperations* screen = nullptr;
};

TEST_F(MenuOperationsTest, ACompleteOperationIsCollectedOnceAndKeptWithItsCash) {
  screen->OpenOperations(true);
  EXPECT_TRUE(screen->GetObject().ActiveSelf());
  EXPECT_TRUE(screen->is_new_operations_notification->ActiveSelf());
  Object& card = *screen->daily_operation_a;
  EXPECT_EQ(Text(card, "TXT_OP"), "OPERATION 1");
  EXPECT_EQ(Text(card, "TXT_TITLE"), Active(0).title);
  EXPECT_FALSE(Shown(card, "BTN_COLLECT_Money"));
  EXPECT_EQ(Text(card, "REWARD_Money/TXT"), "1,000");

  Complete(0);  // the engine asks an open screen to redraw
  EXPECT_TRUE(Shown(card, "BTN_COLLECT_Money"));
  EXPECT_EQ(Text(card, "NUM_PROGRESS"),
            std::to_string(Active(0).goal) + " / " + std::to_string(Active(0).goal));
  // The balance is taken after the goal is reached, so the difference below comes from collecting
  // alone.
  const int money = globalVar.money;
  screen->CollectReward(0);
  screen->CollectReward(0);  // a double tap is refused
  EXPECT_EQ(globalVar.money, money + Active(0).cashReward);
  EXPECT_EQ(Centre().txt_simple->text, "You should never have to press the collect button in the ops tab!");
  EXPECT_TRUE(Shown(card, "COMPLETE"));
  EXPECT_FALSE(Shown(card, "BAR"));
  EXPECT_EQ(card.FindChild("TXT_TITLE")->GetComponent<engine::Text>()->color, MenuOperations::kGrey);
  EXPECT_EQ(screen->collect_all_number->text, "1/3");

  const int paid = globalVar.money;
  Reload();
  // Cash and mark must both survive: cash without the mark could be collected again, and the mark
  // without the cash would lose the reward.
  EXPECT_EQ(globalVar.money, paid);
  EXPECT_TRUE(Active(0).isCollected);
}

TEST_F(MenuOperationsTest, TheDailyMasteryPaysOnceAfterAllThreeAndItsMarkIsSavedWithTheGold) {
  screen->OpenOperations(false);
  // Nothing has been collected yet, so this claim must end in the message and no payment.
  screen->ClaimCollectedAllReward();
  EXPECT_EQ(Centre().txt_simple->text, "Collect the reward from all 3 operations to claim this reward!");
  for (int place = 0; place < 3; ++place) {
    Complete(place);
    screen->CollectReward(place);
  }
  EXPECT_TRUE(screen->collect_all_button->ActiveSelf());
  // Read after the three collects, so that only the mastery reward can change it.
  const int gold = globalVar.gold;
  screen->ClaimCollectedAllReward();
  screen->ClaimCollectedAllReward();
  EXPECT_EQ(globalVar.gold, gold + MenuOperations::kDailyMasteryGold);
  // This is the second claim's message, which shows that the repeat was refused and not just
  // ignored.
  EXPECT_EQ(Centre().txt_simple->text, "You've already collected this reward!");
  EXPECT_TRUE(screen->collect_all_complete->ActiveSelf());
  EXPECT_FALSE(screen->collect_all_op->FindChild("BAR")->ActiveSelf());
  EXPECT_EQ(screen->collect_all_title->color, MenuOperations::kGrey);

  // Stopped right after the claim: the next run knows it was paid.
  Reload();
  EXPECT_TRUE(globalVar.isAllDailiesCollected);
  EXPECT_EQ(globalVar.gold, gold + MenuOperations::kDailyMasteryGold);
}

TEST_F(MenuOperationsTest, ANewDayDrawsNewOperationsBeforeTheCards) {
  // The first set is drawn without opening the screen, so the later OpenOperations is the first
  // call that could notice the new day.
  GlobalOperationManager::StartManageOperations();
  std::vector<int> first = GlobalOperationManager::GetActiveOperations();
  for (int place = 0; place < 3; ++place) {
    Complete(place);
    screen->CollectReward(place);
  }
  // A full day passes exactly one 4 AM whatever hour the clock starts at, and the countdown
  // checked below runs to that hour.
  clock->Advance(24.0 * 3600.0);
  screen->OpenOperations(false);
  const std::vector<int> next = GlobalOperationManager::GetActiveOperations();
  ASSERT_EQ(next.size(), 3u);
  for (int key : next) EXPECT_FALSE(globalVar.operationsDictionary.At(key).isCollected);
  EXPECT_EQ(screen->collect_all_number->text, "0/3");
  // The card must carry the title of the operation now active. Had the cards been drawn before the
  // new set was chosen, the old title could still be here.
  EXPECT_EQ(Text(*screen->daily_operation_a, "TXT_TITLE"), Active(0).title);
  EXPECT_EQ(screen->countdown->text, TimeHelpers::GetHHMMSSTimeUntilNext4AM());
}

TEST_F(MenuOperationsTest, AnAchievementTierIsPaidOnPressAndTheLastTierReadsItsDate) {
  AchievementDataType& a = globalVar.achievementsDictionary.begin()->second;  // "Stage Victory"
  a.score = 60;  // past the first two goals, 10 and 50
  screen->OpenAchievements();
  Object& card = *screen->achievement_items[0];
  EXPECT_TRUE(Shown(card, "INNER_BORDER/BAR/TXT_COLLECT_NOW"));
  EXPECT_TRUE(Shown(card, "IS_COMPLETE_SHINE"));
  // The tier counts collected goals, not reached ones: a score of 60 has passed two goals, yet
  // nothing has been collected.
  EXPECT_EQ(Text(card, "INNER_BORDER/TXT_TIER"), "0/6");
  EXPECT_EQ(Text(card, "INNER_BORDER/TXT_BODY"), "Win 10 stages.");
  const int gold = globalVar.gold;
  // Copied before the press, while the first tier is still the one waiting.
  const int tierGold = a.rewardValues[0];
  screen->OnPressAchievement(0);
  EXPECT_EQ(globalVar.gold, gold + tierGold);
  EXPECT_EQ(Text(card, "INNER_BORDER/TXT_TIER"), "1/6");
  EXPECT_TRUE(Shown(card, "IS_COMPLETE_SHINE"));  // 60 has passed the next goal too
  Run(0.4f);                                      // the card's shake ends
  screen->OnPressAchievement(0);
  EXPECT_FALSE(Shown(card, "IS_COMPLETE_SHINE"));
  Run(0.4f);
  screen->OnPressAchievement(0);  // 60 of 100: only a shake
  EXPECT_EQ(a.goalsCollected, 2);
  Reload();
  EXPECT_EQ(globalVar.achievementsDictionary.begin()->second.goalsCollected, 2);
  // Twice the first tier's gold is expected, so this also depends on the second tier paying the
  // same amount as the first.
  EXPECT_EQ(globalVar.gold, gold + 2 * tierGold);

  // The record is looked up again because Reload has reset and refilled the global state since the
  // earlier reference was taken.
  AchievementDataType& done = globalVar.achievementsDictionary.begin()->second;
  done.goalsCollected = 6;
  done.score = 10000;
  done.isCollectedTimestamp = engine::DateTime::FromCivil(2026, 3, 4, 9, 0);
  // The fields were changed by hand, so the cards have to be redrawn before their texts are read.
  screen->SetAchievementCardData();
  EXPECT_EQ(Text(card, "INNER_BORDER/TXT_TIER"), "6/6");
  EXPECT_FALSE(Shown(card, "INNER_BORDER/BAR"));
  EXPECT_EQ(Text(card, "INNER_BORDER/TXT_COMPLETED"), "Completed on March 04, 2026");
  const int before = globalVar.gold;
  screen->OnPressAchievement(0);
  EXPECT_EQ(globalVar.gold, before);
}

}  // namespace
}  // namespace game

// The daily calendar on the device clock: one claim a day through the eight days and round again, across a
// month's end and the 04:00 reset, a clock set back, a double tap, a restart, and the manager's payouts.
#include "game/economy/daily_rewards.h"

#include <gtest/gtest.h>

#include "economy_fixture.h"
#include "engine/storage/preferences.h"
#include "game/core/time_helpers.h"

namespace game {
namespace {

constexpr double kHour = 3600.0;

class DailyRewardsTest : public testing::EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    engine::Object& o = engine::Object::Create("DailyRewards");
    o.SetActive(false);
    calendar = &o.AddComponent<DailyRewardCalendar>();
    for (int day = 1; day <= DailyRewardCalendar::kDays; ++day)
      calendar->rewards.push_back({"cash", day * 100});
    manager = &o.AddComponent<DailyRewardsManager>();
    o.SetActive(true);
  }
  struct Balances {
    int money, gold, shards;
    bool operator==(const Balances&) const = default;
  };
  static Balances Now() { return {globalVar.money, globalVar.gold, globalVar.shards}; }
  void Later(double hours) { clock->Advance(hours * kHour); }

  DailyRewardCalendar* calendar = nullptr;
  DailyRewardsManager* manager = nullptr;
};

TEST_F(DailyRewardsTest, EachDayPaysItsRewardOnceAndTheNinthStartsAgain) {
  clock->Set(engine::DateTime::FromCivil(2026, 1, 28, 3, 30));  // before a 04:00, days before a month's end
  struct Day {
    int money, gold, shards;
  };
  constexpr Day kExpected[] = {{250, 0, 0}, {0, 0, 3},    {0, 3, 0},  {1000, 0, 0}, {0, 0, 10},
                               {0, 6, 0},   {2000, 0, 0}, {0, 10, 0}, {250, 0, 0}};
  for (const Day& gain : kExpected) {
    const Balances before = Now();
    ASSERT_TRUE(manager->IsDailyRewardAvailableConsideringTime());
    calendar->ClaimPrize();
    calendar->ClaimPrize();  // a double tap pays once
    EXPECT_EQ(Now(),
              (Balances{before.money + gain.money, before.gold + gain.gold, before.shards + gain.shards}))
        << "day " << calendar->LastClaimedDay();
    EXPECT_FALSE(manager->IsDailyRewardAvailableConsideringTime());
    Later(23.5);
    EXPECT_FALSE(manager->IsDailyRewardAvailableConsideringTime());  // 04:00 has passed, a day has not
    Later(1.0);
  }
  EXPECT_EQ(LocalNow().Month(), 2);
  EXPECT_EQ(calendar->LastClaimedDay(), 1);
  // What the claims paid was saved with them.
  const Balances paid = Now();
  globalVar.SetDefaults();
  ASSERT_TRUE(globalVar.LoadGame());
  EXPECT_EQ(Now(), paid);
}

TEST_F(DailyRewardsTest, AClockSetBackOffersNothingAndAClaimSurvivesARestart) {
  calendar->ClaimPrize();
  const int money = globalVar.money;
  clock->Advance(-3.0 * 24.0 * kHour);
  EXPECT_FALSE(manager->IsDailyRewardAvailableConsideringTime());
  calendar->ClaimPrize();
  EXPECT_EQ(globalVar.money, money);
  EXPECT_GT(manager->GetTimeUntilReward(), 24.0 * kHour);

  // The calendar of the next run reads the claim back.
  clock->Advance(3.0 * 24.0 * kHour + 2.0 * kHour);
  calendar->lastRewardTime = {};
  calendar->Load();
  DailyRewardCalendar& next = *calendar;
  EXPECT_FALSE(next.IsRewardAvailableByTime());
  EXPECT_EQ(next.LastClaimedDay(), 1);
  EXPECT_NEAR(next.GetSecondsUntilReward(), 22.0 * kHour, 1.0);
  clock->Advance(23.0 * kHour);
  EXPECT_TRUE(next.IsRewardAvailableByTime());
  EXPECT_EQ(next.availableReward, 2);
  // A day missed starts the calendar again.
  clock->Advance(48.0 * kHour);
  EXPECT_EQ(next.NextDay(), 1);
}

TEST_F(DailyRewardsTest, TheWaitRunsFromTheLastClaim) {
  calendar->lastRewardTime = LocalNow().AddHours(-1.0);
  EXPECT_NEAR(manager->GetTimeUntilReward(), 23.0 * kHour, 1.0);
  calendar->lastRewardTime = LocalNow().AddHours(-25.0);
  EXPECT_NEAR(manager->GetTimeUntilReward(), -1.0 * kHour, 1.0);
  calendar->debugSeconds = 2.0 * kHour;  // the developer's shift of the calendar's now
  EXPECT_NEAR(manager->GetTimeUntilReward(), -3.0 * kHour, 1.0);
}

TEST_F(DailyRewardsTest, TheManagerPaysAClaimedDayAndSumsItsRecordButIgnoresOtherDays) {
  engine::Preferences& prefs = engine::StoredPreferences();
  manager->OnClaimPrizeDailyRewards(5);
  EXPECT_EQ(globalVar.shards, 10);
  EXPECT_EQ(globalVar.shards_cumulative, 10);
  EXPECT_EQ(prefs.GetInt(DailyRewardsManager::kRewardSumKey), 500);

  const Balances before = Now();
  for (int day : {0, 9, -3}) manager->OnClaimPrizeDailyRewards(day);
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(prefs.GetInt(DailyRewardsManager::kRewardSumKey), 500);
  EXPECT_EQ(errors.size(), 3u);
  errors.clear();
}

TEST_F(DailyRewardsTest, TheShotTargetMarkAndTheResetFollowTheClaims) {
  manager->SetIsShotTargetToday();  // no claim ever stored: available
  EXPECT_TRUE(manager->IsDailyRewardShotTargetComplete());
  calendar->ClaimPrize();
  manager->SetIsShotTargetToday();
  EXPECT_FALSE(manager->IsDailyRewardShotTargetComplete());

  manager->ResetDailyRewardsContent();
  engine::Preferences& prefs = engine::StoredPreferences();
  EXPECT_FALSE(prefs.HasKey(calendar->Key(DailyRewardCalendar::kLastRewardKey)));
  EXPECT_FALSE(prefs.HasKey(calendar->Key(DailyRewardCalendar::kLastRewardTimeKey)));
  EXPECT_FALSE(prefs.HasKey(DailyRewardsManager::IS_SHOT_TARGET_TODAY));
  EXPECT_TRUE(manager->IsDailyRewardAvailableConsideringTime());
  EXPECT_EQ(calendar->NextDay(), 1);
}

}  // namespace
}  // namespace game

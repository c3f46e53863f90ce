// The time rules against the local clock, with the daily reset compared to the most recent 04:00.
#include "game/core/time_helpers.h"

#include <gtest/gtest.h>

#include "state_fixture.h"

namespace game {
namespace {

using engine::DateTime;

// Days are in March 2026, the month the fixture's clock starts in; day 14 is its first day.
DateTime At(int day, int hour, int minute = 0, int second = 0) {
  return DateTime::FromCivil(2026, 3, day, hour, minute, second);
}

class TimeHelpersTest : public testing::StateTest {
 protected:
  void Now(DateTime t) { clock->Set(t); }
};

TEST_F(TimeHelpersTest, ResetChecksFindEveryResetThatHasPassed) {
  struct Case {
    DateTime stamp, now;
    bool past;
  };
  // A stamp is past when it lies before the latest 04:00 at `now`. On the 14th at 03:00 that reset
  // is still the 13th's, so a stamp of 23:00 on the 13th holds until 04:00. A stamp of exactly
  // 04:00 belongs to the new day.
  const Case cases[] = {
      {At(14, 3, 59), At(14, 4, 0), true},
      {At(14, 4, 0), At(14, 23, 59), false},
      {At(13, 23, 0), At(14, 3, 0), false},
      {At(13, 23, 0), At(14, 4, 0), true},
      // Yesterday's 04:00 lies between: a reset has passed although not 24 hours have.
      {At(13, 3, 30), At(14, 3, 0), true},
      {At(12, 12, 0), At(14, 3, 59), true},
      {At(14, 5, 0), At(15, 3, 59), false},
      {At(14, 5, 0), At(15, 4, 0), true},
  };
  for (const Case& c : cases) {
    Now(c.now);
    SCOPED_TRACE(c.stamp.ToString() + " at " + c.now.ToString());
    EXPECT_EQ(TimeHelpers::IsTimestampPast4AmReset(c.stamp), c.past);
    EXPECT_EQ(TimeHelpers::IsCollectedTimestampExpiredPast4AM(c.stamp), c.past);
  }
}

TEST_F(TimeHelpersTest, CountdownsAndDaysSinceAStamp) {
  Now(At(14, 3, 0));
  EXPECT_EQ(TimeHelpers::GetHHMMSSTimeUntilNext4AM(), "01:00:00");
  // On the reset itself the countdown reads zero, not 24 hours; the full day starts to run one
  // second later.
  Now(At(14, 4, 0));
  EXPECT_EQ(TimeHelpers::GetHHMMSSTimeUntilNext4AM(), "00:00:00");
  Now(At(14, 4, 0, 1));
  EXPECT_EQ(TimeHelpers::GetHHMMSSTimeUntilNext4AM(), "23:59:59");

  // 10:00 plus four hours is 14:00, one minute away. The stamp a day later expires in 24 hours and
  // one minute, and the text keeps only the minute.
  Now(At(14, 13, 59));
  EXPECT_EQ(TimeHelpers::GetHHMMSSTimeUntil4HourExpiry(At(14, 10)), "00:01:00");
  EXPECT_EQ(TimeHelpers::GetHHMMSSTimeUntil4HourExpiry(At(15, 10)), "00:01:00") << "whole days are dropped";
  // Exactly four hours is not yet old; a single clock tick more is.
  Now(At(14, 14, 0));
  EXPECT_FALSE(TimeHelpers::IsTimestamp4HoursOld(At(14, 10)));
  clock->Set({At(14, 14).ticks + 1});
  EXPECT_TRUE(TimeHelpers::IsTimestamp4HoursOld(At(14, 10)));

  // The count depends on the date of `now`, not its hour: it fits the number of 04:00 marks from
  // the stamp through today's, even while today's is still ahead. From 03:00 on the 13th those are
  // two, from 05:00 one.
  for (int hour : {0, 3, 12, 23}) {
    Now(At(14, hour));
    EXPECT_EQ(TimeHelpers::GetDaysPastSinceTimestamp(At(14, 5)), 0);
    EXPECT_EQ(TimeHelpers::GetDaysPastSinceTimestamp(At(14, 3)), 1);
    EXPECT_EQ(TimeHelpers::GetDaysPastSinceTimestamp(At(13, 5)), 1);
    EXPECT_EQ(TimeHelpers::GetDaysPastSinceTimestamp(At(13, 3)), 2);
  }
  Now(At(14, 12));
  EXPECT_FLOAT_EQ(TimeHelpers::GetSecondsPastSinceTimestamp(At(14, 11)), 3600.0f);
  // A stamp in the future gives zero, not negative seconds.
  EXPECT_FLOAT_EQ(TimeHelpers::GetSecondsPastSinceTimestamp(At(14, 13)), 0.0f);
}

TEST_F(TimeHelpersTest, BoostRefillsWithRealTimeUpToItsCapacity) {
  Now(At(14, 12));
  globalVar.boostIncreaseTimestamp = At(14, 12);
  globalVar.boost_time_remaining = 10.0f;
  // 400 seconds add 3, from 10 to 13.
  clock->Advance(400);
  TimeHelpers::UpdateBoostValue();
  EXPECT_FLOAT_EQ(globalVar.boost_time_remaining, 13.0f);
  TimeHelpers::UpdateBoostValue();
  EXPECT_FLOAT_EQ(globalVar.boost_time_remaining, 13.0f) << "the same instant adds nothing";
  // A clock set back takes nothing away, but the stamp follows it to the earlier time, so later
  // refills count from there.
  clock->Advance(-3600);
  TimeHelpers::UpdateBoostValue();
  EXPECT_FLOAT_EQ(globalVar.boost_time_remaining, 13.0f);
  EXPECT_EQ(globalVar.boostIncreaseTimestamp, clock->Now());
  // At 3 per 400 seconds this wait would add 750, so the capacity decides the value.
  clock->Advance(100000);
  TimeHelpers::UpdateBoostValue();
  EXPECT_FLOAT_EQ(globalVar.boost_time_remaining, globalVar.BOOST_MAX_TIME);
}

TEST_F(TimeHelpersTest, EnduranceOpensFourHoursAfterItsLastStart) {
  EXPECT_TRUE(TimeHelpers::IsEnduranceModeAvailable()) << "the yesterday default";
  globalVar.lastEndurancePlayedTimestamp = At(14, 10);
  Now(At(14, 12, 30));
  EXPECT_FALSE(TimeHelpers::IsEnduranceModeAvailable());
  EXPECT_EQ(TimeHelpers::GetHHMMSSTimeUntil4HourExpiry(globalVar.lastEndurancePlayedTimestamp), "01:30:00");
  // One second over, since the four-hour check is still false at 14:00:00 sharp.
  Now(At(14, 14, 0, 1));
  EXPECT_TRUE(TimeHelpers::IsEnduranceModeAvailable());
}

TEST_F(TimeHelpersTest, PlayTimeCategories) {
  // Whole minutes count singly at first, then in steps of 15 rounded down: 29 minutes give 15, 44
  // give 30, 599 give 585. 600 is the ceiling. The last value, near the largest float, needs the
  // limit applied before any conversion to int, where it would not fit.
  const std::pair<float, int> cases[] = {{59, 0},       {60, 1},         {14 * 60, 14},    {29 * 60, 15},
                                         {44 * 60, 30}, {599 * 60, 585}, {1e4f * 60, 600}, {3e38f, 600}};
  for (auto [seconds, category] : cases) {
    globalVar.totalPlayTime = seconds;
    EXPECT_EQ(TimeHelpers::GetTotalTimePlayedCategory(), category) << seconds;
  }
}

}  // namespace
}  // namespace game

/*
 * Turns stored stamps into yes/no answers, counts and countdown texts by measuring them against
 * LocalNow. The reset checks rest on LastReset, and both countdowns end in FormatHHMMSS. Only
 * UpdateBoostValue writes state: it moves the boost stamp and meter in globalVar, which the
 * endurance and play-time queries merely read.
 */
#include "game/core/time_helpers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/scene/engine.h"
#include "game/core/global_var.h"

namespace game {
namespace {

constexpr int64_t kSecondsPerDay = 86'400;
constexpr int kMinutesPerQuarter = 15;
constexpr int kMaxPlayTimeCategory = 600;

}  // namespace

engine::DateTime LocalNow() { return engine::Engine::Get().GetClock().Now(); }

// At 02:00 on the 10th, today's 04:00 is still ahead, so the result is 04:00 on the 9th; at
// exactly 04:00 it is already today's.
engine::DateTime TimeHelpers::LastReset(engine::DateTime now) {
  const engine::DateTime today = now.Date().AddHours(kResetHour);
  return now < today ? today.AddDays(-1) : today;
}

// A reset has passed when the stamp lies before the most recent 04:00; before 04:00 that is yesterday's.
bool TimeHelpers::IsTimestampPast4AmReset(engine::DateTime timestamp) {
  return timestamp < LastReset(LocalNow());
}

std::string TimeHelpers::GetHHMMSSTimeUntilNext4AM() {
  engine::DateTime target = LocalNow().Date().AddHours(kResetHour);
  if (target < LocalNow()) target = target.AddDays(1);
  return FormatHHMMSS(engine::SecondsBetween(LocalNow(), target));
}

bool TimeHelpers::IsCollectedTimestampExpiredPast4AM(engine::DateTime timestamp) {
  return IsTimestampPast4AmReset(timestamp);
}

int TimeHelpers::GetDaysPastSinceTimestamp(engine::DateTime timestamp) {
  const engine::DateTime reset = LocalNow().Date().AddHours(kResetHour);
  if (reset < timestamp) return 0;
  // The division drops part days: a stamp from yesterday 05:00 lies 23 hours before today's 04:00,
  // giving 0 + 1 = 1.
  return static_cast<int>((reset.ticks - timestamp.ticks) / engine::DateTime::kTicksPerDay) + 1;
}

float TimeHelpers::GetSecondsPastSinceTimestamp(engine::DateTime timestamp) {
  const engine::DateTime now = LocalNow();
  return now < timestamp ? 0.0f : static_cast<float>(engine::SecondsBetween(timestamp, now));
}

bool TimeHelpers::IsTimestamp4HoursOld(engine::DateTime timestamp) {
  return timestamp < LocalNow().AddHours(-kWindowHours);
}

std::string TimeHelpers::GetHHMMSSTimeUntil4HourExpiry(engine::DateTime timestamp) {
  // Moving now back four hours makes the gap to the stamp the time left: at 12:30, a 10:00 stamp
  // is measured from 08:30 and gives 01:30:00.
  return FormatHHMMSS(engine::SecondsBetween(LocalNow().AddHours(-kWindowHours), timestamp));
}

void TimeHelpers::UpdateBoostValue() {
  const engine::DateTime now = LocalNow();
  const double elapsedMs =
      std::max(0.0, engine::SecondsBetween(globalVar.boostIncreaseTimestamp, now) * 1000.0);
  // The stamp moves on even when no time is gained, so no interval is credited twice and a clock
  // set back adds nothing.
  globalVar.boostIncreaseTimestamp = now;
  const float gain = static_cast<float>(elapsedMs / kRefillDivisor) *
                     (globalVar.BOOST_MAX_TIME / static_cast<float>(kRefillDivisor));
  globalVar.boost_time_remaining = std::min(globalVar.boost_time_remaining + gain, globalVar.BOOST_MAX_TIME);
}

bool TimeHelpers::IsEnduranceModeAvailable() {
  return IsTimestamp4HoursOld(globalVar.lastEndurancePlayedTimestamp);
}

int TimeHelpers::GetTotalTimePlayedCategory() {
  // Far beyond the last category the count stops, so that no play time overflows the whole minutes.
  constexpr double kCountedSeconds = 60.0 * kMaxPlayTimeCategory * 2;
  const double seconds = globalVar.totalPlayTime;
  // The negated test also sends NaN here, before the cast to int.
  if (!(seconds >= 60.0)) return 0;
  const int minutes = static_cast<int>(std::min(seconds, kCountedSeconds)) / 60;
  if (minutes <= kMinutesPerQuarter) return minutes;
  // Integer division rounds down to a quarter hour: 47 minutes become 15 * 3 = 45.
  return std::min(kMinutesPerQuarter * (minutes / kMinutesPerQuarter), kMaxPlayTimeCategory);
}

std::string TimeHelpers::FormatHHMMSS(double seconds) {
  const int64_t whole = std::llabs(static_cast<int64_t>(std::trunc(seconds)));
  // 90061.9 seconds are cut to 90061, leave 3661 within the day and print as 01:01:01.
  const int64_t inDay = whole % kSecondsPerDay;
  return fmt::format("{:02}:{:02}:{:02}", inDay / 3600, (inDay / 60) % 60, inDay % 60);
}

}  // namespace game

#pragma once
// Rules over local date-times: the daily reset at 04:00, four-hour windows, countdown texts, days since a
// stamp, the boost meter's refill and the endurance run's availability. Every rule reads the engine's
// clock; date-times are compared by their wall-clock values.
#include <string>

#include "engine/base/clock.h"

namespace game {

// The device's local time, from the running engine's clock.
engine::DateTime LocalNow();

struct TimeHelpers {
  static constexpr int kResetHour = 4;              // the daily reset, 04:00 local time
  static constexpr double kWindowHours = 4.0;       // offers and the endurance run wait this long
  static constexpr double kRefillDivisor = 2000.0;  // an empty boost meter fills in 4,000 s

  // The most recent 04:00 at or before `now`.
  static engine::DateTime LastReset(engine::DateTime now);
  // A 04:00 reset has passed since the stamp.
  static bool IsTimestampPast4AmReset(engine::DateTime timestamp);
  // The time left until the next 04:00, as hh:mm:ss.
  static std::string GetHHMMSSTimeUntilNext4AM();
  // A collected operation stamped then has expired at a 04:00 reset since.
  static bool IsCollectedTimestampExpiredPast4AM(engine::DateTime timestamp);
  // Days from the stamp to today's 04:00, plus one; 0 when the stamp is after today's 04:00.
  static int GetDaysPastSinceTimestamp(engine::DateTime timestamp);
  // Seconds since the stamp; 0 for a stamp in the future.
  static float GetSecondsPastSinceTimestamp(engine::DateTime timestamp);
  // The stamp is more than four hours old.
  static bool IsTimestamp4HoursOld(engine::DateTime timestamp);
  // The time left until the stamp is four hours old, as hh:mm:ss.
  static std::string GetHHMMSSTimeUntil4HourExpiry(engine::DateTime timestamp);
  // Refills the boost meter for the real time since it last ran, up to its capacity.
  static void UpdateBoostValue();
  // The endurance run is open: its last start is four hours old.
  static bool IsEnduranceModeAvailable();
  // Whole minutes of total play time up to 15, then by quarter hours, at most 600.
  static int GetTotalTimePlayedCategory();
  // A span of whole seconds as hh:mm:ss; whole days are dropped and the sign is not written.
  static std::string FormatHHMMSS(double seconds);
};

}  // namespace game

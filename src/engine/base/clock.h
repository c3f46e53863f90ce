#pragma once
// Local wall-clock date-times and the injected device clock.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// A local date-time in 100-nanosecond ticks since 0001-01-01 00:00, compared without time zones.
struct DateTime {
  int64_t ticks = 0;

  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;

  // From a calendar date and time of day; out-of-range fields roll over as a calendar would.
  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  // Parses "YYYY-MM-DD", "YYYY-MM-DD HH:MM" or "YYYY-MM-DDTHH:MM:SS"; false when it is none of these.
  static bool Parse(const std::string& text, DateTime& out);

  int Year() const;
  int Month() const;  // 1..12
  int Day() const;    // 1..31
  int Hour() const;
  int Minute() const;
  int Second() const;
  int DayOfWeek() const;        // 0 Sunday .. 6 Saturday
  DateTime Date() const;        // the same day at 00:00
  double TotalSeconds() const;  // seconds since the epoch of the ticks

  DateTime AddSeconds(double s) const { return {ticks + static_cast<int64_t>(s * kTicksPerSecond)}; }
  DateTime AddDays(double d) const { return AddSeconds(d * 86'400.0); }
  DateTime AddHours(double h) const { return AddSeconds(h * 3'600.0); }
  std::string ToString() const;  // "YYYY-MM-DD HH:MM:SS"

  // NOLINTNEXTLINE(modernize-use-nullptr): the check misreads a defaulted three-way comparison
  friend constexpr auto operator<=>(DateTime, DateTime) = default;
};

// Seconds from a to b (negative when b is earlier).
inline double SecondsBetween(DateTime a, DateTime b) {
  return static_cast<double>(b.ticks - a.ticks) / DateTime::kTicksPerSecond;
}
int DaysInMonth(int year, int month);

// The device's local clock. The engine reads it only through this interface, so tests and drivers can set it.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;  // local wall-clock time
};

// The machine's own local time.
class SystemClock final : public Clock {
 public:
  DateTime Now() const override;
};

// A clock that stands still unless set or advanced; drivers advance it with game time.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(DateTime start) : now_(start) {}
  DateTime Now() const override { return now_; }
  void Set(DateTime t) { now_ = t; }
  void Advance(double seconds) { now_ = now_.AddSeconds(seconds); }

 private:
  DateTime now_;
};

}  // namespace engine

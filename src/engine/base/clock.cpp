/*
 * Converts between calendar fields and a count of ticks, using whole days as the middle step.
 * FromCivil goes from fields to days to ticks, and the accessors go back by floor division, so
 * Year, Month and Day each repeat the conversion. Parse checks its ranges before it calls
 * FromCivil, which would roll bad fields over instead of refusing them.
 */
#include "engine/base/clock.h"

#include <cstdio>
#include <ctime>

namespace engine {
namespace {

// Days from 0001-01-01 to a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Years are counted from March, so January and February belong to the year before and the leap
  // day comes last.
  y -= m <= 2;
  // An era is 400 years or 146097 days, after which the calendar repeats. The - 399 rounds down
  // for negative years.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468 + 719162;  // 719162: days from 0001-01-01 to 1970-01-01
}

struct Civil {
  int year, month, day;
};

Civil CivilFromDays(int64_t days) {
  int64_t z = days - 719162 + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes out the leap days gathered so far, so that dividing by 365 gives the year of the era,
  // 0..399.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = yoe + era * 400;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp + (mp < 10 ? 3 : -9);
  return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// Plain division rounds towards zero, which would put tick -1 in day 0; this gives day -1.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
  // Normalise the month first so that month 13 is January of the next year.
  int64_t m0 = month - 1;
  int64_t y = year + FloorDiv(m0, 12);
  m0 -= FloorDiv(m0, 12) * 12;
  // The day is an offset from the first of the month, so 32 January is 1 February and day 0 is the
  // last day of the month before.
  const int64_t days = DaysFromCivil(y, m0 + 1, 1) + (day - 1);
  const int64_t secs = days * 86'400 + int64_t(hour) * 3'600 + int64_t(minute) * 60 + second;
  return {secs * kTicksPerSecond};
}

bool DateTime::Parse(const std::string& text, DateTime& out) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  char sep = 0;
  const int n = std::sscanf(text.c_str(), "%d-%d-%d%c%d:%d:%d", &y, &mo, &d, &sep, &h, &mi, &s);
  // 3 fields are a date alone, 6 lack the seconds, which stay 0, and 7 are complete. A time cut
  // off after the hour gives 5 and is refused. `out` is written only on success.
  if (n != 3 && n != 6 && n != 7) return false;
  if (n > 3 && sep != ' ' && sep != 'T') return false;
  if (mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 ||
      s > 59)
    return false;
  out = FromCivil(y, mo, d, h, mi, s);
  return true;
}

int DateTime::Year() const { return CivilFromDays(FloorDiv(ticks, kTicksPerDay)).year; }
int DateTime::Month() const { return CivilFromDays(FloorDiv(ticks, kTicksPerDay)).month; }
int DateTime::Day() const { return CivilFromDays(FloorDiv(ticks, kTicksPerDay)).day; }
int DateTime::Hour() const {
  return static_cast<int>((ticks - FloorDiv(ticks, kTicksPerDay) * kTicksPerDay) / (kTicksPerSecond * 3600));
}
int DateTime::Minute() const { return static_cast<int>(FloorDiv(ticks, kTicksPerSecond * 60) % 60); }
int DateTime::Second() const { return static_cast<int>(FloorDiv(ticks, kTicksPerSecond) % 60); }
int DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  const int64_t days = FloorDiv(ticks, kTicksPerDay);
  // Day 0 gives 1, Monday. The second modulo brings days before it into 0..6: day -2 gives -1,
  // then 6, Saturday.
  return static_cast<int>(((days + 1) % 7 + 7) % 7);
}
DateTime DateTime::Date() const { return {FloorDiv(ticks, kTicksPerDay) * kTicksPerDay}; }
// Present-day tick counts are beyond what a double holds exactly, so the result is good to some
// microseconds, not to one tick.
double DateTime::TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }

std::string DateTime::ToString() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(),
                Second());
  return buf;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // 0 days means no such month.
  if (month < 1 || month > 12) return 0;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

DateTime SystemClock::Now() const {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  const time_t secs = ts.tv_sec;
  tm local{};
  localtime_r(&secs, &local);
  // The fields and the fraction added below come from the same reading, so they cannot disagree.
  // Local time can step back, as when daylight saving ends.
  DateTime t = DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                   local.tm_min, local.tm_sec);
  t.ticks += ts.tv_nsec / 100;
  return t;
}

}  // namespace engine

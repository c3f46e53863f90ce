/*
 * Builds the typed values of a save image and reads them back. The factories start from a null
 * value and fill the field that matches its kind; the typed reads test that kind before they write
 * `out`. Lists and maps share items_, and a map adds keys_, which must keep the same length and
 * order. A date-time has no kind of its own but travels as text, so FormatSaveTime and
 * ParseSaveTime must agree on the spelling.
 */
#include "engine/storage/save_value.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

SaveValue SaveValue::Bool(bool b) {
  SaveValue v;
  v.kind_ = Kind::Bool;
  v.bool_ = b;
  return v;
}

SaveValue SaveValue::Int(int64_t i) {
  SaveValue v;
  v.kind_ = Kind::Int;
  v.int_ = i;
  return v;
}

SaveValue SaveValue::Float(double f) {
  SaveValue v;
  v.kind_ = Kind::Float;
  v.float_ = f;
  return v;
}

SaveValue SaveValue::Text(std::string text) {
  SaveValue v;
  v.kind_ = Kind::Text;
  v.text_ = std::move(text);
  return v;
}

SaveValue SaveValue::Time(DateTime t) { return Text(FormatSaveTime(t)); }

SaveValue SaveValue::List() {
  SaveValue v;
  v.kind_ = Kind::List;
  return v;
}

SaveValue SaveValue::Map() {
  SaveValue v;
  v.kind_ = Kind::Map;
  return v;
}

bool SaveValue::Get(bool& out) const {
  if (kind_ != Kind::Bool) return false;
  out = bool_;
  return true;
}

bool SaveValue::Get(int64_t& out) const {
  if (kind_ != Kind::Int) return false;
  out = int_;
  return true;
}

// The range is tested before narrowing: 2147483648 reads as false instead of wrapping.
bool SaveValue::Get(int32_t& out) const {
  if (kind_ != Kind::Int || int_ < std::numeric_limits<int32_t>::min() ||
      int_ > std::numeric_limits<int32_t>::max())
    return false;
  out = static_cast<int32_t>(int_);
  return true;
}

// Integers are accepted too, rounded where they pass 2^53; a Float does not read as an integer in
// return.
bool SaveValue::Get(double& out) const {
  if (kind_ == Kind::Int) {
    out = static_cast<double>(int_);
    return true;
  }
  if (kind_ != Kind::Float) return false;
  out = float_;
  return true;
}

bool SaveValue::Get(float& out) const {
  double d = 0.0;
  // The limit is tested before the cast, so 1e39 and infinity read as false.
  if (!Get(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(d);
  return true;
}

bool SaveValue::Get(std::string& out) const {
  if (kind_ != Kind::Text) return false;
  out = text_;
  return true;
}

bool SaveValue::Get(DateTime& out) const { return kind_ == Kind::Text && ParseSaveTime(text_, out); }

// A value of another kind loses what it held and becomes an empty list first.
void SaveValue::Add(SaveValue value) {
  if (kind_ != Kind::List) *this = List();
  items_.push_back(std::move(value));
}

void SaveValue::Set(std::string_view key, SaveValue value) {
  if (kind_ != Kind::Map) *this = Map();
  for (size_t i = 0; i < keys_.size(); ++i) {
    if (keys_[i] == key) {
      items_[i] = std::move(value);
      return;
    }
  }
  keys_.emplace_back(key);
  items_.push_back(std::move(value));
}

// A key given twice is kept twice, and Find and Set then reach only the first.
void SaveValue::AddNew(std::string_view key, SaveValue value) {
  if (kind_ != Kind::Map) *this = Map();
  keys_.emplace_back(key);
  items_.push_back(std::move(value));
}

// Call this once the value is a list or map: on a null value the first Add or Set puts a fresh one
// in its place, and the room is lost.
void SaveValue::Reserve(size_t count) {
  if (kind_ == Kind::Map) keys_.reserve(count);
  items_.reserve(count);
}

const SaveValue* SaveValue::Find(std::string_view key) const {
  if (kind_ != Kind::Map) return nullptr;
  for (size_t i = 0; i < keys_.size(); ++i)
    if (keys_[i] == key) return &items_[i];
  return nullptr;
}

std::string FormatSaveTime(DateTime t) {
  // The remainder of a negative tick count is negative; this turns -1 into kTicksPerSecond - 1.
  const int64_t fraction =
      ((t.ticks % DateTime::kTicksPerSecond) + DateTime::kTicksPerSecond) % DateTime::kTicksPerSecond;
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", t.Year(), t.Month(), t.Day(), t.Hour(),
                     t.Minute(), t.Second(), fraction);
}

namespace {

// Reads exactly `width` decimal digits at `pos`.
bool Digits(std::string_view text, size_t pos, size_t width, int64_t& out) {
  if (pos + width > text.size()) return false;
  // from_chars alone would read "1x" as 1, so each character is tested first.
  for (size_t i = pos; i < pos + width; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  std::from_chars(text.data() + pos, text.data() + pos + width, out);
  return true;
}

}  // namespace

bool ParseSaveTime(std::string_view text, DateTime& out) {
  // YYYY-MM-DDTHH:MM:SS.fffffff
  constexpr size_t kLength = 27;
  if (text.size() != kLength || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':' || text[19] != '.')
    return false;
  int64_t year, month, day, hour, minute, second, fraction;
  if (!Digits(text, 0, 4, year) || !Digits(text, 5, 2, month) || !Digits(text, 8, 2, day) ||
      !Digits(text, 11, 2, hour) || !Digits(text, 14, 2, minute) || !Digits(text, 17, 2, second) ||
      !Digits(text, 20, 7, fraction))
    return false;
  // The month is checked before DaysInMonth is asked about it.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(int(year), int(month)) ||
      hour > 23 || minute > 59 || second > 59)
    return false;
  // `out` is written only after every check has passed. The fraction counts ticks: .0000005 adds
  // 5.
  out = DateTime::FromCivil(int(year), int(month), int(day), int(hour), int(minute), int(second));
  out.ticks += fraction;
  return true;
}

}  // namespace engine

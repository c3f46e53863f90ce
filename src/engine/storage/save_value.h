#pragma once
// A typed value of a save file: a flag, a number, a text, a list or a map of named values in the order
// they were added. Readers ask for the type they expect; a value of another type reads as false.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/clock.h"

namespace engine {

class SaveValue {
 public:
  enum class Kind { Null, Bool, Int, Float, Text, List, Map };

  SaveValue() = default;  // null
  static SaveValue Bool(bool b);
  static SaveValue Int(int64_t i);
  static SaveValue Float(double f);
  static SaveValue Text(std::string text);
  static SaveValue Time(DateTime t);  // a text in the spelling YYYY-MM-DDTHH:MM:SS.fffffff
  static SaveValue List();
  static SaveValue Map();

  Kind GetKind() const { return kind_; }
  bool IsList() const { return kind_ == Kind::List; }
  bool IsMap() const { return kind_ == Kind::Map; }

  // Typed reads: false, with `out` untouched, when the value is not of that type or does not fit it.
  bool Get(bool& out) const;
  bool Get(int32_t& out) const;  // an integer within 32 bits
  bool Get(int64_t& out) const;
  bool Get(float& out) const;  // any number
  bool Get(double& out) const;
  bool Get(std::string& out) const;
  bool Get(DateTime& out) const;  // a text in the date-time spelling
  // The text itself without a copy, or null when the value is no text.
  const std::string* AsText() const { return kind_ == Kind::Text ? &text_ : nullptr; }

  // Lists: the elements in order.
  const std::vector<SaveValue>& Items() const { return items_; }
  void Add(SaveValue value);

  // Maps: members in the order they were first set; setting a present key replaces its value in place.
  void Set(std::string_view key, SaveValue value);
  const SaveValue* Find(std::string_view key) const;  // null when absent
  // Adds a member without looking for its key first: for writers that know their keys are unique.
  void AddNew(std::string_view key, SaveValue value);
  // Room for this many elements or members.
  void Reserve(size_t count);
  size_t Size() const { return items_.size(); }
  const std::string& KeyAt(size_t i) const { return keys_[i]; }
  const SaveValue& ValueAt(size_t i) const { return items_[i]; }

 private:
  Kind kind_ = Kind::Null;
  bool bool_ = false;
  int64_t int_ = 0;
  double float_ = 0.0;
  std::string text_;
  std::vector<std::string> keys_;  // map keys, parallel to items_
  std::vector<SaveValue> items_;   // list elements or map values
};

// The spelling of a date-time in a save file, exact to the tick.
std::string FormatSaveTime(DateTime t);
// Reads that spelling; false for anything else, an impossible date included.
bool ParseSaveTime(std::string_view text, DateTime& out);

}  // namespace engine

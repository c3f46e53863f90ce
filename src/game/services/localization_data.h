#pragma once
// The language file as read: an object whose member `items` lists entries of `key` and `value` texts, in
// the order they are added to the table.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One entry of the language file.
struct LocalizationKeyValue {
  std::optional<std::string> key;  // absent when the entry has none; such an entry is never added
  std::string value;               // empty when the entry has none
};

struct LocalizationData {
  std::vector<LocalizationKeyValue> items;

  // Reads a language file's text. False, with the reason in `error`, when the text is not such an object.
  // Members are matched by exact name and others are ignored.
  static bool CreateFromJSON(std::string_view jsonString, LocalizationData& out, std::string& error);
};

}  // namespace game

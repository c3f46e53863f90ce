#pragma once
// Stored preferences: a few named values outside the save file, kept in the data folder and written
// through on every change, as safely as the save file.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/save_value.h"

namespace engine {

class Preferences {
 public:
  static constexpr const char* kDamagedSuffix = ".damaged";  // a damaged file is renamed with this added

  // Reads the preferences kept at `path`; a missing file gives none, a damaged one none and a logged error,
  // and is kept beside under its name with kDamagedSuffix.
  explicit Preferences(std::filesystem::path path);

  const std::filesystem::path& Path() const { return path_; }
  bool HasKey(std::string_view key) const { return values_.Find(key) != nullptr; }
  // The stored value, or `fallback` when the key is absent or holds another type.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  // Each change is stored at once; false (and a logged error) when storage refuses it.
  bool SetInt(std::string_view key, int value);
  bool SetFloat(std::string_view key, float value);
  bool SetString(std::string_view key, std::string_view value);
  bool DeleteKey(std::string_view key);
  // Forgets every key, those of every part of the game.
  bool DeleteAll();

 private:
  bool Set(std::string_view key, SaveValue value);
  bool Store() const;

  std::filesystem::path path_;
  SaveValue values_ = SaveValue::Map();
};

// The preferences of the running engine, kept in its data folder. Bound again when the running engine's
// data folder changes.
Preferences& StoredPreferences();

}  // namespace engine

/*
 * Keeps named values in a map in memory and mirrors them to one file. The constructor loads the
 * file once and the getters read only the map; a setter changes the map first and then has Store
 * rewrite the whole file. StoredPreferences hands out one shared instance for the running engine's
 * data folder.
 */
#include "engine/storage/preferences.h"

#include <memory>

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/save_file.h"

namespace engine {
namespace {

constexpr const char* kPreferencesFileName = "preferences.json";

}  // namespace

Preferences::Preferences(std::filesystem::path path) : path_(std::move(path)) {
  SaveFile file(path_);
  std::string error;
  // Open also succeeds when the file does not exist, so a first run logs nothing and renames
  // nothing.
  if (!SaveFile::Open(path_, file, error)) {
    // The next change would write over the damaged file, so it is first set aside for support to see.
    std::filesystem::path kept = path_;
    kept += kDamagedSuffix;
    std::error_code ec;
    std::filesystem::rename(path_, kept, ec);
    // If the rename fails, the line says "nowhere" with the reason in place of the new name.
    LogError("The stored preferences at {} are damaged and start empty ({}); the damaged file is kept as {}",
             path_.string(), error, ec ? "nowhere: " + ec.message() : kept.string());
    return;
  }
  values_ = file.Root();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  int32_t value = fallback;
  const SaveValue* v = values_.Find(key);
  // `value` counts only when Get reports success, so a value of another type gives the fallback.
  return v && v->Get(value) ? value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  float value = fallback;
  const SaveValue* v = values_.Find(key);
  return v && v->Get(value) ? value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  std::string value;
  const SaveValue* v = values_.Find(key);
  return v && v->Get(value) ? value : std::string(fallback);
}

bool Preferences::SetInt(std::string_view key, int value) { return Set(key, SaveValue::Int(value)); }
bool Preferences::SetFloat(std::string_view key, float value) { return Set(key, SaveValue::Float(value)); }
bool Preferences::SetString(std::string_view key, std::string_view value) {
  return Set(key, SaveValue::Text(std::string(value)));
}

bool Preferences::DeleteKey(std::string_view key) {
  // An absent key is a success that does not touch the disk.
  if (!HasKey(key)) return true;
  // Rebuilds the map without the key, adding the others in their present order: a, b, c without b
  // gives a, c.
  SaveValue kept = SaveValue::Map();
  for (size_t i = 0; i < values_.Size(); ++i)
    if (values_.KeyAt(i) != key) kept.Set(values_.KeyAt(i), values_.ValueAt(i));
  values_ = std::move(kept);
  return Store();
}

bool Preferences::DeleteAll() {
  values_ = SaveValue::Map();
  // Removes the file instead of storing an empty map; a file that is already gone is no error.
  return SaveFile::Delete(path_);
}

bool Preferences::Set(std::string_view key, SaveValue value) {
  values_.Set(key, std::move(value));
  // If storing fails, the map still holds the new value, so getters return it and the next
  // successful store writes it too.
  return Store();
}

bool Preferences::Store() const {
  // Filled afresh from the map each time, so a deleted key leaves nothing behind in the file.
  SaveFile file(path_);
  for (size_t i = 0; i < values_.Size(); ++i) file.Set(values_.KeyAt(i), values_.ValueAt(i));
  std::string error;
  if (!WriteFileAtomically(path_, file.Encode(), &error)) {
    LogError("The preferences were not stored, so the last stored ones stand: {}. {}", error,
             StorageRemedy(path_));
    return false;
  }
  return true;
}

Preferences& StoredPreferences() {
  static std::unique_ptr<Preferences> bound;
  const std::filesystem::path path = Engine::Get().Config().dataDir / kPreferencesFileName;
  // The same path returns the same instance without reading the file again. A new path destroys
  // the old instance, so do not hold the reference across a change of data folder.
  if (!bound || bound->Path() != path) bound = std::make_unique<Preferences>(path);
  return *bound;
}

}  // namespace engine

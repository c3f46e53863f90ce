/*
 * Feeds a file's bytes to one of three readers and returns the first rule found broken as text, or
 * an empty string. MakeReader picks the reader by name. The save and preferences readers work on a
 * file in the given folder that Check overwrites, while the language reader stays in memory.
 * SaveFile::Decode gives a second reading of the same bytes, and the results of the game's own
 * code are held against it. The save reader also works on the global game state, so its checks
 * depend on the order of reset, load and store.
 */
#include "readers.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/base/clock.h"
#include "engine/scene/engine.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_file.h"
#include "game/core/global_var.h"
#include "game/data/task_table.h"
#include "game/services/localization_data.h"

namespace fuzz {
namespace {

using engine::SaveFile;
using engine::SaveValue;

// A file that cannot be opened reads as an empty string.
std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary that closes at the end of the statement, so the bytes are in the file
// before a reader opens it.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A value as the file spells it.
std::string Spelling(const SaveValue& value) {
  // The key is the same for every value, so two spellings differ only where the values do.
  SaveFile file("");
  file.Set("v", value);
  return file.Encode();
}

// A decoded image, stored and read back, must read the same: what one reading gives, every later one gives.
std::string CheckStableEncoding(const std::string& bytes) {
  SaveValue root;
  std::string error;
  // Refusing the bytes is a valid answer; the rule binds only images that decode.
  if (!SaveFile::Decode(bytes, root, error)) return {};
  SaveFile first("");
  for (size_t i = 0; i < root.Size(); ++i) first.Set(root.KeyAt(i), root.ValueAt(i));
  // The input need not be in the encoder's own spelling, so the two encodings are compared with
  // each other and not with `bytes`.
  const std::string once = first.Encode();
  SaveValue back;
  if (!SaveFile::Decode(once, back, error))
    return "an image that was read cannot be read once written: " + error;
  SaveFile second("");
  for (size_t i = 0; i < back.Size(); ++i) second.Set(back.KeyAt(i), back.ValueAt(i));
  if (const std::string twice = second.Encode(); twice != once) {
    // The four-iterator form stops at the end of the shorter text, so `from` lies within both and
    // substr cannot throw. A difference at byte 50 shows bytes 30 to 89 of each; one at byte 5
    // shows them from 0, where the subtraction would wrap.
    const size_t at =
        std::mismatch(once.begin(), once.end(), twice.begin(), twice.end()).first - once.begin();
    const size_t from = at < 20 ? 0 : at - 20;
    return fmt::format("an image written and read back is written differently: \"{}\" became \"{}\"",
                       once.substr(from, 60), twice.substr(from, 60));
  }
  return {};
}

// The engine the readers find their data folder in.
class EngineHost {
 public:
  explicit EngineHost(const std::filesystem::path& folder) {
    engine::EngineConfig config;
    config.headless = true;
    // The clock is set by hand, so the time it gives does not vary between runs.
    config.clock = std::make_shared<engine::ManualClock>(engine::DateTime::FromCivil(2026, 3, 14, 10, 30));
    config.dataDir = folder;
    engine_ = std::make_unique<engine::Engine>(config);
  }

 private:
  std::unique_ptr<engine::Engine> engine_;
};

// The save file, read by the game's load into the game state, stored and read again.
class SaveReader final : public Reader {
 public:
  explicit SaveReader(const std::filesystem::path& folder) : host_(folder), path_(folder / "SaveFile.sgf") {}

  std::string Check(const std::string& bytes) override {
    if (std::string broke = CheckStableEncoding(bytes); !broke.empty()) return broke;
    WriteBytes(path_, bytes);
    game::GlobalVar& state = game::globalVar;
    // The state is global and outlives the call; without the reset, values from the previous input
    // could pass for loaded ones.
    state.SetDefaults();
    if (!state.LoadGame()) {
      // After a failed load the state must not replace the player's file. The bytes are compared
      // as well, in case the store reports failure but has already written.
      if (state.SaveGameAll()) return "a save that did not load was stored over";
      if (FileBytes(path_) != bytes) return "a save that did not load was changed";
      return {};
    }
    if (std::string broke = CheckState(state); !broke.empty()) return broke;
    if (!state.SaveGameAll()) return "a loaded save cannot be stored";
    const std::string stored = FileBytes(path_);
    // Back to defaults, so that the second load must take its values from the file; otherwise one
    // missing there could survive in memory and hide the loss.
    state.SetDefaults();
    if (!state.LoadGame()) return "the game's own save does not load";
    if (!state.SaveGameAll()) return "the game's own save, loaded, cannot be stored";
    if (FileBytes(path_) != stored) return "a stored save changes when it is loaded and stored again";
    return {};
  }

 private:
  // What every part of the game takes for granted once a load succeeded.
  static std::string CheckState(const game::GlobalVar& state) {
    if (state.gunNum < 0 || state.gunNum >= game::kGunCount)
      return fmt::format("gun {} loaded", state.gunNum);
    if (state.stageData.Size() != size_t(game::kGunCount))
      return fmt::format("stage tables of {} guns loaded", state.stageData.Size());
    for (const auto& [key, achievement] : state.achievementsDictionary) {
      if (achievement.goals.size() != size_t(game::kAchievementTiers) ||
          achievement.rewardValues.size() != size_t(game::kAchievementTiers))
        return fmt::format("achievement {} loaded with another number of tiers", key);
    }
    return {};
  }

  // No method uses it; it keeps the engine alive as long as the reader.
  EngineHost host_;
  std::filesystem::path path_;
};

// The preferences file, read at start and written through on a change.
class PreferencesReader final : public Reader {
 public:
  static constexpr std::string_view kWrittenKey = "fuzz.written";

  explicit PreferencesReader(const std::filesystem::path& folder)
      : path_(folder / "preferences.json"), damaged_(path_.string() + engine::Preferences::kDamagedSuffix) {}

  std::string Check(const std::string& bytes) override {
    std::error_code ec;
    // A copy set aside by an earlier call would otherwise pass for this one's. With `ec` the call
    // reports errors without throwing.
    std::filesystem::remove(damaged_, ec);
    WriteBytes(path_, bytes);
    SaveValue root;
    std::string error;
    const bool readable = SaveFile::Decode(bytes, root, error);
    engine::Preferences prefs(path_);
    if (!readable) {
      if (std::filesystem::exists(path_)) return "damaged preferences were left in place";
      if (FileBytes(damaged_) != bytes) return "damaged preferences were not kept whole";
      return {};
    }
    for (size_t i = 0; i < root.Size(); ++i) {
      const std::string& key = root.KeyAt(i);
      if (!prefs.HasKey(key)) return "a stored preference was not read: " + key;
      // Every reader of a preference asks for one type; none may trip over another.
      prefs.GetInt(key, -1);
      prefs.GetFloat(key, -1.0f);
      prefs.GetString(key, "none");
    }
    if (!prefs.SetInt(kWrittenKey, 1)) return "a preference cannot be stored";
    SaveFile reread("");
    if (!SaveFile::Open(path_, reread, error)) return "stored preferences cannot be read: " + error;
    for (size_t i = 0; i < root.Size(); ++i) {
      const std::string& key = root.KeyAt(i);
      // The input may hold this key too, and then its value was rightly replaced by the 1 stored
      // above.
      if (key == kWrittenKey) continue;
      const SaveValue* kept = reread.Find(key);
      if (!kept) return "storing one preference lost another: " + key;
      if (Spelling(*kept) != Spelling(root.ValueAt(i)))
        return "storing one preference changed another: " + key;
    }
    return {};
  }

 private:
  // `damaged_` is built from `path_`, so `path_` must stay declared first.
  std::filesystem::path path_, damaged_;
};

// A language file, read into the table of texts.
class LocaleReader final : public Reader {
 public:
  std::string Check(const std::string& bytes) override {
    game::LocalizationData data;
    std::string error;
    if (!game::LocalizationData::CreateFromJSON(bytes, data, error)) {
      if (error.empty()) return "a language file was refused without a reason";
      return {};
    }
    SaveValue root;
    SaveFile::Decode(bytes, root, error);
    const SaveValue* items = root.Find("items");
    // A file without "items" counts as zero entries, so the table must be empty too.
    if ((items ? items->Items().size() : 0) != data.items.size())
      return "entries of the language file were lost";
    return {};
  }
};

}  // namespace

// Names match exactly. Asking for "save" also starts an engine, which ends with the reader.
std::unique_ptr<Reader> MakeReader(std::string_view name, const std::filesystem::path& folder) {
  if (name == "save") return std::make_unique<SaveReader>(folder);
  if (name == "preferences") return std::make_unique<PreferencesReader>(folder);
  if (name == "locale") return std::make_unique<LocaleReader>();
  return nullptr;
}

}  // namespace fuzz

/*
 * Turns one language file into a lookup table at start-up and answers key lookups from it. The
 * load is a chain of awaited routines: a language code becomes a path, the file's text lands in
 * loadedJsonText, the parsed entries in loadedData, and those are copied into localizedDictionary.
 * A reader that fails logs and leaves loadedJsonText as it was, so empty text is what tells
 * LoadJsonLanguageData to fall back to English.
 */
#include "game/services/localization_manager.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "game/services/application_locale.h"
#include "game/services/locale_helper.h"

namespace game {
namespace {

constexpr std::string_view kAddressMark = "://";
constexpr std::string_view kNoWebRequests = "this platform makes no web requests";

std::string Lower(std::string_view text) {
  std::string out(text);
  // The cast matters: tolower is undefined for a negative char, which a byte above 127 can be.
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

void LocalizationManager::OnStart() { StartRoutine(LoadAtStartUp()); }

engine::Routine LocalizationManager::LoadAtStartUp() {
  co_await LoadJsonLanguageData(LocaleHelper::GetSupportedLanguageCode());
  // A failed read or parse builds no table, so ready stays false and the load still ends normally.
  ready = localizedDictionary.has_value();
  // Only the table stays in memory.
  filenameStringBuilder = std::string();
  loadedJsonText = std::string();
  loadedData.reset();
}

// The code is taken by value because the routine suspends, and a reference could outlive the
// caller's string.
engine::Routine LocalizationManager::LoadJsonLanguageData(std::string languageCode) {
  const std::string path = GetPathForLocale(languageCode);
  co_await LoadFileContents(path);
  if (loadedJsonText.empty()) {
    // Comparing in lower case ends the recursion after one step: "FR" without a file retries with
    // English, and English without a file logs and stops.
    if (Lower(languageCode) != Lower(ApplicationLocale::EN)) {
      co_await LoadJsonLanguageData(std::string(ApplicationLocale::EN));
      co_return;
    }
    engine::LogError("No text available in localization dictionary: " + path);
    co_return;
  }
  loadedLanguage = languageCode;
  LocalizationData data;
  std::string error;
  if (!LocalizationData::CreateFromJSON(loadedJsonText, data, error)) {
    engine::LogError("The language file {} cannot be read: {}", path, error);
    co_return;
  }
  loadedData = std::move(data);
  // The table copies keys and texts, so loadedData can be dropped afterwards.
  BuildTable(*loadedData);
  filenameStringBuilder.clear();
}

engine::Routine LocalizationManager::LoadFileContents(std::string filePath) {
  if (filePath.find(kAddressMark) != std::string::npos) {
    co_await ReadByRequest(filePath);
  } else {
    ReadLocalFile(filePath);
  }
}

engine::Routine LocalizationManager::ReadByRequest(std::string url) {
  UrlAnswer answer =
      urlReader ? urlReader(url) : UrlAnswer{.failed = true, .error = std::string(kNoWebRequests)};
  co_await engine::NextFrame{};  // the answer arrives in a later frame
  if (answer.failed) {
    // The body of a failed request is an error page, never the language file.
    engine::LogError("Invalid URL file path provided to localization manager: " + url);
    co_return;
  }
  loadedJsonText = std::move(answer.text);
}

void LocalizationManager::ReadLocalFile(const std::string& path) {
  std::error_code ec;
  std::ifstream in;
  // With an error_code the check answers false for a missing path instead of throwing.
  if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
  if (!in.is_open()) {
    engine::LogError("Invalid file path provided to localization manager: " + path);
    return;
  }
  loadedJsonText.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void LocalizationManager::BuildTable(const LocalizationData& data) {
  auto& table = localizedDictionary.emplace();
  table.reserve(data.items.size());
  for (const LocalizationKeyValue& item : data.items) {
    if (!item.key) {
      engine::LogWarning("An entry of the language file has no key, so it is skipped");
      continue;
    }
    // emplace never overwrites, which is how the first of two equal keys wins.
    if (!table.emplace(*item.key, item.value).second)
      engine::LogWarning("The language file gives the key \"{}\" twice; its first text stays", *item.key);
  }
}

std::string LocalizationManager::GetTextForKey(std::string_view localizationKey) const {
  if (!localizedDictionary) {
    engine::LogError(
        "You are missing LocalizationManager in the scene. Either add it and remove it before commit or run "
        "the app from loading screen.");
    return {};
  }
  // The map is keyed by std::string and has no lookup by view, hence the temporary copy.
  const auto found = localizedDictionary->find(std::string(localizationKey));
  if (found == localizedDictionary->end()) {
    engine::LogWarning("Missing localization for key: {} and language: {}.", localizationKey, loadedLanguage);
    return {};
  }
  return found->second;
}

std::string LocalizationManager::GetPathForLocale(std::string_view languageCode) {
  filenameStringBuilder.clear();
  filenameStringBuilder.append(FILENAME_PREFIX).append(Lower(languageCode)).append(FILE_EXTENSION);
  const std::filesystem::path assets = engine::Engine::Get().Config().assetsDir;
  return (assets / kFolder / filenameStringBuilder).string();
}

}  // namespace game

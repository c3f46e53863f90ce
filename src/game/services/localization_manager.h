#pragma once
// LocalizationManager: the one table of localized texts, read once at start-up from the language file
// "Locale/locale_<code>.json" of the packaged assets. Lookups go through LocaleHelper, which answers the
// empty text until the table stands.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/routine.h"
#include "game/core/generic_singleton.h"
#include "game/services/localization_data.h"

namespace game {

// The answer to a web request for an asset path.
struct UrlAnswer {
  bool failed = false;  // a connection or protocol error
  std::string error;    // what went wrong, when it failed
  std::string text;     // the answer's body
};
// Fetches an asset path that is an address ("jar:file://..."); the answer is used in a later frame.
using UrlReader = std::function<UrlAnswer(const std::string& url)>;

class LocalizationManager final : public GenericSingletonPersistent<LocalizationManager> {
 public:
  static constexpr std::string_view kFolder = "Locale";
  static constexpr std::string_view FILENAME_PREFIX = "locale_";
  static constexpr std::string_view FILE_EXTENSION = ".json";

  // How a language file at an address is fetched. Empty where the platform has no web requests: such a
  // path then reads as a failed request.
  UrlReader urlReader;

  bool ready = false;  // the table stands and lookups use it
  std::optional<std::unordered_map<std::string, std::string>> localizedDictionary;  // absent until loaded
  std::string filenameStringBuilder;           // builds the file name; dropped when the load is over
  std::string loadedJsonText;                  // the file's raw text; dropped when the load is over
  std::optional<LocalizationData> loadedData;  // the parsed file; dropped when the load is over
  std::string loadedLanguage;                  // the code of the table's language

  // Starts the load; the boot does not wait for it.
  void OnStart() override;

  // The table's text of a key; the empty text, with a warning, for a key it lacks (matched exactly).
  std::string GetTextForKey(std::string_view localizationKey) const;
  bool IsReady() const { return ready; }
  // The language file of a code: the assets folder, "Locale", "locale_" + the code in lower case + ".json".
  std::string GetPathForLocale(std::string_view languageCode);

  // Reads a file's whole text into loadedJsonText, by web request when the path is an address.
  engine::Routine LoadFileContents(std::string filePath);
  // Builds the table from a language's file; falls back to English when another language has none.
  engine::Routine LoadJsonLanguageData(std::string languageCode);

 private:
  engine::Routine LoadAtStartUp();
  engine::Routine ReadByRequest(std::string url);
  void ReadLocalFile(const std::string& path);
  void BuildTable(const LocalizationData& data);
};

}  // namespace game

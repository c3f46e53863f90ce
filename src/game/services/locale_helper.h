#pragma once
// LocaleHelper: safe lookups of localized texts. Every answer is a text, the empty one while the table is
// not loaded; nothing here fails.
#include <string>
#include <string_view>

namespace game {

class LocaleHelper {
 public:
  LocaleHelper() = delete;

  static std::string GetSupportedLanguageCode();         // "EN", whatever the device's language
  static std::string GetDefaultSupportedLanguageCode();  // "EN"
  // The text of a key; the empty text with no manager, before its table stands, or when the lookup fails.
  static std::string TryGetValue(std::string_view key);
  // The text of a stage scene's name; the empty text for the boot and menu scenes.
  static std::string GetSceneLocalizationValue(std::string_view sceneName);
  // The text of the last loaded scene, in the engine's order, that is neither the boot nor the menu scene.
  static std::string GetCurrentSceneLocalizationValue();
};

}  // namespace game

/*
 * Looks up texts through LocalizationManager and returns an empty string when the manager is
 * absent, not ready or throws a standard exception. Scene names serve as keys, with the boot and
 * menu scenes screened out beforehand. Both language getters give English.
 */
#include "game/services/locale_helper.h"

#include <exception>

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "game/services/application_locale.h"
#include "game/services/localization_manager.h"

namespace game {
namespace {

constexpr std::string_view kBootScene = "sc_root";
constexpr std::string_view kMenuScene = "sc_menuMain";

// Every name but these two counts as a stage, so a new scene that is not a stage has to be
// excluded here.
bool IsStageScene(std::string_view name) { return name != kBootScene && name != kMenuScene; }

}  // namespace

std::string LocaleHelper::GetSupportedLanguageCode() { return std::string(ApplicationLocale::EN); }

std::string LocaleHelper::GetDefaultSupportedLanguageCode() { return std::string(ApplicationLocale::EN); }

std::string LocaleHelper::TryGetValue(std::string_view key) {
  const engine::Handle<LocalizationManager> manager = LocalizationManager::Instance();
  try {
    if (!manager || !manager->ready) return {};
    return manager->GetTextForKey(key);
  } catch (const std::exception& e) {
    engine::LogError(std::string("Error getting text for key: ") + e.what());
    return {};
  }
}

std::string LocaleHelper::GetSceneLocalizationValue(std::string_view sceneName) {
  return IsStageScene(sceneName) ? TryGetValue(sceneName) : std::string();
}

std::string LocaleHelper::GetCurrentSceneLocalizationValue() {
  std::string stage;
  // The loop does not stop at a match: with several stage scenes loaded, the last one listed gives
  // the key.
  for (const engine::Scene* scene : engine::Scenes::Loaded())
    if (IsStageScene(scene->Name())) stage = scene->Name();
  return TryGetValue(stage);
}

}  // namespace game

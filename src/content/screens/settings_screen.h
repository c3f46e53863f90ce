#pragma once
// The settings screen: three columns of settings drawn as on/off marks, the sensitivity steps, the
// quality choice, the tutorials switch, the play time, the notification prompt, and the progress, account
// and developer pages.
#include <functional>
#include <string>

#include "content/screens/widgets.h"

namespace game {
class AudioManager;
class MenuSettings;
class menuManager;
struct ToggleMarks;
}  // namespace game

namespace content {

// The prefabs the settings screen copies: the notification permission prompt.
void RegisterSettingsPrefabs();

// The settings screen over `canvas`, hidden; sets the hub's menuSettings.
engine::Object& BuildSettingsScreen(engine::Object& canvas, game::menuManager& hub,
                                    game::AudioManager* board);

// A button of `width` at `at` that shows an "ON" or an "OFF" mark on its right and runs `press`; with a
// `label` the label sits on its left part.
widgets::ButtonWidget MakeToggleButton(engine::Object& parent, std::string name, std::string label,
                                       float width, widgets::Spot at, game::ToggleMarks& marks,
                                       game::MenuSettings& settings,
                                       std::function<void(game::MenuSettings&)> press);

}  // namespace content

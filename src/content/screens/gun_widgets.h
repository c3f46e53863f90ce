#pragma once
// The gun info panel (the current gun's name, level, variant stars and keycard badge) and the gun list
// screen, a card for each carousel gun.
#include "content/screens/widgets.h"

namespace game {
class AudioManager;
class GunInfo2;
class menuManager;
}  // namespace game

namespace content {

// The gun info panel at `at` under `parent`.
game::GunInfo2& BuildGunInfoPanel(engine::Object& parent, widgets::Spot at);

// The gun list screen over `canvas`, hidden; sets the hub's menuGunList.
engine::Object& BuildGunListScreen(engine::Object& canvas, game::menuManager& hub, game::AudioManager* board);

}  // namespace content

#pragma once
// The stage map screen of the menu scene: the sector's title between its arrows, a dot per sector, the
// sector's stage buttons in two rows with a mastery star beneath each, the locks over them, and the panel
// of the selected stage with its rewards, its recommended gun level and the play button.
namespace engine {
class Object;
}  // namespace engine

namespace game {
class AudioManager;
class MenuStages;
class menuManager;
}  // namespace game

namespace content {

// Builds the map as a screen under `parent` (stretched over it), wired to the hub and the sound board.
game::MenuStages& BuildStageMap(engine::Object& parent, game::menuManager& hub, game::AudioManager* board);

}  // namespace content

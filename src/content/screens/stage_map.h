#pragma once
// The stage map screen of the menu scene: the sector's title between its arrows, a dot per sector, the
// sector's stage buttons in two rows with a mastery star beneath each, the locks over them, and the panel
// of the selected stage with its rewards, its recommended gun level and the play button.
#include <vector>

#include "content/screens/icons.h"
#include "content/screens/widgets.h"
#include "engine/scene/handle.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

namespace game {
class AudioManager;
class MenuStages;
class menuManager;
}  // namespace game

namespace content {

// Where both layouts of the map start their header: below the boot scene's currency bar.
inline constexpr float kMapHeaderY = -130.0f;

// The header both layouts of the map share: back, the gun's name, the sector's title between its arrows, and
// `dotCount` sector dots laid out centred as if there were `centredCount`. Each screen wires the buttons.
struct MapHeader {
  engine::Button& back;
  engine::Button& previous;
  engine::Button& next;
  engine::Text& title;
  std::vector<engine::Handle<engine::Image>> dots;
};
MapHeader BuildMapHeader(engine::Object& screen, int dotCount, int centredCount);

// A small round badge of `size` at `at` that tells what a stage still pays; hidden.
engine::Object& MakeMapMark(engine::Object& parent, const char* name, Icon icon, engine::Color colour,
                            float size, widgets::Spot at);

// A lock over a sector's buttons (`size`): a dimmed veil that takes their touches, an icon and a line;
// hidden.
engine::Object& MakeMapLock(engine::Object& parent, const char* name, const char* line, engine::Vec2 size);

// Builds the map as a screen under `parent` (stretched over it), wired to the hub and the sound board.
game::MenuStages& BuildStageMap(engine::Object& parent, game::menuManager& hub, game::AudioManager* board);

}  // namespace content

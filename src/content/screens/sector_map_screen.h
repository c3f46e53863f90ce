#pragma once
// The sector view of the stage map: one sector at a time drawn by its kind (a row of stage cards with the
// boss's card beside them and the sector's mastery, a row of boss cards, the gauntlet's card with the guns
// it takes, or the waves' card), the sector's title between its arrows, its dots, its locks, Play and
// Upgrade. It is opened from the stage map's header and goes back there.
namespace engine {
class Object;
}  // namespace engine

namespace game {
class AudioManager;
class MenuStages;
class MenuStagesGolf;
class menuManager;
}  // namespace game

namespace content {

// Builds the view under `parent` (stretched over it), hidden, with the stage map's button that opens it.
game::MenuStagesGolf& BuildSectorMap(engine::Object& parent, game::menuManager& hub, game::MenuStages& map,
                                     game::AudioManager* board);

}  // namespace content

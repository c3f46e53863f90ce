#pragma once
// The menu sound board's sounds, by clip name: gun handling, the gold store's variant stings, and the
// interface.
#include <string_view>
#include <vector>

#include "content/sounds/sound_kit.h"

namespace content::sounds {

// Every board sound's clip name.
std::vector<std::string_view> BoardSoundNames();
// The recipe of a board sound; false for a name the board does not have.
bool BoardSound(std::string_view name, Sound& out);

}  // namespace content::sounds

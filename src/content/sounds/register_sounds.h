#pragma once
// Registers the game's synthesised sounds as resources under "SFX/" + the clip's name ("SFX/sfx_ui_close",
// "SFX/music_loop1"), each made on first load, and the two prefabs that carry them: "Managers/MusicManager"
// for the boot scene and "Menu/AudioManager", the menu scene's sound board.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/sounds/sound_kit.h"

namespace content {

inline constexpr std::string_view kSoundFolder = "SFX/";
inline constexpr std::string_view kMusicManagerPrefab = "Managers/MusicManager";
inline constexpr std::string_view kSoundBoardPrefab = "Menu/AudioManager";

void RegisterSounds();

// The resource path of a clip name.
std::string SoundPath(std::string_view clipName);

// A seed of each sound's own, from its name, so that a sound never changes when others are added.
uint64_t SoundSeed(std::string_view clipName);

// A clip name and the recipe of its sound.
struct SoundRow {
  std::string_view name;
  std::function<sounds::Sound()> make;
};
// Registers each row's clip under its path, rendered on its first load with its own seed. The rows must
// outlive the registry (a function's static table).
void RegisterSoundRows(const std::vector<SoundRow>& rows);

}  // namespace content

#pragma once
// Registers the game's synthesised sounds as resources under "SFX/" + the clip's name ("SFX/sfx_ui_close",
// "SFX/music_loop1"), each made on first load, and the two prefabs that carry them: "Managers/MusicManager"
// for the boot scene and "Menu/AudioManager", the menu scene's sound board.
#include <string>
#include <string_view>

namespace content {

inline constexpr std::string_view kSoundFolder = "SFX/";
inline constexpr std::string_view kMusicManagerPrefab = "Managers/MusicManager";
inline constexpr std::string_view kSoundBoardPrefab = "Menu/AudioManager";

void RegisterSounds();

// The resource path of a clip name.
std::string SoundPath(std::string_view clipName);

}  // namespace content

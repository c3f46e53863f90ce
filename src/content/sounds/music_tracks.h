#pragma once
// The game's music: the menu track, two boss tracks and the bonus-stage track, sequenced with bass, drums
// and a tune, each a seamless loop.
#include <span>
#include <string_view>

#include "engine/audio/music.h"

namespace content::sounds {

struct MusicTrack {
  std::string_view name;  // the clip's name
  engine::synth::Song song;
};

// Every track: "music_loop1", "music_boss1", "music_boss2", "music_bonus1".
std::span<const MusicTrack> MusicTracks();

}  // namespace content::sounds

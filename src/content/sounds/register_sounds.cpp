/*
 * Binds clip names to recipes that run on first load, and registers the builders of the two
 * prefabs that play them. Registration and builders both form their paths through SoundPath, so a
 * name spelled alike on both sides meets at the same resource. RegisterSounds covers the board and
 * the music, while RegisterSoundRows takes tables from other code.
 */
#include "content/sounds/register_sounds.h"

#include <cstdint>

#include "content/sounds/board_sounds.h"
#include "content/sounds/music_tracks.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/music.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "game/services/audio_manager.h"
#include "game/services/music_manager.h"

namespace content {

using engine::AudioClip;
using engine::Resources;

namespace {

constexpr std::string_view kBossTracks[] = {"music_boss1", "music_boss2"};

std::shared_ptr<AudioClip> Clip(std::string_view name) { return Resources::Load<AudioClip>(SoundPath(name)); }

void RegisterClips() {
  for (std::string_view name : sounds::BoardSoundNames()) {
    // The name is captured by value because the loop variable is gone when the recipe runs; the
    // characters it views must still exist then.
    Resources::Register<AudioClip>(SoundPath(name), [name] {
      sounds::Sound sound;
      sounds::BoardSound(name, sound);
      return sounds::MakeClip(std::string(name), sound, SoundSeed(name));
    });
  }
  for (const sounds::MusicTrack& track : sounds::MusicTracks()) {
    // Captures a reference into the span's storage, not a copy, so the tracks must live as long as
    // the registration.
    Resources::Register<AudioClip>(SoundPath(track.name), [&track] {
      return engine::synth::RenderSong(std::string(track.name), track.song, SoundSeed(track.name));
    });
  }
}

void BuildMusicManager(engine::Object& root) {
  root.SetLabel("MusicManager");
  auto& source = root.AddComponent<engine::AudioSource>();
  source.loop = true;
  source.volume = game::MusicManager::kMenuVolume;
  auto& music = root.AddComponent<game::MusicManager>();
  music.audioSrc = source;
  music.music_loop1 = Clip("music_loop1");
  for (std::string_view boss : kBossTracks) music.music_bossArray.push_back(Clip(boss));
  music.music_bonus1 = Clip("music_bonus1");
}

void BuildSoundBoard(engine::Object& root) {
  auto& source = root.AddComponent<engine::AudioSource>();
  auto& board = root.AddComponent<game::AudioManager>();
  board.audioSrc = source;
  // Each slot pairs a clip name with a pointer to the member that receives it.
  for (const game::AudioManager::ClipSlot& slot : game::AudioManager::kClipSlots)
    board.*slot.field = Clip(slot.name);
}

}  // namespace

uint64_t SoundSeed(std::string_view clipName) {
  uint64_t h = 1469598103934665603ull;
  // The multiplication wraps modulo 2^64, and the order of the characters matters. The cast stops
  // bytes above 127 from sign-extending, so signed and unsigned char give the same seed.
  for (char c : clipName) h = (h ^ uint64_t(static_cast<unsigned char>(c))) * 1099511628211ull;
  return h;
}

void RegisterSoundRows(const std::vector<SoundRow>& rows) {
  for (const SoundRow& row : rows)
    Resources::Register<AudioClip>(SoundPath(row.name), [&row] {
      // The row's make runs inside the recipe, so its layers are not built until the clip is
      // loaded.
      return sounds::MakeClip(std::string(row.name), row.make(), SoundSeed(row.name));
    });
}

std::string SoundPath(std::string_view clipName) { return std::string(kSoundFolder).append(clipName); }

void RegisterSounds() {
  RegisterClips();
  Resources::RegisterPrefab(std::string(kMusicManagerPrefab), BuildMusicManager);
  Resources::RegisterPrefab(std::string(kSoundBoardPrefab), BuildSoundBoard);
}

}  // namespace content

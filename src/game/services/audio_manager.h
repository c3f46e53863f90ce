#pragma once
// AudioManager: the menu scene's sound board. One source, one clip per menu sound, and one play operation
// per clip, so that a menu screen plays a named sound with a single call: Play_sfx_ui_close plays the clip
// in sfx_ui_close once. One-shots overlap; the board keeps no record of what plays. The sound switch is
// not read here: with sound off the listener volume is 0.
#include <array>
#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace game {

// Every clip of the board with its play operation, in declaration order: X(clip field, play operation).
// The operation is "Play_" + the clip's name, but for Play_sfx_sfx_store_boss.
#define POLVAR_SOUND_BOARD(X)                              \
  /* gun handling and clicks */                            \
  X(sfx_blackhawk_hammer, Play_sfx_blackhawk_hammer)       \
  X(sfx_colt_hammer, Play_sfx_colt_hammer)                 \
  X(sfx_colt_rod, Play_sfx_colt_rod)                       \
  X(sfx_glock17_slidelock, Play_sfx_glock17_slidelock)     \
  X(sfx_gun_zoom1, Play_sfx_gun_zoom1)                     \
  X(sfx_gun_zoom2, Play_sfx_gun_zoom2)                     \
  X(sfx_handling_pistolDraw, Play_sfx_handling_pistolDraw) \
  X(sfx_m4_slide, Play_sfx_m4_slide)                       \
  X(sfx_m9_slide, Play_sfx_m9_slide)                       \
  X(sfx_m590_pump1, Play_sfx_m590_pump1)                   \
  X(sfx_m590_pump2, Play_sfx_m590_pump2)                   \
  X(sfx_magout1, Play_sfx_magout1)                         \
  X(sfx_magin1, Play_sfx_magin1)                           \
  X(sfx_magout2, Play_sfx_magout2)                         \
  X(sfx_magin2, Play_sfx_magin2)                           \
  X(sfx_hunter_pump1, Play_sfx_hunter_pump1)               \
  X(sfx_hunter_pump2, Play_sfx_hunter_pump2)               \
  X(sfx_music_clicker1, Play_sfx_music_clicker1)           \
  /* the gold store's gun variants */                      \
  X(sfx_store_alpine, Play_sfx_store_alpine)               \
  X(sfx_store_amazon, Play_sfx_store_amazon)               \
  X(sfx_store_badger, Play_sfx_store_badger)               \
  X(sfx_store_hellfire, Play_sfx_store_hellfire)           \
  X(sfx_store_jackal, Play_sfx_store_jackal)               \
  X(sfx_store_quillane, Play_sfx_store_quillane)           \
  X(sfx_store_madness, Play_sfx_store_madness)             \
  X(sfx_store_reaper, Play_sfx_store_reaper)               \
  X(sfx_store_rocker, Play_sfx_store_rocker)               \
  X(sfx_store_thunder, Play_sfx_store_thunder)             \
  X(sfx_store_viking, Play_sfx_store_viking)               \
  X(sfx_store_viper, Play_sfx_store_viper)                 \
  X(sfx_store_warthog, Play_sfx_store_warthog)             \
  X(sfx_store_rattle_snake, Play_sfx_store_rattle_snake)   \
  X(sfx_store_boss, Play_sfx_sfx_store_boss)               \
  X(sfx_store_fallen_king, Play_sfx_store_fallen_king)     \
  X(sfx_store_pharoah, Play_sfx_store_pharoah)             \
  X(sfx_store_jungle_cat, Play_sfx_store_jungle_cat)       \
  /* interface */                                          \
  X(sfx_ui_boost_gun, Play_sfx_ui_boost_gun)               \
  X(sfx_ui_cash, Play_sfx_ui_cash)                         \
  X(sfx_ui_chime, Play_sfx_ui_chime)                       \
  X(sfx_ui_close, Play_sfx_ui_close)                       \
  X(sfx_ui_collect_money, Play_sfx_ui_collect_money)       \
  X(sfx_ui_countdown, Play_sfx_ui_countdown)               \
  X(sfx_ui_drums_gauntlet, Play_sfx_ui_drums_gauntlet)     \
  X(sfx_ui_gear, Play_sfx_ui_gear)                         \
  X(sfx_ui_menu, Play_sfx_ui_menu)                         \
  X(sfx_ui_message, Play_sfx_ui_message)                   \
  X(sfx_ui_pen, Play_sfx_ui_pen)                           \
  X(sfx_ui_rite, Play_sfx_ui_rite)                         \
  X(sfx_ui_rumble_hostile, Play_sfx_ui_rumble_hostile)     \
  X(sfx_ui_rumble_upgrade, Play_sfx_ui_rumble_upgrade)     \
  X(sfx_ui_rumble_war, Play_sfx_ui_rumble_war)             \
  X(sfx_ui_screw, Play_sfx_ui_screw)                       \
  X(sfx_ui_slowmotion, Play_sfx_ui_slowmotion)             \
  X(sfx_ui_spray, Play_sfx_ui_spray)                       \
  X(sfx_ui_star1, Play_sfx_ui_star1)                       \
  X(sfx_ui_star2, Play_sfx_ui_star2)                       \
  X(sfx_ui_star3, Play_sfx_ui_star3)                       \
  X(sfx_ui_token, Play_sfx_ui_token)                       \
  X(sfx_ui_trigger, Play_sfx_ui_trigger)                   \
  X(sfx_ui_camera_shutter, Play_sfx_ui_camera_shutter)     \
  X(sfx_ui_tap, Play_sfx_ui_tap)                           \
  X(sfx_shards, Play_sfx_shards)

class AudioManager final : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  engine::Handle<engine::AudioSource> audioSrc;  // every sound of the board plays here; set in the scene

  // The clips, each named like the sound it holds; set in the scene.
#define POLVAR_CLIP_FIELD(clip, play) Clip clip;
  POLVAR_SOUND_BOARD(POLVAR_CLIP_FIELD)
#undef POLVAR_CLIP_FIELD

  // Plays the clip of its name once over whatever the board plays.
#define POLVAR_PLAY_OPERATION(clip, play) \
  void play() { PlayOnce(clip, #clip); }
  POLVAR_SOUND_BOARD(POLVAR_PLAY_OPERATION)
#undef POLVAR_PLAY_OPERATION

  // Stops every sound the board's source plays.
  void StopSounds();

  // A clip field and its name, so that a scene can fill the board by name.
  struct ClipSlot {
    std::string_view name;
    Clip AudioManager::*field;
  };
#define POLVAR_CLIP_SLOT(clip, play) ClipSlot{#clip, &AudioManager::clip},
  static constexpr std::array kClipSlots = {POLVAR_SOUND_BOARD(POLVAR_CLIP_SLOT)};
#undef POLVAR_CLIP_SLOT

 private:
  void PlayOnce(const Clip& clip, std::string_view name);
};

}  // namespace game

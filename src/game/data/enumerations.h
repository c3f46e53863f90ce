#pragma once
// The closed value sets of the game's data. The numbers are fixed: the save file stores them inside its
// records, and the part tables are keyed by them.
#include <cstdint>

namespace game {

// Gun part kinds. VARIANT, MIN_STATS and MAX_STATS are declared last but keep the numbers 6 to 8.
enum class PartUpgradeTypes : int32_t {
  EMPTY = 0,       // no part kind; no table holds it
  BULLET = 1,      // levels 0-7
  MAGAZINE = 2,    // levels 0-7
  BARREL = 3,      // levels 0-7
  TRIGGER = 4,     // levels 0-7
  COMPONENTS = 5,  // levels 0-7
  SHOTNUM = 9,     // levels 0-7; pellets per shot
  STOCK = 10,      // levels 0-7
  WEIGHT = 11,     // levels 0-7; kept and reset with the others, offered for upgrade by no gun
  ACTION = 12,     // levels 0-7
  VARIANT = 6,     // the gun's variant level 0-2, kept beside the part levels
  MIN_STATS = 7,   // bounds row of the display statistics; never a level key
  MAX_STATS = 8,   // bounds row of the display statistics: the full scale of the stat bars
};

// The kind of a stage.
enum class StageType : int32_t {
  NORMAL = 0,    // mastered only with three stars, unless its targets are pips
  BOSS = 1,      // boss stage
  BONUS = 2,     // declared; nothing gives it a meaning of its own
  ZEN = 3,       // declared; nothing gives it a meaning of its own
  HELL = 4,      // hell stage
  GAUNTLET = 5,  // gauntlet stage
  SURVIVAL = 6,  // survival (waves) stage
  GUN_BOSS = 7,  // gun boss stage
};

// Whether a stage may be played.
enum class StageAccess : int32_t {
  LOCKED = 0,    // cannot be started
  UNLOCKED = 1,  // open, and started at least once
  NEW = 2,       // opened and not yet started; its stage button blinks
};

// The target kind of a stage.
enum class StageTarget : int32_t {
  NORMAL = 0,  // ordinary targets
  PIP = 1,     // figures in attire; mastered with one star
};

// The kind of a reward; its value is stored beside it.
enum class RewardType : int32_t {
  MONEY = 0,     // cash; the value is the amount
  GOLD = 1,      // gold; the value is the amount
  GUN = 2,       // a gun; the value is its gun number
  GUN_CARD = 3,  // a keycard; the value is its grade and the reward's gun number its gun
  SKIN = 4,      // declared; nothing pays it
};

// The counted event kinds of daily operations and achievements.
enum class OperationType : int32_t {
  DESTROY_DUMMY = 0,   // an enemy body left without health
  HIT_TARGETS = 1,     // a target hit
  SHOOT_ROUNDS = 2,    // a shot fired
  RELOAD = 3,          // a reload
  BOOST = 4,           // a full real second of boost
  WIN_STAGE = 5,       // a won stage
  MASTER_STAGE = 6,    // a stage mastered for the first time
  UPGRADE = 7,         // a part upgrade bought
  CASH = 8,            // cash gained
  GOLD = 9,            // gold gained
  WATCH_ADS = 10,      // an advert watched
  SHARE = 11,          // a picture shared
  SHARDS = 12,         // shards gained
  SKIN_PURCHASE = 13,  // a skin unlocked
};

// The state of one skin in its slot.
enum class SkinStateType : int32_t {
  LOCKED = 0,    // not owned
  OWNED = 1,     // owned, not worn
  SELECTED = 2,  // worn in its slot
};

// Developer override of every part level: the gun's own levels, or all parts at one level.
enum class GunUpgradeCheck : int32_t {
  Do_Nothing = 0,
  Level_1 = 1,
  Level_2 = 2,
  Level_3 = 3,
  Level_4 = 4,
  Level_5 = 5,
  Level_6 = 6,
  Level_7 = 7,
};

// The attire of a pip-stage figure.
enum class PipType : int32_t {
  NONE = 0,
  COWBOY = 1,
  WATERMELON = 2,
  PLIERS = 3,
  MEDAL = 4,
};

// The kind of damage that reaches an enemy body.
enum class HitType : int32_t {
  BULLET = 0,     // a shot
  EXPLOSION = 1,  // a blast
};

// The style of a sliding notification banner.
enum class MessageType : int32_t {
  DEFAULT = 0,      // with the message sound
  ACHIEVEMENT = 1,  // with the achievement sound
};

}  // namespace game

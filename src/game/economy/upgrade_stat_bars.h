#pragma once
// The arithmetic of the part upgrade screen's six stat bars: which statistic a bar shows, on which scale,
// in which text format, and how a previewed part level shows its gain beside the present value.
//
//   StatBars::SetStatForBar(bar, visual.gunUpgradeStatsVisual(), UpgradeStatType::DAMAGE);
//   StatBars::SetUpgradeStatForBar(bar, current, next, UpgradeStatType::MAG_CAP);
#include <cstdint>
#include <string>

#include "engine/scene/handle.h"
#include "game/data/enumerations.h"
#include "game/guns/gun_upgrades.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

struct PartVisualStatsData;

// The statistic a stat bar shows.
enum class UpgradeStatType : int32_t {
  POWER = 0,
  DAMAGE = 1,
  ACCURACY = 2,
  FIRE_RATE = 3,
  RELOAD_SPEED = 4,
  RECOIL = 5,
  WEIGHT = 6,
  MAG_CAP = 7,
  SHOT_NUM = 8,
  STABILITY = 9,
  BULLET_SPEED = 10,
};

// One stat bar's objects, as the screen sets them (bars a to f).
struct StatBarFields {
  engine::Handle<engine::Text> text_stat;          // the bar's title
  engine::Handle<engine::Text> num_stat;           // the value text
  engine::Handle<engine::Text> num_stat_add;       // the gain text
  engine::Handle<engine::Image> image_add;         // the gain indicator
  engine::Handle<engine::Slider> slider_stat;      // the value bar
  engine::Handle<engine::Slider> slider_stat_add;  // the preview bar behind it
  UpgradeStatType type_stat = UpgradeStatType::DAMAGE;
};

// What a bar shows, worked out apart from the objects that show it.
struct StatBarLook {
  std::string value;       // value text
  std::string gain;        // gain text; empty without a gain
  bool indicator = false;  // the gain indicator shown
  float bar = 0.0f;        // value bar, 0 to 1 of the scale
  float preview = 0.0f;    // preview bar
};

struct StatBars {
  // The reload bar's empty end lies this far beyond the slowest reload.
  static constexpr float kReloadSlackFactor = 1.2f;

  // The plain bar of `stats` for the current gun; POWER leaves the bar as it is (no value).
  static bool PlainLook(const GunUpgradeStatsVisual& stats, UpgradeStatType type, StatBarLook& look);
  // The preview of `next` over `current`: false (nothing to show) when the statistic does not improve.
  static bool PreviewLook(const GunUpgradeStatsVisual& current, const GunUpgradeStatsVisual& next,
                          UpgradeStatType type, StatBarLook& look);

  // The plain bar drawn on `bar`'s objects.
  static void SetStatForBar(const StatBarFields& bar, const GunUpgradeStatsVisual& stats,
                            UpgradeStatType type);
  // The preview drawn on `bar`'s objects; a statistic that does not improve leaves them untouched.
  static void SetUpgradeStatForBar(const StatBarFields& bar, const GunUpgradeStatsVisual& current,
                                   const GunUpgradeStatsVisual& next, UpgradeStatType type);

  // The current gun's displayed statistics at the given levels, with the level of `selectedKind`
  // replaced by `selectedLevel` (the nine part kinds; any other kind replaces nothing).
  static GunUpgradeStatsVisual SetGunUpgradeVisualCustomHelper(int bullet, int magazine, int barrel,
                                                               int trigger, int components, int shotNum,
                                                               int stock, int weight, int action, int variant,
                                                               PartUpgradeTypes selectedKind,
                                                               int selectedLevel);

  // The shortest text that reads back as `value` (12, 12.5).
  static std::string DefaultFormat(float value);
  // `value` with `decimals` decimals ("F2", "F0").
  static std::string Fixed(float value, int decimals);
};

}  // namespace game

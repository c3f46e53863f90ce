// The stat bars' arithmetic: a value over the scale of the gun's MAX_STATS row (the reload bar, a time,
// runs the other way from its MIN_STATS end), and the texts in the formats the screen shows.
#include "game/economy/upgrade_stat_bars.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/global_var.h"
#include "game/data/global_data.h"

namespace game {

namespace {

using T = UpgradeStatType;

// The scale rows of the current gun; a gun without them gives empty rows (every bar then reads 0).
struct Scale {
  // Only the reload bar reads min; the other bars divide by a value from max.
  PartVisualStatsData max, min;
};

// The scale belongs to the gun selected in globalVar, not to the statistics passed in, so callers
// have to pass statistics of that same gun. gunNum is used as an index without a check and must be
// in range.
Scale CurrentScale() {
  const std::string_view gun = globalVar.guns[size_t(globalVar.gunNum)];
  Scale s;
  if (const auto* row = globalData::FindPartVisualStats(gun, PartUpgradeTypes::MAX_STATS, 0)) s.max = *row;
  if (const auto* row = globalData::FindPartVisualStats(gun, PartUpgradeTypes::MIN_STATS, 0)) s.min = *row;
  return s;
}

// v / scale; an empty scale gives an empty bar rather than a division by zero.
float Over(double v, double scale) { return scale != 0.0 ? float(v / scale) : 0.0f; }

// The reload bar grows as the time falls: empty at 1.2 times the slowest reload, full at the fastest.
float ReloadBar(float seconds, const Scale& s) {
  // With a slowest reload of 3.0 s and a fastest of 1.6 s, and the factor at 1.2, the empty end is
  // 3.6 s: 3.0 s gives 0.6 / 2.0 = 0.3 and 1.6 s gives 1. Nothing is clamped, so a time above 3.6
  // s gives a negative value. With empty rows the divisor is 0 and Over returns 0.
  const double slow = StatBars::kReloadSlackFactor * double(s.min.reloadSpeed);
  return Over(slow - seconds, slow - double(s.max.reloadSpeed));
}

// Cuts toward zero and doesn't round: 12.9 becomes 12.
double Trunc(float v) { return std::trunc(double(v)); }

// The integer-truncated statistics (damage, accuracy, recoil, stability): their value, scale and suffix.
struct WholeStat {
  float current, next;
  double scale;
  const char* suffix;
};

}  // namespace

std::string StatBars::DefaultFormat(float value) {
  char buffer[32];
  // Without a precision, to_chars writes the shortest text that reads back as the same float, so
  // 12.5 gives "12.5" and 40 gives "40" with no trailing zeros.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : fmt::format("{}", value);
}

std::string StatBars::Fixed(float value, int decimals) { return fmt::format("{:.{}f}", value, decimals); }

// Fills the look for a statistic with no upgrade preview. It returns false when there is nothing
// to draw, and value and bar then keep what the caller had in them.
bool StatBars::PlainLook(const GunUpgradeStatsVisual& v, UpgradeStatType type, StatBarLook& look) {
  const Scale s = CurrentScale();
  // The preview fields are reset before the switch, so a look that held a preview before shows no
  // gain, indicator or second bar.
  look.gain.clear();
  look.indicator = false;
  look.preview = 0.0f;
  switch (type) {
    case T::DAMAGE:
      look.value = DefaultFormat(v.Damage());
      look.bar = Over(v.Damage(), s.max.damage);
      return true;
    case T::ACCURACY:
      look.value = DefaultFormat(v.Accuracy()) + "%";
      look.bar = Over(v.Accuracy(), s.max.accuracy);
      return true;
    case T::FIRE_RATE:
      look.value = Fixed(v.FireRate(), 2) + " / sec";
      look.bar = Over(v.FireRate(), s.max.fireRate);
      return true;
    case T::RELOAD_SPEED:
      look.value = Fixed(v.ReloadSpeed(), 2) + " sec";
      look.bar = ReloadBar(v.ReloadSpeed(), s);
      return true;
    case T::RECOIL:
      look.value = DefaultFormat(v.Recoil()) + "%";
      look.bar = Over(v.Recoil(), s.max.recoilControl);
      return true;
    case T::WEIGHT:
      look.value = Fixed(v.Weight(), 2) + "%";
      look.bar = Over(v.Weight(), s.max.weight);
      return true;
    case T::MAG_CAP:
      look.value = std::to_string(v.MagCap());
      // Over takes doubles, so whole-number statistics are divided as fractions: 15 of 60 gives
      // 0.25 and not 0.
      look.bar = Over(v.MagCap(), s.max.magazineCapacity);
      return true;
    case T::SHOT_NUM:
      look.value = std::to_string(v.ShotNum());
      look.bar = Over(v.ShotNum(), s.max.shotNum);
      return true;
    case T::STABILITY:
      look.value = Fixed(v.Stability(), 0) + "%";
      look.bar = Over(v.Stability(), s.max.stability);
      return true;
    case T::BULLET_SPEED:
      look.value = Fixed(v.BulletSpeed(), 0) + "m/s";
      look.bar = Over(v.BulletSpeed(), s.max.bulletSpeed);
      return true;
    case T::POWER:
      return false;
  }
  // Reached only if type holds a value outside the listed cases.
  return false;
}

// Fills the look for a statistic that the next level improves. Each case tests for a gain before
// it writes, so on false the texts and bars in look are unchanged and only indicator is set, to
// false.
bool StatBars::PreviewLook(const GunUpgradeStatsVisual& c, const GunUpgradeStatsVisual& n,
                           UpgradeStatType type, StatBarLook& look) {
  const Scale s = CurrentScale();
  auto whole = [&](WholeStat w) {
    // Both values are cut before the subtraction, so only a step to a higher whole number counts.
    // From 12.9 to 13.1 the gain is 1, while from 12.1 to 12.9 it is 0 and no preview is shown.
    const double gain = Trunc(w.next) - Trunc(w.current);
    if (gain <= 0.0) return false;
    look.value = DefaultFormat(w.current) + w.suffix;
    // The cast prints the gain as a whole number, "+1%", although the value beside it keeps its
    // decimals.
    look.gain = fmt::format("+{}{}", int64_t(gain), w.suffix);
    // The bars use the cut values so that the step between them matches the gain text. With 12.9
    // going to 13.1 on a scale of 50, they stand at 0.24 and 0.26.
    look.bar = Over(Trunc(w.current), w.scale);
    look.preview = Over(Trunc(w.next), w.scale);
    return true;
  };
  bool shown = false;
  switch (type) {
    case T::DAMAGE:
      shown = whole({c.Damage(), n.Damage(), double(s.max.damage), ""});
      break;
    case T::ACCURACY:
      shown = whole({c.Accuracy(), n.Accuracy(), double(s.max.accuracy), "%"});
      break;
    case T::RECOIL:
      shown = whole({c.Recoil(), n.Recoil(), double(s.max.recoilControl), "%"});
      break;
    case T::STABILITY:
      shown = whole({c.Stability(), n.Stability(), double(s.max.stability), "%"});
      break;
    case T::MAG_CAP:
    case T::SHOT_NUM: {
      // Magazine size and shot count follow the same steps, so one flag picks the pair of values
      // and the scale. Being integers, they need no cutting.
      const bool mag = type == T::MAG_CAP;
      const int32_t cur = mag ? c.MagCap() : c.ShotNum(), nxt = mag ? n.MagCap() : n.ShotNum();
      const double scale = mag ? s.max.magazineCapacity : s.max.shotNum;
      if (nxt - cur <= 0) break;
      look.value = std::to_string(cur);
      look.gain = "+" + std::to_string(nxt - cur);
      look.bar = Over(cur, scale);
      look.preview = Over(nxt, scale);
      shown = true;
      break;
    }
    case T::FIRE_RATE:
      // The raw difference decides here, without cutting: 4.00 to 4.25 is a gain and reads "+0.25
      // / sec".
      if (n.FireRate() - c.FireRate() <= 0.0f) break;
      look.value = Fixed(c.FireRate(), 2) + " / sec";
      look.gain = "+" + Fixed(n.FireRate() - c.FireRate(), 2) + " / sec";
      look.bar = Over(c.FireRate(), s.max.fireRate);
      look.preview = Over(n.FireRate(), s.max.fireRate);
      shown = true;
      break;
    case T::RELOAD_SPEED:
      // The order is reversed because a shorter reload is the improvement. From 2.50 s to 2.20 s
      // the test sees 0.30, the text reads "-0.30 sec", and ReloadBar still gives the next level
      // the longer bar.
      if (c.ReloadSpeed() - n.ReloadSpeed() <= 0.0f) break;
      look.value = Fixed(c.ReloadSpeed(), 2) + " sec";
      look.gain = Fixed(n.ReloadSpeed() - c.ReloadSpeed(), 2) + " sec";  // a negative time, no "+"
      look.bar = ReloadBar(c.ReloadSpeed(), s);
      look.preview = ReloadBar(n.ReloadSpeed(), s);
      shown = true;
      break;
    case T::WEIGHT:
      // A higher weight statistic counts as the gain, as with most of the others, so a drop shows
      // no preview.
      if (n.Weight() - c.Weight() <= 0.0f) break;
      look.value = DefaultFormat(c.Weight());
      look.gain = "+" + DefaultFormat(n.Weight() - c.Weight());
      look.bar = Over(c.Weight(), s.max.weight);
      look.preview = Over(n.Weight(), s.max.weight);
      shown = true;
      break;
    case T::BULLET_SPEED:
      if (n.BulletSpeed() - c.BulletSpeed() <= 0.0f) break;
      look.value = Fixed(c.BulletSpeed(), 0) + "m/s";
      look.gain = "+" + Fixed(n.BulletSpeed() - c.BulletSpeed(), 0) + "m/s";
      look.bar = Over(c.BulletSpeed(), s.max.bulletSpeed);
      look.preview = Over(n.BulletSpeed(), s.max.bulletSpeed);
      shown = true;
      break;
    case T::POWER:
      break;
  }
  // Set for each outcome, so an indicator left on in a reused look goes off when there is no gain.
  look.indicator = shown;
  return shown;
}

namespace {

// Each widget is optional, and one that isn't set is skipped. The whole look is written, empty
// gain text and zero preview included, which is how a plain look wipes an earlier preview.
void Draw(const StatBarFields& f, const StatBarLook& look) {
  if (engine::Text* t = f.num_stat.Get()) t->text = look.value;
  if (engine::Text* t = f.num_stat_add.Get()) t->text = look.gain;
  if (engine::Image* i = f.image_add.Get()) i->GetObject().SetActive(look.indicator);
  // SetValueWithoutNotify moves the slider without raising its change event, so drawing doesn't
  // set off the listeners that a player's drag would.
  if (engine::Slider* s = f.slider_stat.Get()) s->SetValueWithoutNotify(look.bar);
  if (engine::Slider* s = f.slider_stat_add.Get()) s->SetValueWithoutNotify(look.preview);
}

}  // namespace

void StatBars::SetStatForBar(const StatBarFields& bar, const GunUpgradeStatsVisual& stats,
                             UpgradeStatType type) {
  // The indicator and gain go first, whatever the statistic; POWER then leaves the rest as it was.
  if (engine::Image* i = bar.image_add.Get()) i->GetObject().SetActive(false);
  if (engine::Text* t = bar.num_stat_add.Get()) t->text.clear();
  StatBarLook look;
  if (PlainLook(stats, type, look)) Draw(bar, look);
}

// Without a gain nothing is drawn, and the bar keeps whatever an earlier call left there. Where
// that could be another gun's or level's look, SetStatForBar has to run first.
void StatBars::SetUpgradeStatForBar(const StatBarFields& bar, const GunUpgradeStatsVisual& current,
                                    const GunUpgradeStatsVisual& next, UpgradeStatType type) {
  StatBarLook look;
  if (PreviewLook(current, next, type, look)) Draw(bar, look);
}

// Works out the statistics of a gun with one part set to another level. The levels are passed by
// value, so replacing one here leaves the caller's own unchanged, and variant is never replaced.
GunUpgradeStatsVisual StatBars::SetGunUpgradeVisualCustomHelper(int bullet, int magazine, int barrel,
                                                                int trigger, int components, int shotNum,
                                                                int stock, int weight, int action,
                                                                int variant, PartUpgradeTypes selectedKind,
                                                                int selectedLevel) {
  using K = PartUpgradeTypes;
  switch (selectedKind) {
    case K::BULLET:
      bullet = selectedLevel;
      break;
    case K::MAGAZINE:
      magazine = selectedLevel;
      break;
    case K::BARREL:
      barrel = selectedLevel;
      break;
    case K::TRIGGER:
      trigger = selectedLevel;
      break;
    case K::COMPONENTS:
      components = selectedLevel;
      break;
    case K::SHOTNUM:
      shotNum = selectedLevel;
      break;
    case K::STOCK:
      stock = selectedLevel;
      break;
    case K::WEIGHT:
      weight = selectedLevel;
      break;
    case K::ACTION:
      action = selectedLevel;
      break;
    // A kind with no level among the parameters, such as MAX_STATS, replaces nothing, and the
    // result is that of the levels as passed.
    default:
      break;
  }
  GunUpgradesVisual visual;
  // These arguments are all plain ints, so the compiler won't notice two that are swapped; their
  // order has to match the parameters of SetGunUpgradeVisualCustom.
  visual.SetGunUpgradeVisualCustom(bullet, magazine, barrel, trigger, components, shotNum, stock, weight,
                                   action, variant);
  return visual.gunUpgradeStatsVisual();
}

}  // namespace game

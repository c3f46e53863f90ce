/*
 * Turns one dice throw into one action, and an action into its report line. The thresholds split 0
 * to 99 into consecutive bands, and further throws fill in the chosen action's button, points or
 * duration. The seed and the buttons passed in therefore decide the whole sequence, and an added
 * or reordered throw changes every later action.
 */
#include "players/monkey_player.h"

#include <fmt/format.h>

namespace playtest {

namespace {

// Out of a hundred throws: most go to the buttons, as a curious player's would.
constexpr int kTapButton = 70;
// Each threshold adds its own share to the one before, so the order matters: a throw of 75 is past
// 70 but under 78 and taps anywhere.
constexpr int kTapAnywhere = kTapButton + 8;
constexpr int kDrag = kTapAnywhere + 8;
constexpr int kWait = kDrag + 8;
// The sum is 97, which leaves the throws 97, 98 and 99 for the clock.
constexpr int kBackground = kWait + 3;  // the rest moves the clock

// The clock moves a player makes: an hour, past a four-hour cool-down, a day, a month, and set back.
constexpr double kClockJumps[] = {3600.0,         4.0 * 3600.0 + 60.0, 86400.0,
                                  31.0 * 86400.0, -2.0 * 3600.0,       -86400.0};

}  // namespace

engine::Vec2 MonkeyPlayer::AnyPoint() {
  return {rng_.Range(0.0f, screen_.x - 1.0f), rng_.Range(0.0f, screen_.y - 1.0f)};
}

MonkeyAction MonkeyPlayer::Next(const std::vector<SeenButton>& buttons) {
  std::vector<const SeenButton*> pressable;
  for (const SeenButton& b : buttons)
    if (b.interactable) pressable.push_back(&b);
  MonkeyAction a;
  const int throwOf100 = rng_.Range(0, 100);
  // With nothing pressable, a throw under 70 falls through to the next test and becomes a tap
  // anywhere; this check also keeps the index below from drawing on an empty list.
  if (throwOf100 < kTapButton && !pressable.empty()) {
    const SeenButton& b = *pressable[size_t(rng_.Range(0, int(pressable.size())))];
    a.kind = MonkeyAction::Kind::TapButton;
    a.button = b.name;
    a.at = b.center;
  } else if (throwOf100 < kTapAnywhere) {
    a.kind = MonkeyAction::Kind::TapAnywhere;
    a.at = AnyPoint();
  } else if (throwOf100 < kDrag) {
    a.kind = MonkeyAction::Kind::Drag;
    a.at = AnyPoint();
    a.to = AnyPoint();
  } else if (throwOf100 < kWait) {
    a.kind = MonkeyAction::Kind::Wait;
    a.seconds = rng_.Range(0.3f, 4.0f);
  } else if (throwOf100 < kBackground) {
    a.kind = MonkeyAction::Kind::Background;
    a.seconds = rng_.Range(0.5f, 3.0f);
  } else {
    a.kind = MonkeyAction::Kind::ClockJump;
    a.seconds = kClockJumps[size_t(rng_.Range(0, int(std::size(kClockJumps))))];
  }
  return a;
}

std::string Describe(const MonkeyAction& a) {
  switch (a.kind) {
    case MonkeyAction::Kind::TapButton:
      return "tap " + a.button;
    case MonkeyAction::Kind::TapAnywhere:
      return fmt::format("tap at {:.0f} {:.0f}", a.at.x, a.at.y);
    case MonkeyAction::Kind::Drag:
      return fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", a.at.x, a.at.y, a.to.x, a.to.y);
    case MonkeyAction::Kind::Wait:
      return fmt::format("wait {:.1f}", a.seconds);
    case MonkeyAction::Kind::Background:
      return fmt::format("background {:.1f}", a.seconds);
    case MonkeyAction::Kind::ClockJump:
      // Rounded to whole hours with a sign: 14460 seconds print as +4h, -7200 as -2h.
      return fmt::format("clock {:+.0f}h", a.seconds / 3600.0);
  }
  return {};
}

}  // namespace playtest

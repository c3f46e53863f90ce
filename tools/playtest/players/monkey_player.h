#pragma once
// The monkey: a careless player that does whatever its dice say with what is on screen. It sees only the
// buttons a finger could reach and answers with one action at a time: a tap on one of them, a tap or a
// drag anywhere, a wait, leaving the game in the background for a while, or moving the device's clock.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "screen_reader.h"

namespace playtest {

struct MonkeyAction {
  enum class Kind { TapButton, TapAnywhere, Drag, Wait, Background, ClockJump };
  Kind kind = Kind::Wait;
  std::string button;     // TapButton: its name
  engine::Vec2 at{0.0f};  // where the finger goes down (pixels, origin at the bottom left)
  engine::Vec2 to{0.0f};  // Drag: where it is lifted
  double seconds = 0.0;   // Wait and Background: how long; ClockJump: how far (negative: set back)
};

class MonkeyPlayer {
 public:
  MonkeyPlayer(uint64_t seed, engine::Vec2 screen) : rng_(seed), screen_(screen) {}

  // The next action with the buttons now in view.
  MonkeyAction Next(const std::vector<SeenButton>& buttons);

 private:
  engine::Vec2 AnyPoint();
  engine::Random rng_;
  engine::Vec2 screen_;
};

// The action as one short line for the report ("tap Button_Ready", "clock +4h").
std::string Describe(const MonkeyAction& action);

}  // namespace playtest

#pragma once
// A finger that taps buttons as a person does: only a reaction time after the button came into view,
// down in one look and up in the next.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "players/player.h"

namespace playtest {

class Tapper {
 public:
  Tapper(int finger, double reactionSeconds) : finger_(finger), reaction_(reactionSeconds) {}

  // Notes which buttons are in view now, and lifts the finger from the last tap. Call first in each look.
  void Look(const Perception& seen, std::vector<TouchAction>& out);
  // Taps the named button if it has been in view for the reaction time and the finger is free; true when
  // it went down.
  bool Tap(const Perception& seen, std::string_view name, std::vector<TouchAction>& out);
  // Taps the button at once, as a finger that already waits over it (a trigger finger).
  bool TapNow(const Perception& seen, std::string_view name, std::vector<TouchAction>& out);
  // Down now, or just lifted in this look: a new tap waits for the next look.
  bool Busy() const { return down_ || lifted_; }

 private:
  int finger_;
  double reaction_;
  bool down_ = false;
  bool lifted_ = false;
  engine::Vec2 at_{0.0f};
  std::map<std::string, double, std::less<>> inViewSince_;
};

}  // namespace playtest

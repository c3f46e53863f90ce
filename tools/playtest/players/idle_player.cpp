#include "players/idle_player.h"

namespace playtest {

std::vector<TouchAction> IdlePlayer::Act(const Perception& seen) {
  std::vector<TouchAction> out;
  cardFinger_.Look(seen, out);
  for (std::string_view name : kProceedButtons) cardFinger_.Tap(seen, name, out);
  return out;
}

}  // namespace playtest

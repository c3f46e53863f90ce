/*
 * Each look first updates the finger, then offers it the waiting card, so a tap's lift always
 * comes before a new press.
 */
#include "players/idle_player.h"

namespace playtest {

std::vector<TouchAction> IdlePlayer::Act(const Perception& seen) {
  std::vector<TouchAction> out;
  cardFinger_.Look(seen, out);
  if (const SeenButton* card = WaitingCardButton(seen)) cardFinger_.Tap(seen, card->name, out);
  return out;
}

}  // namespace playtest

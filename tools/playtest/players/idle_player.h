#pragma once
// The player that starts the stage and then does nothing: it taps through the briefing and never aims
// or fires. It shows whether a stage can be won, or fails as it should, without a shot.
#include "players/player.h"
#include "players/tapper.h"

namespace playtest {

class IdlePlayer : public Player {
 public:
  explicit IdlePlayer(double reactionSeconds) : cardFinger_(0, reactionSeconds) {}
  std::vector<TouchAction> Act(const Perception& seen) override;

 private:
  Tapper cardFinger_;
};

}  // namespace playtest

/*
 * Builds players by name and picks the card button they should tap next. The two aiming kinds
 * differ only in whether they spare innocents, and the idle kind ignores the seed.
 */
#include "players/player.h"

#include "players/aim_player.h"
#include "players/idle_player.h"

namespace playtest {
namespace {

constexpr double kIdleReaction = 0.25;  // seconds before the idle player taps a card away

}  // namespace

std::unique_ptr<Player> MakePlayer(std::string_view kind, uint64_t seed) {
  if (kind == "aim") return std::make_unique<AimPlayer>(AimStyle{.sparesInnocents = true}, seed);
  if (kind == "reckless") return std::make_unique<AimPlayer>(AimStyle{.sparesInnocents = false}, seed);
  if (kind == "idle") return std::make_unique<IdlePlayer>(kIdleReaction);
  return nullptr;
}

const SeenButton* WaitingCardButton(const Perception& seen) {
  if (seen.Pressable(kFireButton)) return nullptr;
  // List order decides, not screen position: with several pressable, the earliest name wins.
  for (std::string_view name : kProceedButtons)
    if (const SeenButton* b = seen.Pressable(name)) return b;
  return nullptr;
}

}  // namespace playtest

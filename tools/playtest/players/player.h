#pragma once
// A simulated player. It is handed a Perception (pixels and the readable interface) and answers with
// touches; it holds no reference to the game and cannot reach a target, a counter or the stage's end.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "perception.h"

namespace playtest {

// One finger event, in pixels with the origin at the bottom left.
struct TouchAction {
  enum class Kind { Down, Move, Up };
  Kind kind = Kind::Down;
  int finger = 0;
  engine::Vec2 at{0.0f};
};

class Player {
 public:
  virtual ~Player() = default;
  // What the fingers do after seeing this; called a few times a second.
  virtual std::vector<TouchAction> Act(const Perception& seen) = 0;
};

// The kinds of player, by the names the command line uses.
inline constexpr std::string_view kPlayerKinds[] = {"aim", "idle", "reckless"};

// A player of a kind; null for a name that is not one of kPlayerKinds.
std::unique_ptr<Player> MakePlayer(std::string_view kind, uint64_t seed);

// Buttons that move on from a card and that every player taps: the guide's "TAP TO CONTINUE", its Ready,
// the boost it asks for and the buttons that close its last speeches, the training's "GOT IT" and its
// aiming card, the briefing's Ready, a chest's collect buttons, and "NO THANKS" to the gauntlet's offer
// to continue for gold or a video, which a player with nothing to pay declines.
inline constexpr std::string_view kProceedButtons[] = {"go_TapToContinue",
                                                       "Button_Begin",
                                                       "btn_boost2",
                                                       "Button_GuidePlay",
                                                       "Button_GuideMenu",
                                                       "go_TapHoldDeviceContinue",
                                                       "hud_tutorial1",
                                                       "Button_Ready",
                                                       "Button_GrabMoney",
                                                       "Button_GrabGold",
                                                       "Button_Grab_Keycard",
                                                       "Button_Grab_Gun",
                                                       "Button_Checkpoint_NoThanks"};
// The HUD's shooting buttons.
inline constexpr std::string_view kFireButton = "Button_Fire";
inline constexpr std::string_view kReloadButton = "Button_Reload";

// The first of kProceedButtons that the game waits on; null while the HUD's fire button is up, since then
// the stage plays on and a card button beside it (the boost the guide asked for once) is no longer a wait.
const SeenButton* WaitingCardButton(const Perception& seen);

}  // namespace playtest

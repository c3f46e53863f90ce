#pragma once
// The journey: a new player from a fresh save, by touch alone. It taps through the title, the guide's
// speeches and lessons, the result screens and the stage map, and hands the shooting to the aiming player,
// stage after stage in the gun's order, until the stage it was asked for has been passed; or, asked for
// none, through the first gun's whole campaign and on to buying the next gun with the gold it earned.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "headless_game.h"

namespace playtest {

// Where a journey is cut short, as a player closes the game: `seconds` of game time after entering the
// stage `scene`, or, with `afterLeaving`, that long after leaving it; with no scene, that long after the
// journey began, wherever it is then.
inline constexpr int kJourneyQuit = 2;

struct JourneyQuit {
  std::string scene;
  double seconds = 0.0;
  bool afterLeaving = false;
};

// Game seconds a stage may take with its menus, its tries again and a trip to the shops.
inline constexpr double kSecondsPerStage = 240.0;

// Game seconds the whole campaign may take: some seventy stages with their menus.
inline constexpr double kCampaignSeconds = 6.0 * 3600.0;

struct JourneyCommand {
  std::string until;                // the last stage scene to pass, "sc_usp_sBOSS12"; empty: the campaign
                                    // and the next gun
  uint64_t seed = 1;                // the aiming player's
  double limitSeconds = 0.0;        // game seconds before the journey gives up; 0: kSecondsPerStage for
                                    // each stage of the gun's order up to `until`
  std::filesystem::path shotDir;    // a picture of each stage as it begins, when set
  std::optional<JourneyQuit> quit;  // the journey stops there, its game left as it is
};

// Plays the journey on a booted game and writes a JSON line for each stage entered and left and one for
// the end. Returns 0 when the `until` stage was passed (or the next gun opened) without a logged error,
// kJourneyQuit when it stopped at `quit` without one, and 1 otherwise.
int RunJourney(HeadlessGame& game, const JourneyCommand& command, std::ostream& out);

}  // namespace playtest

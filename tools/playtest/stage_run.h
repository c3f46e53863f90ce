#pragma once
// One stage played by one simulated player. The run hands the player what the screen shows a few times a
// second and feeds its touches to the engine; a referee, which the player never sees, says when the
// stage has ended and how.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "picture.h"

namespace playtest {

class HeadlessGame;
class Player;

// Frames between a simulated player's looks: ten a second at the driver's sixty frames, about as often
// as a person's eye takes in something new (a reaction takes some 200 ms). Every look is a drawn frame,
// most of a run's cost, and everything that plays the game for the driver looks at this pace.
inline constexpr int kLookFrames = 6;

enum class Outcome { Won, Failed, Timeout };
std::string_view OutcomeName(Outcome outcome);

// Judges the stage from what the game shows and stores.
class Referee {
 public:
  virtual ~Referee() = default;
  // Won or failed once the stage has ended; nothing while it goes on.
  virtual std::optional<Outcome> Judge() = 0;
  // The stage's own count of shots fired and of hits.
  virtual int Shots() const = 0;
  virtual int Hits() const = 0;
  // Stars the stage awarded; asked after the end, while the result screen settles.
  virtual int Stars() const { return 0; }
  // True once nothing more is to be awarded after the end (the result screen has counted up).
  virtual bool Settled() const { return true; }
  // True once the play is over and its end is being shown: from then on a player only reads and presses
  // cards, so the world need not be drawn for it.
  virtual bool PlayOver() const { return false; }
};

struct StageRunOptions {
  double timeoutSeconds = 90.0;  // game seconds before a stage that has not ended times out
  std::filesystem::path shot;    // a picture of the screen at `shotAt` seconds (or at the end)
  double shotAt = 0.0;
  bool keepFrames = false;  // keep the start and end frames in the result
};

struct StageResult {
  Outcome outcome = Outcome::Timeout;
  double seconds = 0.0;  // from the handing over to the end
  int shots = 0;
  int hits = 0;
  int stars = 0;
  bool shotWritten = false;
  // Once the end has played out: time runs at its normal rate with the normal physics step, forces are
  // unscaled and sounds at their normal pitch, as the next stage must find them.
  bool normalTime = false;
  Picture startFrame, endFrame;
};

struct TouchAction;
// Hands a player's touch to the engine's input.
void Feed(const TouchAction& action);

// Plays from the current state of `game` until the referee judges or the time runs out.
StageResult PlayStage(HeadlessGame& game, Player& player, Referee& referee, const StageRunOptions& options);

}  // namespace playtest

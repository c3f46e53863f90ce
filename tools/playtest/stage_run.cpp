#include "stage_run.h"

#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "game/core/global_var.h"
#include "headless_game.h"
#include "perception.h"
#include "players/player.h"

namespace playtest {
namespace {

constexpr double kStartFrameAt = 1.0;    // seconds in: the start frame of a contact sheet
constexpr double kSettleSeconds = 15.0;  // at most this long for the result screen to award its stars
constexpr double kEndFrameDelay = 1.0;   // the end frame shows the end screen a moment after it opened
constexpr double kRecoverSeconds = 8.0;  // at most this long for an ending's slow motion to wear off

bool TimeIsNormal() {
  return engine::Time::Scale() == 1.0f &&
         engine::Time::FixedDelta() == game::globalVar.defaultFixedDeltaTime &&
         game::globalVar.fixedDeltaTimeForceMultiplier == 1.0f &&
         game::globalVar.defaultPitchModifier == 1.0f;
}

}  // namespace

void Feed(const TouchAction& a) {
  switch (a.kind) {
    case TouchAction::Kind::Down:
      engine::Input::FeedTouchDown(a.finger, a.at);
      break;
    case TouchAction::Kind::Move:
      engine::Input::FeedTouchMove(a.finger, a.at);
      break;
    case TouchAction::Kind::Up:
      engine::Input::FeedTouchUp(a.finger, a.at);
      break;
  }
}

std::string_view OutcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::Won:
      return "won";
    case Outcome::Failed:
      return "failed";
    case Outcome::Timeout:
      return "timeout";
  }
  return "timeout";
}

StageResult PlayStage(HeadlessGame& game, Player& player, Referee& referee, const StageRunOptions& options) {
  StageResult result;
  const double start = game.Seconds();
  auto elapsed = [&] { return game.Seconds() - start; };
  auto takeShot = [&] {
    if (!options.shot.empty() && !result.shotWritten) result.shotWritten = game.Capture(options.shot);
  };

  std::optional<Outcome> outcome;
  for (long frame = 0; !game.Engine().QuitRequested(); ++frame) {
    game.Frame();
    if (options.keepFrames && result.startFrame.Empty() && elapsed() >= kStartFrameAt)
      result.startFrame = game.LastFrame();
    if (elapsed() >= options.shotAt) takeShot();
    if ((outcome = referee.Judge())) break;
    if (elapsed() >= options.timeoutSeconds) break;
    if (frame % kLookFrames == 0) {
      // A glance at the cards first; the world is drawn only while it is in play, when a player aims at it.
      Perception seen = Glance(elapsed());
      if (!referee.PlayOver() && seen.Pressable(kFireButton)) seen = Perceive(game, elapsed());
      for (const TouchAction& a : player.Act(seen)) Feed(a);
    }
  }
  result.outcome = outcome.value_or(Outcome::Timeout);
  result.seconds = elapsed();
  engine::Input::CancelAll();

  // The result screen counts up and awards after the end; the player has stopped.
  const double end = game.Seconds();
  while (outcome == Outcome::Won && !referee.Settled() && game.Seconds() - end < kSettleSeconds &&
         !game.Engine().QuitRequested())
    game.Frame();
  // An ending may still be slowing time when its screen shows (a fail cinematic offers Retry early).
  const double recovering = game.Seconds();
  while (!TimeIsNormal() && game.Seconds() - recovering < kRecoverSeconds && !game.Engine().QuitRequested())
    game.Frame();
  result.normalTime = TimeIsNormal();
  if (options.keepFrames) {
    game.RunFor(std::max(0.0, kEndFrameDelay - (game.Seconds() - end)));
    result.endFrame = game.LastFrame();
  }
  takeShot();
  result.shots = referee.Shots();
  result.hits = referee.Hits();
  result.stars = result.outcome == Outcome::Won ? referee.Stars() : 0;
  return result;
}

}  // namespace playtest

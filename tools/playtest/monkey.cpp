/*
 * Drives the game with random actions until the time is up or a check fails. Each turn Play reads
 * the buttons on the screen, lets MonkeyPlayer choose an action, carries it out with Do and judges
 * the result with Check. When the game asks to quit, Boot replaces it on the same data folder and
 * carries the clock over. Fail writes a line and raises the count that ends the loop, so one turn
 * can report several failures but no further turn follows.
 */
#include "monkey.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <system_error>

#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "error_log.h"
#include "game/core/global_var.h"
#include "headless_game.h"
#include "players/monkey_player.h"
#include "screen_reader.h"

namespace playtest {

namespace {

using nlohmann::json;

constexpr const char* kBootScene = "sc_root";
// One id for every touch, so that a down, its moves and its up belong to the same finger.
constexpr int kFinger = 7;
constexpr int kDragFrames = 8;
// Loads, briefings and celebrations hold the buttons back for a while; longer than this is a screen
// with no way on.
constexpr double kStuckSeconds = 45.0;
// The twenty-first quit is the failure.
constexpr int kMaxRestarts = 20;

struct Balances {
  int64_t money, gold, shards;
};

Balances Read() { return {game::globalVar.money, game::globalVar.gold, game::globalVar.shards}; }

std::string ActiveScene() {
  engine::Scene* s = engine::Scenes::Active();
  return s ? s->Name() : std::string();
}

class MonkeyRun {
 public:
  MonkeyRun(const MonkeyOptions& options, std::ostream& out) : options_(options), out_(out) {}

  int Run() {
    std::filesystem::path data = options_.dataDir;
    std::filesystem::path temp;
    if (data.empty()) {
      std::error_code ec;
      // The process id and the seed keep runs side by side out of each other's folders. Leftovers
      // under the same name are removed first, since the run must begin without a save.
      temp = std::filesystem::temp_directory_path(ec) /
             fmt::format("polvar-monkey-{}-{}", ::getpid(), options_.seed);
      std::filesystem::remove_all(temp, ec);
      std::filesystem::create_directories(temp, ec);
      data = temp;
    }
    const int status = Play(data);
    if (!temp.empty()) {
      std::error_code ec;
      std::filesystem::remove_all(temp, ec);
    }
    return status;
  }

 private:
  bool Boot(const std::filesystem::path& data) {
    if (game_) game::globalVar.SetDefaults();  // a new start of the program knows only what it saved
    // The old game is destroyed before the next is made, and touches still held are cleared, so
    // nothing carries over but the data folder and the clock.
    game_.reset();
    engine::Input::Reset();
    HeadlessOptions options{
        .dataDir = data, .seed = options_.seed, .width = options_.width, .height = options_.height};
    std::string error;
    game_ = HeadlessGame::Boot(options, &error);
    if (!game_) {
      Fail("boot", error);
      return false;
    }
    // Empty on the first boot. After a quit it holds the old game's time, so the earlier clock
    // jumps are not undone.
    if (clockAt_) game_->Clock().Set(*clockAt_);
    engine::Scenes::LoadAsync(kBootScene);
    game_->Frame();
    return true;
  }

  int Play(const std::filesystem::path& data) {
    if (!Boot(data)) return 1;
    MonkeyPlayer monkey(options_.seed, {float(options_.width), float(options_.height)});
    const double limit = options_.minutes * 60.0;
    double played = 0.0, sinceWayOn = 0.0;
    while (played < limit && failures_ == 0) {
      const std::vector<SeenButton> buttons = VisibleButtons();
      bool wayOn = false;
      // Judged from the screen as it was before the action, the same one the monkey chose from.
      for (const SeenButton& b : buttons) wayOn = wayOn || b.interactable;
      const double before = game_->Seconds();
      const MonkeyAction action = monkey.Next(buttons);
      Do(action);
      ++steps_;
      const double spent = game_->Seconds() - before;
      // Adds up differences, not the game's own time, so the total carries on when a restart
      // brings a new game.
      played += spent;
      // A single pressable button sets this back to zero. Three waits of 20 s without one make 20,
      // 40 and 60, and the third passes the 45 s limit.
      sinceWayOn = wayOn ? 0.0 : sinceWayOn + spent;
      scenes_.insert(ActiveScene());
      Check(action, sinceWayOn);
      if (QuitAsked()) {
        if (++restarts_ > kMaxRestarts) {
          Fail(Describe(action), "the game quit more often than a player would start it again");
          break;
        }
        // Must be read before Boot, which destroys the game that owns the clock.
        clockAt_ = game_->Clock().Now();
        if (!Boot(data)) break;
        sinceWayOn = 0.0;
      }
    }
    out_ << json{{"command", "monkey"},
                 {"seed", options_.seed},
                 {"outcome", failures_ == 0 ? "passed" : "failed"},
                 {"minutes", played / 60.0},
                 {"steps", steps_},
                 {"restarts", restarts_},
                 {"scenes", scenes_},
                 {"errors", CollectedErrors()}}
                .dump()
         << '\n';
    // The collected errors are asked as well, because one logged during a restart comes after the
    // last Check.
    return failures_ == 0 && CollectedErrors().empty() ? 0 : 1;
  }

  bool QuitAsked() const { return game_->Services().quitRequested || engine::Engine::Get().QuitRequested(); }

  void Do(const MonkeyAction& a) {
    using Kind = MonkeyAction::Kind;
    switch (a.kind) {
      case Kind::TapButton:
      case Kind::TapAnywhere:
        // Down and up each get a frame of their own, so the game sees a press and then a release.
        engine::Input::FeedTouchDown(kFinger, a.at);
        game_->Frame();
        engine::Input::FeedTouchUp(kFinger, a.at);
        game_->Frame();
        break;
      case Kind::Drag:
        engine::Input::FeedTouchDown(kFinger, a.at);
        game_->Frame();
        for (int i = 1; i <= kDragFrames; ++i) {
          // Moves in eighths of the way: from x 100 to 180 the finger is at 110 after the first
          // step and exactly at 180 after the last.
          engine::Input::FeedTouchMove(kFinger, a.at + (a.to - a.at) * (float(i) / kDragFrames));
          game_->Frame();
        }
        engine::Input::FeedTouchUp(kFinger, a.to);
        game_->Frame();
        break;
      case Kind::Wait:
        game_->RunFor(a.seconds);
        break;
      case Kind::Background:
        // The clock moves while the game is paused, and a frame runs on either side of the return.
        // ClockJump moves it with no pause at all.
        game_->Engine().ApplicationPause(true);
        game_->Clock().Advance(a.seconds);
        game_->Frame();
        game_->Engine().ApplicationPause(false);
        game_->Frame();
        break;
      case Kind::ClockJump:
        game_->Clock().Advance(a.seconds);
        game_->Frame();
        break;
    }
  }

  void Check(const MonkeyAction& a, double sinceWayOn) {
    // Remembers how many errors were already reported, so an old one is not blamed on a later
    // action. Several logged in one action make one failure, which quotes the last.
    if (CollectedErrors().size() > reportedErrors_) {
      reportedErrors_ = CollectedErrors().size();
      Fail(Describe(a), "an error was logged: " + CollectedErrors().back());
    }
    const Balances b = Read();
    if (b.money < 0 || b.gold < 0 || b.shards < 0)
      Fail(Describe(a),
           fmt::format("a balance went below zero: cash {}, gold {}, shards {}", b.money, b.gold, b.shards));
    if (sinceWayOn > kStuckSeconds)
      Fail(Describe(a), fmt::format("no button to press for {:.0f} s", sinceWayOn));
  }

  // Also called when the boot failed and there is no game, hence the zero seconds and the empty
  // texts.
  void Fail(const std::string& step, const std::string& why) {
    ++failures_;
    out_ << json{{"command", "monkey"},
                 {"step", steps_},
                 {"action", step},
                 {"scene", ActiveScene()},
                 {"seconds", game_ ? game_->Seconds() : 0.0},
                 {"failed", why},
                 {"texts", game_ ? VisibleTexts() : std::vector<std::string>()}}
                .dump()
         << '\n';
  }

  MonkeyOptions options_;
  std::ostream& out_;
  std::unique_ptr<HeadlessGame> game_;
  std::optional<engine::DateTime> clockAt_;
  std::set<std::string> scenes_;
  size_t reportedErrors_ = 0;
  int failures_ = 0, steps_ = 0, restarts_ = 0;
};

}  // namespace

// A new MonkeyRun for each call, so the counters, the clock and the scenes seen start afresh.
int RunMonkey(const MonkeyOptions& options, std::ostream& out) { return MonkeyRun(options, out).Run(); }

}  // namespace playtest

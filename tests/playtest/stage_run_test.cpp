// The players on a small range of their own, in the real engine drawn off-screen: they see only the
// pixels and the interface, and the range's referee judges.
#include <gtest/gtest.h>

#include <optional>

#include "engine/input/input.h"
#include "headless_game.h"
#include "players/player.h"
#include "range_fixture.h"
#include "stage_run.h"

namespace playtest::testing {
namespace {

class RangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Input::Reset();
    std::string why;
    HeadlessOptions options;
    options.width = 960;
    options.height = 540;
    game = HeadlessGame::Boot(options, &why);
    ASSERT_TRUE(game) << why;
  }
  void TearDown() override {
    game.reset();
    engine::Input::Reset();
  }

  StageResult Play(const char* kind, const RangeLayout& layout, double timeout = 40.0) {
    RangeStage& stage = BuildRange(layout);
    RangeReferee referee(stage);
    auto player = MakePlayer(kind, 7);
    StageRunOptions options;
    options.timeoutSeconds = timeout;
    options.keepFrames = true;
    return PlayStage(*game, *player, referee, options);
  }

  std::unique_ptr<HeadlessGame> game;
};

// Targets left and right of the view, above and below it, and an innocent beside the middle one.
const RangeLayout kSpread{{{-18.0f, 4.0f}, {14.0f, -6.0f}, {30.0f, 8.0f}}, Vec2{5.0f, 0.0f}, 0.0f};

TEST_F(RangeTest, AimTapsThroughTheCardAndClearsTheRangeSparingTheInnocent) {
  StageResult r = Play("aim", kSpread);
  WritePicture(r.endFrame, "/tmp/polvar_playtest_range_end.png");
  EXPECT_EQ(r.outcome, Outcome::Won);
  EXPECT_EQ(r.hits, 3);
  EXPECT_GE(r.shots, 3);
  EXPECT_LT(r.seconds, 30.0);
  // A thumb that turns at a bounded speed and a reaction time: not an instant clear.
  EXPECT_GT(r.seconds, 1.0);
  EXPECT_FALSE(r.startFrame.Empty());
  EXPECT_FALSE(r.endFrame.Empty());
}

TEST_F(RangeTest, RecklessShootsTheInnocentToo) {
  // The innocent stands nearest the middle of the view.
  StageResult r = Play("reckless", {{{-30.0f, 0.0f}, {30.0f, 0.0f}}, Vec2{3.0f, 0.0f}, 0.0f});
  EXPECT_EQ(r.outcome, Outcome::Failed);
}

TEST_F(RangeTest, IdleStartsTheStageAndLosesOnTheClock) {
  StageResult r = Play("idle", {{{-10.0f, 0.0f}}, std::nullopt, 3.0f});
  EXPECT_EQ(r.outcome, Outcome::Failed);
  EXPECT_EQ(r.shots, 0);
}

TEST_F(RangeTest, IdleWithoutATimeLimitTimesOut) {
  StageResult r = Play("idle", {{{0.0f, 0.0f}}, std::nullopt, 0.0f}, 2.0);
  EXPECT_EQ(r.outcome, Outcome::Timeout);
  EXPECT_NEAR(r.seconds, 2.0, 0.05);
}

// Presses the Ready card when it is offered, and notes what each look showed it.
class WatchingPlayer : public Player {
 public:
  struct Look {
    double seconds;
    bool picture, things, buttons, inPlay;
  };
  std::vector<TouchAction> Act(const Perception& seen) override {
    looks.push_back({seen.seconds, !seen.picture.Empty(), !seen.things.Empty(), !seen.buttons.empty(),
                     seen.Pressable(kFireButton) != nullptr});
    std::vector<TouchAction> out;
    if (pressing) {
      out.push_back({TouchAction::Kind::Up, kFinger, *pressing});
      pressing.reset();
    } else if (const SeenButton* ready = seen.Pressable("Button_Ready")) {
      pressing = ready->center;
      out.push_back({TouchAction::Kind::Down, kFinger, *pressing});
    }
    return out;
  }
  std::vector<Look> looks;

 private:
  static constexpr int kFinger = 0;
  std::optional<engine::Vec2> pressing;
};

// The play is over a second in and the end is judged a second later, as a stage shows its end before its
// result screen.
class EndingReferee : public Referee {
 public:
  explicit EndingReferee(HeadlessGame& game) : game_(game), start_(game.Seconds()) {}
  std::optional<Outcome> Judge() override {
    if (Elapsed() >= kJudgedAt) return Outcome::Won;
    return std::nullopt;
  }
  bool PlayOver() const override { return Elapsed() >= kOverAt; }
  int Shots() const override { return 0; }
  int Hits() const override { return 0; }

  static constexpr double kOverAt = 1.0, kJudgedAt = 2.0;

 private:
  double Elapsed() const { return game_.Seconds() - start_; }
  HeadlessGame& game_;
  double start_;
};

// The world is drawn for a look only while it is in play (the fire button up, the play not over); the
// cards are read all along, a look every kLookFrames frames, and the end frame is drawn all the same.
TEST_F(RangeTest, LooksDrawTheWorldOnlyWhileItIsInPlayAndTheEndFrameIsStillDrawn) {
  BuildRange({{{0.0f, 0.0f}}, std::nullopt, 0.0f});
  EndingReferee referee(*game);
  WatchingPlayer player;
  StageRunOptions options;
  options.keepFrames = true;
  const StageResult r = PlayStage(*game, player, referee, options);
  EXPECT_EQ(r.outcome, Outcome::Won);
  ASSERT_GT(player.looks.size(), 2u);
  int card = 0, play = 0, over = 0;
  for (size_t i = 0; i < player.looks.size(); ++i) {
    const WatchingPlayer::Look& look = player.looks[i];
    SCOPED_TRACE(look.seconds);
    const bool isOver = look.seconds >= EndingReferee::kOverAt;
    const bool drawn = look.inPlay && !isOver;
    (isOver ? over : drawn ? play : card) += 1;
    EXPECT_EQ(look.picture, drawn);
    EXPECT_EQ(look.things, drawn);
    EXPECT_TRUE(look.buttons) << "the card or the fire button is read all along";
    if (i > 0) {
      EXPECT_NEAR(look.seconds - player.looks[i - 1].seconds,
                  kLookFrames * double(HeadlessGame::kFrameSeconds), 1e-6);
    }
  }
  EXPECT_GT(card, 0) << "the Ready card is read without drawing the world";
  EXPECT_GT(play, 0) << "the range is drawn once Ready is pressed";
  EXPECT_GT(over, 0);
  EXPECT_FALSE(r.startFrame.Empty());
  EXPECT_FALSE(r.endFrame.Empty());
}

}  // namespace
}  // namespace playtest::testing

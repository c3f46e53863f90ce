// The daily challenge and endurance screens: which challenge is on offer day by day, when it may be
// played, how the tiles read, and the endurance countdown over its four-hour window.
#include "game/menus/menu_challenge.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "game/core/state_fixture.h"
#include "game/core/time_helpers.h"
#include "game/menus/menu_endurance.h"

namespace game {
namespace {

using engine::DateTime;

// Fixture for the challenge screen on a clock the tests set by hand. Its helpers write a past
// attempt straight into the global state and read the screen back as short values.
class ChallengeScreenTest : public testing::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    engine::Object& o = engine::Object::Create("MenuChallenge");
    screen = &o.AddComponent<MenuChallenge>();
    screen->button_play = &o.CreateChild("button_play");
    screen->lockout = &o.CreateChild("lockout");
    screen->txt_countdown = &screen->lockout->CreateChild("txt").AddComponent<engine::Text>();
    for (int i = 0; i < MenuChallenge::NUMBER_OF_CHALLENGE_STAGES; ++i) {
      engine::Object& tile = o.CreateChild("tile");
      // The tiles are built with the child names the screen looks up; a Text on each lets the day
      // labels be written.
      for (const char* child : {"COMPLETE", "CURRENT", "LOCKED", "TXT_DAY"})
        tile.CreateChild(child).AddComponent<engine::Text>();
      // The CURRENT mark carries a day label of its own, apart from the one directly under the
      // tile, so both have to be filled in.
      tile.FindChild("CURRENT")->CreateChild("TXT_DAY").AddComponent<engine::Text>();
      screen->challenge_tiles.push_back(&tile);
    }
  }
  // A challenge started at `when`, won or not.
  void Played(int index, DateTime when, bool won) {
    // Writes the state an attempt leaves behind without pressing play. Only the given challenge's
    // status is touched, so a test can mark others as won separately.
    globalVar.isChallengePlayedBefore = true;
    globalVar.lastChallengeIndex = index;
    globalVar.lastChallengePlayedTimestamp = when;
    globalVar.challengeStageStatus[static_cast<size_t>(index)] = won ? 1 : 0;
  }
  // Refreshes the screen before reading it, so callers only need to set the clock and the state.
  // It also checks on each call that exactly one of the play button and the lockout is shown.
  bool Playable() {
    screen->RefreshChallengeUI();
    EXPECT_NE(screen->button_play->ActiveSelf(), screen->lockout->ActiveSelf());
    return screen->button_play->ActiveSelf();
  }
  // Joins the names of the marks that are on. A tile showing two at once gives "COMPLETECURRENT",
  // which matches no single expected name, so comparing the string also rules out extra marks.
  std::string Tile(int i) const {
    engine::Object& t = *screen->challenge_tiles[static_cast<size_t>(i)];
    std::string marks;
    for (const char* child : {"COMPLETE", "CURRENT", "LOCKED"})
      if (t.FindChild(child)->ActiveSelf()) marks += child;
    return marks;
  }

  // Year and month are fixed, so a test names just the day and the time: Day(14, 23) is 23:00 on
  // the 14th.
  static DateTime Day(int day, int hour, int minute = 0, int second = 0) {
    return DateTime::FromCivil(2026, 3, day, hour, minute, second);
  }
  MenuChallenge* screen = nullptr;
};

TEST_F(ChallengeScreenTest, AFreshGameOffersTheFirstChallengeAtOnce) {
  globalVar.isChallengePlayedBefore = false;
  EXPECT_TRUE(Playable());
  EXPECT_EQ(screen->currentlySelectedStageIndex, 0);
  EXPECT_EQ(Tile(0), "CURRENT");
  EXPECT_EQ(Tile(1), "LOCKED");
  // Days are numbered from 1, so the tile at index 4 reads DAY 5.
  EXPECT_EQ(screen->challenge_tiles[4]->FindChild("TXT_DAY")->GetComponent<engine::Text>()->text, "DAY 5");
  EXPECT_EQ(screen->challenge_tiles[4]->FindChild("CURRENT/TXT_DAY")->GetComponent<engine::Text>()->text,
            "DAY 5");
}

TEST_F(ChallengeScreenTest, AWonChallengeCountsDownToFourAndTheNextOneOpensAfter) {
  Played(0, Day(14, 10), true);
  clock->Set(Day(14, 23));
  EXPECT_FALSE(Playable());
  EXPECT_EQ(screen->txt_countdown->text, TimeHelpers::GetHHMMSSTimeUntilNext4AM());
  // From 23:00 to 04:00 is five hours. The literal is needed beside the helper's value, since both
  // the screen and the helper could be wrong in the same way.
  EXPECT_EQ(screen->txt_countdown->text, "05:00:00");
  EXPECT_EQ(Tile(0), "COMPLETE");
  EXPECT_EQ(Tile(1), "CURRENT");
  // One second past the reset at 04:00, challenge 1 becomes playable.
  clock->Set(Day(15, 4, 0, 1));
  EXPECT_TRUE(Playable());
  EXPECT_EQ(screen->currentlySelectedStageIndex, 1);
}

TEST_F(ChallengeScreenTest, TheBadgeAsksAboutTheChallengeOnOfferEvenBeforeTheScreenIsShown) {
  // Challenge 0 won yesterday and the screen not shown since: the stored index still names it.
  Played(0, Day(14, 10), true);
  // The stale index is set by hand, because no refresh runs in this test.
  screen->currentlySelectedStageIndex = 0;
  clock->Set(Day(14, 23));
  EXPECT_FALSE(screen->IsChallengeModeAvailable()) << "won, and no reset yet";
  clock->Set(Day(15, 9));
  EXPECT_TRUE(screen->IsChallengeModeAvailable()) << "after 04:00 challenge 1 is on offer";
  // Asking for availability must not move the stored index; it works out the offer without
  // changing the screen's state.
  EXPECT_EQ(screen->currentlySelectedStageIndex, 0);
}

TEST_F(ChallengeScreenTest, AFailedChallengeStaysOnOfferTheSameDayAndTheNext) {
  // The attempt was lost, so there is no lockout at 20:00 the same day, and the reset at 04:00
  // doesn't move the offer on either.
  Played(5, Day(14, 10), false);
  clock->Set(Day(14, 20));
  EXPECT_TRUE(Playable());
  EXPECT_EQ(screen->currentlySelectedStageIndex, 5);
  clock->Set(Day(15, 9));
  EXPECT_TRUE(Playable());
  EXPECT_EQ(screen->currentlySelectedStageIndex, 5);
}

TEST_F(ChallengeScreenTest, DaysWithoutPlaySkipAlongTheChallengesNotWon) {
  Played(5, Day(11, 10), false);
  // A won challenge further along is passed over when the days are counted, which is why the offer
  // ends at 8 and not at 7.
  globalVar.challengeStageStatus[7] = 1;
  clock->Set(Day(14, 10));  // three days on: the third challenge not won counted from 5 (5, 6, 8)
  EXPECT_TRUE(Playable());
  EXPECT_EQ(screen->currentlySelectedStageIndex, 8);
  // The list starts at the last challenge played, runs to 19 and goes on from 0, leaving out 7. It
  // ends at 4, just before its own start.
  EXPECT_EQ(screen->GetIncompleteStagesFromCurrentIndexesOn().front(), 5);
  EXPECT_EQ(screen->GetIncompleteStagesFromCurrentIndexesOn().back(), 4) << "around all twenty";
}

TEST_F(ChallengeScreenTest, AllTwentyWonShowsAllMasteredAndNoPlayButton) {
  Played(19, Day(10, 10), true);
  // With nothing left to win, no reset can bring the play button back, so the countdown text
  // carries the closing message instead.
  globalVar.challengeStageStatus.fill(1);
  EXPECT_FALSE(Playable());
  EXPECT_EQ(screen->txt_countdown->text, "ALL MASTERED!");
  for (int i = 0; i < MenuChallenge::NUMBER_OF_CHALLENGE_STAGES; ++i) EXPECT_EQ(Tile(i), "COMPLETE");
  EXPECT_FALSE(screen->IsChallengeModeAvailable());
}

TEST_F(ChallengeScreenTest, PlayingStampsTheStartAndRemembersTheMenuGun) {
  globalVar.isChallengePlayedBefore = false;
  globalVar.gunNum = 2;
  screen->RefreshChallengeUI();
  // The clock is set after the refresh, so the stamp checked below has to come from the moment of
  // the press.
  clock->Set(Day(14, 12));
  screen->Button_Play_Challenge();
  EXPECT_EQ(globalVar.gunNumResetForMenu, 2);
  EXPECT_TRUE(globalVar.isChallengeMode);
  EXPECT_TRUE(globalVar.isChallengePlayedBefore);
  EXPECT_EQ(globalVar.lastChallengePlayedTimestamp, Day(14, 12));
  EXPECT_EQ(globalVar.lastChallengeIndex, 0);
  EXPECT_TRUE(LoggedErrorContaining("GlobalGameManager"));  // no boot scene to switch scenes here
  // The error is expected here, so it is taken out of the record once it has been checked.
  errors.clear();
}

TEST_F(ChallengeScreenTest, TheEnduranceScreenCountsDownFourHoursOnceASecond) {
  engine::Object& o = engine::Object::Create("MenuEndurance");
  // Kept inactive while its parts are wired, so the screen first comes alive at SetActive(true)
  // with its references in place.
  o.SetActive(false);
  auto& endurance = o.AddComponent<MenuEndurance>();
  endurance.button_play = &o.CreateChild("play");
  endurance.countdown = &o.CreateChild("countdown");
  endurance.txt_countdown = &endurance.countdown->CreateChild("txt").AddComponent<engine::Text>();
  globalVar.lastEndurancePlayedTimestamp = Day(14, 10);
  // Started at 10:00, the window ends at 14:00, which leaves two seconds at 13:59:58. The text
  // must be right as soon as the object is activated, before a frame has run.
  clock->Set(Day(14, 13, 59, 58));
  o.SetActive(true);
  EXPECT_FALSE(endurance.button_play->ActiveSelf());
  EXPECT_EQ(endurance.txt_countdown->text, "00:00:02");
  clock->Set(Day(14, 13, 59, 59));
  // 61 frames of 1/60 s come to just over one second, enough for the repeating update to run once
  // more.
  for (int frame = 0; frame < 61; ++frame) engine->Frame(1.0f / 60.0f);
  EXPECT_EQ(endurance.txt_countdown->text, "00:00:01");
  // One second past the end of the window, the next update swaps the countdown for the play
  // button.
  clock->Set(Day(14, 14, 0, 1));
  for (int frame = 0; frame < 61; ++frame) engine->Frame(1.0f / 60.0f);
  EXPECT_TRUE(endurance.button_play->ActiveSelf());
  EXPECT_FALSE(endurance.countdown->ActiveSelf());
  o.SetActive(false);
  // Switching the screen off has to cancel the repeating update, or it would go on running for a
  // hidden screen.
  EXPECT_FALSE(endurance.IsInvoking());
}

}  // namespace
}  // namespace game

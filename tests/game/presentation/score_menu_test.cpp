// The result screen: the score from speed, accuracy and points, the count-up, stars from the thresholds,
// rewards that reach the wallet once, the doubling offer and the bonus meter.
#include "game/presentation/score_menu.h"

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "game/economy/global_operation_manager.h"
#include "score_menu_fixture.h"

namespace game {
namespace {

// Checks the arithmetic alone, which needs no engine or scene, hence a plain test. Each hundredth
// of a second under par is worth one point, each percent of accuracy ten, and points count as they
// are; a part not in use adds nothing.
TEST(ScoreStageTest, SpeedAccuracyAndPointsAddUp) {
  struct Case {
    float par, clock;
    int hits, shots, points;
    bool speed, acc, pts;
    float time, scoreSpeed, accuracy, scoreAccuracy;
    int total;
  };
  // In the first row 6.456 s is rounded to 6.46, so speed gives (10 - 6.46) * 100 = 354. 7 of 9 is
  // 77.78%, giving 778, and with 300 points the total is 1432.
  const Case cases[] = {
      {10, 6.456f, 7, 9, 300, true, true, true, 6.46f, 354, 77.78f, 778, 1432},
      {10, 12.0f, 3, 3, 0, true, true, false, 12.0f, 0, 100, 1000, 1000},  // over par: no speed score
      {10, 5.0f, 9, 4, 0, true, true, false, 5.0f, 500, 100, 1000, 1500},  // more hits than shots
      {10, 5.0f, 0, 0, 0, false, true, false, 5.0f, 0, 100, 1000, 1000},   // no shot: full accuracy
      {10, 5.0f, 1, 4, 250, false, false, true, 5.0f, 0, 25, 0, 250},      // accuracy not in use
      {10, 5.0f, 1, 4, 250, false, false, false, 5.0f, 0, 25, 0, 0},       // nothing in use
  };
  for (const Case& c : cases) {
    const ResultScore s = ScoreStage(c.par, c.clock, c.hits, c.shots, c.points, c.speed, c.acc, c.pts);
    EXPECT_FLOAT_EQ(s.time, c.time) << c.clock;
    // Compared by whole part, so a small remainder in the speed score does not matter.
    EXPECT_EQ(static_cast<int>(s.scoreSpeed), static_cast<int>(c.scoreSpeed)) << c.clock;
    EXPECT_FLOAT_EQ(s.accuracy, c.accuracy) << c.hits << "/" << c.shots;
    // Accuracy is still reported when it is not in use: 1 of 4 shows 25% but scores 0.
    EXPECT_FLOAT_EQ(s.scoreAccuracy, c.scoreAccuracy) << c.hits << "/" << c.shots;
    EXPECT_EQ(s.scoreTotal, c.total) << c.clock << " " << c.hits << "/" << c.shots;
  }
}

// Gives these tests a suite name of their own; the setup is all inherited.
class ResultScreenTest : public testing::ScoreMenuTest {};

TEST_F(ResultScreenTest, TheRowsCountOneAfterAnotherAndTheTotalFollows) {
  Stage().scoreStar1 = 5000;  // no star, so no pause
  Stage().scoreStar3 = 6000;
  Played(6.456f, 7, 9, 300);
  Menu().calculateScore();
  // No frame has run yet, so the figures beside the rows are written as the screen opens; only the
  // scores count up.
  EXPECT_EQ(Menu().text_SpeedTiming->text, "6.46 SEC");
  EXPECT_EQ(Menu().text_AccuracyPercent->text, "77.8%");
  EXPECT_EQ(Menu().text_PointsTotal->text, "300pts");
  EXPECT_EQ(Menu().stageStringDebug->text, "sc_usp_" + std::string(StageKeyAt("usp", 0)));
  EXPECT_TRUE(Shown(Menu().buttons_No_Pass));

  // The last 0.05 s puts the check just inside the second row.
  Run(1.0f + 0.5f + 1.5f + 0.05f);  // opening, lead, the speed row
  // Each row lands on its own score as the next begins from the running total.
  EXPECT_EQ(Menu().text_ScoreSpeed->text, "354");
  // The total now runs from 354 towards 354 + 778 = 1132, so it must lie between the two.
  EXPECT_GE(Menu().scoreUpdating, 354);
  EXPECT_LT(Menu().scoreUpdating, 1132);
  Run(1.5f);
  EXPECT_EQ(Menu().text_ScoreAccuracy->text, "778");
  EXPECT_GE(Menu().scoreUpdating, 1132);
  EXPECT_LT(Menu().scoreUpdating, 1432);
  Run(1.5f);
  EXPECT_EQ(Menu().text_ScorePoints->text, "300");
  EXPECT_EQ(Menu().text_Score->text, "1432");
  // Score bars are fractions of the mastery threshold, here 6000, so different rows can be
  // compared by length.
  EXPECT_FLOAT_EQ(Menu().Bar_Score->Value(), 1432.0f / 6000.0f);
  EXPECT_FLOAT_EQ(Menu().Bar_Speed->Value(), 354.0f / 6000.0f);
  EXPECT_EQ(Record().score, 1432) << "the new best";
  Run(0.6f);
  EXPECT_TRUE(Menu().isScoreCompleted);
  EXPECT_TRUE(Shown(Menu().navigationButtons)) << "nothing earned: straight to the way on";
  EXPECT_FALSE(Shown(Menu().button_TapToCollect));
}

TEST_F(ResultScreenTest, AWonStageOpensItsResultScreenOnceItsEndingIsOver) {
  Played(6.456f, 7, 9, 300);
  Stage().stageBegin();
  // Written again after `stageBegin`, so the result rests on this time whatever starting did to
  // the clock.
  Stage().timer = 6.456f;
  Stage().stageEnd(true);
  Run(0.5f + 1.0f);  // the quick ending, then most of the wait before the screen
  EXPECT_TRUE(Menu().text_SpeedTiming->text.empty()) << "not yet: the gun is still being lowered";
  // 2.7 s after the end the screen must have opened by itself; nothing here calls
  // `calculateScore`.
  Run(1.2f);
  EXPECT_EQ(Menu().text_SpeedTiming->text, "6.46 SEC");
}

TEST_F(ResultScreenTest, AFirstPassAndMasteryPauseTwiceAndPayMasteryFirst) {
  // Started before the win, so that the win is counted towards the running operations.
  GlobalOperationManager::StartManageOperations();  // "Beat 10 missions" among the three
  globalVar.rewardedAdsViewed = 0;
  Played(6.456f, 7, 9, 300);  // 1432: past both 600 and 1400
  const int32_t pass = Record().stageReward->value1;
  const int32_t mastery = Record().stageReward->value3;
  // With a reward of zero the payment checks below would pass without any payment.
  ASSERT_GT(pass, 0);
  ASSERT_GT(mastery, 0);
  Menu().calculateScore();
  // The full count takes 1 + 0.5 + 4.5 + 3 = 9 s, so this stops at 8.8 s and the next run goes
  // just past the end.
  Run(1.0f + 0.5f + 3 * 1.5f + 2 * 1.5f - 0.2f);
  EXPECT_EQ(Menu().pauseCount, 2);
  EXPECT_FALSE(Menu().isScoreCompleted) << "each new star holds the count 1.5 s";
  Run(0.3f);
  EXPECT_TRUE(Menu().isScoreCompleted);
  EXPECT_EQ(Menu().TapToCollectType, CollectionType::PASSED_AND_MASTERED);
  EXPECT_EQ(Record().starCount, 3);
  EXPECT_EQ(Record(1).stageAccess, StageAccess::NEW);
  EXPECT_EQ(globalVar.optimalNextStageIndex[0], 1);
  EXPECT_EQ(globalVar.operationsDictionary.At(6001).score, 1);
  EXPECT_EQ(globalVar.achievementsDictionary.At(2000).score, 1);

  // The collect button may come only after the doubling offer, so the wait covers both.
  Run(2.5f);  // past the offer, if it came
  ASSERT_TRUE(Shown(Menu().button_TapToCollect));
  const int32_t money = globalVar.money;
  // The first tap pays the mastery cash and its shard; the button stays for the pass reward, which
  // the second tap pays.
  Menu().Button_Collect();
  EXPECT_EQ(globalVar.money, money + mastery);
  EXPECT_EQ(globalVar.shards, 1);
  EXPECT_TRUE(Shown(Menu().button_TapToCollect)) << "the pass reward is still to collect";
  Menu().Button_Collect();
  EXPECT_EQ(globalVar.money, money + mastery + pass);
  EXPECT_FALSE(Shown(Menu().button_TapToCollect));
  Menu().Button_Collect();  // a late third tap pays nothing
  EXPECT_EQ(globalVar.money, money + mastery + pass);

  // The stars and the rewards went into the same saves.
  globalVar.SetDefaults();
  ASSERT_TRUE(globalVar.LoadGame());
  EXPECT_EQ(Record().starCount, 3);
  EXPECT_EQ(globalVar.money, money + mastery + pass);
  EXPECT_EQ(globalVar.shards, 1);
}

TEST_F(ResultScreenTest, TheDoublingPaysOnceAndDoublesWhatIsStillToCollect) {
  Played(6.456f, 7, 9, 300);
  const int32_t pass = Record().stageReward->value1;
  const int32_t mastery = Record().stageReward->value3;
  // The 9 s count and 3 s more, enough for the collect button to be ready.
  OpenAndCount(1.0f + 0.5f + 3 * 1.5f + 2 * 1.5f + 3.0f);
  // Doubling happens before anything is collected, so both rewards, the shard and the text on the
  // badge must change.
  Menu().DoubleReward(true);  // the video paid
  Menu().DoubleReward(true);  // a repeated callback pays nothing more
  EXPECT_EQ(Menu().firstMoneyReward, 2 * pass);
  EXPECT_EQ(Menu().shardReward, 2);
  EXPECT_EQ(Menu().Reward_Master->FindDescendant("NUM_MONEY")->GetComponent<engine::Text>()->text,
            std::to_string(2 * mastery));
  // Asking for another video now only brings the message.
  Menu().showRewardAd();
  EXPECT_EQ(Centre().txt_simple->text, "Reward is already doubled!");

  const int32_t money = globalVar.money;
  Menu().Button_Collect();
  Menu().Button_Collect();
  EXPECT_EQ(globalVar.money, money + 2 * mastery + 2 * pass);
  EXPECT_EQ(globalVar.shards, 2);
}

TEST_F(ResultScreenTest, AReplayWithoutANewStarGoesStraightToTheButtons) {
  Record().starCount = 3;
  Record().score = 2000;
  // Speed gives 354 and 1 of 9 gives 111, a total of 465 against the 600 needed. The stars already
  // held still select the passed buttons.
  Played(6.456f, 1, 9, 0);  // below the pass score: still counts as passed before
  // With no new star there is no pause, so 6 s is the whole count.
  OpenAndCount(1.0f + 0.5f + 3 * 1.5f + 0.1f);
  EXPECT_EQ(Menu().pauseCount, 0);
  EXPECT_EQ(Record().score, 2000) << "a lower score keeps the best";
  EXPECT_TRUE(Shown(Menu().buttons_Pass));
  EXPECT_FALSE(Shown(Menu().buttons_No_Pass));
  EXPECT_TRUE(Shown(Menu().navigationButtons));
  EXPECT_FALSE(Shown(Menu().button_TapToCollect));
  EXPECT_EQ(Menu().firstMoneyReward + Menu().secondMoneyReward, 0);
}

TEST_F(ResultScreenTest, ABossStageArrivesPassedAndEarnsOnlyItsMastery) {
  // Gives the first star before the screen opens, so the count finds only the mastery to be new:
  // one pause and no pass reward.
  Menu().setStageComplete();
  EXPECT_EQ(Record().starCount, 1);
  Played(6.456f, 7, 9, 300);
  OpenAndCount(1.0f + 0.5f + 3 * 1.5f + 1.5f + 3.0f);
  EXPECT_EQ(Menu().firstMoneyReward, 0);
  EXPECT_EQ(Menu().TapToCollectType, CollectionType::ONLY_MASTERED);

  // A mastered boss stage or gauntlet won again stays mastered.
  Menu().setStageComplete();
  // Completing again must not lower three stars to one.
  EXPECT_EQ(Record().starCount, 3);
  StageData& gauntlet = globalVar.stageData.At(std::string("hunter")).At(std::string("gauntlet_alpha"));
  // An unpassed gauntlet rises to one star; a mastered one keeps its three.
  for (auto [before, after] : {std::pair{0, 1}, std::pair{3, 3}}) {
    gauntlet.starCount = before;
    Menu().setGauntletComplete("alpha");
    EXPECT_EQ(gauntlet.starCount, after) << before;
  }
}

TEST_F(ResultScreenTest, AMasteryWithoutCashStillPaysItsShard) {
  Record().starCount = 1;
  Played(6.456f, 7, 9, 300);
  OpenAndCount(1.0f + 0.5f + 3 * 1.5f + 1.5f + 3.0f);
  ASSERT_EQ(Menu().TapToCollectType, CollectionType::ONLY_MASTERED);
  // Emptied after the count has set it, so the tap meets a mastery reward with no cash. A payment
  // that depended on the cash would lose the shard.
  Menu().secondMoneyReward = 0;  // a stage whose mastery pays no cash
  const int32_t money = globalVar.money;
  const int32_t shards = globalVar.shards;
  Menu().Button_Collect();
  EXPECT_EQ(globalVar.money, money);
  EXPECT_EQ(globalVar.shards, shards + 1);
}

TEST_F(ResultScreenTest, AChallengePaysItsFirstCompletionOnlyAndNeverOffersTheMeter) {
  globalVar.tut_bonusStage = true;
  // Compared at the end: neither win may move the meter.
  const float meter = globalVar.bonusProgress;
  for (int run = 0; run < 2; ++run) {
    Stage().isChallenge = true;
    globalVar.lastChallengeIndex = 4;
    Played(6.456f, 7, 9, 300);
    // Both wins use the same screen object, so what the first one left behind has to be cleared by
    // hand.
    if (run == 1) {
      // A fresh screen for the second win.
      Menu().gotStar3 = Menu().gotChallengeStarThisSession = false;
      Menu().TapToCollectType = CollectionType::NOTHING;
      Menu().button_TapToCollect->SetActive(false);
    }
    const int32_t money = globalVar.money;
    OpenAndCount(1.0f + 0.5f + 3 * 1.5f + 1.5f + 0.3f);
    // The type is the same for both wins, so it cannot tell whether there is anything to collect;
    // the button does.
    EXPECT_EQ(Menu().TapToCollectType, CollectionType::CHALLENGE_REWARD) << run;
    EXPECT_EQ(globalVar.challengeStageStatus[4], 1);
    EXPECT_FALSE(Shown(Menu().RewardVideoButton)) << run;
    if (run == 0) {
      ASSERT_TRUE(Shown(Menu().button_TapToCollect));
      Menu().Button_Collect();
      EXPECT_EQ(globalVar.money, money + ScoreMenu::kChallengeReward);
    } else {
      EXPECT_FALSE(Shown(Menu().button_TapToCollect)) << "nothing to collect the second time";
    }
    // Leaves time for the meter to appear, so its absence means something.
    Run(1.5f);
    EXPECT_FALSE(Shown(Menu().bonus_progress));
  }
  EXPECT_FLOAT_EQ(globalVar.bonusProgress, meter);
}

TEST_F(ResultScreenTest, TheSeventhCollectionFillsTheBonusMeter) {
  globalVar.tut_bonusStage = true;
  // Each collection adds 14.3, so six make 85.8 and a seventh reaches 100.1.
  for (int collection = 1; collection <= 6; ++collection) {
    Menu().showBonusProgress();
    Run(2.5f);
  }
  EXPECT_NEAR(globalVar.bonusProgress, 85.8f, 1e-3f);
  // Switched off first, so the check below would notice if the full meter brought it back.
  Menu().navigationButtons->SetActive(false);
  Menu().showBonusProgress();
  // The stored progress is back at zero at once, while the slider goes on to show a full meter.
  // The two are not to be compared after a fill.
  EXPECT_FLOAT_EQ(globalVar.bonusProgress, 0.0f);
  Run(3.0f);
  EXPECT_FLOAT_EQ(Menu().bonus_Slider->Value(), 100.0f);
  EXPECT_TRUE(Shown(Menu().BonusStageButton));
  EXPECT_FALSE(Shown(Menu().navigationButtons)) << "the way on is the bonus stage";

  // 85.7 and 14.3 make exactly 100, which must already count as full.
  globalVar.bonusProgress = 85.7f;  // the sum is exactly 100
  Menu().showBonusProgress();
  EXPECT_FLOAT_EQ(globalVar.bonusProgress, 0.0f);
}

TEST_F(ResultScreenTest, ATotalOfZeroSkipsTheCountUp) {
  // With no part in use the total is zero, and the screen must finish right after its 1 s opening
  // instead of counting three empty rows.
  Stage().useSpeed = Stage().useAccuracy = Stage().usePoints = false;
  Menu().calculateScore();
  Run(1.05f);
  EXPECT_TRUE(Menu().isScoreCompleted);
  EXPECT_TRUE(Shown(Menu().navigationButtons));
}

}  // namespace
}  // namespace game

// The stage controller: one ending per stage, the clock and its limits, the win on points, pause and
// resume, and the bonus cash floor.
#include "game/stage/scene_manager.h"

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/ui/text.h"
#include "game/core/global_var.h"
#include "game/guns/touch_move.h"
#include "game/presentation/stage_menus.h"
#include "game/stage/movers.h"
#include "stage_fixture.h"

namespace game {
namespace {

class SceneManagerTest : public testing::StageTest {};

TEST_F(SceneManagerTest, TheFirstEndWhileLiveDecidesAndRaisesTheOnlyEvent) {
  MakeStage(false);
  sm->stageEnd(true);  // before stageBegin: not live, so nothing is decided
  EXPECT_FALSE(sm->stageWon);
  EXPECT_EQ(stageEndEvents, 0);

  sm->stageBegin();
  ASSERT_TRUE(sm->live);
  sm->stageEnd(true);
  // The opposite result, asked for after the win, must change neither flag and raise no second
  // event.
  sm->stageEnd(false);
  EXPECT_FALSE(sm->live);
  EXPECT_TRUE(sm->stageEnded);
  EXPECT_TRUE(sm->stageWon);
  EXPECT_FALSE(sm->isStageFailed);
  EXPECT_EQ(stageEndEvents, 1);
  EXPECT_TRUE(globalVar.MenuReturnToUpgrade);
}

// The mover heads for x = 4 in 2 s and is cut off after 30 frames, about a quarter of that time.
// It has to exist before MakeStage, because the setup callback hands it to the controller.
TEST_F(SceneManagerTest, TheEndStopsTheStagesMovers) {
  engine::Object& goal = engine::Object::Create("goal");
  goal.GetTransform().SetPosition({4, 0, 0});
  engine::Object& moving = engine::Object::Create("mover");
  auto& mover = moving.AddComponent<TweenObject>();
  mover.TargetPosition = &goal;
  mover.TweenTime = 2.0f;
  MakeStage(false, [&](sceneManager& s, stage_base*) { s.tweenObject2 = &mover; });
  sm->stageBegin();
  for (int i = 0; i < 30; ++i) Step();
  sm->stageEnd(true);
  // Read right after the end with no frame in between, so even one more frame of movement would
  // show in the comparison below.
  const float x = moving.GetTransform().Position().x;
  EXPECT_GT(x, 0.0f) << "the mover was under way";
  for (int i = 0; i < 60; ++i) Step();
  EXPECT_FLOAT_EQ(moving.GetTransform().Position().x, x);
}

// A refused failure must leave the stage live and undecided. Otherwise the win that follows would
// find it ended and be ignored.
TEST_F(SceneManagerTest, AStageThatCannotFailRefusesFailuresButWins) {
  MakeStage(false, [](sceneManager& s, stage_base*) { s.isCannotFail = true; });
  sm->stageBegin();
  sm->stageEnd(false);
  EXPECT_TRUE(sm->live);
  EXPECT_FALSE(sm->stageEnded);
  EXPECT_FALSE(sm->isStageFailed);
  EXPECT_EQ(stageEndEvents, 0);
  sm->stageEnd(true);
  EXPECT_TRUE(sm->stageWon);
  EXPECT_EQ(stageEndEvents, 1);
}

// Setting stat_points decides nothing by itself: the controller compares it with scoreStar3 in its
// own frame, and only while live. One point less than scoreStar3 keeps the stage going, and the
// exact value wins.
TEST_F(SceneManagerTest, PointsReachingTheMasterScoreWinAtTheNextFrameOnly) {
  MakeStage(false);
  sm->stat_points = 5000;
  Step();
  EXPECT_FALSE(sm->stageEnded) << "points end nothing before the stage is live";

  sm->stageBegin();
  sm->stat_points = sm->scoreStar3 - 1;
  Step();
  EXPECT_TRUE(sm->live);
  sm->stat_points = sm->scoreStar3;
  EXPECT_TRUE(sm->live) << "the win waits for the controller's frame";
  Step();
  EXPECT_TRUE(sm->stageWon);
  // Points that keep coming in after the win must not end the stage a second time, hence the three
  // further frames.
  sm->stat_points += 1000;
  Step(3);
  EXPECT_EQ(stageEndEvents, 1);
}

// The clock must be exactly 0 before the start and exactly unchanged after the end, as nothing may
// be added to it then. While live it may be off by 0.02 s, a little more than one frame of 1/60 s.
TEST_F(SceneManagerTest, TheClockRunsOnlyWhileLive) {
  MakeStage(false);
  Step(30);
  EXPECT_EQ(sm->timer, 0.0f);
  sm->stageBegin();
  StepSeconds(1.0f);
  EXPECT_NEAR(sm->timer, 1.0f, 0.02f);
  sm->stageEnd(true);
  const float atEnd = sm->timer;
  StepSeconds(1.0f);
  EXPECT_EQ(sm->timer, atEnd);
}

// The reported time runs towards TimeToFail even when TimeToWin comes first. With win 2 and fail
// 3, one second in leaves 3 - 1 = 2; with win 3 and fail 2 it leaves 2 - 1 = 1. At 2.1 s only the
// limit of 2 has passed, so that one sets the result.
TEST_F(SceneManagerTest, WithBothLimitsTheCountdownFollowsTheFailLimitAndTheFirstLimitDecides) {
  struct Case {
    float toWin, toFail;
    bool won;
  };
  for (const Case c : {Case{2.0f, 3.0f, true}, Case{3.0f, 2.0f, false}}) {
    SCOPED_TRACE(::testing::Message() << "win " << c.toWin << " fail " << c.toFail);
    MakeStage(false, [c](sceneManager& s, stage_base*) {
      s.TimeToWin = c.toWin;
      s.TimeToFail = c.toFail;
      s.showTimerCountdown = true;
    });
    // The subscriber keeps a reference to this vector, so the stage has to be unloaded before the
    // loop body ends and the vector goes away.
    std::vector<float> reported;
    sm->OnSecondsLeftChanged.Subscribe([&](float left) { reported.push_back(left); });
    sm->stageBegin();
    StepSeconds(1.0f);
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back(), c.toFail - 1.0f, 0.02f);
    StepSeconds(1.1f);
    EXPECT_TRUE(sm->stageEnded);
    EXPECT_EQ(sm->stageWon, c.won);
    EXPECT_EQ(sm->isStageFailed, !c.won);
    engine::Scenes::UnloadAsync("sc_test_stage");
    Step(2);
    stageEndEvents = 0;
  }
}

// Asking for a countdown without giving a limit leaves nothing to count towards: no report is
// sent, and running for 2 s does not end the stage.
TEST_F(SceneManagerTest, WithoutLimitsTheCountdownStaysZeroAndIsNeverReported) {
  MakeStage(false, [](sceneManager& s, stage_base*) { s.showTimerCountdown = true; });
  int reports = 0;
  sm->OnSecondsLeftChanged.Subscribe([&](float) { ++reports; });
  sm->stageBegin();
  StepSeconds(2.0f);
  EXPECT_EQ(reports, 0);
  EXPECT_EQ(sm->secondsLeft, 0.0f);
  EXPECT_TRUE(sm->live);
}

// Both handlers record the time scale they run under. Pause handlers must still see 1, so the
// event comes before time is stopped; resume handlers must see 1 again, so theirs comes after it
// is restored.
TEST_F(SceneManagerTest, PauseIsRaisedBeforeTimeStopsAndResumeAfterItRuns) {
  MakeStage(false);
  std::vector<std::string> seen;
  sm->OnPauseEvent.Subscribe([&] { seen.push_back("pause at " + std::to_string(engine::Time::Scale())); });
  sm->OnResumeEvent.Subscribe([&] { seen.push_back("resume at " + std::to_string(engine::Time::Scale())); });
  touchMove& aiming = engine::Object::Create("touchMove").AddComponent<touchMove>();
  aiming.SetEnabled(false);
  sm->touchmove = aiming;
  sm->pauseGame();
  sm->pauseGame();  // ignored: already paused
  EXPECT_TRUE(sm->gameIsPaused);
  EXPECT_TRUE(aiming.gameIsPaused);
  EXPECT_EQ(engine::Time::Scale(), 0.0f);
  sm->resumeGame();
  sm->resumeGame();  // ignored: already running
  EXPECT_FALSE(sm->gameIsPaused);
  EXPECT_FALSE(aiming.gameIsPaused);
  EXPECT_EQ(engine::Time::Scale(), 1.0f);
  // Exactly two entries: the repeated calls raise no event, and a handler run while time stood
  // still would have recorded a scale of 0.
  EXPECT_EQ(seen, (std::vector<std::string>{"pause at " + std::to_string(1.0f),
                                            "resume at " + std::to_string(1.0f)}));
}

// The sum is held at zero rather than the change being refused: 200 - 500 gives 0, not -300 and
// not 200. Landing exactly on zero and taking cash from an empty balance are the edge cases.
TEST_F(SceneManagerTest, BonusCashNeverGoesBelowZero) {
  MakeStage(false);
  struct Case {
    int32_t before, amount, after;
  };
  for (const Case c : {Case{200, -500, 0}, Case{200, -200, 0}, Case{200, 50, 250}, Case{0, -1, 0}}) {
    sm->stat_bonus_money = c.before;
    sm->IncreaseStatBonusMoney(c.amount);
    EXPECT_EQ(sm->stat_bonus_money, c.after) << c.before << " + " << c.amount;
  }
}

// A level is known by its gun and its index together. Gun 0 at index 3 is usp_3, so the earlier
// m590_3 with the same index does not count as a repeat and the 5 attempts drop to 0.
TEST_F(SceneManagerTest, EachStartOfTheSameStageCountsARepeatedAttempt) {
  globalVar.gunNum = 0;
  globalVar.stageIndex = 3;
  globalVar.lastPlayedLevel = "m590_3";
  globalVar.repeatLevelAttempts = 5;
  MakeStage(false);
  EXPECT_EQ(globalVar.lastPlayedLevel, "usp_3");
  EXPECT_EQ(globalVar.repeatLevelAttempts, 0);
  EXPECT_EQ((*globalVar.analyticsStageAttemptCount.Find("usp"))[3], 1);
  engine::Scenes::UnloadAsync("sc_test_stage");
  Step(2);
  // The same gun and index again: now lastPlayedLevel matches, so the repeat count goes to 1 while
  // the attempt count of this stage goes on from 1 to 2.
  MakeStage(false);
  EXPECT_EQ(globalVar.repeatLevelAttempts, 1);
  EXPECT_EQ((*globalVar.analyticsStageAttemptCount.Find("usp"))[3], 2);
}

// The fail screen is left to the cinematic only when a boss stage has one, isForceShowFail is off
// and the failure raised a stage-end event. A hostage death raises none, so the screen is shown
// here even though the cinematic exists.
TEST_F(SceneManagerTest, AFailureShowsTheFailScreenTwoSecondsLaterUnlessACinematicShowsIt) {
  struct Case {
    const char* name;
    bool boss, gauntlet, forceShowFail, cinematic, hostage, shown;
  };
  const Case cases[] = {
      {"ordinary", false, false, false, false, false, true},
      {"boss: the fail cinematic shows it", true, false, false, true, false, false},
      {"boss that shows it at once", true, false, true, true, false, true},
      {"boss without a fail cinematic", true, false, false, false, false, true},
      {"gauntlet without a fail cinematic", false, true, false, false, false, true},
      {"boss hostage: the cinematic hears no stage end", true, false, false, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeStage(false, [&c](sceneManager& s, stage_base*) {
      s.isBoss = c.boss;
      s.isGauntlet = c.gauntlet;
      s.isForceShowFail = c.forceShowFail;
      s.isFailFromHostageDeath = c.hostage;
      s.string_Fail = "OUT OF AMMO";
    });
    engine::ObjectHandle cinematic;
    if (c.cinematic) {
      cinematic = engine::Object::Create("BossLoseExplosion");
      cinematic->SetLabel("BossLoseExplosion");
    }
    // The controller is handed only the parent object. The fail menu is a child of it and starts
    // inactive, so its becoming active can be put down to the controller.
    engine::Object& gui = engine::Object::Create("GUI");
    engine::Object& fail = gui.CreateChild("--FAIL_MENU--");
    FailMenu& screen = fail.AddComponent<FailMenu>();
    screen.txt_Fail = fail.AddComponent<engine::Text>();
    fail.SetActive(false);
    sm->gui = gui;

    sm->stageBegin();
    sm->stageEnd(false);
    EXPECT_EQ(stageEndEvents, c.hostage ? 0 : 1);
    // Two moments are bracketed: the log line falls between 0.9 s and 1.1 s after the failure, and
    // the screen opens between 1.9 s and 2.1 s.
    StepSeconds(0.9f);
    EXPECT_FALSE(Logged("show fail screen"));
    StepSeconds(0.2f);
    EXPECT_TRUE(Logged("show fail screen"));
    EXPECT_EQ(engine::Time::Scale(), 1.0f);
    StepSeconds(0.8f);
    EXPECT_FALSE(fail.ActiveSelf());
    StepSeconds(0.2f);
    EXPECT_EQ(fail.ActiveSelf(), c.shown);
    if (c.shown) {
      EXPECT_EQ(screen.txt_Fail->text, "OUT OF AMMO");
    }
    // The forced path is logged only for boss and gauntlet stages that show the screen. An
    // ordinary stage shows it without this line, and a boss that leaves it to the cinematic logs
    // nothing.
    EXPECT_EQ(Logged("ForceShowFailMenus"), (c.boss || c.gauntlet) && c.shown);

    engine::Scenes::UnloadAsync("sc_test_stage");
    // Each case must start without the objects of the one before: a cinematic left behind would
    // turn the next boss case without one into a case with one. The log and the event count belong
    // to the test, not to the stage, so they are emptied by hand.
    engine::Destroy(gui);
    if (cinematic) engine::Destroy(cinematic);
    Step(2);
    lines.clear();
    stageEndEvents = 0;
  }
}

// Every kind wins through the same stageEnd call and differs only in what follows: when the aiming
// is paused, which gun is current and whether the chest is asked for.
TEST_F(SceneManagerTest, EachStageKindEndsItsWinInItsOwnWay) {
  struct Case {
    const char* name;
    std::function<void(sceneManager&)> kind;
    float aimingStopsAt;  // seconds after the win at which the aiming is paused; < 0 never
    int gunAfter;         // the current gun once the ending has started
    bool lootBoxCalled;   // the pip stages' chest is asked for a second after the gun is lowered
  };
  const Case cases[] = {
      {"ordinary", [](sceneManager&) {}, -1.0f, 2, false},
      {"boss", [](sceneManager& s) { s.isBoss = true; }, 0.0f, 2, false},
      {"gauntlet", [](sceneManager& s) { s.isGauntlet = true; }, 0.0f, 4, false},
      {"waves", [](sceneManager& s) { s.useWaves = true; }, 0.0f, 2, false},
      {"pips", [](sceneManager& s) { s.usePips = true; }, 0.5f, 2, true},
      {"bonus", [](sceneManager& s) { s.useBonus = true; }, -1.0f, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set anew for each case, because the gauntlet ending leaves gun 4 behind and the others are
    // expected to keep gun 2.
    globalVar.gunNum = 2;
    MakeStage(false, [&c](sceneManager& s, stage_base*) { c.kind(s); });
    engine::Object& aimObject = engine::Object::Create("touchMove");
    touchMove& aiming = aimObject.AddComponent<touchMove>();
    aiming.SetEnabled(false);  // only its pause flag is watched; it aims at nothing here
    sm->touchmove = aiming;
    Step();
    sm->stageBegin();
    sm->stageEnd(true);
    EXPECT_EQ(globalVar.gunNum, c.gunAfter);
    // Checked before any frame has run, so only the kinds that stop the aiming inside stageEnd
    // itself pass as paused. Pips, at 0.5 s, are still unpaused here and paused at the next check,
    // 0.6 s after the win.
    EXPECT_EQ(aiming.gameIsPaused, c.aimingStopsAt == 0.0f);
    StepSeconds(0.6f);
    EXPECT_EQ(aiming.gameIsPaused, c.aimingStopsAt >= 0.0f);
    EXPECT_EQ(Logged("SETTING COMPLETE"), c.lootBoxCalled);
    // Time enough for the delayed parts of the endings to run; none of them may raise a second
    // stage-end event.
    StepSeconds(3.0f);
    EXPECT_TRUE(sm->stageWon);
    EXPECT_EQ(stageEndEvents, 1);
    engine::Scenes::UnloadAsync("sc_test_stage");
    engine::Destroy(aimObject);
    Step(2);
    lines.clear();
    stageEndEvents = 0;
  }
}

// The skip is called on a paused stage, so it has to undo the pause as well as win. It also
// overwrites the points and the stage length with fixed values.
TEST_F(SceneManagerTest, TheDeveloperSkipResumesAndWinsWithFiveThousandPoints) {
  MakeStage(false);
  sm->stageBegin();
  sm->pauseGame();
  sm->skipLevel();
  EXPECT_FALSE(sm->gameIsPaused);
  EXPECT_TRUE(sm->stageWon);
  EXPECT_EQ(sm->stat_points, 5000);
  EXPECT_EQ(sm->lengthSeconds, 100.0f);
}

}  // namespace
}  // namespace game

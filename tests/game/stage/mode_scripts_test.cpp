// The special modes' stage rules: the prize boxes pay once, the challenge lends its gun without touching
// the player's levels, the endurance run rotates its groups into the gold section, the pip rule judges
// marks, and the floating stage hands gravity back.
#include <gtest/gtest.h>

#include <set>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_subsystem.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"
#include "game/guns/gun_spawner.h"
#include "game/stage/scripts/bonus_prize.h"
#include "game/stage/scripts/challenge_stages.h"
#include "game/stage/scripts/endurance.h"
#include "game/stage/scripts/pip_stage.h"
#include "game/stage/scripts/zen_stage.h"
#include "stage_fixture.h"

namespace game {
namespace {

// Plays the special modes' scripts by building their objects in code, stepping a frame so they can
// set themselves up, and then feeding them hits, triggers or marks. Results are read from the
// scene manager, the script's own fields and the objects it shows or hides. The challenge and
// floating stage also change state that outlives them, the global gun number and levels and the
// physics gravity, so their tests note the values beforehand and compare afterwards. The endurance
// run has a fixture of its own, because its lists must be complete before its object becomes
// active.
class ModeScriptsTest : public testing::StageTest {};

// ---------------------------------------------------------------- prize boxes

struct PrizeStage {
  stage_bonus2* script;
  std::array<engine::Object*, 4> boxes, places, flashers;
};

PrizeStage MakePrizeStage(sceneManager* sm) {
  PrizeStage p{};
  auto& o = engine::Object::Create("stage_bonus2");
  p.script = &o.AddComponent<stage_bonus2>();
  p.script->sceneManager = sm;
  for (int i = 0; i < 4; ++i) {
    p.boxes[i] = &engine::Object::Create("box" + std::to_string(i + 1));
    p.places[i] = &engine::Object::Create("place" + std::to_string(i + 1));
    // The places stand at x = 0, 2, 4 and 6, so a box's x alone tells which place it took.
    p.places[i]->GetTransform().SetPosition({static_cast<float>(i) * 2.0f, 0.0f, 10.0f});
    p.flashers[i] = &p.boxes[i]->CreateChild("flasher");
    p.script->reward_Money[i] = p.boxes[i];
    p.script->position[i] = p.places[i];
    p.script->win_Flasher[i] = p.flashers[i];
    p.script->text_Money[i] = &p.boxes[i]->CreateChild("label").AddComponent<engine::Text>();
  }
  return p;
}

TEST_F(ModeScriptsTest, PrizeBoxesShuffleKeepTheirRangesAndPayOnlyTheFirstBoxHit) {
  MakeStage(false);
  // A layout is the four x values in box order. Four boxes have 24 orders, so a fair shuffle would
  // give six equal layouts about once in 8 million runs.
  std::set<std::vector<float>> layouts;
  for (int run = 0; run < 6; ++run) {
    PrizeStage p = MakePrizeStage(sm);
    Step();
    std::vector<float> xs;
    std::set<float> distinct;
    for (int i = 0; i < 4; ++i) {
      const int amount = p.script->RewardAmount[i];
      EXPECT_GE(amount, stage_bonus2::kRewardRanges[i][0]);
      // The upper end of a range is excluded, as the strict comparison shows.
      EXPECT_LT(amount, stage_bonus2::kRewardRanges[i][1]);
      EXPECT_EQ(p.script->text_Money[i]->text, std::to_string(amount));
      EXPECT_FALSE(p.flashers[i]->ActiveSelf());
      xs.push_back(p.boxes[i]->GetTransform().Position().x);
      distinct.insert(xs.back());
    }
    EXPECT_EQ(distinct.size(), 4u) << "each box takes a place of its own";
    layouts.insert(xs);
    // This run's objects go before the next set is made, and the Step below gives the destruction
    // a frame to happen.
    engine::Destroy(p.script->GetObject());
    for (auto* b : p.boxes) engine::Destroy(*b);
    for (auto* pl : p.places) engine::Destroy(*pl);
    Step();
  }
  EXPECT_GT(layouts.size(), 1u) << "the places differ between starts";

  PrizeStage p = MakePrizeStage(sm);
  Step();
  sm->stageBegin();
  // Box numbers count from 1 and the arrays from 0, so box 3 pays RewardAmount[2] and lights
  // flashers[2]. The call for box 4 comes after the reward is given and changes nothing.
  p.script->BoxTriggered(3);
  p.script->BoxTriggered(4);
  EXPECT_EQ(sm->stat_bonus_money, p.script->RewardAmount[2]);
  EXPECT_TRUE(p.flashers[2]->ActiveSelf());
  EXPECT_FALSE(p.flashers[3]->ActiveSelf());
  EXPECT_TRUE(sm->live) << "the win waits for the animation's last event";
  p.script->anim_Win();
  EXPECT_TRUE(sm->stageWon);
}

TEST_F(ModeScriptsTest, PrizeBoxTriggerCountsOnlyTargetsAndANumberOutsideTheBoxesPaysNothing) {
  MakeStage(false);
  PrizeStage p = MakePrizeStage(sm);
  Step();
  sm->stageBegin();
  auto& trigger = p.boxes[0]->AddComponent<stage_bonus2_enterTrigger>();
  trigger.stage = p.script;
  trigger.boxNumber = 1;
  auto& loose = engine::Object::Create("leaf").AddComponent<engine::BoxCollider>();
  // The collider's object has no "target" label yet, so the trigger must ignore it and leave the
  // reward unspent.
  trigger.OnTriggerEnter(loose);
  EXPECT_FALSE(p.script->rewardGiven);

  // Only 1 to 4 name a box. A 7 still marks the reward as given, but adds no money.
  p.script->BoxTriggered(7);
  EXPECT_TRUE(p.script->rewardGiven);
  EXPECT_EQ(sm->stat_bonus_money, 0);
  // With the label set, the collider now passes the trigger's check, so only the spent reward
  // keeps the money at 0.
  loose.GetObject().SetLabel("target");
  trigger.OnTriggerEnter(loose);
  EXPECT_EQ(sm->stat_bonus_money, 0) << "the reward was spent on the stray number";
}

TEST_F(ModeScriptsTest, TheHunterFreezesTheGunShortlyAfterTheFirstRagdollHit) {
  MakeStage(false);
  engine::Object& gun = engine::Object::Create("gun");
  auto& animator = gun.AddComponent<engine::Animator>();
  auto& hunter = engine::Object::Create("hunter").AddComponent<stage_bonus2_Hunter>();
  hunter.sceneManager = sm;
  hunter.gun = &gun;
  Step(5);
  EXPECT_TRUE(animator.Enabled());
  // Jumping straight from 0 to 2 catches a script that waits for exactly one hit.
  sm->targetHit_ragdollDummy = 2;  // one shot may bring two down
  Step();
  EXPECT_FALSE(hunter.isStageLive);
  EXPECT_TRUE(animator.Enabled()) << "the gun finishes its shot first";
  StepSeconds(0.15f);
  EXPECT_FALSE(animator.Enabled());
}

// ---------------------------------------------------------------- challenge loan

TEST_F(ModeScriptsTest, ChallengeLendsItsGunAtItsLevelsAndPutsThePlayersBack) {
  constexpr int kHunter = 3;
  auto& levels = globalVar.partUpgradeLevelsUnsaved;
  // Both levels differ from the loan's 1, so the lending and the return can each be seen.
  levels.At(PartUpgradeTypes::BULLET)[kHunter] = 6;
  levels.At(PartUpgradeTypes::VARIANT)[kHunter] = 2;
  globalVar.gunNum = 1;
  MakeStage(false);
  auto& spawnerObject = engine::Object::Create("GunSpawner");
  spawnerObject.SetActive(false);  // it spawns only when the loan asks it to
  auto& spawner = spawnerObject.AddComponent<GunSpawner>();
  auto& challenge = engine::Object::Create("stage").AddComponent<stage_Challenge>();
  challenge.gunSpawner = spawner;
  challenge.GunNum = kHunter;
  Step();

  // -1 is no gun or level, so a loan that never happens fails the checks after the loop.
  int seenGun = -1, seenBullet = -1, seenVariant = -1;
  for (int frame = 0; frame < 12; ++frame) {  // up to 0.2 s: the spawner builds from these levels
    Step();
    // The loan is brief, so each frame is sampled and the levels are read only while the lent gun
    // is the current one.
    if (globalVar.gunNum == kHunter) {
      seenGun = spawner.GunNum;
      seenBullet = levels.At(PartUpgradeTypes::BULLET)[kHunter];
      seenVariant = levels.At(PartUpgradeTypes::VARIANT)[kHunter];
    }
  }
  EXPECT_EQ(seenGun, kHunter);
  EXPECT_EQ(seenBullet, 1);
  EXPECT_EQ(seenVariant, 1);
  StepSeconds(0.5f);
  EXPECT_EQ(levels.At(PartUpgradeTypes::BULLET)[kHunter], 6) << "the player's own levels are back";
  EXPECT_EQ(levels.At(PartUpgradeTypes::VARIANT)[kHunter], 2);
  // This test sets neither saved level, so the two should still be equal; a loan written into the
  // saved bullet level would part them.
  EXPECT_EQ(globalVar.partUpgradeLevels.At(PartUpgradeTypes::BULLET)[kHunter],
            globalVar.partUpgradeLevels.At(PartUpgradeTypes::MAGAZINE)[kHunter])
      << "the saved levels were never touched";
  EXPECT_EQ(globalVar.gunNum, 1);
  EXPECT_EQ(challenge.previousGunNum, 1);
  // The spawner chose the gun object of the loan's variant 1, where the player's own hunter has variant 2.
  EXPECT_EQ(spawner.GunString, "gun_hunter_var1");
  errors.clear();  // whether the gun objects are registered depends on the tests run before
}

// ---------------------------------------------------------------- endurance run

class EnduranceTest : public testing::StageTest {
 protected:
  // Builds the run with its object switched off, so the script does not start on half-filled
  // lists. Each group gets the same quota.
  void MakeRun(int groups, int quota) {
    MakeStage(false);
    auto& o = engine::Object::Create("stage_Endurance1");
    o.SetActive(false);
    run = &o.AddComponent<stage_Endurance1>();
    run->sceneManager = sm;
    for (int i = 0; i < groups; ++i) {
      engine::Object& g = engine::Object::Create("group" + std::to_string(i));
      run->Targets.push_back(&g);
      run->TargetTotalHits.push_back(quota);
    }
    // These are indices into Targets, the highest being 3, so a first run needs at least four
    // groups.
    run->FirstPlayTargetWaves = {2, 0, 3, 1};
    gold = &engine::Object::Create("GoldStage");
    gold->SetActive(false);
    run->GoldStage = gold;
    for (int i = 0; i < stage_Endurance1::kGoldBars; ++i) {
      bars[i] = &engine::Object::Create("bar" + std::to_string(i));
      bars[i]->SetActive(false);
      run->GoldBar[i] = bars[i];
    }
    sm->endurance1 = run;
    // Activation comes last, once the groups, gold objects and manager link are in place; the Step
    // then lets the script start.
    o.SetActive(true);
    Step();
  }
  // Gives the index of the one active group, or a negative number when there is not exactly one:
  // -1 for none, -3 for two.
  int Shown() const {
    int shown = -1, count = 0;
    for (int i = 0; i < static_cast<int>(run->Targets.size()); ++i)
      if (run->Targets[i]->ActiveSelf()) shown = i, ++count;
    return count == 1 ? shown : -1 - count;
  }
  // Steps no frame, so several hits can fall within one frame, as from a single shot that
  // overshoots.
  void Hit(int times) {
    for (int i = 0; i < times; ++i) sm->IncrementUniversalHitAndCheckCompletion();
  }
  // Plays groups until the gold section opens, clearing each with `hitsPerShot` hits at a time.
  std::vector<int> PlayToGold(int hitsPerShot) {
    std::vector<int> order;
    // The guard ends the loop after 40 rounds, so a run that never reaches gold fails its test and
    // does not hang.
    for (int guard = 0; guard < 40 && !run->isGoldSection; ++guard) {
      StepSeconds(1.6f);
      // A round in which no group is live is skipped and adds nothing to the order.
      if (run->isLive) {
        // Noted before the hits, which clear the group. Were two groups standing, a -3 would show
        // up in the order.
        order.push_back(Shown());
        Hit(hitsPerShot);
        StepSeconds(1.1f);
      }
    }
    return order;
  }

  stage_Endurance1* run = nullptr;
  engine::Object* gold = nullptr;
  std::array<engine::Object*, stage_Endurance1::kGoldBars> bars{};
};

TEST_F(EnduranceTest, FirstRunPlaysTheFixedOrderAndReachesGoldAfterThreeGroups) {
  globalVar.isEnduranceFirstPlay = true;
  MakeRun(6, 2);
  EXPECT_EQ(run->TotalSpawnsMax, 3);
  // The fourth entry of the fixed order, 1, is never played, because the run stops at three
  // spawns.
  EXPECT_EQ(PlayToGold(2), (std::vector<int>{2, 0, 3}));
  EXPECT_TRUE(gold->ActiveSelf());
  EXPECT_EQ(Shown(), -1) << "no group stands in the gold section";
}

TEST_F(EnduranceTest, LaterRunsDrawTenGroupsNoneTwiceEvenWhenAShotOvershootsTheQuota) {
  globalVar.isEnduranceFirstPlay = false;
  MakeRun(11, 2);
  // Eleven groups for ten draws leave one unused. The third hit must neither clear a second group
  // nor end the run early, which ten entries with ten distinct values confirm.
  const std::vector<int> order = PlayToGold(3);  // one shot counts past the quota of 2
  ASSERT_EQ(order.size(), 10u);
  EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 10u);
  EXPECT_TRUE(run->isGoldSection);
}

TEST_F(EnduranceTest, ARunWithTooFewGroupsGoesOnToGoldInsteadOfStalling) {
  globalVar.isEnduranceFirstPlay = false;
  MakeRun(4, 1);
  // The four groups run out before ten draws. The script then logs an error and opens the gold
  // section.
  EXPECT_EQ(PlayToGold(1).size(), 4u);
  EXPECT_TRUE(run->isGoldSection);
  EXPECT_TRUE(LoggedErrorContaining("no group left"));
  errors.clear();
}

TEST_F(EnduranceTest, GoldBarsPopOneAHitAndTheFifthIsTheLast) {
  globalVar.isEnduranceFirstPlay = true;
  MakeRun(4, 1);
  Hit(1);  // before the gold section a hit pops nothing
  EXPECT_FALSE(bars[0]->ActiveSelf());
  PlayToGold(1);
  // Bars appear in index order, one for each hit, so after hit i + 1 the next bar must still be
  // hidden.
  for (int i = 0; i < stage_Endurance1::kGoldBars; ++i) {
    Hit(1);
    EXPECT_TRUE(bars[i]->ActiveSelf());
    if (i + 1 < stage_Endurance1::kGoldBars) {
      EXPECT_FALSE(bars[i + 1]->ActiveSelf());
    }
  }
  // Hits beyond the last bar must not move the number on: with five bars it rests at 6, whatever
  // follows.
  Hit(3);
  EXPECT_EQ(run->currentGoldBar, stage_Endurance1::kGoldBars + 1);
}

// ---------------------------------------------------------------- pip rule

TEST_F(ModeScriptsTest, PipStageAllowingCowboysWinsOnTheLastCowboyAndFailsOnAWatermelon) {
  struct Case {
    std::vector<PipType> hits;
    bool won, failed;
  };
  // With two cowboys on the stage, the first case hits both and the NONE between them counts for
  // nothing. The second hits one of two and stays undecided. In the third the watermelon fails the
  // stage although a cowboy was hit before it.
  const Case cases[] = {
      {{PipType::COWBOY, PipType::NONE, PipType::COWBOY}, true, false},
      {{PipType::COWBOY}, false, false},
      {{PipType::COWBOY, PipType::WATERMELON}, false, true},
  };
  for (const Case& c : cases) {
    if (sm) {  // each case on a stage of its own
      engine::Scenes::UnloadAsync("sc_test_stage");
      Step(2);
    }
    MakeStage(false);
    auto& hunter = engine::Object::Create("stage").AddComponent<Stage_pip_hunter>();
    // Set before the marks are counted, since it decides which of them are targets: of the four
    // below only the two cowboys raise target_total.
    hunter.kill_cowboy = true;
    Step();
    for (PipType mark : {PipType::COWBOY, PipType::WATERMELON, PipType::COWBOY, PipType::MEDAL})
      hunter.IncrementTargetTotal(mark);
    EXPECT_EQ(hunter.target_total, 2);
    sm->stageBegin();
    for (PipType mark : c.hits) hunter.CheckTargetHit(mark);
    EXPECT_EQ(sm->stageWon, c.won);
    EXPECT_EQ(sm->isStageFailed, c.failed);
  }
  EXPECT_TRUE(Logged("type: WATERMELON"));
}

// ---------------------------------------------------------------- floating stage

TEST_F(ModeScriptsTest, TheFloatingStageTurnsGravityOffAndTheNextStageHasItBack) {
  engine->AddSubsystem<engine::PhysicsSubsystem>();
  // Gravity is global to the physics, so the normal value has to be read before the zen scene
  // loads and changes it.
  const engine::Vec3 normal = engine::Physics::Gravity();
  engine::Scenes::Register("sc_zen",
                           [](engine::Scene& s) { s.CreateObject("zen").AddComponent<stage_zen>(); });
  engine::Scenes::LoadNow("sc_zen");
  Step();
  EXPECT_EQ(engine::Physics::Gravity(), engine::Vec3(0.0f));
  engine::Scenes::UnloadAsync("sc_zen");  // the next stage takes the zen scene's place
  Step(2);
  EXPECT_EQ(engine::Physics::Gravity(), normal);
}

}  // namespace
}  // namespace game

// Targets decide stages through the quota checker: kills that meet the quotas win, an innocent fails the
// stage half a second later as a hostage death, and an innocent popper fails nothing.
#include <gtest/gtest.h>

#include "game/stage/stage_base.h"
#include "game/targets/pins_and_men.h"
#include "targets_fixture.h"

namespace game {
namespace {

class StageFlowTest : public testing::TargetsTest {
 protected:
  void SetUp() override {
    TargetsTest::SetUp();
    quotas = &stage->GetObject().AddComponent<stage_base>();
  }
  void BeginStage() {
    Run(1);
    stage->stageBegin();
  }
  stage_base* quotas = nullptr;
};

TEST_F(StageFlowTest, KillsThatMeetTheQuotasWinTheStage) {
  quotas->targetHit_man = 2;
  Man& a = MakeTarget<Man>("a");
  Man& b = MakeTarget<Man>("b", {2, 1, 0});
  BeginStage();
  Shoot(a);
  EXPECT_FALSE(stage->stageEnded);
  Shoot(b);
  EXPECT_TRUE(stage->stageEnded);
  EXPECT_TRUE(stage->stageWon);
}

TEST_F(StageFlowTest, AnInnocentFailsTheStageAsAHostageDeath) {
  quotas->targetHit_man = 5;
  InnocentMan& innocent = MakeTarget<InnocentMan>("innocent");
  BeginStage();
  Shoot(innocent);
  EXPECT_FALSE(stage->stageEnded) << "the failure waits half a second";
  RunSeconds(0.6f);
  EXPECT_TRUE(stage->stageEnded);
  EXPECT_FALSE(stage->stageWon);
  EXPECT_TRUE(stage->isFailFromHostageDeath);
}

TEST_F(StageFlowTest, AnInnocentPopperFailsNothing) {
  quotas->targetHit_man = 5;
  Popper& popper = MakeTarget<Popper>("innocent popper");
  popper.Innocent = true;
  BeginStage();
  Shoot(popper);
  RunSeconds(0.6f);
  EXPECT_FALSE(stage->stageEnded);
  EXPECT_EQ(stage->targetHit_innocentPopper, 1);
}

}  // namespace
}  // namespace game

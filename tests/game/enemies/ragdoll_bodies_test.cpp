// Posed and walking ragdolls: damage by limb, the kill counted once (as an innocent where the rules say
// so), endurance cash, the shooter and its hostage, the grouped blast number and the switch from
// animation to ragdoll.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/global_var.h"
#include "game/enemies/posed_ragdolls.h"
#include "game/enemies/walking_ragdolls.h"
#include "game/targets/targets_fixture.h"

namespace game {
namespace {

// Builds bodies out of a root with an animator and three kinematic limbs, then shoots or blasts
// single limbs and checks what reaches the body and the stage counters. Make is a template, so
// posed dummies and walkers share one build, and Limbs gathers the parts of one kind from the
// whole scene. Tests set a body's options after Make and before the first Run, so that they are in
// place when its first frame comes. From then on a hit goes to a limb, the limb passes it to its
// body, and the body's death turns the limbs from kinematic to simulated.
class RagdollBodiesTest : public testing::TargetsTest {
 protected:
  // A body of kind Body with three kinematic limbs of kind Part, standing at z = 10.
  template <class Body, class Part>
  Body& Make(int health) {
    engine::Object& root = engine::Object::Create("body");
    root.GetTransform().SetPosition({0, 0, 10});
    auto& body = root.AddComponent<Body>();
    body.SetHealth(health);
    root.AddComponent<engine::Animator>();
    for (float y : {0.5f, 1.0f, 1.5f}) {
      engine::Object& limb = root.CreateChild("limb");
      limb.SetLabel("target");
      limb.GetTransform().SetLocalPosition({0, y, 0});
      limb.AddComponent<engine::BoxCollider>().size = engine::Vec3(0.3f);
      auto& rb = limb.AddComponent<engine::Rigidbody>();
      // Kinematic limbs ignore forces and gravity, so the body holds still until the code under
      // test releases them.
      rb.isKinematic = true;
      rb.useGravity = false;
      limb.AddComponent<Part>().rb = rb;
    }
    return body;
  }
  template <class Part>
  static std::vector<Part*> Limbs() {
    // With several bodies in the scene this returns the limbs of them all, dead ones included.
    // Tests that need the limb of one particular body go through its root instead.
    return engine::FindAllOfType<Part>();
  }
};

using Posed = RagdollDummy;
using PosedPart = RagdollDummyPart;

TEST_F(RagdollBodiesTest, APosedDummyHoldsItsPoseUntilTheKillAndCountsItOnce) {
  Posed& d = Make<Posed, PosedPart>(20);
  d.isAnimatedOnAwake = true;
  d.startingAnimation = StartingAnimation::SITTING_COUCH;
  Run(1);
  auto* limb = Limbs<PosedPart>().front();
  EXPECT_TRUE(limb->rb->isKinematic) << "posed";
  EXPECT_TRUE(d.dummyAnimator->Enabled());
  // One such shot costs 10 health: 20 falls to 10, the second shot kills, and the third meets a
  // dead body. The third must raise the shot count to 3 while the kill count stays at 1.
  Shoot(*limb, 1.0f);
  EXPECT_EQ(d.currentHealth, 10);
  EXPECT_EQ(stage->targetHit_ragdollDummy, 0);
  Shoot(*limb, 1.0f);
  Shoot(*limb, 1.0f);
  EXPECT_FALSE(d.alive);
  EXPECT_EQ(stage->targetHit_ragdollDummy, 1);
  EXPECT_EQ(stage->stat_points, 100) << "worth points even where the stage shows none";
  EXPECT_EQ(stage->stat_shotHit, 3) << "a dead body's limb still counts the shot";
  for (auto* l : Limbs<PosedPart>()) {
    EXPECT_FALSE(l->alive);
    EXPECT_FALSE(l->rb->isKinematic) << "a ragdoll now";
  }
  EXPECT_FALSE(d.dummyAnimator->Enabled());
  EXPECT_EQ(StartingAnimationState(StartingAnimation(16)), "") << "no state outside the table";
}

TEST_F(RagdollBodiesTest, InTheEnduranceRunEveryHitTakesOneHealthAndPaysCash) {
  stage->isEndurance = true;
  Posed& d = Make<Posed, PosedPart>(20);
  Run(1);
  // A strong bullet and a strong blast are used on purpose: in this mode each costs one health
  // whatever its strength, so 20 becomes 18. The two payments together must lie between 8 and 12.
  Shoot(*Limbs<PosedPart>().front(), 5.0f);
  Limbs<PosedPart>().back()->ReactToExplosion(900.0f, {0, 0, 1});
  EXPECT_EQ(d.currentHealth, 18);
  EXPECT_GE(stage->stat_bonus_money, 8);
  EXPECT_LE(stage->stat_bonus_money, 12);
}

TEST_F(RagdollBodiesTest, AShooterFiresAfterItsTimeUnlessKilledAndAHostageShotCountsAnInnocent) {
  stage->live = true;
  Posed& shooter = Make<Posed, PosedPart>(10);
  shooter.isAnimatedOnAwake = true;
  shooter.isShootAfterTime = true;
  shooter.timeToShoot = 1.0f;
  Run(1);
  Shoot(*Limbs<PosedPart>().front(), 1.0f);
  // Half a second beyond timeToShoot, so a timer that outlived the shooter would have fired by
  // now.
  RunSeconds(1.5f);
  EXPECT_TRUE(stage->live) << "killed before its shot, it never fires";
  shooter.Shoot();
  EXPECT_TRUE(stage->live) << "nor after its death";

  Posed& hostage = Make<Posed, PosedPart>(10);
  hostage.isAnimatedOnAwake = true;
  Posed& captor = Make<Posed, PosedPart>(10);
  captor.isAnimatedOnAwake = true;
  captor.isShootAtHostage = true;
  captor.HostageToShoot = hostage;
  Run(1);
  // Called directly, so the result does not depend on the shooter's timer, which is not switched
  // on for the captor.
  captor.Shoot();
  EXPECT_EQ(stage->targetHit_innocentDummy, 1);
  EXPECT_TRUE(stage->live) << "the quota checker fails the stage, not the shooter";
  EXPECT_TRUE(hostage.alive) << "knocked down, not killed";
  // The limb is reached through the hostage's own root, because the scene also holds the limbs of
  // the dead shooter and the captor.
  EXPECT_FALSE(hostage.GetObject().FindChild("limb")->GetComponent<engine::Rigidbody>()->isKinematic);
  captor.Shoot();
  EXPECT_EQ(stage->targetHit_innocentDummy, 2) << "every shot counts again";
}

TEST_F(RagdollBodiesTest, AFailOnHitLimbLosesTheStageOnABulletEvenWhenItKills) {
  stage->live = true;
  Make<Posed, PosedPart>(5);
  Run(1);
  PosedPart& limb = *Limbs<PosedPart>().front();
  limb.isFailOnHit = true;
  limb.ReactToExplosion(300.0f, {0, 0, 1});
  EXPECT_TRUE(stage->live) << "a blast does not";
  // A fresh body is needed, since the blast has already used up the 5 health of the first one.
  // Here the bullet both kills and fails the stage, and the kill must not hide the failure.
  Make<Posed, PosedPart>(5);
  Run(1);
  PosedPart& other = *Limbs<PosedPart>().back();
  other.isFailOnHit = true;
  Shoot(other, 1.0f);
  EXPECT_FALSE(stage->live);
}

TEST_F(RagdollBodiesTest, InnocentForBulletsCountsABulletKillAsInnocentAndABlastKillAsOrdinary) {
  struct Case {
    bool bullet;
    int innocent, ordinary;
  };
  for (const Case c : {Case{true, 1, 0}, Case{false, 0, 1}}) {
    // Both cases run on one stage, so the counters of the first would otherwise leak into the
    // second.
    stage->targetHit_innocentDummy = stage->targetHit_ragdollDummy = stage->targetHit_ragdollWalker = 0;
    Posed& posed = Make<Posed, PosedPart>(10);
    posed.InnocentForBullets = true;
    auto& walker = Make<RagdollDummyWalker, RagdollDummyWalkerPart>(10);
    walker.InnocentForBullets = true;
    Run(1);
    // The bodies of the first case are still in the scene, so Limbs().front() could return a limb
    // of a dead one.
    PosedPart& pl = *posed.GetObject().FindChild("limb")->GetComponent<PosedPart>();
    auto& wl = *walker.GetObject().FindChild("limb")->GetComponent<RagdollDummyWalkerPart>();
    if (c.bullet) {
      Shoot(pl, 1.0f);
      Shoot(wl, 1.0f);
    } else {
      pl.ReactToExplosion(300.0f, {0, 0, 1});
      wl.ReactToExplosion(300.0f, {0, 0, 1});
    }
    // One posed dummy and one walker die in each case. Bullets give 2 innocents and no ordinary
    // kills; blasts give 0 innocents and one ordinary kill of each kind.
    EXPECT_EQ(stage->targetHit_innocentDummy, 2 * c.innocent) << c.bullet;
    EXPECT_EQ(stage->targetHit_ragdollDummy, c.ordinary) << c.bullet;
    EXPECT_EQ(stage->targetHit_ragdollWalker, c.ordinary) << c.bullet;
  }
}

TEST_F(RagdollBodiesTest, AWalkerIsPushedOnlyOnceItIsARagdollAndPaysItsRewardEvenAsAnInnocent) {
  stage->useBonus = true;
  auto& w = Make<RagdollDummyWalker, RagdollDummyWalkerPart>(20);
  w.Innocent = true;
  w.rewardAmount = 0;
  Run(1);
  auto* limb = Limbs<RagdollDummyWalkerPart>().front();
  // The first shot has to leave the walker alive, so that the limb is still kinematic when its
  // velocity is read; the second one kills.
  Shoot(*limb, 5.0f);
  Run(2);
  EXPECT_EQ(glm::length(limb->rb->Velocity()), 0.0f) << "a kinematic limb is not pushed";
  EXPECT_EQ(stage->targetHit_innocentDummy, 0) << "innocents count only at the kill";
  Shoot(*limb, 5.0f);
  // The push becomes a velocity in a physics step, so frames must pass before it can be read.
  Run(2);
  EXPECT_FALSE(w.alive);
  EXPECT_GT(glm::length(limb->rb->Velocity()), 0.0f) << "the killing bullet pushes its limb";
  EXPECT_EQ(stage->targetHit_innocentDummy, 1);
  EXPECT_EQ(stage->stat_bonus_money, 0) << "a reward of 0 pays nothing (and flashes red)";
}

TEST_F(RagdollBodiesTest, ABlastOverSeveralLimbsInOneStepShowsOneSummedNumber) {
  auto& w = Make<RagdollDummyWalker, RagdollDummyWalkerPart>(1000);
  Run(1);
  // No frame runs between the three calls, so they belong to one blast: 3 + 3 + 3 = 9.
  for (auto* limb : Limbs<RagdollDummyWalkerPart>()) limb->ReactToExplosion(90.0f, {0, 0, 1});  // 3 each
  EXPECT_EQ(w.damageCounter, 9);
  RunSeconds(0.15f);
  EXPECT_EQ(w.damageCounter, 0);
  Limbs<RagdollDummyWalkerPart>().front()->ReactToExplosion(90.0f, {0, 0, 1});
  // The wait lets the group of the 90 blast close. Without it the next hit would be added to its 3
  // and the counter would read 5 instead of 2.
  RunSeconds(0.2f);
  Limbs<RagdollDummyWalkerPart>().front()->ReactToExplosion(60.0f, {0, 0, 1});
  EXPECT_EQ(w.damageCounter, 2) << "a blast 0.2 s later starts a number of its own";
  // The grouping touches the number shown, not the damage: 9 + 3 + 2 = 14 health is gone.
  EXPECT_EQ(w.currentHealth, 1000 - 14);
}

}  // namespace
}  // namespace game

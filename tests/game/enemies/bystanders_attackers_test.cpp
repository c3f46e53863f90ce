// Bystanders, which only a blast can kill and which then count once as a killed innocent, and attackers,
// which slide at the player, shrug off damage and are knocked back by shots.
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/attackers.h"
#include "game/enemies/bystanders.h"
#include "game/targets/explosives.h"
#include "game/targets/targets_fixture.h"

namespace game {
namespace {

// Each test builds one gentleman by hand, because Limbs() searches the whole scene and would mix
// the limbs of two.
class BystanderTest : public testing::TargetsTest {
 protected:
  // A gentleman with two limbs and a hat, standing at z = 10.
  RagdollGentlemen& MakeGentleman() {
    engine::Object& root = engine::Object::Create("gentleman");
    root.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    auto& body = root.AddComponent<RagdollGentlemen>();
    // With the root at y 0, the limbs sit 0.4 below and 0.5 above the blast centre at y 1, so one
    // blast reaches both.
    for (float y : {0.6f, 1.5f}) {
      engine::Object& limb = root.CreateChild("limb");
      limb.SetLabel("target");
      limb.GetTransform().SetLocalPosition({0.0f, y, 0.0f});
      limb.AddComponent<engine::BoxCollider>().size = engine::Vec3(0.4f);
      limb.AddComponent<engine::Rigidbody>();
      limb.AddComponent<RagdollGentlemenPart>();
    }
    engine::Object& hat = root.CreateChild("tophat");
    hat.GetTransform().SetLocalPosition({0.0f, 1.9f, 0.0f});
    body.prop_tophat = &hat;
    // The frame runs only once limbs and hat are attached; the tests read the state it leaves,
    // such as the limbs being kinematic.
    Run(1);
    return body;
  }
  std::vector<RagdollGentlemenPart*> Limbs() { return engine::FindAllOfType<RagdollGentlemenPart>(); }
};

TEST_F(BystanderTest, StandsStillAndBulletsNeitherHurtNorCountHim) {
  RagdollGentlemen& g = MakeGentleman();
  for (RagdollGentlemenPart* limb : Limbs())
    EXPECT_TRUE(limb->GetComponent<engine::Rigidbody>()->isKinematic);
  struct Case {
    float damage;
    bool registers;
  };
  // The cases bracket 1000 from both sides: 999 and 1001 must both fail to register, so the limb
  // tests for exactly that damage and not for a threshold.
  for (const Case c : {Case{999.0f, false}, Case{1000.0f, true}, Case{1001.0f, false}}) {
    RagdollGentlemenPart& limb = *Limbs().front();
    // Cleared for each case, or the flag set by 1000 would carry over into 1001.
    limb.hitTarget = false;
    limb.TakeDamage(limb.GetTransform().Position(), {0, 0, -1}, 1.0f, c.damage);
    EXPECT_EQ(limb.hitTarget, c.registers) << c.damage;
  }
  // Even the hit that registered on the limb leaves him alive and both stage counters at zero.
  EXPECT_TRUE(g.alive);
  EXPECT_EQ(stage->targetHit_innocentDummy, 0);
  EXPECT_EQ(stage->stat_shotHit, 0);
}

TEST_F(BystanderTest, AnyBlastKillsHimOnceDropsHisHatAndCountsOneInnocent) {
  RagdollGentlemen& g = MakeGentleman();
  // Fetched before the blast, so the hat can still be checked once it has left the body.
  engine::Object* hat = g.prop_tophat.Get();
  // A weak blast that reaches both limbs, then another.
  AreaBlast({0.0f, 1.0f, 10.0f}, {0.0f, 1.0f, 9.0f}, 3.0f, 0.01f, true);
  // Two limbs in two blasts could report four times, yet the innocent count below must stay at 1.
  AreaBlast({0.0f, 1.0f, 10.0f}, {0.0f, 1.0f, 9.0f}, 3.0f, 50.0f, true);
  EXPECT_FALSE(g.alive);
  EXPECT_EQ(stage->targetHit_innocentDummy, 1);
  EXPECT_EQ(hat->Parent(), nullptr);
  for (RagdollGentlemenPart* limb : Limbs()) {
    EXPECT_FALSE(limb->alive);
    EXPECT_FALSE(limb->GetComponent<engine::Rigidbody>()->isKinematic);
  }
}

class AttackerTest : public testing::TargetsTest {
 protected:
  DummyAttacker& MakeAttacker(float distance) {
    DummyAttacker& a = MakeTarget<DummyAttacker>("attacker", {0.0f, 1.0f, 20.0f});
    // Without gravity, upward speed after a shot can come only from the knock-back.
    a.GetComponent<engine::Rigidbody>()->useGravity = false;
    a.targetDistance = distance;
    engine::Object& arm = a.GetObject().CreateChild("arm");
    arm.SetLabel("target");
    arm.AddComponent<DummyAttackerPart>();
    Run(1);
    return a;
  }
};

TEST_F(AttackerTest, SlidesToItsEndPointWithoutPassingIt) {
  stage->live = true;
  DummyAttacker& a = MakeAttacker(10.0f);
  a.speed = 4.0f;
  // At speed 4 the run allows 20 units, twice the 10 between z 20 and the end point, so an
  // overshoot would show.
  RunSeconds(5.0f);
  EXPECT_NEAR(a.GetTransform().Position().z, 10.0f, 1e-4f);
  stage->live = false;
}

TEST_F(AttackerTest, ShotsKnockItBackAlongPlusZAndALimbHitsTwiceAsHard) {
  DummyAttacker& a = MakeAttacker(0.0f);
  DummyAttackerPart& arm = *engine::FindFirstOfType<DummyAttackerPart>();
  const float step = engine::Time::FixedDelta();
  struct Case {
    Target* hit;
    float low, high;  // the push, from the attacker's knock-back of 100 per unit of power
  };
  // The ranges are 100 plus or minus a quarter, and twice that for the arm. The shot travels along
  // -z while the push must come out along +z.
  for (const Case c : {Case{&a, 75.0f, 125.0f}, Case{&arm, 150.0f, 250.0f}}) {
    engine::Rigidbody& body = *a.GetComponent<engine::Rigidbody>();
    // Starting from rest makes the velocity after one step the work of this shot alone.
    body.SetVelocity(engine::Vec3(0.0f));
    c.hit->TakeDamage(c.hit->GetTransform().Position(), {0, 0, -1}, 1.0f, 5.0f);
    Run(1, step);
    // Turns the speed gained in one fixed step back into a force: velocity times mass over step
    // time.
    const float push = body.Velocity().z * body.mass / step;
    EXPECT_GE(push, c.low - 0.01f);
    EXPECT_LE(push, c.high + 0.01f);
    EXPECT_GT(body.Velocity().y, 0.0f);
  }
  EXPECT_EQ(stage->stat_shotHit, 2);
  // A blast of 500 leaves it alive; TriggerDeath is what ends it here and counts the knockdown.
  a.ReactToExplosion(500.0f, {0, 0, -1});
  EXPECT_TRUE(a.alive);
  a.TriggerDeath();
  EXPECT_EQ(stage->targetHit_dummyAttacker_knockdown, 1);
  EXPECT_FALSE(a.alive);
}

}  // namespace
}  // namespace game

// Pins bounce until their hits are used up and raise their linked pins as they fall; men come off their
// poles at their last hit; poppers and men count a knock-down once, only after they have dropped.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/scene/resources.h"
#include "game/targets/pins_and_men.h"
#include "targets_fixture.h"

namespace game {
namespace {

class PinsAndMenTest : public testing::TargetsTest {
 protected:
  // The animator and health are filled in after the pin is created but before its first frame.
  // With the default health of 0 the first hit fells the pin; with 3 it takes three hits.
  Pin& MakePin(const char* name, int hp = 0) {
    Pin& p = MakeTarget<Pin>(name);
    auto& a = p.GetObject().AddComponent<engine::Animator>();
    a.controller = controller;
    p.anim = a;
    p.health = hp;
    return p;
  }
  // A pin as a scene places it: every field set before its creation step.
  Pin& SpawnLoweredPin(const char* name) {
    // The lambda captures the fixture to reach its controller, so this template must not be
    // spawned once the test that registered it has ended.
    engine::Resources::RegisterPrefab("test/lowered_pin", [this](engine::Object& root) {
      root.SetLabel("target");
      root.AddComponent<engine::BoxCollider>().size = engine::Vec3(0.5f);
      root.AddComponent<engine::Rigidbody>();
      auto& a = root.AddComponent<engine::Animator>();
      a.controller = controller;
      Pin& p = root.AddComponent<Pin>();
      p.anim = a;
      p.isStartDown = true;
    });
    engine::Object* o = engine::Spawn("test/lowered_pin", {2, 1, 0}, engine::IdentityQuat());
    o->SetName(name);
    return *o->GetComponent<Pin>();
  }
  // The view does not own its characters. Compare it at once, as the tests do, and do not keep it
  // across a change of state.
  static std::string_view State(const Pin& p) { return p.anim->CurrentStateInfo().name; }

  // Built anew for each test by a lambda that is called on the spot, and shared by all pins of
  // that test. It holds the three states the tests look for, without clips.
  std::shared_ptr<engine::AnimatorController> controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    for (const char* s : {"rise", "bounce", "fall"}) c->AddState(s, nullptr);
    return c;
  }();
};

TEST_F(PinsAndMenTest, PinBouncesUntilItsLastHitAndPaysEnduranceCashEveryHit) {
  stage->isEndurance = true;
  stage->usePoints = true;
  Pin& pin = MakePin("pin", 3);
  Run(1);
  for (int hit = 1; hit <= 2; ++hit) {
    Shoot(pin);
    EXPECT_EQ(State(pin), "bounce") << "hit " << hit;
    EXPECT_TRUE(pin.alive);
    EXPECT_EQ(stage->targetHit_pin, 0);
    // Each hit pays between 4 and 6, so the total is checked as a range: 4 to 6 after the first
    // hit, 8 to 12 after the second and 12 to 18 after the third.
    EXPECT_GE(stage->stat_bonus_money, 4 * hit);
    EXPECT_LE(stage->stat_bonus_money, 6 * hit);
  }
  Shoot(pin);
  EXPECT_EQ(State(pin), "fall");
  EXPECT_FALSE(pin.alive);
  EXPECT_EQ(stage->targetHit_pin, 1);
  EXPECT_EQ(stage->stat_points, 100);
  EXPECT_GE(stage->stat_bonus_money, 12);
  EXPECT_LE(stage->stat_bonus_money, 18);
  EXPECT_EQ(stage->stat_shotHit, 3);
}

TEST_F(PinsAndMenTest, EnduranceGoldPinPaysGoldInsteadOfCash) {
  stage->isEndurance = true;
  Pin& pin = MakePin("gold pin");
  pin.isEnduranceGold = true;
  Run(1);
  Shoot(pin);
  EXPECT_EQ(stage->stat_bonus_gold, 1);
  EXPECT_EQ(stage->stat_bonus_money, 0);
}

// The bonus does not ask whether the pin was innocent: each fall adds 50 money and 100 points,
// giving 100 and 200 in the end. Only the hit counters keep the two apart.
TEST_F(PinsAndMenTest, FallenPinsInABonusStagePayFiftyInnocentOrNot) {
  stage->useBonus = true;
  stage->usePoints = true;
  Pin& pin = MakePin("pin");
  Pin& innocent = MakePin("innocent pin");
  innocent.Innocent = true;
  Run(1);
  Shoot(pin);
  EXPECT_EQ(stage->stat_bonus_money, 50);
  Shoot(innocent);
  EXPECT_EQ(stage->stat_bonus_money, 100);
  EXPECT_EQ(stage->stat_points, 200);
  EXPECT_EQ(stage->targetHit_innocentPin, 1);
  EXPECT_EQ(stage->targetHit_pin, 1);
}

TEST_F(PinsAndMenTest, FallingPinRaisesItsLoweredLinkWhichCountsAgain) {
  Pin& first = MakePin("first");
  Pin& second = SpawnLoweredPin("second");
  // The link has to be in place before first is shot, because it is the fall of first that raises
  // second.
  first.pinToRise = second;
  Run(10);
  EXPECT_FALSE(second.alive);
  EXPECT_FALSE(second.anim->Enabled()) << "a lowered pin rests in the first pose of rise";
  // This hit on the lowered pin counts no kill but still uses up its health, which is why a single
  // hit fells it after it has been raised.
  Shoot(second);
  EXPECT_EQ(stage->targetHit_pin, 0) << "a lowered pin counts no kill";
  EXPECT_EQ(stage->stat_shotHit, 1) << "but its shot hit counts";
  EXPECT_TRUE(second.hitTarget);
  Shoot(first);
  EXPECT_TRUE(second.alive);
  EXPECT_TRUE(second.anim->Enabled());
  Shoot(second);  // its health is already spent: one more hit fells it
  // One kill for first and one for second. The earlier hit on the lowered pin is not among them.
  EXPECT_EQ(stage->targetHit_pin, 2);
  second.RiseUp();
  Shoot(second);
  EXPECT_EQ(stage->targetHit_pin, 3) << "a pin raised again is counted again";
}

TEST_F(PinsAndMenTest, ManLeavesItsPoleAtItsLastHitAndIsThrownBack) {
  stage->usePoints = true;
  Ground();
  // The pole is a kinematic body, so it stays put and the joint can hold the man at height 1.5.
  // Without the joint he would drop during the half second that follows the first hit.
  engine::Object& pole = StaticBox("pole", {0, 0.5f, 0.5f}, {0.1f, 1, 0.1f});
  pole.AddComponent<engine::Rigidbody>().isKinematic = true;
  Man& man = MakeTarget<Man>("man", {0, 1.5f, 0});
  man.health = 2;
  auto& joint = man.GetObject().AddComponent<engine::FixedJoint>();
  joint.connectedBody = pole.GetComponent<engine::Rigidbody>();
  man.pole = joint;
  Run(1);
  Shoot(man);
  RunSeconds(0.5f);
  EXPECT_NEAR(man.GetTransform().Position().y, 1.5f, 0.05f) << "one hit left: it stays on its pole";
  EXPECT_EQ(stage->targetHit_man, 0);
  EXPECT_EQ(stage->targetHit_man_knockdown, 0) << "nothing counts as down while it stands";
  Shoot(man);
  EXPECT_EQ(stage->targetHit_man, 1);
  EXPECT_EQ(stage->stat_points, 100);
  RunSeconds(0.3f);
  EXPECT_GT(man.GetTransform().Position().z, 0.05f) << "thrown along the world forward axis";
  RunSeconds(2.0f);
  EXPECT_EQ(stage->targetHit_man_knockdown, 1) << "and counted down once it has dropped";
}

TEST_F(PinsAndMenTest, KnockDownCountsOnlyAfterADropAndOnlyOnce) {
  Ground();
  // This popper is never shot. It stands through the whole test as the control: its downed flag
  // must stay false while its neighbour's turns true.
  Popper& standing = MakeTarget<Popper>("standing", {0, 0.25f, 0});
  Popper& falling = MakeTarget<Popper>("falling", {3, 0.25f, 0});
  falling.Innocent = true;
  Run(1);
  RunSeconds(1.0f);
  EXPECT_EQ(stage->targetHit_man_knockdown, 0) << "nothing counts as down before it is touched";
  Shoot(falling);
  EXPECT_EQ(stage->targetHit_innocentPopper, 1);
  EXPECT_EQ(stage->targetHit_popper + stage->targetHit_universal, 0);
  // The drop is made by moving the object, not by physics: from 0.25 to -0.1 and then to -0.5,
  // with frames in between. The count must be 1 after both moves, so going lower still does not
  // count again.
  falling.GetTransform().SetPosition({3, -0.1f, 0});  // knocked off its stand
  RunSeconds(0.1f);
  falling.GetTransform().SetPosition({3, -0.5f, 0});
  RunSeconds(0.1f);
  EXPECT_EQ(stage->targetHit_man_knockdown, 1) << "an innocent popper's drop still counts";
  EXPECT_TRUE(falling.downed);
  EXPECT_FALSE(standing.downed);
}

TEST_F(PinsAndMenTest, InnocentManIsThrownByEveryHitButCountedOnce) {
  InnocentMan& man = MakeTarget<InnocentMan>("innocent", {0, 5, 0});
  // With gravity off the man hangs at height 5 until he is hit. The last check relies on this too:
  // gravity can be on at the end only because a hit switched it on.
  man.GetObject().GetComponent<engine::Rigidbody>()->useGravity = false;
  Run(1);
  Shoot(man);
  RunSeconds(0.1f);
  const float z1 = man.GetTransform().Position().z;
  EXPECT_GT(z1, 0.0f);
  Shoot(man);
  RunSeconds(0.1f);
  EXPECT_GT(man.GetTransform().Position().z - z1, 0.1f) << "pushed again";
  EXPECT_EQ(stage->targetHit_innocentMan, 1);
  EXPECT_TRUE(man.GetObject().GetComponent<engine::Rigidbody>()->useGravity);
}

}  // namespace
}  // namespace game

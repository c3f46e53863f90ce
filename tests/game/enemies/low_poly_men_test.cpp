// Low-poly men: what a hit does to the man and his attire, how blasts and bullets turn into damage, and
// which kinds the pip rule hears of.
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/low_poly_men.h"
#include "game/targets/targets_fixture.h"

namespace game {
namespace {

// A pip rule that only records what the men tell it.
class RecordingPipRule : public PipRule {
 public:
  std::vector<PipType> totals, hits;
  void IncrementTargetTotal(PipType type) override { totals.push_back(type); }
  void CheckTargetHit(PipType type) override { hits.push_back(type); }
};

class LowPolyManTest : public testing::TargetsTest {
 protected:
  // A man of `hp` with a limb and a cowboy hat on a body of its own; one skin, so he is always a cowboy.
  LowPolyMan& MakeMan(int hp) {
    engine::Object& root = engine::Object::Create("man");
    auto& man = root.AddComponent<LowPolyMan>();
    man.SetHealth(hp);
    man.skinMaterials = {nullptr};
    engine::Object& hat = root.CreateChild("hat");
    hat.AddComponent<engine::Rigidbody>().isKinematic = true;
    man.cowboyHat = &hat;
    engine::Object& limb = root.CreateChild("limb");
    limb.SetLabel("target");
    limb.AddComponent<engine::BoxCollider>();
    limb.AddComponent<engine::Rigidbody>().isKinematic = true;
    limb.AddComponent<LowPolyManPart>();
    Run(1);
    return man;
  }
  LowPolyManPart& Limb() { return *engine::FindFirstOfType<LowPolyManPart>(); }
};

TEST_F(LowPolyManTest, AnAllowedKindReportsEveryHitAndLosesHisHatOnTheFirst) {
  auto& rule = engine::Object::Create("rule").AddComponent<RecordingPipRule>();
  LowPolyMan& man = MakeMan(15);
  EXPECT_EQ(man.pipType, PipType::COWBOY);
  ASSERT_EQ(rule.totals, std::vector<PipType>{PipType::COWBOY});
  engine::Object* hat = man.cowboyHat.Get();
  EXPECT_TRUE(hat->ActiveSelf());
  Shoot(Limb());  // 10 damage: still standing
  EXPECT_TRUE(man.alive);
  EXPECT_EQ(hat->Parent(), nullptr);
  EXPECT_FALSE(hat->GetComponent<engine::Rigidbody>()->isKinematic);
  Shoot(Limb());
  EXPECT_FALSE(man.alive);
  EXPECT_EQ(rule.hits, (std::vector<PipType>{PipType::COWBOY, PipType::COWBOY}));
  EXPECT_EQ(stage->targetHit_pips, 1);
  EXPECT_FALSE(Limb().GetComponent<engine::Rigidbody>()->isKinematic);  // a ragdoll now
  Shoot(Limb());
  EXPECT_EQ(rule.hits.size(), 2u);  // a dead man tells nobody
  EXPECT_EQ(stage->stat_shotHit, 3);
}

TEST_F(LowPolyManTest, WithoutAPipRuleHeWearsNothing) {
  LowPolyMan& man = MakeMan(5);
  EXPECT_EQ(man.pipType, PipType::NONE);
  EXPECT_FALSE(man.cowboyHat->ActiveSelf());
}

TEST_F(LowPolyManTest, BlastsDoAPointPerThirtyAndAtLeastOne) {
  LowPolyMan& man = MakeMan(100);
  Limb().ReactToExplosion(20.0f, {0, 0, 1});
  EXPECT_EQ(man.currentHealth, 99);
  Limb().ReactToExplosion(95.0f, {0, 0, 1});
  EXPECT_EQ(man.currentHealth, 96);
}

TEST(LowPolyManPush, EachComponentIsLimitedFromAboveOnlyThenTripled) {
  EXPECT_EQ(LowPolyManPart::LimitedPush({0.0f, 0.0f, 300.0f}), engine::Vec3(0.0f, 0.0f, 600.0f));
  EXPECT_EQ(LowPolyManPart::LimitedPush({0.0f, 0.0f, -300.0f}), engine::Vec3(0.0f, 0.0f, -900.0f));
}

}  // namespace
}  // namespace game

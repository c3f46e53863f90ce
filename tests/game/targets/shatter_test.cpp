// Shatter targets swap their intact look for a broken one at their first counted hit and scatter the
// pieces; a clay pigeon counts only in flight, a can is pushed along or against the shot.
#include <gtest/gtest.h>

#include "game/targets/shatter_targets.h"
#include "targets_fixture.h"

namespace game {
namespace {

class ShatterTest : public testing::TargetsTest {
 protected:
  // A broken version under `parent`: a loose piece with a body of its own.
  static engine::Object& MakePiece(Target& parent, const char* name) {
    engine::Object& piece = parent.GetObject().CreateChild(name);
    engine::Object& shard = piece.CreateChild("shard");
    shard.GetTransform().SetLocalPosition({0.1f, 0, 0});
    shard.AddComponent<engine::SphereCollider>().radius = 0.05f;
    shard.AddComponent<engine::Rigidbody>().mass = 0.05f;
    return piece;
  }
  static engine::Rigidbody& Body(Target& t) { return *t.GetObject().GetComponent<engine::Rigidbody>(); }
};

TEST_F(ShatterTest, BottleShowsOneBrokenVersionAndScattersItsPieces) {
  engine::Physics::SetGravity({0, 0, 0});
  Bottle& bottle = MakeTarget<Bottle>("bottle");
  bottle.original = bottle.GetObject().CreateChild("intact");
  engine::Object& piece = MakePiece(bottle, "broken");
  bottle.destroys = {piece};
  Run(1);
  EXPECT_FALSE(piece.ActiveSelf());
  Shoot(bottle);
  EXPECT_FALSE(bottle.original->ActiveSelf());
  EXPECT_TRUE(piece.ActiveSelf());
  EXPECT_EQ(piece.Parent(), nullptr) << "the pieces stay in the world";
  Steps(1);
  EXPECT_GT(glm::length(piece.FindChild("shard")->GetComponent<engine::Rigidbody>()->Velocity()), 0.0f);
  engine::Physics::SetGravity({0, engine::kGravity, 0});
}

TEST_F(ShatterTest, BottleNotWorthPointsStillCountsAndPaysEnduranceCash) {
  stage->usePoints = true;
  stage->isEndurance = true;
  Whiskey& w = MakeTarget<Whiskey>("whiskey");
  w.isWorthPoints = false;
  Run(1);
  Shoot(w);
  EXPECT_EQ(stage->targetHit_bottle, 1);
  EXPECT_EQ(stage->targetHit_whiskey, 0);
  EXPECT_EQ(stage->targetHit_universal, 1);
  EXPECT_EQ(stage->stat_points, 0);
  EXPECT_GE(stage->stat_bonus_money, 4);
}

TEST_F(ShatterTest, ClayPigeonIgnoresShotsUntilItsThrowWhichIsExact) {
  stage->usePoints = true;
  engine::Physics::SetGravity({0, 0, 0});
  ClayPigeon& pigeon = MakeTarget<ClayPigeon>("pigeon");
  pigeon.waitTimeInSeconds = 0.5f;
  pigeon.throwForce = {0, 500, 100};
  Run(1);
  Shoot(pigeon);
  EXPECT_FALSE(pigeon.hitTarget);
  EXPECT_EQ(stage->targetHit_clayPigeon + stage->stat_shotHit, 0);
  RunSeconds(0.6f);
  EXPECT_TRUE(pigeon.alive) << "thrown on time";
  // One physics step of the throw: velocity = force x step / mass.
  const engine::Vec3 v = Body(pigeon).Velocity();
  EXPECT_NEAR(v.y, 500 * 0.02f, 0.01f);
  EXPECT_NEAR(v.z, 100 * 0.02f, 0.01f);
  EXPECT_NEAR(v.x, 0.0f, 1e-4f) << "no randomization, no sideways share";
  Shoot(pigeon);
  EXPECT_EQ(stage->targetHit_clayPigeon, 1);
  EXPECT_EQ(stage->stat_points, 100);
  EXPECT_FALSE(pigeon.alive);
  engine::Physics::SetGravity({0, engine::kGravity, 0});
}

TEST_F(ShatterTest, GlassCircleOutsideTheUniversalCountStillPays) {
  stage->usePoints = true;
  GlassCircle& glass = MakeTarget<GlassCircle>("glass");
  glass.isCountUniversalTarget = false;
  Run(1);
  Shoot(glass);
  Shoot(glass);
  EXPECT_EQ(stage->targetHit_glass_circle1, 1);
  EXPECT_EQ(stage->targetHit_universal, 0);
  EXPECT_EQ(stage->stat_points, 100);
  EXPECT_EQ(stage->stat_shotHit, 1) << "a broken pane ignores shots";
}

TEST_F(ShatterTest, RealisticCanIsPushedAgainstTheSurfaceByThePower) {
  engine::Physics::SetGravity({0, 0, 0});
  Can& can = MakeTarget<Can>("can");
  can.applyBulletForcesRealistically = true;
  Run(1);
  EXPECT_TRUE(Body(can).isKinematic) << "hangs still until hit";
  can.TakeDamage(can.GetTransform().Position(), {0, 0, -1}, 2.0f, 1.0f);
  Steps(1);
  EXPECT_FALSE(Body(can).isKinematic);
  // 240 to 398 units for one step of 0.02 s on a body of mass 1.
  const float vz = Body(can).Velocity().z;
  EXPECT_GE(vz, 240 * 0.02f - 1e-3f);
  EXPECT_LE(vz, 398 * 0.02f + 1e-3f);
  EXPECT_EQ(stage->targetHit_can, 1);
  engine::Physics::SetGravity({0, engine::kGravity, 0});
}

}  // namespace
}  // namespace game

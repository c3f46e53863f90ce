// Colliders: compounds of nested children, scale, run-time changes, materials and the collision matrix.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/mesh_data.h"
#include "physics_fixture.h"

namespace engine {
namespace {

using CollidersTest = testing::PhysicsTest;

// Builds small scenes out of colliders and bodies, then checks them with downward raycasts and
// with the heights at which bodies come to rest. A typical test creates objects, sets fields on
// the components it has just added, moves time on with `Steps` or `Seconds`, and reads positions
// back. Several raycasts follow a transform change with no step between, so queries must already
// reflect the new pose or scale. Materials, layers and colliders are also changed on objects that
// already exist, to show that such changes reach a running scene.
TEST_F(CollidersTest, ChildCollidersJoinTheBodyAndFollowTheirNestedTransforms) {
  Object& body = Object::Create("body");
  body.GetTransform().SetPosition({0, 5, 0});
  auto& rb = body.AddComponent<Rigidbody>();
  rb.useGravity = false;
  body.AddComponent<BoxCollider>().size = Vec3(0.5f);
  Object& arm = body.CreateChild("arm");
  Object& hand = arm.CreateChild("hand");
  arm.GetTransform().SetLocalPosition({2, 0, 0});
  hand.GetTransform().SetLocalPosition({1, 0, 0});
  auto& handBox = hand.AddComponent<BoxCollider>();
  handBox.size = Vec3(0.5f);
  // The body is found two levels up, past `arm`, which has neither a collider nor a body.
  EXPECT_EQ(handBox.AttachedRigidbody(), &rb);

  // The offsets add up to x = 0 + 2 + 1 = 3 at height 5, and half of the 0.5 box puts its top at
  // 5.25. No step has run yet.
  auto hit = Physics::Raycast({3, 10, 0}, -kUp, 20.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &handBox);
  EXPECT_EQ(hit->rigidbody, &rb);
  // The reported object is the one holding the body, not the child that holds the collider; only
  // `collider` tells which part was hit.
  EXPECT_EQ(hit->object, &body);
  EXPECT_NEAR(hit->point.y, 5.25f, 1e-3f);

  // Moving a middle transform moves the hand's shape with it.
  arm.GetTransform().SetLocalPosition({2, 0, 4});
  // The old place must be empty as well, or a stale copy of the shape would go unnoticed.
  EXPECT_FALSE(Physics::Raycast({3, 10, 0}, -kUp, 20.0f));
  hit = Physics::Raycast({3, 10, 4}, -kUp, 20.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &handBox);

  // The body's own motion carries the children along.
  rb.SetVelocity({0, 0, 1});
  // One second at 1 unit per second takes the hand from z = 4 to z = 5.
  Seconds(1.0f);
  hit = Physics::Raycast({3, 10, 5}, -kUp, 20.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &handBox);
  EXPECT_NEAR(hand.GetTransform().Position().z, 5.0f, 1e-3f);
}

TEST_F(CollidersTest, NestedBodiesMoveOnTheirOwnOrWithTheBodyAbove) {
  Rigidbody& parent = DynamicBox("parent", {0, 5, 0});
  Object& carried = parent.GetObject().CreateChild("carried");
  carried.GetTransform().SetLocalPosition({2, 0, 0});
  carried.AddComponent<BoxCollider>();
  // A child with a Rigidbody of its own forms a separate body, so its box does not join the
  // parent's compound.
  carried.AddComponent<Rigidbody>().isKinematic = true;
  Object& loose = parent.GetObject().CreateChild("loose");
  loose.GetTransform().SetLocalPosition({-2, 0, 0});
  loose.AddComponent<BoxCollider>();
  auto& looseBody = loose.AddComponent<Rigidbody>();
  // With no gravity and no push of its own, any movement of this child could only come from the
  // parent.
  looseBody.useGravity = false;
  parent.SetVelocity({0, 0, 1});
  Seconds(0.5f);
  // The kinematic child rides along, and the world agrees with its transform.
  const Vec3 ride = carried.GetTransform().Position();
  // The parent still has gravity and is falling, so the child is compared with the parent's
  // current position and not with a fixed height.
  EXPECT_LT(glm::length(ride - (PositionOf(parent) + Vec3(2, 0, 0))), 1e-3f);
  auto hit = Physics::Raycast(ride + Vec3(0, 5, 0), -kUp, 10.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &carried);
  EXPECT_NEAR(hit->point.y, ride.y + 0.5f, 1e-3f);
  // The dynamic child keeps its own place in the world.
  EXPECT_LT(glm::length(loose.GetTransform().Position() - Vec3(-2, 5, 0)), 1e-3f);
}

TEST_F(CollidersTest, CollidersAddedOrRemovedAtRunTimeChangeTheBody) {
  Ground();
  Rigidbody& rb = DynamicBox("crate", {0, 0.5f, 0});
  Seconds(0.5f);
  Object& leg = rb.GetObject().CreateChild("leg");
  // The leg is 1 long and centred 1 below the crate, so it reaches from 0.5 to 1.5 below the
  // crate's centre.
  leg.GetTransform().SetLocalPosition({0, -1.0f, 0});
  auto& legBox = leg.AddComponent<BoxCollider>();
  legBox.size = {0.2f, 1.0f, 0.2f};
  EXPECT_EQ(legBox.AttachedRigidbody(), &rb);
  // At its old height of 0.5 the crate would have its leg 1 deep in the ground; from 3 the leg's
  // end starts 1.5 above it.
  rb.GetTransform().SetPosition({0, 3, 0});
  Seconds(1.5f);
  // It now stands on its leg: the leg's bottom is 1.5 below the centre.
  EXPECT_NEAR(PositionOf(rb).y, 1.5f, 0.05f);
  // Parts weigh in by volume: the crate has 1 at offset 0 and the leg 0.04 at -1, which gives
  // -0.04 / 1.04, about -0.038.
  EXPECT_NEAR(rb.CenterOfMass().y, -1.0f * (0.2f * 0.2f) / (1.0f + 0.2f * 0.2f), 1e-3f);

  Destroy(leg);
  Steps(1);
  Seconds(1.5f);
  EXPECT_NEAR(PositionOf(rb).y, 0.5f, 0.05f);
  // The comparison is exact: with the leg gone, no trace of it may stay in the centre of mass.
  EXPECT_EQ(rb.CenterOfMass(), Vec3(0.0f));
}

TEST_F(CollidersTest, CollidersFollowTheScaleOfTheirObjects) {
  Object& parent = Object::Create("parent");
  parent.GetTransform().SetLocalScale({2, 2, 2});
  Object& child = parent.CreateChild("child");
  child.GetTransform().SetLocalScale({1, 3, 1});
  child.AddComponent<BoxCollider>().size = Vec3(1.0f);  // 2 x 6 x 2 in the world
  auto hit = Physics::Raycast({0, 10, 0}, -kUp);
  ASSERT_TRUE(hit);
  // The scales multiply to 2 * 3 = 6 in height, so the top is at 3.
  EXPECT_NEAR(hit->point.y, 3.0f, 1e-3f);
  parent.GetTransform().SetLocalScale({1, 1, 1});
  hit = Physics::Raycast({0, 10, 0}, -kUp);
  ASSERT_TRUE(hit);
  // Only the parent's scale changed, yet the child's shape must be resized: 1 * 3 gives a height
  // of 3 and a top at 1.5.
  EXPECT_NEAR(hit->point.y, 1.5f, 1e-3f);

  Object& ball = Object::Create("ball");
  ball.GetTransform().SetPosition({10, 0, 0});
  ball.GetTransform().SetLocalScale({1, 4, 1});
  ball.AddComponent<SphereCollider>().radius = 0.5f;  // the largest axis scales a sphere
  hit = Physics::Raycast({10, 10, 0}, -kUp);
  ASSERT_TRUE(hit);
  // The radius becomes 0.5 * 4 = 2. The shape stays a sphere and does not stretch into an
  // ellipsoid.
  EXPECT_NEAR(hit->point.y, 2.0f, 1e-3f);
}

TEST_F(CollidersTest, MeshCollidersAreConvexHullsOrStaticSurfaces) {
  auto ramp = std::make_shared<MeshData>();
  ramp->positions = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
  // Both triangles are wound so that their right-hand normals point up, towards the falling ball.
  ramp->indices = {0, 2, 1, 0, 3, 2};
  Object& floor = Object::Create("floor");
  auto& surface = floor.AddComponent<MeshCollider>();
  // The component exists for a moment without a mesh, so a missing mesh must not be reported as
  // early as `AddComponent`.
  surface.mesh = ramp;
  Rigidbody& ball = DynamicSphere("ball", {0, 2, 0});
  Seconds(1.5f);
  EXPECT_NEAR(PositionOf(ball).y, 0.5f, 0.05f);
  EXPECT_FALSE(LoggedErrorContaining("MeshCollider on 'floor'"))
      << "its mesh was given right after it was added";

  auto tetra = std::make_shared<MeshData>();
  tetra->positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  tetra->indices = {0, 1, 2, 0, 2, 3, 0, 3, 1, 1, 3, 2};
  Object& rock = Object::Create("rock");
  rock.GetTransform().SetPosition({20, 0, 0});
  auto& hull = rock.AddComponent<MeshCollider>();
  hull.mesh = tetra;
  hull.convex = true;
  auto hit = Physics::Raycast({20.1f, 5, 0.1f}, -kUp);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &hull);
  // The slanted face lies on x + y + z = 1, so at local x = 0.1 and z = 0.1 the ray meets it at y
  // = 0.8.
  EXPECT_NEAR(hit->point.y, 0.8f, 0.05f);

  // A concave surface that gains a body at run time moves as its hull.
  Ground();
  Object& dropped = Object::Create("dropped");
  dropped.GetTransform().SetPosition({-20, 3, 0});
  dropped.AddComponent<MeshCollider>().mesh = tetra;
  // This step runs while the object has no body, so the collider is first set up as a static
  // surface and has to be converted afterwards.
  Steps(1);
  dropped.AddComponent<Rigidbody>();
  Seconds(2.0f);
  // The tetrahedron's base lies at local y = 0, so resting on the ground means a transform height
  // of 0.
  EXPECT_NEAR(dropped.GetTransform().Position().y, 0.0f, 0.05f);
  EXPECT_GT(LogWarningCount(), 0);

  Object& empty = Object::Create("empty");
  empty.AddComponent<MeshCollider>();
  Steps(1);
  EXPECT_TRUE(LoggedErrorContaining("MeshCollider on 'empty' has no triangles"));
}

TEST_F(CollidersTest, BouncinessIsTheMeanOfBothSurfaces) {
  Object& ground = Ground();
  ground.GetComponent<BoxCollider>()->material.bounciness = 1.0f;
  Rigidbody& lively = DynamicSphere("lively", {0, 3, 0});
  lively.GetObject().GetComponent<SphereCollider>()->material.bounciness = 1.0f;
  Rigidbody& dull = DynamicSphere("dull", {5, 3, 0});
  float liveTop = 0.0f, dullTop = 0.0f;
  // The peak is tracked only after the first impact; otherwise the starting height of 3 could
  // count as a bounce.
  Seconds(0.8f);  // both have hit the ground by now
  for (int i = 0; i < 60; ++i) {
    Steps(1);
    liveTop = std::max(liveTop, PositionOf(lively).y);
    dullTop = std::max(dullTop, PositionOf(dull).y);
  }
  EXPECT_GT(liveTop, 2.5f);
  // The centre falls 2.5, from 3 to 0.5. Half the speed gives a quarter of the height, so the peak
  // is near 0.5 + 0.625 = 1.125, between the two limits.
  EXPECT_GT(dullTop, 0.7f);  // (1 + 0) / 2: half the speed back
  EXPECT_LT(dullTop, 1.5f);
}

TEST_F(CollidersTest, FrictionIsTheMeanOfBothSurfaces) {
  Object& ground = Ground();
  ground.GetComponent<BoxCollider>()->material.friction = 0.0f;
  Rigidbody& slick = DynamicBox("slick", {0, 0.5f, 0});
  slick.GetObject().GetComponent<BoxCollider>()->material.friction = 0.0f;
  Rigidbody& rough = DynamicBox("rough", {0, 0.5f, 5});
  rough.GetObject().GetComponent<BoxCollider>()->material.friction = 1.0f;  // 0.5 against the ground
  // The boxes settle into contact first, so friction acts from the moment they are pushed.
  Steps(5);
  slick.SetVelocity({3, 0, 0});
  rough.SetVelocity({3, 0, 0});
  // The rough box needs 3 / (0.5 g) = 6 / g seconds to stop, so the wait is long enough as long as
  // g is above 6.
  Seconds(1.0f);
  EXPECT_NEAR(slick.Velocity().x, 3.0f, 0.05f);
  EXPECT_NEAR(rough.Velocity().x, 0.0f, 0.05f);
  // Sliding to rest at 0.5 g takes v^2 / (2 * 0.5 g) of ground.
  EXPECT_NEAR(PositionOf(rough).x, 9.0f / std::abs(kGravity), 0.1f);
}

TEST_F(CollidersTest, IgnoredLayersPassThroughEachOther) {
  constexpr int kGroundLayer = 10, kGhostLayer = 8, kSolidLayer = 9;
  Object& ground = Ground();
  ground.SetLayer(kGroundLayer);
  Rigidbody& ghost = DynamicSphere("ghost", {0, 1, 0});
  ghost.GetObject().SetLayer(kGhostLayer);
  Rigidbody& solid = DynamicSphere("solid", {3, 1, 0});
  solid.GetObject().SetLayer(kSolidLayer);
  Physics::IgnoreLayerCollision(kGhostLayer, kGroundLayer);
  // The pair is asked for in the opposite order to the one it was set in, since the matrix must be
  // symmetric.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kGroundLayer, kGhostLayer));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(kGroundLayer, kSolidLayer));
  Seconds(1.0f);
  EXPECT_LT(PositionOf(ghost).y, -1.0f);
  EXPECT_NEAR(PositionOf(solid).y, 0.5f, 0.05f);

  // Changing an object's layer at run time takes effect too.
  Physics::IgnoreLayerCollision(kGhostLayer, kGroundLayer, false);
  solid.GetObject().SetLayer(kGhostLayer);
  // `solid` already rests on the ground here, so the new rule must also end a contact that exists,
  // not just prevent later ones.
  Physics::IgnoreLayerCollision(kGhostLayer, kGroundLayer);
  Seconds(1.0f);
  EXPECT_LT(PositionOf(solid).y, -1.0f);
  // A layer number outside the matrix is reported as an error in the log.
  Physics::IgnoreLayerCollision(40, 1);
  EXPECT_TRUE(LoggedErrorContaining("out of range"));
}

TEST_F(CollidersTest, EachColliderOfABodyCollidesByItsOwnLayer) {
  constexpr int kGroundLayer = 10, kGhostLayer = 8;
  Ground().SetLayer(kGroundLayer);
  Physics::IgnoreLayerCollision(kGhostLayer, kGroundLayer);
  Object& body = Object::Create("body");
  body.GetTransform().SetPosition({0, 2, 0});
  body.AddComponent<Rigidbody>();
  body.AddComponent<BoxCollider>().size = Vec3(0.5f);
  Object& leg = body.CreateChild("leg");
  leg.SetLayer(kGhostLayer);
  leg.GetTransform().SetLocalPosition({0, -1, 0});
  // The leg reaches 1.75 below the body's centre. If it took the body's layer instead of its own,
  // it would hold the body up at 1.75.
  leg.AddComponent<BoxCollider>().size = {0.2f, 1.5f, 0.2f};
  Seconds(2.0f);
  // The leg passes into the ground; the body's own box rests on it.
  EXPECT_NEAR(body.GetTransform().Position().y, 0.25f, 0.05f);
  // The ray passes the body's box, the leg and the ground, but the mask leaves just the leg, so
  // queries filter by the collider's own layer too.
  EXPECT_EQ(Physics::RaycastAll({0, 5, 0}, -kUp, 10.0f, LayerBit(kGhostLayer)).size(), 1u);
}

TEST_F(CollidersTest, DetectCollisionsOffLetsABodyPassThroughEverything) {
  Ground();
  Rigidbody& rb = DynamicSphere("ball", {0, 1, 0});
  rb.detectCollisions = false;
  Seconds(1.0f);
  EXPECT_LT(PositionOf(rb).y, -1.0f);
  // The ray is aimed straight at the ball's centre, so a body with detection off is hidden from
  // queries as well as from contacts.
  EXPECT_FALSE(Physics::Raycast(PositionOf(rb) - Vec3(5, 0, 0), kRight, 10.0f));
}

}  // namespace
}  // namespace engine

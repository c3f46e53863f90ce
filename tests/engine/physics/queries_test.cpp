// Scene queries: rays, swept spheres, overlaps and a ray against one collider.
#include <gtest/gtest.h>

#include <algorithm>

#include "physics_fixture.h"

namespace engine {
namespace {

using QueriesTest = testing::PhysicsTest;

// Three boxes in a row along +z, the far one carried by a body, and a trigger between them.
class RowTest : public QueriesTest {
 protected:
  void SetUp() override {
    QueriesTest::SetUp();
    far = &StaticBox("far", {0, 0, 9}, Vec3(1.0f));
    near = &StaticBox("near", {0, 0, 3}, Vec3(1.0f));
    carried = &DynamicBox("carried", {0, 0, 6});
    carried->isKinematic = true;
    zone = &StaticBox("zone", {0, 0, 4.5f}, Vec3(1.0f));
    zone->GetComponent<BoxCollider>()->isTrigger = true;
  }
  Object* far = nullptr;
  Object* near = nullptr;
  Object* zone = nullptr;
  Rigidbody* carried = nullptr;
};

TEST_F(RowTest, RaycastAllHitsEachColliderOnceNearestFirst) {
  auto hits = Physics::RaycastAll({0, 0, 0}, kForward * 2.0f, 100.0f);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].object, near);
  EXPECT_EQ(hits[1].object, &carried->GetObject());
  EXPECT_EQ(hits[1].rigidbody, carried);
  EXPECT_EQ(hits[2].object, far);
  EXPECT_EQ(hits[2].rigidbody, nullptr);
  EXPECT_NEAR(hits[0].distance, 2.5f, 1e-3f);
  EXPECT_NEAR(hits[0].point.z, 2.5f, 1e-3f);
  EXPECT_NEAR(hits[0].normal.z, -1.0f, 1e-3f);

  // Triggers only when asked; the mask and the distance limit what is found.
  EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, kForward, 100.0f, kAllLayers, QueryTriggers::Collide).size(), 4u);
  EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, kForward, 6.0f).size(), 2u);
  far->SetLayer(5);
  EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, kForward, 100.0f, LayerBit(5)).size(), 1u);
  EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, kForward, 100.0f, ~LayerBit(5)).size(), 2u);
}

TEST_F(RowTest, RaycastFindsTheNearestOrNothing) {
  auto hit = Physics::Raycast({0, 0, 0}, kForward);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, near);
  hit = Physics::Raycast({0, 0, 5}, kForward, 100.0f, kAllLayers, QueryTriggers::Collide);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &carried->GetObject());
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, -kForward));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vec3(0.0f)));
}

TEST_F(RowTest, ARayAgainstOneColliderIgnoresTheRest) {
  Collider& farBox = *far->GetComponent<BoxCollider>();
  auto hit = farBox.Raycast({0, 0, 0}, kForward, 100.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &farBox);
  EXPECT_NEAR(hit->point.z, 8.5f, 1e-3f);
  EXPECT_FALSE(farBox.Raycast({0, 0, 0}, kForward, 5.0f));
  EXPECT_FALSE(farBox.Raycast({3, 0, 0}, kForward, 100.0f));
  // A trigger answers too, and so does a collider on a body.
  EXPECT_TRUE(zone->GetComponent<BoxCollider>()->Raycast({0, 0, 0}, kForward));
  hit = carried->GetObject().GetComponent<BoxCollider>()->Raycast({0, 0, 0}, kForward);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->rigidbody, carried);
  farBox.SetEnabled(false);
  EXPECT_FALSE(farBox.Raycast({0, 0, 0}, kForward));
}

TEST_F(QueriesTest, SphereCastAllFindsWhatTheSweptSphereMeets) {
  StaticBox("beside", {1.2f, 0, 5}, Vec3(1.0f));  // 0.7 from the line: inside a sweep of radius 1
  StaticBox("aside", {3, 0, 8}, Vec3(1.0f));      // 2.5 away: outside
  StaticBox("ahead", {0, 0, 10}, Vec3(1.0f));
  auto hits = Physics::SphereCastAll({0, 0, 0}, 1.0f, kForward, 50.0f);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].object->Name(), "beside");
  EXPECT_EQ(hits[1].object->Name(), "ahead");
  EXPECT_NEAR(hits[1].distance, 8.5f, 1e-2f);
  EXPECT_LT(hits[0].distance, hits[1].distance);
  // A thin ray misses the one beside.
  EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, kForward, 50.0f).size(), 1u);
  // What the sphere touches at its start is hit at distance zero.
  hits = Physics::SphereCastAll({1.2f, 0, 4.0f}, 0.6f, kForward, 1.0f);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits[0].distance, 0.0f);
}

TEST_F(QueriesTest, OverlapSphereListsWhatTouchesOrLiesInside) {
  StaticBox("touching", {2.4f, 0, 0}, Vec3(1.0f));  // its face is 1.9 from the centre
  StaticBox("outside", {4, 0, 0}, Vec3(1.0f));
  Rigidbody& inside = DynamicSphere("inside", {0, 0, 0}, 0.1f);
  inside.useGravity = false;
  Object& zone = StaticBox("zone", {0, 1, 0}, Vec3(1.0f));
  zone.GetComponent<BoxCollider>()->isTrigger = true;
  auto found = Physics::OverlapSphere({0, 0, 0}, 2.0f);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]->GetObject().Name(), "touching");
  EXPECT_EQ(found[1]->GetObject().Name(), "inside");
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2.0f, kAllLayers, QueryTriggers::Collide).size(), 3u);
  inside.GetObject().SetLayer(3);
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2.0f, LayerBit(3)).size(), 1u);
  // A collider moved by its transform is found where it now is.
  inside.GetTransform().SetPosition({10, 0, 0});
  EXPECT_EQ(Physics::OverlapSphere({10, 0, 0}, 0.5f).size(), 1u);
}

}  // namespace
}  // namespace engine

// The hit entry: only a registered hit shows the marker, which hides 0.15 s after each hit.
#include "game/targets/target.h"

#include <gtest/gtest.h>

#include "physics/physics_fixture.h"

namespace game {
namespace {

// A kind that registers a hit only when told to, and counts the hits it was given.
class ProbeTarget : public Target {
 public:
  bool registers = true;
  int hits = 0;
  void targetHit(engine::Vec3, engine::Vec3, float, float) override {
    ++hits;
    if (registers) Register();
  }
  void ReactToExplosion(float, engine::Vec3) override {}
};

class TargetTest : public engine::testing::PhysicsTest {
 protected:
  ProbeTarget& MakeTarget() {
    engine::Object& o = engine::Object::Create("probe");
    o.SetLabel(kTargetLabel);
    return o.AddComponent<ProbeTarget>();
  }
  engine::Object& MakeMarker() {
    engine::Object& m = engine::Object::Create("hitmarker");
    m.SetActive(false);
    return m;
  }
};

TEST_F(TargetTest, RegisteredHitShowsTheMarkerAndHidesIt) {
  ProbeTarget& t = MakeTarget();
  engine::Object& marker = MakeMarker();
  Run(1);
  t.hitMarker = marker;
  t.TakeDamage({0, 0, 0}, {0, 0, -1}, 1, 1);
  EXPECT_TRUE(marker.ActiveSelf());
  Run(6);  // 0.1 s
  t.TakeDamage({0, 0, 0}, {0, 0, -1}, 1, 1);
  Run(4);  // 0.167 s: the first hit's routine hides it
  EXPECT_FALSE(marker.ActiveSelf());
  marker.SetActive(true);
  Run(7);  // 0.283 s: the second routine hides it again
  EXPECT_FALSE(marker.ActiveSelf());
}

TEST_F(TargetTest, UnregisteredHitShowsNothingAndPlaysNoRicochet) {
  ProbeTarget& t = MakeTarget();
  engine::Object& marker = MakeMarker();
  Run(1);
  t.hitMarker = marker;
  t.registers = false;
  t.TakeDamage({0, 0, 0}, {0, 0, -1}, 1, 1);
  EXPECT_EQ(t.hits, 1);
  EXPECT_FALSE(marker.ActiveSelf());
  EXPECT_FALSE(t.IsInvoking("PlayRandomRicochetSoundEffect"));
  t.registers = true;
  t.TakeDamage({0, 0, 0}, {0, 0, -1}, 1, 1);
  EXPECT_TRUE(t.IsInvoking("PlayRandomRicochetSoundEffect"));
}

TEST_F(TargetTest, IdentityIsTheObjectsInstanceId) {
  ProbeTarget& a = MakeTarget();
  ProbeTarget& b = MakeTarget();
  EXPECT_EQ(a.GetTargetInstanceId(), a.GetObject().InstanceId());
  EXPECT_NE(a.GetTargetInstanceId(), b.GetTargetInstanceId());
}

}  // namespace
}  // namespace game

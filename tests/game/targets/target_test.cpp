// The hit entry: only a registered hit shows the marker, which hides 0.15 s after each hit.
#include "game/targets/target.h"

#include "game/targets/hit_delivery.h"

#include <gtest/gtest.h>

#include "physics/physics_fixture.h"

namespace game {
namespace {

// A kind that registers a hit only when told to, and counts the hits it was given.
class ProbeTarget : public Target {
 public:
  // Decides for each hit whether Register() is reached, so one target can play both the registered
  // and the unregistered case.
  bool registers = true;
  int hits = 0;
  void targetHit(engine::Vec3, engine::Vec3, float, float) override {
    // Counted ahead of the check, so a hit that does not register still shows up in hits.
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
    // Starts hidden, so finding it active later can only be the work of a hit.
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
  // Ten frames in all lie past 0.15 s, when the first hit's hide falls due, but short of 0.1 +
  // 0.15 = 0.25 s, when the second's does. A second hit therefore does not prolong the marker.
  Run(4);  // 0.167 s: the first hit's routine hides it
  EXPECT_FALSE(marker.ActiveSelf());
  // Shown again by hand, because the first routine has already hidden it and the second one's work
  // would otherwise leave no trace.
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
  // The same target with registration on is the control: it proves that this name is the one
  // really scheduled, so the false answer above means something.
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

namespace game {
namespace {

// Remembers the blasts it is told of and the hits it takes.
class BlastCounter : public Target {
 public:
  int blasts = 0;
  // Tests put this back to 0 before a hit, so a 0 afterwards shows that no power arrived.
  float lastPower = 0.0f;
  void targetHit(engine::Vec3, engine::Vec3, float power, float) override {
    lastPower = power;
    Register();
  }
  void ReactToExplosion(float, engine::Vec3) override { ++blasts; }
};

class HitDeliveryTest : public engine::testing::PhysicsTest {
 protected:
  BlastCounter& MakeCounter(const char* name) {
    engine::Object& o = engine::Object::Create(name);
    o.SetLabel(kTargetLabel);
    // The trigger handlers take a collider, not a target, so the hazard test needs one here to
    // hand over.
    o.AddComponent<engine::BoxCollider>();
    return o.AddComponent<BlastCounter>();
  }
};

TEST_F(HitDeliveryTest, PassHitToParentForwardsHitsAndBlastsButRegistersNothingItself) {
  BlastCounter& parent = MakeCounter("body");
  engine::Object& part = engine::Object::Create("part");
  auto& pass = part.AddComponent<PassHitToParent>();
  pass.parent = parent;
  Run(1);
  // The power of 3 must arrive unchanged. Register() runs inside the parent's targetHit, so the
  // ricochet is scheduled on the parent and not on the part.
  pass.TakeDamage({0, 0, 0}, {0, 0, -1}, 3, 3);
  pass.ReactToExplosion(10, {0, 1, 0});
  EXPECT_FLOAT_EQ(parent.lastPower, 3.0f);
  EXPECT_EQ(parent.blasts, 1);
  EXPECT_TRUE(parent.IsInvoking("PlayRandomRicochetSoundEffect"));
  EXPECT_FALSE(pass.IsInvoking("PlayRandomRicochetSoundEffect"));
  EXPECT_NE(pass.GetTargetInstanceId(), parent.GetTargetInstanceId());
}

TEST_F(HitDeliveryTest, ImpactHitsWithItsSpeedTimesBaseForce) {
  BlastCounter& t = MakeCounter("struck");
  engine::Rigidbody& ball = DynamicSphere("ball", {0, 3, 0});
  auto& impact = ball.GetObject().AddComponent<ImpactOnCollide>();
  Run(1);
  // Filled in by hand and passed straight to the handler, so no step runs between setting the
  // ball's velocity and the hit, and gravity cannot change the speed.
  engine::Contact contact;
  contact.object = &t.GetObject();
  contact.points.push_back({});
  struct Case {
    float speed;
    float power;  // 0: no hit
  };
  // The base force works out as 15, since 2 * 15 = 30. At 0.1 the same product would be 1.5, yet 0
  // is expected: a contact that slow is no hit at all.
  for (Case c : {Case{0.1f, 0.0f}, Case{2.0f, 30.0f}}) {
    t.lastPower = 0.0f;
    ball.SetVelocity({c.speed, 0, 0});
    impact.OnContactEnter(contact);
    EXPECT_NEAR(t.lastPower, c.power, 1e-3f) << "speed " << c.speed;
  }
  // The ball still has the speed of 2 that just gave 30, so only the target's death can explain a
  // power of 0.
  t.alive = false;
  t.lastPower = 0.0f;
  impact.OnContactEnter(contact);
  EXPECT_FLOAT_EQ(t.lastPower, 0.0f) << "a dead target is not struck";
}

TEST_F(HitDeliveryTest, HazardZoneBlastsLiveTargetsOnceASecondWhileInside) {
  engine::Object& zone = engine::Object::Create("hazard");
  auto& hazard = zone.AddComponent<DamageOnTrigger>();
  BlastCounter& a = MakeCounter("a");
  BlastCounter& b = MakeCounter("b");
  Run(1);
  auto& colliderA = *a.GetObject().GetComponent<engine::Collider>();
  auto& colliderB = *b.GetObject().GetComponent<engine::Collider>();
  hazard.OnTriggerEnter(colliderA);
  EXPECT_EQ(a.blasts, 1) << "at once on the first entry";
  hazard.OnTriggerEnter(colliderA);  // a second collider of the same target
  hazard.OnTriggerExit(colliderA);
  // This target joins a loop that is already running, so it is not blasted at once. Its first
  // blast comes with the next step, hence 1 and not 2 below.
  hazard.OnTriggerEnter(colliderB);
  Run(61);
  EXPECT_EQ(a.blasts, 2) << "entered twice, left once: still inside";
  EXPECT_EQ(b.blasts, 1);
  b.alive = false;
  Run(60);
  EXPECT_EQ(b.blasts, 1);
  EXPECT_EQ(hazard.targets.size(), 1u) << "a dead target is dropped";
  // Two entries and now two exits bring the count to zero, so the target is no longer inside and
  // the next step finds nobody.
  hazard.OnTriggerExit(colliderA);
  Run(60);
  EXPECT_FALSE(hazard.isActive) << "idle once the last target has left";
  const int before = a.blasts;
  hazard.OnTriggerEnter(colliderA);
  EXPECT_EQ(a.blasts, before + 1) << "a new entry starts the loop again at once";

  // A target destroyed inside never leaves: the next step drops it and, with no one left, the loop ends.
  engine::Destroy(a.GetObject());
  Run(61);
  EXPECT_TRUE(hazard.targets.empty());
  EXPECT_FALSE(hazard.isActive) << "the step that finds only destroyed targets ends the loop";
}

}  // namespace
}  // namespace game

// Contact and trigger hooks: their order, who hears them, and destruction from inside them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "physics_fixture.h"

namespace engine {
namespace {

using testing::PhysicsTest;

// Checks contact and trigger hooks by writing them down as text and comparing the log with what
// should have been heard. A `Listener` added to an object turns each hook into an entry in this
// shared list, and the tests then look at the order, presence or absence of entries. The list
// outlives a single test, so the fixture empties it in `SetUp`. The listener's switches also let a
// hook destroy or deactivate objects while the physics step is still delivering events.
std::vector<std::string> gEvents;

// Records every contact and trigger hook as "listener:hook:other".
class Listener : public Component {
 public:
  // Tests look up whole entries or the tag as a prefix, so listeners in one scene need different
  // tags.
  std::string tag = "l";
  bool destroyOtherOnEnter = false;
  bool switchSelfOffOnEnter = false;
  // Holds the latest enter only; stays and exits leave it alone, so it can be read after the
  // contact has ended.
  Contact lastContact;
  void OnContactEnter(const Contact& c) override {
    // Recording comes before any destruction, because the entry needs the other object's name.
    Record("enter", c.object);
    lastContact = c;
    if (destroyOtherOnEnter) Destroy(*c.object);
    if (switchSelfOffOnEnter) GetObject().SetActive(false);
  }
  void OnContactStay(const Contact& c) override { Record("stay", c.object); }
  void OnContactExit(const Contact& c) override { Record("exit", c.object); }
  // Trigger entry obeys `destroyOtherOnEnter` only; `switchSelfOffOnEnter` has an effect on
  // contacts alone.
  void OnTriggerEnter(Collider& other) override {
    Record("tenter", &other.GetObject());
    if (destroyOtherOnEnter) Destroy(other.GetObject());
  }
  void OnTriggerStay(Collider& other) override { Record("tstay", &other.GetObject()); }
  void OnTriggerExit(Collider& other) override { Record("texit", &other.GetObject()); }

 private:
  // Only the last entry is compared, so when two listeners take turns their stays still pile up,
  // and tests that compare the order fold the list again. The folding applies to every kind of
  // hook, not just stays.
  void Record(const char* hook, Object* other) {
    const std::string entry = tag + ":" + hook + ":" + other->Name();
    // Stays repeat every step; one of a run is enough for the order.
    if (!gEvents.empty() && gEvents.back() == entry) return;
    gEvents.push_back(entry);
  }
};

class ContactsTest : public PhysicsTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first, then the log is emptied so that no entries of an earlier
    // test remain.
    PhysicsTest::SetUp();
    gEvents.clear();
  }
  // Returns the new listener so that a test can set its switches or read `lastContact` later.
  static Listener& Listen(Object& o, const char* tag) {
    auto& l = o.AddComponent<Listener>();
    l.tag = tag;
    return l;
  }
};

TEST_F(ContactsTest, ContactsEnterStayAndExitOnBothSides) {
  Object& ground = Ground();
  Rigidbody& ball = DynamicSphere("ball", {0, 1.0f, 0});
  Listen(ground, "g");
  Listener& b = Listen(ball.GetObject(), "b");
  Seconds(1.0f);
  // Lifting the ball far off the ground ends the contact, and the steps that follow must deliver
  // the exits.
  ball.GetTransform().SetPosition({0, 10, 0});
  ball.SetVelocity({0, 0, 0});
  Steps(2);
  // The collider made first hears first; stays of both sides alternate each step, so fold repeats.
  const std::vector<std::string> expected = {"g:enter:ball",  "b:enter:ground", "g:stay:ball",
                                             "b:stay:ground", "g:exit:ball",    "b:exit:ground"};
  std::vector<std::string> folded;
  // Keeps the first appearance of each entry, which leaves the order in which the different hooks
  // were first heard.
  for (auto& e : gEvents)
    if (std::find(folded.begin(), folded.end(), e) == folded.end()) folded.push_back(e);
  EXPECT_EQ(folded, expected);
  // What the ball saw of the ground on entering.
  EXPECT_EQ(b.lastContact.object, &ground);
  // The ground has a collider but no Rigidbody, so there is no body to report.
  EXPECT_EQ(b.lastContact.rigidbody, nullptr);
  ASSERT_FALSE(b.lastContact.points.empty());
  EXPECT_NEAR(b.lastContact.points[0].normal.y, 1.0f, 1e-3f);  // from the ground towards the ball
  EXPECT_LT(b.lastContact.relativeVelocity.y, -1.0f);          // it was falling onto it
  // The impulse is seen from the listener's side: the ground pushes the ball up.
  EXPECT_GT(b.lastContact.impulse.y, 0.0f);
}

TEST_F(ContactsTest, TriggersReportOverlapsAndStopNothing) {
  Object& zone = StaticBox("zone", {0, 2, 0}, {4, 1, 4});
  zone.GetComponent<BoxCollider>()->isTrigger = true;
  Rigidbody& ball = DynamicSphere("ball", {0, 4, 0}, 0.25f);
  Listen(zone, "z");
  Listen(ball.GetObject(), "b");
  Seconds(1.5f);
  // The zone fills heights 1.5 to 2.5, so ending below 0 shows that the ball fell right through.
  EXPECT_LT(PositionOf(ball).y, 0.0f);
  std::vector<std::string> folded;
  for (auto& e : gEvents)
    if (std::find(folded.begin(), folded.end(), e) == folded.end()) folded.push_back(e);
  // The ball's own collider is solid, yet it hears trigger hooks too: one trigger in the pair is
  // enough for both sides.
  const std::vector<std::string> expected = {"z:tenter:ball", "b:tenter:zone", "z:tstay:ball",
                                             "b:tstay:zone",  "z:texit:ball",  "b:texit:zone"};
  EXPECT_EQ(folded, expected);
}

TEST_F(ContactsTest, AKinematicBodyWalkingIntoAStaticTriggerIsNoticed) {
  Object& zone = StaticBox("zone", {0, 0, 5}, {2, 2, 2});
  zone.GetComponent<BoxCollider>()->isTrigger = true;
  Listen(zone, "z");
  Rigidbody& walker = DynamicBox("walker", {0, 0, 0}, Vec3(0.5f));
  walker.isKinematic = true;
  Object& wall = StaticBox("wall", {0, 0, -5}, {2, 2, 2});  // static and kinematic solids never meet
  Listen(wall, "w");
  // Fifty moves of 0.2 carry the walker from z = 0 to z = 10, through the zone between 4 and 6 and
  // out again.
  for (int i = 0; i < 50; ++i) {
    walker.GetTransform().Translate({0, 0, 0.2f}, Space::World);
    Steps(1);
  }
  EXPECT_NE(std::find(gEvents.begin(), gEvents.end(), "z:tenter:walker"), gEvents.end());
  EXPECT_NE(std::find(gEvents.begin(), gEvents.end(), "z:texit:walker"), gEvents.end());
  walker.GetTransform().SetPosition({0, 0, -5});
  Steps(2);
  // Looking for "w:" at position 0 makes this a prefix test, so any hook heard by the wall would
  // count, whatever its kind.
  EXPECT_EQ(std::count_if(gEvents.begin(), gEvents.end(), [](auto& e) { return e.rfind("w:", 0) == 0; }), 0);
}

TEST_F(ContactsTest, AChildColliderReportsToItsObjectAndToTheBodysObject) {
  Ground();
  Object& body = Object::Create("body");
  body.GetTransform().SetPosition({0, 2, 0});
  body.AddComponent<Rigidbody>();
  // The foot has the only collider, while the body's object has the Rigidbody, so each hears the
  // contact for a different reason.
  Object& foot = body.CreateChild("foot");
  foot.GetTransform().SetLocalPosition({0, -0.5f, 0});
  foot.AddComponent<BoxCollider>().size = {1, 0.2f, 1};
  Listen(body, "body");
  Listen(foot, "foot");
  Seconds(1.5f);
  EXPECT_NE(std::find(gEvents.begin(), gEvents.end(), "foot:enter:ground"), gEvents.end());
  EXPECT_NE(std::find(gEvents.begin(), gEvents.end(), "body:enter:ground"), gEvents.end());
  // It rests on the foot, 0.5 above the ground plus half the foot.
  EXPECT_NEAR(body.GetTransform().Position().y, 0.6f, 0.05f);
}

TEST_F(ContactsTest, DestroyingOrSwitchingOffInsideAHookIsSafe) {
  Object& ground = Ground();
  Listener& g = Listen(ground, "g");
  g.destroyOtherOnEnter = true;
  Rigidbody& a = DynamicSphere("a", {0, 1, 0});
  Rigidbody& b = DynamicSphere("b", {3, 1, 0});
  Listen(b.GetObject(), "b").switchSelfOffOnEnter = true;
  // Handles can still be tested after their objects are gone, when the references `a` and `b` may
  // no longer be used.
  const Handle<Object> ha(a.GetObject()), hb(b.GetObject());
  Seconds(1.0f);
  EXPECT_FALSE(ha);
  EXPECT_FALSE(hb);  // the ground destroyed it too, after it switched itself off
  // Further steps run after the removals, so trouble left behind by them would show up in
  // `errors`.
  Seconds(0.5f);
  // The streamed part is evaluated only when the check fails, so `front()` is not called on an
  // empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();

  // A trigger that destroys what enters it.
  gEvents.clear();
  Object& pit = StaticBox("pit", {10, 0.5f, 0}, {2, 1, 2});
  pit.GetComponent<BoxCollider>()->isTrigger = true;
  Listen(pit, "pit").destroyOtherOnEnter = true;
  Rigidbody& c = DynamicSphere("c", {10, 3, 0}, 0.25f);
  const Handle<Object> hc(c.GetObject());
  Seconds(1.0f);
  EXPECT_FALSE(hc);
  EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "pit:tenter:c"), 1);
  EXPECT_TRUE(errors.empty());
}

// At 400 units per second a step of 0.02 covers 8 units. The bullet's steps end at z = 8 and then
// 16, while the target fills only 9.9 to 10.1, so no step ends in an overlap and the path between
// has to be tested.
TEST_F(ContactsTest, AFastTriggerNoticesWhatItPassesThrough) {
  Time::SetFixedDelta(0.02f);
  Object& target = StaticBox("target", {0, 0, 10}, {1, 1, 0.2f});
  Listen(target, "t");
  Object& bullet = Object::Create("bullet");
  auto& box = bullet.AddComponent<BoxCollider>();
  box.size = {0.05f, 0.05f, 0.3f};
  box.isTrigger = true;
  auto& rb = bullet.AddComponent<Rigidbody>();
  rb.useGravity = false;
  Listen(bullet, "bullet");
  rb.SetVelocity({0, 0, 400});
  Seconds(0.1f);
  // Five steps of 8 units would bring it to z = 40 if nothing slows it.
  EXPECT_GT(bullet.GetTransform().Position().z, 20.0f);  // it flew on
  EXPECT_NE(std::find(gEvents.begin(), gEvents.end(), "bullet:tenter:target"), gEvents.end());
  EXPECT_NE(std::find(gEvents.begin(), gEvents.end(), "t:tenter:bullet"), gEvents.end());
}

}  // namespace
}  // namespace engine

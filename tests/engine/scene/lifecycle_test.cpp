// The component life cycle, per-frame hooks and destruction from inside callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine_fixture.h"

namespace engine {
namespace {

// Shared by every Recorder, in the order their hooks run. An entry copies the tag as it stood at
// that moment, so a later change of tag shows only in later entries.
std::vector<std::string> gLog;

// Records each hook with its field, so that tests see the order and what the hook could read.
class Recorder : public Component {
 public:
  std::string tag = "r";
  void OnCreate() override { gLog.push_back(tag + ":create"); }
  void OnEnable() override { gLog.push_back(tag + ":enable"); }
  void OnStart() override { gLog.push_back(tag + ":start"); }
  void OnFrame() override { gLog.push_back(tag + ":frame"); }
  void OnLateFrame() override { gLog.push_back(tag + ":late"); }
  void OnDisable() override { gLog.push_back(tag + ":disable"); }
  void OnDestroy() override { gLog.push_back(tag + ":destroy"); }
};

class LifecycleTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Cleared after the base has set up, so a test starts with an empty log whatever ran before
    // it.
    gLog.clear();
  }
};

TEST_F(LifecycleTest, SceneFieldsAreSetBeforeCreationAndStartComesBeforeTheFirstFrame) {
  Scenes::Register("sc_lifecycle", [](Scene& s) {
    Object& o = s.CreateObject("a");
    // The tag is set only after AddComponent returns. Were the component created inside that call,
    // the log would begin with "r:create" and not with "recipe done".
    o.AddComponent<Recorder>().tag = "a";
    gLog.push_back("recipe done");
  });
  Scenes::LoadNow("sc_lifecycle");
  Run(1);
  const std::vector<std::string> expected{"recipe done", "a:create", "a:enable",
                                          "a:start",     "a:frame",  "a:late"};
  EXPECT_EQ(gLog, expected);
}

TEST_F(LifecycleTest, SpawnCreatesAtOnceAndStartsLaterSoTheSpawnerCanSetFields) {
  Resources::RegisterPrefab("test/rec", [](Object& root) { root.AddComponent<Recorder>().tag = "p"; });
  Object* o = Spawn("test/rec", Vec3(1, 2, 3), IdentityQuat());
  ASSERT_NE(o, nullptr);
  // No frame has run yet: Spawn itself called both hooks, and they already saw the tag given by
  // the prefab's builder. Start waits for the next frame and so reads "q", set below.
  EXPECT_EQ((std::vector<std::string>{"p:create", "p:enable"}), gLog);
  o->GetComponent<Recorder>()->tag = "q";
  Run(1);
  EXPECT_EQ(gLog[2], "q:start");
  EXPECT_EQ(o->GetTransform().Position(), Vec3(1, 2, 3));
  // An unknown prefab gives null and a logged error that names it, so callers of Spawn have to
  // check the result.
  EXPECT_EQ(Spawn("test/none", nullptr), nullptr);
  EXPECT_TRUE(LoggedErrorContaining("test/none"));
}

TEST_F(LifecycleTest, SwitchedOffObjectsAreCreatedWhenFirstSwitchedOn) {
  Object& parent = Object::Create("parent");
  // Switched off before the child exists, so the child is off through its parent although its own
  // switch was never touched.
  parent.SetActive(false);
  Object& child = parent.CreateChild("child");
  child.AddComponent<Recorder>().tag = "c";
  Run(2);
  EXPECT_TRUE(gLog.empty());
  parent.SetActive(true);
  // SetActive calls the hooks before it returns. No frame runs while the child is on, so it is
  // never started, and the frame after it is switched off again adds nothing to the log.
  EXPECT_EQ((std::vector<std::string>{"c:create", "c:enable"}), gLog);
  gLog.clear();
  parent.SetActive(false);
  EXPECT_EQ((std::vector<std::string>{"c:disable"}), gLog);
  gLog.clear();
  Run(1);
  EXPECT_TRUE(gLog.empty());
}

TEST_F(LifecycleTest, DestructionTakesEffectAtTheEndOfTheFrame) {
  Object& o = Object::Create("doomed");
  o.AddComponent<Recorder>().tag = "d";
  Handle<Object> h(o);
  Run(1);
  // The first frame's create, start and frame entries are dropped here, leaving only what follows
  // the call to Destroy.
  gLog.clear();
  Destroy(o);
  EXPECT_TRUE(h);  // still there until the frame ends
  Run(1);
  EXPECT_FALSE(h);
  // No further frame hook ran once it was doomed.
  EXPECT_EQ((std::vector<std::string>{"d:disable", "d:destroy"}), gLog);
}

TEST_F(LifecycleTest, DelayedDestructionWaitsInGameTime) {
  Object& o = Object::Create("later");
  Handle<Object> h(o);
  Destroy(o, 0.5f);
  // Twenty frames must fall short of the half second and forty must reach it, which holds for
  // steps from 0.0125 s up to just under 0.025 s. At 1/60 s they come to about 0.33 s and 0.67 s.
  Run(20);
  EXPECT_TRUE(h);
  Run(20);
  EXPECT_FALSE(h);
}

// Where a wrecker acts, and what it does there. The sanitizers watch these tests.
enum class Hook {
  Create,
  Enable,
  Start,
  PhysicsStep,
  Frame,
  LateFrame,
  Disable,
  Destroy,
  Routine,
  Invoke,
  Event
};
// Self and Parent both take the acting component's own object, with its grandchild; Parent takes
// the sibling too. Scene takes everything, the Raiser included.
enum class Wreck { Self, Sibling, Parent, Scene };

// A global that outlives each loaded scene. When a wrecker has destroyed only itself, the Raiser
// stands outside its parent and goes on raising, so the event has to cope with a listener that is
// gone.
Event<> gRaised;  // raised every frame by a Raiser

class Raiser : public Component {
 public:
  void OnFrame() override { gRaised.Invoke(); }
};

// Each hook reports to At, which acts only when it is the chosen one. Routine, Invoke and Event
// are no hooks of a component: they are set up in OnStart or OnCreate and reach Act by themselves.
// A per-frame hook can call Act again on a target already doomed.
class Wrecker : public Component {
 public:
  Hook hook = Hook::Frame;
  Wreck wreck = Wreck::Self;
  Handle<Object> sibling;

  void OnCreate() override {
    At(Hook::Create);
    if (hook == Hook::Event) gRaised.Subscribe<&Wrecker::Act>(this);
  }
  void OnEnable() override { At(Hook::Enable); }
  void OnStart() override {
    At(Hook::Start);
    if (hook == Hook::Routine) StartRoutine(WreckLater());
    // The delay is three steps of 1/60 s, so the call falls due within the six frames the test
    // runs; WreckLater waits equally long.
    if (hook == Hook::Invoke) Invoke<&Wrecker::Act>("Act", 0.05f);
  }
  void OnPhysicsStep() override { At(Hook::PhysicsStep); }
  void OnFrame() override { At(Hook::Frame); }
  void OnLateFrame() override { At(Hook::LateFrame); }
  void OnDisable() override { At(Hook::Disable); }
  void OnDestroy() override { At(Hook::Destroy); }
  // Needs a parent and a scene, as neither pointer is checked; the recipe in the test provides
  // both. The sibling is checked, because a per-frame hook comes back here after it has gone.
  void Act() {
    switch (wreck) {
      case Wreck::Self:
        Destroy(GetObject());
        break;
      case Wreck::Sibling:
        if (Object* s = sibling.Get()) Destroy(*s);
        break;
      case Wreck::Parent:
        Destroy(*GetObject().Parent());
        break;
      case Wreck::Scene:
        Scenes::UnloadAsync(GetObject().GetScene()->Name());
        break;
    }
  }

 private:
  void At(Hook h) {
    if (h == hook) Act();
  }
  // Act may destroy the object that owns this very coroutine while its body is still running, so
  // the coroutine's state must not be freed until the body has returned.
  Routine WreckLater() {
    co_await WaitSeconds{0.05f};
    Act();
  }
};

TEST_F(LifecycleTest, DestroyingAndUnloadingFromInsideAnyCallbackIsClean) {
  constexpr Hook kHooks[] = {Hook::Create,  Hook::Enable,    Hook::Start,   Hook::PhysicsStep,
                             Hook::Frame,   Hook::LateFrame, Hook::Disable, Hook::Destroy,
                             Hook::Routine, Hook::Invoke,    Hook::Event};
  constexpr Wreck kWrecks[] = {Wreck::Self, Wreck::Sibling, Wreck::Parent, Wreck::Scene};
  // Static because the recipe's lambda captures nothing: it is registered once and reads the
  // current pair at each load. Both must therefore be set before LoadNow.
  static Hook hook;
  static Wreck wreck;
  Scenes::Register("sc_wreck", [](Scene& s) {
    s.CreateObject("raiser").AddComponent<Raiser>();
    Object& parent = s.CreateObject("parent");
    Object& sibling = parent.CreateChild("sibling");
    sibling.AddComponent<Recorder>().tag = "s";
    Object& w = parent.CreateChild("wrecker");
    auto& wrecker = w.AddComponent<Wrecker>();
    wrecker.hook = hook;
    wrecker.wreck = wreck;
    wrecker.sibling = sibling;
    w.CreateChild("grandchild").AddComponent<Recorder>().tag = "g";
  });
  for (Hook h : kHooks) {
    for (Wreck w : kWrecks) {
      // A failure names the pair by enum position: "hook 8, wreck 1" is Routine with Sibling. The
      // leading :: is needed because inside namespace engine a plain testing means
      // engine::testing.
      SCOPED_TRACE(::testing::Message() << "hook " << int(h) << ", wreck " << int(w));
      hook = h;
      wreck = w;
      Scenes::LoadNow("sc_wreck");
      Run(6);
      // Disable and Destroy run only when the scene goes.
      if (Scenes::Find("sc_wreck")) Scenes::UnloadAsync("sc_wreck");
      // Gives the unload frames to finish in before the scene is looked up. Loading the next pair
      // under the same name relies on this one being gone.
      Run(3);
      EXPECT_EQ(Scenes::Find("sc_wreck"), nullptr);
      // The message is evaluated only when the check fails, so front() is never called on an empty
      // list. Clearing the errors afterwards keeps one pair's failure from being blamed on the
      // next.
      EXPECT_TRUE(errors.empty()) << errors.front();
      errors.clear();
    }
  }
}

class UsesDeadHandle : public Component {
 public:
  Handle<Object> other;
  // Rises by two for a callback that runs through and by one for a callback cut short at the
  // handle.
  int frames = 0;
  void OnFrame() override {
    ++frames;
    other->SetName("x");  // throws once `other` is gone
    ++frames;
  }
};

TEST_F(LifecycleTest, AFollowedDeadHandleAbandonsOnlyThatCallback) {
  Object& other = Object::Create("other");
  Object& o = Object::Create("user");
  auto& user = o.AddComponent<UsesDeadHandle>();
  user.other = other;
  Object& r = Object::Create("rec");
  r.AddComponent<Recorder>().tag = "after";
  Destroy(other);
  Run(1);  // other goes at the end of this frame
  // In the frame just run the handle still led to a living object, so that callback completed;
  // only the next frame counts.
  user.frames = 0;
  gLog.clear();
  Run(1);
  EXPECT_EQ(user.frames, 1);
  EXPECT_TRUE(LoggedErrorContaining("UsesDeadHandle"));
  EXPECT_TRUE(LoggedErrorContaining("destroyed Object"));
  EXPECT_EQ(gLog.front(), "after:frame");  // the next component still ran
}

class Plain : public Component {};

TEST_F(LifecycleTest, ComponentTypesKnowTheirHooks) {
  // The mask has a bit for each hook a type overrides. Plain overrides none, and Recorder has no
  // OnPhysicsStep.
  EXPECT_EQ(TypeOf<Plain>().hooks, 0u);
  const uint32_t h = TypeOf<Recorder>().hooks;
  EXPECT_TRUE(h & kHookFrame);
  EXPECT_TRUE(h & kHookLateFrame);
  EXPECT_FALSE(h & kHookPhysicsStep);
  // The name comes without the enclosing engine:: in front.
  EXPECT_EQ(TypeOf<Recorder>().name, "(anonymous namespace)::Recorder");
}

TEST_F(LifecycleTest, LabelsFindSwitchedOnObjectsInOrder) {
  Object& a = Object::Create("a");
  Object& b = Object::Create("b");
  a.SetLabel("target");
  b.SetLabel("target");
  // Both carry the label and the one made first wins; once it is switched off, the search passes
  // on to the next.
  EXPECT_EQ(FindWithLabel("target"), &a);
  a.SetActive(false);
  EXPECT_EQ(FindWithLabel("target"), &b);
  EXPECT_EQ(FindAllWithLabel("target").size(), 1u);
  b.SetLabel("");
  EXPECT_EQ(FindWithLabel("target"), nullptr);
  Object& c = b.CreateChild("deep");
  c.CreateChild("leaf");
  // FindChild follows a path of names from the object, while FindDescendant finds a bare name at
  // any depth.
  EXPECT_EQ(b.FindChild("deep/leaf")->Name(), "leaf");
  EXPECT_EQ(b.FindDescendant("leaf")->Name(), "leaf");
  EXPECT_EQ(b.FindChild("nope"), nullptr);
  EXPECT_EQ(FindByName("leaf"), b.FindDescendant("leaf"));
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPose) {
  Object& p = Object::Create("p");
  p.GetTransform().SetPosition({10, 0, 0});
  p.GetTransform().SetEulerAngles({0, 90, 0});
  p.GetTransform().SetLocalScale({2, 2, 2});
  Object& c = Object::Create("c");
  c.GetTransform().SetPosition({10, 0, 4});
  c.GetTransform().SetParent(&p.GetTransform());
  const Vec3 w = c.GetTransform().Position();
  EXPECT_NEAR(w.x, 10, 1e-4);
  EXPECT_NEAR(w.z, 4, 1e-4);
  // The parent is scaled by 2, so the child takes 1 / 2 to keep its size in the world.
  EXPECT_NEAR(c.GetTransform().LocalScale().x, 0.5f, 1e-5);
  EXPECT_NEAR(c.GetTransform().LocalPosition().x, -2, 1e-4);  // 4 m forward is 2 m (scaled) to p's left
  const uint32_t stamp = c.GetTransform().ChangeStamp();
  p.GetTransform().SetPosition({0, 0, 0});
  // Moving the parent changes the child's stamp although nothing was set on the child, so a stamp
  // can tell that a world pose is out of date. The child keeps its offset and lands at z = 4.
  EXPECT_NE(c.GetTransform().ChangeStamp(), stamp);
  EXPECT_NEAR(c.GetTransform().Position().z, 4, 1e-4);
  EXPECT_EQ(c.GetScene(), p.GetScene());
}

}  // namespace
}  // namespace engine

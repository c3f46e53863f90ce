// Asynchronous additive scenes, surviving objects, prefabs, resources and cloning.
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine_fixture.h"

namespace engine {
namespace {

// Checks scenes loaded by name, objects that outlive their scene, resources made on demand and the
// cloning of object trees. Scenes and resources are registered as functions under a name and built
// when asked for, while loading and unloading finish over the frames that Run advances. Marker
// carries one plain value and two kinds of handle, so a clone can be checked for what it copies
// and where its references point.
class Marker : public Component {
 public:
  int value = 0;
  Handle<Object> partner;
  Handle<Marker> sibling;
};

using SceneTest = testing::EngineTest;

TEST_F(SceneTest, LoadsAdditivelyWithProgressAndWaitsForActivation) {
  Scenes::Register("sc_a", [](Scene& s) { s.CreateObject("in a").SetLabel("a"); });
  Scenes::Register("sc_b", [](Scene& s) { s.CreateObject("in b").SetLabel("b"); });
  int loadedEvents = 0;
  Scenes::OnLoaded().Subscribe([&](Scene&) { ++loadedEvents; });
  auto op = Scenes::LoadAsync("sc_a");
  EXPECT_FALSE(op->IsDone());
  Run(1);
  EXPECT_GT(op->Progress(), 0.0f);
  EXPECT_LT(op->Progress(), 0.9f);
  Run(1);
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(op->Progress(), 1.0f);
  EXPECT_NE(FindWithLabel("a"), nullptr);
  EXPECT_EQ(Scenes::Active()->Name(), "sc_a");

  auto opB = Scenes::LoadAsync("sc_b");
  // With activation refused, progress stops at 0.9 and the scene's objects do not appear however
  // many frames pass; allowing it completes the load in the next frame.
  opB->SetAllowActivation(false);
  Run(5);
  EXPECT_FLOAT_EQ(opB->Progress(), 0.9f);
  EXPECT_EQ(FindWithLabel("b"), nullptr);
  opB->SetAllowActivation(true);
  Run(1);
  EXPECT_TRUE(opB->IsDone());
  EXPECT_EQ(Scenes::LoadedCount(), 2);
  EXPECT_EQ(loadedEvents, 2);
  EXPECT_EQ(Scenes::Active()->Name(), "sc_a");  // loading does not change the active scene
  // New objects go into the active scene, so the switch shows in where the next one lands.
  Scenes::SetActive(*Scenes::Find("sc_b"));
  EXPECT_EQ(Object::Create("new").GetScene()->Name(), "sc_b");

  Object* kept = FindWithLabel("a");
  // Must come before the unload, which would otherwise take the object along with its scene.
  kept->MakePersistent();
  auto un = Scenes::UnloadAsync("sc_a");
  Run(1);
  EXPECT_TRUE(un->IsDone());
  EXPECT_EQ(Scenes::Find("sc_a"), nullptr);
  EXPECT_EQ(FindWithLabel("a"), kept);
  EXPECT_TRUE(kept->IsPersistent());
}

TEST_F(SceneTest, UnknownNamesAreLoggedErrorsThatNameThem) {
  // Even a failed load returns an operation, already done and marked failed, so a caller waiting
  // on it does not hang.
  auto op = Scenes::LoadAsync("sc_missing");
  EXPECT_TRUE(op->IsDone());
  EXPECT_TRUE(op->Failed());
  EXPECT_TRUE(LoggedErrorContaining("sc_missing"));
  EXPECT_EQ(Resources::Load<int>("SFX/nothing"), nullptr);
  EXPECT_TRUE(LoggedErrorContaining("SFX/nothing"));
}

TEST_F(SceneTest, ResourcesAreMadeOnceByNameAndType) {
  int made = 0;
  Resources::Register<int>("numbers/seven", [&] {
    ++made;
    return std::make_shared<int>(7);
  });
  EXPECT_EQ(*Resources::Load<int>("numbers/seven"), 7);
  EXPECT_EQ(*Resources::Load<int>("numbers/seven"), 7);
  EXPECT_EQ(made, 1);
  // The type is part of the key: the same path asked for as a float is a different resource.
  EXPECT_FALSE(Resources::Has<float>("numbers/seven"));
  EXPECT_EQ(Resources::Paths<int>("numbers/"), std::vector<std::string>{"numbers/seven"});
}

TEST_F(SceneTest, CloningRemapsInnerReferencesAndKeepsOuterOnes) {
  Object& outside = Object::Create("outside");
  Object& root = Object::Create("root");
  Object& child = root.CreateChild("child");
  auto& m = root.AddComponent<Marker>();
  auto& cm = child.AddComponent<Marker>();
  m.value = 5;
  // The root points at its child and at the child's component, both inside the cloned tree, so the
  // copy must point at its own. The child points outside the tree, and that reference must stay as
  // it is.
  m.partner = child;
  m.sibling = &cm;
  cm.partner = outside;
  root.GetTransform().SetPosition({1, 0, 0});

  Object& copy = Clone(root, Vec3(0, 0, 9), IdentityQuat());
  auto* cmRoot = copy.GetComponent<Marker>();
  ASSERT_NE(cmRoot, nullptr);
  Object* copyChild = copy.FindChild("child");
  ASSERT_NE(copyChild, nullptr);
  EXPECT_EQ(cmRoot->value, 5);
  EXPECT_EQ(cmRoot->partner.Get(), copyChild);
  EXPECT_EQ(cmRoot->sibling.Get(), copyChild->GetComponent<Marker>());
  EXPECT_EQ(copyChild->GetComponent<Marker>()->partner.Get(), &outside);
  EXPECT_EQ(copy.GetTransform().Position(), Vec3(0, 0, 9));
  EXPECT_EQ(m.partner.Get(), &child);  // the original is untouched
}

}  // namespace
}  // namespace engine

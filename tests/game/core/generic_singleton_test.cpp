// The managers' singleton bases: the first copy is kept and survives scene switches, later copies go.
#include "game/core/generic_singleton.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "state_fixture.h"

namespace game {
namespace {

// The value tells the copies apart: the root scene sets 1 and the later scene 2, so reading 1 at
// the end proves that the first copy was the one kept.
class Manager : public GenericSingletonPersistent<Manager> {
 public:
  int value = 0;
};

class Finder : public GenericSingleton<Finder> {};

class SingletonTest : public testing::StateTest {};

TEST_F(SingletonTest, FirstCopyIsKeptAndSurvivesSceneSwitchesLaterCopiesAreDestroyed) {
  engine::Scenes::Register("sc_singleton_root", [](engine::Scene& s) {
    s.CreateObject("manager").AddComponent<Manager>().value = 1;
  });
  engine::Scenes::LoadNow("sc_singleton_root");
  ASSERT_TRUE(Manager::Instance());
  EXPECT_EQ(Manager::Instance()->value, 1);
  EXPECT_TRUE(Manager::Instance()->GetObject().IsPersistent());

  engine::Scenes::Register("sc_singleton_copy", [](engine::Scene& s) {
    engine::Object& copy = s.CreateObject("copy");
    copy.AddComponent<Finder>();  // rides on the copy's object and goes with it
    copy.AddComponent<Manager>().value = 2;
  });
  engine::Scenes::LoadNow("sc_singleton_copy");
  engine->Frame(1.0f / 60.0f);
  EXPECT_EQ(engine::FindByName("copy"), nullptr) << "the whole object of a later copy is removed";
  // The scene that made the manager goes away here. Only an object that no longer depends on its
  // scene can still answer Instance() two frames later.
  engine::Scenes::UnloadAsync("sc_singleton_root");
  engine->Frame(1.0f / 60.0f);
  engine->Frame(1.0f / 60.0f);
  ASSERT_TRUE(Manager::Instance());
  EXPECT_EQ(Manager::Instance()->value, 1);
  // Reading value 1 would not reveal a second Manager lingering beside the first, so the count is
  // checked too.
  EXPECT_EQ(engine::FindAllOfType<Manager>(true).size(), 1u);
}

TEST_F(SingletonTest, LazySingletonFindsTheFirstOrMakesAHiddenOne) {
  Finder& made = Finder::Instance();
  EXPECT_TRUE(made.GetObject().IsHidden());
  EXPECT_EQ(&Finder::Instance(), &made);
  EXPECT_TRUE(errors.empty());

  // Without the hidden object, the next Instance() has to search again and cannot return the one
  // made above.
  engine::Destroy(made.GetObject());
  engine->Frame(1.0f / 60.0f);
  engine::Object::Create("a").AddComponent<Finder>();
  engine::Object::Create("b").AddComponent<Finder>();
  Finder& found = Finder::Instance();
  EXPECT_EQ(found.GetObject().Name(), "a");
  // No error had been logged up to the check above, so this one comes from finding both "a" and
  // "b".
  EXPECT_TRUE(LoggedErrorContaining("There is more than one"));
}

}  // namespace
}  // namespace game

// Gun spawning by gun number and variant, and the display gun's loading.
#include "game/guns/gun_spawner.h"

#include <gtest/gtest.h>

#include "engine/scene/resources.h"
#include "game/guns/gun_fixture.h"

namespace game {
namespace {

// Registers small prefabs for four guns under "GUNS/". All other guns stay unregistered, so asking
// for one of them exercises the failed load.
class GunSpawnerTest : public testing::GunTest {
 protected:
  void SetUp() override {
    GunTest::SetUp();
    for (const char* name : {"gun_m590", "gun_m590_var2", "gun_m4", "gun_hunter_var1"}) {
      engine::Resources::RegisterPrefab(std::string("GUNS/") + name, [](engine::Object& root) {
        root.SetLabel("stageGun");
        // The display gun hides this child, so the prefab needs it even though it holds nothing.
        root.CreateChild("model");
        root.AddComponent<engine::Animator>().controller = testing::GunAnimationSet();
        root.AddComponent<Gun>();
      });
    }
  }
  // A spawner as a scene gives it: its number is set before it wakes.
  GunSpawner& Spawner(int gunNum) {
    engine::Object& o = engine::Object::Create("GunSpawner");
    o.SetActive(false);
    auto& s = o.AddComponent<GunSpawner>();
    s.GunNum = gunNum;
    o.SetActive(true);
    return s;
  }
};

// The table covers each kind of fallback. An unknown variant 5 gives the plain micro but an empty
// name for the hunter; the m590 has a separate object for variant 2 only; gun number 9 gives an
// empty name.
TEST_F(GunSpawnerTest, TheGunObjectFollowsTheGunNumberAndItsVariant) {
  const struct {
    int gun, variant;
    const char* name;
  } cases[] = {{0, 2, "gun_usp"},
               {1, 1, "gun_m590"},
               {1, 2, "gun_m590_var2"},
               {2, 1, "gun_micro_var1"},
               {2, 5, "gun_micro"},
               {3, 2, "gun_hunter_var2"},
               {3, 5, ""},
               {4, 1, "gun_glock"},
               {6, 0, "gun_cx9"},
               {7, 2, "gun_m14"},
               {9, 0, ""}};
  for (auto c : cases) EXPECT_EQ(GunObjectName(c.gun, c.variant), c.name) << c.gun << " " << c.variant;
}

// The arena number replaces the scene's 5 on the first frame, not at wake-up. The variant is then
// read for gun 1, where 2 leads to "gun_m590_var2".
TEST_F(GunSpawnerTest, TheArenaGunIsSpawnedAndBecomesTheCurrentGun) {
  MakeStage();
  globalVar.isArenaMode = true;
  globalVar.arenaGunNum = 1;
  globalVar.partUpgradeLevelsUnsaved.At(PartUpgradeTypes::VARIANT)[1] = 2;
  GunSpawner& spawner = Spawner(5);
  EXPECT_EQ(globalVar.gunNum, 5);  // at wake-up, the scene's number
  Step();
  EXPECT_EQ(globalVar.gunNum, 1);
  EXPECT_EQ(spawner.GunString, "gun_m590_var2");
  ASSERT_TRUE(spawner.gun);
  EXPECT_EQ(spawner.gun->Name(), "gun_m590_var2");
}

TEST_F(GunSpawnerTest, ARespawnedGunIsDrawnAFifthOfASecondLaterAndAMissingOneKeepsTheOld) {
  MakeStage();
  sm->live = true;
  GunSpawner& spawner = Spawner(5);
  Step();
  const engine::ObjectHandle first = spawner.gun;
  ASSERT_TRUE(first);
  Step();
  EXPECT_EQ(first->GetComponent<Gun>()->gunState, "low");  // spawned lowered

  spawner.RemoveGun();
  spawner.GunNum = 1;
  spawner.SpawnNewGun();
  // This frame completes the removal of the old gun and already counts towards the delay before
  // the draw.
  Step();
  EXPECT_FALSE(first);
  Gun* second = spawner.gun->GetComponent<Gun>();
  EXPECT_EQ(globalVar.gunNum, 1);
  // Six more frames make seven, about 0.12 seconds, which is short of 0.2. The nine after that
  // make sixteen, about 0.27 seconds, so the draw has happened by then.
  StepSeconds(0.1f);
  EXPECT_EQ(second->gunState, "low");
  StepSeconds(0.15f);
  EXPECT_EQ(second->gunState, "idle");

  const engine::ObjectHandle kept = spawner.gun;
  spawner.GunNum = 8;  // no "gun_mp5" registered here
  // RemoveGun is not called this time, so the current gun is still there to keep. A failed load
  // must also leave no draw scheduled.
  spawner.SpawnNewGun();
  EXPECT_EQ(spawner.gun, kept);
  EXPECT_TRUE(LoggedErrorContaining("GUNS/gun_mp5"));
  EXPECT_FALSE(spawner.IsInvoking("DrawGun"));
}

TEST_F(GunSpawnerTest, TheDisplayGunLoadsOnlyTheGunsItNames) {
  MakeStage();
  auto& display = engine::Object::Create("GunMain").AddComponent<GunMain>();
  // The name for gun1 is left unset, and its handle must stay empty.
  display.gun2_string = "gun_m4";
  Step();
  EXPECT_FALSE(display.gun1);
  ASSERT_TRUE(display.gun2);
  // The loaded gun arrives with its model switched off.
  EXPECT_FALSE(display.gun2->FindChild("model")->ActiveSelf());
}

}  // namespace
}  // namespace game

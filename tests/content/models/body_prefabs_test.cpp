// The enemy templates in a live stage in miniature: the active-ragdoll dummy walks the mesh to its goal,
// trips from a leg shot, gets up and walks on, and dies once from shots on its limbs; the walking ragdoll
// walks, and falls limp at its kill; the posed ragdoll holds its pose until it is shot dead.
#include <gtest/gtest.h>

#include "content/models/bodies/body_prefabs.h"
#include "content/models/model_kit.h"
#include "content/register.h"
#include "content/screens/stage_gui.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/standard_subsystems.h"
#include "engine/ragdoll/ragdoll.h"
#include "engine/scene/resources.h"
#include "engine_fixture.h"
#include "game/core/global_var.h"
#include "game/enemies/dummy.h"
#include "game/enemies/dummy_limbs.h"
#include "game/enemies/dummy_navigation.h"
#include "game/enemies/posed_ragdolls.h"
#include "game/enemies/walking_ragdolls.h"
#include "game/presentation/menu_briefing.h"
#include "game/stage/scene_manager.h"

namespace content::models::testing {
namespace {

using engine::Object;
using engine::Vec3;

// Each test gets a fresh floor with a navmesh, a live stage and a goal 12 units along +z. It then
// spawns one enemy, lets time run, shoots its limbs and reads the result from the body's height
// and the stage's counters.
class BodyPrefabs : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::AddStandardSubsystems(*engine, /*headless=*/true);
    RegisterAll();
    // This is global state that pushes are scaled by, so it is set here to keep the shot powers in
    // the tests at the values written.
    game::globalVar.fixedDeltaTimeForceMultiplier = 1.0f;
    Object& ground = Object::Create("ground");
    // The box is 1 thick and centred at -0.5, which puts its top at y = 0, the height the bodies
    // are spawned at.
    AddBoxCollider(ground, {40.0f, 1.0f, 40.0f}, {0, -0.5f, 0});
    Object::Create("navmesh").AddComponent<engine::NavMeshSurface>();
    Object& sm = Object::Create("sceneManager");
    sm.SetLabel("sceneManager");
    stage = &sm.AddComponent<game::sceneManager>();
    // The interface without its briefing, whose pause would hold everything still.
    screens::BuildStageGui(stage).briefing.GetObject().SetActive(false);
    // Shots come from the player at the far end, along +z.
    Object& aim = Object::Create("camTarget");
    aim.SetLabel("camTarget");
    goal = &Object::Create("goal");
    goal->GetTransform().SetPosition({0, 0, 12});
    // Two frames let the new objects start before the stage goes live.
    Run(2);
    stage->live = true;
  }
  // Run counts frames, taken as sixty to the second, so 2.5 s is 150 frames.
  void Seconds(float s) { Run(int(s * 60.0f)); }
  template <class T>
  T& SpawnBody(std::string_view prefab, Vec3 at) {
    Object* o = engine::Spawn(prefab, at, engine::IdentityQuat());
    EXPECT_NE(o, nullptr) << prefab;
    return *o->GetComponent<T>();
  }
  static Vec3 Pelvis(const Object& body) {
    // Position and height come from the rig's root body, so they show where the simulated body is
    // and not where the prefab was placed.
    return body.GetComponentInChildren<engine::RagdollRig>()->RootBody()->GetTransform().Position();
  }
  template <class Part>
  static Part& LimbOf(Object& body, const char* limb) {
    // The limb name must exist under the child "Ragdoll", and Part must be the limb component of
    // that enemy's family, as the result is dereferenced at once.
    return *body.FindChild("Ragdoll")->FindChild(limb)->GetComponent<Part>();
  }
  static void Shoot(game::Target& limb, float power, float damage) {
    // The normal points back along -z, towards the shooter, since shots travel along +z.
    limb.TakeDamage(limb.GetTransform().Position(), {0, 0, -1}, power, damage);
  }

  game::sceneManager* stage = nullptr;
  Object* goal = nullptr;
};

TEST_F(BodyPrefabs, TheDummyWalksTripsGetsUpAndDiesOnce) {
  auto& dummy = SpawnBody<game::DummyAI>(kActiveDummyPrefab, {0, 0, -8});
  auto* legs = dummy.GetObject().GetComponentInChildren<game::DummyNavigation>();
  ASSERT_NE(legs, nullptr);
  legs->agentTarget = goal;
  int deaths = 0;
  // Any change of the alive state is counted, so a second death would show as 2.
  dummy.OnAliveChanged.Subscribe([&](bool, int) { ++deaths; });
  Seconds(5.0f);
  // It starts at z = -8, so this asks for more than 2 units in 5 s, with the time to stand up
  // included.
  EXPECT_GT(Pelvis(dummy.GetObject()).z, -6.0f) << "it stood up and walked towards the goal";
  EXPECT_TRUE(dummy.isRagdollBehaviourActive());

  // The push is strong and the damage small, so that the dummy trips but lives on for the rest of
  // the test.
  Shoot(LimbOf<game::DummyAIPart>(dummy.GetObject(), "ShinL"), 4.0f, 0.1f);
  Seconds(0.5f);
  EXPECT_FALSE(dummy.isRagdollBehaviourActive()) << "a leg shot trips it";
  Seconds(6.0f);
  EXPECT_TRUE(dummy.isRagdollBehaviourActive()) << "and it gets up";
  // Measured again after the get-up, so that the ground covered before the fall does not count as
  // walking on.
  const float before = Pelvis(dummy.GetObject()).z;
  Seconds(2.0f);
  EXPECT_GT(Pelvis(dummy.GetObject()).z, before + 0.5f) << "and walks on";

  while (dummy.alive) Shoot(LimbOf<game::DummyAIPart>(dummy.GetObject(), "Head"), 1.0f, 2.0f);
  // This shot lands on a dummy that is already dead; neither the deaths nor the stage's count may
  // rise from it.
  Shoot(LimbOf<game::DummyAIPart>(dummy.GetObject(), "Chest"), 1.0f, 2.0f);
  Seconds(2.5f);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(stage->targetHit_dummy, 1);
  EXPECT_LT(Pelvis(dummy.GetObject()).y, 0.45f) << "it lies dead";
  // The handle has to be taken while the dummy still exists. The checks fall 2.5 s and 6.5 s after
  // the kill, on both sides of the removal, and the dummy reference must not be used after the
  // second wait.
  engine::Handle<game::DummyAI> gone(dummy);
  Seconds(4.0f);
  EXPECT_FALSE(gone) << "removed six seconds after the kill";
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BodyPrefabs, TheWalkerWalksAndFallsLimpAtItsKill) {
  auto& walker = SpawnBody<game::RagdollDummyWalker>(kWalkerPrefab, {2, 0, -8});
  auto* legs = walker.GetObject().GetComponentInChildren<game::RagdollDummyWalkerNavigate>();
  // One goal is given and the other five places stay empty.
  legs->SetAgentTargets(goal, {}, {}, {}, {}, {});
  Seconds(4.0f);
  // From z = -8 this is more than 3 units in 4 s.
  EXPECT_GT(Pelvis(walker.GetObject()).z, -5.0f) << "it walked";
  EXPECT_NEAR(Pelvis(walker.GetObject()).y, 1.0f, 0.15f) << "upright";
  while (walker.alive) Shoot(LimbOf<game::RagdollDummyWalkerPart>(walker.GetObject(), "Chest"), 2.0f, 1.0f);
  Seconds(2.0f);
  EXPECT_EQ(stage->targetHit_ragdollWalker, 1);
  EXPECT_LT(Pelvis(walker.GetObject()).y, 0.45f) << "down as a ragdoll";
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BodyPrefabs, APosedDummyHoldsItsPoseUntilItIsShotDead) {
  auto& posed = SpawnBody<game::RagdollDummy>(kPosedDummyPrefab, {-2, 0, 0});
  Seconds(1.0f);
  // After a second without support a limp body would lie well below 0.9, the lowest height
  // accepted here.
  EXPECT_NEAR(Pelvis(posed.GetObject()).y, 0.95f, 0.05f) << "standing in its pose";
  while (posed.alive) Shoot(LimbOf<game::RagdollDummyPart>(posed.GetObject(), "Chest"), 1.0f, 1.0f);
  Seconds(2.0f);
  EXPECT_EQ(stage->targetHit_ragdollDummy, 1);
  EXPECT_LT(Pelvis(posed.GetObject()).y, 0.45f) << "crumpled";
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace content::models::testing

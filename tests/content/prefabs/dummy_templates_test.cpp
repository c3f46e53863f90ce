// Every dummy template, spawned as the wave spawners spawn it, has its legs tied to its balance once, takes
// its damage through each of its limbs and dies once: one kill counted, one death event, no count from the
// bullets that still land on the ragdoll, and the body gone after its destroy delay.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/prefabs/dummy_prefabs.h"
#include "content/screens/stage_gui.h"
#include "content/stages/stage_fixture.h"
#include "engine/physics/collider.h"
#include "engine/ragdoll/ragdoll.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "game/enemies/dummy.h"
#include "game/enemies/dummy_limbs.h"
#include "game/enemies/waves.h"
#include "game/presentation/menu_briefing.h"

namespace content::prefabs::testing {
namespace {

constexpr float kSpacing = 3.0f;     // metres between the templates standing in a row
constexpr float kLimbDamage = 0.2f;  // gun damage of a light shot: two hit points a limb
constexpr int kLimbHitPoints = 2;
constexpr float kKillingDamage = 1000.0f;

class DummyTemplatesTest : public stages::testing::StageTest {};

// A bullet on a limb as the gun delivers it: from the player's side, at the limb.
void Shoot(game::DummyAIPart& limb, float damage) {
  const engine::Vec3 at = limb.GetTransform().Position();
  limb.TakeDamage(at, {0.0f, 0.0f, -1.0f}, 1.0f, damage);
}

TEST_F(DummyTemplatesTest, EveryTemplateTakesDamageThroughEachLimbAndDiesOnce) {
  const auto templates = DummyTemplates();
  engine::Scenes::Register("sc_test_row", [](engine::Scene& s) {
    engine::Object& controller = s.CreateObject("sceneManager");
    controller.SetLabel("sceneManager");
    // The stage's interface without its briefing, whose pause would hold everything still.
    game::MenuBriefing& briefing =
        screens::BuildStageGui(&controller.AddComponent<game::sceneManager>()).briefing;
    briefing.isStopTimeScale = false;
    briefing.GetObject().SetActive(false);
    engine::Object& floor = s.CreateObject("floor");
    floor.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    floor.GetTransform().SetLocalScale({400.0f, 1.0f, 20.0f});
    floor.AddComponent<engine::BoxCollider>();
  });
  engine::Scenes::LoadNow("sc_test_row");
  Step();
  game::sceneManager& sm = *engine::FindFirstOfType<game::sceneManager>();

  struct Body {
    std::string name;
    engine::Handle<game::DummyAI> dummy;
    int deaths = 0;
  };
  std::vector<Body> bodies(templates.size());
  for (size_t i = 0; i < templates.size(); ++i) {
    bodies[i].name = game::DummyPrefabPath(templates[i].type);
    engine::Object* o = engine::Spawn(bodies[i].name, {float(i) * kSpacing - 80.0f, 0.0f, 0.0f},
                                      engine::IdentityQuat(), nullptr);
    ASSERT_NE(o, nullptr) << bodies[i].name;
    auto* dummy = o->GetComponent<game::DummyAI>();
    ASSERT_NE(dummy, nullptr) << bodies[i].name;
    bodies[i].dummy = dummy;
    dummy->OnAliveChanged.Subscribe([&body = bodies[i]](bool alive, int) { body.deaths += alive ? 0 : 1; });
  }
  sm.stageBegin();
  StepSeconds(1.0f);
  float destroyDelay = 0.0f;

  for (Body& b : bodies) {
    game::DummyAI& dummy = *b.dummy.Get();
    ASSERT_FALSE(dummy.parts.empty()) << b.name;
    // Its legs hear each fall and get-up once.
    ASSERT_TRUE(dummy.ragdollBehaviour) << b.name;
    EXPECT_EQ(dummy.ragdollBehaviour->onLoseBalance.Count(), 1) << b.name;
    EXPECT_EQ(dummy.ragdollBehaviour->onGetUp.Count(), 1) << b.name;
    const int kills = sm.targetHit_dummy;
    destroyDelay = std::max(destroyDelay, dummy.dummyDestroyDelay);
    // Each limb passes a light shot's hit points to the body while it lives; a one-hitter dies at the first.
    for (auto& handle : dummy.parts) {
      game::DummyAIPart* limb = handle.Get();
      ASSERT_NE(limb, nullptr) << b.name;
      if (!dummy.alive) break;
      const int before = dummy.currentHealth;
      Shoot(*limb, kLimbDamage);
      if (dummy.isOneHitter) {
        EXPECT_FALSE(dummy.alive) << b.name << ": a one-hitter outlived its first hit";
      } else {
        EXPECT_EQ(dummy.currentHealth, before - kLimbHitPoints)
            << b.name << ": limb " << limb->GetObject().Name() << " passed the wrong damage";
      }
      Step();
    }
    if (dummy.alive) Shoot(*dummy.parts.back().Get(), kKillingDamage);
    Step();
    // Bullets that land on the fallen body afterwards push it and count nothing.
    for (auto& handle : dummy.parts) Shoot(*handle.Get(), kKillingDamage);
    Step();
    EXPECT_FALSE(dummy.alive) << b.name;
    EXPECT_EQ(sm.targetHit_dummy - kills, 1) << b.name << " was not counted as one kill";
    EXPECT_EQ(b.deaths, 1) << b.name << " did not raise its death once";
  }

  StepSeconds(destroyDelay + 0.5f);
  for (const Body& b : bodies) EXPECT_FALSE(b.dummy) << b.name << " outlived its destroy delay";
  for (const std::string& e : errors) ADD_FAILURE() << e;
}

}  // namespace
}  // namespace content::prefabs::testing

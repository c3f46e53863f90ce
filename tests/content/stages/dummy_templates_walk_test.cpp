// Every dummy template, spawned as the wave spawners spawn it, stands up and walks round a wall to its goal
// on the navigation mesh baked from the yard. A picture of them under way goes to
// /tmp/polvar_stages/dummy_templates_walk.png.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bare_stage.h"
#include "content/prefabs/dummy_prefabs.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "game/enemies/dummy.h"
#include "game/enemies/dummy_limbs.h"
#include "game/enemies/dummy_navigation.h"
#include "game/enemies/waves.h"
#include "game/presentation/hud.h"
#include "game/presentation/hud_damage_display.h"
#include "stage_fixture.h"

namespace content::stages::testing {
namespace {

constexpr float kLane = 4.0f;        // metres between the templates' lanes
constexpr float kWallLength = 2.0f;  // across each lane, with a gap of the rest to the next
constexpr float kStartX = -6.0f, kGoalX = 6.0f;
constexpr float kArrived = 2.5f;  // the goal's randomisation and a little more

class DummyTemplatesWalkTest : public StageTest {};

TEST_F(DummyTemplatesWalkTest, EveryTemplateWalksRoundAWallToItsGoal) {
  const auto templates = prefabs::DummyTemplates();
  const int lanes = static_cast<int>(templates.size());
  engine::Scenes::Register("sc_test_yard", [lanes](engine::Scene& s) {
    AddControllerAndHud(s);
    const auto cube = engine::Mesh::Create(engine::meshkit::BevelBox(engine::Vec3(1.0f), 0.03f));
    auto box = [&s, &cube](const char* name, engine::Vec3 at, engine::Vec3 size) {
      engine::Object& o = s.CreateObject(name);
      o.GetTransform().SetPosition(at);
      o.GetTransform().SetLocalScale(size);
      o.AddComponent<engine::BoxCollider>();
      auto& r = o.AddComponent<engine::MeshRenderer>();
      r.mesh = cube;
      r.SetMaterial(engine::Material::Create(name, engine::Color::Hex(size.y > 1.5f ? 0x6f6a60 : 0x8d8f78)));
    };
    // A view over the first lanes, for the picture.
    engine::Object& eye = s.CreateObject("camera");
    eye.GetTransform().SetPosition({-9, 9, -7});
    eye.GetTransform().LookAt({0, 0, 7});
    eye.AddComponent<engine::Camera>().clear = engine::CameraClear::Sky;
    engine::Object& sun = s.CreateObject("sun");
    sun.GetTransform().SetForward(glm::normalize(engine::Vec3(0.5f, -0.8f, 0.3f)));
    sun.AddComponent<engine::Light>();
    const float depth = lanes * kLane;
    box("floor", {0, -0.5f, depth * 0.5f - kLane * 0.5f}, {24, 1, depth + 8});
    for (int i = 0; i < lanes; ++i) box("wall", {0, 1, i * kLane}, {0.6f, 2, kWallLength});
    s.CreateObject("navmesh").AddComponent<engine::NavMeshSurface>();
  });
  engine::Scenes::LoadNow("sc_test_yard");
  Step();
  game::sceneManager& sm = *engine::FindFirstOfType<game::sceneManager>();

  struct Walker {
    std::string name;
    game::DummyAI* body;
    engine::Vec3 goal;
  };
  std::vector<Walker> walkers;
  for (int i = 0; i < lanes; ++i) {
    const std::string path = game::DummyPrefabPath(templates[i].type);
    engine::Object* spot = &engine::Object::Create("spawn");
    spot->GetTransform().SetPosition({kStartX, 0, i * kLane});
    spot->GetTransform().SetForward({1, 0, 0});
    engine::Object* dummy = engine::Spawn(path, &spot->GetTransform());
    ASSERT_NE(dummy, nullptr) << path;
    engine::Object& goal = engine::Object::Create("goal");
    goal.GetTransform().SetPosition({kGoalX, 0, i * kLane});
    auto* nav = dummy->GetComponentInChildren<game::DummyNavigation>(true);
    ASSERT_NE(nav, nullptr) << path;
    nav->SetAgentTargets(goal, {}, {}, {}, {}, {});
    walkers.push_back({path, dummy->GetComponent<game::DummyAI>(), goal.GetTransform().Position()});
  }
  sm.stageBegin();

  auto distance = [](const Walker& w) {
    const engine::Vec3 p = w.body->parts.front()->GetTransform().Position();
    return glm::length(engine::Vec3(p.x - w.goal.x, 0, p.z - w.goal.z));
  };
  // The slowest family walks about a metre a second, and the way round is some 13 metres after a 1.6 s
  // stand-up; neighbours in the gaps they share slow each other, and a stumble costs a get-up.
  std::vector<bool> arrived(walkers.size(), false);
  size_t count = 0;
  for (int frame = 0; frame < 60 * 40 && count < walkers.size(); ++frame) {
    if (frame == 60 * 8) Shot("dummy_templates_walk.png");  // under way, rounding the walls
    Step();
    for (size_t i = 0; i < walkers.size(); ++i)
      if (!arrived[i] && distance(walkers[i]) < kArrived) arrived[i] = true, ++count;
  }
  for (size_t i = 0; i < walkers.size(); ++i)
    EXPECT_TRUE(arrived[i]) << walkers[i].name << " ended " << distance(walkers[i]) << " m from its goal";
  for (const std::string& e : errors) ADD_FAILURE() << e;
}

}  // namespace
}  // namespace content::stages::testing

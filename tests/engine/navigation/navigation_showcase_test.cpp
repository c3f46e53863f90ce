// A crowd crossing a yard: sixteen walkers go from one side to the other round a wall and crates, each
// leaving a line where it went. One test writes /tmp/polvar_navigation.png to be judged by eye; another
// walks the same crowd twice and expects the same walk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/platform/standard_subsystems.h"
#include "engine/render/camera.h"
#include "engine/render/gl_context.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine_fixture.h"

namespace engine::testing {
namespace {

constexpr int kWidth = 960, kHeight = 540;
constexpr int kWalkers = 16;
constexpr Color kWalkerColors[] = {Color::Hex(0xe8322a), Color::Hex(0xff8a1f), Color::Hex(0x2f9be8),
                                   Color::Hex(0xf2c230)};

// Drops a point of its line each time its walker has gone a little further.
class Trail : public Component {
 public:
  Handle<LineRenderer> line;
  void OnLateFrame() override {
    LineRenderer* l = line.Get();
    const Vec3 p = GetTransform().Position() + Vec3(0, 0.05f, 0);
    if (l && (l->points.empty() || glm::length(l->points.back() - p) > 0.25f)) l->points.push_back(p);
  }
};

void Prop(const std::shared_ptr<Mesh>& mesh, Vec3 at, Vec3 size, Color color) {
  Object& o = Object::Create("prop");
  o.GetTransform().SetPosition(at);
  o.AddComponent<BoxCollider>();  // a unit box, scaled with the transform
  auto& r = o.AddComponent<MeshRenderer>();
  r.mesh = mesh;
  r.SetMaterial(Material::Create("prop", color));
  o.GetTransform().SetLocalScale(size);
}

// The yard and its walkers, each sent to the far side.
std::vector<NavAgent*> BuildYard(bool draw) {
  RenderSettings::Current() = RenderSettings{};
  if (draw) {
    Object& eye = Object::Create("camera");
    eye.GetTransform().SetPosition({0, 19, -19});
    eye.GetTransform().LookAt({0, 0, 0.5f});
    eye.AddComponent<Camera>().clear = CameraClear::Sky;
    Object& sun = Object::Create("sun");
    sun.GetTransform().SetForward(glm::normalize(Vec3(0.5f, -0.8f, 0.3f)));
    sun.AddComponent<Light>();
  }
  const auto box = Mesh::Create(meshkit::BevelBox(Vec3(1.0f), 0.04f));
  Prop(box, {0, -0.5f, 0}, {26, 1, 26}, Color::Hex(0x8d8f78));
  Prop(box, {-2, 1, 0}, {14, 2, 0.8f}, Color::Hex(0x6f6a60));  // a wall with a way round either end
  for (int i = 0; i < 4; ++i) Prop(box, {-7.0f + i * 4.5f, 0.6f, 5.0f}, Vec3(1.2f), Color::Hex(0xb8864b));
  Object::Create("navmesh").AddComponent<NavMeshSurface>();

  // A pawn: a lathed body under a ball of a head.
  const Vec2 profile[] = {{0.0f, 0.0f},  {0.32f, 0.0f},  {0.34f, 0.08f}, {0.2f, 0.3f},
                          {0.16f, 0.9f}, {0.24f, 1.15f}, {0.0f, 1.25f}};
  const MeshData bodyMesh = meshkit::Lathe(profile, 14);
  const MeshData head = meshkit::IcoSphere(0.2f, 1);
  const auto pawn = Mesh::Create(meshkit::Merge({{bodyMesh}, {head, meshkit::Pose({0, 1.4f, 0})}}));
  std::vector<NavAgent*> agents;
  for (int i = 0; i < kWalkers; ++i) {
    Object& o = Object::Create("walker");
    const int column = i % 8, row = i / 8;
    o.GetTransform().SetPosition({-9.0f + float(column) * 2.5f, 0, -9.0f + float(row) * 1.5f});
    NavAgent& agent = o.AddComponent<NavAgent>();
    agent.radius = 0.4f;
    agent.speed = 3.0f + (i % 3) * 0.4f;
    agents.push_back(&agent);
    if (!draw) continue;
    const Color c = kWalkerColors[i % 4];
    auto& r = o.AddComponent<MeshRenderer>();
    r.mesh = pawn;
    r.SetMaterial(Material::Create("walker", c));
    Object& trail = Object::Create("trail");
    auto& line = trail.AddComponent<LineRenderer>();
    line.startWidth = line.endWidth = 0.08f;
    line.startColor = line.endColor = Color(c.r, c.g, c.b, 0.8f);
    o.AddComponent<Trail>().line = &line;
  }
  return agents;
}

void SendAcross(const std::vector<NavAgent*>& agents) {
  for (size_t i = 0; i < agents.size(); ++i) {
    const size_t column = i % 8, row = i / 8;
    agents[i]->SetDestination({9.0f - float(column) * 2.5f, 0, 9.0f - float(row) * 1.5f});
  }
}

class NavigationShowcaseTest : public EngineTest {
 protected:
  void SetUp() override {
    Screen::SetSize(kWidth, kHeight);
    EngineTest::SetUp();
  }
};

TEST_F(NavigationShowcaseTest, ACrowdCrossesAYardRoundAWallAndCrates) {
  std::string error;
  auto gl = GlContext::CreateOffscreen(kWidth, kHeight, &error);
  ASSERT_TRUE(gl) << error;
  AddStandardSubsystems(*engine, /*headless=*/true);
  Quality::SetLevel(2, true);
  std::vector<NavAgent*> agents = BuildYard(true);
  Run(1);
  SendAcross(agents);
  Run(60 * 4);  // under way: the picture shows them rounding the wall
  ASSERT_TRUE(WritePng("/tmp/polvar_navigation.png", kWidth, kHeight, gl->ReadPixels()));
  FindByName("camera")->SetActive(false);  // the rest of the walk needs no drawing
  Run(60 * 12);
  int arrived = 0;
  for (NavAgent* a : agents) arrived += a->RemainingDistance() < 0.3f ? 1 : 0;
  EXPECT_EQ(arrived, kWalkers);
  EXPECT_TRUE(errors.empty()) << errors.front();
  Quality::SetLevel(1, true);
}

TEST_F(NavigationShowcaseTest, TheSameCrowdWalksTheSameWayTwice) {
  auto walk = [&] {
    engine.reset();
    EngineConfig config;
    config.headless = true;
    engine = std::make_unique<Engine>(config);
    AddStandardSubsystems(*engine, true);
    std::vector<NavAgent*> agents = BuildYard(false);
    Run(1);
    SendAcross(agents);
    Run(150);
    std::vector<float> out;
    for (NavAgent* a : agents) {
      const Vec3 p = a->GetTransform().Position();
      out.insert(out.end(), {p.x, p.y, p.z});
    }
    return out;
  };
  const auto first = walk();
  EXPECT_EQ(first, walk());
}

}  // namespace
}  // namespace engine::testing

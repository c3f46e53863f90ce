// What a frame of walkers costs: 20 and 40 agents crossing a yard with obstacles towards the far side, each
// re-planned twice a second as the dummies do; and the bake of that yard's mesh.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/base/log.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_subsystem.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kReplanFrames = 30;
constexpr int kCrossingFrames = 600;
constexpr float kYard = 40.0f;

void Box(engine::Vec3 center, engine::Vec3 size) {
  engine::Object& o = engine::Object::Create("box");
  o.GetTransform().SetPosition(center);
  o.AddComponent<engine::BoxCollider>().size = size;
}

// A 40 x 40 yard with a row of crates and two walls across it.
void Yard() {
  Box({0, -0.5f, 0}, {kYard, 1, kYard});
  for (int i = -3; i <= 3; ++i) Box({i * 5.0f, 0.75f, 0}, {1.5f, 1.5f, 1.5f});
  Box({-8, 1, 8}, {12, 2, 1});
  Box({8, 1, -8}, {12, 2, 1});
}

void BM_WalkersFrame(benchmark::State& state) {
  engine::SetLogQuiet(true);
  engine::EngineConfig config;
  config.headless = true;
  engine::Engine e(config);
  e.AddSubsystem<engine::PhysicsSubsystem>();
  e.AddSubsystem<engine::NavigationSubsystem>();
  Yard();
  engine::Object::Create("navmesh").AddComponent<engine::NavMeshSurface>();
  e.Frame(kFrame);
  const int walkers = static_cast<int>(state.range(0));
  std::vector<engine::NavAgent*> agents;
  for (int i = 0; i < walkers; ++i) {
    engine::Object& o = engine::Object::Create("walker");
    const int column = i % 10, row = i / 10;  // ten walkers a row
    o.GetTransform().SetPosition({-16.0f + float(column) * 3.5f, 0, -17.0f + float(row) * 1.5f});
    agents.push_back(&o.AddComponent<engine::NavAgent>());
  }
  e.Frame(kFrame);
  int frame = 0;
  for (auto _ : state) {
    // They cross to the far side and back again, so that the crowd keeps walking.
    const float side = (frame / kCrossingFrames) % 2 == 0 ? 17.0f : -17.0f;
    if (frame++ % kReplanFrames == 0)
      for (size_t i = 0; i < agents.size(); ++i)
        agents[i]->SetDestination({-16.0f + (i % 10) * 3.5f, 0, side});
    e.Frame(kFrame);
  }
  int walking = 0;
  for (auto* a : agents) walking += glm::length(a->Velocity()) > 0.1f ? 1 : 0;
  state.counters["walking at the end"] = walking;
}
BENCHMARK(BM_WalkersFrame)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);

void BM_BakeYard(benchmark::State& state) {
  engine::SetLogQuiet(true);
  engine::EngineConfig config;
  config.headless = true;
  engine::Engine e(config);
  e.AddSubsystem<engine::PhysicsSubsystem>();
  e.AddSubsystem<engine::NavigationSubsystem>();
  Yard();
  auto& surface = engine::Object::Create("navmesh").AddComponent<engine::NavMeshSurface>();
  e.Frame(kFrame);
  for (auto _ : state) benchmark::DoNotOptimize(surface.Build());
}
BENCHMARK(BM_BakeYard)->Unit(benchmark::kMillisecond);

}  // namespace

// What a frame costs as components pile up: those without a frame hook should cost nothing.
#include <benchmark/benchmark.h>

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace {

// Compares what components cost a frame with and without an OnFrame override. One benchmark piles
// up components that have none, the other piles up components whose hook merely counts. Each
// builds its own headless engine and runs one untimed frame before measuring.
class Idle : public engine::Component {
 public:
  int value = 0;
};

class Ticking : public engine::Component {
 public:
  int ticks = 0;
  void OnFrame() override { ++ticks; }
};

void BM_FrameWithIdleComponents(benchmark::State& state) {
  engine::SetLogQuiet(true);
  engine::EngineConfig config;
  config.headless = true;
  engine::Engine e(config);
  for (int i = 0; i < state.range(0); ++i) engine::Object::Create("idle").AddComponent<Idle>();
  // These ten are present in both runs, so the run with 0 idle components is the baseline that the
  // run with 10000 should match.
  for (int i = 0; i < 10; ++i) engine::Object::Create("ticking").AddComponent<Ticking>();
  e.Frame(1.0f / 60.0f);
  for (auto _ : state) e.Frame(1.0f / 60.0f);
  state.SetLabel(std::to_string(state.range(0)) + " idle components");
}
BENCHMARK(BM_FrameWithIdleComponents)->Arg(0)->Arg(10000);

void BM_FrameWithTickingComponents(benchmark::State& state) {
  engine::SetLogQuiet(true);
  engine::EngineConfig config;
  config.headless = true;
  engine::Engine e(config);
  for (int i = 0; i < state.range(0); ++i) engine::Object::Create("ticking").AddComponent<Ticking>();
  e.Frame(1.0f / 60.0f);
  for (auto _ : state) e.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWithTickingComponents)->Arg(1000)->Arg(10000);

}  // namespace

// What tweens cost a frame as they pile up.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_subsystem.h"

namespace {

// Times a frame while 10 or 1000 endless moves run, each on its own object. The yoyo loops with a
// count of -1 never finish, so the load stays the same however many frames the benchmark takes,
// and one untimed frame comes before the measuring.
void BM_FrameWithTweens(benchmark::State& state) {
  engine::SetLogQuiet(true);
  engine::EngineConfig config;
  config.headless = true;
  engine::Engine e(config);
  e.AddSubsystem<engine::TweenSubsystem>();
  for (int n = 0; n < state.range(0); ++n) {
    engine::Object& o = engine::Object::Create("mover");
    engine::Tween::Move(o.GetTransform(), {1, 2, 3}, 2.0f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetId("drift");
  }
  e.Frame(1.0f / 60.0f);
  for (auto _ : state) e.Frame(1.0f / 60.0f);
  state.SetLabel(std::to_string(state.range(0)) + " moves");
}
BENCHMARK(BM_FrameWithTweens)->Arg(10)->Arg(1000);

}  // namespace

// What animators cost a frame, each posing a rig the size of a gun's.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/animation/animation_subsystem.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace {

// Measures a frame in which a given number of rigs play one looping clip through a single shared
// controller. The clip's tracks and each rig's children carry the same names, part0 to part11, so
// both loops must count to the same constant and build names alike, or tracks and parts no longer
// match.
constexpr int kPartsPerRig = 12;

std::shared_ptr<engine::AnimatorController> RigController() {
  auto clip = std::make_shared<engine::AnimationClip>("loop", 1.0f, true);
  for (int i = 0; i < kPartsPerRig; ++i) {
    engine::ClipTrack& t = clip->Track("part" + std::to_string(i));
    // Both curves end on the value they start from, so the loop closes without a jump.
    t.Position({{0.0f, {0, 0, 0}}, {0.5f, {0, 0.1f, 0}, engine::Ease::OutQuad}, {1.0f, {0, 0, 0}}});
    t.Rotation({{0.0f, {0, 0, 0}}, {0.5f, {10, 0, 0}}, {1.0f, {0, 0, 0}}});
  }
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("loop", clip);
  return controller;
}

void BM_FrameWithAnimators(benchmark::State& state) {
  engine::SetLogQuiet(true);
  engine::EngineConfig config;
  config.headless = true;
  engine::Engine e(config);
  e.AddSubsystem<engine::AnimationSubsystem>();
  const auto controller = RigController();
  for (int n = 0; n < state.range(0); ++n) {
    engine::Object& rig = engine::Object::Create("rig");
    for (int i = 0; i < kPartsPerRig; ++i) rig.CreateChild("part" + std::to_string(i));
    rig.AddComponent<engine::Animator>().controller = controller;
  }
  // One frame runs untimed, which keeps first-frame work out of the figure.
  e.Frame(1.0f / 60.0f);
  for (auto _ : state) e.Frame(1.0f / 60.0f);
  state.SetLabel(std::to_string(state.range(0)) + " animators of " + std::to_string(kPartsPerRig) + " parts");
}
BENCHMARK(BM_FrameWithAnimators)->Arg(1)->Arg(100);

}  // namespace

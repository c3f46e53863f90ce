// What walking active ragdolls cost: 20 and 40 bodies walking side by side on a floor. The first figure is
// a whole frame with one physics step of 0.02 s (muscles, pins, joints, contacts) and the walk animation;
// the second the same frame without its physics step, so the difference is the simulation's share.
#include <benchmark/benchmark.h>

#include "content/models/bodies/body.h"
#include "content/models/model_kit.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/platform/standard_subsystems.h"
#include "engine/ragdoll/ragdoll.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace {

constexpr float kStep = 0.02f;
constexpr float kWalkSpeed = 1.4f;
constexpr float kSpacing = 1.5f;
constexpr int kSettleFrames = 60;

// Moves the animated body on at walking speed, as the navigation would.
class Walk : public engine::Component {
 public:
  void OnFrame() override {
    engine::Object* animated = GetObject().FindChild("Animated");
    animated->GetComponent<engine::Animator>()->SetFloat("VelocityZ", kWalkSpeed);
    animated->GetTransform().Translate(engine::kForward * kWalkSpeed * engine::Time::Delta());
  }
};

void WalkingRagdolls(benchmark::State& state, float frameStep) {
  engine::SetLogQuiet(true);
  engine::EngineConfig config;
  config.headless = true;
  engine::Engine e(config);
  engine::AddStandardSubsystems(e, /*headless=*/true);
  engine::Time::SetFixedDelta(kStep);
  engine::Object& ground = engine::Object::Create("ground");
  content::models::AddBoxCollider(ground, {400.0f, 1.0f, 4000.0f}, {0, -0.5f, 0});
  const int bodies = static_cast<int>(state.range(0));
  for (int i = 0; i < bodies; ++i) {
    engine::Object& o = engine::Object::Create("walker");
    o.GetTransform().SetPosition({float(i) * kSpacing, 0.0f, 0.0f});
    engine::RagdollRig& rig = content::models::BuildBody(o, content::models::SoldierBotBody());
    o.AddComponent<engine::RagdollBalance>().rig = rig;
    o.AddComponent<Walk>();
  }
  for (int i = 0; i < kSettleFrames; ++i) e.Frame(kStep);
  for (auto _ : state) {
    // The frame without a step still moves the walk on, so the bodies stay in motion either way.
    if (frameStep == 0.0f)
      e.Frame(kStep * 0.01f);
    else
      e.Frame(frameStep);
  }
  int standing = 0;
  for (auto* b : engine::FindAllOfType<engine::RagdollBalance>()) standing += b->IsBalanced();
  state.counters["bodies"] = bodies;
  state.counters["standing"] = standing;
}

void BM_WalkingRagdollsFrame(benchmark::State& state) { WalkingRagdolls(state, kStep); }
void BM_WalkingRagdollsFrameWithoutPhysics(benchmark::State& state) { WalkingRagdolls(state, 0.0f); }
BENCHMARK(BM_WalkingRagdollsFrame)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkingRagdollsFrameWithoutPhysics)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace

// What building a campaign stage costs: the place, the targets, the player's view and, for a robot stage,
// the walkway's navigation mesh. Each iteration loads one row's scene and unloads it again; the rows are
// the heaviest of their kinds (the forest and the farm carry the most trees and tufts).
#include <benchmark/benchmark.h>

#include <string>

#include "content/register.h"
#include "content/stages/campaign/campaign_stages.h"
#include "engine/base/log.h"
#include "engine/platform/standard_subsystems.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "game/core/global_var.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kScenes[] = {"sc_usp_j22", "sc_usp_j12", "sc_micro_j5", "sc_hunter_s1",
                                   "sc_usp_jBOSS12"};

void BM_BuildCampaignStage(benchmark::State& state) {
  engine::SetLogQuiet(true);
  engine::EngineConfig config;
  config.headless = true;
  engine::Engine e(config);
  engine::AddStandardSubsystems(e, /*headless=*/true);
  game::globalVar.SetDefaults();
  content::RegisterAll();
  const std::string scene = kScenes[state.range(0)];
  state.SetLabel(scene);
  for (auto _ : state) {
    engine::Scenes::LoadNow(scene);
    state.PauseTiming();
    auto unload = engine::Scenes::UnloadAsync(scene);
    while (!unload->IsDone()) e.Frame(kFrame);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildCampaignStage)->DenseRange(0, int(std::size(kScenes)) - 1)->Unit(benchmark::kMillisecond);

}  // namespace

// What a hit, a shot or a reload costs the daily operations and achievements: every report walks both
// tables, and a shot reports once per round fired.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "game/core/global_var.h"
#include "game/economy/global_operation_manager.h"

namespace {

void BM_CountAHit(benchmark::State& state) {
  engine::SetLogQuiet(true);
  engine::EngineConfig config;
  config.headless = true;
  auto engine = std::make_unique<engine::Engine>(config);
  game::globalVar.SetDefaults();
  game::GlobalOperationManager::StartManageOperations();
  game::globalVar.operationsDictionary.At(2000).isActive = true;  // hits count for an active operation too
  for (auto _ : state) game::GlobalOperationManager::IncrementHitTarget();
  benchmark::DoNotOptimize(game::globalVar.achievementsDictionary.At(5000).score);
}
BENCHMARK(BM_CountAHit);

}  // namespace

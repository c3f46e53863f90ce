// What saving and loading the whole game state costs: a save is built and encoded before it is synced,
// and the sync is the storage's own cost.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/storage/save_file.h"
#include "game/core/global_var.h"
#include "game/core/save_fields.h"

namespace {

// A headless engine with a fresh data folder and a game state that has been loaded and saved once.
struct SavedGame {
  SavedGame() {
    engine::SetLogQuiet(true);
    folder = std::filesystem::temp_directory_path() / ("polvar_save_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::EngineConfig config;
    config.headless = true;
    config.dataDir = folder;
    engine = std::make_unique<engine::Engine>(config);
    game::globalVar.SetDefaults();
    game::globalVar.LoadGame();
    game::globalVar.SaveGameAll();
  }
  ~SavedGame() {
    engine.reset();
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
  std::unique_ptr<engine::Engine> engine;
};

void BM_SaveBeforeSync(benchmark::State& state) {
  SavedGame saved;
  engine::SaveFile image(game::GlobalVar::SaveFilePath());
  for (auto _ : state) {
    for (const game::SaveField& field : game::SaveFields())
      image.Set(field.key, field.write(game::globalVar));
    benchmark::DoNotOptimize(image.Encode());
  }
  state.SetLabel(std::to_string(image.Encode().size() / 1024) + " KiB");
}
BENCHMARK(BM_SaveBeforeSync)->Unit(benchmark::kMillisecond);

void BM_SaveGameAllWithSync(benchmark::State& state) {
  SavedGame saved;
  for (auto _ : state) game::globalVar.SaveGameAll();
}
BENCHMARK(BM_SaveGameAllWithSync)->Unit(benchmark::kMillisecond);

void BM_LoadGame(benchmark::State& state) {
  SavedGame saved;
  for (auto _ : state) {
    state.PauseTiming();
    game::globalVar.SetDefaults();
    state.ResumeTiming();
    game::globalVar.LoadGame();
  }
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);

}  // namespace

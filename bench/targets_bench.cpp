// What a frame costs while 100 clay plates shatter at once: every plate is hit in one frame and throws its
// six pieces, 600 small bodies tumbling onto the ground, with the stage controller counting each break.
// Each iteration is one frame of the 1.5 s after the hits.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/standard_subsystems.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "game/core/global_var.h"
#include "game/stage/scene_manager.h"
#include "game/targets/plates.h"

namespace {

constexpr int kPlates = 100;
constexpr int kPiecesPerPlate = 6;
constexpr int kFramesAfter = 90;  // 1.5 s at 60 frames a second
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSpacing = 0.6f;

void BM_HundredPlatesShatterAtOnce(benchmark::State& state) {
  engine::SetLogQuiet(true);
  engine::EngineConfig config;
  config.headless = true;
  engine::Engine e(config);
  engine::AddStandardSubsystems(e, /*headless=*/true);
  game::globalVar.SetDefaults();
  engine::Object& sm = engine::Object::Create("sceneManager");
  sm.SetLabel("sceneManager");
  auto& stage = sm.AddComponent<game::sceneManager>();
  engine::Object& ground = engine::Object::Create("ground");
  ground.AddComponent<engine::BoxCollider>().size = {40.0f, 0.2f, 40.0f};

  std::vector<game::Plate*> plates;
  for (int i = 0; i < kPlates; ++i) {
    engine::Object& o = engine::Object::Create("plate" + std::to_string(i));
    o.SetActive(false);
    o.SetLabel("target");
    const int column = i % 10, row = i / 10;  // ten plates a row
    o.GetTransform().SetPosition({float(column) * kSpacing, 1.2f, float(row) * kSpacing});
    o.AddComponent<engine::BoxCollider>().size = {0.28f, 0.28f, 0.03f};
    auto& plate = o.AddComponent<game::Plate>();
    for (int p = 0; p < kPiecesPerPlate; ++p) {
      engine::Object& piece = o.CreateChild("Piece" + std::to_string(p));
      const int across = p % 3 - 1, up = p / 3;  // three pieces a row
      piece.GetTransform().SetLocalPosition({0.05f * float(across), 0.05f * float(up), 0.0f});
      piece.AddComponent<engine::BoxCollider>().size = {0.08f, 0.08f, 0.02f};
      piece.AddComponent<engine::Rigidbody>().mass = 0.05f;
      piece.SetActive(false);
      plate.explodedParts.emplace_back(&piece);
    }
    o.SetActive(true);
    plates.push_back(&plate);
  }
  for (int i = 0; i < 10; ++i) e.Frame(kFrame);
  for (game::Plate* p : plates) p->TakeDamage(p->GetTransform().Position(), {0, 0, -1}, 1.0f, 1.0f);

  for (auto _ : state) e.Frame(kFrame);
  state.counters["broken"] = float(stage.targetHit_plate_white);
}
BENCHMARK(BM_HundredPlatesShatterAtOnce)->Iterations(kFramesAfter)->Unit(benchmark::kMillisecond);

}  // namespace

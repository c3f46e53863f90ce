// One range stage per gun and variant: three pins near, a gong behind them, and no clock to beat.
#include "content/stages/gun_range_stages.h"

#include "content/prefabs/target_prefabs.h"
#include "content/stages/stage_kit.h"
#include "engine/scene/scene.h"
#include "game/core/global_var.h"
#include "game/stage/stage_base.h"

namespace content::stages {
namespace {

using game::stage_base;
namespace pf = prefabs;

constexpr Quota kQuotas[] = {{&stage_base::targetHit_pin, 3}, {&stage_base::targetHit_gong, 1}};
constexpr Placement kTargets[] = {
    {pf::kPin, -1.2f, 9.0f},
    {pf::kPin, 0.0f, 9.0f},
    {pf::kPin, 1.2f, 9.0f},
    {pf::kGong, 0.0f, 16.0f},
};
constexpr float kLengthSeconds = 15.0f;

// clang-format off
// The usp's plain variant plays its own stages; the colt has no play table to fire with.
constexpr GunRangeStage kStages[] = {
    {"usp",    "j1", 0, 1}, {"usp",    "j2", 0, 2},
    {"m590",   "j1", 1, 0}, {"m590",   "j2", 1, 1}, {"m590",   "j3", 1, 2},
    {"micro",  "j1", 2, 0}, {"micro",  "j2", 2, 1}, {"micro",  "j3", 2, 2},
    {"hunter", "j1", 3, 0}, {"hunter", "j2", 3, 1}, {"hunter", "j3", 3, 2},
    {"glock",  "j1", 4, 0}, {"glock",  "j2", 4, 1}, {"glock",  "j3", 4, 2},
    {"m4",     "j1", 5, 0}, {"m4",     "j2", 5, 1}, {"m4",     "j3", 5, 2},
    {"cx9",    "j1", 6, 0}, {"cx9",    "j2", 6, 1}, {"cx9",    "j3", 6, 2},
    {"m14",    "j1", 7, 0}, {"m14",    "j2", 7, 1}, {"m14",    "j3", 7, 2},
    {"mp5",    "j1", 8, 0}, {"mp5",    "j2", 8, 1}, {"mp5",    "j3", 8, 2},
};
// clang-format on

}  // namespace

void RegisterGunRangeStages() {
  for (const GunRangeStage& stage : kStages) {
    engine::Scenes::Register(
        "sc_" + std::string(stage.gun) + "_" + std::string(stage.key), [&stage](engine::Scene& scene) {
          // The stage is played in its variant: the spawner and the gun read it.
          auto& variants = game::globalVar.partUpgradeLevelsUnsaved.At(game::PartUpgradeTypes::VARIANT);
          variants[static_cast<size_t>(stage.gunNum)] = stage.variant;
          BuildStageScene(
              scene,
              {.place = "range", .lengthSeconds = kLengthSeconds, .quotas = kQuotas, .gunNum = stage.gunNum});
          for (const Placement& p : kTargets) PlaceTarget(p);
        });
  }
}

std::span<const GunRangeStage> GunRangeStages() { return kStages; }

}  // namespace content::stages

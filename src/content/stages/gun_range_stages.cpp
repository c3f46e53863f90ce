// One range stage per gun and variant: three pins near, a gong behind them, and no clock to beat. They are
// named "range" + the variant, keys no campaign holds, so they are only reached by name.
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
    {"usp",    "range1", 0, 1}, {"usp",    "range2", 0, 2},
    {"m590",   "range0", 1, 0}, {"m590",   "range1", 1, 1}, {"m590",   "range2", 1, 2},
    {"micro",  "range0", 2, 0}, {"micro",  "range1", 2, 1}, {"micro",  "range2", 2, 2},
    {"hunter", "range0", 3, 0}, {"hunter", "range1", 3, 1}, {"hunter", "range2", 3, 2},
    {"glock",  "range0", 4, 0}, {"glock",  "range1", 4, 1}, {"glock",  "range2", 4, 2},
    {"m4",     "range0", 5, 0}, {"m4",     "range1", 5, 1}, {"m4",     "range2", 5, 2},
    {"cx9",    "range0", 6, 0}, {"cx9",    "range1", 6, 1}, {"cx9",    "range2", 6, 2},
    {"m14",    "range0", 7, 0}, {"m14",    "range1", 7, 1}, {"m14",    "range2", 7, 2},
    {"mp5",    "range0", 8, 0}, {"mp5",    "range1", 8, 1}, {"mp5",    "range2", 8, 2},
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

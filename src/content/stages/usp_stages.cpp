// The usp's plain quota stages: each is a row of settings and a list of where its targets stand.
#include "content/stages/usp_stages.h"

#include <array>
#include <string>

#include "content/prefabs/target_prefabs.h"
#include "content/stages/stage_kit.h"
#include "engine/scene/scene.h"
#include "game/stage/stage_base.h"

namespace content::stages {

namespace {

using game::stage_base;
namespace pf = prefabs;

constexpr float kOnStand = pf::kStandHeight;  // the height of a stand's top
constexpr std::string_view kOutOfTime = "Out of time";
constexpr std::string_view kInnocentHit = "Never shoot a blue target";

// ---- j21: five pins, then two gongs behind them, against the clock ----
constexpr Quota kJ21Quotas[] = {{&stage_base::targetHit_pin, 5}, {&stage_base::targetHit_gong, 2}};
constexpr Placement kJ21Targets[] = {
    {pf::kPin, -2.0f, 10.0f}, {pf::kPin, -1.0f, 10.0f},  {pf::kPin, 0.0f, 10.0f},  {pf::kPin, 1.0f, 10.0f},
    {pf::kPin, 2.0f, 10.0f},  {pf::kGong, -2.6f, 20.0f}, {pf::kGong, 2.6f, 20.0f},
};

// ---- j14: bottles and cans on two stands in the pasture ----
constexpr Quota kJ14Quotas[] = {{&stage_base::targetHit_bottle, 4}, {&stage_base::targetHit_can, 4}};
constexpr Placement kJ14Targets[] = {
    {pf::kStand, 0.0f, 6.0f},
    {pf::kBottle, -0.9f, 6.0f, kOnStand},
    {pf::kBottle, -0.3f, 6.0f, kOnStand},
    {pf::kBottle, 0.3f, 6.0f, kOnStand},
    {pf::kBottle, 0.9f, 6.0f, kOnStand},
    {pf::kStand, 2.6f, 8.0f},
    {pf::kCan, 1.8f, 8.0f, kOnStand},
    {pf::kCan, 2.35f, 8.0f, kOnStand},
    {pf::kCan, 2.9f, 8.0f, kOnStand},
    {pf::kCan, 3.45f, 8.0f, kOnStand},
};

// ---- j16: three men and two pins, with a blue pin between them that must stand ----
constexpr Quota kJ16Quotas[] = {{&stage_base::targetHit_man, 3}, {&stage_base::targetHit_pin, 2}};
constexpr Placement kJ16Targets[] = {
    {pf::kPin, -1.3f, 11.0f}, {pf::kInnocentPin, 0.0f, 11.0f}, {pf::kPin, 1.3f, 11.0f},
    {pf::kMan, -2.6f, 16.0f}, {pf::kMan, 0.0f, 16.0f},         {pf::kMan, 2.6f, 16.0f},
};

// ---- j10: two sticks of dynamite that set each other off, and cans well away from the blast ----
constexpr Quota kJ10Quotas[] = {{&stage_base::targetHit_dynamite, 2}, {&stage_base::targetHit_can, 3}};
constexpr Placement kJ10Targets[] = {
    {pf::kStand, -1.6f, 11.0f},
    {pf::kDynamite, -2.2f, 11.0f, kOnStand, 80.0f},
    {pf::kDynamite, -1.0f, 11.0f, kOnStand, 100.0f},
    {pf::kStand, 3.6f, 6.5f},
    {pf::kCan, 2.9f, 6.5f, kOnStand},
    {pf::kCan, 3.6f, 6.5f, kOnStand},
    {pf::kCan, 4.3f, 6.5f, kOnStand},
};

// ---- j20: gongs far down the range, against the clock ----
constexpr Quota kJ20Quotas[] = {{&stage_base::targetHit_gong, 5}};
constexpr Placement kJ20Targets[] = {
    {pf::kGong, -3.2f, 25.0f}, {pf::kGong, 0.0f, 25.0f}, {pf::kGong, 3.2f, 25.0f},
    {pf::kGong, -1.6f, 36.0f}, {pf::kGong, 1.6f, 36.0f},
};

struct UspStage {
  std::string_view key;
  StageSettings settings;
  std::span<const Placement> targets;
};

// clang-format off
constexpr std::array<UspStage, 5> kStages = {{
  {"j21", {.place = "range", .lengthSeconds = 12.0f, .timeToFail = 25.0f, .failText = kOutOfTime,
           .quotas = kJ21Quotas}, kJ21Targets},
  {"j14", {.place = "farm",  .lengthSeconds = 14.0f, .quotas = kJ14Quotas}, kJ14Targets},
  {"j16", {.place = "range", .lengthSeconds = 12.0f, .failText = kInnocentHit, .quotas = kJ16Quotas},
   kJ16Targets},
  {"j10", {.place = "farm",  .lengthSeconds = 10.0f, .quotas = kJ10Quotas}, kJ10Targets},
  {"j20", {.place = "range", .lengthSeconds = 16.0f, .timeToFail = 40.0f, .failText = kOutOfTime,
           .quotas = kJ20Quotas}, kJ20Targets},
}};
// clang-format on

constexpr std::array<std::string_view, kStages.size()> kKeys = [] {
  std::array<std::string_view, kStages.size()> keys{};
  for (size_t i = 0; i < kStages.size(); ++i) keys[i] = kStages[i].key;
  return keys;
}();

}  // namespace

void RegisterUspStages() {
  for (const UspStage& stage : kStages) {
    engine::Scenes::Register("sc_usp_" + std::string(stage.key), [&stage](engine::Scene& scene) {
      BuildStageScene(scene, stage.settings);
      for (const Placement& p : stage.targets) PlaceTarget(p);
    });
  }
}

std::span<const std::string_view> UspStageKeys() { return kKeys; }

}  // namespace content::stages

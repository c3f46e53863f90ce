/*
 * Fits saved stage progress to the stages the game has now, then derives state that depends on it.
 * LoadStageData builds a whole new table, gun by gun through MergeGunStages, and swaps it in at
 * the end. The other two functions run after all load steps, since they use the loaded part
 * levels, stage table and gun ownership.
 */
#include "game/core/stage_merge.h"

#include "engine/base/log.h"
#include "game/core/global_var.h"
#include "game/core/save_codec.h"
#include "game/data/stage_orders.h"

namespace game {
namespace {

using StageRecordsMap = OrderedMap<std::string, StageData>;

bool MergeGunStages(const std::string& gun, const StageRecordsMap& defaults, const engine::SaveValue& saved,
                    StageRecordsMap& out) {
  if (!saved.IsMap()) return false;
  bool previousStageIsBeaten = false;
  out.Reserve(defaults.Size());
  for (const auto& [key, record] : defaults) {
    StageData merged = record;
    if (const engine::SaveValue* savedStage = saved.Find(key)) {
      if (!save::ReadOver(*savedStage, merged)) return false;
      // Only stages found in the file change this flag. If the file has stage 1 with 2 stars but
      // lacks stages 2 and 3, both become NEW; with 0 stars both keep their default access.
      previousStageIsBeaten = merged.starCount > 0;
    } else {
      engine::Log("ADDING DEFAULT STAGE DATA TO RES FOR: {}/{}", gun, key);
      engine::Log("previousStageIsBeaten: {}", previousStageIsBeaten ? "True" : "False");
      if (previousStageIsBeaten) merged.stageAccess = StageAccess::NEW;
    }
    out.Set(key, std::move(merged));
  }
  return true;
}

}  // namespace

bool LoadStageData(GlobalVar& state, const engine::SaveValue& saved) {
  if (!saved.IsMap()) return false;
  StageTable result;
  result.Reserve(state.stageData.Size());
  for (const auto& [gun, stages] : state.stageData) {
    const engine::SaveValue* savedGun = saved.Find(gun);
    // A gun the file lacks keeps its defaults whole, with no stage opened as NEW.
    if (!savedGun) {
      result.Set(gun, stages);
      continue;
    }
    StageRecordsMap merged;
    if (!MergeGunStages(gun, stages, *savedGun, merged)) return false;
    result.Set(gun, std::move(merged));
  }
  // Reached only when every gun has merged, so a failure part-way leaves the old table in place.
  state.stageData = std::move(result);
  return true;
}

void CopyPartUpgradesToUnsavedPUVariable(GlobalVar& state) {
  state.partUpgradeLevelsUnsaved = state.partUpgradeLevels;
}

void ReconcileGunsOwnedBeforeBuyGunsWithGoldPatch(GlobalVar& state) {
  constexpr int kFirstPatchedGun = 1, kLastPatchedGun = 5;  // m590 to m4
  for (int gun = kFirstPatchedGun; gun <= kLastPatchedGun; ++gun) {
    const std::string_view firstStage = StageKeyAt(kGunKeys[gun], 0);
    const auto* stages = state.stageData.Find(std::string(kGunKeys[gun]));
    const StageData* first = stages ? stages->Find(firstStage) : nullptr;
    if (first && first->stageAccess != StageAccess::LOCKED) state.gunsOwned[gun] = 1;
  }
}

}  // namespace game

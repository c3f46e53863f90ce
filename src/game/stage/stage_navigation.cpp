/*
 * Turns the global game state into scene names and moves stage progress forward after a win. The
 * name functions read the current gun and indexes from globalVar, while the two progress functions
 * take the gun and stage as arguments and write to globalVar's stage data or optimal index. Stage
 * and sector indexes count from 0.
 */
#include "game/stage/stage_navigation.h"

#include <algorithm>
#include <string_view>

#include "engine/base/log.h"
#include "game/core/global_var.h"
#include "game/data/stage_orders.h"

namespace game {
namespace {

// The usp's first sector opens its successor one stage at a time: the tutorial leads through it.
constexpr int kStepwiseGun = 0;
// Counted from 0, so this is the second sector.
constexpr int kStepwiseSector = 1;

// Null both for a bad gun number and for a gun without a campaign, so a caller has one test to
// make.
const GunCampaign* CurrentCampaign() {
  const std::string key = CurrentGunKey();
  return key.empty() ? nullptr : FindCampaign(key);
}

}  // namespace

std::string CurrentGunKey() {
  if (globalVar.gunNum < 0 || globalVar.gunNum >= kGunCount) {
    engine::LogError("globalVar.gunNum {} names no gun; set it to 0-{} before a stage starts",
                     globalVar.gunNum, kGunCount - 1);
    return {};
  }
  return std::string(GlobalVar::guns[globalVar.gunNum]);
}

std::string OrdinarySceneName() {
  const std::string gun = CurrentGunKey();
  return "sc_" + gun + "_" + std::string(StageKeyAt(gun, globalVar.stageIndex));
}

std::string BonusSceneName() {
  return "sc_" + CurrentGunKey() + "_BONUS_" + std::to_string(globalVar.bonusStageIndex);
}

std::string WavesSceneName() { return "sc_" + CurrentGunKey() + "_WAVES"; }

std::string GauntletSceneName() {
  return globalVar.isGauntletCompleted_ALPHA ? kGauntletBravoScene : kGauntletAlphaScene;
}

std::string ChallengeSceneName() {
  const int index = globalVar.lastChallengeIndex;
  if (index < 0 || index >= kChallengeStages) {
    engine::LogError("globalVar.lastChallengeIndex {} names no challenge; it runs 0-{}", index,
                     kChallengeStages - 1);
    return {};
  }
  return "sc_Challenge_" + std::string(challengeStageArray[index]);
}

int CurrentGunStageCount() {
  const GunCampaign* campaign = CurrentCampaign();
  return campaign ? static_cast<int>(campaign->stageOrder.size()) : 0;
}

int MarkNextSectorAsNew(int gunNum, int stageIndex) {
  if (gunNum < 0 || gunNum >= kGunCount) return -1;
  const std::string_view gun = GlobalVar::guns[gunNum];
  const GunCampaign* campaign = FindCampaign(gun);
  if (!campaign) return -1;
  // Serves two purposes: the count of stages up to and including this one, and the index of the
  // stage after it.
  const int n = stageIndex + 1;
  const int sectors = static_cast<int>(campaign->sectorOrder.size());
  int closed = -1;
  // Compares n with the running total of sector lengths. With sectors of 5 and 4 stages the totals
  // are 5 and 9: stage index 4 gives n = 5 and closes sector 0, while index 5 gives n = 6 and
  // closes none.
  for (int i = 0, end = 0; i < sectors && closed < 0; ++i) {
    end += campaign->sectorOrder[i];
    if (n == end) closed = i;
  }
  if (closed < 0) return -1;
  const int next = closed + 1;
  engine::Log("sectorToUnlock: {}", next);
  // Closing the last sector ends here: with two sectors, closed = 1 gives next = 2, and there is
  // nothing to open.
  if (next >= sectors) return -1;

  const int stageCount = static_cast<int>(campaign->stageOrder.size());
  const bool stepwise = gunNum == kStepwiseGun && next == kStepwiseSector;
  // Inclusive: n = 5 and a next sector of 4 stages give 8, so indexes 5 to 8 open. The stepwise
  // case stops at 5.
  const int last = stepwise ? n : n + campaign->sectorOrder[next] - 1;
  auto* stages = globalVar.stageData.Find(gun);
  for (int i = n; i <= last && i < stageCount; ++i) {
    const std::string_view key = campaign->stageOrder[i];
    engine::Log("globalVar.stageOrderArrays[globalVar.guns[globalVar.gunNum]][i]: {}", key);
    // Without stage data for the gun the keys are still logged and the sector number is still
    // returned, but nothing is marked.
    if (!stages) continue;
    if (StageData* stage = stages->Find(key))
      stage->stageAccess = StageAccess::NEW;
    else
      engine::LogError("globalVar.stageData[\"{}\"] lacks the stage \"{}\" of its stage order", gun, key);
  }
  return next;
}

bool OpenNextStage(int gunNum, int stageIndex) {
  if (gunNum < 0 || gunNum >= kGunCount) return false;
  const std::string_view gun = GlobalVar::guns[gunNum];
  const std::string_view next = StageKeyAt(gun, stageIndex + 1);
  auto* stages = globalVar.stageData.Find(gun);
  if (next.empty() || !stages) return false;
  // Only a locked record changes, so passing an old stage again leaves the next one's access as it
  // is.
  if (StageData* record = stages->Find(next); record && record->stageAccess == StageAccess::LOCKED)
    record->stageAccess = StageAccess::NEW;
  int32_t& optimal = globalVar.optimalNextStageIndex[size_t(gunNum)];
  // Never moves back: passing index 2 again with an optimal index of 6 compares 6 with 3 and keeps
  // 6.
  optimal = std::max(optimal, stageIndex + 1);
  return true;
}

}  // namespace game

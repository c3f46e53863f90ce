/*
 * Builds the game's one state store and puts it at its defaults. The constructor fills the content
 * tables from the campaign and task data through FillContentTables and leaves the clock stamps
 * unset. SetDefaults assigns a newly built store over the old one and then sets those stamps from
 * the local time.
 */
#include "game/core/global_var.h"

#include "engine/base/settings.h"
#include "engine/scene/engine.h"
#include "game/core/time_helpers.h"
#include "game/data/stage_orders.h"
#include "game/data/stage_table.h"
#include "game/data/task_table.h"

namespace game {
namespace {

// The part kinds that hold levels, in the order the tables list them.
constexpr PartUpgradeTypes kLevelKinds[] = {PartUpgradeTypes::BULLET,     PartUpgradeTypes::MAGAZINE,
                                            PartUpgradeTypes::BARREL,     PartUpgradeTypes::TRIGGER,
                                            PartUpgradeTypes::COMPONENTS, PartUpgradeTypes::SHOTNUM,
                                            PartUpgradeTypes::STOCK,      PartUpgradeTypes::WEIGHT,
                                            PartUpgradeTypes::ACTION,     PartUpgradeTypes::VARIANT};

constexpr std::string_view kUniformSlots[] = {"gloves", "clothes"};

// Gives each key its own copy of one array: slot 0 is SELECTED and slots 1 to 19 are LOCKED.
SkinStates DefaultSkins(std::span<const std::string_view> keys) {
  std::array<SkinStateType, kSkinSlots> states{};
  states.fill(SkinStateType::LOCKED);
  states[0] = SkinStateType::SELECTED;
  SkinStates skins;
  for (std::string_view key : keys) skins.Set(std::string(key), states);
  return skins;
}

void FillContentTables(GlobalVar& s) {
  for (const GunCampaign& campaign : Campaigns()) {
    const std::string gun(campaign.gun);
    s.analyticsStageAttemptCount.Set(gun, {});
    s.sectorIsVisited.Set(gun, DefaultSectorIsVisited(gun));
    // A campaign without a reward list gets no entry here, so Find returns null for that gun.
    if (!campaign.sectorMasteryReward.empty())
      s.sectorMasteryReward.Set(gun,
                                {campaign.sectorMasteryReward.begin(), campaign.sectorMasteryReward.end()});
    OrderedMap<std::string, StageData> stages;
    for (auto& [key, record] : DefaultStageRecords(gun)) stages.Set(key, std::move(record));
    s.stageData.Set(gun, std::move(stages));
  }
  // Each kind starts with thirty zero levels, one for each gun number. A kind outside kLevelKinds
  // gets no entry.
  for (PartUpgradeTypes kind : kLevelKinds) s.partUpgradeLevels.Set(kind, {});
  s.partUpgradeLevelsUnsaved = s.partUpgradeLevels;
  // The span covers guns 0 to 6, so later guns have no entry in either skin table.
  const std::span<const std::string_view> skinnedGuns(kGunKeys.data(), kSkinnedGuns);
  s.skinsUpper = DefaultSkins(skinnedGuns);
  s.skinsLower = DefaultSkins(skinnedGuns);
  s.skinsUniform = DefaultSkins(kUniformSlots);
  // The key is read before the record moves: the order of a call's arguments is not fixed.
  for (OperationDataType& op : DefaultOperations()) {
    const int32_t key = op.key;
    s.operationsDictionary.Set(key, std::move(op));
  }
  for (AchievementDataType& a : DefaultAchievements()) {
    const int32_t key = a.key;
    s.achievementsDictionary.Set(key, std::move(a));
  }
}

}  // namespace

GlobalVar globalVar;

// The global store runs this during static initialisation, so the data functions called here must
// not depend on dynamically initialised globals of other source files.
GlobalVar::GlobalVar() { FillContentTables(*this); }

// The housekeeping fields are replaced too: handlers subscribed to OnLoadStepComplete before this
// call are dropped, and so is the cached save image.
void GlobalVar::SetDefaults() {
  *this = GlobalVar();
  // The clock is read once, so both stamp groups stay consistent even if midnight passes during
  // the call.
  const engine::DateTime now = LocalNow();
  const engine::DateTime yesterday = now.Date().AddDays(-1);
  for (engine::DateTime* stamp : {&energyIncreaseTimestamp, &boostIncreaseTimestamp, &firstLoginTimestamp,
                                  &lastChallengePlayedTimestamp})
    *stamp = now;
  for (engine::DateTime* stamp : {&energyForAdTimestamp, &energyForCashTimestamp, &freeShardTimestamp,
                                  &freeMoneyTimestamp, &freeGoldTimestamp, &lastEndurancePlayedTimestamp})
    *stamp = yesterday;
}

// With no data folder set the result is an empty path, not a bare file name that would resolve
// against the working directory.
std::filesystem::path GlobalVar::SaveFilePath() {
  const std::filesystem::path& folder = engine::Engine::Get().Config().dataDir;
  return folder.empty() ? std::filesystem::path() : folder / "SaveFile.sgf";
}

std::string CorruptSaveMessage() {
  return "Your local save file is corrupted - Please take a screenshot and send it to " +
         engine::Setting(kSupportAddressSetting, kDefaultSupportAddress) +
         ". NOTE: YOU WILL LOSE ALL OF YOUR PROGRESS IF YOU DELETE POLVAR. PLEASE WAIT FOR SUPPORT.";
}

}  // namespace game

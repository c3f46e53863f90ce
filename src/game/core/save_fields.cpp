/*
 * Ties members of GlobalVar to their keys in the save file, each with a function that writes it
 * and, but for one, a function that reads it back. SaveGameAll walks SaveFields() in table order,
 * while LoadGame walks LoadSteps(), which points into the same table in the order of kLoadOrder.
 * The readers made by the Read template decode, check a range and only then store; stage data and
 * sensitivity have readers of their own. A reader that returns false ends the load at its step,
 * with the values of earlier steps already in the state.
 */
#include "game/core/save_fields.h"

#include <algorithm>
#include <array>

#include "game/core/global_var.h"
#include "game/core/save_codec.h"
#include "game/core/stage_merge.h"
#include "game/data/loading_tips.h"

namespace game {
namespace {

// The bounds that a field listed with plain SAVED hands to save::Within. They are held as int64_t
// so that every limit in the table has one type.
constexpr int64_t kNoMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kNoMax = std::numeric_limits<int32_t>::max();

// The member is a template argument, not a parameter, so each instance is a plain function that
// fits the pointer in SaveField.
template <auto Member>
engine::SaveValue Write(const GlobalVar& state) {
  return save::Encode(state.*Member);
}

// Reads over a copy, so that a value the field cannot hold leaves the field untouched.
template <auto Member, int64_t Min, int64_t Max>
bool Read(GlobalVar& state, const engine::SaveValue& saved) {
  auto value = state.*Member;
  // The order matters: the range is checked on the decoded value, so decoding has to succeed
  // first.
  if (!save::ReadOver(saved, value) || !save::Within(value, Min, Max)) return false;
  state.*Member = std::move(value);
  return true;
}

template <auto Member, int64_t Min = kNoMin, int64_t Max = kNoMax>
constexpr SaveField Field(std::string_view key) {
  return {key, &Write<Member>, &Read<Member, Min, Max>};
}

// The sensitivity keeps to the range that the pause screen's buttons move it in, whatever the file held.
bool ReadSensitivity(GlobalVar& state, const engine::SaveValue& saved) {
  // Unlike Read, a number out of range does not fail the load here; it is pulled to the nearer
  // limit.
  float value = state.sensitivityModifier;
  if (!save::ReadOver(saved, value)) return false;
  // The limits come from the state and have no key in the table, so a file cannot widen them.
  // std::clamp needs the minimum to be no greater than the maximum.
  state.sensitivityModifier = std::clamp(value, state.sensitivityModifierMin, state.sensitivityModifierMax);
  return true;
}

template <auto Member>
constexpr SaveField WrittenOnly(std::string_view key) {
  // LoadGame calls `read` without testing it for null, so a key listed this way must stay out of
  // kLoadOrder.
  return {key, &Write<Member>, nullptr};
}

// Values that index other tables may only hold indexes those tables have.
constexpr int64_t kLastGun = kGunCount - 1;
constexpr int64_t kLastChallenge = kPerGun20 - 1;
// The size is made signed before the subtraction, which keeps the arithmetic clear of unsigned
// wrap-around.
constexpr int64_t kLastTip = int64_t(kProTips.size()) - 1;
constexpr int64_t kLastSkin = kSkinSlots - 1;
constexpr int64_t kLastQuality = 2;
constexpr int64_t kLastPartLevel = 7;
// stageIndex is the one field whose range starts at -1, the index that StageIndexFromSceneName
// gives for a stage its gun's order lacks.
constexpr int64_t kLastStagePosition = kStageAttemptSlots - 1;

// The key is the member's name turned into text, so renaming a member also renames its key. Older
// files would then lack the new key, and LoadGame passes over a missing key without an error,
// leaving the default in place.
#define SAVED(name) Field<&GlobalVar::name>(#name)
#define SAVED_WITHIN(name, min, max) Field<&GlobalVar::name, min, max>(#name)

// A new field needs an entry here, a new count in the assertion below and a line in kLoadOrder.
// Without that last line it would be saved but never read back, because loading goes by kLoadOrder
// alone.
constexpr SaveField kSaveFields[] = {
    SAVED_WITHIN(qualitySetting, 0, kLastQuality),
    SAVED(totalPlayTime),
    SAVED(lastPlayedTimestamp),
    SAVED(lastAdShownTimestamp),
    SAVED(masterProgressionEventCounterFirst15),
    SAVED(masterProgressionEventCounterAfter15),
    SAVED_WITHIN(gunNum, 0, kLastGun),
    SAVED_WITHIN(stageIndex, -1, kLastStagePosition),
    SAVED(bonusStageIndex),
    SAVED_WITHIN(optimalNextStageIndex, 0, kLastStagePosition),
    SAVED(starTotal),
    SAVED(repeatLevelAttempts),
    SAVED(lastPlayedLevel),
    {"stageData", &Write<&GlobalVar::stageData>, &LoadStageData},
    SAVED(isMusicCanBePlayed),
    SAVED(isAudioCanBePlayed),
    SAVED(isLeftHanded),
    {"sensitivityModifier", &Write<&GlobalVar::sensitivityModifier>, &ReadSensitivity},
    SAVED(invertXAxis),
    SAVED(invertYAxis),
    SAVED(isDailyRewardsActive),
    SAVED(isEnduranceFirstPlay),
    SAVED(lastEndurancePlayedTimestamp),
    SAVED(gunsOwned),
    WrittenOnly<&GlobalVar::keycards>("keycards"),
    SAVED(analyticsStageAttemptCount),
    SAVED(sectorIsVisited),
    SAVED(sectorMasteryReward),
    SAVED(skinsUpper),
    SAVED(skinsLower),
    SAVED(skinsUniform),
    SAVED(tut_soldier_bot),
    SAVED(tut_first_play),
    SAVED(tut_usp_boss1),
    SAVED(tut_usp_boss2),
    SAVED(tut_usp_gunboss1),
    SAVED(tut_gunNav),
    SAVED(tut_skin),
    SAVED(tut_gunUpgradeUnlocked),
    SAVED(tut_gunVariant),
    SAVED(tut_endurance),
    SAVED(tut_endurance_secondTime),
    SAVED(tut_buyVariant),
    SAVED(tut_challenges),
    SAVED(tut_gauntlet),
    SAVED(tut_packages),
    SAVED(tut_operations),
    SAVED(tut_first_operations),
    SAVED(tut_boost),
    SAVED(tut_bonusStage),
    SAVED(tut_energyGift),
    SAVED(tut_achievements),
    SAVED(tut_appStoreReview_attempt1),
    SAVED(tut_appStoreReview_attempt2),
    SAVED(tut_daily_rewards),
    SAVED(isVibrateOn),
    SAVED(noti_daily_reward),
    SAVED(noti_daily_content),
    SAVED(noti_energy_full),
    SAVED(money),
    SAVED(gold),
    SAVED(shards),
    SAVED(money_cumulative),
    SAVED(gold_cumulative),
    SAVED(shards_cumulative),
    SAVED(token),
    SAVED(energy),
    SAVED(energyIncreaseTimestamp),
    SAVED(isExpansionPack_Commando),
    SAVED(ENERGY_MAX),
    SAVED(boost_time_remaining),
    SAVED(boostIncreaseTimestamp),
    SAVED(BOOST_MAX_TIME),
    SAVED(firstLoginTimestamp),
    SAVED(energyForAdTimestamp),
    SAVED(energyForCashTimestamp),
    SAVED(freeShardTimestamp),
    SAVED(freeMoneyTimestamp),
    SAVED(freeGoldTimestamp),
    SAVED(isMoneyCollected_Instagram),
    SAVED(isMoneyCollected_Quillane),
    SAVED(isMoneyCollected_Dravik),
    SAVED(rewardedAdsViewed),
    SAVED(rewardedAdsOffered),
    SAVED_WITHIN(proTipIndex, 0, kLastTip),
    SAVED(analyticOneTimeEvents),
    SAVED(bonusProgress),
    SAVED(operationsDictionary),
    SAVED(achievementsDictionary),
    SAVED(isAllDailiesCollected),
    SAVED(isGauntletCompleted_ALPHA),
    SAVED(isGauntletCompleted_BRAVO),
    SAVED(isChallengePlayedBefore),
    SAVED_WITHIN(lastChallengeIndex, 0, kLastChallenge),
    SAVED(lastChallengePlayedTimestamp),
    SAVED(challengeStageStatus),
    SAVED_WITHIN(skinUpperIndexes, 0, kLastSkin),
    SAVED_WITHIN(skinLowerIndexes, 0, kLastSkin),
    SAVED(isSkinUpperColor),
    SAVED(skinUpperColorIndex),
    SAVED(isSkinLowerColor),
    SAVED(skinLowerColorIndex),
    SAVED_WITHIN(skinGlovesIndex, 0, kLastSkin),
    SAVED_WITHIN(skinClothesIndex, 0, kLastSkin),
    SAVED(isSkinGlovesColor),
    SAVED(skinGlovesColorIndex),
    SAVED(isSkinClothesColor),
    SAVED(skinClothesColorIndex),
    SAVED_WITHIN(partUpgradeLevels, 0, kLastPartLevel),
};

#undef SAVED
#undef SAVED_WITHIN

// Stops the build when an entry is added or dropped by accident. It counts entries only: a key
// listed twice, or one absent from kLoadOrder, does not trip it.
static_assert(std::size(kSaveFields) == 109, "the save file holds 109 keys");

// The order in which the load reads the fields back: the tables and arrays that merge with their
// defaults first, then the plain values. "keycards" is never read.
constexpr std::string_view kLoadOrder[] = {
    "stageData",
    "operationsDictionary",
    "achievementsDictionary",
    "skinsUpper",
    "skinsLower",
    "skinsUniform",
    "partUpgradeLevels",
    "analyticsStageAttemptCount",
    "sectorIsVisited",
    "sectorMasteryReward",
    "optimalNextStageIndex",
    "gunsOwned",
    "challengeStageStatus",
    "skinUpperIndexes",
    "skinLowerIndexes",
    "isSkinUpperColor",
    "skinUpperColorIndex",
    "isSkinLowerColor",
    "skinLowerColorIndex",
    "qualitySetting",
    "totalPlayTime",
    "lastPlayedTimestamp",
    "lastAdShownTimestamp",
    "masterProgressionEventCounterFirst15",
    "masterProgressionEventCounterAfter15",
    "gunNum",
    "starTotal",
    "repeatLevelAttempts",
    "lastPlayedLevel",
    "stageIndex",
    "bonusStageIndex",
    "isMusicCanBePlayed",
    "isAudioCanBePlayed",
    "isLeftHanded",
    "sensitivityModifier",
    "invertXAxis",
    "invertYAxis",
    "isDailyRewardsActive",
    "isEnduranceFirstPlay",
    "lastEndurancePlayedTimestamp",
    "tut_soldier_bot",
    "tut_first_play",
    "tut_usp_boss1",
    "tut_usp_boss2",
    "tut_usp_gunboss1",
    "tut_gunNav",
    "tut_skin",
    "tut_gunUpgradeUnlocked",
    "tut_gunVariant",
    "tut_endurance",
    "tut_endurance_secondTime",
    "tut_buyVariant",
    "tut_challenges",
    "tut_gauntlet",
    "tut_packages",
    "tut_operations",
    "tut_first_operations",
    "tut_boost",
    "tut_bonusStage",
    "tut_energyGift",
    "tut_achievements",
    "tut_appStoreReview_attempt1",
    "tut_appStoreReview_attempt2",
    "tut_daily_rewards",
    "isVibrateOn",
    "noti_daily_reward",
    "noti_daily_content",
    "noti_energy_full",
    "money",
    "gold",
    "shards",
    "money_cumulative",
    "gold_cumulative",
    "shards_cumulative",
    "token",
    "energy",
    "energyIncreaseTimestamp",
    "isExpansionPack_Commando",
    "ENERGY_MAX",
    "boost_time_remaining",
    "boostIncreaseTimestamp",
    "BOOST_MAX_TIME",
    "energyForAdTimestamp",
    "energyForCashTimestamp",
    "freeShardTimestamp",
    "freeMoneyTimestamp",
    "freeGoldTimestamp",
    "firstLoginTimestamp",
    "isMoneyCollected_Instagram",
    "isMoneyCollected_Quillane",
    "isMoneyCollected_Dravik",
    "skinGlovesIndex",
    "skinClothesIndex",
    "isSkinGlovesColor",
    "skinGlovesColorIndex",
    "isSkinClothesColor",
    "skinClothesColorIndex",
    "rewardedAdsViewed",
    "rewardedAdsOffered",
    "proTipIndex",
    "analyticOneTimeEvents",
    "bonusProgress",
    "isAllDailiesCollected",
    "isGauntletCompleted_ALPHA",
    "isGauntletCompleted_BRAVO",
    "isChallengePlayedBefore",
    "lastChallengeIndex",
    "lastChallengePlayedTimestamp",
};

// Searches the table from the front for each key, which is cheap enough because LoadSteps keeps
// the result. The reference points into static storage, so its address can be kept.
const SaveField& FieldNamed(std::string_view key) {
  for (const SaveField& field : kSaveFields)
    if (field.key == key) return field;
  return kSaveFields[0];  // unreachable: a test holds every key of the load order to a field
}

}  // namespace

// The span views the constant table itself, so it stays valid for the whole run and nothing is
// copied.
std::span<const SaveField> SaveFields() { return kSaveFields; }

std::span<const SaveField* const> LoadSteps() {
  // Built on the first call and kept. It has to be static because the returned span points into
  // this array.
  static const auto steps = [] {
    std::array<const SaveField*, std::size(kLoadOrder)> ordered{};
    // Turns each key into a pointer to its table entry. The first key, "stageData", gives
    // ordered[0] = &kSaveFields[13], so the load begins there although the file order begins with
    // qualitySetting.
    for (size_t i = 0; i < ordered.size(); ++i) ordered[i] = &FieldNamed(kLoadOrder[i]);
    return ordered;
  }();
  return steps;
}

}  // namespace game

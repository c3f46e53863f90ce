// Sector mastery: the test over a sector's stars, the prompt that pays the sector's gold once, and the
// stage map's mastery, remaining-reward and variant-lock widgets.
#include "game/economy/sector_mastery.h"

#include <string_view>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/core/global_var.h"
#include "game/data/stage_orders.h"
#include "game/economy/top_bar.h"

namespace game {

namespace {

using engine::Handle;
using engine::Object;

constexpr std::string_view kHighlightOpen = "<color=#F9DD84>";
constexpr std::string_view kHighlightClose = "</color>";
constexpr engine::Color kStarTint{1.0f, 199.0f / 255.0f, 1.0f / 255.0f, 1.0f};
// About 0.05, so a star above the required tier stays faintly visible instead of vanishing.
constexpr float kFaintStarAlpha = 13.0f / 255.0f;
constexpr int kTopTier = 3;

// A handle that resolves to nothing is skipped, so a widget with an unset scene field still
// updates its other parts.
void SetActive(const Handle<Object>& o, bool active) {
  if (Object* object = o.Get()) object->SetActive(active);
}

void SetText(const Handle<engine::Text>& t, std::string text) {
  if (engine::Text* label = t.Get()) label->text = std::move(text);
}

// The lookups of stages, records and rewards are keyed by this gun, so their results follow
// globalVar.gunNum. The index is not checked here: gunNum must be a valid position in guns.
std::string_view CurrentGunKey() { return globalVar.guns[size_t(globalVar.gunNum)]; }

}  // namespace

// Builds the text left to right, putting a comma wherever the digits still to come form whole
// groups of three. For 1234567 that is before index 1 (six left) and index 4 (three left), giving
// "1,234,567"; -1500 gives "-1,500".
std::string GroupedOrEmpty(int value) {
  if (value == 0) return "";
  // Widened to 64 bits before the sign is flipped, because the lowest int has no positive
  // counterpart in int.
  const std::string digits = std::to_string(value < 0 ? -int64_t(value) : int64_t(value));
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // Without the test on i, a number such as 123456 would start with a comma, since six digits
    // remain at index 0.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return value < 0 ? "-" + out : out;
}

// ---- SectorMasteryManager ----

std::vector<std::string> SectorMasteryManager::GetSectorStages(int sectorIndex) {
  std::vector<std::string> keys;
  const GunCampaign* campaign = FindCampaign(CurrentGunKey());
  if (!campaign || sectorIndex < 0 || sectorIndex >= int(campaign->sectorOrder.size())) return keys;
  // Stage keys are looked up by position in the whole campaign, so the sector's own stages begin
  // at this offset and run for the count held in sectorOrder.
  const int first = SectorFirstPosition(*campaign, sectorIndex);
  for (int i = 0; i < campaign->sectorOrder[size_t(sectorIndex)]; ++i) {
    // A position without a key is left out, so the list can be shorter than the sector's count.
    const std::string_view key = StageKeyAt(campaign->gun, first + i);
    if (!key.empty()) keys.emplace_back(key);
  }
  return keys;
}

std::vector<StageData> SectorMasteryManager::GetStagesData(const std::vector<std::string>& stages) {
  std::vector<StageData> records;
  records.reserve(stages.size());
  // A gun with no table yet is not an error: each requested stage then gets a default record, and
  // the result keeps the length of the input.
  const auto* table = globalVar.stageData.Find(CurrentGunKey());
  for (const std::string& key : stages) {
    const StageData* sd = table ? table->Find(key) : nullptr;
    records.push_back(sd ? *sd : StageData{});
  }
  return records;
}

// The game:: qualifier is required. Unqualified, the name would find this member first and the
// call would recurse without end.
bool SectorMasteryManager::IsStageMastered(const StageData& sd) { return game::IsStageMastered(sd); }

// Returns 0 for a missing row, an index out of range and a reward already collected alike, so
// callers can't tell these apart.
int SectorMasteryManager::SectorReward(int sectorIndex) {
  const auto* rewards = globalVar.sectorMasteryReward.Find(CurrentGunKey());
  if (!rewards || sectorIndex < 0 || sectorIndex >= int(rewards->size())) return 0;
  return (*rewards)[size_t(sectorIndex)];
}

// Scans sectors from the lowest index and stops at the first match. With rewards 0, 50, 50 and
// only sector 1 unmastered, it skips sector 0 as paid, rejects 1 and reports sector 2 with 50. The
// gun number passed in is ignored in favour of the selected gun.
bool SectorMasteryManager::CheckIfASectorIsMasteredForGun(int /*gunNum*/, int& sectorNumber,
                                                          std::string& gunName, int& goldReward) {
  // The outputs are reset before any early return, so a false result never leaves old values
  // behind.
  sectorNumber = 0;
  gunName.clear();
  goldReward = 0;
  const GunCampaign* campaign = FindCampaign(CurrentGunKey());
  // Guns without a reward row (7 to 9) have nothing to collect.
  if (!campaign || !globalVar.sectorMasteryReward.Contains(CurrentGunKey())) return false;
  for (int sector = 0; sector < int(campaign->sectorOrder.size()); ++sector) {
    const int reward = SectorReward(sector);
    // The collect button writes 0 into the entry, so this is what keeps a paid sector from being
    // offered again.
    if (reward <= 0) continue;
    bool mastered = true;
    for (const StageData& sd : GetStagesData(GetSectorStages(sector)))
      mastered = mastered && IsStageMastered(sd);
    if (!mastered) continue;
    sectorNumber = sector;
    gunName = std::string(CurrentGunKey());
    goldReward = reward;
    return true;
  }
  return false;
}

// ---- SectorMasteryPrompt ----

void SectorMasteryPrompt::ShowMasteryPrompt(int index, std::string name, int gold) {
  engine::Log("show here");
  // Kept zero-based because the collect button uses it to index the reward row; only the label
  // adds one, so index 2 reads "Sector 3".
  sectorIndex = index;
  gunName = std::move(name);
  goldReward = gold;
  // Collecting clears this flag, so each new showing has to set it again.
  isButtonInteractable = true;
  SetActive(go_prompt, true);
  SetText(txt_gun, "Mastered " + gunName);
  SetText(txt_sector, "Sector " + std::to_string(sectorIndex + 1));
  SetText(txt_amount, std::to_string(goldReward));
}

void SectorMasteryPrompt::Button_CollectSectorMasteryReward() {
  if (isButtonInteractable) {
    // Cleared before the payment is tried, so the prompt stays spent until it is next shown, even
    // when no reward entry is found.
    isButtonInteractable = false;
    auto* rewards = globalVar.sectorMasteryReward.Find(CurrentGunKey());
    // The entry must be zeroed before AddGold, because the save happens in that call; in the other
    // order the saved data would still offer the reward.
    if (rewards && sectorIndex >= 0 && sectorIndex < int(rewards->size())) {
      (*rewards)[size_t(sectorIndex)] = 0;
      TopBar::Instance()->AddGold(goldReward);  // saves the zeroed entry with the gold
    } else {
      engine::LogError(
          "The mastery prompt names a sector without a reward entry; show it only from "
          "SectorMasteryManager::CheckIfASectorIsMasteredForGun");
    }
  }
  HideMasteryPrompt();
}

void SectorMasteryPrompt::HideMasteryPrompt() { SetActive(go_prompt, false); }

// ---- stage map widgets ----

void SectorMastery::UpdateSectorMastery(int stageCount, int masteredCount, int index) {
  sectorIndex = index;
  // The opening sector of the first gun never shows the intel object, mastered or not.
  const bool firstOfFirstGun = globalVar.gunNum == 0 && sectorIndex == 0;
  SetActive(go_intel, masteredCount != stageCount && !firstOfFirstGun);
  const std::string mastered = std::to_string(masteredCount), count = std::to_string(stageCount);
  // A finished sector is highlighted whole, as in "8/8"; otherwise only the mastered count is, so
  // in "3/8" just the 3 takes the colour.
  if (masteredCount == stageCount)
    SetText(txt_progress,
            std::string(kHighlightOpen) + mastered + "/" + count + std::string(kHighlightClose));
  else
    SetText(txt_progress,
            std::string(kHighlightOpen) + mastered + std::string(kHighlightClose) + "/" + count);
  SetText(txt_rewardAmount, std::to_string(SectorMasteryManager::SectorReward(sectorIndex)));
}

void SectorRemainingRewards::UpdateSectorRemainingRewards(int cash, int gold, int skins) {
  // All five objects are switched off first, so nothing from an earlier update stays visible. Then
  // each positive amount shows its own object, and the mastered badge appears only when all three
  // amounts are zero or less.
  for (const Handle<Object>* o : {&go_rewards, &go_mastered, &go_gold, &go_cash, &go_skins})
    SetActive(*o, false);
  SetActive(go_cash, cash > 0);
  SetText(txt_cash, GroupedOrEmpty(cash));
  SetActive(go_gold, gold > 0);
  SetText(txt_gold, GroupedOrEmpty(gold));
  SetActive(go_skins, skins > 0);
  SetText(txt_skins, GroupedOrEmpty(skins));
  const bool any = cash > 0 || gold > 0 || skins > 0;
  SetActive(go_rewards, any);
  SetActive(go_mastered, !any);
}

// The tier in the name counts from zero: gun 4 at tier 3 gives "GUI_2/gui_Store_4_2".
std::string SectorLockVariants::BadgeSpriteName(int gunNum, int variantLevelRequired) {
  return "GUI_2/gui_Store_" + std::to_string(gunNum) + "_" + std::to_string(variantLevelRequired - 1);
}

void SectorLockVariants::SetVariantLockout(int n) {
  SetText(txt_requirement, "This sector requires tier " + std::to_string(n) + " " +
                               std::string(globalVar.gunNames[size_t(globalVar.gunNum)]));
  if (engine::Image* star = img_star3.Get()) {
    // The full tint comes first and the alpha is then set for either case, so a star dimmed for
    // tier 2 is opaque again at tier 3.
    star->color = kStarTint;
    star->color.a = n < kTopTier ? kFaintStarAlpha : 1.0f;
  }
  // A tier without its own badge picture keeps the one the scene gives.
  if (engine::Image* badge = img_badge.Get())
    if (auto sprite = engine::Resources::TryLoad<engine::Sprite>(BadgeSpriteName(globalVar.gunNum, n)))
      badge->sprite = sprite;
}

}  // namespace game

// Progress figures of each gun, the progress circles, the progress screen and the gun stands' keycards.
#include "game/economy/progress_displays.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "engine/base/log.h"
#include "engine/platform/services.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/global_var.h"
#include "game/data/gun_prices.h"
#include "game/data/stage_orders.h"
#include "game/economy/message_center.h"

namespace game {

namespace {

using engine::Handle;
using engine::Object;
using P = PartUpgradeTypes;

// Sets the row width of kGunParts, so a gun listed with a different number of parts needs both
// changed together.
constexpr int kPartsShown = 5;
constexpr const char* kLockedGunIndex = "LOCKED";  // the progress screen's stage of a gun not yet open
// Must stay the last row number of kGunParts, because GetGunUpgrades uses it as the bound before
// it indexes that table.
constexpr int kVariantOnlyAbove = 8;               // guns past the mp5 show only their variant
// The five parts of each gun's levels text, by gun number 0 to 8; the variant follows.
constexpr std::array<std::array<P, kPartsShown>, 9> kGunParts = {{
    {P::BULLET, P::MAGAZINE, P::BARREL, P::TRIGGER, P::COMPONENTS},  // usp
    {P::BULLET, P::SHOTNUM, P::STOCK, P::MAGAZINE, P::COMPONENTS},   // m590
    {P::BULLET, P::MAGAZINE, P::BARREL, P::TRIGGER, P::COMPONENTS},  // micro
    {P::BULLET, P::MAGAZINE, P::STOCK, P::BARREL, P::COMPONENTS},    // hunter
    {P::BULLET, P::MAGAZINE, P::STOCK, P::TRIGGER, P::COMPONENTS},   // glock
    {P::BULLET, P::MAGAZINE, P::BARREL, P::STOCK, P::COMPONENTS},    // m4
    {P::BULLET, P::MAGAZINE, P::BARREL, P::STOCK, P::COMPONENTS},    // cx9
    {P::BULLET, P::MAGAZINE, P::STOCK, P::TRIGGER, P::COMPONENTS},   // m14
    {P::BULLET, P::MAGAZINE, P::STOCK, P::ACTION, P::COMPONENTS},    // mp5
}};
// The summary's name of each gun, 0 to 8, and the spelling of its level line.
constexpr std::array<const char*, 9> kSummaryNames = {"USP", "M590", "MICRO", "HUNTER", "GLOCK",
                                                      "M4",  "CX9",  "M14",   "MP5"};
// Differs from kSummaryNames in the last entry alone: the copied summary reads "MP5 Stage" but
// "Mp5 Level". Merging the two tables would change that text.
constexpr std::array<const char*, 9> kLevelNames = {"USP", "M590", "MICRO", "HUNTER", "GLOCK",
                                                    "M4",  "CX9",  "M14",   "Mp5"};

// A handle that resolves to nothing is skipped, so a screen may leave a text field unset and still
// fill the others.
void SetText(const Handle<engine::Text>& t, std::string text) {
  if (engine::Text* label = t.Get()) label->text = std::move(text);
}

void SetActive(const Handle<Object>& o, bool active) {
  if (Object* object = o.Get()) object->SetActive(active);
}

// Reads the unsaved levels, so the figures follow the levels in play and not the last save. An
// unknown part kind or a gun number outside the list counts as level 0.
int WorkingLevel(P kind, int gun) {
  const auto* levels = globalVar.partUpgradeLevelsUnsaved.Find(kind);
  return levels && gun >= 0 && gun < int(levels->size()) ? (*levels)[size_t(gun)] : 0;
}

// Gives a pointer into globalVar's own table, not a copy, and null for a gun without stages. Each
// caller tests for null before it loops.
const OrderedMap<std::string, StageData>* StagesOf(const std::string& gunName) {
  return globalVar.stageData.Find(gunName);
}

}  // namespace

// ---- ProgressTrackingHelpers ----

int ProgressTrackingHelpers::GetGunProgress(int gunIndex) {
  // A number out of range gives the same -1 as a gun whose stages are all locked, so callers need
  // only one test for "nothing to show".
  if (gunIndex < 0 || gunIndex >= kGunCount) return -1;
  const std::string key(globalVar.guns[size_t(gunIndex)]);
  // Two sources are joined here: the campaign gives the order of the stages, and the stage table
  // gives the access state of each one.
  const GunCampaign* campaign = FindCampaign(key);
  const auto* stages = StagesOf(key);
  int index = -1;
  if (!campaign || !stages) return index;
  // Written as i + 1 < size because size() is unsigned: size() - 1 on an empty order would wrap to
  // a huge bound. With five stages it visits the first four.
  for (size_t i = 0; i + 1 < campaign->stageOrder.size(); ++i) {
    const StageData* sd = stages->Find(std::string(campaign->stageOrder[i]));
    // Starts from -1, so three open stages give 2. Stages are counted wherever they stand; the
    // loop does not stop at the first locked one. A stage missing from the table counts as locked.
    if (sd && sd->stageAccess != StageAccess::LOCKED) ++index;
  }
  return index;
}

// Levels are stored from 0 and shown from 1: parts at 0, 2, 1, 0, 3 with the variant at 1 give "1
// 3 2 1 4 2". A gun number without a row in kGunParts yields the variant's figure alone.
std::string ProgressTrackingHelpers::GetGunUpgrades(int gunIndex) {
  std::string text;
  if (gunIndex >= 0 && gunIndex <= kVariantOnlyAbove)
    for (P kind : kGunParts[size_t(gunIndex)]) text += std::to_string(WorkingLevel(kind, gunIndex) + 1) + " ";
  return text + std::to_string(WorkingLevel(P::VARIANT, gunIndex) + 1);
}

void ProgressTrackingHelpers::GetCurrencyRewardsRemainingForGun(const std::string& gunName, int& cashEarned,
                                                                int& cashRemaining, int& goldEarned,
                                                                int& goldRemaining) {
  // Cleared before the lookup, so a gun without stages reports zeros and not whatever the caller's
  // variables held.
  cashEarned = cashRemaining = goldEarned = goldRemaining = 0;
  const auto* stages = StagesOf(gunName);
  if (!stages) return;
  for (const auto& [key, sd] : *stages) {
    if (!sd.stageReward) continue;
    const StageReward& r = *sd.stageReward;
    // The slot order matters: slot k is the reward for the k-th star, which is how the loop below
    // decides whether it has been earned.
    const std::array<std::pair<RewardType, int>, 3> slots = {
        {{r.rewardType1, r.value1}, {r.rewardType2, r.value2}, {r.rewardType3, r.value3}}};
    for (int k = 1; k <= 3; ++k) {
      const auto [type, value] = slots[size_t(k - 1)];
      // With two stars, slots 1 and 2 go to the earned sums and slot 3 to the remaining ones.
      // Earned plus remaining is therefore the gun's full total, which GunProgression relies on.
      const bool earned = sd.starCount >= k;
      // The conditional picks which of the two variables is added to. Reward types other than
      // money and gold fall through both tests and are left out of the sums.
      if (type == RewardType::MONEY) (earned ? cashEarned : cashRemaining) += value;
      if (type == RewardType::GOLD) (earned ? goldEarned : goldRemaining) += value;
    }
  }
}

void ProgressTrackingHelpers::GetDummiesRemainingForGun(const std::string& gunName, int& dummiesKilled,
                                                        int& dummiesTotal) {
  dummiesKilled = dummiesTotal = 0;
  const auto* stages = StagesOf(gunName);
  if (!stages) return;
  for (const auto& [key, sd] : *stages) {
    // Dummies of other stage types enter neither sum, so the circle can fill without them.
    const bool counted = sd.stageType == StageType::BOSS || sd.stageType == StageType::HELL ||
                         sd.stageType == StageType::GAUNTLET || sd.stageType == StageType::SURVIVAL;
    if (!counted) continue;
    dummiesTotal += sd.dummiesInStage;
    // There is no count per dummy: the first star credits the stage's whole number. A stage of 12
    // dummies adds 0 without a star and 12 with one, two or three.
    if (sd.starCount >= 1) dummiesKilled += sd.dummiesInStage;
  }
}

// Stages of every type count here, unlike the dummy figures, which take four types only.
void ProgressTrackingHelpers::GetStagesMasteryDataForGun(const std::string& gunName, int& stagesMastered,
                                                         int& stagesTotal) {
  stagesMastered = stagesTotal = 0;
  const auto* stages = StagesOf(gunName);
  if (!stages) return;
  for (const auto& [key, sd] : *stages) {
    ++stagesTotal;
    if (IsStageMastered(sd)) ++stagesMastered;
  }
}

bool ProgressTrackingHelpers::IsAllGunsOwned() {
  int owned = 0;
  for (int32_t o : globalVar.gunsOwned) owned += o == 1 ? 1 : 0;
  return owned >= GlobalVar::GunListTotal;
}

void ProgressTrackingHelpers::GetNextGunProgressionTeaser(int& currGold, int& reqGold, std::string& gunName) {
  currGold = globalVar.gold;
  // Takes the first gap in gun order, not the cheapest gun: ownership 1, 1, 0, 1 stops at gun 2.
  // When no entry is 0, i ends at the list's size and the branch below clears the result.
  size_t i = 0;
  while (i < globalVar.gunsOwned.size() && globalVar.gunsOwned[i] != 0) ++i;
  if (int(i) < GlobalVar::GunListTotal) {
    gunName = std::string(globalVar.gunNames[i]);
    reqGold = globalPrice::price_gold_guns[i];
  } else {
    gunName.clear();
    reqGold = 0;
  }
}

float ProgressTrackingHelpers::Fill(int done, int total) {
  // The casts come before the division, since whole numbers would give 0 for 3 of 4 instead of
  // 0.75. The cap keeps the circle at full when done exceeds total.
  return total > 0 ? std::min(1.0f, float(done) / float(total)) : 0.0f;
}

std::string ProgressTrackingHelpers::KeycardList() {
  std::string list;
  for (int32_t level : globalVar.keycards) list += std::to_string(level) + ", ";
  return list;
}

std::string ProgressTrackingHelpers::PlayTimeSummary(double seconds) {
  // Fractions are cut off and negative times become 0: 3725.9 s is taken as 3725 and reads
  // "1:2:5".
  const int64_t whole = seconds > 0.0 ? int64_t(seconds) : 0;
  return fmt::format("{0}:{1}:{2}", whole / 3600, whole / 60 % 60, whole % 60);
}

std::string ProgressTrackingHelpers::PlayTimeClock(double seconds) {
  // The same cut-off as in PlayTimeSummary; only the zero padding differs, so 3725.9 s reads
  // "01:02:05" here.
  const int64_t whole = seconds > 0.0 ? int64_t(seconds) : 0;
  return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

// Writes static fields shared by the whole program. They are a snapshot that goes stale as soon as
// money, levels or play time change, until the next call.
void ProgressTrackingHelpers::SetCurrentProgress() {
  for (int gun = 0; gun < kSummaryGuns; ++gun) {
    indexes[size_t(gun)] = std::to_string(GetGunProgress(gun));
    upgrades[size_t(gun)] = GetGunUpgrades(gun);
  }
  current_cash = std::to_string(globalVar.money);
  current_gold = std::to_string(globalVar.gold);
  total_cash = std::to_string(globalVar.money_cumulative);
  total_gold = std::to_string(globalVar.gold_cumulative);
  keycards = KeycardList();
  play_time = PlayTimeSummary(globalVar.totalPlayTime);
}

std::string ProgressTrackingHelpers::GetCurrentProgressString() {
  // Must come first: the lines below read the shared texts, which are empty before the first call
  // and otherwise hold the figures of the previous one.
  SetCurrentProgress();
  std::string s;
  const auto line = [&s](std::string text) { s += text + "\n"; };
  line("USP Stage: " + indexes[0]);
  line("USP Level: " + upgrades[0]);
  // Kept out of the loop below because this gun's level line precedes its stage line, the reverse
  // of the other guns. Like them, it is left out while its progress is -1; only the USP lines are
  // unconditional.
  if (GetGunProgress(1) >= 0) {
    line("M590 Level: " + upgrades[1]);
    line("M590 Stage: " + indexes[1]);
  }
  for (int gun = 2; gun < kSummaryGuns; ++gun) {
    if (GetGunProgress(gun) < 0) continue;
    line(std::string(kSummaryNames[size_t(gun)]) + " Stage: " + indexes[size_t(gun)]);
    line(std::string(kLevelNames[size_t(gun)]) + " Level: " + upgrades[size_t(gun)]);
  }
  line("Current Cash: " + current_cash);
  line("Current Gold: " + current_gold);
  line("Cumulative Cash: " + total_cash);
  line("Cumulative Gold: " + total_gold);
  line("Keycards: " + keycards);
  line("Play Time: " + play_time);
  return s;
}

// ---- GunProgression ----

void GunProgression::OnEnable() { UpdateUI(false); }

void GunProgression::GetStatsForDisplay() {
  // Leaves the previous figures in place on a bad gun number. UpdateUI does not learn of it and
  // draws those figures again.
  if (GunNum < 0 || GunNum >= kGunCount) {
    engine::LogError("A progress display names gun " + std::to_string(GunNum) + "; guns run from 0 to 9");
    return;
  }
  const std::string key(globalVar.guns[size_t(GunNum)]);
  int cashRemaining = 0, goldRemaining = 0;
  ProgressTrackingHelpers::GetCurrencyRewardsRemainingForGun(key, cashEarned, cashRemaining, goldEarned,
                                                             goldRemaining);
  cashTotal = cashEarned + cashRemaining;
  goldTotal = goldEarned + goldRemaining;
  ProgressTrackingHelpers::GetDummiesRemainingForGun(key, soldierBotsKilled, soldierBotsTotal);
  ProgressTrackingHelpers::GetStagesMasteryDataForGun(key, stagesMastered, stagesTotal);
}

void GunProgression::UpdateUI(bool isUsingGlobalVarGunNum) {
  // The number is stored in the component, so a later OnEnable, which passes false, keeps showing
  // this gun.
  if (isUsingGlobalVarGunNum) GunNum = globalVar.gunNum;
  GetStatsForDisplay();
  const auto circle = [this](const Handle<engine::Image>& image, const Handle<engine::Text>& text, int done,
                             int total) {
    // Only the fill is capped at 1; the text shows the plain counts. After the three calls below,
    // perc holds the mastery share.
    perc = ProgressTrackingHelpers::Fill(done, total);
    if (engine::Image* i = image.Get()) i->fillAmount = perc;
    SetText(text, std::to_string(done) + " / " + std::to_string(total));
  };
  circle(_image_CircleGold, _text_Gold, goldEarned, goldTotal);
  circle(_image_CircleSoldierBots, _text_SoldierBots, soldierBotsKilled, soldierBotsTotal);
  circle(_image_CircleMaster, _text_Master, stagesMastered, stagesTotal);
}

// ---- MenuCurrentProgress ----

void MenuCurrentProgress::OnEnable() { SetCurrentProgress(); }

// Reads globalVar and the helper functions directly and leaves the shared summary texts alone, so
// it does not depend on a summary having been built.
void MenuCurrentProgress::SetCurrentProgress() {
  for (int gun = 0; gun < ProgressTrackingHelpers::kSummaryGuns; ++gun) {
    // A gun whose first stage is still locked has no stage to show; its index (-1) says nothing to a player.
    const int index = ProgressTrackingHelpers::GetGunProgress(gun);
    SetText(indexTexts[size_t(gun)], index < 0 ? std::string(kLockedGunIndex) : std::to_string(index));
    SetText(upgradeTexts[size_t(gun)], ProgressTrackingHelpers::GetGunUpgrades(gun));
  }
  SetText(current_cash, std::to_string(globalVar.money));
  SetText(current_gold, std::to_string(globalVar.gold));
  SetText(total_cash, std::to_string(globalVar.money_cumulative));
  SetText(total_gold, std::to_string(globalVar.gold_cumulative));
  SetText(keycards, ProgressTrackingHelpers::KeycardList());
  // Total hours: a player with more than a day of play sees it, not the hours past the last whole day.
  SetText(play_time, ProgressTrackingHelpers::PlayTimeClock(globalVar.totalPlayTime));
}

void MenuCurrentProgress::CopyToClipboard() {
  // The summary is computed anew at the press, so it can be ahead of the figures drawn when the
  // screen was enabled.
  engine::Engine::Get().Services().SetClipboard(ProgressTrackingHelpers::GetCurrentProgressString());
  MessageCenter::Instance()->MessageSimple("Copied to clipboard!");
}

// ---- Keycards ----

Handle<Object> Keycards::Card(int level) const {
  // Levels outside 1 to 3 give an empty handle, so callers test the result before using the card.
  switch (level) {
    case 1:
      return keycard_Basic1;
    case 2:
      return keycard_Advanced2;
    case 3:
      return keycard_All3;
    default:
      return {};
  }
}

engine::Vec3 Keycards::StartOf(int level) const {
  // Any level other than 1 or 2 falls to the third position, so call this only once Card has found
  // a card for the level.
  return level == 1 ? pos_Keycard1 : level == 2 ? pos_Keycard2 : pos_Keycard3;
}

void Keycards::OnStart() {
  // Lets the loop store each position by level number. This has to happen before UnlockKeycard,
  // which lifts a card and drops it back to the stored place.
  engine::Vec3* starts[] = {&pos_Keycard1, &pos_Keycard2, &pos_Keycard3};
  for (int level = 1; level <= 3; ++level) {
    Object* card = Card(level).Get();
    if (!card) continue;
    *starts[level - 1] = card->GetTransform().LocalPosition();
    card->SetActive(false);
    std::vector<engine::MeshRenderer*> renderers;
    card->GetComponentsInChildren(renderers, true);
    // A tint over each part's own paint, so that the cards keep their colours apart.
    for (engine::MeshRenderer* r : renderers) {
      const engine::Color paint = r->GetColor();
      // Multiplies channel by channel: with the default grey of about 0.59, a red of 1.0 becomes
      // 0.59 and one of 0.5 becomes 0.29. The default alpha of 1 leaves transparency unchanged.
      r->SetColor({paint.r * color.r, paint.g * color.g, paint.b * color.b, paint.a * color.a});
    }
  }
  const int shown =
      GunNum >= 0 && GunNum < int(globalVar.keycards.size()) ? globalVar.keycards[size_t(GunNum)] : 0;
  // Cards add up: level 2 shows the basic and the advanced card. A level of 0 or above 3 shows
  // none, as does a gun number outside the list.
  if (shown >= 1 && shown <= 3)
    for (int level = 1; level <= shown; ++level) SetActive(Card(level), true);
}

// The steps share one clock: the card appears and starts to fall at 0.25 s, lands at 1.25 s, and
// the popup follows at 1.5 s. Changing one delay means checking the others.
void Keycards::UnlockKeycard() {
  engine::Log(fmt::format("pos_Keycard1: ({}, {}, {})", pos_Keycard1.x, pos_Keycard1.y, pos_Keycard1.z));
  const int n = globalVar.NewKeycardNum;
  if (Object* card = Card(n).Get()) {
    // Hidden first because the card is moved to its raised position at once, while the fall waits
    // for kShowDelay; otherwise it would hang in the air until then.
    card->SetActive(false);
    if (n == 1) Invoke<&Keycards::ShowKeycard1>("ShowKeycard1", kShowDelay);
    if (n == 2) Invoke<&Keycards::ShowKeycard2>("ShowKeycard2", kShowDelay);
    if (n == 3) Invoke<&Keycards::ShowKeycard3>("ShowKeycard3", kShowDelay);
    engine::Transform& t = card->GetTransform();
    const engine::Vec3 start = StartOf(n);
    // Measured from the stored position, not the current one, so a second unlock during a fall
    // does not raise the card further.
    t.SetLocalPosition(start + engine::Vec3(0.0f, kDropHeight, 0.0f));
    const std::string id = "Keycard" + std::to_string(n) + "Drop";
    // Ends a drop of the same card that is still running, so two tweens never pull at one
    // position. The id contains the level, so drops of other cards go on.
    engine::Tween::Kill(id);
    engine::Tween::LocalMove(t, start, kDropSeconds)
        .SetDelay(kShowDelay)
        .SetEase(engine::Ease::OutBounce)
        .SetId(id)
        .SetOwner(*card);
  }
  // Stands outside the card test, so the popup comes even when the number has no card on this
  // stand.
  Invoke<&Keycards::ShowMessageCenter>("ShowMessageCenter", kMessageDelay);
}

// Only switches the card off; its position and any running drop are untouched. A level without a
// card changes nothing.
void Keycards::HideKeycardForUnlockSequence(int keycardValue) { SetActive(Card(keycardValue), false); }

void Keycards::ShowKeycard1() { SetActive(keycard_Basic1, true); }
void Keycards::ShowKeycard2() { SetActive(keycard_Advanced2, true); }
void Keycards::ShowKeycard3() { SetActive(keycard_All3, true); }
void Keycards::ShowMessageCenter() { MessageCenter::Instance()->MessageKeycardUnlocked(); }

}  // namespace game

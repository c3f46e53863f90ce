// The stage map: which sector is shown, how each stage button looks, the reward panel, the gun-level
// warnings, sector navigation and the developer star tools.
#include "game/menus/menu_stages.h"

#include <fmt/format.h>

#include <array>
#include <numeric>

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/global_var.h"
#include "game/data/stage_orders.h"
#include "game/economy/global_operation_manager.h"
#include "game/economy/message_center.h"
#include "game/economy/sector_mastery.h"
#include "game/economy/top_bar.h"
#include "game/guns/gun_level.h"
#include "game/menus/menu_manager.h"
#include "game/services/audio_manager.h"

namespace game {

namespace {

using engine::Handle;
using engine::Object;

// Tween id of the map's slide: NavigateSector tags each slide with it and kills by it before
// starting the next.
constexpr const char* kStagesMovement = "stagesMovement";
constexpr const char* kNumberLabel = "TXT_NUMBER";  // the number child of the four stage icons
constexpr const char* kValueLabel = "TXT";          // the value child of the gold and cash panels
// A stage counts stars from 0, through 1 for a first pass, up to this value. Stages that are not
// NORMAL have no separate step for mastery, so the developer tools put them straight at 3.
constexpr int kMasteredStars = 3;
// On the first gun, these stages' selected buttons show no reward marks: the opening tutorials.
constexpr std::array<std::string_view, 4> kUnmarkedOpeningStages = {"j15", "j23", "s50", "s52"};

// An empty or dead handle is skipped silently, so a scene may leave optional objects unset and the
// drawing code needs no tests of its own.
void SetActive(const Handle<Object>& o, bool active) {
  if (Object* object = o.Get()) object->SetActive(active);
}

void SetText(const Handle<engine::Text>& t, std::string text) {
  if (engine::Text* label = t.Get()) label->text = std::move(text);
}

// The key into stageData, sectorIsVisited and the campaigns. gunNum is not checked here, so it
// must already be a valid index into guns.
std::string_view CurrentGunKey() { return globalVar.guns[size_t(globalVar.gunNum)]; }

// The four icons of one look.
struct LookIcons {
  // These are pointers to members, not handles: one constant table serves every button, and
  // `this->*field` picks the handle of the button being drawn.
  Handle<Object> StageButtonBravo::*plain;
  Handle<Object> StageButtonBravo::*selected;
  Handle<Object> StageButtonBravo::*locked;
  Handle<Object> StageButtonBravo::*master;
};

using B = StageButtonBravo;
constexpr LookIcons kStageLook{&B::icon_Stage, &B::icon_Stage_Selected, &B::icon_Stage_Locked,
                               &B::icon_Stage_Master};
constexpr LookIcons kPipLook{&B::icon_Pip, &B::icon_Pip_Selected, &B::icon_Pip_Locked, &B::icon_Pip_Master};
constexpr LookIcons kBossLook{&B::icon_Boss, &B::icon_Boss_Selected, &B::icon_Boss_Locked,
                              &B::icon_Boss_Master};
constexpr LookIcons kGunBossLook{&B::icon_GunBoss, &B::icon_GunBoss_Selected, &B::icon_GunBoss_Locked,
                                 &B::icon_GunBoss_Master};
constexpr LookIcons kHellLook{&B::icon_Hell, &B::icon_Hell_Selected, &B::icon_Hell_Locked,
                              &B::icon_Hell_Master};
constexpr LookIcons kGauntletLook{&B::icon_Gauntlet, &B::icon_Gauntlet_Selected, &B::icon_Gauntlet_Locked,
                                  &B::icon_Gauntlet_Master};
constexpr LookIcons kSurvivalLook{&B::icon_Survival, &B::icon_Survival_Selected, &B::icon_Survival_Locked,
                                  &B::icon_Survival_Master};
// AllMarks walks this table to hide a button's icons before a redraw. A look left out of it would
// keep its old icon visible beside the new one.
constexpr std::array<const LookIcons*, 7> kLooks = {&kStageLook, &kPipLook,      &kBossLook,    &kGunBossLook,
                                                    &kHellLook,  &kGauntletLook, &kSurvivalLook};

// The look of a stage; BONUS and ZEN stages have none.
const LookIcons* LookOf(const StageData& sd) {
  // The result points at one of the constant tables above. Code that takes it must allow for null
  // unless the stage type already rules out BONUS and ZEN.
  switch (sd.stageType) {
    case StageType::NORMAL:
      return sd.stageTarget == StageTarget::PIP ? &kPipLook : &kStageLook;
    case StageType::BOSS:
      return &kBossLook;
    case StageType::GUN_BOSS:
      return &kGunBossLook;
    case StageType::HELL:
      return &kHellLook;
    case StageType::GAUNTLET:
      return &kGauntletLook;
    case StageType::SURVIVAL:
      return &kSurvivalLook;
    case StageType::BONUS:
    case StageType::ZEN:
      break;
  }
  return nullptr;
}

// A stage without a reward yields a default StageReward, so callers can read the types and values
// without testing the optional.
StageReward RewardOf(const StageData& sd) { return sd.stageReward.value_or(StageReward{}); }

// Grouped thousands ("#,#"): 0 is the empty text.
std::string Grouped(int value) {
  // The empty text for 0 carries over to MoneyText, which then gives a bare "$".
  if (value == 0) return "";
  std::string digits = std::to_string(value < 0 ? -value : value);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits still to come are a multiple of three. For 12345 that is at
    // i = 2, with three left, giving "12,345". The test i > 0 keeps 123456 from starting with a
    // comma, since all six digits are left at i = 0.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return value < 0 ? "-" + out : out;
}

}  // namespace

// Adds what one stage can still pay to the running totals. Take a NORMAL stage off the pip target
// with 100 cash in slot 1 and 200 in slot 3: at 0 stars it adds 300 cash and one skin shard, at 1
// star 200 and one shard, at 3 stars nothing.
void RewardsLeft::Add(const StageData& sd) {
  if (!sd.stageReward) return;
  const StageReward& r = *sd.stageReward;
  if (sd.stageType != StageType::NORMAL) {
    // Outside the NORMAL type the whole reward goes with the first star, so a single star leaves
    // nothing to count. Before that, all three slots are summed by type.
    if (sd.starCount > 0) return;
    for (auto [kind, value] : {std::pair{r.rewardType1, r.value1}, std::pair{r.rewardType2, r.value2},
                               std::pair{r.rewardType3, r.value3}}) {
      if (kind == RewardType::GOLD) gold += value;
      if (kind == RewardType::MONEY) cash += value;
    }
    return;
  }
  if (sd.starCount >= kMasteredStars) return;
  // The first mastery pays the third reward and, off the pip stages, a shard.
  if (r.rewardType3 == RewardType::MONEY) {
    cash += r.value3;
    if (sd.stageTarget != StageTarget::PIP) ++skins;
  }
  // The first-pass cash is open only while the stage has no star; from one star on, only the third
  // slot above still counts.
  if (sd.starCount <= 0 && r.rewardType1 == RewardType::MONEY) cash += r.value1;
}

// Of the two locks and the play button exactly one is shown, the variant lock taking precedence.
// The upgrade button goes with play, once its tutorial has unlocked it. An open sector is then
// marked as visited, so calling this has a lasting effect beyond the drawing.
void ShowSectorGate(const SectorGate& gate, bool variantLocked, bool allLocked, const std::string& gunKey,
                    int sectorIndex) {
  const bool open = !variantLocked && !allLocked;
  SetActive(gate.variantLock, variantLocked);
  SetActive(gate.normalLock, !variantLocked && allLocked);
  SetActive(gate.play, open);
  SetActive(gate.upgrade, open && globalVar.tut_gunUpgradeUnlocked);
  // A locked sector must not count as visited, or its new-sector effect would be used up before
  // the player can enter it.
  if (!open) return;
  auto* visited = globalVar.sectorIsVisited.Find(gunKey);
  // No visit list for the gun, an index outside it, or a sector seen before: each ends here. The
  // flag set below is what limits the effect to the first time the sector is drawn open.
  if (!visited || sectorIndex < 0 || sectorIndex >= int(visited->size()) || (*visited)[size_t(sectorIndex)])
    return;
  // The developer sector mode suppresses just the effect; the visit is still recorded.
  if (!globalVar.isDev_sectors)
    if (MessageCenter* mc = MessageCenter::Instance().Get()) mc->Juice_NewSector();
  (*visited)[size_t(sectorIndex)] = true;
}

// ---- StageButtonBravo ----

void StageButtonBravo::OnStart() {
  // An animator assigned in the scene is kept; otherwise the one on the button's own object is
  // used.
  if (!anim) anim = GetObject().GetComponent<engine::Animator>();
}

// Lists the 28 icons of the seven looks and the 10 extra marks. The pointers lead into this
// button's own fields, so the list must not outlive the button. A new mark belongs here too, or
// SetStageButton will not switch it off.
std::vector<Handle<Object>*> StageButtonBravo::AllMarks() {
  std::vector<Handle<Object>*> marks;
  for (const LookIcons* look : kLooks)
    for (auto field : {look->plain, look->selected, look->locked, look->master})
      marks.push_back(&(this->*field));
  for (auto* extra :
       {&icon_Gauntlet_Gun_Levels, &newBlink, &Reward_Pass, &Reward_Pass_Selected, &Reward_Master,
        &Reward_Master_Selected, &Reward_Pip, &Reward_Pip_Selected, &rewardBossMoney, &rewardBossGold})
    marks.push_back(extra);
  return marks;
}

// Draws from a blank state: everything is hidden first, then the icons that apply are shown, so it
// can be repeated after any change of data. stageIndex is the position in the gun's whole
// campaign, stageIconIndex the place within the sector shown.
void StageButtonBravo::SetStageButton(const StageData& sd, std::string_view stageString, int stageIndex,
                                      int stageIconIndex, bool /*isAccessCardLockoutSet*/) {
  for (Handle<Object>* mark : AllMarks()) SetActive(*mark, false);
  engine::Button* button = onPressButton.Get();
  if (button) {
    button->interactable = true;
    // Every redraw subscribes again at the end, so old handlers must go first, or one tap would
    // run setStage several times. A locked stage returns before that point: its button stays
    // interactable but has no handler.
    button->onClick.Clear();
  }
  // The number is written on the four standard icons whatever the look, and before the locked case
  // returns, because the locked icon carries it too. It counts through the campaign from 1:
  // stageIndex 14 shows as 15.
  for (auto field : {kStageLook.plain, kStageLook.selected, kStageLook.locked, kStageLook.master})
    if (Object* icon = (this->*field).Get())
      if (Object* number = icon->FindDescendant(kNumberLabel))
        if (auto* text = number->GetComponent<engine::Text>()) text->text = std::to_string(stageIndex + 1);

  const LookIcons* look = LookOf(sd);
  if (sd.stageAccess == StageAccess::LOCKED) {
    if (look) SetActive(this->*look->locked, true);
    return;
  }
  const MenuStages* map = menuStages.Get();
  // Selection is compared by place in the sector. NavigateSector sets the map's index to -1 in
  // sectors without a selection, which matches no button.
  const bool selected = map && stageIconIndex == map->selectedStageIconIndex;
  const int stars = sd.starCount;
  const StageReward reward = RewardOf(sd);
  // The branches for unselected stages use this, so a new stage stops blinking once it is
  // selected.
  auto blinkIfNew = [&] { SetActive(newBlink, sd.stageAccess == StageAccess::NEW); };

  switch (sd.stageType) {
    case StageType::NORMAL:
      if (sd.stageTarget == StageTarget::PIP) {
        if (selected) {
          SetActive(icon_Pip_Selected, true);
          // A passed pip stage that is selected keeps the selected icon but loses its reward mark.
          SetActive(Reward_Pip_Selected, stars == 0);
        } else if (stars >= 1) {
          SetActive(icon_Pip_Master, true);
        } else {
          SetActive(icon_Pip, true);
          SetActive(Reward_Pip, true);
          blinkIfNew();
        }
      } else {
        // All three conditions must hold: the first gun, the selected button, and a key from the
        // list. The same stage shows its marks again when another button is selected.
        const bool unmarked = globalVar.gunNum == 0 && selected &&
                              std::find(kUnmarkedOpeningStages.begin(), kUnmarkedOpeningStages.end(),
                                        stageString) != kUnmarkedOpeningStages.end();
        // Selection outranks mastery: a mastered stage under selection shows the selected icon
        // instead of the master one.
        if (!selected && stars >= kMasteredStars) {
          SetActive(icon_Stage_Master, true);
        } else {
          SetActive(selected ? icon_Stage_Selected : icon_Stage, true);
          if (!unmarked) {
            // The two marks exclude each other: with no star the pass reward is shown, with
            // exactly one star the mastery reward, and with three neither.
            SetActive(selected ? Reward_Pass_Selected : Reward_Pass, stars == 0);
            SetActive(selected ? Reward_Master_Selected : Reward_Master, stars == 1);
          }
          if (!selected) blinkIfNew();
        }
      }
      break;
    case StageType::BOSS:
    case StageType::HELL:
    case StageType::GUN_BOSS:
      // LookOf gives a table for each of these three types, so look can be used below without a
      // null test.
      if (selected) {
        SetActive(this->*look->selected, true);
      } else if (stars >= 1) {
        SetActive(this->*look->master, true);
      } else {
        SetActive(this->*look->plain, true);
        // The first slot alone decides which mark an unbeaten stage shows; slots 2 and 3 are not
        // consulted.
        if (reward.rewardType1 == RewardType::GOLD) SetActive(rewardBossGold, true);
        if (reward.rewardType1 == RewardType::MONEY) SetActive(rewardBossMoney, true);
      }
      break;
    case StageType::GAUNTLET:
      if (selected) {
        SetActive(icon_Gauntlet_Selected, true);
        // The gun-level mark goes with both the selected and the plain icon, and is dropped once
        // the gauntlet is beaten and not selected.
        SetActive(icon_Gauntlet_Gun_Levels, true);
      } else if (stars >= 1) {
        SetActive(icon_Gauntlet_Master, true);
      } else {
        SetActive(icon_Gauntlet, true);
        SetActive(icon_Gauntlet_Gun_Levels, true);
      }
      break;
    case StageType::SURVIVAL:
      SetActive(selected ? icon_Survival_Selected : stars >= 1 ? icon_Survival_Master : icon_Survival, true);
      break;
    case StageType::BONUS:
    // These types show no icon, yet they fall through to the subscription below, so an unlocked
    // one still answers a tap.
    case StageType::ZEN:
      break;
  }
  if (button) {
    // The handler holds its own copy of the stage record as it was at this drawing; a later change
    // of stars or access reaches it through the next redraw.
    button->onClick.Subscribe(this, [this, record = sd, stageIndex, stageIconIndex] {
      setStage(record, stageIndex, stageIconIndex);
    });
  }
}

// Answers a tap on an unlocked stage. The stage becomes the global current one first, then the map
// redraws its buttons, reward panel, warnings, title and sound, and finally the record is handed
// to the developer tools.
void StageButtonBravo::setStage(const StageData& sd, int stageIndex, int stageIconIndex) {
  engine::Log("set stage connected");
  globalVar.stageIndex = stageIndex;
  MenuStages* map = menuStages.Get();
  if (!map) {
    engine::LogError("A stage button without its map: set StageButtonBravo.menuStages in the menu scene");
    return;
  }
  map->SetIntelVisible(true);
  // Must precede SetStageButtons, which compares each button's place with this index to decide
  // which one looks selected.
  map->selectedStageIconIndex = stageIconIndex;
  map->SetStageButtons();
  map->SetRewardData(sd);
  map->SetGunLevelWarnings(sd);
  map->SetStageTitle(StageKeyAt(CurrentGunKey(), stageIndex));
  map->SetButtonSoundFX(sd);
  map->SetDevUnlockStageData(sd);
}

void StageButtonBravo::DeactivateButton() {
  if (engine::Animator* a = anim.Get()) a->Play("idle");
}

// ---- MenuStages: the sector shown ----

void MenuStages::OnDisable() { devUnlockStageData.reset(); }

std::vector<int> MenuStages::SectorSizes() const {
  const GunCampaign* campaign = FindCampaign(CurrentGunKey());
  // With no campaign the empty list makes SectorOfStage answer 0 and stops NavigateSector from
  // going forward.
  if (!campaign) return {};
  return {campaign->sectorOrder.begin(), campaign->sectorOrder.end()};
}

// Counts the sectors that end at or before position k. With sizes 10, 12 and 8 the running sums
// are 10, 22 and 30: k = 9 gives sector 0, k = 10 gives 1, and k = 30, past the end, counts 3 and
// is held to the last sector, 2. An empty list gives 0.
int MenuStages::SectorOfStage(const std::vector<int>& sectorSizes, int k) {
  int sector = 0, sum = 0;
  for (size_t s = 0; s < sectorSizes.size(); ++s) {
    sum += sectorSizes[s];
    if (sum <= k) ++sector;
  }
  const int last = std::max(0, int(sectorSizes.size()) - 1);
  return std::min(sector, last);
}

// Collects the keys of the sector at sectorIndex; a missing campaign or an index out of range
// leaves the default Sector. Callers treat first + i as the campaign position of keys[i], so the
// keys must stay in campaign order.
MenuStages::Sector MenuStages::ShownSector() const {
  Sector sector;
  const GunCampaign* campaign = FindCampaign(CurrentGunKey());
  if (!campaign || sectorIndex < 0 || sectorIndex >= int(campaign->sectorOrder.size())) return sector;
  sector.first = SectorFirstPosition(*campaign, sectorIndex);
  const int size = campaign->sectorOrder[size_t(sectorIndex)];
  for (int i = 0; i < size; ++i) {
    std::string_view key = StageKeyAt(campaign->gun, sector.first + i);
    if (!key.empty()) sector.keys.emplace_back(key);
  }
  return sector;
}

bool MenuStages::isStageInCurrentSector(std::string_view stageString) const {
  for (const std::string& key : ShownSector().keys)
    if (key == stageString) return true;
  return false;
}

// Returns the live record in globalVar, so a write through it changes the player's data. It is
// null when the gun has no stage data, the position has no key, or the key has no record.
StageData* MenuStages::CurrentStage() {
  auto* stages = globalVar.stageData.Find(CurrentGunKey());
  std::string_view key = StageKeyAt(CurrentGunKey(), globalVar.stageIndex);
  return stages && !key.empty() ? stages->Find(key) : nullptr;
}

// ---- opening and drawing ----

void MenuStages::InitializeMenu() {
  // Comes first because it sets sectorIndex and the selected icon, which SetSectorData then draws.
  SelectOptimalStage();
  SetSectorData();
}

void MenuStages::SelectOptimalStage() {
  // The next stage to play is kept per gun as a campaign position. With sectors of 10, 12 and 8
  // stages, position 12 leads to sector 1 and icon 12 - 10 = 2, while globalVar.stageIndex keeps
  // the full 12.
  const int k = globalVar.optimalNextStageIndex[size_t(globalVar.gunNum)];
  const std::vector<int> sizes = SectorSizes();
  sectorIndex = SectorOfStage(sizes, k);
  selectedStageIconIndex =
      k - std::accumulate(sizes.begin(), sizes.begin() + std::min<size_t>(sectorIndex, sizes.size()), 0);
  globalVar.stageIndex = k;
  if (k >= 0) SetStageTitle(StageKeyAt(CurrentGunKey(), k));
  // Without a record for the position, the reward panel and the warnings stay as they were.
  if (const StageData* sd = CurrentStage()) {
    SetRewardData(*sd);
    SetGunLevelWarnings(*sd);
  }
}

void MenuStages::ResetMenuStages() {
  ResetWarningInfo();
  ResetRewardInfo();
}

void MenuStages::SetSectorData() {
  SetText(txt_sector_title, fmt::format("Sector {}", sectorIndex + 1));
  SetStageButtons();
}

// The key is shown in developer mode only, for example "sc_" followed by the gun key and the stage
// key; otherwise the label's object is hidden and its text is left alone.
void MenuStages::SetStageTitle(std::string_view stageKey) {
  engine::Text* title = txt_stage_title.Get();
  if (!title) return;
  if (globalVar.isDeveloperMode) {
    title->GetObject().SetActive(true);
    title->text = fmt::format("sc_{}_{}", CurrentGunKey(), stageKey);
  } else {
    title->GetObject().SetActive(false);
  }
}

void MenuStages::SetIntelVisible(bool isVisible) { SetActive(intel, isVisible); }

// The one full redraw of the sector, run after a selection, a change of sector or a developer
// tool. It reads globalVar afresh and derives the locks, mastery count and remaining rewards in
// the same pass. Through ShowSectorGate it can also mark the sector as visited.
void MenuStages::SetStageButtons() {
  const std::string gunKey(CurrentGunKey());
  auto* stages = globalVar.stageData.Find(gunKey);
  const Sector sector = ShownSector();
  const int size = int(sector.keys.size());

  // The buttons, and whether every one drawn is locked.
  bool allLocked = true;
  for (int i = 0; i < int(stageIcons.size()) && i < size; ++i) {
    const StageData* sd = stages ? stages->Find(sector.keys[size_t(i)]) : nullptr;
    if (!sd) {
      engine::LogError(
          fmt::format("globalVar.stageData[\"{}\"] lacks the stage \"{}\"", gunKey, sector.keys[size_t(i)]));
      // A missing record does not count as unlocked, so a sector where no stage has one remains
      // locked. The button itself keeps its former look.
      continue;
    }
    if (sd->stageAccess != StageAccess::LOCKED) allLocked = false;
    if (Object* icon = stageIcons[size_t(i)].Get())
      if (auto* button = icon->GetComponent<StageButtonBravo>())
        button->SetStageButton(*sd, sector.keys[size_t(i)], sector.first + i, i, false);
  }

  // Mastery markers, and the surplus places hidden.
  int masteredCount = 0;
  // Runs over all ICON_COUNT places rather than the sector's size, so buttons and markers left
  // from a longer sector are hidden.
  for (int i = 0; i < ICON_COUNT; ++i) {
    const bool used = i < size;
    if (i < int(stageIcons.size())) SetActive(stageIcons[size_t(i)], used);
    engine::Image* marker =
        i < int(sectorMasteryIcons.size()) ? sectorMasteryIcons[size_t(i)].Get() : nullptr;
    const StageData* sd = used && stages ? stages->Find(sector.keys[size_t(i)]) : nullptr;
    const bool isMastered = sd && IsStageMastered(*sd);
    // Counted before the marker is tested, so a place without a marker image still adds to the
    // total.
    if (isMastered) ++masteredCount;
    if (!marker) continue;
    marker->GetObject().SetActive(used);
    if (used) marker->color = kMasteredTint.WithAlpha(isMastered ? 1.0f : kUnmasteredAlpha);
  }
  if (SectorMastery* row = sectorMastery.Get()) row->UpdateSectorMastery(size, masteredCount, sectorIndex);

  // The rewards still to earn in the sector.
  RewardsLeft left;
  for (const std::string& key : sector.keys)
    if (const StageData* sd = stages ? stages->Find(key) : nullptr) left.Add(*sd);
  if (SectorRemainingRewards* rewards = sectorRemainingRewards.Get())
    rewards->UpdateSectorRemainingRewards(left.cash, left.gold, left.skins);

  // The lock: all-locked, then variant-locked, which wins when both hold.
  const GunCampaign* campaign = FindCampaign(gunKey);
  // A sector without an entry in the lockout table requires level 0.
  const int required = campaign && sectorIndex < int(campaign->sectorVariantLockout.size())
                           ? campaign->sectorVariantLockout[size_t(sectorIndex)]
                           : 0;
  // Reaching the required level is enough: with 2 required, level 1 is locked and level 2 is open.
  const bool variantLocked = GunLevelChecks::GetCurrentGunVariantLevel() < required;
  ShowSectorGate({sectorLockVariant, sectorLockNormal, btn_Play, btn_Upgrade}, variantLocked, allLocked,
                 gunKey, sectorIndex);
  if (variantLocked)
    if (SectorLockVariants* notice = sectorLockVariants.Get()) notice->SetVariantLockout(required);

  // Navigation dots.
  const int sectorCount = campaign ? int(campaign->sectorOrder.size()) : 0;
  for (int i = 0; i < int(sectorDotNavs.size()); ++i) {
    engine::Image* dot = sectorDotNavs[size_t(i)].Get();
    if (!dot) continue;
    dot->GetObject().SetActive(i < sectorCount);
    dot->color = i == sectorIndex ? dotNavActiveColor : dotNavInactiveColor;
  }

  // Developer content.
  const bool dev = globalVar.isDeveloperMode && globalVar.isDev_sectors;
  SetActive(DEV_CONTENT, dev);
  if (dev) {
    if (engine::Image* tracker = dev_bonus_tracker.Get())
      tracker->fillAmount = globalVar.bonusProgress / kBonusFull;
    SetActive(dev_bonus_tracker_ready, globalVar.bonusProgress >= kBonusFull);
  }
}

// ---- reward panel and warnings ----

std::string MenuStages::MoneyText(int value) { return "$" + Grouped(value); }

// The base state for SetRewardData: the title on and every reward hidden. SetRewardData switches
// the title off again when nothing is left to earn.
void MenuStages::ResetRewardInfo() {
  SetActive(rewardTitle, true);
  for (auto* o : {&rewardStage, &reward_1, &reward_2, &reward_3, &rewardGold, &rewardMoney})
    SetActive(*o, false);
}

// A NORMAL stage shows three reward rows before its first star, two until it is mastered, then
// none. Other types show one amount, taken from the first slot, until their first star.
void MenuStages::SetRewardData(const StageData& sd) {
  ResetRewardInfo();
  if (sd.stageType == StageType::NORMAL) {
    SetActive(rewardStage, true);
    if (sd.starCount <= 0) {
      SetActive(reward_1, true);
      SetActive(reward_2, true);
      SetActive(reward_3, true);
    } else if (sd.starCount < kMasteredStars) {
      SetActive(reward_2, true);
      SetActive(reward_3, true);
    } else {
      SetActive(rewardTitle, false);
    }
    return;
  }
  if (sd.starCount >= 1) {
    SetActive(rewardTitle, false);
    return;
  }
  const StageReward reward = RewardOf(sd);
  auto showValue = [](const Handle<Object>& panel, std::string text) {
    Object* o = panel.Get();
    if (!o) return;
    o->SetActive(true);
    if (Object* label = o->FindDescendant(kValueLabel))
      if (auto* t = label->GetComponent<engine::Text>()) t->text = std::move(text);
  };
  // Gold is written plainly and cash grouped: 1500 appears as "1500" or as "$1,500".
  if (reward.rewardType1 == RewardType::GOLD) showValue(rewardGold, std::to_string(reward.value1));
  if (reward.rewardType1 == RewardType::MONEY) showValue(rewardMoney, MoneyText(reward.value1));
}

// Besides hiding the warnings it calls the hub's Set_GunInfo. It therefore has to run before the
// hub is given a warning or danger, as SetGunLevelWarnings does.
void MenuStages::ResetWarningInfo() {
  SetActive(warning_playButton, false);
  if (menuManager* hub = MenuManager.Get()) hub->Set_GunInfo();
  SetActive(warning_upgradeButton, false);
  SetActive(danger_upgradeButton, false);
}

// Compares the gun's level with the stage's recommendation for four types of unbeaten stage;
// NORMAL and GAUNTLET stages give no warning. Old warnings are cleared before any early return, so
// they can't linger from the stage selected before.
void MenuStages::SetGunLevelWarnings(const StageData& sd) {
  ResetWarningInfo();
  const bool warned = sd.stageType == StageType::BOSS || sd.stageType == StageType::HELL ||
                      sd.stageType == StageType::SURVIVAL || sd.stageType == StageType::GUN_BOSS;
  if (!warned || sd.starCount > 0) return;
  const int r = sd.gunLevelRecommendation;
  const int g = GunLevelChecks::GetCurrentGunLevel();
  if (g >= r) return;
  // Danger starts when the level is short by more than the gap. With a gap of 3, for instance, and
  // a recommended level of 10, levels 7 to 9 give the warning and 6 or lower the danger.
  const bool danger = g + menuManager::kDangerGap < r;
  engine::Log(danger ? "SET GUN LEVEL DANGER ----   GUN LEVEL < 3" : "SET GUN LEVEL WARNING ---- ");
  if (AudioManager* board = audioManager.Get()) board->Play_sfx_ui_message();
  SetActive(warning_playButton, true);
  if (menuManager* hub = MenuManager.Get()) danger ? hub->SetGunLevelDanger() : hub->SetGunLevelWarning();
  SetActive(danger ? danger_upgradeButton : warning_upgradeButton, true);
  SetText(danger ? danger_upgradeButton_Text : warning_upgradeButton_Text, std::to_string(r));
  SetText(danger ? danger_upgradePromptText : warning_upgradePromptText, std::to_string(r));
}

// GAUNTLET, SURVIVAL, BONUS and ZEN stages have no sound of their own here.
void MenuStages::SetButtonSoundFX(const StageData& sd) {
  AudioManager* board = audioManager.Get();
  if (!board) return;
  if (sd.stageType == StageType::NORMAL) board->Play_sfx_ui_trigger();
  if (sd.stageType == StageType::BOSS) board->Play_sfx_colt_hammer();
  if (sd.stageType == StageType::HELL || sd.stageType == StageType::GUN_BOSS)
    board->Play_sfx_blackhawk_hammer();
}

// ---- sector navigation ----

void MenuStages::NavigateSector(bool isNavigateNext) {
  // This is -1 without a campaign, so the test below refuses to go forward. At either end the
  // method returns before any sound, redraw or slide.
  const int last = int(SectorSizes().size()) - 1;
  AudioManager* board = audioManager.Get();
  float offset = 0.0f;
  if (isNavigateNext) {
    if (sectorIndex >= last) return;
    if (board) board->Play_sfx_gun_zoom1();
    offset = -kSlideOffset;
    ++sectorIndex;
  } else {
    if (sectorIndex <= 0) return;
    if (board) board->Play_sfx_gun_zoom2();
    offset = kSlideOffset;
    --sectorIndex;
  }
  ResetWarningInfo();
  const int k = globalVar.optimalNextStageIndex[size_t(globalVar.gunNum)];
  // Returning to the sector of the next stage to play selects that stage again. In other sectors
  // nothing is selected and the intel is hidden, while globalVar.stageIndex keeps its previous
  // value.
  if (sectorIndex == SectorOfStage(SectorSizes(), k)) {
    SelectOptimalStage();
    SetIntelVisible(true);
  } else {
    selectedStageIconIndex = -1;
    SetIntelVisible(false);
  }
  // Follows the branch above because the redraw needs the new selection as well as the new sector.
  SetSectorData();

  if (Object* slider = menuStages.Get()) {
    engine::Transform& t = slider->GetTransform();
    const engine::Vec3 p = t.Position();
    engine::Tween::Kill(kStagesMovement);
    t.SetPosition(p + engine::Vec3(offset, 0.0f, 0.0f));
    engine::Tween::Move(t, p, kSlideSeconds).SetEase(engine::Ease::OutSine).SetId(kStagesMovement);
  }
}

// ---- developer star tools ----

void MenuStages::Message(std::string_view text) {
  if (MessageCenter* mc = MessageCenter::Instance().Get()) mc->MessageSimple(text);
}

// Both amounts go through the top bar; if there is none, neither is added.
void MenuStages::Pay(int cash, int gold) {
  if (TopBar* bar = TopBar::Instance().Get()) {
    bar->AddMoney(cash);
    bar->AddGold(gold);
  }
}

// Works by campaign position, so the last stage of a sector opens the first of the next: after
// position 9 in a sector of 10 comes position 10.
void MenuStages::OpenNextStage(int stageIndex) {
  const std::string_view gunKey = CurrentGunKey();
  std::string_view next = StageKeyAt(gunKey, stageIndex + 1);
  auto* stages = globalVar.stageData.Find(gunKey);
  StageData* sd = stages && !next.empty() ? stages->Find(next) : nullptr;
  if (sd)
    sd->stageAccess = StageAccess::NEW;
  else
    Message("no more stages to unlock!");
}

// Gold and cash are only added to the caller's totals, which the caller pays out later. Gun cards
// and the next gun's first stage take effect at once.
void MenuStages::PayBossLikeReward(const StageData& sd, int& cash, int& gold) {
  const StageReward r = RewardOf(sd);
  const std::array<std::pair<RewardType, int>, 3> slots = {std::pair{r.rewardType1, r.value1},
                                                           std::pair{r.rewardType2, r.value2},
                                                           std::pair{r.rewardType3, r.value3}};
  int lastCard = -1, lastCardGun = -1;
  bool gunWon = false;
  for (auto [type, value] : slots) {
    if (type == RewardType::GOLD) gold += value;
    if (type == RewardType::MONEY) cash += value;
    if (type == RewardType::GUN) gunWon = true;
    // All card slots refer to the same r.gunNum, so if there are several, the last one's level
    // stays. A gun number outside keycards is ignored.
    if (type == RewardType::GUN_CARD && r.gunNum >= 0 && r.gunNum < int(globalVar.keycards.size())) {
      globalVar.keycards[size_t(r.gunNum)] = value;
      lastCard = value;
      lastCardGun = r.gunNum;
    }
  }
  // lastCard stays -1 when no card was stored, which keeps the message away; a card of level 0 is
  // stored without one.
  if (lastCard > 0 && lastCardGun < kGunCount)
    Message(fmt::format("{} gun card unlocked!  LEVEL: {}", globalVar.guns[size_t(lastCardGun)], lastCard));
  const int nextGun = globalVar.gunNum + 1;
  // A GUN reward opens the gun after the current one, not r.gunNum, and does nothing on the last
  // gun.
  if (gunWon && nextGun < kGunCount) {
    const std::string_view nextKey = globalVar.guns[size_t(nextGun)];
    if (auto* stages = globalVar.stageData.Find(nextKey))
      if (StageData* first = stages->Find(StageKeyAt(nextKey, 0))) first->stageAccess = StageAccess::NEW;
    Message(fmt::format("{} unlocked!", nextKey));
  }
}

// Works with two records: sd is the live one that is changed, and devUnlockStageData the one from
// the latest tap. OnDisable drops the latter, so a stage must be tapped again after the menu was
// closed.
void MenuStages::Dev3Star() {
  StageData* sd = CurrentStage();
  if (!devUnlockStageData || !sd) {
    Message("Re-select the stage you want to mark completed!");
    return;
  }
  if (sd->starCount >= kMasteredStars) {
    Message("Stage is already mastered!");
    return;
  }
  const StageData& chosen = *devUnlockStageData;
  const StageReward r = RewardOf(chosen);
  GlobalOperationManager::IncrementMasterStage();
  OpenNextStage(globalVar.stageIndex);
  int cash = 0, gold = 0;
  if (chosen.stageType == StageType::NORMAL) {
    // The pass reward is added only if it has not been earned: from 0 stars the stage pays value1
    // + value3, from 1 star just value3.
    cash = (sd->starCount == 0 ? r.value1 : 0) + r.value3;
    globalVar.bonusProgress += kBonusPerStar;
  } else if (sd->starCount == 0) {
    PayBossLikeReward(chosen, cash, gold);
  }
  // Written after the reward is worked out, because both branches above read the old star count.
  sd->starCount = kMasteredStars;
  Pay(cash, gold);
  SetStageButtons();
}

void MenuStages::Dev1Star() {
  StageData* sd = CurrentStage();
  if (!devUnlockStageData || !sd) {
    Message("Re-select the stage you want to mark completed!");
    return;
  }
  if (sd->starCount >= 1) {
    Message("Stage is already 1 starred!");
    return;
  }
  const StageData& chosen = *devUnlockStageData;
  OpenNextStage(globalVar.stageIndex);
  int cash = 0, gold = 0;
  if (chosen.stageType == StageType::NORMAL) {
    cash = RewardOf(chosen).value1;
    globalVar.bonusProgress += kBonusPerStar;
    sd->starCount = 1;
  } else {
    PayBossLikeReward(chosen, cash, gold);
    // Other types go straight to the full count, as their whole reward has just been paid.
    sd->starCount = kMasteredStars;
  }
  Pay(cash, gold);
  SetStageButtons();
}

// Acts on the live records of the shown sector and needs no selected stage. Rewards are summed
// over the loop and paid together after it.
void MenuStages::DevSector1Star() {
  auto* stages = globalVar.stageData.Find(CurrentGunKey());
  const Sector sector = ShownSector();
  int cash = 0, gold = 0;
  for (size_t i = 0; i < sector.keys.size(); ++i) {
    StageData* sd = stages ? stages->Find(sector.keys[i]) : nullptr;
    if (!sd) continue;
    if (sd->starCount > 0) {
      Message("Stage is already 1 starred!");
      return;
    }
    // Opens the stage that the next pass will handle, and on the last pass the first stage of the
    // following sector.
    OpenNextStage(sector.first + int(i));
    if (sd->stageType == StageType::NORMAL) {
      cash += RewardOf(*sd).value1;
      globalVar.bonusProgress += kBonusPerStar;
      sd->starCount = 1;
    } else {
      PayBossLikeReward(*sd, cash, gold);
      sd->starCount = kMasteredStars;
    }
  }
  if (TopBar* bar = TopBar::Instance().Get()) {
    if (cash > 0) bar->AddMoney(cash);
    if (gold > 0) bar->AddGold(gold);
  }
  SetStageButtons();
}

// Pays only when the progress is full, then starts again from zero, so progress above kBonusFull
// is not carried over. The redraw runs in either case and brings the tracker up to date.
void MenuStages::DevBonusStageRandomReward() {
  if (globalVar.bonusProgress >= kBonusFull) {
    globalVar.bonusProgress = 0.0f;
    const int cash = engine::Engine::Get().Rng().Range(kDevBonusCashMin, kDevBonusCashMax);
    if (TopBar* bar = TopBar::Instance().Get()) bar->AddMoney(cash);
  }
  SetStageButtons();
}

}  // namespace game

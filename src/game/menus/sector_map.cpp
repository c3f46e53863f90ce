// The alternative sector map: one sector at a time, drawn by its kind, with its own stage, boss, gauntlet
// and survival buttons.
#include "game/menus/sector_map.h"

#include <fmt/format.h>

#include <numeric>

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/global_var.h"
#include "game/data/stage_orders.h"
#include "game/economy/message_center.h"
#include "game/economy/sector_mastery.h"
#include "game/guns/gun_level.h"
#include "game/menus/menu_stages.h"
#include "game/services/audio_manager.h"

namespace game {

namespace {

using engine::Handle;
using engine::Object;

// Stars from which a stage counts as mastered, both for its own mark and for the sector's mastery
// count.
constexpr int kMasteredStars = 3;
constexpr int kGauntletGuns = 4;  // the gauntlet button checks the first four guns

void SetActive(const Handle<Object>& o, bool active) {
  if (Object* object = o.Get()) object->SetActive(active);
}

void SetText(const Handle<engine::Text>& t, std::string text) {
  if (engine::Text* label = t.Get()) label->text = std::move(text);
}

// The gun number is used as an index without a check, so globalVar.gunNum must be a valid place in
// globalVar.guns before the map is drawn.
std::string_view CurrentGunKey() { return globalVar.guns[size_t(globalVar.gunNum)]; }

// HELL stages count as bosses here and in KindOf, but GUN_BOSS stages don't.
bool IsBossLike(const StageData& sd) {
  return sd.stageType == StageType::BOSS || sd.stageType == StageType::HELL;
}

// Shows a boss reward's mark and writes its value, when the value is above 0 and of the mark's kind.
void ShowBossReward(stageButtonGolf_Boss& b, RewardType type, int value) {
  if (value <= 0) return;
  if (type == RewardType::GOLD) {
    SetActive(b.rewardBossGold, true);
    SetText(b.txt_rewardBossGold, std::to_string(value));
  } else if (type == RewardType::MONEY) {
    SetActive(b.rewardBossMoney, true);
    SetText(b.txt_rewardBossMoney, std::to_string(value));
  }
}

}  // namespace

// ---- the buttons ----

bool GolfButton::IsSelected(int stageIconIndex) const {
  const MenuStagesGolf* map = menuStages.Get();
  return map && map->GetSelectedStageIconIndex() == stageIconIndex;
}

// Runs at each redraw, so old listeners are cleared first; otherwise one click would select the
// stage once for each redraw so far. The listener keeps its own copies of the record and key,
// since the sector they came from is a temporary of the redraw, and it reaches the button through
// a handle in case the button is gone by then.
void GolfButton::Bind(const StageData& sd, std::string_view stageString, int stageIndex, int stageIconIndex) {
  if (!onPressButton) onPressButton = GetObject().GetComponent<engine::Button>();
  engine::Button* button = onPressButton.Get();
  if (!button) return;
  button->interactable = true;
  button->onClick.Clear();
  button->onClick.Subscribe(this, [self = Handle<GolfButton>(this), sd, key = std::string(stageString),
                                   stageIndex, stageIconIndex] {
    if (GolfButton* b = self.Get()) b->setStage(sd, key, stageIndex, stageIconIndex);
  });
}

// stageIndex is the place in the gun's whole order, stageIconIndex the place within the shown
// sector. In a sector that starts at 10, the third button has 12 and 2. The new selection must be
// stored before the redraw, because the buttons read it back through IsSelected to choose their
// selected mark.
void GolfButton::setStage(const StageData& sd, std::string_view /*stageString*/, int stageIndex,
                          int stageIconIndex) {
  globalVar.stageIndex = stageIndex;
  MenuStagesGolf* map = menuStages.Get();
  if (!map) return;
  map->SetSelectedStageIconIndex(stageIconIndex);
  map->SetStageButtons();
  map->PlaySelectSound(sd);
}

void GolfButton::DeactivateButton() {
  if (auto* anim = GetObject().GetComponent<engine::Animator>()) anim->Play("idle");
}

// Marks are all switched off first because the same button serves a different stage after each
// change of sector. What is lit afterwards depends only on this record and the current selection.
void stageButtonGolf::SetStageButton(const StageData& sd, std::string_view stageString, int stageIndex,
                                     int stageIconIndex) {
  for (const Handle<Object>* mark : {&icon_Stage_Selected, &icon_Stage_Master, &icon_Pip, &icon_Pip_Master,
                                     &Reward_Pass, &Reward_Master, &Reward_Pip})
    SetActive(*mark, false);
  Bind(sd, stageString, stageIndex, stageIconIndex);
  // Places count from 0 but titles from 1: the stage at 12 reads "13. " and its title.
  SetText(txt_title, fmt::format("{}. {}", stageIndex + 1, sd.title));
  if (IsSelected(stageIconIndex)) SetActive(icon_Stage_Selected, true);
  // The reward shown is the next one to earn: the pass reward at 0 stars, the master reward at 1.
  // At 2 stars none of these marks is lit, and from 3 the master icon replaces them. PIP stages
  // have a single reward, shown until the first star.
  if (sd.stageTarget != StageTarget::PIP) {
    if (sd.starCount == 0) {
      SetActive(Reward_Pass, true);
      SetActive(Reward_Master, false);
    } else if (sd.starCount == 1) {
      SetActive(Reward_Pass, false);
      SetActive(Reward_Master, true);
    } else if (sd.starCount >= kMasteredStars) {
      SetActive(Reward_Pass, false);
      SetActive(Reward_Master, false);
      SetActive(icon_Stage_Master, true);
    }
  } else {
    SetActive(Reward_Pip, sd.starCount == 0);
  }
}

void stageButtonGolf_Boss::SetStageButton(const StageData& sd, std::string_view stageString, int stageIndex,
                                          int stageIconIndex) {
  for (const Handle<Object>* mark :
       {&icon_Boss_Master, &icon_Selected, &icon_Hell_Master, &rewardBossMoney, &rewardBossGold})
    SetActive(*mark, false);
  Bind(sd, stageString, stageIndex, stageIconIndex);
  for (const Handle<engine::Text>& title : txt_bossTitles) SetText(title, sd.title);
  if (IsSelected(stageIconIndex)) SetActive(icon_Selected, true);
  // A sector's last stage lands on this button whatever its type. One that is neither BOSS nor
  // HELL gets only its title and selection mark.
  if (!IsBossLike(sd)) return;
  // Once the boss has a star its master icon stands in place of the rewards, so the two are not
  // shown together.
  if (sd.starCount > 0) {
    SetActive(sd.stageType == StageType::HELL ? icon_Hell_Master : icon_Boss_Master, true);
    return;
  }
  const StageReward r = sd.stageReward.value_or(StageReward{});
  // Both reward slots go through the same marks. A GOLD of 5 and a MONEY of 200 light one mark
  // each, while two of the same kind would leave only the second value on screen.
  ShowBossReward(*this, r.rewardType1, r.value1);
  ShowBossReward(*this, r.rewardType2, r.value2);
}

void stageButtonGolf_Gauntlet::SetStageButton(const StageData& sd, std::string_view stageString,
                                              int stageIndex, int stageIconIndex) {
  for (const Handle<Object>* mark : {&icon_Gauntlet_Selected, &icon_Gauntlet_Master, &Reward_Pass})
    SetActive(*mark, false);
  Bind(sd, stageString, stageIndex, stageIconIndex);
  // The selected mark takes precedence: a gauntlet that already has a star shows its master mark
  // only while it is not selected.
  if (IsSelected(stageIconIndex))
    SetActive(icon_Gauntlet_Selected, true);
  else if (sd.starCount > 0)
    SetActive(icon_Gauntlet_Master, true);
  // The order of both arrays is the order of the gun numbers 0 to 3, since the loop uses one index
  // for the checks, the labels and globalVar.gunsOwned. Keep all three in step.
  const Handle<Object>* checks[kGauntletGuns] = {&uspCheck, &m590Check, &microCheck, &hunterCheck};
  const Handle<engine::Text>* texts[kGauntletGuns] = {&txt_uspCheck, &txt_m590Check, &txt_microCheck,
                                                      &txt_hunterCheck};
  for (int gun = 0; gun < kGauntletGuns; ++gun) {
    const bool owned = globalVar.gunsOwned[size_t(gun)] == 1;
    SetActive(*checks[gun], owned);
    if (engine::Text* t = texts[gun]->Get()) {
      const float grey = owned ? kOwnedGrey : kNotOwnedGrey;
      t->color = {grey, grey, grey, 1.0f};
    }
  }
}

void stageButtonGolf_Survival::SetStageButton(const StageData& sd, std::string_view stageString,
                                              int stageIndex, int stageIconIndex) {
  for (const Handle<Object>* mark : {&icon_Survival_Selected, &icon_Survival_Master, &Reward_Pass})
    SetActive(*mark, false);
  Bind(sd, stageString, stageIndex, stageIconIndex);
  if (IsSelected(stageIconIndex))
    SetActive(icon_Survival_Selected, true);
  else if (sd.starCount > 0)
    SetActive(icon_Survival_Master, true);
  // The pass reward depends on the stars alone, so it can stand beside the selected mark.
  SetActive(Reward_Pass, sd.starCount == 0);
}

// ---- the map ----

std::vector<int> MenuStagesGolf::SectorSizes() const {
  const GunCampaign* campaign = FindCampaign(CurrentGunKey());
  if (!campaign) return {};
  return {campaign->sectorOrder.begin(), campaign->sectorOrder.end()};
}

// Collects the shown sector afresh on each call, so a redraw works from current records. Without a
// campaign, or with sectorIndex out of range, the result has no stages and first is 0. Callers
// index records by the places of keys, so the two lists must stay the same length.
MenuStagesGolf::Sector MenuStagesGolf::ShownSector() const {
  Sector sector;
  const GunCampaign* campaign = FindCampaign(CurrentGunKey());
  if (!campaign || sectorIndex < 0 || sectorIndex >= int(campaign->sectorOrder.size())) return sector;
  sector.first = SectorFirstPosition(*campaign, sectorIndex);
  sector.keys = SectorMasteryManager::GetSectorStages(sectorIndex);
  sector.records = SectorMasteryManager::GetStagesData(sector.keys);
  return sector;
}

int MenuStagesGolf::OptimalIndex() const { return globalVar.optimalNextStageIndex[size_t(globalVar.gunNum)]; }

bool MenuStagesGolf::isStageInCurrentSector(std::string_view stageString) const {
  for (const std::string& key : ShownSector().keys)
    if (key == stageString) return true;
  return false;
}

// Bosses are counted before the first record is looked at, so two bosses win over whatever opens
// the sector. NORMAL, NORMAL, BOSS has one boss and falls through to Stages_And_Boss, which is
// also the answer for an empty sector.
SectorType MenuStagesGolf::KindOf(const std::vector<StageData>& records) {
  int bosses = 0;
  for (const StageData& sd : records) bosses += IsBossLike(sd) ? 1 : 0;
  if (records.size() > 1 && bosses > 1) return SectorType::Multiple_Bosses;
  if (!records.empty() && records.front().stageType == StageType::SURVIVAL) return SectorType::Survival;
  if (!records.empty() && records.front().stageType == StageType::GAUNTLET) return SectorType::Gauntlet;
  return SectorType::Stages_And_Boss;
}

// Opens the map on the gun's optimal next stage. The icon's place is that stage's index minus the
// stages of all earlier sectors: with sizes 5, 4, 6 and k = 7 in sector 1, it is 7 - 5 = 2. The
// min keeps the sum inside the list, so an empty one gives a sum of 0. The selection must be set
// before SetSectorData draws it.
void MenuStagesGolf::InitializeMenu() {
  const int k = OptimalIndex();
  const std::vector<int> sizes = SectorSizes();
  sectorIndex = MenuStages::SectorOfStage(sizes, k);
  selectedStageIconIndex =
      k -
      std::accumulate(sizes.begin(), sizes.begin() + std::min<size_t>(size_t(sectorIndex), sizes.size()), 0);
  globalVar.stageIndex = k;
  SetSectorData();
}

void MenuStagesGolf::ResetMenuStages() {
  SetActive(sectorLocked_BeatPreviousBoss, false);
  SetActive(sectorLocked_NeedVariant, false);
}

void MenuStagesGolf::SetSectorData() {
  SetText(txt_sector_title, fmt::format("Sector {}", sectorIndex + 1));
  SetStageButtons();
}

// Moves one sector and redraws, or does nothing at either end, where no sound plays. With no
// sectors last is -1, so both directions return early.
void MenuStagesGolf::NavigateSector(bool isNavigateNext) {
  const int last = int(SectorSizes().size()) - 1;
  AudioManager* board = audioManager.Get();
  if (isNavigateNext) {
    if (sectorIndex >= last) return;
    if (board) board->Play_sfx_gun_zoom1();
    ++sectorIndex;
  } else {
    if (sectorIndex <= 0) return;
    if (board) board->Play_sfx_gun_zoom2();
    --sectorIndex;
  }
  ResetMenuStages();
  const int k = OptimalIndex();
  const std::vector<int> sizes = SectorSizes();
  // Back in the sector that holds the optimal stage, that stage is selected again as on opening.
  // In the others -1 matches no button, so none is marked until the player picks one, and
  // globalVar.stageIndex keeps its value.
  if (sectorIndex == MenuStages::SectorOfStage(sizes, k)) {
    selectedStageIconIndex =
        k - std::accumulate(sizes.begin(),
                            sizes.begin() + std::min<size_t>(size_t(sectorIndex), sizes.size()), 0);
    globalVar.stageIndex = k;
  } else {
    selectedStageIconIndex = -1;
  }
  SetSectorData();
}

// GUN_BOSS shares the HELL sound. SURVIVAL and GAUNTLET match none of the tests and stay silent.
void MenuStagesGolf::PlaySelectSound(const StageData& sd) {
  AudioManager* board = audioManager.Get();
  if (!board) return;
  if (sd.stageType == StageType::NORMAL) board->Play_sfx_ui_trigger();
  if (sd.stageType == StageType::BOSS) board->Play_sfx_colt_hammer();
  if (sd.stageType == StageType::HELL || sd.stageType == StageType::GUN_BOSS)
    board->Play_sfx_blackhawk_hammer();
}

// Dots past the gun's sector count are hidden, so one row serves guns with different counts. A
// sector beyond the end of the row simply has no dot.
void MenuStagesGolf::SetDots(int sectorCount) {
  for (int i = 0; i < int(sectorDotNavs.size()); ++i) {
    engine::Image* dot = sectorDotNavs[size_t(i)].Get();
    if (!dot) continue;
    dot->GetObject().SetActive(i < sectorCount);
    dot->color = i == sectorIndex ? dotNavActiveColor : dotNavInactiveColor;
  }
}

// Redraws all but the sector title from current data, in this order: lock notices, dots, then the
// group for the sector's kind. Opening, navigating and selecting all end up here.
void MenuStagesGolf::SetStageButtons() {
  const Sector sector = ShownSector();
  const int size = int(sector.keys.size());
  const std::string gunKey(CurrentGunKey());

  // The locks, over the places that have both a button and a stage.
  bool allLocked = true, variantLocked = false;
  const int variant = GunLevelChecks::GetCurrentGunVariantLevel();
  // One open stage is enough to clear allLocked, while one stage above the gun's variant level is
  // enough to set variantLocked. At level 1, stages that need 1, 1 and 2 set it. An empty sector
  // leaves allLocked true.
  for (int i = 0; i < int(stageIcons.size()) && i < size; ++i) {
    const StageData& sd = sector.records[size_t(i)];
    if (sd.stageAccess != StageAccess::LOCKED) allLocked = false;
    if (sd.stageVariantRequired > variant) variantLocked = true;
  }
  ShowSectorGate({sectorLocked_NeedVariant, sectorLocked_BeatPreviousBoss, btn_Play, btn_Upgrade},
                 variantLocked, allLocked, gunKey, sectorIndex);
  SetDots(int(SectorSizes().size()));

  // Every group is hidden before the switch shows its own; without this the previous sector's
  // group would stay on screen.
  for (const Handle<Object>* group : {&SectorType_Stages, &SectorType_Boss, &SectorType_Gauntlet,
                                      &SectorType_Survival, &SectorType_MultiBoss})
    SetActive(*group, false);
  shownType = KindOf(sector.records);
  switch (shownType) {
    case SectorType::Multiple_Bosses:
      SetActive(SectorType_MultiBoss, true);
      for (int j = 0; j < int(multiBossIcons.size()); ++j)
        if (stageButtonGolf_Boss* icon = multiBossIcons[size_t(j)].Get())
          icon->GetObject().SetActive(j < size);
      break;
    case SectorType::Gauntlet:
      SetActive(SectorType_Gauntlet, true);
      // front() is valid here because KindOf answers Gauntlet only when there is a first record.
      if (stageButtonGolf_Gauntlet* icon = gauntletIcon.Get())
        icon->SetStageButton(sector.records.front(), sector.keys.front(), sector.first, 0);
      break;
    case SectorType::Survival:
      SetActive(SectorType_Survival, true);
      break;
    case SectorType::Stages_And_Boss: {
      SetActive(SectorType_Stages, true);
      SetActive(SectorType_Boss, true);
      int counted = 0, mastered = 0;
      // The last stage belongs to the boss button, so its place in the row is hidden. With 5
      // stages, icons 0 to 3 are drawn, 4 gives way to the boss, and the rest are hidden. An empty
      // sector makes size - 1 equal -1, which hides them all. The boss is set inside this loop, so
      // stageIcons needs at least as many places as the sector has stages, though a place may be
      // empty.
      for (int i = 0; i < int(stageIcons.size()); ++i) {
        stageButtonGolf* icon = stageIcons[size_t(i)].Get();
        if (i == size - 1) {
          if (stageButtonGolf_Boss* boss = stageButtonBoss.Get())
            boss->SetStageButton(sector.records[size_t(i)], sector.keys[size_t(i)], sector.first + i, i);
          if (icon) icon->GetObject().SetActive(false);
        } else if (i < size - 1) {
          if (!icon) continue;
          icon->GetObject().SetActive(true);
          icon->SetStageButton(sector.records[size_t(i)], sector.keys[size_t(i)], sector.first + i, i);
          // Only row stages with an icon are counted, never the boss. If 2 of 4 have 3 stars, the
          // text reads 2/4 and the slider stands at 0.5.
          ++counted;
          if (sector.records[size_t(i)].starCount >= kMasteredStars) ++mastered;
        } else if (icon) {
          icon->GetObject().SetActive(false);
        }
      }
      SetText(txt_masteryCount, fmt::format("{}/{}", mastered, counted));
      SetText(txt_masteryReward, std::to_string(SectorMasteryManager::SectorReward(sectorIndex)));
      // A sector whose only stage is its boss counts nothing: its slider stands empty.
      if (engine::Slider* slider = slider_mastery.Get())
        slider->SetValue(counted > 0 ? float(mastered) / float(counted) : 0.0f);
      break;
    }
  }
}

}  // namespace game

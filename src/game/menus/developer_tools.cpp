// The settings screen's hidden developer mode and its content: switches for developer features, unlocks,
// currency gifts, time stamps set back, and the warp presets that rewrite the game to a fixed point of
// progress and quit. Developer mode is opened by the 21st press on one element and never stored.
#include <string_view>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/platform/services.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/storage/preferences.h"
#include "game/core/global_var.h"
#include "game/data/gun_keys.h"
#include "game/data/stage_orders.h"
#include "game/economy/global_operation_manager.h"
#include "game/economy/message_center.h"
#include "game/economy/top_bar.h"
#include "game/menus/menu_settings.h"
#include "game/services/ads_rewarded_video.h"

namespace game {

namespace {

using engine::Handle;
using engine::Object;
using P = PartUpgradeTypes;

constexpr int kGiftCash = 1000;
constexpr int kGiftGold = 20;
constexpr int kGiftShards = 10;
constexpr int kGiftEnergy = 10;
// Paid by BonusMoney100 for a rewarded video watched to its end.
constexpr int kAdCash = 100;

void SetActive(const Handle<Object>& o, bool active) {
  if (Object* object = o.Get()) object->SetActive(active);
}

// Developer switches: flipped in place, saved like every setting (they are not in the save file, so
// they last until the application ends).
void Flip(bool& field) {
  field = !field;
  globalVar.SaveGameAll();
}

// ---- warp presets ----

struct MarkedStage {
  std::string_view gun;
  int index;  // stages up to this one are open, and all but it carry two stars
};

// Five 1-based part values (BULLET, three of the gun's own kinds, COMPONENTS) and a variant; a zero
// first value sets only the variant.
struct PartPreset {
  std::string_view gun;
  std::array<int, 5> parts;
  int variant;
};

struct WarpPreset {
  // Pointers to members of GlobalVar. ApplyWarp sets the listed flags to true and leaves the
  // others as they are.
  std::span<bool GlobalVar::*const> tutorials;
  std::span<const MarkedStage> stages;
  int cash, gold;
  // Without a value the player's present shards are kept.
  std::optional<int> shards;
  std::array<int, 4> keycards;  // the first four entries; the rest become 0
  std::span<const PartPreset> parts;
};

// The gun's own part kinds behind the second to fourth values.
struct GunParts {
  std::string_view gun;
  std::array<P, 3> kinds;
};
// The order inside a row matters, as SetParts pairs it with the preset's values by position: for
// the hunter the second value goes to MAGAZINE, the third to STOCK and the fourth to BARREL.
constexpr GunParts kGunParts[] = {
    {"usp", {P::MAGAZINE, P::BARREL, P::TRIGGER}},   {"micro", {P::MAGAZINE, P::BARREL, P::TRIGGER}},
    {"glock", {P::MAGAZINE, P::BARREL, P::TRIGGER}}, {"m590", {P::SHOTNUM, P::STOCK, P::MAGAZINE}},
    {"hunter", {P::MAGAZINE, P::STOCK, P::BARREL}},  {"m4", {P::MAGAZINE, P::BARREL, P::STOCK}},
    {"cx9", {P::MAGAZINE, P::BARREL, P::STOCK}},     {"m14", {P::MAGAZINE, P::STOCK, P::TRIGGER}},
    {"mp5", {P::MAGAZINE, P::STOCK, P::ACTION}},
};

bool GlobalVar::*const kQuarnTutorials[] = {&GlobalVar::tut_appStoreReview_attempt2,
                                            &GlobalVar::tut_bonusStage,
                                            &GlobalVar::tut_energyGift,
                                            &GlobalVar::tut_skin,
                                            &GlobalVar::tut_endurance_secondTime,
                                            &GlobalVar::tut_achievements,
                                            &GlobalVar::tut_appStoreReview_attempt1,
                                            &GlobalVar::tut_gunVariant,
                                            &GlobalVar::tut_endurance,
                                            &GlobalVar::tut_challenges,
                                            &GlobalVar::tut_buyVariant,
                                            &GlobalVar::tut_gauntlet,
                                            &GlobalVar::tut_packages,
                                            &GlobalVar::tut_operations,
                                            &GlobalVar::tut_boost,
                                            &GlobalVar::tut_soldier_bot,
                                            &GlobalVar::tut_first_play,
                                            &GlobalVar::tut_usp_boss1,
                                            &GlobalVar::tut_usp_boss2,
                                            &GlobalVar::tut_usp_gunboss1,
                                            &GlobalVar::tut_first_operations,
                                            &GlobalVar::tut_gunNav,
                                            &GlobalVar::tut_gunUpgradeUnlocked};
// Shorter than the Quarn list: tut_skin and the two tut_appStoreReview flags are not in it, so a
// warp to Telvo leaves them as they were.
bool GlobalVar::*const kTelvoTutorials[] = {&GlobalVar::tut_endurance_secondTime,
                                            &GlobalVar::tut_achievements,
                                            &GlobalVar::tut_soldier_bot,
                                            &GlobalVar::tut_first_play,
                                            &GlobalVar::tut_usp_boss1,
                                            &GlobalVar::tut_usp_boss2,
                                            &GlobalVar::tut_usp_gunboss1,
                                            &GlobalVar::tut_first_operations,
                                            &GlobalVar::tut_gunNav,
                                            &GlobalVar::tut_gunUpgradeUnlocked,
                                            &GlobalVar::tut_gunVariant,
                                            &GlobalVar::tut_endurance,
                                            &GlobalVar::tut_challenges,
                                            &GlobalVar::tut_buyVariant,
                                            &GlobalVar::tut_gauntlet,
                                            &GlobalVar::tut_packages,
                                            &GlobalVar::tut_operations,
                                            &GlobalVar::tut_boost,
                                            &GlobalVar::tut_bonusStage,
                                            &GlobalVar::tut_energyGift};

constexpr MarkedStage kQuarnStages[] = {{"usp", 70}, {"m590", 59}, {"micro", 65}, {"hunter", 45}};
constexpr MarkedStage kTelvoStages[] = {{"usp", 62}, {"m590", 41}, {"micro", 15}};
constexpr PartPreset kQuarnParts[] = {{"usp", {6, 6, 6, 6, 6}, 2},
                                      {"m590", {6, 6, 6, 6, 6}, 2},
                                      {"micro", {6, 6, 6, 6, 6}, 2},
                                      {"hunter", {6, 6, 6, 6, 6}, 2}};
constexpr PartPreset kTelvoParts[] = {
    {"usp", {6, 4, 6, 5, 6}, 3}, {"m590", {6, 5, 5, 6, 5}, 2}, {"micro", {4, 3, 3, 4, 4}, 2}};

// For the usp mark of 70, stages 0 to 69 are unlocked with two stars, while stage 70 is unlocked
// and keeps its star count. A better earlier result below the mark is also set to two. Stages
// after the mark are not touched, and a gun without a number or without stage data is skipped
// whole.
void MarkStagesUpTo(const MarkedStage& mark) {
  const int gun = GunNumberOf(mark.gun);
  auto* stages = globalVar.stageData.Find(mark.gun);
  if (gun < 0 || !stages) return;
  globalVar.optimalNextStageIndex[size_t(gun)] = mark.index + 1;
  for (int i = 0; i <= mark.index; ++i) {
    StageData* sd = stages->Find(StageKeyAt(mark.gun, i));
    // An index without a stored stage is passed over and the loop goes on.
    if (!sd) continue;
    sd->stageAccess = StageAccess::UNLOCKED;
    if (i < mark.index) sd->starCount = 2;
  }
}

// Presets count levels from 1 and the tables from 0, so 6 is stored as 5. Both the saved and the
// unsaved table are written, so that the two agree after a warp. The gun number is used as an
// index unchecked; SetParts has ruled out a negative one.
void SetLevel(P kind, int gun, int value) {
  for (PartLevels* levels : {&globalVar.partUpgradeLevels, &globalVar.partUpgradeLevelsUnsaved})
    if (auto* row = levels->Find(kind)) (*row)[size_t(gun)] = value - 1;
}

// The variant is written first, because it applies to guns with no row in kGunParts as well; the
// five part values need that row to know their kinds. Telvo's m590 with {6, 5, 5, 6, 5} and
// variant 2 gets BULLET 5, SHOTNUM 4, STOCK 4, MAGAZINE 5, COMPONENTS 4 and VARIANT 1 in the
// tables.
void SetParts(const PartPreset& preset) {
  const int gun = GunNumberOf(preset.gun);
  if (gun < 0) return;
  SetLevel(P::VARIANT, gun, preset.variant);
  const GunParts* own = nullptr;
  for (const GunParts& row : kGunParts)
    if (row.gun == preset.gun) own = &row;
  if (!own) return;  // the colt: only its variant
  SetLevel(P::BULLET, gun, preset.parts[0]);
  for (size_t i = 0; i < 3; ++i) SetLevel(own->kinds[i], gun, preset.parts[i + 1]);
  SetLevel(P::COMPONENTS, gun, preset.parts[4]);
}

// Changes the state in memory and clears the preferences, but writes no save, so a caller has to
// follow it with CompleteWarp. Whatever the preset does not name, such as the stages of an
// unlisted gun, stays as the player had it.
void ApplyWarp(const WarpPreset& preset) {
  // The stored preferences (the daily rewards' keys and the like) go as with an erase; the save file is
  // not deleted, as the preset's save rewrites it whole.
  engine::StoredPreferences().DeleteAll();
  for (bool GlobalVar::*flag : preset.tutorials) globalVar.*flag = true;
  for (const MarkedStage& mark : preset.stages) MarkStagesUpTo(mark);
  globalVar.money = preset.cash;
  globalVar.gold = preset.gold;
  if (preset.shards) globalVar.shards = *preset.shards;
  // Clearing comes before the copy below, or it would wipe the preset's own four entries.
  globalVar.keycards.fill(0);
  for (size_t i = 0; i < preset.keycards.size(); ++i) globalVar.keycards[i] = preset.keycards[i];
  for (const PartPreset& parts : preset.parts) SetParts(parts);
}

// Null when there is no top bar; each caller tests for that, and a gift then does nothing.
TopBar* Bar() { return TopBar::Instance().Get(); }

}  // namespace

// ---- developer mode ----

void MenuSettings::SetSneakyDevMode() {
  // The test comes before the count, so the press that opens the mode is the one after the counter
  // has reached kSneakyPresses. The counter is not set back here, so later presses turn the mode
  // on again at once.
  if (sneakyDevCount >= kSneakyPresses) {
    globalVar.isDeveloperMode = true;
    ResetMenu();
    return;
  }
  ++sneakyDevCount;
}

void MenuSettings::Toggle_DevMode() {
  // The flip comes first, so SetSettings runs with the new value.
  Flip(globalVar.isDeveloperMode);
  SetSettings();
}

void MenuSettings::Toggle_DevSectorTools() {
  Flip(globalVar.isDev_sectors);
  SetSettings();
}

void MenuSettings::Toggle_DevGunBuilder() {
  Flip(globalVar.isDev_gunBuilder);
  SetSettings();
}

void MenuSettings::Button_UnlockStages() {
  // Every stage of every gun becomes NEW, also one that was UNLOCKED before; star counts stay as
  // they are.
  for (auto& [gun, stages] : globalVar.stageData)
    for (auto& [key, sd] : stages) sd.stageAccess = StageAccess::NEW;
  // A fresh table is filled and moved in whole, so an entry for a name outside GlobalVar::guns
  // does not survive.
  decltype(globalVar.sectorIsVisited) visited;
  std::array<bool, kPerGun30> all;
  all.fill(true);
  for (std::string_view gun : GlobalVar::guns) visited.Set(std::string(gun), all);
  globalVar.sectorIsVisited = std::move(visited);
  globalVar.isDev_unlockedStages = true;
  SetSettings();
  // Saving comes last, once the stage access and the visited sectors are both in place.
  globalVar.SaveGameAll();
}

void MenuSettings::Button_UnlockKeycards() {
  // Fills the whole array, unlike a warp preset, which sets the first four entries and clears the
  // rest.
  globalVar.keycards.fill(kAllAccess);
  if (MessageCenter* centre = MessageCenter::Instance().Get())
    centre->MessageSimple("Keycards all set to MASTER.");
  globalVar.isDev_unlockedKeycards = true;
  SetSettings();
  globalVar.SaveGameAll();
}

void MenuSettings::Button_TopBar() {
  // One button does both: a hidden bar is shown and a visible one hidden.
  if (TopBar* bar = Bar()) bar->isHidden ? bar->Show() : bar->Hide();
}

void MenuSettings::Button_Money() {
  if (TopBar* bar = Bar()) bar->AddMoney(kGiftCash);
}

void MenuSettings::Button_Gold() {
  if (TopBar* bar = Bar()) bar->AddGold(kGiftGold);
}

void MenuSettings::Button_Shards() {
  if (TopBar* bar = Bar()) bar->AddShards(kGiftShards);
}

void MenuSettings::Button_Energy() {
  if (TopBar* bar = Bar()) bar->AddEnergy(kGiftEnergy);
}

void MenuSettings::Button_ResetOperations() { GlobalOperationManager::ResetAllOperations(); }

// Makes daily limits look a day older. The challenge and endurance stamps move back from their own
// values, so two presses take them back two days. The operations are set to one day before the
// present moment, so a second press does not add another day.
void MenuSettings::OnPressTimestampSetBack() {
  // Read once, so all operations get the same stamp.
  const engine::DateTime now = engine::Engine::Get().GetClock().Now();
  engine::Log("removing 1 days from last challenge played timestamp");
  globalVar.lastChallengePlayedTimestamp = globalVar.lastChallengePlayedTimestamp.AddDays(-1.0);
  engine::Log("setting operation collected timestamps back 1 days");
  for (auto& [key, op] : globalVar.operationsDictionary) op.isCollectedTimestamp = now.AddDays(-1.0);
  engine::Log("removing 1 days from last endurance played timestamp");
  globalVar.lastEndurancePlayedTimestamp = globalVar.lastEndurancePlayedTimestamp.AddDays(-1.0);
}

void MenuSettings::showRewardedAd() {
  engine::Log("showRewardedAd 1");
  AdsRewardedVideo* ads = AdsRewardedVideo::Instance().Get();
  if (!ads) return;
  // The video ends some time after this method has returned, and the screen may be gone by then.
  // The callback holds a handle instead of a bare pointer, so it can check before it pays.
  Handle<MenuSettings> self(this);
  ads->ShowRewardedVideo([self](bool completed) {
    if (MenuSettings* screen = self.Get()) screen->BonusMoney100(completed);
  });
}

// The money depends on the video having been completed, but the ad service is told in both cases,
// so its own closing step also runs after a video that was broken off.
void MenuSettings::BonusMoney100(bool completed) {
  if (completed)
    if (TopBar* bar = Bar()) bar->AddMoney(kAdCash);
  if (AdsRewardedVideo* ads = AdsRewardedVideo::Instance().Get()) ads->OnCompleteRewardedVideo();
}

void MenuSettings::WarpTo_Quarn_Custom() {
  engine::Log("CUSTOM WARP DRIVE QUARN ENGAGED");
  // The preset only lives for this call, but its spans point at the constant tables above, so
  // nothing dangles.
  ApplyWarp({.tutorials = kQuarnTutorials,
             .stages = kQuarnStages,
             .cash = 500000,
             .gold = 500,
             .shards = 100,
             .keycards = {3, 3, 3, 3},
             .parts = kQuarnParts});
  CompleteWarp();
}

void MenuSettings::WarpTo_Telvo_Custom() {
  engine::Log("CUSTOM WARP DRIVE QUARN ENGAGED");
  // No shard value is given, so shards are kept, and the keycards become 2, 2, 1 and 0. The hunter
  // has no row in the Telvo tables, so its stages and parts are not changed.
  ApplyWarp({.tutorials = kTelvoTutorials,
             .stages = kTelvoStages,
             .cash = 5276,
             .gold = 25,
             .shards = std::nullopt,
             .keycards = {2, 2, 1, 0},
             .parts = kTelvoParts});
  CompleteWarp();
}

// The shared end of both custom warps, to be called after ApplyWarp has finished the state.
void MenuSettings::CompleteWarp() {
  // The preset is the whole save: the state in memory is written over the old file in one store. Erasing
  // the file first would hold every save until the next start, and the preset would be lost.
  SetActive(WarpScreen, true);
  // Saved now and not in WarpToQuit, so the preset is already stored if the application is closed
  // during the delay.
  globalVar.SaveGameAll();
  // The delay leaves the warp screen in view before the application quits.
  Invoke<&MenuSettings::WarpToQuit>("WarpToQuit", kWarpQuitDelay);
}

// Goes back to a new game. No SaveGameAll follows the erase here, since the state in memory is
// still the old game and is not meant to be written again.
void MenuSettings::WarpTo_WipeGame() {
  SetActive(WarpScreen, true);
  globalVar.EraseGameData();
  Invoke<&MenuSettings::WarpToQuit>("WarpToQuit", kWarpQuitDelay);
}

// Run by the delayed calls of CompleteWarp and WarpTo_WipeGame, so storing or erasing has been
// called for by the time it quits.
void MenuSettings::WarpToQuit() {
  engine::Log("APPLICATION HAS QUIT");
  engine::Engine::Get().Services().Quit();
}

}  // namespace game

/*
 * Runs the hub's guided steps, deciding from the tut_ flags and the open stages in globalVar which
 * panels, guides and mode buttons show. On start it first brings flags and objects in line with
 * the progress so far, then launches the steps that have become due. A guide step hides the normal
 * interface through its canvas group, switches a guide object on and starts its animation after a
 * delay. Longer lessons continue from button to button, each closing its own panel and popping the
 * next. A step's flag keeps it from coming back, and it is set either when the step shows or when
 * its button is pressed.
 */
#include "game/menus/menu_tutorial.h"

#include <initializer_list>

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "game/core/global_var.h"
#include "game/core/time_helpers.h"
#include "game/data/stage_orders.h"
#include "game/economy/global_operation_manager.h"
#include "game/economy/top_bar.h"
#include "game/menus/menu_manager.h"
#include "game/services/analytics_manager.h"

namespace game {
namespace {

using engine::Vec3;

void SetActive(const engine::ObjectHandle& object, bool active) {
  if (engine::Object* o = object.Get()) o->SetActive(active);
}
void SetAllActive(std::initializer_list<engine::ObjectHandle> objects, bool active) {
  for (const engine::ObjectHandle& o : objects) SetActive(o, active);
}
// The animator is enabled first, so a guide whose animator was left disabled still plays its
// state.
void Play(const engine::Handle<engine::Animator>& anim, const char* state) {
  if (engine::Animator* a = anim.Get()) {
    a->SetEnabled(true);
    a->Play(state);
  }
}
void MoveTo(const engine::ObjectHandle& object, Vec3 world) {
  if (engine::Object* o = object.Get()) o->GetTransform().SetPosition(world);
}

constexpr const char* kGuideSpeech = "jones_ui_usp50_2";
constexpr const char* kFirstPlaySpeech = "jones_ui_Menu_1";
constexpr const char* kShowMenuSpeech = "jones_ui_usp50_2_ShowMenuMain";
// Gun numbers, used as positions in GlobalVar::guns.
constexpr int kUsp = 0, kM590 = 1, kMicro = 2;
// Which stage of which gun's order opens each step.
constexpr int kUspBoost = 3, kUspFirstPlay = 4, kUspUpgrade = 5, kUspBoss2 = 7, kUspBoss1 = 8;
// These indices count from zero as well: 10 is the eleventh stage in the gun's order.
constexpr int kUspGunBossMark = 10, kUspGunBossDone = 11;
constexpr int kM590Review = 2, kM590Endurance = 7, kM590Challenges = 8, kMicroReview = 10;

}  // namespace

// Open means anything but LOCKED, so a NEW stage counts before it is ever played. A bad gun
// number, an index past the order or a missing record all read as not open, which leaves the step
// waiting instead of failing.
bool MenuTutorial::IsStageOpen(int gun, int index) {
  if (gun < 0 || gun >= kGunCount) return false;
  const std::string_view key = GlobalVar::guns[size_t(gun)];
  const GunCampaign* campaign = FindCampaign(key);
  if (!campaign || index < 0 || index >= static_cast<int>(campaign->stageOrder.size())) return false;
  const auto* stages = globalVar.stageData.Find(std::string(key));
  const StageData* stage = stages ? stages->Find(std::string(campaign->stageOrder[size_t(index)])) : nullptr;
  return stage && stage->stageAccess != StageAccess::LOCKED;
}

// The order matters: OpeningSteps switches off panels such as gui_gunVariant that CheckTutorials
// may switch on again.
void MenuTutorial::OnStart() {
  OpeningSteps();
  CheckTutorials();
}

// Drops the delayed calls still pending, so no guide animation or panel starts after the hub's
// tutorial has been disabled.
void MenuTutorial::OnDisable() { CancelInvoke(); }

void MenuTutorial::OpeningSteps() {
  // Boss steps the player has already gone past.
  if (IsStageOpen(kUsp, kUspBoss2)) globalVar.tut_usp_boss1 = true;
  // With stages up to index 8 open, this sets tut_usp_boss2, while the next line leaves
  // tut_usp_gunboss1 alone because index 11 is still locked. CheckTutorials then sets that one as
  // soon as index 10 is open.
  if (!globalVar.tut_usp_boss2 && IsStageOpen(kUsp, kUspBoss1)) globalVar.tut_usp_boss2 = true;
  if (!globalVar.tut_usp_gunboss1 && IsStageOpen(kUsp, kUspGunBossDone)) globalVar.tut_usp_gunboss1 = true;

  if (globalVar.tut_first_play) {
    SetAllActive({gui_first_play, gui_first_play2}, false);
  } else {
    SetAllActive({gui_first_play, gui_first_play2}, true);
    SetAllActive({gui_first_play_hide2, gui_first_play_hide3, gui_first_play_hide4, gui_first_play_hide5,
                  gui_sector_hide1, gui_sector_hide2, gui_sector_hide3},
                 false);
  }
  // These lines only switch objects off. Once the flag is set, the object keeps whatever state it
  // already has.
  if (!globalVar.tut_gunUpgradeUnlocked)
    SetAllActive({tut_gunUpgradeUnlocked, tut_gunUpgradeUnlocked2}, false);
  if (!globalVar.tut_gunVariant) SetActive(tut_gunVariant, false);
  SetActive(gui_buyVariant, false);
  if (globalVar.tut_endurance) {
    SetActive(button_endurance_lock, false);
    SetActive(button_endurance, true);
  }
  if (globalVar.tut_challenges) {
    SetActive(button_challenges_lock, false);
    SetActive(button_challenges, true);
  }
  // Achievements are looked up only while tut_achievements is unset, as the && stops at the flag.
  SetActive(gui_Achievements,
            !globalVar.tut_achievements && GlobalOperationManager::IsAnyAchievementComplete());
  SetActive(gui_NewMode_Endurance, globalVar.tut_endurance && TimeHelpers::IsEnduranceModeAvailable());
}

// The steps are separate tests and not a chain, so one call can launch several of them, and a
// later one may have to clear what an earlier one has just shown.
void MenuTutorial::CheckTutorials() {
  // The flag is not set here but in Button_GunUpgradeUnlocked, so the step returns on the next
  // start until the player presses that button.
  if (!globalVar.tut_gunUpgradeUnlocked && IsStageOpen(kUsp, kUspUpgrade)) {
    DisableGui(true);
    SetActive(Jones2, true);
    Invoke<&MenuTutorial::SetAnimJones2>("SetAnimJones2", kGuideAnimDelay);
    PopPanel(gui_gunUpgradeUnlocked);
  }
  if (!globalVar.tut_usp_boss1 && IsStageOpen(kUsp, kUspBoss1)) {
    DisableGui(true);
    SetActive(Jones3, true);
    Invoke<&MenuTutorial::SetAnimJones3>("SetAnimJones3", kGuideAnimDelay);
    globalVar.tut_usp_boss1 = true;
    globalVar.SaveGameAll();
  }
  if (!globalVar.tut_usp_boss2 && IsStageOpen(kUsp, kUspBoss2)) {
    globalVar.tut_usp_boss2 = true;
    globalVar.SaveGameAll();
  }
  if (!globalVar.tut_usp_gunboss1 && IsStageOpen(kUsp, kUspGunBossMark)) {
    globalVar.tut_usp_gunboss1 = true;
    globalVar.SaveGameAll();
  }
  // The test is strict: holding exactly kSkinHintShards does not show the hints. Nothing is marked
  // here, so they return on each start until tut_skin is set elsewhere.
  if (globalVar.tut_gunUpgradeUnlocked && !globalVar.tut_skin && globalVar.shards > kSkinHintShards)
    SetAllActive({gui_tut_skin1, gui_tut_skin2, gui_tut_skin3}, true);
  if (!globalVar.tut_bonusStage && IsStageOpen(kUsp, kUspBoss2)) globalVar.tut_bonusStage = true;
  // SetFirstPlayTutorial sets the flag itself when the delay ends. If the call is cancelled before
  // that, the step is still due next time.
  if (!globalVar.tut_first_play && IsStageOpen(kUsp, kUspFirstPlay))
    Invoke<&MenuTutorial::SetFirstPlayTutorial>("SetFirstPlayTutorial", kFirstPlayDelay);
  // The skin hints may have been switched on a few lines above, so they are cleared before the
  // variant guide takes the screen. Button_GunVariant sets the flag that ends this step.
  if (!globalVar.tut_gunVariant && IsStageOpen(kUsp, kUspBoss1)) {
    SetAllActive({gui_tut_skin1, gui_tut_skin2, gui_tut_skin3}, false);
    DisableGui(true);
    SetActive(Jones2b, true);
    Invoke<&MenuTutorial::SetAnimJones2b>("SetAnimJones2b", kGuideAnimDelay);
    SetActive(gui_gunVariant, true);
  }
  // Store-review markers: this platform shows nothing for them.
  if (!globalVar.tut_appStoreReview_attempt1 && IsStageOpen(kM590, kM590Review))
    globalVar.tut_appStoreReview_attempt1 = true;
  if (!globalVar.tut_appStoreReview_attempt2 && IsStageOpen(kMicro, kMicroReview))
    globalVar.tut_appStoreReview_attempt2 = true;
  if (!globalVar.tut_boost && IsStageOpen(kUsp, kUspBoost)) {
    globalVar.tut_boost = true;
    if (TopBar* bar = TopBar::Instance().Get()) bar->ShowBoostTopbar();
    globalVar.SaveGameAll();
  }
  // OpeningSteps ran while the flag was still unset, so the lock is swapped for the button here as
  // well. The new-mode mark shows at once this first time; on later starts it also depends on
  // IsEnduranceModeAvailable.
  if (!globalVar.tut_endurance && IsStageOpen(kM590, kM590Endurance)) {
    SetActive(button_endurance_lock, false);
    SetAllActive({button_endurance, gui_NewMode_Endurance}, true);
    globalVar.tut_endurance = true;
    globalVar.SaveGameAll();
  }
  if (!globalVar.tut_challenges && IsStageOpen(kM590, kM590Challenges)) {
    SetActive(button_challenges_lock, false);
    SetActive(button_challenges, true);
    globalVar.tut_challenges = true;
    globalVar.SaveGameAll();
  }
}

// The delayed end of the first-play step: it takes down the two first-play panels, brings in the
// first guide and saves, so the step does not repeat.
void MenuTutorial::SetFirstPlayTutorial() {
  globalVar.tut_soldier_bot = true;
  globalVar.tut_first_play = true;
  SetAllActive({gui_first_play, gui_first_play2}, false);
  DisableGui(true);
  SetActive(Jones1, true);
  Invoke<&MenuTutorial::SetAnimJones1>("SetAnimJones1", kFirstPlayAnimDelay);
  globalVar.SaveGameAll();
}

// True hides the interface and stops its input; false restores both. The objects under the group
// stay active, so their own on and off states are kept.
void MenuTutorial::DisableGui(bool truthy) {
  engine::CanvasGroup* group = canvasGroupGui.Get();
  if (!group) return;
  group->alpha = truthy ? 0.0f : 1.0f;
  group->interactable = !truthy;
}

void MenuTutorial::SetUSPAfterTutorial() {
  // The hub's own step: the top bar, the tutorial's five gold and the usp's lock with its price.
  if (game::menuManager* hub = menuManager.Get()) hub->SetUspLockedAfterTutorial();
}

void MenuTutorial::SetTutorialsOff() {
  SetAllActive({tut_gunNav, tut_gunUpgradeUnlocked, tut_gunUpgradeUnlocked2, tut_gunVariant, tut_gauntlet,
                tut_operations},
               false);
}

// The start scale is set outright before the tween, so a panel popped a second time grows from the
// same size again.
void MenuTutorial::PopPanel(const ObjectRef& panel) {
  engine::Object* o = panel.Get();
  if (!o) return;
  o->SetActive(true);
  o->GetTransform().SetLocalScale(Vec3(kPanelPopScale));
  engine::Tween::Scale(o->GetTransform(), 1.0f, kPanelPopSeconds).SetEase(engine::Ease::OutExpo);
}

// The flag is saved on this first press, so CheckTutorials will not open the lesson again even if
// the player leaves before the later panels.
void MenuTutorial::Button_GunUpgradeUnlocked() {
  AnalyticsManager::LogUserJourney(AnalyticsManager::JOURNEY_PRESS_UPGRADE_YOUR_GUN);
  globalVar.tut_gunUpgradeUnlocked = true;
  globalVar.SaveGameAll();
  SetActive(gui_gunUpgradeUnlocked, false);
  PopPanel(gui_gunUpgradeUnlocked2);
}

void MenuTutorial::Button_GunUpgradeUnlocked2() {
  SetAllActive({gui_gunUpgradeUnlocked, gui_gunUpgradeUnlocked2}, false);
  PopPanel(gui_gunUpgradeUnlocked3);
  // The buy button is moved and not switched off, so it stays active while the lesson runs.
  MoveTo(Upgrade_Button_Buy, kBuyOutOfView);
}

void MenuTutorial::Button_GunUpgradeUnlocked3() {
  AnalyticsManager::LogUserJourney(AnalyticsManager::JOURNEY_PRESS_INCREASE_POWER);
  // Raises the balance to the top-up and never lowers it: a player who already holds more keeps
  // the full amount.
  if (globalVar.money < kTopUpCash) globalVar.money = kTopUpCash;
  SetAllActive({gui_gunUpgradeUnlocked, gui_gunUpgradeUnlocked2, gui_gunUpgradeUnlocked3}, false);
  Invoke<&MenuTutorial::SetUpgradeTutorial3>("SetUpgradeTutorial3", kUpgradePanel4Delay);
}

void MenuTutorial::SetUpgradeTutorial3() { PopPanel(gui_gunUpgradeUnlocked4); }

void MenuTutorial::Button_GunUpgradeUnlocked4() {
  SetActive(gui_gunUpgradeUnlocked4, false);
  PopPanel(gui_gunUpgradeUnlocked5);
}

// Ends the lesson by switching on the two upgrade objects that OpeningSteps kept off while the
// flag was unset, then brings back the first-play panels with a finger.
void MenuTutorial::Button_GunUpgradeUnlocked5() {
  AnalyticsManager::LogUserJourney(AnalyticsManager::JOURNEY_PRESS_UPGRADE_COMPONENTS);
  SetActive(gui_gunUpgradeUnlocked5, false);
  SetAllActive({tut_gunUpgradeUnlocked, tut_gunUpgradeUnlocked2}, true);
  MoveTo(Upgrade_Buttons_Parts, kPartsOutOfView);
  MoveTo(Upgrade_Button, kPartsOutOfView);
  SetAllActive({tut_Finger_UpgradeMissions, gui_first_play, gui_first_play2}, true);
}

void MenuTutorial::Button_GunVariant() {
  AnalyticsManager::LogUserJourney(AnalyticsManager::JOURNEY_PRESS_VARIANT_TUTORIAL);
  SetActive(gui_gunVariant, false);
  // Setting the flag on the press, not when the guide appears, makes the guide return until the
  // player has answered it.
  globalVar.tut_gunVariant = true;
  globalVar.tut_packages = true;
  globalVar.SaveGameAll();
}

// Each guide has its own method without arguments because Invoke takes the method as a template
// argument and is given only a name and a delay.
void MenuTutorial::SetAnimJones1() { Play(anim_Jones1, kFirstPlaySpeech); }
void MenuTutorial::SetAnimJones2() { Play(anim_Jones2, kGuideSpeech); }
void MenuTutorial::SetAnimJones2b() { Play(anim_Jones2b, kGuideSpeech); }
void MenuTutorial::SetAnimJones3() { Play(anim_Jones3, kGuideSpeech); }
void MenuTutorial::SetAnimJones4() { Play(anim_Jones4, kGuideSpeech); }
void MenuTutorial::SetAnimJones5() { Play(anim_Jones5, kGuideSpeech); }
void MenuTutorial::ShowJones6() { engine::Log("shottyunlock -----   SHOW JONES 6   a"); }
void MenuTutorial::SetAnimJones6() {
  engine::Log("shottyunlock -----   SHOW JONES 6   b");
  Play(anim_Jones6, kShowMenuSpeech);
}

void MenuTutorial::SetGauntletTutorial() {
  if (game::menuManager* hub = menuManager.Get()) hub->enterMain();
  SetActive(gui_Gauntlet, true);
}

}  // namespace game

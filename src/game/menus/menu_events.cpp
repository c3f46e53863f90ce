// Buying a carousel gun with gold, the usp's purchase lesson at the end of the tutorial, and the pending
// menu events shown one at a time when the menu scene starts: a keycard won from a boss and an operation
// reward waiting to be collected. Each unlock ends in a rumble, a burst, a celebration and a camera shake.
#include <string>

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/core/global_var.h"
#include "game/data/stage_orders.h"
#include "game/economy/badges.h"
#include "game/economy/global_operation_manager.h"
#include "game/economy/message_center.h"
#include "game/economy/progress_displays.h"
#include "game/economy/sector_mastery.h"
#include "game/economy/top_bar.h"
#include "game/menus/menu_manager.h"
#include "game/services/audio_manager.h"

namespace game {

namespace {

using engine::Handle;
using engine::Object;
using engine::Tween;

constexpr float kPressedScale = 0.9f;
constexpr float kBuyPressSeconds = 0.2f;
constexpr float kPromptSeconds = 0.25f;
constexpr int kBurst = 50;
constexpr float kUnlockShakeSeconds = 1.5f;
constexpr float kUnlockShakeStrength = 0.5f;
constexpr float kUnlockShakeRandomness = 0.25f;
constexpr int kUspLessonGold = 5;
constexpr float kEventRecheck = 1.0f;  // while an event is on screen, the next waits this long between looks
constexpr float kHideKeycardAfter = 0.2f;
constexpr float kKeycardGlideAfter = 1.0f;

void SetActive(const Handle<Object>& o, bool active) {
  if (Object* object = o.Get()) object->SetActive(active);
}

void Press(const Handle<Object>& o, const char* id, float seconds, engine::Ease ease) {
  Tween::Kill(id);
  Object* object = o.Get();
  if (!object) return;
  object->GetTransform().SetLocalScale({kPressedScale, kPressedScale, 1.0f});
  object->SetActive(true);
  Tween::Scale(object->GetTransform(), 1.0f, seconds).SetEase(ease).SetId(id);
}

}  // namespace

void menuManager::Button_BuyGunWithGold() {
  if (AudioManager* board = audioManager.Get()) board->Play_sfx_m9_slide();
  Press(_button_BuyGunWithGold, "buttonBuyWithGold", kBuyPressSeconds, engine::Ease::InCirc);
  // An owned gun has nothing to buy: a press that lands after the purchase does nothing more.
  if (globalVar.gunsOwned[size_t(currentIndex)] == 1) return;
  const int price = price_gold_guns[size_t(currentIndex)];
  // The tutorial's lesson ends in buying the usp, so the player always has its price.
  if (currentIndex == 0 && globalVar.gold < price) globalVar.gold = price;
  if (globalVar.gold < price) {
    if (MessageCenter* centre = MessageCenter::Instance().Get()) centre->MessageGold();
    return;
  }
  ShowPrompt_ConfirmGunGold();
}

void menuManager::ShowPrompt_ConfirmGunGold() {
  if (AudioManager* board = audioManager.Get()) board->Play_sfx_ui_message();
  Press(_prompt_ConfirmGunGold, "promptConfirmGunGold", kPromptSeconds, engine::Ease::OutCirc);
}

bool menuManager::PayForCurrentGun() {
  const size_t gun = size_t(currentIndex);
  const int price = price_gold_guns[gun];
  TopBar* bar = TopBar::Instance().Get();
  if (!bar) {
    engine::LogError("A gun was bought without the top bar: the boot scene's TopBar takes every payment");
    return false;
  }
  // The payment and the gun it buys are stored by one save, so a kill between them loses neither.
  TopBar::OneSave save;
  const int before = globalVar.gold;
  bar->AddGold(-price);
  if (globalVar.gold != before - price) return false;  // refused: the gold was short
  if (gun > 0) globalVar.tut_gunUpgradeUnlocked = true;
  OwnCurrentGun();
  return true;
}

void menuManager::OwnCurrentGun() {
  const size_t gun = size_t(currentIndex);
  if (globalVar.gunsOwned[gun] == 1) return;
  globalVar.gunsOwned[gun] = 1;
  if (gun == 0) return;  // the usp's first stage is open from the start
  const std::string_view gunKey = GlobalVar::guns[gun];
  auto* stages = globalVar.stageData.Find(gunKey);
  if (StageData* first = stages ? stages->Find(StageKeyAt(gunKey, 0)) : nullptr)
    first->stageAccess = StageAccess::NEW;
}

void menuManager::Button_Prompt_ConfirmGunGold() {
  // A second tap on the prompt, or a tap after the gold went elsewhere, buys nothing and charges nothing.
  const bool owned = globalVar.gunsOwned[size_t(currentIndex)] == 1;
  if (!owned && !PayForCurrentGun()) {
    SetActive(_prompt_ConfirmGunGold, false);
    if (MessageCenter* centre = MessageCenter::Instance().Get()) centre->MessageGold();
    return;
  }
  if (owned) {
    SetActive(_prompt_ConfirmGunGold, false);
    return;
  }
  if (GunAvailableChecker* badge = gunAvailableChecker.Get()) badge->HideGunAvailable();
  UnlockGun();
  SetActive(_prompt_ConfirmGunGold, false);
}

void menuManager::Button_ClosePrompt_ConfirmGunGold() {
  if (AudioManager* board = audioManager.Get()) board->Play_sfx_ui_close();
  SetActive(_prompt_ConfirmGunGold, false);
}

void menuManager::UnlockGun() {
  PlayUnlockGunEffectOnly();
  // A gun won from a boss arrives here without a payment: it is owned and saved now.
  OwnCurrentGun();
  changeGun();
  globalVar.SaveGameAll();
}

void menuManager::PlayUnlockGunEffectOnly() {
  if (MessageCenter* centre = MessageCenter::Instance().Get()) centre->Juice_NewGun();
  PlayUnlockFlourish(&menuManager::unlockGunComplete);
}

void menuManager::PlayUnlockFlourish(void (menuManager::*done)()) {
  if (AudioManager* board = audioManager.Get()) board->Play_sfx_ui_rumble_war();
  if (engine::ParticleSystem* burst = particleToken.Get()) burst->Emit(kBurst);
  engine::Camera* camera = cam.Get();
  if (!camera) {
    (this->*done)();
    return;
  }
  Handle<menuManager> self(this);
  Tween::ShakeRotation(camera->GetTransform(), kUnlockShakeSeconds, engine::Vec3(kUnlockShakeStrength),
                       {.vibrato = 10, .randomness = kUnlockShakeRandomness, .fadeOut = true})
      .SetEase(engine::Ease::OutQuad)
      .SetOwner(*this)
      .OnComplete([self, done] {
        if (menuManager* hub = self.Get()) (hub->*done)();
      });
}

void menuManager::unlockGunComplete() {
  globalVar.isNewGunUnlockedFromBoss = false;
  isMenuEventActive = false;
}

void menuManager::SetUspLockedAfterTutorial() {
  ShowTopBar();
  if (TopBar* bar = TopBar::Instance().Get()) bar->AddGold(kUspLessonGold);
  if (AudioManager* board = audioManager.Get()) board->Play_sfx_ui_collect_money();
  engine::Log("SET USP LOCK AFTER TUTORIAL");
  // A usp the player bought before this lesson keeps its Play: its lock would offer nothing to buy.
  if (globalVar.gunsOwned[size_t(currentIndex)] == 1) return;
  SetActive(Enter, false);
  SetActive(Lock, true);
  if (engine::Text* price = txt_gunPriceGold.Get())
    price->text = std::to_string(price_gold_guns[size_t(currentIndex)]);
}

// ---- pending menu events ----

void menuManager::HandleMenuEvents() {
  GetMenuRewards();
  StartRoutine(CheckForMenuEvents());
}

void menuManager::GetMenuRewards() {
  isAnyOperationComplete =
      GlobalOperationManager::isAnyOperationComplete() ||
      (GlobalOperationManager::GetNumberDailyOpsCollected() > 2 && !globalVar.isAllDailiesCollected);
}

engine::Routine menuManager::CheckForMenuEvents() {
  if (isMenuEventActive) {
    co_await engine::WaitSeconds{kEventRecheck};
    co_await CheckForMenuEvents();
  }
  int sector = 0, reward = 0;
  std::string gunKey;
  if (!isMenuEventActive &&
      SectorMasteryManager::CheckIfASectorIsMasteredForGun(globalVar.gunNum, sector, gunKey, reward)) {
    isMenuEventActive = true;
    engine::Log("sectorNumber: {}", sector);
    engine::Log("gunName: {}", gunKey);
    engine::Log("goldReward: {}", reward);
    SectorMasteredEvent(sector, gunKey, reward);
    co_await CheckForMenuEvents();
    co_return;
  }
  if (globalVar.isNewKeycardUnlockedFromBoss && !isMenuEventActive) {
    isMenuEventActive = true;
    Invoke<&menuManager::HideKeycard>("HideKeycard", kHideKeycardAfter);
    HideMenus();
    SetActive(Vignette, true);
    Invoke<&menuManager::NewKeycardUnlockedFromBoss>("NewKeycardUnlockedFromBoss", kKeycardGlideAfter);
    co_await CheckForMenuEvents();
    co_return;
  }
  if (isAnyOperationComplete && !isMenuEventActive) {
    co_await engine::WaitSeconds{kEventRecheck};
    isMenuEventActive = true;
    Button_Enter_Operations(false, false);
  }
}

void menuManager::DeactivateMenuEvent() { isMenuEventActive = false; }

void menuManager::SectorMasteredEvent(int sectorNumber, std::string gunName, int goldReward) {
  if (SectorMasteryPrompt* prompt = prompt_sectorMasted.Get())
    prompt->ShowMasteryPrompt(sectorNumber, std::move(gunName), goldReward);
  else
    engine::LogError("menuManager has no prompt_sectorMasted: give the menu scene a sector mastery prompt");
}

// The stand of the won gun leaves its new card out until the card drops.
Keycards* menuManager::KeycardsOf(int gun) const {
  return gun >= 0 && gun < kCarouselGuns ? keycardsArray[size_t(gun)].Get() : nullptr;
}

void menuManager::HideKeycard() {
  if (Keycards* stand = KeycardsOf(globalVar.NewGunNum))
    stand->HideKeycardForUnlockSequence(globalVar.NewKeycardNum);
}

void menuManager::NewKeycardUnlockedFromBoss() {
  engine::Log("menuManager - NewKeycardUnlockedFromBoss      globalVar.NewGunNum:  {}", globalVar.NewGunNum);
  if (globalVar.NewGunNum < 0 || globalVar.NewGunNum >= maxIndex) {
    engine::LogError("A keycard was won for gun {}, which has no stand in the menu", globalVar.NewGunNum);
    unlockKeycardComplete();
    return;
  }
  globalVar.gunNum = globalVar.NewGunNum;
  currentIndex = globalVar.NewGunNum;
  setCameraPositionNewGunUnlock(true);
}

void menuManager::UnlockKeycard() {
  if (MessageCenter* centre = MessageCenter::Instance().Get()) centre->Juice_NewKeycard();
  engine::Log("MenuManager - UnlockKeycard");
  if (Keycards* stand = KeycardsOf(globalVar.gunNum)) stand->UnlockKeycard();
  globalVar.SaveGameAll();
  PlayUnlockFlourish(&menuManager::unlockKeycardComplete);
}

void menuManager::unlockKeycardComplete() {
  globalVar.isNewKeycardUnlockedFromBoss = false;
  isMenuEventActive = false;
  enterMain();
}

}  // namespace game

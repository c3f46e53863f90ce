// The gun carousel of the main menu: arrows step through the seven carousel guns, the camera glides to
// each one's stand, an owned gun offers its stage map and a locked one its gold price; the gun list
// offers the same choice as cards. The gun shown is the current gun of the whole game.
#include <string>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/global_var.h"
#include "game/economy/badges.h"
#include "game/economy/part_upgrade.h"
#include "game/economy/top_bar.h"
#include "game/menus/gun_widgets.h"
#include "game/menus/menu_manager.h"
#include "game/menus/menu_stages.h"
#include "game/services/analytics_manager.h"
#include "game/services/audio_manager.h"

namespace game {

namespace {

using engine::Handle;
using engine::Object;
using engine::Tween;

constexpr float kShakeStrength = 5.0f;  // the main menu's jiggle on a carousel step, canvas units
constexpr float kShakeSeconds = 0.5f;
constexpr float kListDrop = 20.0f;  // the gun list rises into place from this far below
constexpr float kListSeconds = 0.5f;

void SetActive(const Handle<Object>& o, bool active) {
  if (Object* object = o.Get()) object->SetActive(active);
}

// Follows the top bar to its gunInfo object and on to the component. Any missing link gives null,
// and the callers then skip the panel.
GunInfo2* GunInfoPanel() {
  TopBar* bar = TopBar::Instance().Get();
  Object* panel = bar ? bar->gunInfo.Get() : nullptr;
  return panel ? panel->GetComponent<GunInfo2>() : nullptr;
}

}  // namespace

// Steps and wraps at both ends: with seven guns, going on from 6 leads to 0 and going back from 0
// leads to 6. The new gun is set up before the camera is sent to it.
void menuManager::changeIndex(bool increase) {
  if (AudioManager* board = audioManager.Get()) {
    board->Play_sfx_ui_trigger();
    increase ? board->Play_sfx_gun_zoom1() : board->Play_sfx_gun_zoom2();
  }
  if (increase)
    currentIndex = currentIndex + 1 >= maxIndex ? 0 : currentIndex + 1;
  else
    currentIndex = currentIndex - 1 < 0 ? maxIndex - 1 : currentIndex - 1;
  changeGun();
  setCameraPosition();
  // The menu's place is noted before guiShake, which pushes the menu off it and uses menuMainPos
  // as the point to return to. The z value is kept.
  if (Object* menu = menuMain.Get())
    if (engine::UiRect* rect = menu->GetComponent<engine::UiRect>())
      menuMainPos = {rect->AnchoredPosition(), menuMainPos.z};
  guiShake(kShakeStrength);
}

// The carousel gun's buttons: Enter when owned, else the lock, the price and the buy button.
void menuManager::ShowCarouselGun() {
  // The first gun has no back arrow, although changeIndex itself would wrap to the last one.
  SetActive(Nav_Previous, currentIndex != 0);
  const bool owned = globalVar.gunsOwned[size_t(currentIndex)] == 1;
  SetActive(Enter, owned);
  SetActive(Lock, !owned);
  // An owned gun leaves the badge and NextGun to Set_GunInfo, which changeGun and
  // ChangeGunFromGunList call later. For a locked gun both are hidden here.
  if (owned) return;
  if (GunAvailableChecker* badge = gunAvailableChecker.Get()) badge->HideGunAvailable();
  SetActive(NextGun, false);
  if (engine::Text* price = txt_gunPriceGold.Get())
    price->text = std::to_string(price_gold_guns[size_t(currentIndex)]);
}

void menuManager::changeGun() {
  // Must come before Set_GunInfo, because the panel reads the gun from globalVar and not from
  // currentIndex.
  globalVar.gunNum = currentIndex;
  ShowCarouselGun();
  Set_GunInfo();
  if (globalVar.MenuReturnToUpgrade) {
    // Cleared before either screen is entered, so the return happens once and the next carousel
    // step stays in the main menu.
    globalVar.MenuReturnToUpgrade = false;
    if (globalVar.tut_gunUpgradeUnlocked) {
      // Puts the camera where enterGun last recorded it before the upgrade screen opens.
      if (engine::Camera* camera = cam.Get())
        camera->GetTransform().SetPosition(globalVar.menuCamLastPosition);
      Button_Enter_Upgrade();
    } else {
      enterGun();
    }
  }
  UpgradeScreenFollowsGun();
}

// The part upgrade screen shows the carousel gun's parts, prices and models from now on.
void menuManager::UpgradeScreenFollowsGun() {
  if (Object* carrier = upgradeGun.Get())
    if (upgrade_gun* upgrade = carrier->GetComponent<upgrade_gun>()) upgrade->HandleStartup();
}

void menuManager::ForceGunIndex(int indexNum) {
  // currentIndex is used to index gunsOwned and the gold prices without another check, so a bad
  // number is turned away before it is stored.
  if (indexNum < 0 || indexNum >= maxIndex) {
    engine::LogError("ForceGunIndex({}): the carousel holds guns 0 to {}", indexNum, maxIndex - 1);
    return;
  }
  currentIndex = indexNum;
  changeGun();
  setCameraPosition();
}

void menuManager::enterGun() {
  if (AudioManager* board = audioManager.Get()) {
    // Each gun has its own entry sound; a number without a case, such as 6, enters silently. The
    // journey event is logged for gun 0 alone.
    switch (globalVar.gunNum) {
      case 0:
        board->Play_sfx_glock17_slidelock();
        AnalyticsManager::LogUserJourney(AnalyticsManager::JOURNEY_PRESS_MISSIONS);
        break;
      case 1:
        board->Play_sfx_m590_pump1();
        break;
      case 2:
        board->Play_sfx_m9_slide();
        break;
      case 3:
        board->Play_sfx_hunter_pump1();
        break;
      case 4:
        board->Play_sfx_magin1();
        break;
      case 5:
        board->Play_sfx_magin2();
        break;
      default:
        break;
    }
  }
  HideMenus();
  MenuStages* map = menuStages.Get();
  if (!map) {
    engine::LogError("The menu hub has no stage map: set menuManager.menuStages in the menu scene");
    return;
  }
  // The map is set to its starting scale now, while ShowMenuStages makes it visible after
  // kSplashDelay and grows it to 1.
  map->GetObject().GetTransform().SetLocalScale(engine::Vec3(kPopScale));
  Invoke<&menuManager::ShowMenuStages>("ShowMenuStages", kSplashDelay);
  ShowTopBar();
  Set_GunInfo();
  SetActive(Vignette, true);
  map->ResetMenuStages();
  map->InitializeMenu();
  SetActive(NextGun, true);
  // Recorded before setCameraPositionB is called, since this is the place changeGun returns the
  // camera to.
  if (engine::Camera* camera = cam.Get()) globalVar.menuCamLastPosition = camera->GetTransform().Position();
  setCameraPositionB();
}

void menuManager::ShowMenuStages() {
  // Looked up again because this runs after a delay, in which the map may have gone.
  MenuStages* map = menuStages.Get();
  if (!map) return;
  Tween::Kill("MenuStagesShrink");
  map->GetObject().SetActive(true);
  Tween::Scale(map->GetObject().GetTransform(), 1.0f, kPopSeconds)
      .SetEase(engine::Ease::OutCirc)
      .SetId("MenuStagesShrink");
}

void menuManager::ShowGunList() {
  if (AudioManager* board = audioManager.Get()) board->Play_sfx_ui_trigger();
  HideMenus();
  Object* list = menuGunList.Get();
  if (!list) {
    engine::LogError("The menu hub has no gun list: set menuManager.menuGunList in the menu scene");
    return;
  }
  Tween::Kill("menuGunList");
  // The cards are refreshed before the list is shown, so ownership, prices and the scroll position
  // are current when it appears.
  if (GunList* cards = list->GetComponent<GunList>()) cards->SetGunList();
  list->SetActive(true);
  // Screens are placed by their rectangles, so the list rises in its rectangle's place.
  if (engine::UiRect* rect = list->GetComponent<engine::UiRect>()) {
    // The present place is the goal: a list resting at y 0 is put at -20 and rises back to 0.
    const engine::Vec2 home = rect->AnchoredPosition();
    rect->SetAnchoredPosition(home - engine::Vec2(0.0f, kListDrop));
    // The tween outlives this call, so its functions hold a handle and do nothing to a rectangle
    // that has been destroyed.
    Handle<engine::UiRect> r(rect);
    Tween::To<engine::Vec2>([r] { return r ? r->AnchoredPosition() : engine::Vec2(0.0f); },
                            [r](engine::Vec2 v) {
                              if (r) r->SetAnchoredPosition(v);
                            },
                            home, kListSeconds)
        .SetEase(engine::Ease::OutCirc)
        .SetId("menuGunList")
        .SetOwner(*list);
  }
  setCameraPositionSplash();
}

void menuManager::CloseGunList() { SetActive(menuGunList, false); }

// Runs when a card's press animation in the gun list has ended. It does the work of changeGun
// without looking at MenuReturnToUpgrade, so a choice from the list leads to the main menu.
void menuManager::ChangeGunFromGunList(int gunnum) {
  if (gunnum < 0 || gunnum >= maxIndex) {
    engine::LogError("ChangeGunFromGunList({}): the carousel holds guns 0 to {}", gunnum, maxIndex - 1);
    return;
  }
  CloseGunList();
  // The two numbers must agree: currentIndex drives the carousel and its buttons, gunNum the info
  // panel and the rest of the game.
  globalVar.gunNum = gunnum;
  currentIndex = gunnum;
  ShowCarouselGun();
  enterMain();
  Set_GunInfo();
  setCameraPosition();
  UpgradeScreenFollowsGun();
}

void menuManager::guiShake(float strength) {
  // The main menu is placed by its rectangle: the jiggle moves its anchored position, in canvas units.
  Object* menu = menuMain.Get();
  engine::UiRect* rect = menu ? menu->GetComponent<engine::UiRect>() : nullptr;
  if (!rect) return;
  // The menu returns to menuMainPos, so code that moves the menu must update that field before
  // shaking, as changeIndex does.
  const engine::Vec2 rest{menuMainPos.x, menuMainPos.y};
  engine::Random& rng = engine::Engine::Get().Rng();
  // With a strength of 5 the jump is between -5 and 5 units on each axis, so its size and
  // direction differ from step to step.
  const float dx = rng.Range(-strength, strength);
  const float dy = rng.Range(-strength, strength);
  rect->SetAnchoredPosition(rest + engine::Vec2(dx, dy));
  // Ends the last jiggle, which would otherwise go on writing the same position.
  Tween::Kill("guiShake");
  Handle<engine::UiRect> r(rect);
  Tween::To<engine::Vec2>([r] { return r ? r->AnchoredPosition() : engine::Vec2(0.0f); },
                          [r](engine::Vec2 v) {
                            if (r) r->SetAnchoredPosition(v);
                          },
                          rest, kShakeSeconds)
      .SetEase(engine::Ease::OutBack)
      .SetId("guiShake")
      .SetOwner(*menu);
}

void menuManager::Set_GunInfo() {
  if (GunInfo2* panel = GunInfoPanel()) panel->Set_GunInfo();
  // A locked carousel gun keeps the affordable-gun badge hidden: its own price is on show.
  if (currentIndex < 0 || currentIndex >= int(globalVar.gunsOwned.size()) ||
      globalVar.gunsOwned[size_t(currentIndex)] != 1)
    return;
  if (GunAvailableChecker* badge = gunAvailableChecker.Get()) badge->CheckIfGunAvailable();
  // Brings back the button that ShowCarouselGun hid while a locked gun was on show.
  SetActive(NextGun, true);
}

void menuManager::PreviewGunLevelUp() {
  if (GunInfo2* panel = GunInfoPanel()) panel->PreviewGunLevelUp();
}

void menuManager::PreviewVariantLevelUp(int level) {
  if (GunInfo2* panel = GunInfoPanel()) panel->PreviewVariantLevelUp(level);
}

void menuManager::SetGunLevelWarning() {
  if (GunInfo2* panel = GunInfoPanel()) panel->SetGunLevelWarning();
}

void menuManager::SetGunLevelDanger() {
  if (GunInfo2* panel = GunInfoPanel()) panel->SetGunLevelDanger();
}

}  // namespace game

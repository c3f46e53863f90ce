// The menu hub: what the menu scene opens on, and the switches between its screens. The stage and mode
// starts are in menu_start.cpp.
#include "game/menus/menu_manager.h"

#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/platform/services.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/core/global_game_manager.h"
#include "game/core/global_var.h"
#include "game/core/time_helpers.h"
#include "game/data/gun_prices.h"
#include "game/data/stage_orders.h"
#include "game/economy/daily_rewards.h"
#include "game/economy/global_operation_manager.h"
#include "game/economy/part_upgrade.h"
#include "game/economy/store_offers.h"
#include "game/economy/top_bar.h"
#include "game/economy/variant_store.h"
#include "game/menus/menu_camera.h"
#include "game/menus/menu_gauntlet.h"
#include "game/menus/menu_operations.h"
#include "game/menus/menu_settings.h"
#include "game/menus/menu_skins.h"
#include "game/menus/menu_stages.h"
#include "game/menus/photo_mode.h"
#include "game/services/analytics_manager.h"
#include "game/services/audio_manager.h"

namespace game {

namespace {

using engine::Handle;
using engine::Object;
using engine::Tween;

// The four opening usp stages, played in this order before the first-play guide has run.
constexpr std::array<std::string_view, 4> kTutorialStages = {"j15", "s50", "s51", "sBOSS12"};
constexpr std::string_view kTutorialGun = "usp";
// Outside pages the menu links to.
constexpr std::string_view kSocialPage = "https://polvar.game/social";
constexpr std::string_view kPlayersChat = "https://polvar.game/chat";

void SetActive(const Handle<Object>& o, bool active) {
  if (Object* object = o.Get()) object->SetActive(active);
}

// A screen pops in: its tween killed, its scale set to `from` at once, then back to 1 under `id`.
void PopIn(const Handle<Object>& o, float from, float seconds, const char* id) {
  // Killed before the scale is set, because a tween still running under this id would overwrite
  // the starting scale.
  Tween::Kill(id);
  Object* object = o.Get();
  if (!object) return;
  object->GetTransform().SetLocalScale(engine::Vec3(from));
  object->SetActive(true);
  Tween::Scale(object->GetTransform(), 1.0f, seconds).SetEase(engine::Ease::OutCirc).SetId(id);
}

// Leaves the active state alone, unlike PopIn, so a hidden screen can be shrunk now and shown by a
// delayed call.
void SetScale(const Handle<Object>& o, float scale) {
  if (Object* object = o.Get()) object->GetTransform().SetLocalScale(engine::Vec3(scale));
}

void KillCameraShake() { Tween::Kill("camShake"); }

}  // namespace

// ---- scene start ----

void menuManager::OnCreate() { price_gold_guns = globalPrice::price_gold_guns; }

// HandleSceneStart must run before HandleMenuStateOnStart: it sets currentIndex, the camera's
// start and the star total before any screen is opened on them.
void menuManager::OnStart() {
  globalVar.isExpansionPack_Commando = true;
  AnalyticsManager::LogUserJourney(AnalyticsManager::JOURNEY_ENTER_MAIN);
  AnalyticsManager::LogLoadTracking(AnalyticsManager::LOAD_TRACKING_MAIN_MENU_ENTERED);
  SetActive(NextGun, false);
  SetActive(GUNS, true);
  SetActive(GUI, true);
  bool moreGuns = false;
  // Gun 0, the usp, is not counted, so a player who owns nothing else has both cash objects
  // hidden.
  for (int gun = 1; gun <= 6; ++gun) moreGuns = moreGuns || globalVar.gunsOwned[size_t(gun)] == 1;
  if (!moreGuns) {
    SetActive(_cashWithMoreGuns1, false);
    SetActive(_cashWithMoreGuns2, false);
  }
  HandleSceneStart();
  HandleMenuStateOnStart();
  if (game::MenuSkins* skins = menuSkins.Get()) skins->HideHands();
  if (engine::Text* version = txt_versionString.Get())
    version->text = "v" + engine::Engine::Get().Services().AppVersion();
}

// An operation completed while the menu is enabled runs the event check again, in addition to the
// one at scene start.
void menuManager::OnEnable() {
  GlobalOperationManager::OnOperationCompleted.Subscribe<&menuManager::HandleMenuEvents>(this);
}

void menuManager::OnDisable() {
  // The event is static and outlives the hub, so the subscription must be taken back here to match
  // OnEnable.
  GlobalOperationManager::OnOperationCompleted.Unsubscribe<&menuManager::HandleMenuEvents>(this);
  CancelInvoke();
}

void menuManager::HandleSceneStart() {
  engine::Screen::SetTargetFrameRate(kFrameRateTarget);
  engine::Quality::SetShadowDistance(ShadowDistance);
  currentIndex = globalVar.gunNum;
  if (engine::Camera* camera = cam.Get()) {
    camFov = camera->fieldOfView;
    // The camera starts from the position remembered in globalVar instead of the one placed in the
    // scene.
    camera->GetTransform().SetPosition(globalVar.menuCamLastPosition);
  }
  maxIndex = kCarouselGuns;
  CountStars();
  // Just the unlocked case is handled; until the flag is set, both buttons stay as the scene has
  // them.
  if (globalVar.tut_endurance) {
    SetActive(Button_Endurance, true);
    SetActive(Button_Endurance_Locked, false);
  }
  const bool dev = globalVar.isDeveloperMode || globalVar.isDev_sectors;
  SetActive(Button_HideHud, dev);
  SetActive(Button_GunResetter, dev);
}

// Sums into a local and then assigns, so calling it again does not count stars twice: stages with
// 3, 2 and 0 stars give 5.
void menuManager::CountStars() {
  int total = 0;
  for (auto& [gun, stages] : globalVar.stageData)
    for (auto& [key, sd] : stages) total += sd.starCount;
  globalVar.starTotal = total;
}

// The first flag that is set wins, in this order. The screen that opens clears its own flag, so
// each flag works once: Button_Play_Challenge sets isChallengeMode, the next menu start opens the
// challenge screen, and the one after that falls through to the main menu.
void menuManager::HandleDefaultNavigationLogic() {
  if (globalVar.isShowSplash) {
    enterSplash();
  } else if (globalVar.isEnduranceMode) {
    Button_Enter_Endurance();
  } else if (globalVar.isArenaMode) {
    Button_Enter_Arena();
  } else if (globalVar.isChallengeMode) {
    Button_Enter_Challenge();
  } else {
    enterMain();
    changeGun();
  }
}

void menuManager::HandleMenuStateOnStart() {
  // The screen opens before the events are looked at, because enterMain cancels pending calls and
  // would drop those an event had scheduled.
  HandleDefaultNavigationLogic();
  HandleMenuEvents();
}

// ---- title screen ----

void menuManager::enterSplash() {
  HideTopBar();
  KillCameraShake();
  HideMenus();
  SetActive(NextGun, false);
  // HideMenus has just switched the splash off; it is shrunk while hidden and ShowSplash pops it
  // in after the delay.
  SetScale(menuSplash, kPopScale);
  Invoke<&menuManager::ShowSplash>("ShowSplash", kSplashDelay);
  // Button_EnterMainFromSplash switches both play buttons off, so every return to the title has to
  // switch them on again.
  SetActive(Button_Play_SplashScreen, true);
  SetActive(Button_Play_SplashScreen2, true);
  setCameraPositionSplash();
  globalVar.isShowSplash = false;
}

void menuManager::ShowSplash() { PopIn(menuSplash, kPopScale, kPopSeconds, "menuSplashShrink"); }

void menuManager::Button_Close_To_Splash() {
  enterSplash();
  if (AudioManager* board = audioManager.Get()) board->Play_sfx_ui_close();
}

// Gives the scene of the first opening stage without a star: with j15 starred and s50 not, the
// result is sc_usp_s50. A stage with no saved data is skipped, and an empty string means that none
// is left to play.
std::string menuManager::GetNextTutorialStage() {
  const auto* stages = globalVar.stageData.Find(kTutorialGun);
  for (std::string_view key : kTutorialStages) {
    const StageData* sd = stages ? stages->Find(key) : nullptr;
    if (sd && sd->starCount <= 0) return "sc_usp_" + std::string(key);
  }
  return "";
}

void menuManager::Button_EnterMainFromSplash() {
  AnalyticsManager::LogUserJourney(AnalyticsManager::JOURNEY_PRESS_PLAY);
  SetActive(Button_Play_SplashScreen, false);
  SetActive(Button_Play_SplashScreen2, false);
  if (AudioManager* board = audioManager.Get()) board->Play_sfx_ui_tap();
  const std::string tutorial = GetNextTutorialStage();
  // With every opening stage starred but the guide's flag still unset, or while the opening stage is not
  // built into the game, there is no stage to send the player to: the main menu opens as after the guide.
  if (globalVar.tut_first_play || globalVar.isDeveloperMode || tutorial.empty() ||
      !engine::Scenes::IsRegistered(tutorial)) {
    enterMain();
    // Operations open on top of the main menu, so this has to follow enterMain, whose HideMenus
    // would switch them off. The arguments keep the top bar up after closing and ask for the new
    // operations notice.
    if (TimeHelpers::IsTimestampPast4AmReset(globalVar.lastPlayedTimestamp) && globalVar.tut_operations)
      Button_Enter_Operations(false, true);
    changeGun();
    return;
  }
  StartLevel(tutorial);
}

// ---- main menu and shared steps ----

void menuManager::enterMain() {
  SetActive(NextGun, true);
  if (AudioManager* board = audioManager.Get()) board->Play_sfx_ui_menu();
  ShowTopBar();
  KillCameraShake();
  // HideMenus also switches off menuMain and the vignette and kills the camera tweens, so both are
  // shown, and the camera is moved, after it.
  HideMenus();
  SetActive(menuMain, true);
  Set_GunInfo();
  SetActive(Vignette, true);
  GlobalOperationManager::StartManageOperations();
  setCameraPosition();
  // Drops delayed calls left by other screens, such as ShowSplash or ShowMenuUpgrade, which would
  // otherwise pop up over the main menu. A call that must survive has to be scheduled after
  // enterMain.
  CancelInvoke();
}

// The shared first step of a screen change. The top bar, NextGun and menuInfo are not touched, so
// a caller that needs them changed does it itself.
void menuManager::HideMenus() {
  // Stops the previous screen's glide and drift so they do not pull against the next move; a new
  // camera move therefore belongs after HideMenus.
  KillMenuCameraTweens();
  Set_GunInfo();
  for (auto* screen :
       {&menuSplash, &menuSettings, &menuMain, &MenuEnter, &MenuEndurance, &MenuChallenge, &MenuArena,
        &menuCustomize, &MenuSkins, &menuUpgrade, &menuPhoto, &menuGunList, &menuStore, &menuOperations,
        &Vignette, &promptGunDangerTooLow, &promptGunWarningTooLow})
    SetActive(*screen, false);
  // This handle points at the map's component, so the screen is switched through the object that
  // owns it.
  if (MenuStages* map = menuStages.Get()) map->GetObject().SetActive(false);
}

void menuManager::Button_HideHudPressed() {
  isHudHide = !isHudHide;
  // The group is made transparent and stays active, while the keycard object and the top bar are
  // switched separately to match.
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = isHudHide ? 0.0f : 1.0f;
  SetActive(Keycard_Object, !isHudHide);
  isHudHide ? HideTopBar() : ShowTopBar();
}

void menuManager::ShowMenuMain() { SetActive(menuMain, true); }

void menuManager::ShowTopBar() {
  if (TopBar* bar = TopBar::Instance().Get()) bar->Show();
}

void menuManager::HideTopBar() {
  if (TopBar* bar = TopBar::Instance().Get()) bar->Hide();
}

// The carousel gun and its stage map are in gun_carousel.cpp, the camera moves in menu_camera.cpp and the
// purchases and menu events in menu_events.cpp.

// ---- mode screens ----

void menuManager::Button_Enter_Endurance() {
  if (AudioManager* board = audioManager.Get()) board->Play_sfx_handling_pistolDraw();
  // Used up on entry: HandleDefaultNavigationLogic reads this flag at scene start and would
  // otherwise open this screen again every time.
  globalVar.isEnduranceMode = false;
  HideMenus();
  SetActive(NextGun, false);
  ShowTopBar();
  SetActive(MenuEndurance, true);
  SetActive(Vignette, true);
  setCameraPositionEndurance();
}

void menuManager::Button_Enter_Arena() {
  if (AudioManager* board = audioManager.Get()) board->Play_sfx_handling_pistolDraw();
  globalVar.isArenaMode = false;
  HideMenus();
  SetActive(MenuArena, true);
  SetActive(Vignette, true);
  setCameraPositionArena();
}

void menuManager::Button_Enter_Challenge() {
  if (AudioManager* board = audioManager.Get()) board->Play_sfx_handling_pistolDraw();
  globalVar.isChallengeMode = false;
  // Set by opening the screen, whether or not a challenge is then played.
  globalVar.tut_challenges = true;
  HideMenus();
  SetActive(NextGun, false);
  ShowTopBar();
  SetActive(MenuChallenge, true);
  SetActive(Vignette, true);
  setCameraPositionChallenge();
}

// Opens the mode chooser, and is also the way back from the gauntlet stand, whose Button_Close
// calls it.
void menuManager::Button_EnterGun() {
  HideMenus();
  PopIn(MenuEnter, kPopScale, kEnterGunPopSeconds, "enterGunShrink");
  SetActive(Vignette, true);
  setCameraPositionB();
}

void menuManager::enterGauntlet() {
  KillCameraShake();
  // The stand activates its own object while moving the camera, so no screen is switched here.
  if (MenuGauntlet* stand = menuGauntlet.Get()) stand->CameraToAlpha();
}

void menuManager::enterSurvival() {}

// ---- other screens ----

void menuManager::Button_Enter_Upgrade() {
  if (AudioManager* board = audioManager.Get()) board->Play_sfx_ui_gear();
  ShowTopBar();
  KillCameraShake();
  HideMenus();
  upgrade_gun* upgrade = upgradeGun.Get() ? upgradeGun->GetComponent<upgrade_gun>() : nullptr;
  // The stats are filled in while the screen is still hidden; ShowMenuUpgrade pops it in after the
  // delay.
  if (upgrade) upgrade->setStats();
  Set_GunInfo();
  SetScale(menuUpgrade, kPopScale);
  Invoke<&menuManager::ShowMenuUpgrade>("ShowMenuUpgrade", kSplashDelay);
  if (upgrade) upgrade->CloseBuy();
  SetActive(Vignette, true);
  setCameraPositionCustomize();
  SetActive(NextGun, false);
}

void menuManager::ShowMenuUpgrade() {
  // Repeated because this runs later than Button_Enter_Upgrade, and NextGun may have been switched
  // on during the delay.
  SetActive(NextGun, false);
  PopIn(menuUpgrade, kPopScale, kPopSeconds, "menuUpgradeShrink");
}

void menuManager::enterSkins() {
  KillCameraShake();
  HideMenus();
  SetActive(MenuSkins, true);
  // MenuSkins is the screen object and menuSkins the component that fills it. The member hides the
  // class of the same name, hence the game:: in front of the type.
  if (game::MenuSkins* skins = menuSkins.Get()) skins->SetMenuSkins();
  SetActive(Vignette, true);
  SetActive(NextGun, false);
}

void menuManager::enterStore() {
  ShowTopBar();
  KillCameraShake();
  // Switches off chosen screens instead of calling HideMenus, so a camera drift and the vignette
  // carry on behind the store.
  SetActive(menuSettings, false);
  SetActive(menuMain, false);
  if (MenuStages* map = menuStages.Get()) map->GetObject().SetActive(false);
  SetActive(menuCustomize, false);
  SetActive(menuStore, true);
  if (MenuStore* store = menuStore.Get() ? menuStore->GetComponent<MenuStore>() : nullptr) {
    store->SetStore();
    store->EnterStore();
  }
  SetActive(NextGun, false);
}

void menuManager::enterIAP() {
  ShowTopBar();
  globalVar.isTopBarClosing = true;
  MenuIAP::Instance()->OpenToGold();
}

void menuManager::Button_Daily_Rewards() { DailyRewardsManager::Instance()->OpenDailyRewardsMenu(); }

void menuManager::Button_Instagram() { engine::Engine::Get().Services().OpenUrl(kSocialPage); }

void menuManager::Button_Discord() { engine::Engine::Get().Services().OpenUrl(kPlayersChat); }

// Pops up over the current screen, which stays active underneath.
void menuManager::Button_Info() { PopIn(menuInfo, kPopScale, kPopSeconds, "menuInfoShrink"); }

void menuManager::Button_Info_Close() { SetActive(menuInfo, false); }

void menuManager::Button_Enter_Operations(bool isCloseTopBarAfter, bool isShowNewOpsNotification) {
  globalVar.SaveGameAll();
  if (AudioManager* board = audioManager.Get()) board->Play_sfx_ui_trigger();
  KillCameraShake();
  ShowTopBar();
  // Remembered for Button_Close_Operations: true hides the top bar again on closing, false leaves
  // it up for the screen underneath.
  globalVar.isTopBarClosing = isCloseTopBarAfter;
  SetActive(menuOperations, true);
  if (Object* screen = menuOperations.Get())
    if (auto* operations = screen->GetComponent<MenuOperations>())
      operations->OpenOperations(isShowNewOpsNotification);
}

void menuManager::Button_Enter_Operations_Fom_Splash() {
  // The notice needs both a 04:00 reset since the last play and the operations flag, the same test
  // as on entering the main menu from the title.
  const bool isNewDay =
      TimeHelpers::IsTimestampPast4AmReset(globalVar.lastPlayedTimestamp) && globalVar.tut_operations;
  Button_Enter_Operations(true, isNewDay);
}

void menuManager::Button_Enter_Achievements(bool isCloseTopBarAfter) {
  if (AudioManager* board = audioManager.Get()) board->Play_sfx_ui_trigger();
  KillCameraShake();
  ShowTopBar();
  globalVar.isTopBarClosing = isCloseTopBarAfter;
  // Achievements share the operations screen object, which is why closing them is the same call as
  // closing operations.
  SetActive(menuOperations, true);
  if (Object* screen = menuOperations.Get())
    if (auto* operations = screen->GetComponent<MenuOperations>()) operations->OpenAchievements();
}

void menuManager::Button_Close_Operations() {
  if (AudioManager* board = audioManager.Get()) board->Play_sfx_ui_close();
  KillCameraShake();
  if (globalVar.isTopBarClosing) {
    HideTopBar();
    // Cleared once used, so that a later close does not hide a bar that should stay.
    globalVar.isTopBarClosing = false;
  }
  SetActive(menuOperations, false);
}

void menuManager::Button_Close_Achievements() { Button_Close_Operations(); }

void menuManager::Button_Enter_Settings() {
  KillCameraShake();
  SetActive(menuSplash, false);
  PopIn(menuSettings, kPopScale, kSettingsPopSeconds, "menuSettingsShrink");
}

void menuManager::Button_Close_Settings() {
  if (AudioManager* board = audioManager.Get()) board->Play_sfx_ui_close();
  KillCameraShake();
  // Settings always close to the title screen, the one Button_Enter_Settings switched off.
  SetActive(menuSplash, true);
  if (Object* screen = menuSettings.Get())
    if (auto* settings = screen->GetComponent<MenuSettings>()) settings->ResetSettings();
  SetActive(menuSettings, false);
}

void menuManager::Button_EnterPhotoMode() {
  HideTopBar();
  // HideMenus kills the camera's movement tweens but not this field of view tween, so it is
  // stopped separately.
  Tween::Kill("camFov");
  KillMenuCameraTweens();
  if (AudioManager* board = audioManager.Get()) board->Play_sfx_ui_trigger();
  HideMenus();
  // A pop still running from an earlier visit would enlarge the screen again during the delay
  // before ShowPhotoMode.
  Tween::Kill("menuPhotoShrink");
  SetScale(menuPhoto, kPhotoPopScale);
  Invoke<&menuManager::ShowPhotoMode>("ShowPhotoMode", kPhotoDelay);
}

// Does the second half of the pop by hand instead of through PopIn: the starting scale was set by
// Button_EnterPhotoMode, and SetPhotoMode runs between activating the screen and growing it.
void menuManager::ShowPhotoMode() {
  SetActive(NextGun, false);
  SetActive(menuPhoto, true);
  if (game::MenuPhoto* photoMode = MenuPhoto.Get()) photoMode->SetPhotoMode();
  if (Object* photo = menuPhoto.Get())
    Tween::Scale(photo->GetTransform(), 1.0f, kPhotoPopSeconds)
        .SetEase(engine::Ease::OutCirc)
        .SetId("menuPhotoShrink");
}

void menuManager::Button_ClosePhotoMode() {
  if (AudioManager* board = audioManager.Get()) board->Play_sfx_ui_close();
  engine::Log("ENTER MAIN -- 2");
  // Its CancelInvoke also drops a ShowPhotoMode still waiting, so closing during the delay does
  // not bring the photo screen back.
  enterMain();
  SetActive(menuPhoto, false);
}

void menuManager::Button_PlayOGDummies() {
  // The load runs as a routine of the hub; without a GlobalGameManager the press does nothing.
  if (GlobalGameManager* ggm = GlobalGameManager::Instance().Get()) StartRoutine(ggm->LoadOriginalDummies());
}

void menuManager::Button_PlayNewDummies() {
  if (GlobalGameManager* ggm = GlobalGameManager::Instance().Get()) StartRoutine(ggm->LoadNewDummies());
}

void menuManager::PlaySound_Rumble() {
  if (AudioManager* board = audioManager.Get()) board->Play_sfx_ui_rumble_war();
}

}  // namespace game

/*
 * Switches the menu's mode screens by turning scene objects on and off, and adds tweens, sounds
 * and camera moves to the switch. Button handlers are the entry points: the arena screen steps
 * through its pages or starts a level load, and the mode chooser swaps pages. The expansion stand
 * trades places with the main menu and the top bar. Scene objects are reached through handles
 * looked up at the moment of use, and an empty one usually just skips its step. Choices that must
 * outlast the menu scene, such as arena mode and its gun, travel in globalVar.
 */
#include "game/menus/menu_arena.h"

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"
#include "game/core/global_game_manager.h"
#include "game/core/global_var.h"
#include "game/economy/top_bar.h"
#include "game/menus/menu_camera.h"
#include "game/menus/menu_manager.h"

namespace game {
namespace {

using engine::Handle;
using engine::Object;
using engine::Tween;

constexpr const char* kArenaBossScene = "sc_usp_jBOSS3";

// An empty handle is ignored, so the callers below can pass scene slots without checking them
// first.
void SetActive(const Handle<Object>& o, bool active) {
  if (Object* object = o.Get()) object->SetActive(active);
}

void ShowTopBar(bool shown) {
  if (TopBar* bar = TopBar::Instance().Get()) shown ? bar->Show() : bar->Hide();
}

}  // namespace

// ---- arena screen ----

void MenuArena::OnStart() {
  // Button_Play_Arena sets this flag, so it is cleared here to keep an earlier arena visit from
  // carrying over.
  globalVar.isArenaMode = false;
  SetActive(nav_Left, false);
}

void MenuArena::HideBossLists() {
  for (const Handle<Object>& page : BossLists) SetActive(page, false);
}

// A step past either end does nothing. With three pages and BossNum 1, a step right shows page 2,
// hides the right arrow because 2 == 3 - 1, and shows the left one. The signed page count matters
// for an empty list: pages - 1 is then -1 and both branches fail, where an unsigned count would
// wrap to a huge number.
void MenuArena::ChangeBossList(bool isRight) {
  const int pages = static_cast<int>(BossLists.size());
  if (isRight && BossNum < pages - 1) {
    HideBossLists();
    ++BossNum;
    SetActive(BossLists[size_t(BossNum)], true);
    if (BossNum == pages - 1) SetActive(nav_Right, false);
    SetActive(nav_Left, true);
    if (Object* page = BossLists[size_t(BossNum)].Get()) Juice_Right(*page);
  } else if (!isRight && BossNum > 0) {
    HideBossLists();
    --BossNum;
    SetActive(BossLists[size_t(BossNum)], true);
    if (BossNum == 0) SetActive(nav_Left, false);
    SetActive(nav_Right, true);
    if (Object* page = BossLists[size_t(BossNum)].Get()) Juice_Left(*page);
  }
}

// Three effects play together: the whole screen shakes, the new page slides in and the pressed
// arrow pops. `side` is 1 for a page entering from the right and -1 from the left, so a page
// standing at x = 0 starts at 50 or -50 and slides to 0.
void MenuArena::Juice(Object& page, float side, const Handle<Object>& arrow, const char* id) {
  if (auto* rect = GetObject().GetComponent<engine::UiRect>()) {
    Tween::Shake(
        [rect] { return engine::Vec3(rect->AnchoredPosition(), 0.0f); },
        [rect](engine::Vec3 v) {
          rect->SetAnchoredPosition({v.x, v.y});
        },
        kShakeSeconds, engine::Vec3(kShakeStrength, kShakeStrength, 0.0f),
        {.vibrato = kShakeVibrato, .randomness = kShakeRandomness, .snapping = false, .fadeOut = true})
        .SetEase(engine::Ease::OutSine)
        .SetOwner(*rect);
  }
  // All pages share this id, so a new slide ends the one before it, whichever page that moved.
  Tween::Kill("ListMover");
  if (auto* rect = page.GetComponent<engine::UiRect>()) {
    const engine::Vec2 home = rect->AnchoredPosition();
    rect->SetAnchoredPosition({home.x + side * kPageOffset, home.y});
    // The lambdas hold a bare pointer to the rect, so the tween must not outlive it; that is why
    // it gets the rect as its owner.
    Tween::To<engine::Vec2>([rect] { return rect->AnchoredPosition(); },
                            [rect](engine::Vec2 v) { rect->SetAnchoredPosition(v); }, home, kPageSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetId("ListMover")
        .SetOwner(*rect);
  }
  Tween::Kill(id);
  if (Object* a = arrow.Get()) {
    // The scale is set outright, not multiplied, so quick repeated presses each start the pop at
    // 0.7 and cannot shrink the arrow further.
    a->GetTransform().SetLocalScale(engine::Vec3(kArrowPopScale));
    Tween::Scale(a->GetTransform(), 1.0f, kArrowPopSeconds).SetEase(engine::Ease::OutBack).SetId(id);
  }
}

void MenuArena::Juice_Right(Object& page) { Juice(page, 1.0f, nav_Right, "navRight"); }
void MenuArena::Juice_Left(Object& page) { Juice(page, -1.0f, nav_Left, "navLeft"); }

void MenuArena::Button_Play_Arena() {
  // A scene not yet built would leave the player on a black screen: the menu stays instead.
  if (!engine::Scenes::IsRegistered(kArenaBossScene)) {
    engine::LogError("MenuArena: no scene \"{}\" to fight in; register the arena's boss stage",
                     kArenaBossScene);
    return;
  }
  globalVar.isArenaMode = true;
  globalVar.arenaGunNum = kArenaGun;
  GlobalGameManager* manager = GlobalGameManager::Instance().Get();
  if (!manager) {
    engine::LogError(
        "MenuArena cannot leave for the arena without the boot scene's GlobalGameManager; "
        "start the game from sc_root");
    return;
  }
  StartRoutine(manager->LoadLevel(kArenaBossScene));
}

// ---- mode chooser ----

void MenuEnter::OnStart() {
  // This only ever hides the button. Once tut_endurance is set, the button keeps whatever state
  // the scene gave it.
  if (!globalVar.tut_endurance) SetActive(Button_Back_Endurance, false);
}

void MenuEnter::HideMenus() {
  // The member menuManager hides the class of the same name here, so the type needs its game::
  // prefix.
  if (game::menuManager* hub = menuManager.Get()) hub->shakeCamera();
  for (const Handle<Object>* page :
       {&Menu_Primary, &Menu_Survival, &Menu_Arena, &Menu_Challenge, &Menu_Endurance})
    SetActive(*page, false);
}

// Hiding every page before showing one keeps at most one of the five open, even if the scene
// started with several active.
void MenuEnter::Enter(const Handle<Object>& page) {
  HideMenus();
  SetActive(page, true);
  if (engine::AudioSource* source = audioSource.Get()) source->PlayOneShot(sfx_switch);
}

void MenuEnter::Button_Enter_Primary() { Enter(Menu_Primary); }
void MenuEnter::Button_Enter_Survival() { Enter(Menu_Survival); }
void MenuEnter::Button_Enter_Arena() { Enter(Menu_Arena); }
void MenuEnter::Button_Enter_Challenge() { Enter(Menu_Challenge); }
void MenuEnter::Button_Enter_Endurance() { Enter(Menu_Endurance); }

void MenuEnter::Button_Close() {
  if (engine::AudioSource* source = audioSource.Get()) source->PlayOneShot(sfx_close);
}

// ---- expansion screens ----

void MenuExpansions::OnStart() { SetActive(menu_Commando, false); }
void MenuExpansions::SetExpansionPack_Commando() { SetActive(menu_Commando, true); }
void MenuExpansions::Button_Close() { SetActive(menu_Commando, false); }

void ExpansionPackManager::OnStart() {
  SetActive(menu_Commando, false);
  globalVar.isExpansionPack_Commando = true;
  for (const Handle<Object>* stand : {&gun_m14, &gun_cx9, &gun_mp5}) SetActive(*stand, true);
}

void ExpansionPackManager::SetExpansionPack_Commando() {
  setCameraPosition_Commando();
  ShowTopBar(false);
  SetActive(menu_Main, false);
  SetActive(menu_Commando, true);
}

// Undoes the bar and page changes of SetExpansionPack_Commando. No camera tween is started here;
// the hub is only told which gun to go to.
void ExpansionPackManager::Button_Close_Commando() {
  ShowTopBar(true);
  SetActive(menu_Main, true);
  SetActive(menu_Commando, false);
  if (game::menuManager* hub = menuManager.Get()) hub->ForceGunIndex(kCloseGun);
}

// Pose A is required, while pose B is optional: without it the camera glides to A and stays there.
// The check comes before the tweens are stopped, so a failed call leaves the running camera move
// alone.
void ExpansionPackManager::setCameraPosition_Commando() {
  engine::Camera* camera = cam.Get();
  const Object* a = camPos_commandoA.Get();
  if (!camera || !a) {
    engine::LogError("ExpansionPackManager on \"{}\" needs cam and camPos_commandoA for its camera move",
                     GetObject().Name());
    return;
  }
  KillMenuCameraTweens();
  GlideMenuCamera(*camera, *a, kGlideSeconds);
  // The drift's 1 s delay outlasts the 0.25 s glide, so the two do not move the camera at the same
  // time.
  if (const Object* b = camPos_commandoB.Get())
    DriftMenuCamera(*camera, *b, kDriftDelay, kDriftSeconds, kDriftLoops, /*withRotation=*/true);
}

// ---- waves screen ----

void MenuSurvival::OpenSurvival() { GetObject().SetActive(true); }

// Without a hub the waves screen still closes, but nothing here opens the title screen in its
// place.
void MenuSurvival::CloseSurvival() {
  GetObject().SetActive(false);
  if (game::menuManager* hub = menuManager.Get()) hub->enterSplash();
}

}  // namespace game

// The controller's endings: stageEnd with its bookkeeping, the winning and failing routines that hand
// over to the stage's screens, the bullet limit, and the operations that leave the stage.
#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/core/global_var.h"
#include "game/guns/gun.h"
#include "game/guns/touch_move.h"
#include "game/presentation/hud.h"
#include "game/presentation/stage_menus.h"
#include "game/services/analytics_manager.h"
#include "game/services/music_manager.h"
#include "game/stage/scene_manager.h"
#include "game/stage/stage_navigation.h"

namespace game {

void sceneManager::stageEnd(bool win) {
  if (!win && isCannotFail) return;
  stageEnded = true;
  if (Gun* g = gun.Get()) g->StopShooting();
  engine::Time::SetScale(1.0f);
  if (!live) return;
  live = false;

  if (win) {
    stageWon = true;
    if (!isChallenge) {
      TryMarkStagesInNextSectorAsNew();
      const int next = globalVar.stageIndex + 1;
      if ((isBoss || usePips) && next < CurrentGunStageCount()) {
        int32_t& optimal = globalVar.optimalNextStageIndex[globalVar.gunNum];
        optimal = std::max(optimal, next);
        AnalyticsManager::LogLevelAttemptCount();
      }
    }
    globalVar.MenuReturnToUpgrade = true;
    StartRoutine(endGun());
  } else {
    AnalyticsManager::LogLevelFailure(CurrentGunKey(), globalVar.stageIndex);
    isStageFailed = true;
    StartRoutine(endGunFail());
  }
  if (!isFailFromHostageDeath) OnStageEndEvent.Invoke();
}

void sceneManager::TryMarkStagesInNextSectorAsNew() {
  MarkNextSectorAsNew(globalVar.gunNum, globalVar.stageIndex);
}

engine::Routine sceneManager::delayedFailIfLive() {
  if (Gun* g = gun.Get()) g->gunState = "ending";
  co_await engine::WaitSeconds{kBulletLimitWait};
  if (live) stageEnd(false);
}

sceneManager::WinEnding sceneManager::WinningEnding() const {
  if (isBoss || isGauntlet) return WinEnding::KillCam;
  if (isEndurance) return WinEnding::Endurance;
  if (useBonus) return WinEnding::Bonus;
  if (useWaves) return WinEnding::KillCam;
  if (usePips) return WinEnding::LootBox;
  return WinEnding::Result;
}

engine::Routine sceneManager::endGun() {
  const WinEnding ending = WinningEnding();
  if (ending == WinEnding::KillCam) {
    if (MusicManager* music = Music()) music->StopMusic();
    if (isGauntlet) globalVar.gunNum = kGauntletWinGun;
    PauseAiming();
    if (Gun* g = gun.Get()) g->DeathCamShot();
    HideHudButtons();
    // Without a kill cam to replay the last hit, the result screen follows at once.
    FinishScene();
    co_return;
  }
  if (MusicManager* music = Music()) music->FadeMusic();
  switch (ending) {
    case WinEnding::Endurance:
    case WinEnding::Bonus:
      co_await engine::WaitSeconds{kSlowEndingWait};
      PlayOnce(sfx_ui_clicker);
      EndGun();
      HideHudButtons();  // the endurance panel or the bonus result takes over
      break;
    case WinEnding::LootBox:
      co_await engine::WaitSeconds{kQuickEndingWait};
      PauseAiming();
      PlayOnce(sfx_ui_clicker);
      if (Gun* g = gun.Get()) g->DeathCamShot();
      engine::Log("SETTING COMPLETE");
      HideHudButtons();
      Invoke<&sceneManager::BeginLootBox>("BeginLootBox", kLootBoxDelay);
      break;
    default:
      co_await engine::WaitSeconds{kQuickEndingWait};
      HideHudButtons();
      PlayOnce(sfx_ui_clicker);
      EndGun();
      co_await engine::WaitSeconds{kResultScreenWait};
      FinishScene();
      break;
  }
}

engine::Routine sceneManager::endGunFail() {
  EndGun();
  HideHudButtons();
  co_await engine::WaitSeconds{kFailGunWait};
  StartRoutine(showFail());
}

engine::Routine sceneManager::showFail() {
  engine::Log("show fail screen");
  engine::Time::SetScale(1.0f);
  co_await engine::WaitSeconds{kFailMenuWait};
  ShowFailMenus();
}

void sceneManager::HideHudButtons() {
  if (HUD* h = hud.Get()) h->HideButtons();
}

void sceneManager::EndGun() {
  if (Gun* g = gun.Get()) g->GunEnding();
}

void sceneManager::PauseAiming() {
  if (touchMove* aiming = touchmove.Get()) aiming->gameIsPaused = true;
}

void sceneManager::BeginEndGun() { StartRoutine(endGun()); }

void sceneManager::BeginLootBox() {}

void sceneManager::FinishScene() {}

FailMenu* sceneManager::FailScreen() const {
  engine::Object* root = gui.Get();
  if (!root) return nullptr;  // a stage without an interface (a bare test scene) has nothing to show
  FailMenu* screen = root->GetComponentInChildren<FailMenu>(/*includeInactive=*/true);
  if (!screen)
    engine::LogError(
        "sceneManager on \"{}\" finds no FailMenu under its gui \"{}\": give the stage's interface "
        "a fail screen",
        GetObject().Name(), root->Name());
  return screen;
}

void sceneManager::ShowFailMenus() {
  if (!isBoss && !isGauntlet) {
    if (FailMenu* screen = FailScreen()) screen->ShowFail();
  } else if (isForceShowFail) {
    ForceShowFailMenus();
  }
}

void sceneManager::ForceShowFailMenus() {
  engine::Log("ForceShowFailMenus");
  if (FailMenu* screen = FailScreen()) screen->ShowFail();
}

void sceneManager::ForceShowRetryEarly() {
  engine::Log("ForceShowRetryEarly");
  if (FailMenu* screen = FailScreen()) screen->ShowRetry();
}

void sceneManager::ChangeBonusMoney() {
  if (HUD* h = hud.Get()) h->ChangeBonusMoney(false);
}

void sceneManager::HolsterGun() {
  engine::Log("SCENE MANAGER ---- HOLSTER");
  if (Gun* g = gun.Get()) g->HolsterGun();
}

void sceneManager::IronOffGun() {
  if (Gun* g = gun.Get()) g->ironOff();
}

void sceneManager::GoToUpgrade() {
  if (engine::Object* view = MenuUpgrade.Get()) view->SetActive(true);
  if (Gun* g = gun.Get()) g->GoToUpgrade();
}

void sceneManager::CloseUpgrade() {
  if (engine::Object* view = MenuUpgrade.Get()) view->SetActive(false);
  if (Gun* g = gun.Get()) g->CloseUpgrade();
}

void sceneManager::replayGame() {
  engine::Time::SetScale(1.0f);
  SetPaused(false);
  LoadAsOnlyScene(OrdinarySceneName());
}

void sceneManager::LoadAsOnlyScene(const std::string& scene) {
  if (!engine::Scenes::IsRegistered(scene)) {
    engine::LogError("sceneManager: no scene \"{}\" to load; register the stage's scene under that name",
                     scene);
    return;
  }
  for (engine::Scene* loaded : engine::Scenes::Loaded()) engine::Scenes::UnloadAsync(loaded->Name());
  engine::Scenes::LoadAsync(scene);
}

void sceneManager::skipLevel() {
  resumeGame();
  stat_points += kSkipPoints;
  lengthSeconds *= kSkipLengthFactor;
  stageEnd(true);
}

}  // namespace game

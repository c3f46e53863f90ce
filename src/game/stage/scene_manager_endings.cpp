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

engine::Routine sceneManager::endGun() {
  if (isBoss || isGauntlet || useWaves) {
    if (MusicManager* music = Music()) music->StopMusic();
    if (isGauntlet) globalVar.gunNum = kGauntletWinGun;
    PauseAiming();
    if (Gun* g = gun.Get()) g->DeathCamShot();
    co_return;
  }
  if (MusicManager* music = Music()) music->FadeMusic();
  if (isEndurance || useBonus) {
    co_await engine::WaitSeconds{kSlowEndingWait};
    PlayOnce(sfx_ui_clicker);
    EndGun();
    co_return;
  }
  if (usePips) {
    co_await engine::WaitSeconds{kQuickEndingWait};
    PauseAiming();
    PlayOnce(sfx_ui_clicker);
    if (Gun* g = gun.Get()) g->DeathCamShot();
    engine::Log("SETTING COMPLETE");
    Invoke<&sceneManager::BeginLootBox>("BeginLootBox", kLootBoxDelay);
    co_return;
  }
  co_await engine::WaitSeconds{kQuickEndingWait};
  PlayOnce(sfx_ui_clicker);
  EndGun();
  co_await engine::WaitSeconds{kResultScreenWait};
}

engine::Routine sceneManager::endGunFail() {
  EndGun();
  co_await engine::WaitSeconds{kFailGunWait};
  StartRoutine(showFail());
}

engine::Routine sceneManager::showFail() {
  engine::Log("show fail screen");
  engine::Time::SetScale(1.0f);
  co_await engine::WaitSeconds{kFailMenuWait};
  ShowFailMenus();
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

void sceneManager::ShowFailMenus() {
  if (!isBoss && !isGauntlet) {
    ForceShowFailMenus();
  } else if (isForceShowFail) {
    ForceShowFailMenus();
  }
}

void sceneManager::ForceShowFailMenus() { engine::Log("ForceShowFailMenus"); }

void sceneManager::ForceShowRetryEarly() { engine::Log("ForceShowRetryEarly"); }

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

void sceneManager::skipLevel() {
  resumeGame();
  stat_points += kSkipPoints;
  lengthSeconds *= kSkipLengthFactor;
  stageEnd(true);
}

}  // namespace game

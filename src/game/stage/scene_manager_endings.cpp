// The controller's endings: stageEnd with its bookkeeping, the winning and failing routines that hand
// over to the stage's screens, the bullet limit, and the operations that leave the stage.
#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/core/global_game_manager.h"
#include "game/core/global_var.h"
#include "game/core/scene_names.h"
#include "game/economy/loot_chests.h"
#include "game/economy/top_bar.h"
#include "game/economy/variant_offer.h"
#include "game/guns/gun.h"
#include "game/guns/touch_move.h"
#include "game/presentation/hud.h"
#include "game/presentation/score_menu.h"
#include "game/presentation/score_menu_bonus.h"
#include "game/presentation/stage_menus.h"
#include "game/services/analytics_manager.h"
#include "game/services/music_manager.h"
#include "game/stage/kill_cam.h"
#include "game/stage/movers.h"
#include "game/stage/scene_manager.h"
#include "game/stage/scripts/gauntlet.h"
#include "game/stage/stage_navigation.h"

namespace game {
namespace {
constexpr const char* kGauntletVersion = "alpha";  // the result screen records the run by its first stage
constexpr const char* kFailCinematicLabel = "BossLoseExplosion";  // the boss stages' fail cinematic

}  // namespace

void sceneManager::stageEnd(bool win) {
  if (!win && isCannotFail) return;
  stageEnded = true;
  if (Gun* g = gun.Get()) g->StopShooting();
  for (const engine::Handle<TweenObject>& mover : {tweenObject1, tweenObject2, tweenObject3})
    if (TweenObject* m = mover.Get()) m->StopMoving();
  engine::Time::SetScale(1.0f);
  if (!live) return;
  live = false;

  if (win) {
    stageWon = true;
    // A bonus stage is entered with the stage index already advanced: its win has earned no sector.
    if (!isChallenge && !useBonus) {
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

void sceneManager::MarkPassedBeforeResult(ScoreMenu& result) {
  // The result screen's pass star will find the stage passed and open nothing, so the win opens the next
  // stage here; else a boss or waves stage in the middle of a sector left the rest locked. A replay opens
  // it too, for a save that a win of before left locked.
  result.setStageComplete();
  // A challenge or bonus stage stands outside the order: the stage index names no stage of its own.
  if (!isChallenge && !useBonus) OpenNextStage(globalVar.gunNum, globalVar.stageIndex);
}

engine::Routine sceneManager::delayedFailIfLive() {
  // The gun runs this routine, so the controller may be gone by the time the wait ends.
  const engine::Handle<sceneManager> self(this);
  if (Gun* g = gun.Get()) g->gunState = "ending";
  co_await engine::WaitSeconds{kBulletLimitWait};
  sceneManager* controller = self.Get();
  if (controller && controller->live) controller->stageEnd(false);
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
    if (ScoreMenu* result = scoreMenu.Get()) {
      if (isGauntlet)
        result->setGauntletComplete(kGauntletVersion);
      else
        MarkPassedBeforeResult(*result);
    }
    // The kill cam replays the last hit and hands over to the chests or the result screen; without one
    // the result screen follows at once.
    if (DeathCam* cam = deathCam.Get())
      cam->BeginDeathCam();
    else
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
      if (ending == WinEnding::Bonus) {
        if (ScoreMenuBonus* result = bonusScoreMenuScript.Get()) result->calculateBonusScore();
      }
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
      if (ScoreMenu* result = scoreMenu.Get()) MarkPassedBeforeResult(*result);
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
  // Past its checkpoint a gauntlet run answers the failure itself: a continue offer, or its fail menus.
  stage_Gauntlet_Abstract* run = isGauntlet ? gauntlet_Abstract.Get() : nullptr;
  if (run && run->isCheckpointReached) {
    engine::Log("SCENE MANAGER ---- SetCheckPoint()    A");
    run->SetCheckPoint();
  } else if (!OfferVariant()) {
    ShowFailMenus();
  }
}

// A plain stage's failure first offers the gun's next variant where there is one to afford; the offer
// shows the fail menus once it is answered.
bool sceneManager::OfferVariant() {
  if (isBoss || isGauntlet || isEndurance || isChallenge || !MenuVariantPrompt::HasOffer()) return false;
  engine::Object* root = gui.Get();
  MenuVariantPrompt* prompt = root ? root->GetComponentInChildren<MenuVariantPrompt>(true) : nullptr;
  if (!prompt) return false;
  prompt->GetObject().SetActive(true);
  return true;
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

void sceneManager::BeginLootBox() {
  if (LootBox* chest = lootbox.Get()) chest->BeginLootBox();
}

void sceneManager::FinishScene() {
  if (ScoreMenu* result = scoreMenu.Get()) result->calculateScore();
}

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

bool sceneManager::FailCinematicShowsFail() const {
  return !isFailFromHostageDeath && engine::FindWithLabel(kFailCinematicLabel) != nullptr;
}

// Every failure ends on a way on: where no cinematic will show the fail screen, the fail path shows it.
void sceneManager::ShowFailMenus() {
  if (!isBoss && !isGauntlet) {
    if (FailMenu* screen = FailScreen()) screen->ShowFail();
  } else if (isForceShowFail || !FailCinematicShowsFail()) {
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

void sceneManager::returnToMenu() {
  globalVar.SaveGameAll();
  SetPaused(false);
  engine::Time::SetScale(1.0f);
  std::string left;
  if (useBonus) {
    left = BonusSceneName();
  } else if (useWaves) {
    left = WavesSceneName();
  } else if (isGauntlet) {
    globalVar.gunNum = kGauntletMenuGun;
    left = GauntletSceneName();
    engine::Log("stageString: {}", left);
  } else if (isEndurance) {
    globalVar.isEnduranceFirstPlay = false;
    if (TopBar* bar = TopBar::Instance().Get()) bar->Show();
    Invoke<&sceneManager::AddTopBarRewards>("AddTopBarRewards", kEndurancePayDelay);
    Invoke<&sceneManager::UnloadEnduranceStage>("UnloadEnduranceStage", kEnduranceExitDelay);
    return;
  } else if (isChallenge) {
    globalVar.gunNum = globalVar.gunNumResetForMenu;
    left = ChallengeSceneName();
  } else {
    left = OwnSceneFor(OrdinarySceneName());
    engine::Log("globalVar.stageIndex: {}", globalVar.stageIndex);
    engine::Log("globalVar.gunNum: {}", globalVar.gunNum);
  }
  SwitchScenes(left, std::string(kMenuScene));
}

void sceneManager::AddTopBarRewards() {
  PlayOnce(sfx_money);
  if (TopBar* bar = TopBar::Instance().Get()) {
    bar->AddMoney(stat_bonus_money);
    bar->AddGold(stat_bonus_gold);
  }
}

void sceneManager::UnloadEnduranceStage() { SwitchScenes(kEnduranceScene, std::string(kMenuScene)); }

void sceneManager::playNextStage() {
  if (globalVar.stageIndex + 1 >= CurrentGunStageCount()) {
    engine::LogError(
        "playNextStage: stage {} is the gun's last, there is no next stage; the result screen must not "
        "offer one. Returning to the menu",
        globalVar.stageIndex);
    returnToMenu();
    return;
  }
  globalVar.SaveGameAll();
  const std::string current = OrdinarySceneName();
  ++globalVar.stageIndex;
  const std::string next = OrdinarySceneName();
  SetPaused(false);
  engine::Time::SetScale(1.0f);
  SwitchScenes(current, next);
}

void sceneManager::goToBonusStage() {
  const int gun = globalVar.gunNum;
  const int count = gun >= 0 && gun < kPerGun12 ? GlobalVar::bonusStageCount[gun] : 0;
  if (count <= 0) {  // the bonus index cycles modulo the count
    engine::LogError("goToBonusStage: gun {} has no bonus stages; its result screen must not offer one", gun);
    return;
  }
  globalVar.SaveGameAll();
  const std::string current = OrdinarySceneName();
  // After the gun's last stage the index stays on it: it must keep naming a stage of the order.
  globalVar.stageIndex = std::min(globalVar.stageIndex + 1, std::max(CurrentGunStageCount() - 1, 0));
  globalVar.bonusStageIndex = (globalVar.bonusStageIndex + 1) % count;
  SetPaused(false);
  engine::Time::SetScale(1.0f);
  SwitchScenes(current, BonusSceneName());
}

void sceneManager::resetGame() {
  globalVar.SaveGameAll();
  engine::Time::SetScale(1.0f);
  gameIsPaused = false;
  std::string scene;
  if (useWaves) {
    scene = WavesSceneName();
  } else if (isGauntlet) {
    scene = GauntletSceneName();
  } else if (isChallenge) {
    scene = ChallengeSceneName();
  } else {
    scene = OwnSceneFor(OrdinarySceneName());
    engine::Log("globalVar.gunNum: {}", globalVar.gunNum);
    engine::Log("globalVar.stageIndex: {}", globalVar.stageIndex);
    engine::Log("currentStageString: {}", scene);
    if (!GlobalGameManager::Instance()) {
      LoadAsOnlyScene(scene);
      return;
    }
  }
  if (GlobalGameManager* manager = Switcher()) StartRoutine(manager->ResetCurrent(scene));
}

void sceneManager::replayGame() {
  engine::Time::SetScale(1.0f);
  SetPaused(false);
  LoadAsOnlyScene(OrdinarySceneName());
}

GlobalGameManager* sceneManager::Switcher() const {
  GlobalGameManager* manager = GlobalGameManager::Instance().Get();
  if (!manager)
    engine::LogError(
        "sceneManager on \"{}\" cannot switch scenes without the boot scene's GlobalGameManager; "
        "start the game from sc_root",
        GetObject().Name());
  return manager;
}

void sceneManager::SwitchScenes(const std::string& current, const std::string& next) {
  if (GlobalGameManager* manager = Switcher()) StartRoutine(manager->UnloadAndLoadNext(current, next));
}

std::string sceneManager::OwnSceneFor(const std::string& named) const {
  const engine::Scene* own = GetObject().GetScene();
  if (!own || own->Name() == named || !engine::Scenes::IsRegistered(own->Name())) return named;
  return std::string(own->Name());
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

// The controller's data, start-up, clock, counting, beginning, pause and resume. The endings and the
// scene changes are in scene_manager_endings.cpp.
#include "game/stage/scene_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/render/quality.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/core/global_var.h"
#include "game/guns/gun.h"
#include "game/guns/touch_move.h"
#include "game/presentation/hud.h"
#include "game/presentation/score_menu.h"
#include "game/presentation/score_menu_bonus.h"
#include "game/presentation/stage_menus.h"
#include "game/services/analytics_manager.h"
#include "game/services/locale_helper.h"
#include "game/services/music_manager.h"
#include "game/stage/kill_cam.h"
#include "game/stage/scripts/endurance.h"
#include "game/stage/stage_base.h"
#include "game/stage/stage_navigation.h"

namespace game {
namespace {

// Children of the stage's interface root, found by name at start.
constexpr std::string_view kHudChild = "HUD";
constexpr std::string_view kPauseMenuChild = "---MenuPause";
constexpr std::string_view kScoreMenuChild = "--SCORE_MENU--";
constexpr std::string_view kBonusScoreMenuChild = "--BONUS_SCORE_MENU--";
constexpr std::string_view kHitMarkerLabel = "hitmarker";
constexpr std::string_view kDeathCamLabel = "deathCam";

// The attempt key of the current stage: gun key, "_", stage index.
std::string AttemptKey() { return CurrentGunKey() + "_" + std::to_string(globalVar.stageIndex); }

// Accepts an empty handle, so OnStart can hide things that the scene may not have.
void SetActive(const engine::Handle<engine::Object>& object, bool active) {
  if (engine::Object* o = object.Get()) o->SetActive(active);
}

}  // namespace

void sceneManager::OnCreate() {
  // An empty translation leaves the briefing text that was already set.
  if (std::string text = LocaleHelper::GetCurrentSceneLocalizationValue(); !text.empty())
    string_Briefing = std::move(text);
  // Counts repeats of the same gun on the same stage in a row: the first try gives 0 and the third
  // gives 2. Changing either the gun or the stage changes the key and starts again from 0.
  const std::string key = AttemptKey();
  if (key == globalVar.lastPlayedLevel) {
    ++globalVar.repeatLevelAttempts;
  } else {
    globalVar.lastPlayedLevel = key;
    globalVar.repeatLevelAttempts = 0;
  }
}

void sceneManager::OnStart() {
  // This is static and outlives the scene, so the previous stage's value must be cleared here.
  AnalyticsManager::stageFailureSection.clear();
  engine::Quality::SetShadowDistance(ShadowDistance);
  audioSrc = GetComponent<engine::AudioSource>();
  // Each lookup stands alone: a child that is not found leaves its handle as it was, and the code
  // below tests handles before using them.
  if (engine::Object* root = gui.Get()) {
    if (engine::Object* o = root->FindDescendant(kHudChild)) hud = o->GetComponent<HUD>();
    if (engine::Object* o = root->FindDescendant(kPauseMenuChild)) pauseMenu = o;
    if (engine::Object* o = root->FindDescendant(kScoreMenuChild)) scoreMenu = o->GetComponent<ScoreMenu>();
    if (engine::Object* o = root->FindDescendant(kBonusScoreMenuChild))
      bonusScoreMenuScript = o->GetComponent<ScoreMenuBonus>();
  }
  hitMarker = engine::FindWithLabel(kHitMarkerLabel);
  // In other kinds of stage deathCam is not looked up here, even if the scene contains one.
  if (isBoss || isGauntlet || useWaves)
    if (engine::Object* o = engine::FindWithLabel(kDeathCamLabel)) deathCam = o->GetComponent<DeathCam>();
  StageBase = engine::FindFirstOfType<stage_base>();

  SetActive(hitMarker, false);
  SetActive(pauseMenu, false);
  globalVar.MenuReturnToUpgrade = false;

  if (const engine::Scene* active = engine::Scenes::Active()) AnalyticsManager::level_name = active->Name();
  AnalyticsManager::index = AttemptKey();
  const std::string gunKey = CurrentGunKey();
  if (!gunKey.empty()) {
    auto* counts = globalVar.analyticsStageAttemptCount.Find(gunKey);
    // The attempt is counted only when the gun has a list and the stage index falls inside it; the
    // list is never grown here.
    if (counts && globalVar.stageIndex >= 0 && globalVar.stageIndex < static_cast<int>(counts->size()))
      ++(*counts)[globalVar.stageIndex];
  }
}

// The clock and the score check run only while the stage is live. If both limits are set, the
// countdown shows the failing one: TimeToFail 30 at timer 12.5 gives 17.5. With neither set it is
// 0.
void sceneManager::OnFrame() {
  if (!live) return;
  timer += engine::Time::Delta();
  if (showTimerCountdown) {
    float countdown = 0.0f;
    if (TimeToFail > 0.0f)
      countdown = TimeToFail - timer;
    else if (TimeToWin > 0.0f)
      countdown = TimeToWin - timer;
    if (countdown != secondsLeft) {
      secondsLeft = countdown;
      OnSecondsLeftChanged.Invoke(secondsLeft);
    }
  }
  if (stat_points >= scoreStar3) stageEnd(true);
}

void sceneManager::IncreaseStatBonusMoney(int32_t amount) {
  const int64_t sum = int64_t{stat_bonus_money} + amount;
  // A deduction cannot take the bonus below zero: 50 with an amount of -80 gives 0.
  stat_bonus_money = sum < 0 ? 0 : static_cast<int32_t>(sum);
}

void sceneManager::CallIsStageComplete() {
  if (stage_base* checker = StageBase.Get()) checker->IsStageCompleted();
}

// The count goes up before the check, so a checker that reads it sees this hit. The endurance run
// is told afterwards, whatever the check decided.
void sceneManager::IncrementUniversalHitAndCheckCompletion() {
  ++targetHit_universal;
  CallIsStageComplete();
  if (stage_Endurance1* run = endurance1.Get()) run->IncrementTargetHit();
}

// Raising live starts the clock in OnFrame, and both limits are scheduled from the same moment. A
// limit of 0 means none.
void sceneManager::stageBegin() {
  live = true;
  isStageFailed = false;
  PlayOnce(sfx_shotTimer);
  if (TimeToWin > 0.0f) Invoke<&sceneManager::TimeToWinEnded>("TimeToWinEnded", TimeToWin);
  if (TimeToFail > 0.0f) Invoke<&sceneManager::TimeToFailEnded>("TimeToFailEnded", TimeToFail);
  if (HUD* h = hud.Get()) h->setDraw();
  if (Gun* g = gun.Get()) g->setDraw();
}

// The scheduled call can arrive after the stage has ended by another route; the live test makes it
// do nothing then, as in TimeToFailEnded.
void sceneManager::TimeToWinEnded() {
  if (live) stageEnd(true);
}

void sceneManager::TimeToFailEnded() {
  if (live) stageEnd(false);
}

// A second call while paused is ignored. Listeners of OnPauseEvent run before time stops and
// before gameIsPaused is raised, so they still see a running game.
void sceneManager::pauseGame() {
  if (gameIsPaused) return;
  if (MusicManager* music = Music()) music->PauseMusic();
  OnPauseEvent.Invoke();
  SetActive(pauseMenu, true);
  if (engine::Object* menu = pauseMenu.Get())
    if (PauseMenu* screen = menu->GetComponent<PauseMenu>()) screen->pauseGame();
  // Scale 0 also holds the movers that step by the frame, which test the time scale themselves.
  engine::Time::SetScale(0.0f);
  SetPaused(true);
  if (HUD* h = hud.Get()) h->HideButtons();
}

void sceneManager::resumeGame() {
  if (!gameIsPaused) return;
  if (MusicManager* music = Music()) music->ResumeMusic();
  SetActive(pauseMenu, false);
  engine::Time::SetScale(1.0f);
  SetPaused(false);
  if (HUD* h = hud.Get()) h->ShowButtons();
  // Comes last, so listeners find time running, the flag lowered and the buttons shown.
  OnResumeEvent.Invoke();
}

// The aiming component keeps its own copy of the flag; changing gameIsPaused anywhere but here
// would let the two disagree.
void sceneManager::SetPaused(bool paused) {
  gameIsPaused = paused;
  if (touchMove* aiming = touchmove.Get()) aiming->gameIsPaused = paused;
}

// The result can be null, so callers test it before use.
MusicManager* sceneManager::Music() { return MusicManager::Instance().Get(); }

void sceneManager::PlayOnce(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!clip) return;
  if (engine::AudioSource* source = audioSrc.Get()) source->PlayOneShot(clip);
}

}  // namespace game

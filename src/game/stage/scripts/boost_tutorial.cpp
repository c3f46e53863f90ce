/*
 * Runs two stages that teach boost by stopping time until the boost button is pressed.
 * stage_usp_s52 is a chain of delayed calls: a guide's greeting, the waves, one lesson and, once
 * enough dummies are hit, a closing sequence. stage_usp_jboss2 watches the same hit count and
 * gives two lessons, one on using boost and one on turning it off. Both end a lesson through
 * ResumeFromBoostLesson. Delayed calls count game seconds, so a step still pending when the time
 * scale drops to zero waits until it is restored.
 */
#include "game/stage/scripts/boost_tutorial.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/core/global_var.h"
#include "game/enemies/waves.h"
#include "game/guns/boost.h"
#include "game/guns/touch_move.h"
#include "game/presentation/guide.h"
#include "game/presentation/hud.h"
#include "game/presentation/menu_briefing.h"
#include "game/services/analytics_manager.h"
#include "game/services/music_manager.h"
#include "game/stage/scene_manager.h"

namespace game {
namespace {

// An empty handle is skipped, so a scene may leave out an object, such as a left-hand hint,
// without breaking a lesson.
void SetActive(const engine::ObjectHandle& object, bool active) {
  if (engine::Object* o = object.Get()) o->SetActive(active);
}
void SetHudButtons(const BoostLessonRefs& refs, bool shown) {
  for (const engine::ObjectHandle& b : refs.btn_hide) SetActive(b, shown);
}
void SetPaused(const BoostLessonRefs& refs, bool paused) {
  if (sceneManager* sm = refs.sceneManager.Get()) sm->gameIsPaused = paused;
}

constexpr const char* kCameraTween = "cameraRotate";
constexpr const char* kBoostSpeech = "jones_ui_usp52_2";
constexpr const char* kChopperSpeech = "joens_ui_end_chopper";

}  // namespace

// Time scale and the controller's pause flag are set together, and ResumeFromBoostLesson must undo
// both. The boost buttons are shown on request, because the second lesson of stage_usp_jboss2
// starts after the first has already shown them.
void FreezeForBoostLesson(const BoostLessonRefs& refs, bool showBoostButtons, engine::ObjectHandle hint,
                          engine::ObjectHandle hintLeft) {
  if (showBoostButtons) {
    SetActive(refs.btn_boost2, true);
    SetActive(refs.btn_boost2_left, true);
  }
  engine::Time::SetScale(0.0f);
  SetPaused(refs, true);
  SetHudButtons(refs, false);
  SetActive(hint, true);
  SetActive(hintLeft, true);
}

// Undoes the freeze except for the boost buttons, which stay visible for the rest of the stage.
// The time scale becomes 1 whatever it was before, and calling this when nothing is frozen is
// harmless to the hints, which are just hidden again.
void ResumeFromBoostLesson(const BoostLessonRefs& refs, engine::ObjectHandle hint,
                           engine::ObjectHandle hintLeft) {
  engine::Time::SetScale(1.0f);
  SetPaused(refs, false);
  SetHudButtons(refs, true);
  SetActive(hint, false);
  SetActive(hintLeft, false);
}

// ---- stage_usp_s52 ----

void stage_usp_s52::OnStart() {
  anim = GetComponent<engine::Animator>();
  audioSrc = GetComponent<engine::AudioSource>();
  SetActive(briefingContent, false);
  SetActive(canvasBriefing, false);
  SetActive(Creeper, false);
  if (BoostManager* boost = lesson.boostManager.Get()) {
    // The event keeps a reference to this component, so OnDestroy has to remove it, or a later
    // press would call a destroyed object.
    boost->OnTutorialBoostPressed.Subscribe<&stage_usp_s52::BoostButtonPressed>(this);
    subscribed_ = true;
  }
  Invoke<&stage_usp_s52::StartJones>("StartJones", kJonesDelay);
}

void stage_usp_s52::OnDestroy() {
  if (!subscribed_) return;
  // The handle is looked up again because the manager may have been destroyed first, in which case
  // there is nothing left to unsubscribe from.
  if (BoostManager* boost = lesson.boostManager.Get())
    boost->OnTutorialBoostPressed.Unsubscribe<&stage_usp_s52::BoostButtonPressed>(this);
}

// Guides count from 1 while the array counts from 0, so n = 2 plays on anim_Jones[1]; n must never
// be 0. The animator is enabled before Play is called on it.
void stage_usp_s52::PlayGuide(int n, const char* state) {
  if (engine::Animator* a = anim_Jones[size_t(n - 1)].Get()) {
    a->SetEnabled(true);
    a->Play(state);
  }
}

// Each guide appears in two steps: its object is switched on first, and its animator is started
// kGuideAnimDelay later by the matching SetAnimJones method.
void stage_usp_s52::StartJones() {
  SetActive(Jones[0], true);
  Invoke<&stage_usp_s52::SetAnimJones1>("SetAnimJones1", kGuideAnimDelay);
}
void stage_usp_s52::SetAnimJones1() { PlayGuide(1, "jones_ui_usp50_2"); }

void stage_usp_s52::StageBegin() {
  // A second call would queue the waves and the lesson twice, so the flag lets the start through
  // once.
  if (stageHasBegun) return;
  Invoke<&stage_usp_s52::WaveStart>("WaveStart", kWaveDelay);
  SetActive(briefingContent, false);
  SetActive(canvasBriefing, true);
  if (MenuBriefing* briefing = menuBriefing.Get()) briefing->Button_ReadyClicked();
  Invoke<&stage_usp_s52::StartJones2>("StartJones2", kBoostLessonDelay);
  stageHasBegun = true;
}

void stage_usp_s52::WaveStart() {
  if (DummyBossManager* waves = dummyBossManager.Get()) {
    // The scene holds the waves back until the guide has begun the stage; from the first on they follow
    // one another as in any boss stage.
    waves->isStartWaveAutomatically = true;
    waves->WaveStart();
  }
}

// Sets up the lesson by hand instead of calling FreezeForBoostLesson, because time must keep
// running for now: with the scale already at zero, the delayed SetAnimJones2 would never come due.
// That method stops time once the speech has started.
void stage_usp_s52::StartJones2() {
  if (touchMove* move = lesson.touchMove.Get()) move->gameIsPaused = true;
  SetActive(lesson.btn_boost2, true);
  SetActive(lesson.btn_boost2_left, true);
  SetPaused(lesson, true);
  SetHudButtons(lesson, false);
  SetActive(gui_Tutorial_1, true);
  SetActive(gui_Tutorial_1_left, true);
  SetActive(Jones[1], true);
  Invoke<&stage_usp_s52::SetAnimJones2>("SetAnimJones2", kGuideAnimDelay);
}

void stage_usp_s52::SetAnimJones2() {
  PlayGuide(2, kBoostSpeech);
  engine::Time::SetScale(0.0f);
}

void stage_usp_s52::BoostButtonPressed() {
  AnalyticsManager::LogUserJourney(AnalyticsManager::JOURNEY_JONES_USE_BOOST);
  engine::Log("stage_Usp_SBOSS12 --- BoostButtonPressed");
  // A press before the freeze (its speech still 0.05 s away) must not let the freeze fall afterwards.
  CancelInvoke("SetAnimJones2");
  ResumeFromBoostLesson(lesson, gui_Tutorial_1, gui_Tutorial_1_left);
  // ResumeFromBoostLesson clears the controller's pause flag but not this separate one, which
  // StartJones2 set.
  if (touchMove* move = lesson.touchMove.Get()) move->gameIsPaused = false;
  SetActive(Jones[1], false);
}

void stage_usp_s52::OnFrame() {
  if (!isLive) return;
  const sceneManager* sm = lesson.sceneManager.Get();
  // The test is for at least TotalDummies, so a count that jumps past the total within one frame
  // still ends the fight.
  if (!sm || sm->targetHit_dummy < TotalDummies) return;
  // The count stays at or above the total afterwards, so without this the closing calls would be
  // queued again every frame.
  isLive = false;
  Invoke<&stage_usp_s52::HolsterGun>("HolsterGun", kHolsterDelay);
  Invoke<&stage_usp_s52::StartJones3>("StartJones3", kClosingDelay);
  if (BoostManager* boost = lesson.boostManager.Get()) boost->RemoveBoostFull();
}

void stage_usp_s52::HolsterGun() {
  engine::Log("STAGE USP 52 ---- HOLSTER");
  if (sceneManager* sm = lesson.sceneManager.Get()) sm->HolsterGun();
}

void stage_usp_s52::StartJones3() {
  SetActive(HUD, false);
  SetActive(crosshair, false);
  SetActive(warningIcon, false);
  SetActive(Jones[2], true);
  Invoke<&stage_usp_s52::SetAnimJones3>("SetAnimJones3", kGuideAnimDelay);
  if (touchMove* move = lesson.touchMove.Get()) move->gameIsPaused = true;
}
void stage_usp_s52::SetAnimJones3() { PlayGuide(3, "jones_ui_usp50_2"); }

void stage_usp_s52::EndingAnimation() {
  if (engine::Animator* a = anim.Get()) a->SetEnabled(true);
  SetActive(Creeper, true);
  if (MusicManager* music = MusicManager::Instance().Get()) music->StopBossMusic();
  // Any earlier rotation with this id is killed first, so that two tweens don't turn the camera at
  // once.
  engine::Tween::Kill(kCameraTween);
  if (engine::Object* cam = Camera.Get())
    engine::Tween::LocalRotate(cam->GetTransform(), engine::Vec3(0.0f), kCameraTurnSeconds)
        .SetEase(engine::Ease::OutSine)
        .SetId(kCameraTween);
}

void stage_usp_s52::Anim_SFX_Drums() {
  if (engine::AudioSource* src = audioSrc.Get()) {
    src->volume = 1.0f;
    if (sfx_drums) src->PlayOneShot(sfx_drums);
  }
  SetActive(Jones[2], false);
}

void stage_usp_s52::Anim_SFX_Explosion() {
  if (engine::AudioSource* src = audioSrc.Get()) {
    // The drums use this same source, so it is stopped before the explosion plays.
    src->Stop();
    if (sfx_explosion) src->PlayOneShot(sfx_explosion);
  }
}

void stage_usp_s52::StartJones4() {
  if (engine::Animator* heli = anim_Helicopter.Get()) heli->SetEnabled(false);
  SetActive(Jones[3], true);
  Invoke<&stage_usp_s52::SetAnimJones4>("SetAnimJones4", kGuideAnimDelay);
}
void stage_usp_s52::SetAnimJones4() { PlayGuide(4, kChopperSpeech); }

void stage_usp_s52::JonesStageEnd() {
  if (JonesGui* guide = jonesGui.Get()) guide->JonesStageEnd();
}

void stage_usp_s52::Anim_Play() {
  if (engine::Animator* a = anim.Get()) a->SetEnabled(true);
}
void stage_usp_s52::Anim_Stop() {
  if (engine::Animator* a = anim.Get()) a->SetEnabled(false);
}
void stage_usp_s52::Analytics_Jones1() {
  AnalyticsManager::LogUserJourney(AnalyticsManager::JOURNEY_JONES_HELICOPTER_START);
}
void stage_usp_s52::Analytics_Jones3() {
  globalVar.AdjustQualityIfFPSUnder48();
  AnalyticsManager::LogUserJourney(AnalyticsManager::JOURNEY_JONES_WHATS_THAT_NOISE);
}

// ---- stage_usp_jboss2 ----

void stage_usp_jboss2::OnStart() {
  // Fills the boost time to its maximum when tut_boost is not set; otherwise the remaining time is
  // left as it stands.
  if (!globalVar.tut_boost) globalVar.boost_time_remaining = globalVar.BOOST_MAX_TIME;
}

// Both lessons hang on the same count, but the second also needs isBoostUseSectionActivated, which
// a boost press sets. A player who passes kSwitchOffLessonKills before pressing therefore gets the
// second lesson after the press, not on top of the first.
void stage_usp_jboss2::OnFrame() {
  const sceneManager* sm = lesson.sceneManager.Get();
  if (!sm) return;
  const int32_t kills = sm->targetHit_dummy;
  if (kills >= kUseLessonKills && !isTutorialShown) {
    isTutorialShown = true;
    Invoke<&stage_usp_jboss2::StartTutorial1>("StartTutorial1", kUseLessonDelay);
  }
  if (kills >= kSwitchOffLessonKills && isBoostUseSectionActivated && tutorialPhase == 1) {
    isBoostUseSectionActivated = false;
    // Phase 2 keeps this branch from running again even though a later press sets
    // isBoostUseSectionActivated once more.
    tutorialPhase = 2;
    Invoke<&stage_usp_jboss2::StartTutorial3>("StartTutorial3", kSwitchOffDelay);
  }
}

// The wave is switched on ahead of the freeze, so it has kFreezeDelay of running time before
// StartTutorial2 halts the game.
void stage_usp_jboss2::StartTutorial1() {
  SetActive(Wave2, true);
  if (HUD* h = hud.Get()) h->Message("UH OH...");
  Invoke<&stage_usp_jboss2::StartTutorial2>("StartTutorial2", kFreezeDelay);
}

void stage_usp_jboss2::StartTutorial2() {
  FreezeForBoostLesson(lesson, true, gui_Tutorial_1, gui_Tutorial_1_left);
}

// One handler serves both lessons, and the flags tell which one is ending. OnFrame clears
// isBoostUseSectionActivated before the second lesson, so the press that ends that lesson can pass
// through both blocks; the repeated resume only sets the same values again.
void stage_usp_jboss2::BoostButtonPressed() {
  if (!isBoostUseSectionActivated) {
    ResumeFromBoostLesson(lesson, gui_Tutorial_1, gui_Tutorial_1_left);
    isBoostUseSectionActivated = true;
  }
  if (isBoostTurnOffActivated) {
    ResumeFromBoostLesson(lesson, gui_Tutorial_2, gui_Tutorial_2_left);
    if (BoostManager* boost = lesson.boostManager.Get()) boost->isTutorial = false;
    isBoostTurnOffActivated = false;
    // Queued after the resume, since its delay needs running time to elapse.
    Invoke<&stage_usp_jboss2::StartLastWave>("StartLastWave", kLastWaveDelay);
  }
}

void stage_usp_jboss2::StartTutorial3() {
  isBoostCanBeTurnedOff = true;
  engine::Log("START TUTORIAL 3");
  FreezeForBoostLesson(lesson, false, gui_Tutorial_2, gui_Tutorial_2_left);
  if (BoostManager* boost = lesson.boostManager.Get()) boost->isTutorial = true;
  // From here the next press takes the second block of BoostButtonPressed, which ends the lesson
  // and queues the last wave.
  isBoostTurnOffActivated = true;
}

void stage_usp_jboss2::StartLastWave() {
  SetActive(Wave3, true);
  if (HUD* h = hud.Get()) h->Message("BOOST IF YOU NEED IT!");
}

}  // namespace game

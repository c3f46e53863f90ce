/*
 * Leads the player through a shooting tutorial as a chain of delayed calls, button presses and pin
 * counts. The intro and the aim lesson pass from one Invoke to the next; after that OnFrame
 * watches the controller's universal hits and, by TargetPhase, restarts the stage animation or
 * schedules the ending. The reload and iron lessons each open a flag, and the button press that
 * answers it raises the next pins. The hit count is shared by all gates, so where it is zeroed
 * decides which hits belong to which lesson.
 */
#include "game/stage/scripts/training_stage.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"
#include "game/core/global_var.h"
#include "game/guns/touch_move.h"
#include "game/presentation/guide.h"
#include "game/presentation/menu_briefing.h"
#include "game/services/analytics_manager.h"
#include "game/stage/scene_manager.h"
#include "game/stage/scripts/guided_stages.h"
#include "game/targets/pins_and_men.h"

namespace game {
namespace {

using engine::Ease;
using engine::Tween;
using engine::Vec2;

// An empty handle is skipped, so callers can switch scene objects without checking each one.
void SetActive(const engine::ObjectHandle& object, bool active) {
  if (engine::Object* o = object.Get()) o->SetActive(active);
}
void Rise(const engine::Handle<Pin>& pin) {
  if (Pin* p = pin.Get()) p->RiseUp();
}
constexpr const char* kWelcomeSpeech = "jones_ui_start";
constexpr const char* kProgressTween = "tutorialProgressSlide";

}  // namespace

void stage_usp_15::OnStart() {
  stageAnim = GetComponent<engine::Animator>();
  // The labelled camera replaces the handle only when found; otherwise mainCamera keeps its
  // earlier value.
  if (engine::Object* cam = engine::FindWithLabel("MainCamera")) mainCamera = cam;
  if (!sceneManager)
    engine::LogError("stage_usp_15 on \"{}\" has no sceneManager: set it to the stage's controller",
                     GetObject().Name());
  // Stays set through the whole intro, until ShowTutorial1 clears it for the aim lesson.
  if (game::touchMove* move = touchMove.Get()) move->gameIsPaused = true;
  SetActive(Progress, false);
  SetActive(briefingContent, false);
  SetActive(canvasBriefing, false);
  SetActive(hud_button_Reload, false);
  SetActive(hud_button_Iron, false);
  SetActive(hud_tutorial1, false);
  SetActive(hud_button_Fire_Tut, false);
  Invoke<&stage_usp_15::ActivateJones>("ActivateJones", kJonesDelay);
}

void stage_usp_15::ActivateJones() {
  engine::Log("AAAAAAA 1");
  SetActive(Jones, true);
  Invoke<&stage_usp_15::SetAnimJones1>("SetAnimJones1", kJonesAnimDelay);
}

void stage_usp_15::SetAnimJones1() {
  engine::Log("AAAAAAA 2");
  if (engine::Animator* a = anim_Jones1.Get()) {
    a->SetEnabled(true);
    a->Play(kWelcomeSpeech);
  }
}

void stage_usp_15::StartTutorial() {
  SetActive(hud_tutorial0, true);
  Invoke<&stage_usp_15::ShowTapHoldDevice>("ShowTapHoldDevice", kHoldContinueDelay);
}

void stage_usp_15::ShowTapHoldDevice() { SetActive(go_TapHoldDeviceContinue, true); }

void stage_usp_15::Button_TapHoldDevice() {
  PlayOnce(sfx_ui_slide);
  SetActive(hud_tutorial0, false);
  SetAnimEnabled(true);
  Invoke<&stage_usp_15::ShowProgress>("ShowProgress", kProgressDelay);
}

void stage_usp_15::ShowProgress() {
  if (engine::Object* bar = Progress.Get()) {
    if (engine::UiRect* rect = bar->GetComponent<engine::UiRect>()) {
      const Vec2 home = rect->AnchoredPosition();
      // Shifted before it is activated, so the bar does not show at its resting place ahead of the
      // slide. From a home x of 100 it starts at 100 - kProgressSlide and eases back to 100.
      rect->SetAnchoredPosition(home - Vec2(kProgressSlide, 0.0f));
      bar->SetActive(true);
      const engine::Handle<engine::UiRect> target(rect);
      // Two slides would both write the bar's position, so one still running under this id is
      // ended first.
      Tween::Kill(kProgressTween);
      Tween::To<Vec2>([target] { return target->AnchoredPosition(); },
                      [target](Vec2 p) { target->SetAnchoredPosition(p); }, home, kProgressSlideSeconds)
          .SetOwner(*rect)
          .SetEase(Ease::OutSine)
          .SetId(kProgressTween);
    } else {
      bar->SetActive(true);
    }
  }
  Invoke<&stage_usp_15::ShowTutorial1>("ShowTutorial1", kAimLessonDelay);
}

void stage_usp_15::StartTutorialTimer() { ShowTutorial1(); }

void stage_usp_15::ShowTutorial1() {
  // The lesson opens once: the timer and the clip event may both lead here.
  const engine::Object* panel = hud_tutorial1.Get();
  if (IsInvoking("CheckIfCameraMoved") || (panel && panel->ActiveSelf())) return;
  if (game::touchMove* move = touchMove.Get()) move->gameIsPaused = false;
  SetActive(hud_tutorial1, true);
  Invoke<&stage_usp_15::SetTapToContinue>("SetTapToContinue", kTappableDelay);
  // The baseline for CheckIfCameraMoved, taken as the lesson opens so that only later movement
  // counts.
  if (engine::Object* cam = mainCamera.Get()) camRotation = cam->GetTransform().EulerAngles();
  // The name must match the one IsInvoking tests above and CancelInvoke uses in Button_Tutorial1.
  Invoke<&stage_usp_15::CheckIfCameraMoved>("CheckIfCameraMoved", kCameraCheckDelay);
}

void stage_usp_15::SetTapToContinue() { isTappable = true; }

// Repeats itself until the pitch differs from the stored one. With no camera the test fails and
// the lesson goes on, so the tutorial does not hang.
void stage_usp_15::CheckIfCameraMoved() {
  engine::Object* cam = mainCamera.Get();
  // Only the pitch is compared: a player who turns only sideways taps the panel to go on.
  if (cam && cam->GetTransform().EulerAngles().x == camRotation.x) {
    Invoke<&stage_usp_15::CheckIfCameraMoved>("CheckIfCameraMoved", kCameraRecheck);
    return;
  }
  // Moving the camera answers the lesson, so it need not wait for the kTappableDelay timer;
  // without this the call below would return at once.
  isTappable = true;
  Button_Tutorial1();
}

// Ignored until the timer or the camera check sets isTappable. The pending check is cancelled
// because it would set the flag again and schedule the pins and the fire hint a second time.
void stage_usp_15::Button_Tutorial1() {
  if (!isTappable) return;
  CancelInvoke("CheckIfCameraMoved");
  SetActive(briefingContent, false);
  isTappable = false;
  SetActive(canvasBriefing, true);
  if (MenuBriefing* briefing = menuBriefing.Get()) briefing->Button_ReadyClicked();
  Invoke<&stage_usp_15::TargetPhase1>("TargetPhase1", kFirstPinsDelay);
  Invoke<&stage_usp_15::ShowTutorial2>("ShowTutorial2", kFireHintDelay);
}

// Leaves TargetPhase alone, unlike TargetPhase2 and TargetPhase3: the first gate in OnFrame needs
// it to be kFirstPins already.
void stage_usp_15::TargetPhase1() {
  PlayOnce(sfx_popup);
  Rise(pin_1);
  Rise(pin_2);
  Rise(pin_3);
}

void stage_usp_15::ShowTutorial2() {
  SetActive(hud_button_Reload, false);
  SetActive(hud_button_Iron, false);
  SetActive(hud_button_Fire_Tut, true);
}

// Only clears the hints; the tutorial moves on by felled pins, not by this press.
void stage_usp_15::Button_TutorialShoot() {
  AnalyticsManager::LogUserJourney(AnalyticsManager::JOURNEY_PRESS_SHOOT);
  SetActive(hud_button_Fire_Tut, false);
  SetActive(hud_tutorial1, false);
}

void stage_usp_15::OnFrame() {
  game::sceneManager* sm = sceneManager.Get();
  if (!sm) return;
  // A reference, so zeroing it in a gate clears the controller's own counter for the next set of
  // pins.
  int32_t& u = sm->targetHit_universal;
  // Each gate fires on reaching or passing its count: two pins felled by one frame must not stall it.
  if (TargetPhase == kFirstPins && u >= kFirstPinCount) {
    SetAnimEnabled(true);
    u = 0;
    // No gate tests kReloadWait, so progress holds here until the reload press leads to
    // TargetPhase2.
    TargetPhase = kReloadWait;
  } else if (TargetPhase == kReloadPins && u >= kReloadPinCount) {
    SetAnimEnabled(true);
    u = 0;
    // There is no waiting phase this time: hits count towards kIronPinCount from here on, before
    // the iron lesson has opened.
    TargetPhase = kIronSight;
  } else if (TargetPhase == kIronSight && u >= kIronPinCount) {
    u = 0;
    // Set before the ending is scheduled, so later frames cannot schedule it again.
    TargetPhase = kFinished;
    Invoke<&stage_usp_15::ShowEndJones>("ShowEndJones", kEndDelay);
  }
}

void stage_usp_15::ShowTutorialReload() {
  SetActive(hud_button_Reload, true);
  SetActive(hud_button_Reload_Tut, true);
  reloadLessonOpen_ = true;
}

void stage_usp_15::Button_TutorialReload() {
  AnalyticsManager::LogUserJourney(AnalyticsManager::JOURNEY_PRESS_RELOAD);
  SetActive(hud_button_Reload_Tut, false);
  // Only the press that answers the lesson raises its pins: a later one would rewind the tutorial.
  if (!reloadLessonOpen_) return;
  reloadLessonOpen_ = false;
  Invoke<&stage_usp_15::TargetPhase2>("TargetPhase2", kReloadPinsDelay);
}

void stage_usp_15::TargetPhase2() {
  TargetPhase = kReloadPins;
  PlayOnce(sfx_popup);
  Rise(pin_1b);
  Rise(pin_2b);
}

// Zeroing the count drops earlier hits, so a ShowTutorialIron2 still polling waits for a new one.
void stage_usp_15::TargetPhase2B() {
  if (game::sceneManager* sm = sceneManager.Get()) sm->targetHit_universal = 0;
  PlayOnce(sfx_popup);
  Rise(pin_2c);
}

void stage_usp_15::ShowTutorialIron() {
  Invoke<&stage_usp_15::ShowTutorialIron2>("ShowTutorialIron2", kIronHintDelay);
}

// Polls until at least one hit has been counted since the last reset, then opens the lesson.
// Without a controller it keeps polling and the lesson stays closed.
void stage_usp_15::ShowTutorialIron2() {
  const game::sceneManager* sm = sceneManager.Get();
  if (!sm || sm->targetHit_universal < 1) {
    Invoke<&stage_usp_15::ShowTutorialIron2>("ShowTutorialIron2", kIronHintRecheck);
    return;
  }
  SetActive(hud_button_Iron, true);
  SetActive(hud_button_Iron_Tut, true);
  ironLessonOpen_ = true;
}

void stage_usp_15::Button_TutorialIron() {
  AnalyticsManager::LogUserJourney(AnalyticsManager::JOURNEY_PRESS_ADS);
  SetActive(hud_button_Iron_Tut, false);
  if (!ironLessonOpen_) return;
  ironLessonOpen_ = false;
  Invoke<&stage_usp_15::TargetPhase3>("TargetPhase3", kIronPinDelay);
}

// The count is not cleared here, so hits made since the last reset still count towards
// kIronPinCount along with this pin.
void stage_usp_15::TargetPhase3() {
  TargetPhase = kIronSight;
  PlayOnce(sfx_popup);
  Rise(pin_1c);
}

void stage_usp_15::ShowEndJones() {
  PlayOnce(sfx_chime);
  if (engine::Animator* banner = anim_OutOfTime.Get()) {
    banner->GetObject().SetActive(true);
    banner->SetEnabled(true);
  }
  if (game::sceneManager* sm = sceneManager.Get()) {
    sm->HolsterGun();
    sm->IronOffGun();
  }
  Invoke<&stage_usp_15::ShowEndJones2>("ShowEndJones2", kEndSpeechDelay);
}

void stage_usp_15::ShowEndJones2() {
  SetActive(Progress, false);
  if (JonesGui* end = Jones_End.Get()) {
    end->GetObject().SetActive(true);
    end->Anim_GoToTutorialEnd();
  }
}

void stage_usp_15::Anim_Play() { SetAnimEnabled(true); }
void stage_usp_15::Anim_Stop() { SetAnimEnabled(false); }

void stage_usp_15::Analytics_Jones_1() {
  AnalyticsManager::LogUserJourney(AnalyticsManager::JOURNEY_JONES_WELCOME_TO_TRAINING);
}
// Does more than log: the quality adjustment also hangs on this call, so dropping the call would
// drop that too.
void stage_usp_15::Analytics_Jones_2() {
  globalVar.AdjustQualityIfFPSUnder48();
  AnalyticsManager::LogUserJourney(AnalyticsManager::JOURNEY_JONES_TRAINING_COMPLETE);
}

// A missing source or clip means silence, so the lesson steps go on without their sounds.
void stage_usp_15::PlayOnce(const Clip& clip) {
  engine::AudioSource* src = audioSrc.Get();
  if (src && clip) src->PlayOneShot(clip);
}

void stage_usp_15::SetAnimEnabled(bool on) {
  if (engine::Animator* a = stageAnim.Get()) a->SetEnabled(on);
}

}  // namespace game

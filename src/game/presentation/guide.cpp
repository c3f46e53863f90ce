/*
 * Runs the guide's speeches as a pause-and-tap cycle and animates the drawn face. Clip events call
 * the Anim_ methods; Anim_Stop pauses by disabling the animator, and the buttons end in Resume,
 * which enables it again, most of them by way of TapPattern. tapAhead_ links the two sides, so a
 * tap that comes before its pause is not lost. Some buttons also start a stage script, or record
 * the current stage as passed and leave it. GuideFace runs on its own clock and hears from
 * JonesGui only through Talk.
 */
#include "game/presentation/guide.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/core/global_var.h"
#include "game/data/stage_orders.h"
#include "game/economy/top_bar.h"
#include "game/menus/menu_manager.h"
#include "game/menus/menu_tutorial.h"
#include "game/services/analytics_manager.h"
#include "game/stage/scene_manager.h"
#include "game/stage/scripts/boost_tutorial.h"
#include "game/stage/scripts/guided_stages.h"
#include "game/stage/scripts/training_stage.h"
#include "game/stage/stage_navigation.h"

namespace game {
namespace {

void SetActive(const engine::ObjectHandle& object, bool active) {
  if (engine::Object* o = object.Get()) o->SetActive(active);
}

// The current gun's key and stage order, or null with a logged error.
const GunCampaign* CurrentCampaign(std::string& gunKey) {
  // Checked before gunNum is used as an index into the guns table.
  if (globalVar.gunNum < 0 || globalVar.gunNum >= kGunCount) {
    engine::LogError("the guide cannot pass a stage: globalVar.gunNum {} names no gun", globalVar.gunNum);
    return nullptr;
  }
  gunKey = std::string(GlobalVar::guns[size_t(globalVar.gunNum)]);
  const GunCampaign* campaign = FindCampaign(gunKey);
  if (!campaign) engine::LogError("the guide cannot pass a stage: gun \"{}\" has no stage order", gunKey);
  return campaign;
}

}  // namespace

// ---- JonesGui ----

void JonesGui::OnStart() {
  anim = GetComponent<engine::Animator>();
  audioSrc = GetComponent<engine::AudioSource>();
}

void JonesGui::OnDisable() { CancelInvoke(); }

void JonesGui::PlayOnce(const Clip& clip) {
  // Looks the component up when the handle is empty, so a sound can still play before OnStart has
  // filled it.
  engine::AudioSource* src = audioSrc ? audioSrc.Get() : GetComponent<engine::AudioSource>();
  if (src && clip) src->PlayOneShot(clip);
}

void JonesGui::SetAnimEnabled(bool on) {
  engine::Animator* a = anim ? anim.Get() : GetComponent<engine::Animator>();
  if (a) a->SetEnabled(on);
}

void JonesGui::TapPattern() {
  PlayOnce(sfx_tap);
  SetActive(go_TapToContinue, false);
  Resume();
}

void JonesGui::Resume() {
  engine::Animator* a = anim ? anim.Get() : GetComponent<engine::Animator>();
  // A button pressed while its line still pops in answers the wait that line is about to begin.
  tapAhead_ = a && a->Enabled();
  // Must come after tapAhead_ is read: with the animator already on, every tap would count as
  // early and the next Anim_Stop would be skipped.
  SetAnimEnabled(true);
}

// The bubble sound marks a new line, so a GuideFace on the same object starts moving its mouth
// with it.
void JonesGui::Anim_SFX_Bubble() {
  PlayOnce(sfx_bubble);
  if (GuideFace* face = GetComponent<GuideFace>()) face->Talk();
}
void JonesGui::Anim_Stop() {
  // One early tap cancels one stop: the speech runs on through this event, and the next Anim_Stop
  // waits again.
  if (tapAhead_) {
    tapAhead_ = false;
    return;
  }
  SetAnimEnabled(false);
}
void JonesGui::Anim_ShowTapToContinue() {
  Invoke<&JonesGui::ShowTapToContinue2>("ShowTapToContinue2", kTapToContinueDelay);
}
void JonesGui::ShowTapToContinue2() { SetActive(go_TapToContinue, true); }

void JonesGui::Anim_StageTutorialStart() {
  GetObject().SetActive(false);
  if (stage_usp_15* stage = stage15.Get()) stage->StartTutorial();
}

void JonesGui::Anim_GoToTutorialEnd() { Invoke<&JonesGui::JonesAnim2>("JonesAnim2", kEndSpeechDelay); }
void JonesGui::JonesAnim2() {
  // Switches the animator on directly, not through Resume, because no tap is involved and
  // tapAhead_ must stay as it is.
  SetAnimEnabled(true);
  if (engine::Animator* a = anim ? anim.Get() : GetComponent<engine::Animator>()) a->Play(kEndSpeech);
}

void JonesGui::Anim_EnterMain() {
  if (game::menuManager* hub = menuManager.Get()) hub->ShowMenuMain();
}

void JonesGui::DestroyJones() {
  // isSetUspAfterTutorial counts here only when isShowMainGui is set and the tutorial still
  // exists; the guide is destroyed either way.
  if (isShowMainGui) {
    if (MenuTutorial* tutorial = menuTutorial.Get()) {
      tutorial->DisableGui(false);
      if (isSetUspAfterTutorial) tutorial->SetUSPAfterTutorial();
    }
  }
  engine::Destroy(GetObject());
}

void JonesGui::Analytics_JonesSurvivedCrash() {
  AnalyticsManager::LogUserJourney(AnalyticsManager::JOURNEY_JONES_SURVIVED_CRASH);
}

void JonesGui::Button_TapToContinue() { TapPattern(); }

void JonesGui::Button_ContinueSpeech() {
  PlayOnce(sfx_tap);
  // The comparison uses the value before the increment: starting at 1, the first tap hides page
  // one, schedules page two and leaves 2, and later taps only resume the speech.
  if (ContentNumber++ == 1) {
    SetActive(Content1, false);
    Invoke<&JonesGui::ShowContent2>("ShowContent2", kContent2Delay);
  }
  SetActive(go_TapToContinue, false);
  Resume();
}

void JonesGui::ShowContent2() {
  SetActive(Content2, true);
  if (isSetUspAfterTutorial)
    if (TopBar* bar = TopBar::Instance().Get()) bar->Show();
}

void JonesGui::Button_Anim_Play() {
  engine::Log("JONES BUTTON PLAY A");
  if (stage_usp_s50* stage = stage_s50.Get()) {
    engine::Log("JONES BUTTON PLAY B");
    // The stage hears of the tap before TapPattern lets the speech go on.
    stage->CheckJonesTapToContinue();
  }
  TapPattern();
}

// The stage-begin buttons all work this way: the stage script is called first if its handle is
// set, and the speech resumes even when it is not.
void JonesGui::Button_StageBegin_USP50() {
  if (stage_usp_s50* stage = stage_s50.Get()) stage->StageBegin();
  TapPattern();
}
void JonesGui::Button_StageBegin_USP52() {
  if (stage_usp_s52* stage = stage_s52.Get()) stage->StageBegin();
  TapPattern();
}
void JonesGui::Button_StageBegin_USP52_End() {
  if (stage_usp_s52* stage = stage_s52.Get()) stage->EndingAnimation();
  TapPattern();
}
void JonesGui::Button_StageBegin_SBOSS11() {
  if (stage_usp_sboss11* stage = stage_sboss11.Get()) stage->StageBegin();
  TapPattern();
}
void JonesGui::Button_StageBegin_J23() {
  if (usp_j23* stage = stage_j23.Get()) stage->StageBegin();
  TapPattern();
}

bool JonesGui::HandleStagePassAndUnlockNext() {
  std::string gunKey;
  const GunCampaign* campaign = CurrentCampaign(gunKey);
  if (!campaign) return false;
  const int index = globalVar.stageIndex;
  const int count = static_cast<int>(campaign->stageOrder.size());
  // Stage indices count from 0, so an order of 20 stages accepts 0 to 19.
  if (index < 0 || index >= count) {
    engine::LogError("the guide cannot pass stage {} of \"{}\": its order holds {} stages", index, gunKey,
                     count);
    return false;
  }
  auto* stages = globalVar.stageData.Find(gunKey);
  StageData* stage = stages ? stages->Find(std::string(campaign->stageOrder[size_t(index)])) : nullptr;
  if (!stage) {
    engine::LogError("the guide cannot pass \"{}\" of \"{}\": the stage table has no row for it",
                     campaign->stageOrder[size_t(index)], gunKey);
    return false;
  }
  // Every failing check has returned by now, so a false result means that no stars were given and
  // no stage was opened.
  stage->starCount = 3;
  // The same opening as every other pass: the next stage and the gun's optimal stage move on.
  OpenNextStage(globalVar.gunNum, index);
  return true;
}

void JonesGui::JonesStageEnd() {
  // The result is ignored, so the player returns to the menu even when the pass could not be
  // recorded.
  HandleStagePassAndUnlockNext();
  if (game::sceneManager* sm = sceneManager.Get()) sm->returnToMenu();
}

void JonesGui::Button_TutorialPassed() {
  PlayOnce(sfx_tap);
  HandleStagePassAndUnlockNext();
  SetActive(go_TapToContinue, false);
  Resume();
  if (game::sceneManager* sm = sceneManager.Get()) sm->returnToMenu();
}

// Only resumes the speech; the pass and the scene change happen in JonesStageEndTutorialLoadNext.
void JonesGui::JonesStageEndMoveToNextTutorialStage() { TapPattern(); }

void JonesGui::JonesStageEndTutorialLoadNext() {
  // Unlike JonesStageEnd, a failed pass stops here: no attempt is logged and the next stage is not
  // loaded.
  if (!HandleStagePassAndUnlockNext()) return;
  AnalyticsManager::LogLevelAttemptCount();
  // The stage controller's own way on: it saves, steps the stage index on, restores time and switches
  // to the next stage's scene (or returns to the menu after the gun's last stage).
  if (game::sceneManager* sm = sceneManager.Get())
    sm->playNextStage();
  else
    engine::LogError("the guide's next-stage button needs the stage's sceneManager: set its sceneManager");
}

// ---- GuideFace ----

void GuideFace::OnStart() {
  // The resting position that every bob is measured from.
  if (engine::Object* b = body.Get()) bodyHome_ = b->GetTransform().LocalPosition();
}

// Restarts the time instead of adding to it, so lines in quick succession do not pile up.
void GuideFace::Talk() { talkLeft_ = kTalkSeconds; }

void GuideFace::OnFrame() {
  const float dt = engine::Time::UnscaledDelta();
  clock_ += dt;
  talkLeft_ = std::max(0.0f, talkLeft_ - dt);
  constexpr float kTau = 6.2831853f;
  // Computed from bodyHome_ each frame, so the bob cannot drift: at 0.6 s of the 2.4 s cycle the
  // body is 6 units up, at 1.8 s 6 units down.
  if (engine::Object* b = body.Get())
    b->GetTransform().SetLocalPosition(
        bodyHome_ + engine::Vec3(0.0f, kBobHeight * std::sin(kTau * clock_ / kBobSeconds), 0.0f));
  // True for the first 0.14 s of every 3.1 s of the clock.
  const bool blinking = std::fmod(clock_, kBlinkEvery) < kBlinkSeconds;
  for (const engine::ObjectHandle& eye : {eyeLeft, eyeRight})
    if (engine::Object* e = eye.Get()) e->GetTransform().SetLocalScale({1.0f, blinking ? 0.1f : 1.0f, 1.0f});
  if (engine::Object* m = mouth.Get()) {
    // The absolute value folds each sine wave into two openings, hence the 0.5: a rate of 9 gives
    // nine openings a second, between 0.35 and 1.0 of full height, against 0.3 at rest.
    const float open =
        IsTalking() ? 0.35f + 0.65f * std::fabs(std::sin(kTau * 0.5f * kMouthRate * clock_)) : 0.3f;
    m->GetTransform().SetLocalScale({1.0f, open, 1.0f});
  }
}

}  // namespace game

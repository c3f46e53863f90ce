/*
 * Drives guided stages in which a guide's speeches, the stage's animation and kill counts take
 * turns. HoldAtBriefing pauses a stage at its start, StartJones steps show a guide and play its
 * speech after a delay, and StageBegin releases the stage through BeginGuidedStage. After that,
 * stage_usp_s50 and usp_j23 turn their animation on again when the controller's targetHit_dummy
 * reaches the current phase's count, while stage_usp_sboss11 opens most of its phases by timer.
 * The remaining scripts log progress, name the section a failure belongs to, or switch hint
 * objects. The shared steps work on the GuidedStageRefs each stage passes in and skip references
 * that are empty.
 */
#include "game/stage/scripts/guided_stages.h"

#include <algorithm>
#include <string>

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "game/core/global_var.h"
#include "game/enemies/dummy_navigation.h"
#include "game/guns/touch_move.h"
#include "game/presentation/guide.h"
#include "game/presentation/menu_briefing.h"
#include "game/services/analytics_manager.h"
#include "game/stage/movers.h"
#include "game/stage/scene_manager.h"

namespace game {
namespace {

void SetActive(const engine::ObjectHandle& object, bool active) {
  if (engine::Object* o = object.Get()) o->SetActive(active);
}
void SetAnimatorEnabled(const engine::Handle<engine::Animator>& anim, bool on) {
  if (engine::Animator* a = anim.Get()) a->SetEnabled(on);
}

// Kill number k uses entry k - 1. The length comes from kLoggedKills, so raising that constant
// without adding names would leave empty entries at the end for OnFrame to log.
constexpr std::string_view kKillSteps[stage_usp_s50::kLoggedKills] = {
    AnalyticsManager::JOURNEY_KILL_1_SOLDIERBOT, AnalyticsManager::JOURNEY_KILL_2_SOLDIERBOT,
    AnalyticsManager::JOURNEY_KILL_3_SOLDIERBOT, AnalyticsManager::JOURNEY_KILL_4_SOLDIERBOT,
    AnalyticsManager::JOURNEY_KILL_5_SOLDIERBOT, AnalyticsManager::JOURNEY_KILL_6_SOLDIERBOT,
    AnalyticsManager::JOURNEY_KILL_7_SOLDIERBOT, AnalyticsManager::JOURNEY_KILL_8_SOLDIERBOT,
    AnalyticsManager::JOURNEY_KILL_9_SOLDIERBOT,
};

}  // namespace

// ---- shared steps ----

void HoldAtBriefing(const GuidedStageRefs& refs) {
  // Stays paused until BeginGuidedStage clears the flag, so a stage that calls this must reach its
  // StageBegin to become playable.
  if (touchMove* move = refs.touchMove.Get()) move->gameIsPaused = true;
  SetActive(refs.briefingContent, false);
  SetActive(refs.canvasBriefing, false);
}

void BeginGuidedStage(const GuidedStageRefs& refs) {
  SetActive(refs.briefingContent, false);
  if (touchMove* move = refs.touchMove.Get()) move->gameIsPaused = false;
  SetActive(refs.canvasBriefing, true);
  // Starts the stage through the briefing's own ready handler, as if the player had pressed the
  // button. The canvas is activated first, with its content still hidden.
  if (MenuBriefing* briefing = refs.menuBriefing.Get()) briefing->Button_ReadyClicked();
}

void ShowGuide(const GuidedStageRefs& refs, int n) {
  // Guides are numbered from 1, so n = 1 is Jones[0]. A number outside the list is ignored without
  // a log.
  if (n < 1 || n > static_cast<int>(refs.Jones.size())) return;
  SetActive(refs.Jones[size_t(n - 1)], true);
}

void PlayGuide(const GuidedStageRefs& refs, int n, std::string_view state) {
  if (n < 1 || n > static_cast<int>(refs.anim_Jones.size())) return;
  if (engine::Animator* a = refs.anim_Jones[size_t(n - 1)].Get()) {
    // Enabled before Play, so that a guide whose animator was switched off in the scene still
    // speaks. The same n must name the same guide in Jones and anim_Jones.
    a->SetEnabled(true);
    a->Play(state);
  }
}

void SetFailureSection(int section) {
  // Shared by all stages and kept until the next call: section 3 leaves "section_3" in place until
  // another section is set.
  AnalyticsManager::stageFailureSection = "section_" + std::to_string(section);
}

// ---- stage_usp_s50 ----

void stage_usp_s50::OnStart() {
  stageAnim = GetComponent<engine::Animator>();
  HoldAtBriefing(refs);
  SetActive(Progress, false);
}

void stage_usp_s50::StartJones() {
  ShowGuide(refs, 1);
  Invoke<&stage_usp_s50::SetAnimJones1>("SetAnimJones1", kGuideAnimDelay);
}
void stage_usp_s50::SetAnimJones1() { PlayGuide(refs, 1, kSpeechSoldierIntro); }

void stage_usp_s50::StageBegin() {
  SetActive(Progress, true);
  BeginGuidedStage(refs);
}

void stage_usp_s50::OnFrame() {
  const game::sceneManager* sm = refs.sceneManager.Get();
  if (!sm) return;
  const int32_t kills = sm->targetHit_dummy;
  // Kills going from 2 to 4 log steps 3 and 4; going from 8 to 11 logs just step 9, the last one.
  // The lower bound of 1 keeps the index from going below 0, and a count that drops logs nothing.
  if (kills != dummyKillCount) {
    // Every count passed since the last frame logs its step, so two bodies in one frame lose none.
    for (int32_t k = std::max(dummyKillCount + 1, 1); k <= std::min(kills, kLoggedKills); ++k)
      AnalyticsManager::LogUserJourney(kKillSteps[size_t(k - 1)]);
    dummyKillCount = kills;
  }
  // Phases count from 1, so phase 1 reads kPhaseKills[0]. Phase 0, or one past the last entry, has
  // nothing to wait for.
  if (Phase < 1 || Phase > static_cast<int32_t>(kPhaseKills.size())) return;
  // Compares the total kills of the stage and not those made since the phase began, so the table's
  // entries have to be running totals.
  if (kills < kPhaseKills[size_t(Phase - 1)]) return;
  // Tested before the increment below, so the walker gets its new target some time after phase 4
  // is cleared, not when it begins.
  if (Phase == 4) Invoke<&stage_usp_s50::SetDummyNavigation2>("SetDummyNavigation2", kRunawayDelay);
  SetAnimEnabled(true);
  // Moves on by one at most per frame. Without it the same phase would be met on each following
  // frame and undo every Anim_Stop.
  ++Phase;
}

void stage_usp_s50::SetDummyNavigation2() {
  if (DummyNavigation* walker = dummyNavigation.Get()) walker->agentTarget = dummyNavTarget;
}

void stage_usp_s50::StartJones2() {
  SetActive(TargetsGroup2, true);
  ShowGuide(refs, 2);
  Invoke<&stage_usp_s50::SetAnimJones2>("SetAnimJones2", kGuideAnimDelay);
}
void stage_usp_s50::SetAnimJones2() { PlayGuide(refs, 2, kSpeechBetween); }

void stage_usp_s50::StartJones3() {
  ShowGuide(refs, 3);
  Invoke<&stage_usp_s50::SetAnimJones3>("SetAnimJones3", kGuideAnimDelay);
}
void stage_usp_s50::SetAnimJones3() { PlayGuide(refs, 3, kSpeechBetween); }

void stage_usp_s50::CheckJonesTapToContinue() {
  engine::Log("CHECK JONES CONTINUE: {}", Phase);
  // Phase becomes 3 when OnFrame clears phase 2. In any other phase the call leaves the targets
  // alone.
  if (Phase == 3) SetActive(TargetsGroup3, true);
}

void stage_usp_s50::Anim_SpawnGroup4() { SetActive(TargetsGroup4, true); }

void stage_usp_s50::StartJones4() {
  // Both delays count from this call and not one after the other, so changing one does not shift
  // the other.
  Invoke<&stage_usp_s50::holsterGun>("holsterGun", kHolsterDelay);
  Invoke<&stage_usp_s50::StartJones4b>("StartJones4b", kClosingDelay);
}
void stage_usp_s50::holsterGun() {
  if (game::sceneManager* sm = refs.sceneManager.Get()) sm->HolsterGun();
}
void stage_usp_s50::StartJones4b() {
  SetActive(Progress, false);
  ShowGuide(refs, 4);
  Invoke<&stage_usp_s50::SetAnimJones4>("SetAnimJones4", kGuideAnimDelay);
}
void stage_usp_s50::SetAnimJones4() { PlayGuide(refs, 4, kSpeechEnd); }

void stage_usp_s50::Analytics_Jones_1() {
  AnalyticsManager::LogUserJourney(AnalyticsManager::JOURNEY_JONES_MEET_SOLDIERBOT);
}
void stage_usp_s50::Analytics_Jones_2() {
  AnalyticsManager::LogUserJourney(AnalyticsManager::JOURNEY_JONES_HEADSHOT_EXPLAINED);
}
void stage_usp_s50::Analytics_Jones_3() {
  AnalyticsManager::LogUserJourney(AnalyticsManager::JOURNEY_JONES_MOVERS_EXPLAINED);
}
void stage_usp_s50::Analytics_Jones_4() {
  // The quality adjustment hangs on this event, as it does in usp_j23's Analytics_Section5, so
  // dropping the analytics call would drop it too.
  globalVar.AdjustQualityIfFPSUnder48();
  AnalyticsManager::LogUserJourney(AnalyticsManager::JOURNEY_JONES_RUNAWAY);
}
void stage_usp_s50::Anim_Play() { SetAnimEnabled(true); }
void stage_usp_s50::Anim_Stop() { SetAnimEnabled(false); }
void stage_usp_s50::SetAnimEnabled(bool on) { SetAnimatorEnabled(stageAnim, on); }

// ---- usp_j23 ----

void usp_j23::OnStart() {
  stageAnim = GetComponent<engine::Animator>();
  HoldAtBriefing(refs);
  Invoke<&usp_j23::StartJones>("StartJones", kJonesDelay);
  // A controller set in the scene takes precedence; the search by label is the fallback. If
  // neither gives one, OnFrame returns early and no phase is ever cleared by kills.
  if (!refs.sceneManager)
    if (engine::Object* o = engine::FindWithLabel("sceneManager"))
      refs.sceneManager = o->GetComponent<game::sceneManager>();
}

void usp_j23::StartJones() {
  ShowGuide(refs, 1);
  Invoke<&usp_j23::SetAnimJones1>("SetAnimJones1", kFirstGuideAnimDelay);
}
void usp_j23::SetAnimJones1() { PlayGuide(refs, 1, kSpeechBetween); }

void usp_j23::StageBegin() {
  // Releases the briefing on the first call only. Later calls just set the animation going again,
  // so the ready handler does not run twice.
  if (!isStageStarted) {
    BeginGuidedStage(refs);
    isStageStarted = true;
  }
  SetAnimatorEnabled(stageAnim, true);
}

void usp_j23::Anim_SetPhase1() {
  AnalyticsManager::LogUserJourney(AnalyticsManager::JOURNEY_JONES_START_FACTORY);
  phase = 1;
  SetActive(Targets_Phase1, true);
}
void usp_j23::Anim_SetPhase2() {
  phase = 2;
  SetActive(Targets_Phase2, true);
}
void usp_j23::Anim_SetPhase3() {
  // Not watched by OnFrame, which checks phases 1 and 2, so kills do not restart the animation
  // from here.
  phase = 3;
  SetActive(Targets_Phase3, true);
}
void usp_j23::SetPhase2b() {
  SetActive(Targets_Phase2b, true);
  Invoke<&usp_j23::SetPhase2c>("SetPhase2c", kPhase2cDelay);
}
void usp_j23::SetPhase2c() { SetActive(Targets_Phase2c, true); }

void usp_j23::OnFrame() {
  const game::sceneManager* sm = refs.sceneManager.Get();
  if (!sm || (phase != 1 && phase != 2)) return;
  // This table is indexed by the phase itself, so entry 0 goes unread and phase 2 needs at least
  // three entries. Setting phase to 0 after the error keeps it from being logged on every frame.
  if (phase >= static_cast<int32_t>(phase_target_total.size())) {
    engine::LogError("usp_j23 on \"{}\": phase_target_total has no count for phase {}; give it one per phase",
                     GetObject().Name(), phase);
    phase = 0;
    return;
  }
  if (sm->targetHit_dummy >= phase_target_total[size_t(phase)]) {
    SetAnimatorEnabled(stageAnim, true);
    // Closes the check until the next Anim_SetPhase call; otherwise the animator would be enabled
    // on each frame and AnimStop could not hold it.
    phase = 0;
  }
}

// Two waits follow each other: one before the guide appears, then one in StartJones2b before it
// speaks.
void usp_j23::StartJones2() { Invoke<&usp_j23::StartJones2b>("StartJones2b", kGuideReturnDelay); }
void usp_j23::StartJones2b() {
  ShowGuide(refs, 2);
  Invoke<&usp_j23::SetAnimJones2>("SetAnimJones2", kGuideAnimDelay);
}
void usp_j23::SetAnimJones2() { PlayGuide(refs, 2, kSpeechBetween); }
void usp_j23::StartJones3() { Invoke<&usp_j23::StartJones3b>("StartJones3b", kGuideReturnDelay); }
void usp_j23::StartJones3b() {
  ShowGuide(refs, 3);
  Invoke<&usp_j23::SetAnimJones3>("SetAnimJones3", kGuideAnimDelay);
}
void usp_j23::SetAnimJones3() { PlayGuide(refs, 3, kSpeechEnd); }

void usp_j23::StageEnd() {
  if (JonesGui* guide = jonesGui.Get()) guide->Button_TutorialPassed();
}
void usp_j23::AnimStop() { SetAnimatorEnabled(stageAnim, false); }
void usp_j23::Analytics_Section5() {
  globalVar.AdjustQualityIfFPSUnder48();
  AnalyticsManager::LogUserJourney(AnalyticsManager::JOURNEY_JONES_STOP_THE_CORRUPTION);
}
void usp_j23::AnalyticsSetFailureSection(int section) { SetFailureSection(section); }

// ---- stage_usp_sboss11 ----

void stage_usp_sboss11::OnStart() {
  HoldAtBriefing(refs);
  Invoke<&stage_usp_sboss11::StartJones>("StartJones", kJonesDelay);
}

void stage_usp_sboss11::StartJones() {
  SetActive(MenuBoostRefill, false);
  engine::Log("xxxx -- StartJones");
  ShowGuide(refs, 1);
  Invoke<&stage_usp_sboss11::SetAnimJones1>("SetAnimJones1", kGuideAnimDelay);
}
void stage_usp_sboss11::SetAnimJones1() {
  engine::Log("xxxx -- Animation");
  PlayGuide(refs, 1, kSpeechBoss11);
}

void stage_usp_sboss11::StageBegin() {
  // Set before anything moves, so a failure in the opening seconds is already filed under section
  // 1.
  SetFailureSection(1);
  if (TweenObject* mover = tweenObject.Get()) mover->StartTween();
  BeginGuidedStage(refs);
  // The three times all run from the start of the stage, so time_Phase3 is not a delay after phase
  // 2. Phase 4 has no timer here and opens when Anim_Phase4 is called.
  Invoke<&stage_usp_sboss11::Anim_Phase2>("Anim_Phase2", time_Phase2);
  Invoke<&stage_usp_sboss11::Anim_Phase3>("Anim_Phase3", time_Phase3);
  Invoke<&stage_usp_sboss11::Anim_Phase5>("Anim_Phase5", time_Phase5);
}
void stage_usp_sboss11::Anim_Phase2() {
  SetFailureSection(2);
  SetActive(Phase2, true);
}
void stage_usp_sboss11::Anim_Phase3() {
  SetFailureSection(3);
  SetActive(Phase3, true);
}
void stage_usp_sboss11::Anim_Phase4() {
  AnalyticsManager::LogUserJourney(AnalyticsManager::JOURNEY_SECOND_BOSS_HALFWAY);
  SetFailureSection(4);
  SetActive(Phase4, true);
}
void stage_usp_sboss11::Anim_Phase5() {
  SetFailureSection(5);
  SetActive(Phase5, true);
}

// ---- the boss scripts that name their sections ----

void usp_jBOSS17::Analytics_Section1() {
  AnalyticsManager::LogUserJourney(AnalyticsManager::JOURNEY_FIRST_BOSS_FIRST_SECTION);
}
void usp_jBOSS17::Analytics_Section2() {
  AnalyticsManager::LogUserJourney(AnalyticsManager::JOURNEY_FIRST_BOSS_SECOND_SECTION);
}
// Independent of the journey steps above: logging a section does not change the failure section,
// so a caller that wants both must make both calls.
void usp_jBOSS17::AnalyticsSetFailureSection(int section) { SetFailureSection(section); }
void m590_jBOSS1::Analytics_Section1() {
  AnalyticsManager::LogUserJourney(AnalyticsManager::JOURNEY_FIRST_M590_BOSS_HALFWAY);
}
void m590_jBOSS1::AnalyticsSetFailureSection(int section) { SetFailureSection(section); }
void m590_sBOSS2::Analytics_Section1() {
  AnalyticsManager::LogUserJourney(AnalyticsManager::JOURNEY_SECOND_M590_BOSS_HALFWAY);
}
void m590_sBOSS2::AnalyticsSetFailureSection(int section) { SetFailureSection(section); }

// ---- hint scripts ----

void stage_usp_s23::OnStart() {
  Invoke<&stage_usp_s23::ShowIronTutorials>("ShowIronTutorials", kShowDelay);
  // Counted from the start and not from the moment the images appear, so kHideAt has to be later
  // than kShowDelay; otherwise the hiding would run first and the images would stay.
  Invoke<&stage_usp_s23::HideIronTutorials>("HideIronTutorials", kHideAt);
}
void stage_usp_s23::ShowIronTutorials() {
  SetActive(img_iron_Tut, true);
  SetActive(img_iron_Tut_left, true);
}
void stage_usp_s23::HideIronTutorials() {
  SetActive(img_iron_Tut, false);
  SetActive(img_iron_Tut_left, false);
}

void stage_usp_s26::OnStart() {
  SetActive(button_Retry, false);
  SetActive(icon_Tutorial, true);
}

}  // namespace game

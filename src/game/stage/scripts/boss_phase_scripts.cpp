/*
 * Switches groups of scene objects on when the stage controller's hit counters reach set numbers,
 * when delayed calls come due, or when animation events call in. The scripts that watch counters
 * poll them in OnFrame and guard each step with a phase number or flag, because a counter that
 * stays high would otherwise fire it again. The timed ones chain Invoke calls, one step scheduling
 * the next. Handles are resolved at the moment of use, and an empty one skips its own action while
 * the sequence moves on. Stage_usp_jBOSS1 also takes the controls away for a cutscene, and its
 * EndCutscene event must arrive to give them back.
 */
#include "game/stage/scripts/boss_phase_scripts.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/enemies/posed_ragdolls.h"
#include "game/enemies/waves.h"
#include "game/guns/touch_move.h"
#include "game/presentation/hud.h"
#include "game/services/music_manager.h"
#include "game/stage/scene_manager.h"

namespace game {
namespace {

// An empty handle is passed over without a report, so callers advance their phase whether or not
// anything appeared.
void Show(const engine::Handle<engine::Object>& group, bool shown = true) {
  if (engine::Object* o = group.Get()) o->SetActive(shown);
}

void SetAnimator(const engine::Handle<engine::Animator>& anim, bool on) {
  if (engine::Animator* animator = anim.Get()) animator->SetEnabled(on);
}

HUD* FindHud() {
  engine::Object* o = engine::FindWithLabel("HUD");
  return o ? o->GetComponent<HUD>() : nullptr;
}

}  // namespace

// A count that reaches or passes its number moves the stage on: two enemies falling in one frame must
// not leave the next wave waiting for a count that has gone by.

void stage_usp_jboss16::OnFrame() {
  const game::sceneManager* controller = sceneManager.Get();
  // Phase doubles as the fired-once flag: it leaves 0 as soon as the wave is shown, and later
  // frames stop here.
  if (!controller || Phase != 0 || controller->targetHit_dummy < kDummiesForWave2) return;
  Show(WAVE2);
  Phase = 1;
}

void stage_usp_sboss1::OnFrame() {
  const game::sceneManager* controller = sceneManager.Get();
  if (!controller || CurrentWave > 3) return;
  if (CurrentWave == 1 && controller->targetHit_dummy >= kDummiesForWave2) {
    Show(WAVE_2);
    CurrentWave = 2;
  }
  // Tested after the wave 2 step so that one frame can do both: with four dummies down at once,
  // the block above sets CurrentWave to 2 and this one shows wave 3 straight away.
  if (controller->targetHit_dummy >= kDummiesForWave3 && CurrentWave == 2) {
    Show(WAVE_3);
    CurrentWave = 3;
  }
}

void stage_usp_sboss10::OnFrame() {
  game::sceneManager* controller = sceneManager.Get();
  if (!controller) return;
  // The target is compared with hits since the last reset. If TargetsPhase1 is 5 and the count
  // jumps from 4 to 6, the phase ends and the extra hit is dropped, not carried over.
  if (Phase == 1 && controller->targetHit_universal >= TargetsPhase1) {
    Phase = 2;
    Show(Phase2);
    // Without this reset the hits of phase 1 would also count toward TargetsPhase2.
    controller->targetHit_universal = 0;
  }
  if (Phase == 2 && controller->targetHit_universal >= TargetsPhase2) {
    Phase = 3;
    Show(Phase3);
    // Phase 4 waits for this delay alone; hits scored during phase 3 do not hasten it.
    Invoke<&stage_usp_sboss10::SpawnPhase4>("SpawnPhase4", kPhase4Delay);
    SetAnimator(anim, true);
    controller->targetHit_universal = 0;
  }
}

void stage_usp_sboss10::SpawnPhase4() { Show(Phase4); }

void stage_usp_sboss10::Anim_Stop() { SetAnimator(anim, false); }

void stage_usp_jboss10::OnStart() {
  if (!dummyBossManager)
    engine::LogError("stage_usp_jboss10 on \"{}\" has no dummyBossManager: set it to the wave manager",
                     GetObject().Name());
  Invoke<&stage_usp_jboss10::anim_SetPhase1>("anim_SetPhase1", kPhase1Delay);
}

// Shows the group, then tells the manager to start a wave. The call carries no group, so the order
// of phases here has to match the manager's own order of waves. Without a manager the group still
// appears.
void stage_usp_jboss10::ShowAndStartWave(const engine::Handle<engine::Object>& group) {
  Show(group);
  if (DummyBossManager* waves = dummyBossManager.Get()) waves->WaveStart();
}

void stage_usp_jboss10::anim_SetPhase1() { ShowAndStartWave(Phase1); }
void stage_usp_jboss10::anim_SetPhase2() { ShowAndStartWave(Phase2); }
void stage_usp_jboss10::anim_SetPhase3() { ShowAndStartWave(Phase3); }

void stage_usp_jboss10::anim_SetPhase4() {
  ShowAndStartWave(Phase4);
  // Each step of the chain counts from the one before: 4b comes 4 seconds after phase 4, 4c at 4 +
  // 3 = 7 and 4d at 7 + 2 = 9. These three use Show alone and start no further wave.
  Invoke<&stage_usp_jboss10::SpawnPhase4b>("SpawnPhase4b", kPhase4bDelay);
}

void stage_usp_jboss10::SpawnPhase4b() {
  Show(Phase4b);
  Invoke<&stage_usp_jboss10::SpawnPhase4c>("SpawnPhase4c", kPhase4cDelay);
}

void stage_usp_jboss10::SpawnPhase4c() {
  Show(Phase4c);
  Invoke<&stage_usp_jboss10::SpawnPhase4d>("SpawnPhase4d", kPhase4dDelay);
}

void stage_usp_jboss10::SpawnPhase4d() { Show(Phase4d); }

void stage_m590_jBOSS3::anim_Spawn_Phase1() { Show(Phase1); }
void stage_m590_jBOSS3::anim_Spawn_Phase2() { Show(Phase2); }
void stage_m590_jBOSS3::anim_Spawn_Phase3() { Show(Phase3); }

void stage_glock_s22::OnFrame() {
  const game::sceneManager* controller = sceneManager.Get();
  if (isButtonShot || !controller || controller->targetHit_button < 1) return;
  // Set before the call is scheduled: the button count stays at 1 or more, so every later frame
  // would otherwise schedule another shot.
  isButtonShot = true;
  Invoke<&stage_glock_s22::RagdollShoot>("RagdollShoot", kShootDelay);
}

void stage_glock_s22::RagdollShoot() {
  if (RagdollDummy* shooter = ragdollDummyShooter.Get()) shooter->Shoot();
}

void stage_usp_j22::OnStart() { Invoke<&stage_usp_j22::SpawnBalloon>("SpawnBalloon", kFirstDelay); }

void stage_usp_j22::SpawnBalloon() {
  // Ends the chain quietly for an empty list or an index set outside it. With three balloons they
  // appear at 3, 4 and 5 seconds, after which the index is 3 and no new call is made.
  if (balloonSpawnIndex < 0 || balloonSpawnIndex >= static_cast<int32_t>(Balloons.size())) return;
  Show(Balloons[balloonSpawnIndex]);
  ++balloonSpawnIndex;
  if (balloonSpawnIndex < static_cast<int32_t>(Balloons.size()))
    Invoke<&stage_usp_j22::SpawnBalloon>("SpawnBalloon", kInterval);
}

void sc_Challenge_s4::OnStart() { Invoke<&sc_Challenge_s4::ActivateGroup2>("ActivateGroup2", kGroup2Delay); }

void sc_Challenge_s4::ActivateGroup2() { Show(Group2); }

void Stage_usp_jBOSS1::OnStart() {
  cam = engine::Camera::Main();
  if (!sceneManager)
    engine::LogError("Stage_usp_jBOSS1 on \"{}\" has no sceneManager: set it to the stage's controller",
                     GetObject().Name());
}

void Stage_usp_jBOSS1::OnFrame() {
  const game::sceneManager* controller = sceneManager.Get();
  if (!controller) return;
  // The private flag is tested, not cutsceneStarted, which turns true only when StartCutscene runs
  // a second later. Testing that one would schedule a cutscene on every frame of the delay.
  if (!cutsceneScheduled_ && controller->targetHit_ragdollDummy >= TotalTargetsBeforeCutscene) {
    cutsceneScheduled_ = true;
    Invoke<&Stage_usp_jBOSS1::StartCutscene>("StartCutscene", kCutsceneDelay);
  }
  // This trigger reads a different counter from the one above, so the second phase may come
  // before, during or after the cutscene.
  if (!isPhase2Active && controller->targetHit_dummy >= 1) {
    isPhase2Active = true;
    Invoke<&Stage_usp_jBOSS1::StartPhase2>("StartPhase2", kPhase2Delay);
  }
}

void Stage_usp_jBOSS1::StartCutscene() {
  if (HUD* hud = FindHud()) hud->HideButtons();
  Show(crosshair, false);
  // The handle is kept in the field so that EndCutscene can show the same object again.
  reticle = engine::FindWithLabel("Reticle");
  Show(reticle, false);
  cutsceneStarted = true;
  if (engine::Camera* gunCamera = gunCam.Get()) gunCamera->SetEnabled(false);
  if (game::touchMove* aim = touchMove.Get()) aim->gameIsPaused = true;
  if (engine::Camera* camera = cam.Get())
    engine::Tween::Rotate(camera->GetTransform(), {0.0f, 0.0f, 0.0f}, kTurnSeconds)
        .SetEase(engine::Ease::OutCubic);
  // The view turns for 1.5 seconds from this same moment, so at 2.2 seconds the animation begins
  // about 0.7 seconds after the turn is done.
  Invoke<&Stage_usp_jBOSS1::Anim_Start>("Anim_Start", kAnimStartDelay);
}

void Stage_usp_jBOSS1::Anim_Start() { SetAnimator(anim, true); }

void Stage_usp_jBOSS1::StartPhase2() { Show(PHASE2); }

void Stage_usp_jBOSS1::Anim_Stop() { SetAnimator(anim, false); }

void Stage_usp_jBOSS1::Anim_PlayMusic() {
  if (MusicManager* music = MusicManager::Instance().Get()) music->PlayMusic_Boss();
}

// Undoes what StartCutscene switched off, piece by piece; anything newly hidden or paused there
// needs its counterpart here. The scheduling flag stays set, so the cutscene does not play twice.
void Stage_usp_jBOSS1::EndCutscene() {
  if (HUD* hud = FindHud()) hud->ShowButtons();
  Show(crosshair);
  Show(reticle);
  if (engine::Camera* gunCamera = gunCam.Get()) gunCamera->SetEnabled(true);
  if (game::touchMove* aim = touchMove.Get()) aim->gameIsPaused = false;
  SetAnimator(anim, true);
  Show(Dummy);
  Show(Cutscene, false);
}

}  // namespace game

/*
 * Steps a run through numbered phases in a loop between the scene's animation and a per-frame
 * check. A timeline event sets the phase and arms the gate, OnFrame compares the controller's
 * targetHit_universal with that phase's entry in TargetTotal, and AnimPlay disarms the gate and
 * turns the animator on again. The hit counter lives in the controller and carries over between
 * phases until it is zeroed, so the moment of that reset decides which hits count for which phase.
 * The first run's continue survives a scene reload through globalVar.isGauntletCheckpoint_ALPHA,
 * which ResetGauntlet sets and the reloaded script's OnStart reads. Scene references are handles
 * resolved at each use; an empty one skips its step, in some places with a logged error.
 */
#include "game/stage/scripts/gauntlet.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/core/global_game_manager.h"
#include "game/core/global_var.h"
#include "game/economy/message_center.h"
#include "game/economy/top_bar.h"
#include "game/enemies/waves.h"
#include "game/guns/gun.h"
#include "game/guns/gun_spawner.h"
#include "game/services/ads_rewarded_video.h"
#include "game/stage/scene_manager.h"
#include "game/stage/stage_navigation.h"

namespace game {
namespace {

constexpr const char* kAlphaState = "Stage_Gauntlet_Alpha";  // the timeline's animator states
constexpr const char* kBravoState = "Stage_Gauntlet_Bravo";
// Names the panel's pop animation, so that CheckPointShow can stop one still running before it
// starts the next; otherwise two tweens would drive the same scale.
constexpr const char* kPanelTween = "gauntletCheckpoint";

void SetAnimatorEnabled(const engine::Handle<engine::Animator>& anim, bool enabled) {
  if (engine::Animator* a = anim.Get()) a->SetEnabled(enabled);
}

void ShowTopBar(bool shown) {
  if (TopBar* bar = TopBar::Instance().Get()) shown ? bar->Show() : bar->Hide();
}

}  // namespace

// ---- both runs ----

void stage_Gauntlet_Abstract::Show(const engine::Handle<engine::Object>& o, bool shown) {
  // An empty handle is accepted and does nothing, which lets a caller pass {} where a step has no
  // object to switch, as the hunter's pick-up does.
  if (engine::Object* object = o.Get()) object->SetActive(shown);
}

Gun* stage_Gauntlet_Abstract::CurrentGun() const {
  const game::sceneManager* sm = sceneManager.Get();
  return sm ? sm->gun.Get() : nullptr;
}

void stage_Gauntlet_Abstract::Anim_DrawGun() {
  if (Gun* g = CurrentGun()) g->setDraw();
}

void stage_Gauntlet_Abstract::Anim_Gun_Holster() {
  if (Gun* g = CurrentGun()) g->HolsterGun();
}

void stage_Gauntlet_Abstract::Anim_Gun_RemoveGun() {
  if (GunSpawner* spawner = gunSpawner.Get()) spawner->RemoveGun();
}

void stage_Gauntlet_Abstract::Anim_GunEnding() {
  if (Gun* g = CurrentGun()) g->GunEnding();
  // Reports the win even when no gun is held. The gun's ending is started first, while the stage
  // still runs.
  if (game::sceneManager* sm = sceneManager.Get()) sm->stageEnd(true);
}

bool stage_Gauntlet_Abstract::PhaseTotalMet(const std::array<int32_t, kPhaseCount>& totals,
                                            int32_t phase) const {
  const game::sceneManager* sm = sceneManager.Get();
  // Without a controller there is no count to compare, so the gate stays shut.
  if (!sm) return false;
  // This test has to come before the table is indexed. Opening the gate for a bad phase makes
  // OnFrame call AnimPlay, which clears isCheckPhase, so the error is logged once for each arming
  // and not on every frame.
  if (phase < 0 || phase >= kPhaseCount) {
    engine::LogError("{} on \"{}\" is in phase {}, outside 0 to {}: the timeline sets phases 0 to 9 only",
                     "gauntlet run", GetObject().Name(), phase, kPhaseCount - 1);
    return true;  // a phase without a total must not hold the run for ever
  }
  // Totals are lower bounds: with a total of 7, a count of 6 keeps the phase closed, while 7 or 8
  // opens it. A total of 0 is met at the first check.
  return sm->targetHit_universal >= totals[static_cast<size_t>(phase)];
}

void stage_Gauntlet_Abstract::PickUp(int gunNum, const engine::Handle<engine::Object>& model) {
  GunSpawner* spawner = gunSpawner.Get();
  if (!spawner) {
    engine::LogError("gauntlet run on \"{}\" has no gunSpawner: give the run the scene's GunSpawner",
                     GetObject().Name());
    // Returns before the model is hidden, so a run without a spawner leaves the pick-up standing.
    return;
  }
  // SpawnNewGun takes no argument, so the number must be in place before the call. The gun in hand
  // is not removed here; Anim_Gun_RemoveGun has to come first.
  spawner->GunNum = gunNum;
  Show(model, false);
  spawner->SpawnNewGun();
}

void stage_Gauntlet_Abstract::NextWave(int setCurrent) {
  DummyBossManager* waves = dummyBossManager.Get();
  if (!waves) {
    engine::LogError("gauntlet run on \"{}\" has no dummyBossManager: give the run the scene's wave manager",
                     GetObject().Name());
    return;
  }
  // Wave 0 is a valid value to set, which is why a negative number means "keep the current wave".
  // NextWave(2) starts from wave 2 whatever ran before, while NextWave() goes on from where the
  // manager stands.
  if (setCurrent >= 0) waves->currentWave = setCurrent;
  waves->WaveStart();
}

// ---- the first run ----

void stage_Gauntlet_Alpha::OnStart() {
  Show(gui_checkpoint, false);
  Show(gui_checkpoint_reached, false);
  if (game::sceneManager* sm = sceneManager.Get())
    sm->OnStageEndEvent.Subscribe<&stage_Gauntlet_Alpha::OnRunEnded>(this);
  // Runs last, since the restart sets up the panel, the interface and the counters itself. On a
  // normal start the flag is false and the timeline plays from its beginning.
  if (globalVar.isGauntletCheckpoint_ALPHA) ContinueFromCheckpoint1();
}

// The flag rides on the save of whatever leaves the stage; from then on the menu, the retry and the way
// back lead to the second run.
void stage_Gauntlet_Alpha::OnRunEnded() {
  // Relies on the controller having set stageWon before it raises the event. A lost run leaves the
  // flag as it was, so an earlier win is kept.
  if (const game::sceneManager* sm = sceneManager.Get(); sm && sm->stageWon)
    globalVar.isGauntletCompleted_ALPHA = true;
}

void stage_Gauntlet_Alpha::OnFrame() {
  if (!isCheckPhase) return;
  const game::sceneManager* sm = sceneManager.Get();
  // Once the stage has ended, late hits must not set the timeline moving again.
  if (!sm || sm->stageEnded) return;
  if (PhaseTotalMet(TargetTotal, animPhase)) AnimPlay();
}

void stage_Gauntlet_Alpha::AnimPlay() {
  // The counter is cleared now and not when the timeline resumes, so hits landed during the
  // one-second wait already count toward the next phase.
  if (game::sceneManager* sm = sceneManager.Get()) sm->targetHit_universal = 0;
  // Disarms the gate until the next SetPhase. With a total of 0 it would otherwise open again on
  // every frame and queue another delayed start each time.
  isCheckPhase = false;
  Invoke<&stage_Gauntlet_Alpha::AnimEnableAfterDelay>("AnimEnableAfterDelay", kPlayDelay);
}

void stage_Gauntlet_Alpha::AnimStop() { SetAnimatorEnabled(anim, false); }

void stage_Gauntlet_Alpha::AnimEnable() {
  Invoke<&stage_Gauntlet_Alpha::AnimEnableAfterDelay>("AnimEnableAfterDelay", kPlayDelay);
}

void stage_Gauntlet_Alpha::AnimEnableAfterDelay() { SetAnimatorEnabled(anim, true); }

// Number and gate change together: from the next check on, hits are measured against the new
// phase's total. The counter is not touched here, so hits made since the last reset are included.
void stage_Gauntlet_Alpha::SetPhase(int32_t phase) {
  animPhase = phase;
  isCheckPhase = true;
}

void stage_Gauntlet_Alpha::Anim_SetPhase0() { SetPhase(0); }

void stage_Gauntlet_Alpha::Anim_SetPhase1() {
  SetPhase(1);
  Show(Targets_Phase0, false);
  NextWave();
}

void stage_Gauntlet_Alpha::Anim_SetPhase2() {
  SetPhase(2);
  NextWave();
}

void stage_Gauntlet_Alpha::Anim_SetPhase3() {
  SetPhase(3);
  Show(Targets_Phase3, true);
}

void stage_Gauntlet_Alpha::Anim_SetPhase4() {
  SetPhase(4);
  Show(Targets_Phase3, false);
  Show(Targets_Phase4, true);
}

void stage_Gauntlet_Alpha::Anim_SetPhase5() {
  SetPhase(5);
  Show(Targets_Phase4, false);
  Show(Targets_Phase5, true);
}

void stage_Gauntlet_Alpha::Anim_SetPhase6() {
  SetPhase(6);
  Show(Targets_Phase5, false);
  Show(Targets_Phase6, true);
  // Phases 6 and 7 name their waves, 1 and 2, so they do not depend on how many waves the earlier
  // phases went through.
  NextWave(1);
}

void stage_Gauntlet_Alpha::Anim_SetPhase7() {
  SetPhase(7);
  NextWave(2);
}

void stage_Gauntlet_Alpha::Anim_SetPhase8() {
  SetPhase(8);
  Show(Targets_Phase8, true);
}

void stage_Gauntlet_Alpha::Anim_SetPhase9() {
  SetPhase(9);
  Show(Targets_Phase8, false);
  Show(Targets_Phase9, true);
  NextWave();
}

void stage_Gauntlet_Alpha::Anim_GrabHunter() { Show(object_Hunter, false); }

void stage_Gauntlet_Alpha::Anim_Gun_Spawn_M590() { PickUp(kGunM590, object_M590); }
void stage_Gauntlet_Alpha::Anim_Gun_Spawn_Micro() { PickUp(kGunMicro, object_Micro); }
// The hunter's model goes with Anim_GrabHunter, earlier on the route.
void stage_Gauntlet_Alpha::Anim_Gun_Spawn_Hunter() { PickUp(kGunHunter, {}); }

void stage_Gauntlet_Alpha::ReachCheckpoint() {
  const game::sceneManager* sm = sceneManager.Get();
  engine::Log("GAUNTLET -- targetHit_dummy: {}", sm ? sm->targetHit_dummy : 0);
  isCheckpointReached = true;
  Show(gui_checkpoint_reached, true);
  SetAnimatorEnabled(anim_Checkpoint, true);
  Invoke<&stage_Gauntlet_Alpha::HideCheckpointReached>("HideCheckpointReached", kCheckpointBannerSeconds);
}

void stage_Gauntlet_Alpha::HideCheckpointReached() { Show(gui_checkpoint_reached, false); }

void stage_Gauntlet_Alpha::SetCheckPoint() {
  Invoke<&stage_Gauntlet_Alpha::CheckPointShow>("CheckPointShow", kOfferDelay);
}

void stage_Gauntlet_Alpha::CheckPointShow() {
  engine::Log("ALPHA ---- SET CHECKPOINT   A");
  if (engine::Object* panel = gui_checkpoint.Get()) {
    // Stopped before the scale is set, or the old tween could overwrite the starting value. The
    // panel then grows from 0.8 to its full size in 0.3 seconds.
    engine::Tween::Kill(kPanelTween);
    panel->SetActive(true);
    panel->GetTransform().SetLocalScale(engine::Vec3(kPanelPopScale));
    engine::Tween::Scale(panel->GetTransform(), 1.0f, kPanelPopSeconds)
        .SetEase(engine::Ease::OutCirc)
        .SetId(kPanelTween);
  }
  Show(GUI, false);
  ShowTopBar(true);
}

void stage_Gauntlet_Alpha::Button_Checkpoint_Gold() {
  // All the buttons share this flag, so a second tap during the wait before the reload neither
  // charges twice nor changes the answer.
  if (isPressedCheckpointButton) return;
  engine::Log("BUTTON CHECKPOINT GOLD");
  // Having exactly the price is enough: at a price of 1, 1 gold buys the continue and 0 gold
  // brings the message. The flag is still unset on that path, so the panel can be answered another
  // way.
  if (globalVar.gold < Checkpoint_Gold) {
    if (MessageCenter* centre = MessageCenter::Instance().Get()) centre->MessageGold();
    return;
  }
  engine::Log("A");
  Tapped_CheckpointGold();
  if (TopBar* bar = TopBar::Instance().Get()) bar->AddGold(-Checkpoint_Gold);
  // Hidden here because Tapped_CheckpointGold hides just the other two buttons.
  Show(gui_button_gold, false);
}

void stage_Gauntlet_Alpha::Button_Checkpoint_Ad() {
  if (isPressedCheckpointButton) return;
  AdsRewardedVideo* ads = AdsRewardedVideo::Instance().Get();
  if (!ads) {
    engine::LogError(
        "stage_Gauntlet_Alpha: no AdsRewardedVideo to show the continue's video; start from sc_root");
    return;
  }
  // The answer may arrive after this script is gone, so the callback holds a handle and not the
  // bare pointer, and does nothing when it no longer resolves. The panel does not count as
  // answered until then.
  ads->ShowRewardedVideo([self = engine::Handle<stage_Gauntlet_Alpha>(this)](bool completed) {
    if (stage_Gauntlet_Alpha* run = self.Get()) run->Tapped_CheckpointGold(completed);
  });
}

void stage_Gauntlet_Alpha::Button_Checkpoint_NoThanks() {
  if (isPressedCheckpointButton) return;
  isPressedCheckpointButton = true;
  // CheckPointShow hid the interface, and the fail menus sit inside it, so it has to be shown
  // again before they are opened.
  Show(GUI, true);
  Show(gui_checkpoint, false);
  if (game::sceneManager* sm = sceneManager.Get()) sm->ShowFailMenus();
}

void stage_Gauntlet_Alpha::Tapped_CheckpointGold() {
  if (isPressedCheckpointButton) return;
  isPressedCheckpointButton = true;
  Show(gui_button_watch, false);
  Show(gui_button_nothanks, false);
  Invoke<&stage_Gauntlet_Alpha::ResetGauntlet>("ResetGauntlet", kResetDelay);
}

void stage_Gauntlet_Alpha::Tapped_CheckpointGold(bool completed) {
  // An unfinished video leaves the panel open for another choice. The ad service is told that the
  // video is over in both cases.
  if (completed) Tapped_CheckpointGold();
  if (AdsRewardedVideo* ads = AdsRewardedVideo::Instance().Get()) ads->OnCompleteRewardedVideo();
}

void stage_Gauntlet_Alpha::ResetGauntlet() {
  // Set before the reload starts, because the new scene's OnStart reads it to choose between the
  // checkpoint and the beginning.
  globalVar.isGauntletCheckpoint_ALPHA = true;
  GlobalGameManager* manager = GlobalGameManager::Instance().Get();
  if (!manager) {
    engine::LogError(
        "stage_Gauntlet_Alpha cannot reload its run without the boot scene's GlobalGameManager; "
        "start the game from sc_root");
    return;
  }
  StartRoutine(manager->ResetCurrent(kGauntletAlphaScene));
}

// Rebuilds the state at the checkpoint and then waits on timers, all counted from this call: the
// timeline jumps to 0.25, stops at 0.2 s and runs again at 4 s (AnimEnable at 3 s adds its own
// second). The gun in hand goes at 4 s and the m590 comes at 5 s.
void stage_Gauntlet_Alpha::ContinueFromCheckpoint1() {
  if (engine::Animator* a = anim.Get()) a->Play(kAlphaState, 0, kCheckpointTime);
  Invoke<&stage_Gauntlet_Alpha::AnimStop>("AnimStop", kCheckpointStopDelay);
  Invoke<&stage_Gauntlet_Alpha::AnimEnable>("AnimEnable", kCheckpointRunDelay);
  if (game::sceneManager* sm = sceneManager.Get()) sm->targetHit_dummy = kCheckpointDummies;
  // Only sets the number; no wave starts here. The next NextWave() call goes on from it.
  if (DummyBossManager* waves = dummyBossManager.Get()) waves->currentWave = kCheckpointWave;
  animPhase = kCheckpointPhase;
  // Anim_SetPhase1 normally hides this group, and the restart enters at phase 2 without calling
  // it.
  Show(Targets_Phase0, false);
  Show(gui_checkpoint, false);
  Show(GUI, true);
  ShowTopBar(false);
  // The pending continue is used up, so a later load of this scene starts from the beginning
  // unless another one is accepted.
  globalVar.isGauntletCheckpoint_ALPHA = false;
  Invoke<&stage_Gauntlet_Alpha::ContinueFromCheckpoint2>("ContinueFromCheckpoint2", kCheckpointGunDelay);
}

void stage_Gauntlet_Alpha::ContinueFromCheckpoint2() {
  Anim_Gun_RemoveGun();
  Invoke<&stage_Gauntlet_Alpha::ContinueFromCheckpoint3>("ContinueFromCheckpoint3", kCheckpointPickUpDelay);
}

void stage_Gauntlet_Alpha::ContinueFromCheckpoint3() { Anim_Gun_Spawn_M590(); }

// ---- the second run ----

// This run offers no continue of its own: a pending one (left by the first run's reload) is dropped and
// the run starts from its beginning.
void stage_Gauntlet_Bravo::OnStart() { globalVar.isGauntletCheckpoint_ALPHA = false; }

void stage_Gauntlet_Bravo::OnFrame() {
  if (isCheckPhase && PhaseTotalMet(TargetTotal, animPhase)) AnimPlay();
}

void stage_Gauntlet_Bravo::AnimPlay() {
  // Phase 4 keeps its hits because Anim_SetPhase5 waits for the sum of both: 15 hits carried over
  // leave 11 to reach 26.
  if (game::sceneManager* sm = sceneManager.Get(); sm && animPhase != 4) sm->targetHit_universal = 0;
  SetAnimatorEnabled(anim, true);
  isCheckPhase = false;
}

void stage_Gauntlet_Bravo::AnimStop() { SetAnimatorEnabled(anim, false); }
void stage_Gauntlet_Bravo::AnimEnable() { SetAnimatorEnabled(anim, true); }

void stage_Gauntlet_Bravo::SetPhase(int32_t phase) {
  animPhase = phase;
  isCheckPhase = true;
}

void stage_Gauntlet_Bravo::Anim_SetPhase0() { SetPhase(0); }

void stage_Gauntlet_Bravo::Anim_SetPhase1() {
  SetPhase(1);
  Show(Targets_Phase0, false);
  NextWave();
}

void stage_Gauntlet_Bravo::Anim_SetPhase2() {
  SetPhase(2);
  Show(Targets_Phase2, true);
}

void stage_Gauntlet_Bravo::Anim_SetPhase3() {
  SetPhase(3);
  Show(Targets_Phase3, true);
}

void stage_Gauntlet_Bravo::Anim_SetPhase4() {
  SetPhase(4);
  Show(Targets_Phase3, false);
  Show(Targets_Phase4, true);
  NextWave();
}

void stage_Gauntlet_Bravo::Anim_SetPhase5() {
  game::sceneManager* sm = sceneManager.Get();
  // Ends the waiting for good, since no further check is scheduled.
  if (!sm) return;
  // Phases 4 and 5 share one count: the phase opens once they have it together.
  if (sm->targetHit_universal < kPhase5Hits) {
    // Calls itself again until the count suffices: at 20 hits it looks again a second later, at 27
    // it goes on. Meanwhile animPhase stays 4 and the phase 5 targets stay hidden.
    Invoke<&stage_Gauntlet_Bravo::Anim_SetPhase5>("Anim_SetPhase5", kPhase5Retry);
    return;
  }
  // Cleared before the gate is armed, or the 26 hits just used would count toward phase 5's own
  // total as well.
  sm->targetHit_universal = 0;
  SetPhase(5);
  Show(Targets_Phase4, false);
  Show(Targets_Phase5, true);
}

void stage_Gauntlet_Bravo::Anim_SetPhase6() {
  SetPhase(6);
  Show(Targets_Phase5, false);
  Show(Targets_Phase6, true);
  // This group comes by the clock, 10 seconds into the phase, whatever the hit count is by then.
  Invoke<&stage_Gauntlet_Bravo::Activate_6b>("Activate_6b", kActivate6bDelay);
}

void stage_Gauntlet_Bravo::Activate_6b() { Show(Targets_Phase6b, true); }

void stage_Gauntlet_Bravo::Anim_SetPhase7() {
  SetPhase(7);
  Show(Targets_Phase6, false);
  Show(Targets_Phase7, true);
}

void stage_Gauntlet_Bravo::Anim_SetPhase8() {
  SetPhase(8);
  Show(Targets_Phase8, true);
}

void stage_Gauntlet_Bravo::Anim_SetPhase9() {
  SetPhase(9);
  Show(Targets_Phase8, false);
  Show(Targets_Phase9, true);
  NextWave();
}

void stage_Gauntlet_Bravo::Anim_Gun_Spawn_M4() { PickUp(kGunM4, object_M4); }
void stage_Gauntlet_Bravo::Anim_Gun_Spawn_M14() { PickUp(kGunM14, object_M14); }
void stage_Gauntlet_Bravo::Anim_Gun_Spawn_CX9() { PickUp(kGunCX9, object_CX9); }

void stage_Gauntlet_Bravo::ReachCheckpoint() { isCheckpointReached = true; }

// A failure past the checkpoint ends in the controller's fail menus: the stage's interface, which holds
// them, stays shown.
void stage_Gauntlet_Bravo::SetCheckPoint() {
  if (game::sceneManager* sm = sceneManager.Get()) sm->ShowFailMenus();
}

void stage_Gauntlet_Bravo::ResetGauntlet() {
  globalVar.isGauntletCheckpoint_ALPHA = true;
  GlobalGameManager* manager = GlobalGameManager::Instance().Get();
  if (!manager) {
    engine::LogError(
        "stage_Gauntlet_Bravo cannot reload its run without the boot scene's GlobalGameManager; "
        "start the game from sc_root");
    return;
  }
  StartRoutine(manager->ResetCurrent(kGauntletBravoScene));
}

void stage_Gauntlet_Bravo::JumpTo(float normalizedTime, bool withM4) {
  if (engine::Animator* a = anim.Get()) {
    a->speed = 0.0f;
    a->Play(kBravoState, 0, normalizedTime);
    a->speed = 1.0f;
  }
  // Without the m4 the gun in hand stays. With it, the old gun is removed before the spawner is
  // given the new number.
  if (!withM4) return;
  Anim_Gun_RemoveGun();
  if (GunSpawner* spawner = gunSpawner.Get()) {
    spawner->GunNum = kGunM4;
    spawner->SpawnNewGun();
  }
}

void stage_Gauntlet_Bravo::Anim_JumpAhead() {
  // The first switch that is set decides: its wave, hits, timeline time and gun.
  struct Jump {
    bool stage_Gauntlet_Bravo::*sw;
    int wave;
    int hits;  // -1 leaves the counter
    float time;
    bool m4;
  };
  static constexpr Jump kJumps[] = {
      {&stage_Gauntlet_Bravo::TEST_M4_Part1, 0, -1, 0.14f, false},
      {&stage_Gauntlet_Bravo::TEST_M4_Part2, 0, -1, 0.25f, true},
      {&stage_Gauntlet_Bravo::TEST_M4_Part3, 1, 26, 0.55f, true},
      {&stage_Gauntlet_Bravo::TEST_CX9_Part1, 1, 0, 0.64f, true},
  };
  // Table order is the priority: with both TEST_M4_Part1 and TEST_M4_Part3 set, the first entry
  // wins, giving wave 0, an untouched counter, time 0.14 and no new gun.
  for (const Jump& j : kJumps) {
    if (!(this->*j.sw)) continue;
    if (DummyBossManager* waves = dummyBossManager.Get()) waves->currentWave = j.wave;
    if (game::sceneManager* sm = sceneManager.Get(); sm && j.hits >= 0) sm->targetHit_universal = j.hits;
    JumpTo(j.time, j.m4);
    return;
  }
}

}  // namespace game

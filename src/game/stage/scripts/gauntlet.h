#pragma once
// The gauntlet runs: stage scenes in which one long animation of the scene, the run's timeline, carries
// the player along a fixed route and hands over new guns on the way. The timeline's clip events call the
// run script: they set the phase, stop the timeline where a phase must be cleared, swap target groups,
// start enemy waves and finally win the stage. The script's phase gate lets the timeline run on once the
// controller's universal hits reach or pass the phase's total, so a shot that counts several hits at once
// never stalls it.
//
// The first run (stage_Gauntlet_Alpha) has a checkpoint: a failure after it offers a continue from there
// for gold or for a rewarded video. The second run (stage_Gauntlet_Bravo) marks its checkpoint too and
// hands a failure past it to the controller's fail menus.
#include <array>
#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

namespace game {

class DummyBossManager;
class Gun;
class GunSpawner;
class sceneManager;

// What both runs share: the scene's gun spawner, controller, timeline and waves, and the gun steps.
class stage_Gauntlet_Abstract : public engine::Component {
 public:
  static constexpr int kPhaseCount = 10;  // phases 0 to 9
  // Gun numbers of the shared gun order handed over on the routes.
  static constexpr int kGunM590 = 1, kGunMicro = 2, kGunHunter = 3, kGunM4 = 5, kGunCX9 = 6, kGunM14 = 7;

  engine::Handle<GunSpawner> gunSpawner;              // the scene's gun spawner
  engine::Handle<game::sceneManager> sceneManager;    // the stage controller
  engine::Handle<engine::Animator> anim;              // plays the run's timeline
  engine::Handle<DummyBossManager> dummyBossManager;  // the scene's enemy waves
  engine::Handle<engine::Object> GUI;  // the stage's interface, hidden while a continue offer shows
  bool isCheckpointReached = false;    // the run has passed its checkpoint

  // ---- timeline events ----
  void Anim_DrawGun();        // draws the controller's current gun
  void Anim_Gun_Holster();    // holsters it
  void Anim_Gun_RemoveGun();  // destroys the spawned gun; the timeline calls it before each pick-up
  void Anim_GunEnding();      // the gun's ending, then the stage is won

  // The controller calls this, in place of its fail menus, after a failure past the checkpoint.
  virtual void SetCheckPoint() = 0;

 protected:
  Gun* CurrentGun() const;  // the controller's gun, or null
  // The phase gate: true once the phase's total is met (a total past the table's end logs and opens).
  bool PhaseTotalMet(const std::array<int32_t, kPhaseCount>& totals, int32_t phase) const;
  // Sets the spawner's gun, hides the pick-up model and spawns the gun, drawn shortly after.
  void PickUp(int gunNum, const engine::Handle<engine::Object>& model);
  // The wave manager's next wave; with `setCurrent` >= 0 the manager's wave is set to it first.
  void NextWave(int setCurrent = -1);
  static void Show(const engine::Handle<engine::Object>& o, bool shown);
};

// The first run, "sc_gauntlet_alpha": m590, micro and hunter, with a checkpoint and a continue offer.
class stage_Gauntlet_Alpha final : public stage_Gauntlet_Abstract {
 public:
  static constexpr float kPlayDelay = 1.0f;  // from a met total to the timeline running on
  static constexpr float kCheckpointBannerSeconds = 3.0f;
  static constexpr float kOfferDelay = 2.0f;  // from SetCheckPoint to the continue panel
  static constexpr float kPanelPopScale = 0.8f;
  static constexpr float kPanelPopSeconds = 0.3f;
  static constexpr float kResetDelay = 0.75f;            // from an accepted continue to the reload
  static constexpr float kCheckpointTime = 0.25f;        // normalised timeline time of the checkpoint
  static constexpr float kCheckpointStopDelay = 0.2f;    // the timeline stands still from here...
  static constexpr float kCheckpointRunDelay = 3.0f;     // ...until AnimEnable (and its own second)
  static constexpr float kCheckpointGunDelay = 4.0f;     // the gun in hand goes
  static constexpr float kCheckpointPickUpDelay = 1.0f;  // then the m590 comes
  static constexpr int32_t kCheckpointDummies = 25;      // the dummies the run had destroyed by then
  static constexpr int kCheckpointWave = 1;
  static constexpr int32_t kCheckpointPhase = 2;

  engine::Handle<engine::Object> object_M590, object_Micro, object_Hunter;  // the route's pick-up models
  engine::Handle<engine::Object> Targets_Phase0, Targets_Phase3, Targets_Phase4, Targets_Phase5,
      Targets_Phase6, Targets_Phase8, Targets_Phase9;  // target groups switched by phase
  // Universal hits that clear each phase, by phase number; one entry for every phase.
  std::array<int32_t, kPhaseCount> TargetTotal = {4, 7, 4, 0, 0, 0, 0, 0, 0, 0};
  int32_t animPhase = 0;                                  // the current phase
  bool isCheckPhase = true;                               // the current phase's total is watched
  bool isPressedCheckpointButton = false;                 // the continue panel has been answered
  engine::Handle<engine::Object> PLAYER, PLAYER_View;     // the player rig and view (read by nothing)
  engine::Handle<engine::Object> gui_checkpoint;          // the continue panel
  engine::Handle<engine::Object> gui_checkpoint_reached;  // the checkpoint banner
  engine::Handle<engine::Object> gui_button_gold, gui_button_watch, gui_button_nothanks;
  int32_t Checkpoint_Gold = 1;                       // the gold price of a continue
  engine::Handle<engine::Animator> anim_Checkpoint;  // the banner's animation

  // Hides the panel and banner, continues from the checkpoint when one is pending, and listens for the
  // run's end: a won first run opens the second one.
  void OnStart() override;
  void OnFrame() override;  // the phase gate

  void AnimPlay();              // the phase is cleared: counter to 0, the timeline runs on 1 s later
  void AnimStop();              // the timeline stops where it is
  void AnimEnable();            // the timeline runs on 1 s later
  void AnimEnableAfterDelay();  // the timeline runs on
  void Anim_SetPhase0();
  void Anim_SetPhase1();
  void Anim_SetPhase2();
  void Anim_SetPhase3();
  void Anim_SetPhase4();
  void Anim_SetPhase5();
  void Anim_SetPhase6();
  void Anim_SetPhase7();
  void Anim_SetPhase8();
  void Anim_SetPhase9();
  void Anim_GrabHunter();  // the hunter is taken from its stand
  void Anim_Gun_Spawn_M590();
  void Anim_Gun_Spawn_Micro();
  void Anim_Gun_Spawn_Hunter();
  void Anim_JumpAhead() {}  // the second run's developer jump; nothing here
  void ReachCheckpoint();   // marks the checkpoint and shows its banner
  void HideCheckpointReached();
  void SetCheckPoint() override;  // the continue panel, 2 s later
  void CheckPointShow();          // shows the continue panel over the stage
  // ---- the continue panel's buttons ----
  void Button_Checkpoint_Gold();
  void Button_Checkpoint_Ad();
  void Button_Checkpoint_NoThanks();
  void Tapped_CheckpointGold();                // accepts the continue
  void Tapped_CheckpointGold(bool completed);  // the rewarded video's answer
  void ResetGauntlet();                        // marks the continue pending and reloads the run
  // ---- the restart from the checkpoint ----
  void ContinueFromCheckpoint1();
  void ContinueFromCheckpoint2();  // the gun in hand goes
  void ContinueFromCheckpoint3();  // the m590 is picked up

 private:
  void SetPhase(int32_t phase);
  void OnRunEnded();  // marks the first run completed when it was won
};

// The second run, "sc_gauntlet_bravo": m4, m14 and cx9.
class stage_Gauntlet_Bravo final : public stage_Gauntlet_Abstract {
 public:
  static constexpr int32_t kPhase5Hits = 26;   // phases 4 and 5 together
  static constexpr float kPhase5Retry = 1.0f;  // game seconds between phase 5's checks
  static constexpr float kActivate6bDelay = 10.0f;

  engine::Handle<engine::Object> object_M4, object_M14, object_CX9;  // the route's pick-up models
  engine::Handle<engine::Object> Targets_Phase0, Targets_Phase2, Targets_Phase3, Targets_Phase4,
      Targets_Phase5, Targets_Phase6, Targets_Phase6b, Targets_Phase7, Targets_Phase8, Targets_Phase9;
  std::array<int32_t, kPhaseCount> TargetTotal = {4, 7, 4, 0, 0, 0, 0, 0, 0, 0};
  int32_t animPhase = 0;
  bool isCheckPhase = true;
  // Developer switches: the run starts at a later point of its timeline.
  bool TEST_M4_Part1 = false, TEST_M4_Part2 = false, TEST_M4_Part3 = false, TEST_CX9_Part1 = false;

  void OnStart() override;  // a pending continue is dropped: this run restarts from its beginning
  void OnFrame() override;  // the phase gate

  void AnimPlay();  // the phase is cleared: counter to 0 (not in phase 4), the timeline runs on
  void AnimStop();
  void AnimEnable();
  void Anim_SetPhase0();
  void Anim_SetPhase1();
  void Anim_SetPhase2();
  void Anim_SetPhase3();
  void Anim_SetPhase4();
  void Anim_SetPhase5();  // waits until phases 4 and 5 together have 26 hits
  void Anim_SetPhase6();
  void Anim_SetPhase7();
  void Anim_SetPhase8();
  void Anim_SetPhase9();
  void Activate_6b();
  void Anim_GrabHunter() {}  // nothing in this run
  void Anim_Gun_Spawn_M4();
  void Anim_Gun_Spawn_M14();
  void Anim_Gun_Spawn_CX9();
  void ReachCheckpoint();          // marks the checkpoint
  void HideCheckpointReached() {}  // nothing in this run
  // After a failure past the checkpoint: the stage's interface goes, the top bar and fail menus show.
  void SetCheckPoint() override;
  void ResetGauntlet();   // marks a continue pending and reloads the run
  void Anim_JumpAhead();  // the developer jump

 private:
  void SetPhase(int32_t phase);
  void JumpTo(float normalizedTime, bool withM4);
};

}  // namespace game

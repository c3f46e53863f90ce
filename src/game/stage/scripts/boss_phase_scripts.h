#pragma once
// The boss-phase and timed stages: small scripts that switch groups of enemies or targets on when enough
// enemies are down, at animation events or on timers. None ends the stage; the scene's other rules do.
// Showing a group sets a scene object placed inactive active; delays are game seconds from scene load.
#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Animator;
class Camera;
class Object;
}  // namespace engine

namespace game {

class DummyBossManager;
class RagdollDummy;
class sceneManager;
class touchMove;

// The second wave once six dummies are down.
class stage_usp_jboss16 final : public engine::Component {
 public:
  static constexpr int32_t kDummiesForWave2 = 6;

  engine::Handle<game::sceneManager> sceneManager;  // the stage controller (scene-set)
  engine::Handle<engine::Object> WAVE2;             // shown once enough dummies are down
  int32_t Phase = 0;

  void OnFrame() override;
};

// Waves 2 and 3 once two, then four, dummies are down.
class stage_usp_sboss1 final : public engine::Component {
 public:
  static constexpr int32_t kDummiesForWave2 = 2;
  static constexpr int32_t kDummiesForWave3 = 4;

  engine::Handle<game::sceneManager> sceneManager;  // the stage controller (scene-set)
  engine::Handle<engine::Object> WAVE_1, WAVE_2, WAVE_3;
  int32_t CurrentWave = 1;

  void OnFrame() override;
};

// Phases 2 and 3 on universal-hit totals; phase 4 three seconds into phase 3, with the animation.
class stage_usp_sboss10 final : public engine::Component {
 public:
  static constexpr float kPhase4Delay = 3.0f;

  engine::Handle<game::sceneManager> sceneManager;  // the stage controller (scene-set)
  engine::Handle<engine::Animator> anim;            // run when phase 3 begins
  engine::Handle<engine::Object> Phase1, Phase2, Phase3, Phase4;
  int32_t Phase = 1;
  int32_t TargetsPhase1 = 0;  // universal hits that end phase 1 (scene-set)
  int32_t TargetsPhase2 = 0;  // universal hits that end phase 2 (scene-set)

  void OnFrame() override;
  void SpawnPhase4();  // delayed call
  void Anim_Stop();    // animation event
};

// Phases shown by the animation, each starting the wave manager's next wave; phase 4 in four steps.
class stage_usp_jboss10 final : public engine::Component {
 public:
  static constexpr float kPhase1Delay = 1.0f;
  static constexpr float kPhase4bDelay = 4.0f, kPhase4cDelay = 3.0f, kPhase4dDelay = 2.0f;

  engine::Handle<DummyBossManager> dummyBossManager;  // the scene's wave manager (scene-set)
  engine::Handle<engine::Object> Phase1, Phase2, Phase3, Phase4, Phase4b, Phase4c, Phase4d;

  void OnStart() override;
  void anim_SetPhase1();  // delayed call
  void anim_SetPhase2();  // animation events from here on
  void anim_SetPhase3();
  void anim_SetPhase4();
  void SpawnPhase4b();  // the chain of delayed calls after phase 4
  void SpawnPhase4c();
  void SpawnPhase4d();

 private:
  void ShowAndStartWave(const engine::Handle<engine::Object>& group);
};

// Three groups shown by animation events.
class stage_m590_jBOSS3 final : public engine::Component {
 public:
  engine::Handle<engine::Object> Phase1, Phase2, Phase3;

  void anim_Spawn_Phase1();
  void anim_Spawn_Phase2();
  void anim_Spawn_Phase3();
};

// Shooting the button sets off the posed shooter half a second later, once.
class stage_glock_s22 final : public engine::Component {
 public:
  static constexpr float kShootDelay = 0.5f;

  engine::Handle<game::sceneManager> sceneManager;   // the stage controller (scene-set)
  engine::Handle<RagdollDummy> ragdollDummyShooter;  // the posed enemy that fires (scene-set)
  bool isButtonShot = false;

  void OnFrame() override;
  void RagdollShoot();  // delayed call
};

// Balloons shown one a second in array order, the first three seconds after start.
class stage_usp_j22 final : public engine::Component {
 public:
  static constexpr float kFirstDelay = 3.0f, kInterval = 1.0f;

  std::vector<engine::Handle<engine::Object>> Balloons;
  int32_t balloonSpawnIndex = 0;

  void OnStart() override;
  void SpawnBalloon();  // delayed call
};

// The second group ten seconds after start.
class sc_Challenge_s4 final : public engine::Component {
 public:
  static constexpr float kGroup2Delay = 10.0f;

  engine::Handle<engine::Object> Group2;

  void OnStart() override;
  void ActivateGroup2();  // delayed call
};

// The boss's entrance: once enough posed dummies are down, a cutscene takes the controls, turns the view
// to the front and plays; its end gives the controls back and shows the boss. The second phase is shown
// half a second after the first dummy falls.
class Stage_usp_jBOSS1 final : public engine::Component {
 public:
  static constexpr float kCutsceneDelay = 1.0f;
  static constexpr float kPhase2Delay = 0.5f;
  static constexpr float kTurnSeconds = 1.5f;
  static constexpr float kAnimStartDelay = 2.2f;

  engine::Handle<engine::Object> gui;               // kept for the scene; not read
  engine::Handle<engine::Camera> cam;               // the main camera, taken at start
  engine::Handle<game::sceneManager> sceneManager;  // the stage controller (scene-set)
  engine::Handle<engine::Animator> anim;            // the cutscene's animation
  engine::Handle<engine::Object> crosshair;         // hidden during the cutscene
  engine::Handle<game::touchMove> touchMove;        // the aiming, stopped during the cutscene
  engine::Handle<engine::Camera> gunCam;            // the gun camera, off during the cutscene
  int32_t TotalTargetsBeforeCutscene = 2;           // posed dummies down before the cutscene
  engine::Handle<engine::Object> Dummy;             // the enemy shown after the cutscene
  engine::Handle<engine::Object> Cutscene;          // the cutscene set, hidden after it
  engine::Handle<engine::Object> reticle;           // found when the cutscene starts
  bool cutsceneStarted = false;
  engine::Handle<engine::Object> camHolder, playPosition_Start, playPosition_End;  // not read
  engine::Handle<engine::Object> PHASE2;                                           // the second phase
  bool isPhase2Active = false;

  void OnStart() override;
  void OnFrame() override;
  void StartCutscene();  // delayed calls
  void Anim_Start();
  void StartPhase2();
  void Anim_Stop();  // animation events
  void Anim_PlayMusic();
  void EndCutscene();

 private:
  bool cutsceneScheduled_ = false;
};

}  // namespace game

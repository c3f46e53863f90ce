#pragma once
// The two stages that teach the slow-motion boost. stage_usp_s52 is the boss stage that closes the usp's
// tutorial stretch: a guide speech, the briefing and waves of enemies; ten seconds in the game freezes
// until the player presses the boost; once every enemy body is down the guide returns and a helicopter
// ending plays, after which the guide's buttons pass the stage. stage_usp_jboss2 teaches using and then
// switching off the boost in two frozen moments of a wave stage. Both freeze by time scale 0 and the
// controller's pause flag, and swap five HUD buttons for the tutorial boost buttons and hint panels.
//
// Their kill thresholds fire once on reaching or passing the count: two bodies down in one frame would
// step over an exact count and skip the lesson or the ending.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class BoostManager;
class DummyBossManager;
class HUD;
class JonesGui;
class MenuBriefing;
class sceneManager;
class touchMove;

// What both boost lessons freeze and give back.
struct BoostLessonRefs {
  engine::Handle<game::sceneManager> sceneManager;
  engine::Handle<game::touchMove> touchMove;
  engine::ObjectHandle btn_boost2, btn_boost2_left;  // the tutorial boost buttons of both layouts
  std::array<engine::ObjectHandle, 5> btn_hide;      // HUD buttons hidden while frozen
  engine::Handle<game::BoostManager> boostManager;
};

// The boss stage of the tutorial stretch.
class stage_usp_s52 final : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  static constexpr float kJonesDelay = 0.5f;
  static constexpr float kGuideAnimDelay = 0.05f;
  static constexpr float kWaveDelay = 3.0f;
  static constexpr float kBoostLessonDelay = 10.0f;
  static constexpr float kHolsterDelay = 2.0f;
  static constexpr float kClosingDelay = 3.0f;
  static constexpr float kCameraTurnSeconds = 0.25f;

  BoostLessonRefs lesson;
  engine::ObjectHandle gui_Tutorial_1, gui_Tutorial_1_left;  // the boost hints
  engine::Handle<engine::Animator> anim;                     // the ending, on this object
  engine::Handle<engine::AudioSource> audioSrc;              // on this object
  engine::Handle<engine::Animator> anim_Helicopter;
  engine::Handle<DummyBossManager> dummyBossManager;
  engine::ObjectHandle Camera;  // the player's view
  std::array<engine::ObjectHandle, 4> Jones;
  std::array<engine::Handle<engine::Animator>, 4> anim_Jones;
  engine::ObjectHandle Creeper;  // shown for the ending
  engine::Handle<JonesGui> jonesGui;
  engine::ObjectHandle HUD, crosshair, warningIcon;  // hidden for the ending
  engine::ObjectHandle canvasBriefing, briefingContent;
  engine::Handle<MenuBriefing> menuBriefing;
  Clip sfx_drums, sfx_explosion;
  int32_t TotalDummies = 25;
  bool isLive = true;  // the kill count is still watched
  bool stageHasBegun = false;

  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  void BoostButtonPressed();  // every boost press while the boost is in tutorial mode, before it acts
  void StageBegin();          // from the guide's button; once
  void EndingAnimation();     // from the guide's closing button
  // ---- clip events ----
  void StartJones4();
  void JonesStageEnd();
  void Anim_Play();
  void Anim_Stop();
  void Anim_RotateHelicopter() {}
  void Anim_SFX_Drums();
  void Anim_SFX_Explosion();
  void Analytics_Jones1();
  void Analytics_Jones3();
  // ---- delayed calls ----
  void StartJones();
  void SetAnimJones1();
  void WaveStart();
  void StartJones2();
  void SetAnimJones2();
  void HolsterGun();
  void StartJones3();
  void SetAnimJones3();
  void SetAnimJones4();

 private:
  void PlayGuide(int n, const char* state);
  bool subscribed_ = false;
};

// The boost lesson of a wave stage: use it at the first freeze, switch it off at the second.
class stage_usp_jboss2 final : public engine::Component {
 public:
  static constexpr int32_t kUseLessonKills = 2;
  static constexpr int32_t kSwitchOffLessonKills = 5;
  static constexpr float kUseLessonDelay = 1.0f;
  static constexpr float kFreezeDelay = 3.0f;
  static constexpr float kSwitchOffDelay = 0.2f;
  static constexpr float kLastWaveDelay = 3.0f;

  BoostLessonRefs lesson;
  engine::ObjectHandle gui_Tutorial_1, gui_Tutorial_1_left;  // use hints
  engine::ObjectHandle gui_Tutorial_2, gui_Tutorial_2_left;  // switch-off hints
  engine::ObjectHandle Wave2, Wave3;
  engine::Handle<game::HUD> hud;
  bool isTutorialShown = false;
  bool isBoostUseSectionActivated = false;
  bool isBoostTurnOffActivated = false;
  bool isBoostCanBeTurnedOff = false;
  int32_t tutorialPhase = 1;

  void OnStart() override;
  void OnFrame() override;
  void BoostButtonPressed();  // the tutorial boost buttons
  // ---- delayed calls ----
  void StartTutorial1();
  void StartTutorial2();
  void StartTutorial3();
  void StartLastWave();
};

// Freezes the game for a boost lesson: tutorial buttons (when asked), time scale 0, the pause flags, the
// five HUD buttons hidden and the lesson's hints shown.
void FreezeForBoostLesson(const BoostLessonRefs& refs, bool showBoostButtons, engine::ObjectHandle hint,
                          engine::ObjectHandle hintLeft);
// Gives the game back: time scale 1, the pause flags cleared, the HUD buttons back, the hints hidden.
void ResumeFromBoostLesson(const BoostLessonRefs& refs, engine::ObjectHandle hint,
                           engine::ObjectHandle hintLeft);

}  // namespace game

#pragma once
// stage_usp_15: the training stage that opens the game. The guide welcomes the player, then the script
// teaches holding the device, aiming, firing, reloading and the iron sight one lesson at a time, with
// steel pins as targets. The stage animation on the script's object carries the pacing between lessons
// (played and paused by the script and by its own clip events); the script watches the controller's
// universal hit counter and the HUD's fire, reload and sight presses. It never ends the stage itself: its
// last step hands over to the guide's closing speech, whose buttons pass the stage.
#include <cstdint>
#include <memory>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Transform;
}  // namespace engine

namespace game {

class JonesGui;
class MenuBriefing;
class Pin;
class sceneManager;
class touchMove;

class stage_usp_15 final : public engine::Component {
 public:
  using ObjectRef = engine::ObjectHandle;
  using Clip = std::shared_ptr<engine::AudioClip>;

  // The lessons, as TargetPhase holds them.
  enum Phase : int32_t {
    kReloadWait = 0,  // the first three pins are down; the reload lesson is next
    kFirstPins = 1,   // the first three pins are up
    kReloadPins = 2,  // the reload lesson's two pins are up
    kIronSight = 3,   // the sight lesson
    kFinished = 4,
  };
  static constexpr int32_t kFirstPinCount = 3;   // hits that clear the first pins
  static constexpr int32_t kReloadPinCount = 2;  // hits that clear the reload pins
  static constexpr int32_t kIronPinCount = 2;    // hits in the sight lesson: pin_2c and pin_1c
  static constexpr float kJonesDelay = 1.0f;
  static constexpr float kJonesAnimDelay = 0.02f;
  static constexpr float kHoldContinueDelay = 1.0f;
  static constexpr float kProgressDelay = 1.0f;
  static constexpr float kProgressSlide = 50.0f;  // the bar slides in from this far to the left
  static constexpr float kProgressSlideSeconds = 1.0f;
  static constexpr float kAimLessonDelay = 3.0f;  // after the bar, the aiming lesson
  static constexpr float kTappableDelay = 1.0f;
  static constexpr float kCameraCheckDelay = 1.5f;
  static constexpr float kCameraRecheck = 1.0f;
  static constexpr float kFirstPinsDelay = 1.5f;
  static constexpr float kFireHintDelay = 3.25f;
  static constexpr float kReloadPinsDelay = 0.5f;
  static constexpr float kIronHintDelay = 0.5f;
  static constexpr float kIronHintRecheck = 1.0f;
  static constexpr float kIronPinDelay = 0.2f;
  static constexpr float kEndDelay = 1.0f;
  static constexpr float kEndSpeechDelay = 2.0f;

  // ---- set by the scene ----
  engine::Handle<engine::AudioSource> audioSrc;
  engine::Handle<game::sceneManager> sceneManager;
  engine::Handle<game::touchMove> touchMove;
  ObjectRef Progress;  // the pin progress bar
  ObjectRef Jones;     // the guide's welcome
  engine::Handle<engine::Animator> anim_Jones1;
  engine::Handle<JonesGui> Jones_End;  // the guide's closing speech
  ObjectRef hud_tutorial0;             // hold-the-device panel
  ObjectRef go_TapHoldDeviceContinue;  // its continue button
  ObjectRef hud_tutorial1;             // aiming panel
  ObjectRef canvasBriefing, briefingContent;
  engine::Handle<MenuBriefing> menuBriefing;
  ObjectRef hud_button_Reload, hud_button_Iron;
  ObjectRef hud_button_Fire_Tut, hud_button_Reload_Tut, hud_button_Iron_Tut;  // the lesson hints
  engine::Handle<engine::Animator> anim_OutOfTime;                            // the closing banner
  engine::Handle<Pin> pin_1, pin_2, pin_3, pin_1b, pin_2b, pin_1c, pin_2c;
  Clip sfx_ui_slide, sfx_popup, sfx_chime;

  // ---- own state ----
  engine::Handle<engine::Animator> stageAnim;  // the animator on this object
  engine::ObjectHandle mainCamera;             // the view camera ("MainCamera")
  engine::Vec3 camRotation{0.0f};              // the view's Euler angles when the aiming lesson began
  int32_t TargetPhase = kFirstPins;
  bool isTappable = false;  // the aiming panel takes a tap

  void OnStart() override;
  void OnFrame() override;

  // ---- called by other components ----
  void StartTutorial();         // the welcome guide's last clip event
  void Button_TutorialShoot();  // every fire press of the HUD in this stage
  void Button_TutorialReload();
  void Button_TutorialIron();
  void Button_TapHoldDevice();  // the hold-the-device panel's continue
  void Button_Tutorial1();      // a tap on the aiming panel

  // ---- clip events of the stage animation ----
  void Anim_Play();
  void Anim_Stop();
  void StartTutorialTimer();
  void ShowTutorialReload();
  void ShowTutorialIron();
  void TargetPhase2B();
  void Analytics_Jones_1();
  void Analytics_Jones_2();

  // ---- delayed calls ----
  void ActivateJones();
  void SetAnimJones1();
  void ShowTapHoldDevice();
  void ShowProgress();
  void ShowTutorial1();
  void SetTapToContinue();
  void CheckIfCameraMoved();
  void ShowTutorial2();
  void TargetPhase1();
  void TargetPhase2();
  void TargetPhase3();
  void ShowTutorialIron2();
  void ShowEndJones();
  void ShowEndJones2();

 private:
  void PlayOnce(const Clip& clip);
  void SetAnimEnabled(bool on);
  bool reloadLessonOpen_ = false;  // the reload button has been shown and not yet answered
  bool ironLessonOpen_ = false;    // the sight button has been shown and not yet answered
};

}  // namespace game

#pragma once
// BoostManager: the stage's slow-motion boost behind the boost buttons (and the 1 key). A press starts a
// boost, which runs until the player presses again, the stored seconds run out or the stage ends. While it
// runs the game is at half speed with lowered sounds and the stage gun is stronger: more power and damage,
// less recoil, faster reloads and, for most guns, a faster rate of fire. The stored seconds are
// globalVar.boost_time_remaining, which drains in real time while a boost runs; the boost's end is a
// real-time delayed call, so it falls when the stored seconds have passed whatever the time scale. A pause
// puts time and the gun back as they were and the resume brings the boost back for the seconds left. The
// component also keeps the boost buttons, meters, cooldown bars and shines of both hands' layouts.
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace engine {
class AudioClip;
class AudioSource;
class Image;
}  // namespace engine

namespace game {

class Flasher;
class Gun;
class sceneManager;

class BoostManager : public engine::Component {
 public:
  using ObjectRef = engine::ObjectHandle;
  using Clip = std::shared_ptr<engine::AudioClip>;

  static constexpr float kStartDelay = 0.1f;          // game seconds from the press to slow motion
  static constexpr float kFindGunDelay = 1.0f;        // the gun is looked for this long after the start
  static constexpr float kShortestBoost = 0.5f;       // this much or less cannot be started
  static constexpr float kTutorialSeconds = 1000.0f;  // the real-time end in tutorial mode
  static constexpr float kPowerFactor = 1.5f, kTutorialPowerFactor = 2.0f;
  static constexpr float kFireRateFactor = 0.5f;  // the wait between shots
  static constexpr float kRecoilFactor = 0.5f;
  static constexpr float kReloadFactor = 2.0f;
  static constexpr float kStartPitch = 0.2f;       // the pitch modifier during the 0.1 s before slow motion
  static constexpr float kSlowPitch = 0.6f;        // ... and while it runs
  static constexpr float kMusicPitch = 0.8f;       // music sources while it runs
  static constexpr float kOtherPitch = 0.6f;       // every other source
  static constexpr float kOperationSecond = 1.0f;  // real seconds of boost per operations unit

  // ---- set by the scene ----
  engine::Handle<engine::AudioSource> audioSrc;  // the boost's own sounds
  ObjectRef boostButton, boostButton_left;       // the buttons of both layouts, bound to ButtonBoost
  engine::Handle<engine::Image> boostProgressBar, boostProgressBar_left, middleProgressBar;  // the meter
  engine::Handle<engine::Image> boostCooldownBar, boostCooldownBar_left;                     // the cooldown
  ObjectRef isActiveShine, isActiveShine_left, isActiveButton, isActiveButton_left;  // shown while it runs
  ObjectRef MiddleProgressCircle;         // shown while it runs, except in tutorial mode
  engine::Handle<game::Flasher> Flasher;  // the red tint and the blue flash
  Clip sfx_boost_start, sfx_boost_end, sfx_tap;
  ObjectRef FullShine, FullShine_Left;  // light up once when the meter is full
  bool isTutorialBoost = false;         // the boost tutorial: presses go to its script first, power doubles
  // Raised first at every press while isTutorialBoost: the boost tutorial's script (stage_usp_s52)
  // subscribes its BoostButtonPressed, so this class names no stage script.
  engine::Event<> OnTutorialBoostPressed;

  // ---- found ----
  engine::Handle<game::sceneManager> sceneManager;  // "sceneManager", at start
  engine::Handle<Gun> gun;                          // "stageGun", 1 s after the start and at each boost
  ObjectRef camPlayerHolder;                        // "camPlayerHolder", shaken at a start and an end
  std::vector<engine::Handle<engine::AudioSource>> audioSources;  // every source, when it starts or ends

  // ---- state ----
  bool boostActive = false;          // a boost is running
  float boostCooldownTimer = 0.0f;   // real seconds of cooldown left
  float BOOST_COOLDOWN_TIME = 1.0f;  // the cooldown's length
  float timeAdjustment = 0.5f;       // the slow-motion factor
  bool isTutorial = false;           // a tutorial stage's lesson: the meter does not drain
  float power = 0.0f, damage = 0.0f, fireRate = 0.0f, recoil = 0.0f, reloadSpeed = 0.0f;  // saved gun values
  bool isBoostActiveOnPause = false;            // a boost ran when the stage was paused
  float incrementBoostOperationCounter = 0.0f;  // real seconds of boost not yet counted
  bool isCheckForFullBoost = true;              // the full shine has not been shown in this stage

  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  // A press of a boost button: starts a boost, ends a running one, or starts only the cooldown.
  void ButtonBoost();
  // Ends a running boost with its flash, shake and sound; nothing when none runs.
  void RemoveBoostFull();
  // The gun, from the object labelled "stageGun".
  void FindGun();
  // Slow motion begins (0.1 s after a press, at once on resume) and the real-time end is queued.
  void BoostTimeLogic();

  // ---- the stage controller's events ----
  void HandleStageEnd();
  void HandleStagePause();
  void HandleStageResume();

  // ---- steps ----
  void BoostActivateLogic();
  void BoostActivateEffects();
  void BoostGun();
  void CamShake();
  void RemoveBoostLogic();
  void RemoveBoostEffects();
  void RemoveBoostGun();

 private:
  void SetAllPitches(bool slow);
  void SetShown(const ObjectRef& o, bool shown);
  void SetFill(const engine::Handle<engine::Image>& image, float fill);

  engine::Handle<Gun> boostedGun_;  // the gun whose values were saved; only it gets them back
};

}  // namespace game

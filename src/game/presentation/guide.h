#pragma once
// Jones, the guide character. Every appearance of the guide is an object of its own carrying a JonesGui,
// an animator whose states play the guide's speeches, a sound source, up to two pages of speech and a
// tap-to-continue control. A speech pauses itself at its clip events (Anim_Stop) and waits for the
// player's tap; its last clip events or the guide's buttons hand control back to the stage or menu
// script, pass a tutorial stage, or leave the stage. GuideFace keeps the drawn face alive meanwhile.
//
//   guide.SetActive(true);                       // the owner shows the appearance,
//   anim->Play("jones_ui_usp50_2");              // and a moment later plays its speech
#include <memory>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Image;
}  // namespace engine

namespace game {

class MenuTutorial;
class menuManager;
class sceneManager;
class stage_usp_15;
class stage_usp_s50;
class stage_usp_s52;
class stage_usp_sboss11;
class usp_j23;

class JonesGui final : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  static constexpr float kTapToContinueDelay = 0.1f;
  static constexpr float kContent2Delay = 0.1f;
  static constexpr float kEndSpeechDelay = 0.02f;
  static constexpr const char* kEndSpeech = "jones_ui_tutorialEnd";

  // ---- set by the scene ----
  engine::ObjectHandle go_TapToContinue;
  engine::ObjectHandle Content1, Content2;  // the speech's two pages
  int ContentNumber = 1;                    // the page being shown
  Clip sfx_bubble, sfx_tap, sfx_chime;
  engine::Handle<stage_usp_15> stage15;
  engine::Handle<stage_usp_s50> stage_s50;
  engine::Handle<stage_usp_s52> stage_s52;
  engine::Handle<stage_usp_sboss11> stage_sboss11;
  engine::Handle<usp_j23> stage_j23;
  engine::Handle<game::sceneManager> sceneManager;  // in stages
  engine::Handle<game::menuManager> menuManager;    // in the menu
  engine::Handle<MenuTutorial> menuTutorial;
  bool isShowMainGui = false;          // the menu's interface comes back when the guide goes
  bool isSetUspAfterTutorial = false;  // this guide closes the tutorial stretch
  bool isTappable = true;

  // ---- taken at start ----
  engine::Handle<engine::Animator> anim;
  engine::Handle<engine::AudioSource> audioSrc;

  void OnStart() override;
  void OnDisable() override;  // cancels the pending delayed calls

  // ---- clip events ----
  void Anim_SFX_Bubble();
  void Anim_SFX_Chime() {}
  void Anim_Stop();
  void Anim_ShowTapToContinue();
  void Anim_StageTutorialStart();
  void Anim_GoToTutorialEnd();
  void Anim_EnterMain();
  void DestroyJones();
  void Analytics_JonesSurvivedCrash();

  // ---- buttons ----
  void Button_TapToContinue();
  void Button_ContinueSpeech();
  void Button_Anim_Play();
  void Button_StageBegin_USP50();
  void Button_StageBegin_USP52();
  void Button_StageBegin_USP52_End();
  void Button_StageBegin_SBOSS11();
  void Button_StageBegin_J23();
  void Button_TutorialPassed();
  void JonesStageEndMoveToNextTutorialStage();
  void JonesStageEndTutorialLoadNext();
  void JonesStageEnd();  // from stage_usp_s52's ending

  // ---- delayed calls ----
  void ShowTapToContinue2();
  void ShowContent2();
  void JonesAnim2();

  // Passes the current stage of the current gun: three stars, the next stage of the order opened (a
  // locked one becomes NEW) and the gun's optimal next stage raised to it. False when the stage index
  // names no stage of the gun's order.
  static bool HandleStagePassAndUnlockNext();

 private:
  void TapPattern();
  void Resume();  // the speech goes on
  void PlayOnce(const Clip& clip);
  void SetAnimEnabled(bool on);
  bool tapAhead_ = false;  // a tap came before the wait it answers
};

// The drawn face's life: it bobs, blinks now and then and moves its mouth while a line is fresh. It
// runs on real time, so it lives on while a speech waits or the game stands still.
class GuideFace final : public engine::Component {
 public:
  static constexpr float kBobHeight = 6.0f;   // interface units
  static constexpr float kBobSeconds = 2.4f;  // one bob, up and down
  static constexpr float kBlinkEvery = 3.1f;  // seconds between blinks
  static constexpr float kBlinkSeconds = 0.14f;
  static constexpr float kTalkSeconds = 1.2f;  // the mouth moves this long after each new line
  static constexpr float kMouthRate = 9.0f;    // mouth movements a second while talking

  engine::ObjectHandle body;               // bobs
  engine::ObjectHandle eyeLeft, eyeRight;  // squashed to blink
  engine::ObjectHandle mouth;              // opened and closed by its height

  void OnStart() override;
  void OnFrame() override;
  // A new line: the mouth moves for a while.
  void Talk();
  // True while the mouth is moving.
  bool IsTalking() const { return talkLeft_ > 0.0f; }

 private:
  engine::Vec3 bodyHome_{0.0f};
  float clock_ = 0.0f;
  float talkLeft_ = 0.0f;
};

}  // namespace game

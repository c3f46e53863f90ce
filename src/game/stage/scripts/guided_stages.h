#pragma once
// The guided stages of the tutorial stretch. Each script holds its stage at the briefing until the guide's
// speech has been tapped through, begins the stage from the guide's button, moves the stage's own
// animation on at counts of destroyed enemy bodies, brings the guide back between phases and names the
// section the player has reached for the failure report. stage_usp_s50 introduces the SoldierBots,
// usp_j23 is the factory stage, stage_usp_sboss11 a timed boss stage with a guide intro; the boss scripts
// of the first guns only name their sections, and two one-line scripts show a hint when a stage starts.
//
// Every threshold here fires once when a count reaches or passes it: two bodies falling in one frame
// step over an exact count, and a stage waiting for that count would wait for ever.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class DummyNavigation;
class JonesGui;
class MenuBriefing;
class TweenObject;
class sceneManager;
class touchMove;

// ---- the steps every guided script shares ----

// The references of a guided stage: its controller, aiming, briefing and guide appearances.
struct GuidedStageRefs {
  engine::Handle<game::sceneManager> sceneManager;
  engine::Handle<game::touchMove> touchMove;
  engine::ObjectHandle canvasBriefing, briefingContent;
  engine::Handle<MenuBriefing> menuBriefing;
  std::array<engine::ObjectHandle, 4> Jones;                   // Jones1 ... Jones4
  std::array<engine::Handle<engine::Animator>, 4> anim_Jones;  // their animators
};

// Holds the stage at its briefing: no aiming, the card hidden, the briefing canvas off.
void HoldAtBriefing(const GuidedStageRefs& refs);
// The stage begin: the card stays hidden, aiming comes back and the briefing's Ready is pressed.
void BeginGuidedStage(const GuidedStageRefs& refs);
// Shows guide appearance n (1-4); its speech is played by PlayGuide a moment later.
void ShowGuide(const GuidedStageRefs& refs, int n);
// Plays `state` on guide n's animator (switched on first: a speech waits by switching it off).
void PlayGuide(const GuidedStageRefs& refs, int n, std::string_view state);
// Writes the failure report's section: "section_" + n.
void SetFailureSection(int section);

// The guide's speech states the scenes use.
inline constexpr std::string_view kSpeechSoldierIntro = "jones_ui_usp50";
inline constexpr std::string_view kSpeechBetween = "jones_ui_usp50_2";
inline constexpr std::string_view kSpeechEnd = "jones_ui_tutorialEnd";
inline constexpr std::string_view kSpeechBoss11 = "jones_ui_usp_sboss11";

// The SoldierBot introduction.
class stage_usp_s50 final : public engine::Component {
 public:
  static constexpr int32_t kLoggedKills = 9;  // kills 1-9 each log a journey step
  // Kills that end phases 1-4; phase 5 is the last.
  static constexpr std::array<int32_t, 4> kPhaseKills = {4, 6, 8, 9};
  static constexpr float kGuideAnimDelay = 0.02f;
  static constexpr float kRunawayDelay = 1.0f;
  static constexpr float kHolsterDelay = 2.5f;
  static constexpr float kClosingDelay = 3.0f;

  GuidedStageRefs refs;
  engine::ObjectHandle Progress;  // the SoldierBot progress bar
  engine::ObjectHandle TargetsGroup2, TargetsGroup3, TargetsGroup4;
  engine::Handle<DummyNavigation> dummyNavigation;  // the walker sent away in phase 5
  engine::ObjectHandle dummyNavTarget;
  int32_t Phase = 1;
  int32_t dummyKillCount = 0;  // the last count seen
  engine::Handle<engine::Animator> stageAnim;

  void OnStart() override;
  void OnFrame() override;

  void StageBegin();               // from the guide's button
  void CheckJonesTapToContinue();  // the guide's play button
  // ---- clip events of the stage animation ----
  void StartJones();
  void StartJones2();
  void StartJones3();
  void StartJones4();
  void Anim_Play();
  void Anim_Stop();
  void Anim_SpawnGroup4();
  void Analytics_Jones_1();
  void Analytics_Jones_2();
  void Analytics_Jones_3();
  void Analytics_Jones_4();
  // ---- delayed calls ----
  void SetAnimJones1();
  void SetAnimJones2();
  void SetAnimJones3();
  void SetAnimJones4();
  void holsterGun();
  void StartJones4b();
  void SetDummyNavigation2();

 private:
  void SetAnimEnabled(bool on);
};

// The factory stage: the animation sets the phases; a phase's kill count hands back to the animation.
class usp_j23 final : public engine::Component {
 public:
  static constexpr float kJonesDelay = 3.5f;
  static constexpr float kFirstGuideAnimDelay = 0.04f;
  static constexpr float kGuideAnimDelay = 0.02f;
  static constexpr float kGuideReturnDelay = 1.0f;
  static constexpr float kPhase2cDelay = 5.0f;

  GuidedStageRefs refs;
  engine::Handle<JonesGui> jonesGui;
  engine::ObjectHandle Targets_Phase1, Targets_Phase2, Targets_Phase2b, Targets_Phase2c, Targets_Phase3;
  std::vector<int32_t> phase_target_total;  // element n: the kill count that ends phase n
  int32_t phase = 0;
  bool isStageStarted = false;
  engine::Handle<engine::Animator> stageAnim;

  void OnStart() override;
  void OnFrame() override;

  void StageBegin();
  void StartJones2();
  void StartJones3();
  void StageEnd();
  void AnimStop();
  void Anim_SetPhase1();
  void Anim_SetPhase2();
  void Anim_SetPhase3();
  void SetPhase2b();
  void Analytics_Section5();
  void AnalyticsSetFailureSection(int section);
  // ---- delayed calls ----
  void StartJones();
  void SetAnimJones1();
  void StartJones2b();
  void SetAnimJones2();
  void StartJones3b();
  void SetAnimJones3();
  void SetPhase2c();
};

// A timed boss stage with a guide intro; its phases come at fixed times after the stage begin.
class stage_usp_sboss11 final : public engine::Component {
 public:
  static constexpr float kJonesDelay = 1.0f;
  static constexpr float kGuideAnimDelay = 0.02f;

  GuidedStageRefs refs;
  engine::ObjectHandle MenuBoostRefill;
  engine::Handle<TweenObject> tweenObject;
  engine::ObjectHandle Phase2, Phase3, Phase4, Phase5;
  float time_Phase2 = 11.0f, time_Phase3 = 20.0f;
  float time_Phase4 = 26.0f;  // phase 4 comes from the scene's Anim_Phase4 call
  float time_Phase5 = 29.0f;

  void OnStart() override;
  void StageBegin();
  void Anim_Phase2();
  void Anim_Phase3();
  void Anim_Phase4();
  void Anim_Phase5();
  void StartJones();
  void SetAnimJones1();
};

// The boss scripts that only name the sections of their stages.
class usp_jBOSS17 final : public engine::Component {
 public:
  void Analytics_Section1();
  void Analytics_Section2();
  void AnalyticsSetFailureSection(int section);
};
class m590_jBOSS1 final : public engine::Component {
 public:
  void Analytics_Section1();
  void AnalyticsSetFailureSection(int section);
};
class m590_sBOSS2 final : public engine::Component {
 public:
  void Analytics_Section1();
  void AnalyticsSetFailureSection(int section);
};

// Shows the two iron-sight hints briefly as the stage starts.
class stage_usp_s23 final : public engine::Component {
 public:
  static constexpr float kShowDelay = 0.1f, kHideAt = 2.5f;
  engine::ObjectHandle img_iron_Tut, img_iron_Tut_left;
  void OnStart() override;
  void ShowIronTutorials();
  void HideIronTutorials();
};

// Hides the retry button and shows the tutorial icon as the stage starts.
class stage_usp_s26 final : public engine::Component {
 public:
  engine::ObjectHandle button_Retry, icon_Tutorial;
  void OnStart() override;
};

}  // namespace game

#pragma once
// MenuBriefing: the card every stage opens on while time stands still. It names the gun and stage, shows
// the briefing text and how the stage is scored, offers the boost refill when the meter is low, and after
// Ready runs a 3-2-1 countdown (or a boss intro) whose end makes the stage live. Briefing and crosshair are
// two small helpers of the same screen: the plain briefing text and the crosshair's look.
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class AudioClip;
class AudioSource;
class Graphic;
class Image;
class Object;
class Text;
}  // namespace engine

namespace game {

class HUD;
class sceneManager;

class MenuBriefing : public engine::Component {
 public:
  using ObjectRef = engine::Handle<engine::Object>;

  // ---- found when the card starts ----
  engine::Handle<game::sceneManager> sceneManager;
  engine::Handle<HUD> hud;                       // the HUD of the object labelled "HUD"
  engine::Handle<engine::AudioSource> audioSrc;  // the card's own

  // ---- set by the scene ----
  ObjectRef briefingMenu_content;                                      // the card
  ObjectRef briefingMenu_countdown;                                    // the countdown display
  ObjectRef briefingMenu_bossIntro;                                    // the boss intro display
  engine::Handle<engine::Graphic> countdown3, countdown2, countdown1;  // the number images
  ObjectRef Button_Ready, Button_Abort;
  ObjectRef Prompt_Abort;  // the abort prompt
  ObjectRef BoostStore;    // the boost refill panel
  engine::Handle<engine::Text> txt_stage, txt_briefing;
  ObjectRef Score_Icons, Boss_Icons;
  ObjectRef icon_Speed, icon_SpeedX, icon_Accuracy, icon_AccuracyX, icon_Points, icon_PointsX;
  ObjectRef icon_Boss, icon_Pips, icon_Challenge;
  std::shared_ptr<engine::AudioClip> sfx_countdown, sfx_click;
  bool isStopTimeScale = true;       // stop time shortly after the scene starts
  float countdownMultiplier = 1.0f;  // seconds each countdown number shows
  int phaseNumber = 3;               // the number being shown
  bool isMusicStarted = false;       // bonus music has been started

  void OnStart() override;

  void SetBriefing();          // pops the card in; the boost panel calls it when it closes
  void Button_ReadyClicked();  // Ready; tutorial scripts press it too
  void Button_AbortClicked();  // opens the abort prompt
  // ---- the steps, public for delayed calls ----
  void timeScaleStop();
  void stageCountdownStart();
  void ShowBossIntro();
  void endNumberAnimation();
  void BeginStage();

  static constexpr int kLongBriefing = 46;      // characters from which the text gets the smaller font
  static constexpr int kVeryLongBriefing = 56;  // and from which the smallest
  static constexpr float kLongBriefingFontSize = 124.0f;
  static constexpr float kVeryLongBriefingFontSize = 106.0f;

 private:
  void ShowIcons();
  void ShowBoostOffer();
  bool OffersBoost() const;
  engine::Graphic* NumberImage(int phase) const;
  void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip);
};

// Writes the stage controller's briefing text into its text when it starts.
class Briefing : public engine::Component {
 public:
  engine::Handle<game::sceneManager> sceneManager;
  engine::Handle<engine::Text> txt_briefing;
  void OnStart() override;
};

// Gives the crosshair image on its object the sprite and colour the player chose.
class crosshair : public engine::Component {
 public:
  void OnStart() override;
};

}  // namespace game

#pragma once
// The three small screens of a stage's GUI: the fail screen with Retry and Home (or Retry alone), the pause
// screen with resume, restart, home, quality and aiming sensitivity (and the developer's gun tools), and
// the prompt that asks before the player leaves the stage for the menu.
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class AudioClip;
class AudioSource;
class Object;
class Slider;
class Text;
}  // namespace engine

namespace game {

class Gun;
class sceneManager;
class touchMove;

// The prompt before leaving for the menu; the briefing, the fail screen and the result screen open it.
class PromptAbort : public engine::Component {
 public:
  engine::Handle<game::sceneManager> sceneManager;  // found when the prompt starts
  engine::Handle<engine::AudioSource> audioSrc;
  std::shared_ptr<engine::AudioClip> sfx_tap, sfx_close;

  void OnStart() override;
  void SetPromptAbort();  // the caller has just switched the prompt on: it pops in
  void Button_No();       // closes the prompt
  void Button_Yes();      // saves and leaves for the menu

 private:
  void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip);
};

// The stage-failed screen.
class FailMenu : public engine::Component {
 public:
  engine::Handle<game::sceneManager> sceneManager;  // found each time the screen is shown
  engine::Handle<engine::Object> content;           // the screen's body
  engine::Handle<engine::Object> button_RETRY;
  engine::Handle<engine::Text> txt_Fail;
  engine::Handle<engine::Object> icon_Challenge;
  engine::Handle<engine::Object> Prompt_Abort;
  bool hasPressedReset = false;

  void ShowFail();      // the whole screen with the stage's fail text
  void ShowRetry();     // the Retry button alone
  void resetGame();     // Retry: the first press reloads the stage
  void returnToMenu();  // Home: asks first

 private:
  void FindController();
};

// The pause screen (the GUI child "---MenuPause"); the controller shows and hides it.
class PauseMenu : public engine::Component {
 public:
  // ---- found when the screen is first shown ----
  engine::Handle<game::sceneManager> sm;
  engine::Handle<Gun> gun;
  engine::Handle<touchMove> _touchMove;
  engine::Handle<engine::Object> gunSpawner;  // the object named "GunSpawner"

  // ---- set by the scene ----
  engine::Handle<engine::Object> resetButton, homeButton, Button_ReturnToMenu;
  engine::Handle<engine::Text> txt_sensitivity, txt_quality;
  engine::Handle<engine::Slider> slider_sensitivity;
  engine::Handle<engine::Object> DEV_GUN_BUILDER_CONTENT, DEV_SKIP_CONTENT, DEV_gunBuilder;
  engine::Handle<engine::Object> TutorialHideOnPause;  // the tutorial overlay
  bool isTutorialLevel = false;

  void OnStart() override;

  void pauseGame();   // the controller has paused and shown the screen
  void resumeGame();  // Resume
  void returnToMenu();
  void resetGame();
  void Button_Quality();  // LOW -> MEDIUM -> HIGH -> LOW
  void Button_Increase_Sensitivity();
  void Button_Decrease_Sensitivity();
  void Button_Reset_Sensitivity();  // 1.0, a middle setting rather than the default
  // ---- developer tools ----
  void DEV_showGunBuilder();
  void DEV_hideGunBuilder();
  void skipLevel();
  void ultraGun();  // a gun far beyond any upgrade, for trying stages out
  // Rebuilds the stage gun with every part at `lvl` and variant 0, 1 or 2; the player's own levels come
  // back a moment later, and the rebuilt gun keeps its statistics.
  void DevGunSettingV0(int lvl);
  void DevGunSettingV1(int lvl);
  void DevGunSettingV2(int lvl);
  void CallSpawnNewGun();                      // delayed call of the rebuild
  void CallResetGunPartLevelsToSavedValues();  // delayed call that gives the player's levels back

  // The sensitivity one press of + or - gives; the steps grow with the value and meet at 2, 5 and 10.
  static float IncreasedSensitivity(float s);
  static float DecreasedSensitivity(float s);
  // The quality level after a press, and the name shown for a level.
  static int NextQualityLevel(int level);
  static const char* QualityName(int level);

 private:
  void ShowQuality();
  void ShowSensitivity();
  void SaveAndShowSensitivity();
  void DevGunSetting(int lvl, int variant);
};

}  // namespace game

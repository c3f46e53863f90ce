#pragma once
// HUD: the in-stage heads-up display (label "HUD", a child of the GUI canvas). It holds the touch buttons
// in a right- and a left-handed layout, the stage timer with its beeps, the points, cash and gold counters,
// the magazine text with its low-magazine icon and three message slots that float short texts up. It
// decides nothing: targets, enemies, the gun, zones and scripts call it, and its buttons forward to the gun
// and the stage controller. Every tween runs in game time.
#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class CanvasGroup;
class Image;
class Object;
class Text;
class UiRect;
}  // namespace engine

namespace game {

class Flasher;
class Gun;
class sceneManager;

// The colours callers give FlashMoneyMessage for a gain and for a loss.
inline constexpr engine::Color kMoneyGainColour{0.5649698f, 0.9056604f, 0.2862228f, 1.0f};
inline constexpr engine::Color kMoneyLossColour{0.9058824f, 0.2862746f, 0.2941097f, 1.0f};

class HUD : public engine::Component {
 public:
  using ObjectRef = engine::Handle<engine::Object>;

  // ---- set by the scene ----
  ObjectRef menuBriefing;                           // the briefing card, switched on when the HUD wakes
  engine::Handle<game::Flasher> Flasher;            // the full-screen flashes
  ObjectRef crosshair;                              // its image is enabled and disabled with the buttons
  engine::Handle<engine::CanvasGroup> canvasGroup;  // the whole HUD's alpha
  ObjectRef Buttons;                                // the group of every touch button
  ObjectRef Button_Fire;
  ObjectRef Button_Reload, Button_Reload_left;
  ObjectRef Button_Iron, Button_Iron_left;
  ObjectRef Button_Reload_Image, Button_Reload_Image_left;  // scaled when pressed
  ObjectRef Button_Iron_Image, Button_Iron_Image_left;
  ObjectRef Button_Pause;
  ObjectRef Button_Reset;
  ObjectRef Button_Boost, Button_Boost_left;
  ObjectRef Button_HideHud;                         // developer button that hides the HUD
  ObjectRef Right_Handed, Left_Handed;              // the two layout roots; exactly one is active
  ObjectRef Button_Prompts, Button_Prompts_left;    // prompts shown before the stage begins
  ObjectRef Informations;                           // panel shown during the countdown
  ObjectRef Points, Money, Gold;                    // the counters
  ObjectRef mover_Points, mover_Money, mover_Gold;  // the part of each counter that bounces
  engine::Handle<engine::Text> txt_Points, txt_Money, txt_Gold;
  engine::Handle<engine::Text> txt_mag, txt_mag_left;
  ObjectRef iconLowMag, iconLowMag_left;
  engine::Handle<engine::Text> txt_Message1, txt_Message2, txt_Message3;
  engine::Handle<engine::UiRect> rect_Messsage1, rect_Messsage2, rect_Messsage3;
  ObjectRef damageDisplay;  // the damage-number layer
  ObjectRef timerGO;
  engine::Handle<engine::Text> txt_Timer, txt_Timer_Low;  // normal and last-seconds timer texts
  engine::Handle<engine::Animator> anim_OutOfTime;
  std::shared_ptr<engine::AudioClip> sfx_countdown, sfx_end, sfx_tap;
  bool isTutorialStage = false;  // the shooting tutorial: no reload or sight buttons

  // ---- kept by the HUD ----
  engine::Handle<game::sceneManager> sceneManager;                 // found by label when the HUD wakes
  engine::Handle<Gun> gun;                                         // found by label "stageGun", lazily
  engine::Handle<engine::AudioSource> audioSrc;                    // on the HUD's own object
  engine::Vec3 pos_Points{0.0f}, pos_Money{0.0f}, pos_Gold{0.0f};  // the movers' home positions
  engine::Vec2 pos_Message1{0.0f}, pos_Message2{0.0f}, pos_Message3{0.0f};  // the slots' homes
  int flashMessageIndex = 0;  // the slot last used by a money message, 0-2
  bool beep3Seconds = true, beep2Seconds = true, beep1Seconds = true, beep0Seconds = true;
  bool isTimerLowShowing = false;  // the last-seconds text has replaced the normal one
  bool isHudHide = false;          // the developer button has hidden the HUD

  void OnCreate() override;
  void OnStart() override;

  // ---- called by targets, enemies, zones, scripts and the other stage screens ----
  void ChangeScore();                          // shows stat_points and bounces the counter
  void ChangeBonusMoney(bool isCrit);          // shows stat_bonus_money; isCrit bounces harder
  void ChangeBonusGold(bool isCrit);           // shows stat_bonus_gold
  void HideBonusMoney() {}                     // no effect; the endurance cash-out calls it
  void HideBonusGold() {}                      // no effect
  void ShowLowMagIcon(bool isTurnOn);          // both layouts' low-magazine icons
  void ChangeTextMag(const std::string& str);  // both layouts' magazine texts
  void Message(const std::string& str);        // floats a text in slot 1 for 1.5 s
  void FlashMoneyMessage(const std::string& str, engine::Color col);  // "$5" / "-$20" in the next slot
  void FlashDummyDestroyed();                                         // the destroyed-enemy flash
  void DeactivateMessages();                                          // a cinematic takes over the screen
  void setDraw();                                                     // the stage begins: prompts go
  void ShowInformation();
  void HideInformation();
  void ShowButtons();          // every button the stage kind allows, and the crosshair
  void ShowButtonsAnimated();  // the shooting buttons pop in; pause, reset and crosshair stay
  void HideButtons();          // the button group and the crosshair go
  void HideButtonsBoost();     // fire, reload, sight, pause and reset go

  // ---- buttons ----
  void FireButtonPressed();
  void FireButtonReleased();
  void ButtonIron();
  void ButtonReload();
  void ButtonPause();
  void Button_ResetGame();
  void Button_HideHudPressed();

  // ---- internal steps, public for delayed calls and the controller's event ----
  void SetRightOrLeftHandedHUD();
  void ShowTimer();
  void HandleSecondsLeftChanged(float secondsLeft);
  void FindGun();
  void Hide_Message1();
  void Hide_Message2();
  void Hide_Message3();

  // The timer's text for a number of seconds left: "1:05.0", "0:09.9", "0:00.0".
  static std::string TimerText(float secondsLeft);

 private:
  struct MessageSlot;
  MessageSlot MessageSlotAt(int index);
  void FloatMessage(const MessageSlot& slot, float holdSeconds);
  void BounceCounter(const ObjectRef& mover, engine::Vec3 home, const char* tweenId, bool isCrit);
  void PressEffect(const ObjectRef& image, const char* tweenId);
  void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip);
  void SetCrosshairShown(bool shown);
  Gun* FoundGun();  // the gun, looked for again when not yet known
};

}  // namespace game

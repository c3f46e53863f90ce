#pragma once
// The settings screen: the player's settings drawn as pairs of on and off marks and changed in place,
// each change saved at once; the play time; the tutorials switch; and a developer mode, switched on by
// the 21st press on one element and never stored, with the developer tools (developer_tools.cpp).
#include <array>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Dropdown;
class Object;
class Slider;
class Text;
}  // namespace engine

namespace game {

class AudioManager;
class MenuTutorial;

// An on/off pair of marks: exactly one shown.
struct ToggleMarks {
  engine::Handle<engine::Object> on, off;
  void Show(bool value) const;
};

class MenuSettings : public engine::Component {
 public:
  static constexpr int kSneakyPresses = 20;  // presses counted before the next one opens developer mode
  static constexpr float kWarpQuitDelay = 3.0f;
  static constexpr int kKeycardSlots = 12;
  static constexpr int kAllAccess = 3;

  // ---- scene fields ----
  engine::Handle<AudioManager> audioManager;
  engine::Handle<MenuTutorial> menuTutorail;  // hides its overlays when the tutorials are switched off
  engine::Handle<engine::Object> Settings, DeveloperSettings, ProgressMenu, AuthenticationMenu;  // pages
  engine::Handle<engine::Object> DEV_CONTENT;  // shown only in developer mode
  ToggleMarks toggle_TouchControl, toggle_DevTools, toggle_DevSectorTools, toggle_DevGunBuilder,
      toggle_Vibrate, toggle_Left_Handed, toggle_Invert_X_Axis, toggle_Invert_Y_Axis, toggle_Music,
      toggle_Audio, toggle_tutorial, toggle_daily_reward, toggle_daily_content, toggle_full_energy;
  ToggleMarks button_masterStageUnlock, button_keycardsUnlock;
  engine::Handle<engine::Text> txt_sensitivity;
  engine::Handle<engine::Slider> slider_sensitivity;
  engine::Handle<engine::Dropdown> qualityDropdown;
  engine::Handle<engine::Text> play_time;
  std::string PushPermissionDialogPrefab;  // the prefab copied by the notification button
  engine::Handle<engine::Object> WarpScreen;

  // ---- kept by the screen ----
  int sneakyDevCount = 0;

  void OnStart() override;
  void OnFrame() override;  // the play time

  void ResetSettings();  // the main page, the others hidden: when the screen closes
  void ResetMenu();      // on start and when developer mode opens
  void SetSettings();    // draws every mark, the sensitivity and the quality
  void SetNotificationMarks();

  // ---- pages ----
  void Button_SetDeveloperSettings();
  void Button_SetProgressMenu();
  void Button_SetAuthMenu();

  // ---- settings ----
  void Toggle_TouchControls();
  void Toggle_Vibrate();
  void Toggle_Left_Handed();
  void Toggle_Invert_X_Axis();
  void Toggle_Invert_Y_Axis();
  void Increase_Sensitivity();
  void Decrease_Sensitivity();
  void Reset_Sensitivity();
  void Toggle_Music();
  void Toggle_Audio();
  void Toggle_Tutorial();
  void Toggle_Daily_Reward_Notification();
  void Toggle_Daily_Content_Notification();
  void Toggle_Full_Energy_Notification();
  void SetQualityDropdown(int index);
  void OnPressOpenPushPermissions();

  // ---- developer mode and its content ----
  void SetSneakyDevMode();
  void Toggle_DevMode();
  void Toggle_DevSectorTools();
  void Toggle_DevGunBuilder();
  void Button_UnlockStages();
  void Button_UnlockKeycards();
  void Button_TopBar();
  void Button_Money();
  void Button_Gold();
  void Button_Shards();
  void Button_Energy();
  void Button_ResetOperations();
  void OnPressTimestampSetBack();
  void showRewardedAd();
  void BonusMoney100(bool completed);  // the rewarded video's reward
  void WarpTo_Quarn_Custom();
  void WarpTo_Telvo_Custom();
  void WarpTo_WipeGame();
  void WarpToQuit();  // delayed: quits the application

  // ---- authentication page ----
  void LinkGooglePlayGames();
  void Ios_RequestAppReview();
  bool isIOSNotificationsEnabled() const { return true; }

  // The sensitivity after one step up or down, within its bounds.
  static float SteppedSensitivity(float value, bool increase);
  // Total play time as hours (however many), minutes and seconds: "25:00:00" after 25 hours.
  static std::string PlayTimeText(float seconds);

 private:
  void Redraw();  // tap sound and every mark
  void CompleteWarp();
  bool started_ = false;
};

}  // namespace game

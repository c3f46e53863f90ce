// The settings screen's pages, marks and settings. Every change is saved at once and redrawn; the
// developer content is in developer_tools.cpp.
#include "game/menus/menu_settings.h"
#include "game/menus/menu_tutorial.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/base/log.h"
#include "engine/render/quality.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/transform.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/global_var.h"
#include "game/economy/top_bar.h"
#include "game/services/audio_manager.h"
#include "game/services/music_manager.h"

namespace game {

namespace {

using engine::Handle;
using engine::Object;

constexpr float kSensitivityShown = 10.0f;  // the text shows the modifier times ten
// A modifier of 1.0 is shown as 10, because the text multiplies it by kSensitivityShown.
constexpr float kSensitivityReset = 1.0f;

// A handle with no object behind it is passed over, so a scene field left unset costs only its own
// mark or page.
void SetActive(const Handle<Object>& o, bool active) {
  if (Object* object = o.Get()) object->SetActive(active);
}

// The tutorial flags that switching the tutorials off sets.
bool GlobalVar::*const kTutorialsOff[] = {&GlobalVar::tut_appStoreReview_attempt2,
                                          &GlobalVar::tut_bonusStage,
                                          &GlobalVar::tut_energyGift,
                                          &GlobalVar::tut_daily_rewards,
                                          &GlobalVar::tut_skin,
                                          &GlobalVar::tut_endurance_secondTime,
                                          &GlobalVar::tut_achievements,
                                          &GlobalVar::tut_appStoreReview_attempt1,
                                          &GlobalVar::tut_gunVariant,
                                          &GlobalVar::tut_endurance,
                                          &GlobalVar::tut_challenges,
                                          &GlobalVar::tut_buyVariant,
                                          &GlobalVar::tut_gauntlet,
                                          &GlobalVar::tut_packages,
                                          &GlobalVar::tut_operations,
                                          &GlobalVar::tut_boost,
                                          &GlobalVar::tut_soldier_bot,
                                          &GlobalVar::tut_first_play,
                                          &GlobalVar::tut_usp_boss1,
                                          &GlobalVar::tut_usp_boss2,
                                          &GlobalVar::tut_usp_gunboss1,
                                          &GlobalVar::tut_first_operations,
                                          &GlobalVar::tut_gunNav,
                                          &GlobalVar::tut_gunUpgradeUnlocked};

}  // namespace

// Both marks are hidden before one is shown, so exactly one is visible whatever state the scene
// left them in. A pair with one unset handle still hides the other.
void ToggleMarks::Show(bool value) const {
  SetActive(on, false);
  SetActive(off, false);
  SetActive(value ? on : off, true);
}

void MenuSettings::OnStart() {
  started_ = true;
  ResetMenu();
}

void MenuSettings::OnFrame() {
  // Read afresh on each frame, since totalPlayTime is a plain value that tells no one when it
  // grows.
  if (engine::Text* text = play_time.Get()) text->text = PlayTimeText(globalVar.totalPlayTime);
}

// Fractions of a second are cut off and zero or negative time reads "00:00:00". For 3725.9 the
// total is 3725: 3725 / 3600 = 1 hour, 62 % 60 = 2 minutes and 3725 % 60 = 5 seconds, giving
// "01:02:05". The width of two is a minimum, so 100 hours prints three digits.
std::string MenuSettings::PlayTimeText(float seconds) {
  // Whole hours however many there are: a long career reads as its full play time, not the hours of a day.
  const int64_t total = seconds > 0.0f ? int64_t(seconds) : 0;
  return fmt::format("{:02}:{:02}:{:02}", total / 3600, (total / 60) % 60, total % 60);
}

// The way back from the other pages: each page button hides the main page and shows its own, and
// this undoes all three.
void MenuSettings::ResetSettings() {
  SetActive(Settings, true);
  SetActive(DeveloperSettings, false);
  SetActive(ProgressMenu, false);
  SetActive(AuthenticationMenu, false);
}

void MenuSettings::ResetMenu() {
  if (TopBar* bar = TopBar::Instance().Get()) bar->Hide();
  ResetSettings();
  // Taken from the flag on each reset, so after developer mode changes this has to run again
  // before its content appears or goes.
  SetActive(DEV_CONTENT, globalVar.isDeveloperMode);
  SetSettings();
}

// Copies the state of globalVar onto the screen and changes no setting. toggle_tutorial is left
// alone here, because Toggle_Tutorial sets those two marks itself.
void MenuSettings::SetSettings() {
  // Redraw and ResetMenu both pass through here, so the tap is heard for a toggle, for a
  // sensitivity step and also when the screen is first drawn.
  if (AudioManager* board = audioManager.Get()) board->Play_sfx_ui_tap();
  // The level comes from the engine and not from globalVar.qualitySetting. It is set without
  // notifying, so drawing the current level does not count as the player choosing one; the slider
  // below follows the same rule.
  if (engine::Dropdown* quality = qualityDropdown.Get())
    quality->SetValueWithoutNotify(engine::Quality::Level());
  toggle_TouchControl.Show(globalVar.touchControls);
  toggle_DevTools.Show(globalVar.isDeveloperMode);
  toggle_DevSectorTools.Show(globalVar.isDev_sectors);
  toggle_DevGunBuilder.Show(globalVar.isDev_gunBuilder);
  toggle_Vibrate.Show(globalVar.isVibrateOn);
  toggle_Left_Handed.Show(globalVar.isLeftHanded);
  toggle_Invert_X_Axis.Show(globalVar.invertXAxis);
  toggle_Invert_Y_Axis.Show(globalVar.invertYAxis);
  toggle_Music.Show(globalVar.isMusicCanBePlayed);
  toggle_Audio.Show(globalVar.isAudioCanBePlayed);
  button_masterStageUnlock.Show(globalVar.isDev_unlockedStages);
  button_keycardsUnlock.Show(globalVar.isDev_unlockedKeycards);
  // A modifier of 2.25 gives 22.5 and is shown as 22. The text and the slider use this same whole
  // number, so they cannot disagree.
  const int shown = int(globalVar.sensitivityModifier * kSensitivityShown);  // truncated toward zero
  if (engine::Text* text = txt_sensitivity.Get()) text->text = std::to_string(shown);
  if (engine::Slider* slider = slider_sensitivity.Get()) slider->SetValueWithoutNotify(float(shown));
  SetNotificationMarks();
}

// Kept apart from the rest so the three notification toggles can redraw their marks without the
// tap sound and the full redraw of SetSettings.
void MenuSettings::SetNotificationMarks() {
  toggle_daily_reward.Show(globalVar.noti_daily_reward);
  toggle_daily_content.Show(globalVar.noti_daily_content);
  toggle_full_energy.Show(globalVar.noti_energy_full);
}

void MenuSettings::Redraw() { SetSettings(); }

// ---- pages ----

void MenuSettings::Button_SetDeveloperSettings() {
  // The page buttons hide just the main page, so they count on being pressed from there: another
  // page still open would stay active beside the new one.
  SetActive(Settings, false);
  SetActive(DeveloperSettings, true);
}

void MenuSettings::Button_SetProgressMenu() {
  SetActive(Settings, false);
  SetActive(ProgressMenu, true);
}

void MenuSettings::Button_SetAuthMenu() {
  SetActive(Settings, false);
  SetActive(AuthenticationMenu, true);
}

// ---- settings ----

namespace {

// For settings that need nothing but their flag changed. Music and audio do not use it, because
// they must also act on the sound before saving.
void Flip(bool& field) {
  field = !field;
  globalVar.SaveGameAll();
}

void StartMenuMusic() {
  if (MusicManager* music = MusicManager::Instance().Get()) music->PlayMusic();
}

void StopMenuMusic() {
  if (MusicManager* music = MusicManager::Instance().Get()) music->StopMusic();
}

}  // namespace

void MenuSettings::Toggle_TouchControls() {
  Flip(globalVar.touchControls);
  Redraw();
}

void MenuSettings::Toggle_Vibrate() {
  Flip(globalVar.isVibrateOn);
  Redraw();
}

void MenuSettings::Toggle_Left_Handed() {
  Flip(globalVar.isLeftHanded);
  Redraw();
}

void MenuSettings::Toggle_Invert_X_Axis() {
  Flip(globalVar.invertXAxis);
  Redraw();
}

void MenuSettings::Toggle_Invert_Y_Axis() {
  Flip(globalVar.invertYAxis);
  Redraw();
}

// The step grows with the value. The band edges use >= on the way up and > on the way down, so a
// step down undoes the step up before it: 5.0 goes up by 0.5 to 5.5, 5.5 comes back by 0.5 to 5.0,
// and from 5.0 the next step down is 0.2, to 4.8.
float MenuSettings::SteppedSensitivity(float v, bool increase) {
  if (increase) {
    const float step = v >= 10.0f ? 1.0f : v >= 5.0f ? 0.5f : v >= 2.0f ? 0.2f : 0.1f;
    // The bound cuts the last step short, so pressing on at the maximum keeps the value there; the
    // minimum below works the same way.
    return std::min(v + step, globalVar.sensitivityModifierMax);
  }
  const float step = v > 10.0f ? 1.0f : v > 5.0f ? 0.5f : v > 2.0f ? 0.2f : 0.1f;
  return std::max(v - step, globalVar.sensitivityModifierMin);
}

void MenuSettings::Increase_Sensitivity() {
  // Works on the stored modifier and not on the shown number, which is ten times larger and has
  // lost its decimals.
  globalVar.sensitivityModifier = SteppedSensitivity(globalVar.sensitivityModifier, true);
  globalVar.SaveGameAll();
  Redraw();
}

void MenuSettings::Decrease_Sensitivity() {
  globalVar.sensitivityModifier = SteppedSensitivity(globalVar.sensitivityModifier, false);
  globalVar.SaveGameAll();
  Redraw();
}

void MenuSettings::Reset_Sensitivity() {
  globalVar.sensitivityModifier = kSensitivityReset;
  globalVar.SaveGameAll();
  Redraw();
}

void MenuSettings::Toggle_Music() {
  // Flipped first, because the next line picks start or stop from the new value.
  globalVar.isMusicCanBePlayed = !globalVar.isMusicCanBePlayed;
  globalVar.isMusicCanBePlayed ? StartMenuMusic() : StopMenuMusic();
  globalVar.SaveGameAll();
  Redraw();
}

// The master switch: the music flag takes the same value, so switching the sound on also switches
// on music that was off before. Toggle_Music does not touch the audio flag in return.
void MenuSettings::Toggle_Audio() {
  const bool on = !globalVar.isAudioCanBePlayed;
  globalVar.isAudioCanBePlayed = on;
  globalVar.isMusicCanBePlayed = on;
  // The listener's volume covers the other sounds as well, which the music manager does not
  // control.
  engine::AudioListener::SetVolume(on ? 1.0f : 0.0f);
  on ? StartMenuMusic() : StopMenuMusic();
  globalVar.SaveGameAll();
  Redraw();
}

// Works one way: a second press sets the same flags again and leaves the off mark showing.
void MenuSettings::Toggle_Tutorial() {
  // The menu tutorial's overlays go with their flags: every guide below is marked as seen. Nothing is
  // saved here, so the tutorials come back unless some later change saves.
  if (MenuTutorial* tutorial = menuTutorail.Get()) tutorial->SetTutorialsOff();
  // The flags are reached through pointers to members, so a new tutorial joins this switch by
  // being added to kTutorialsOff.
  for (bool GlobalVar::*flag : kTutorialsOff) globalVar.*flag = true;
  SetActive(toggle_tutorial.on, false);
  SetActive(toggle_tutorial.off, true);
}

void MenuSettings::Toggle_Daily_Reward_Notification() {
  Flip(globalVar.noti_daily_reward);
  SetNotificationMarks();
}

void MenuSettings::Toggle_Daily_Content_Notification() {
  Flip(globalVar.noti_daily_content);
  SetNotificationMarks();
}

void MenuSettings::Toggle_Full_Energy_Notification() {
  Flip(globalVar.noti_energy_full);
  SetNotificationMarks();
}

// The dropdown's index is used directly as the engine's quality level, so its options must stand
// in the order of the levels. The costly part of a level change is left out.
void MenuSettings::SetQualityDropdown(int index) {
  engine::Quality::SetLevel(index, /*applyExpensiveChanges=*/false);
  globalVar.qualitySetting = index;
  globalVar.SaveGameAll();
}

void MenuSettings::OnPressOpenPushPermissions() {
  // With no prefab name there is nothing to copy, so the press does nothing.
  if (PushPermissionDialogPrefab.empty()) return;
  engine::Spawn(PushPermissionDialogPrefab, GetObject().GetTransform().Position(),
                engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// ---- authentication page ----

void MenuSettings::LinkGooglePlayGames() { engine::Log("Pressed link google"); }

void MenuSettings::Ios_RequestAppReview() { engine::Log("Ios_RequestAppReview"); }

}  // namespace game

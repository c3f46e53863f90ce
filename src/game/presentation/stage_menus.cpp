/*
 * Handles presses on a stage's fail, pause and abort screens and keeps what they show up to date.
 * Restarting, leaving, resuming and skipping are passed on to the stage controller, which is found
 * by label and tested before use. Home on the fail screen goes through the abort prompt, while the
 * pause screen calls the controller directly. Quality and sensitivity are held in globalVar, and a
 * press changes the setting first and redraws afterwards. The developer's gun builder borrows the
 * unsaved part levels, so it has to save, overwrite, rebuild and restore in that order.
 */
#include "game/presentation/stage_menus.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/render/quality.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/global_var.h"
#include "game/guns/gun.h"
#include "game/guns/gun_level.h"
#include "game/guns/gun_spawner.h"
#include "game/guns/touch_move.h"
#include "game/stage/scene_manager.h"

namespace game {

using engine::Ease;
using engine::Tween;
using engine::Vec3;

namespace {
constexpr const char* kMenuShrink = "menuShrink";  // shared with the other stage screens' pop-ins
constexpr float kPopInSeconds = 0.3f;
constexpr float kScreenPopScale = 1.1f, kRetryPopScale = 0.9f;

void SetActive(const engine::Handle<engine::Object>& object, bool active) {
  if (engine::Object* o = object.Get()) o->SetActive(active);
}

// Gives an empty handle when no object carries the label, so callers go through Get() and do
// nothing without a controller.
engine::Handle<sceneManager> FindStageController() {
  engine::Object* found = engine::FindWithLabel("sceneManager");
  return found ? engine::Handle<sceneManager>(found->GetComponent<sceneManager>()) : nullptr;
}

// Kill goes by id, so a new pop-in ends whichever one still runs under kMenuShrink before the
// scale is set. The tween is returned so that a caller can still add to it, as the fail screen
// does with SetRealTime.
Tween PopIn(engine::Object& object, float from) {
  Tween::Kill(kMenuShrink);
  object.GetTransform().SetLocalScale(Vec3(from));
  return Tween::Scale(object.GetTransform(), 1.0f, kPopInSeconds).SetEase(Ease::OutCirc).SetId(kMenuShrink);
}
}  // namespace

// ---- the abort prompt ----

void PromptAbort::OnStart() {
  sceneManager = FindStageController();
  audioSrc = GetComponent<engine::AudioSource>();
}

void PromptAbort::SetPromptAbort() {
  PlayOnce(sfx_tap);
  // Game time: while time stands still at the briefing the prompt waits at its larger size.
  PopIn(GetObject(), kScreenPopScale);
}

void PromptAbort::Button_No() {
  GetObject().SetActive(false);
  PlayOnce(sfx_close);
}

void PromptAbort::Button_Yes() {
  PlayOnce(sfx_tap);
  // Cleared before the controller is called, so the flag already has its value when the stage is
  // left.
  globalVar.MenuReturnToUpgrade = false;
  // FailMenu::returnToMenu switches the prompt on and uses it at once, so the lookup is repeated
  // here in case the start step has not filled the handle.
  if (!sceneManager) sceneManager = FindStageController();
  if (game::sceneManager* sm = sceneManager.Get()) sm->returnToMenu();
  engine::Log("RETURNING TO MENU BOI");
}

void PromptAbort::PlayOnce(const std::shared_ptr<engine::AudioClip>& clip) {
  // The prompt may be asked to sound before its start step has found its source.
  if (!audioSrc) audioSrc = GetComponent<engine::AudioSource>();
  engine::AudioSource* src = audioSrc.Get();
  if (src && clip) src->PlayOneShot(clip);
}

// ---- the fail screen ----

void FailMenu::FindController() { sceneManager = FindStageController(); }

void FailMenu::ShowFail() {
  FindController();
  SetActive(content, true);
  GetObject().SetActive(true);
  // Real time lets the pop-in finish even when the stage's time is slowed or stopped.
  PopIn(GetObject(), kScreenPopScale).SetRealTime();
  if (game::sceneManager* sm = sceneManager.Get()) {
    if (engine::Text* t = txt_Fail.Get()) t->text = sm->string_Fail;
    if (sm->isChallenge) SetActive(icon_Challenge, true);
  }
}

// The screen object itself must be active for the button to show, so only its body is switched
// off. The button grows from 0.9 to full size, where the whole screen shrinks from 1.1.
void FailMenu::ShowRetry() {
  FindController();
  GetObject().SetActive(true);
  SetActive(content, false);
  if (engine::Object* retry = button_RETRY.Get()) PopIn(*retry, kRetryPopScale).SetRealTime();
}

void FailMenu::resetGame() {
  // The latch is set before the controller is called, so a quick second press cannot ask for
  // another reload. Nothing in this class clears it.
  if (hasPressedReset) return;
  hasPressedReset = true;
  if (!sceneManager) FindController();
  if (game::sceneManager* sm = sceneManager.Get()) sm->resetGame();
}

// The prompt is switched on before SetPromptAbort, which expects an active object to sound and
// scale. The stage is left only if the player then confirms.
void FailMenu::returnToMenu() {
  engine::Object* prompt = Prompt_Abort.Get();
  if (!prompt) return;
  prompt->SetActive(true);
  if (PromptAbort* p = prompt->GetComponent<PromptAbort>()) p->SetPromptAbort();
}

// ---- the pause screen ----

namespace {
constexpr int kLowQuality = 0, kMediumQuality = 1, kHighQuality = 2;
constexpr float kResetSensitivity = 1.0f;
constexpr float kSensitivityShownScale = 10.0f;  // 0.7 shows as 7
constexpr float kShownEpsilon = 1e-3f;           // 1.0 stored as 0.9999999 still shows as 10

// The steps of the sensitivity, largest first: at or above `from` (going up) or above it (going down).
struct SensitivityStep {
  float from, step;
};
// The first matching row wins, so the order must stay largest first. The two directions differ
// only at a boundary, which lets presses retrace their path: 5.0 goes up by 0.5 to 5.5 but down by
// 0.2 to 4.8, and from 4.8 one press up returns to 5.0.
constexpr SensitivityStep kSensitivitySteps[] = {{10.0f, 1.0f}, {5.0f, 0.5f}, {2.0f, 0.2f}, {0.0f, 0.1f}};

// One decimal place is all the setting holds; without this, sums of tenths drift and show one less.
float ToTenths(float s) { return std::round(s * kSensitivityShownScale) / kSensitivityShownScale; }

// Gun tools of the developer: how far beyond any upgrade the ultra gun goes.
constexpr float kUltraFactor = 20.0f, kUltraReload = 3.0f;
constexpr int kUltraMagazine = 200;
constexpr int kRapidFireGun = 2;  // fires fast enough already
// The builder rebuilds the gun shortly after removing it, then gives the player's levels back.
constexpr float kRespawnDelay = 0.1f, kRestoreLevelsDelay = 0.2f;
constexpr PartUpgradeTypes kBuilderParts[] = {
    PartUpgradeTypes::BULLET,  PartUpgradeTypes::MAGAZINE,   PartUpgradeTypes::BARREL,
    PartUpgradeTypes::TRIGGER, PartUpgradeTypes::COMPONENTS, PartUpgradeTypes::SHOTNUM,
    PartUpgradeTypes::STOCK,   PartUpgradeTypes::WEIGHT,     PartUpgradeTypes::ACTION};
}  // namespace

float PauseMenu::IncreasedSensitivity(float s) {
  // The smallest step stands in when no row matches, which here means a value below 0.
  float step = kSensitivitySteps[3].step;
  for (const SensitivityStep& row : kSensitivitySteps)
    if (s >= row.from) {
      step = row.step;
      break;
    }
  // Rounding comes before the limit, so the result cannot be rounded past the maximum.
  return std::min(ToTenths(s + step), globalVar.sensitivityModifierMax);
}

float PauseMenu::DecreasedSensitivity(float s) {
  // At exactly 0 no row matches, because the comparison is strict; the smallest step applies and
  // the minimum then limits the result.
  float step = kSensitivitySteps[3].step;
  for (const SensitivityStep& row : kSensitivitySteps)
    if (s > row.from) {
      step = row.step;
      break;
    }
  return std::max(ToTenths(s - step), globalVar.sensitivityModifierMin);
}

// Any level other than low or medium, even one out of range, wraps to low. QualityName likewise
// shows such a level as "HIGH".
int PauseMenu::NextQualityLevel(int level) {
  if (level == kLowQuality) return kMediumQuality;
  if (level == kMediumQuality) return kHighQuality;
  return kLowQuality;
}

const char* PauseMenu::QualityName(int level) {
  if (level == kLowQuality) return "LOW";
  if (level == kMediumQuality) return "MEDIUM";
  return "HIGH";
}

// The lookups come first because ShowSensitivity at the end also passes the setting on to the
// aiming object. The three menu buttons are only ever switched off here, so one that the scene
// leaves off stays off; the developer panels are set either way.
void PauseMenu::OnStart() {
  if (engine::Object* found = engine::FindWithLabel("touchMove"))
    _touchMove = found->GetComponent<touchMove>();
  sm = FindStageController();
  if (engine::Object* found = engine::FindWithLabel("stageGun")) gun = found->GetComponent<Gun>();
  gunSpawner = engine::FindByName("GunSpawner");

  if (const game::sceneManager* s = sm.Get()) {
    if (s->useBonus) SetActive(resetButton, false);
    // Endurance hides both restart and home, whereas a bonus stage hides restart alone.
    if (s->isEndurance) {
      SetActive(resetButton, false);
      SetActive(homeButton, false);
    }
  }
  if (!globalVar.tut_soldier_bot) SetActive(Button_ReturnToMenu, false);
  SetActive(DEV_GUN_BUILDER_CONTENT, globalVar.isDeveloperMode && globalVar.isDev_gunBuilder);
  SetActive(DEV_SKIP_CONTENT, globalVar.isDeveloperMode && globalVar.isDev_canSkip);
  ShowQuality();
  ShowSensitivity();
}

void PauseMenu::pauseGame() {
  if (isTutorialLevel) SetActive(TutorialHideOnPause, false);
}

void PauseMenu::resumeGame() {
  if (isTutorialLevel) SetActive(TutorialHideOnPause, true);
  if (game::sceneManager* s = sm.Get()) s->resumeGame();
}

void PauseMenu::returnToMenu() {
  if (game::sceneManager* s = sm.Get()) s->returnToMenu();
}

void PauseMenu::resetGame() {
  if (game::sceneManager* s = sm.Get()) s->resetGame();
}

void PauseMenu::Button_Quality() {
  // Counts on from the level the engine is using, not from the stored setting, so the name on
  // screen and the next level agree.
  const int next = NextQualityLevel(engine::Quality::Level());
  // Kept in memory only: leaving or restarting the stage saves it with everything else.
  globalVar.qualitySetting = next;
  engine::Quality::SetLevel(next);
  ShowQuality();
}

void PauseMenu::ShowQuality() {
  if (engine::Text* t = txt_quality.Get()) t->text = QualityName(engine::Quality::Level());
}

void PauseMenu::Button_Increase_Sensitivity() {
  globalVar.sensitivityModifier = IncreasedSensitivity(globalVar.sensitivityModifier);
  SaveAndShowSensitivity();
}

void PauseMenu::Button_Decrease_Sensitivity() {
  globalVar.sensitivityModifier = DecreasedSensitivity(globalVar.sensitivityModifier);
  SaveAndShowSensitivity();
}

void PauseMenu::Button_Reset_Sensitivity() {
  globalVar.sensitivityModifier = kResetSensitivity;
  SaveAndShowSensitivity();
}

// Each sensitivity press is written out at once, unlike a quality press. The value must already be
// in globalVar when this is called.
void PauseMenu::SaveAndShowSensitivity() {
  globalVar.SaveGameAll();
  ShowSensitivity();
}

void PauseMenu::ShowSensitivity() {
  // The cast cuts off decimals, hence the small addition. A setting of 5.5 shows as 55, and the
  // slider uses the same tenfold scale.
  const int shown = static_cast<int>(globalVar.sensitivityModifier * kSensitivityShownScale + kShownEpsilon);
  if (engine::Text* t = txt_sensitivity.Get()) t->text = std::to_string(shown);
  // Setting the slider without notifying keeps this redraw from being taken for a drag by the
  // player.
  if (engine::Slider* s = slider_sensitivity.Get()) s->SetValueWithoutNotify(static_cast<float>(shown));
  if (touchMove* aim = _touchMove.Get()) aim->SetSensitivityModifier();
}

void PauseMenu::DEV_showGunBuilder() { SetActive(DEV_gunBuilder, true); }
void PauseMenu::DEV_hideGunBuilder() { SetActive(DEV_gunBuilder, false); }

void PauseMenu::skipLevel() {
  if (game::sceneManager* s = sm.Get()) s->skipLevel();
}

// Changes the statistics of the live gun and leaves the part levels alone. The factors build up
// with repeated presses: two presses multiply power by 400, while the magazine is set to 200 each
// time.
void PauseMenu::ultraGun() {
  if (!gun)
    if (engine::Object* found = engine::FindWithLabel("stageGun")) gun = found->GetComponent<Gun>();
  if (Gun* g = gun.Get()) {
    g->power *= kUltraFactor;
    g->damage *= kUltraFactor;
    g->accuracy /= kUltraFactor;
    if (globalVar.gunNum != kRapidFireGun) g->fireRate /= kUltraFactor;
    g->recoil /= kUltraFactor;
    g->reloadSpeed *= kUltraReload;
    g->magCap = kUltraMagazine;
  }
  if (game::sceneManager* s = sm.Get()) s->resumeGame();
}

void PauseMenu::DevGunSettingV0(int lvl) { DevGunSetting(lvl, 0); }
void PauseMenu::DevGunSettingV1(int lvl) { DevGunSetting(lvl, 1); }
void PauseMenu::DevGunSettingV2(int lvl) { DevGunSetting(lvl, 2); }

// The player's levels are saved before the table is overwritten, since the restore brings back
// what was saved here. The new gun is not built directly but by the two delayed calls at the end.
void PauseMenu::DevGunSetting(int lvl, int variant) {
  GunLevelChanger::SaveGunPartLevels();
  resumeGame();
  if (engine::Object* holder = gunSpawner.Get())
    if (GunSpawner* spawner = holder->GetComponent<GunSpawner>()) spawner->RemoveGun();
  const int gunNum = globalVar.gunNum;
  // The gun number indexes the level lists below, so it must lie within 0 to kPerGun30 - 1 before
  // anything is written.
  if (gunNum < 0 || gunNum >= kPerGun30) {
    engine::LogError("PauseMenu: the current gun {} has no part levels; the gun builder needs a gun 0-9.",
                     gunNum);
    return;
  }
  for (PartUpgradeTypes part : kBuilderParts)
    if (auto* levels = globalVar.partUpgradeLevelsUnsaved.Find(part)) (*levels)[gunNum] = lvl;
  // The variant is kept out of kBuilderParts because it takes its own number instead of the common
  // level.
  if (auto* levels = globalVar.partUpgradeLevelsUnsaved.Find(PartUpgradeTypes::VARIANT))
    (*levels)[gunNum] = variant;
  // The rebuild has to run while the borrowed levels are still in the table. Keep the restore
  // delay the longer of the two, or the gun would be built from the player's own levels.
  Invoke<&PauseMenu::CallSpawnNewGun>("CallSpawnNewGun", kRespawnDelay);
  Invoke<&PauseMenu::CallResetGunPartLevelsToSavedValues>("CallResetGunPartLevelsToSavedValues",
                                                          kRestoreLevelsDelay);
}

void PauseMenu::CallSpawnNewGun() {
  if (engine::Object* holder = gunSpawner.Get())
    if (GunSpawner* spawner = holder->GetComponent<GunSpawner>()) spawner->SpawnNewGun();
}

void PauseMenu::CallResetGunPartLevelsToSavedValues() { GunLevelChanger::ResetGunPartLevelsToSavedValues(); }

}  // namespace game

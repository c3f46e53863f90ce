// The hub's stage and mode starts: the selected stage becomes a scene name, a locked stage or one outside
// the shown sector is refused, a gun below the stage's recommendation is asked first, and the menu is left
// for the stage. Starting neither tests nor spends energy.
#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/core/global_game_manager.h"
#include "game/core/global_var.h"
#include "game/data/stage_orders.h"
#include "game/economy/message_center.h"
#include "game/guns/gun_level.h"
#include "game/menus/menu_manager.h"
#include "game/menus/menu_stages.h"
#include "game/presentation/juice_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/audio_manager.h"

namespace game {

namespace {

constexpr std::string_view kRefusal = "Select an unlocked stage to play!";
constexpr std::string_view kGauntletMark = "gauntlet";
constexpr const char* kPromptShrink = "promptGunTooLowShrink";
constexpr std::string_view kEnduranceScene = "sc_Endurance1";
constexpr std::string_view kArenaScene = "sc_Arena_s1";

void SetActive(const engine::Handle<engine::Object>& o, bool active) {
  if (engine::Object* object = o.Get()) object->SetActive(active);
}

}  // namespace

// Any stage key that contains "gauntlet", at any position and in lower case, drops the gun from
// its scene name, so guns share those scenes. A key "gauntlet2" gives "sc_gauntlet2" whatever the
// gun, while key "s3" of a gun "abc" gives "sc_abc_s3".
std::string menuManager::StageSceneName(std::string_view gunKey, std::string_view stageKey) {
  if (stageKey.find(kGauntletMark) != std::string_view::npos) return "sc_" + std::string(stageKey);
  return "sc_" + std::string(gunKey) + "_" + std::string(stageKey);
}

// Stage, endurance, arena and survival starts all end here. The load is a routine, so the call
// returns before the scene has changed; without a GlobalGameManager it logs and the menu stays as
// it is.
void menuManager::StartLevel(std::string scene) {
  GlobalGameManager* ggm = GlobalGameManager::Instance().Get();
  if (!ggm) {
    engine::LogError(
        "No GlobalGameManager to switch scenes: the menu must be loaded from the boot scene sc_root");
    return;
  }
  StartRoutine(ggm->LoadLevel(std::move(scene)));
}

void menuManager::startGame() {
  // gunNum must already be a valid index of guns, as it is used without a range check.
  const std::string_view gunKey = globalVar.guns[size_t(globalVar.gunNum)];
  const std::string_view stageKey = StageKeyAt(gunKey, globalVar.stageIndex);
  auto* stages = globalVar.stageData.Find(gunKey);
  // An empty key, a gun without stages and a key without a record all end as a null record, so the
  // one test below covers them.
  StageData* sd = stages && !stageKey.empty() ? stages->Find(stageKey) : nullptr;
  if (!sd) {
    engine::LogError(
        "startGame: the selected stage {} of {} is not in the stage table; select a stage on the map",
        globalVar.stageIndex, gunKey);
    return;
  }
  const std::string scene = StageSceneName(gunKey, stageKey);
  GunLevelChecks::SetDummyHealthMultiplier(sd->gunLevelRecommendation);

  const MenuStages* map = menuStages.Get();
  // A missing map counts as a refusal too. The selection can lie outside the shown sector because
  // the index is gun-wide and the player can page to another sector without choosing a stage
  // there.
  if (sd->stageAccess == StageAccess::LOCKED || !map || !map->isStageInCurrentSector(stageKey)) {
    if (MessageCenter* mc = MessageCenter::Instance().Get()) mc->MessageSimple(kRefusal);
    return;
  }

  if (!isStartGameOverride) {
    const int level = GunLevelChecks::GetCurrentGunLevel();
    const int recommended = sd->gunLevelRecommendation;
    // The wider shortfall is tested first, since the plain level < recommended test below would
    // catch it as well and show the milder prompt. A level equal to the recommendation passes
    // both.
    if (level + kDangerGap < recommended) {
      ShowGunLevelPrompt(promptGunDangerTooLow);
      return;
    }
    if (level < recommended) {
      ShowGunLevelPrompt(promptGunWarningTooLow);
      return;
    }
  }

  // Reached only after every refusal and prompt, so a NEW stage keeps its mark when the player
  // backs out of the prompt.
  sd->stageAccess = StageAccess::UNLOCKED;
  SetActive(promptGunWarningTooLow, false);
  SetActive(promptGunDangerTooLow, false);
  if (game::JuiceManager* juice = JuiceManager.Get()) juice->Juice_StartingGame();
  AnalyticsManager::LogLevelStarted(gunKey, scene, globalVar.stageIndex);
  StartRoutine(LoadGame(scene));
}

void menuManager::ShowGunLevelPrompt(engine::Handle<engine::Object> prompt) {
  if (MenuStages* map = menuStages.Get()) map->GetObject().SetActive(false);
  if (AudioManager* board = audioManager.Get()) board->Play_sfx_ui_message();
  // A pop still running from an earlier prompt would go on writing the scale and fight the new
  // one, so it is ended by its id before the scale is set.
  engine::Tween::Kill(kPromptShrink);
  engine::Object* o = prompt.Get();
  if (!o) return;
  // The scale is set before the object is activated, so the prompt never shows at its old size.
  o->GetTransform().SetLocalScale(engine::Vec3(kPromptPopScale));
  o->SetActive(true);
  engine::Tween::Scale(o->GetTransform(), 1.0f, kPromptPopSeconds)
      .SetEase(engine::Ease::OutCirc)
      .SetId(kPromptShrink);
}

// Starts despite a low gun level: the flag skips only the level prompts, while the locked and
// sector checks in startGame still apply.
void menuManager::startGameOverride() {
  isStartGameOverride = true;
  startGame();
}

// Undoes ShowGunLevelPrompt, which hid the map. Both prompts are switched off because the button
// does not know which of them was open.
void menuManager::Button_Close_PromptGunTooLow() {
  if (MenuStages* map = menuStages.Get()) map->GetObject().SetActive(true);
  SetActive(promptGunWarningTooLow, false);
  SetActive(promptGunDangerTooLow, false);
}

// The scene name is taken by value because the routine outlives its caller: a reference to
// startGame's local string would dangle after the wait.
engine::Routine menuManager::LoadGame(std::string stageString) {
  if (MenuStages* map = menuStages.Get()) map->GetObject().SetActive(false);
  co_await engine::WaitSeconds{kLeaveForStageWait};
  StartLevel(std::move(stageString));
}

void menuManager::Button_Play_Endurance() {
  globalVar.isEnduranceMode = true;
  globalVar.gunNumResetForMenu = globalVar.gunNum;
  SetActive(MenuEnduranceButtons1, false);
  SetActive(MenuEnduranceButtons2, false);
  AnalyticsManager::LogUserJourney(AnalyticsManager::JOURNEY_PRESS_PLAY_ENDURANCE_FIRST_TIME);
  globalVar.tut_endurance = true;
  globalVar.lastEndurancePlayedTimestamp = engine::Engine::Get().GetClock().Now();
  StartLevel(std::string(kEnduranceScene));
}

void menuManager::Button_Play_Arena() { StartLevel(std::string(kArenaScene)); }

void menuManager::StartSurvivalMode() {
  StartLevel("sc_" + std::string(globalVar.guns[size_t(globalVar.gunNum)]) + "_WAVES");
}

}  // namespace game

// Saving, loading and erasing the game state.
#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "game/core/global_var.h"
#include "game/core/save_fields.h"
#include "game/core/stage_merge.h"
#include "game/core/time_helpers.h"
#include "game/economy/message_center.h"
#include "game/services/analytics_manager.h"

namespace game {
namespace {

constexpr std::string_view kFileStep = "saveFile";
constexpr std::string_view kNotSavedTitle = "NOT SAVED";
constexpr std::string_view kNotSavedBody =
    "Progress was not saved: the disk is full or the data folder is read-only.";

// The player hears of a failed save once, not at every later attempt, until a save succeeds again.
bool toldOfFailedSave = false;

void TellOfFailedSave() {
  if (toldOfFailedSave) return;
  MessageCenter* centre = MessageCenter::Instance().Get();
  if (!centre) return;  // before the menus stand, the logged error is all there is
  centre->MessageDropdown(std::string(kNotSavedTitle), std::string(kNotSavedBody), MessageType::DEFAULT);
  toldOfFailedSave = true;
}

// Tells the player, marks the error with the failing step and leaves the file as it is.
bool FailLoad(GlobalVar& state, std::string_view step, std::string_view reason) {
  state.customErrorCorruptSaveFileDescription = std::string(step);
  const std::string message = CorruptSaveMessage();
  engine::LogError("{} (step {}: {})", message, step, reason);
  // The player reads the message in the message centre; a boot scene without one only logs it.
  if (MessageCenter* centre = MessageCenter::Instance().Get()) centre->MessageSimple(message);
  AnalyticsManager::CustomError(AnalyticsManager::CUSTOM_ERROR_CORRUPT_SAVE_FILE,
                                state.customErrorCorruptSaveFileDescription);
  return false;
}

// Raises a load step; the last step raised names the place of a failure.
void Step(GlobalVar& state, std::string_view step) {
  state.customErrorCorruptSaveFileDescription = std::string(step);
  state.OnLoadStepComplete.Raise(step);
}

}  // namespace

bool GlobalVar::SaveGameAll() {
  const std::filesystem::path path = SaveFilePath();
  if (path.empty()) {
    engine::LogError("Not saved: the engine has no data folder; set EngineConfig::dataDir");
    return false;
  }
  if (eraseHolds_) {
    engine::Log("Not saved: the game data was erased and stays erased until the game starts again");
    return false;
  }
  // Writing now would replace progress that was never read with what memory holds.
  if (!gameSuccessfullyLoaded && engine::SaveFile::Exists(path)) {
    engine::LogError("Not saved: the save file on disk has not been loaded in this run; call LoadGame first");
    return false;
  }
  lastPlayedTimestamp = LocalNow();
  if (!cacheSaveFile) cacheSaveFile = std::make_unique<engine::SaveFile>(path);
  for (const SaveField& field : SaveFields()) cacheSaveFile->Set(field.key, field.write(*this));
  if (!cacheSaveFile->Store()) {
    TellOfFailedSave();
    return false;
  }
  toldOfFailedSave = false;
  engine::Log("SAVED GAME ALL");
  return true;
}

bool GlobalVar::LoadGame() {
  if (isEraseGameData) EraseGameData();
  const std::filesystem::path path = SaveFilePath();
  cacheSaveFile = std::make_unique<engine::SaveFile>(path);
  if (!loadGame) return true;

  Step(*this, kFileStep);
  if (path.empty()) return FailLoad(*this, kFileStep, "the engine has no data folder");
  engine::SaveFile image(path);
  std::string error;
  if (!engine::SaveFile::Open(path, image, error)) return FailLoad(*this, kFileStep, error);

  for (const SaveField* field : LoadSteps()) {
    Step(*this, field->key);
    const engine::SaveValue* saved = image.Find(field->key);
    if (saved && !field->read(*this, *saved))
      return FailLoad(*this, field->key, "a value the field cannot hold");
  }
  CopyPartUpgradesToUnsavedPUVariable(*this);
  ReconcileGunsOwnedBeforeBuyGunsWithGoldPatch(*this);
  gameSuccessfullyLoaded = true;
  eraseHolds_ = false;
  return true;
}

void GlobalVar::EraseGameData() {
  engine::Log("Erase game data called");
  const std::filesystem::path path = SaveFilePath();
  if (!path.empty() && !engine::SaveFile::Delete(path))
    engine::LogError("The save file {} could not be deleted", path.string());
  engine::StoredPreferences().DeleteAll();
  eraseHolds_ = true;
}

}  // namespace game

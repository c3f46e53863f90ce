#pragma once
// GlobalGameManager: boots the game from the boot scene to the main menu, performs every scene switch
// behind a fade, derives the current stage from each loaded scene's name, and tracks the total play time.
//
//   StartRoutine(GlobalGameManager::Instance()->LoadLevel("sc_usp_s1"));  // from the menu to a stage
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "game/core/generic_singleton.h"

namespace engine {
class AsyncOperation;
class Object;
class Scene;
class Slider;
class Text;
}  // namespace engine

namespace game {

class MenuIAP;
class ScreenTransition;
class ServicesInitialization;
class TopBar;

class GlobalGameManager final : public GenericSingletonPersistent<GlobalGameManager> {
 public:
  static constexpr float kSwitchWait = 1.0f;     // game seconds of fade before a switch loads
  static constexpr float kNextStageWait = 0.5f;  // the same from one stage to the next
  static constexpr float kLoadStepBar = 0.005f;  // bar gained for each key the save load reads
  static constexpr float kLoadDoneBar = 0.1f;    // bar gained by each of the two steps after the load
  static constexpr int kFrameRateTarget = 60;
  static constexpr float kTrackSeconds = 1.0f;  // game seconds between play-time advances

  // ---- set in the boot scene ----
  engine::Handle<ServicesInitialization> servicesInitializer;
  // The store screen made ready with the loaded state; unset, the boot scene's MenuIAP.
  engine::Handle<MenuIAP> menuIAP;
  // The currency bar that refreshes from the loaded state; unset, the boot scene's TopBar.
  engine::Handle<TopBar> topBar;
  engine::Handle<engine::Object> splashTransitionGO;
  engine::Handle<ScreenTransition> splashTransition;      // "Active", "Inactive"
  engine::Handle<ScreenTransition> generalTransition;     // "fadeIn", "fadeOut"
  engine::Handle<ScreenTransition> loadingBarTransition;  // "Active", "Inactive"
  engine::Handle<engine::Text> loadingText;
  engine::Handle<engine::Slider> loadingBar;        // 0 to 1
  engine::Handle<engine::Object> rootLoadingImage;  // optional: shown with the first text

  // ---- state ----
  engine::Event<> OnLoadDataCompleted;               // once per boot, after the save file has been loaded
  engine::Handle<engine::Object> temporaryListener;  // "TempListener": hears until a scene brings its own
  float loadingVal = 0.0f;
  std::vector<std::shared_ptr<engine::AsyncOperation>> scenesLoading;  // every load and unload started
  float totalPlayTimeAtLaunch = 0.0f;
  float sessionPlayTime = 0.0f;
  bool isLoadingFromRoot = true;  // the first load is still pending; its end finishes the boot

  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;

  // The rest of the boot, once the online services have reported; both outcomes boot alike.
  void HandleOnServicesInitialized(bool success);
  // The save load's step handler: moves the bar and names the key being read.
  void UpdateLoadingText(std::string_view newText);
  void SetLoadingBar(float prog);  // limited to 0..1

  // Scene switches: routines for the caller to run on its own object, with the time scale at 1.
  engine::Routine LoadLevel(std::string level);
  engine::Routine ResetCurrent(std::string scene);
  engine::Routine UnloadAndLoadNext(std::string current, std::string next);
  engine::Routine LoadOriginalDummies();
  engine::Routine LoadNewDummies();

  // Follows every started operation to its end, then ends the boot or the switch.
  engine::Routine GetSceneLoadingProgress();
  // Run for every scene the engine reports loaded.
  void OnLevelFinishedLoading(engine::Scene& scene);
  // The pitch modifier and the pitch of every sound back to 1.
  void ResetPitch();
  // Advances the total play time and marks the play-time milestones; repeats every second.
  void TrackTotalPlayTime();

 private:
  void SetText(std::string_view text);
  void InitializeAndLoadGame();
  void LoadGameHelper();
  void LoadMainMenu();
  void LoadFromMainMenu();
  void SetTimeTrackingVariables();
  void TrySendMasterProgressionAnalyticEvent();
  engine::Routine Switch(std::string unload, std::string load, float wait, bool toMenu);
  void BeginLoadOperation(std::shared_ptr<engine::AsyncOperation> op);
  void BootEnding();
  void SwitchEnding();
  void DropTemporaryListener();
};

}  // namespace game

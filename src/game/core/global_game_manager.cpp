/*
 * Runs the boot as a chain of steps and shares one progress routine between the boot and later
 * scene switches. Creation in the boot scene starts the services setup;
 * HandleOnServicesInitialized then loads the save, applies what depends on it and starts loading
 * the menu. Loads and unloads are queued in scenesLoading, which GetSceneLoadingProgress follows
 * to the end before it picks an ending by isLoadingFromRoot. A switch does its fade wait on the
 * caller's object, then hands its operations to the manager.
 */
#include "game/core/global_game_manager.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/render/quality.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/global_var.h"
#include "game/core/scene_names.h"
#include "game/core/screen_transition.h"
#include "game/core/services_initialization.h"
#include "game/economy/store_offers.h"
#include "game/economy/top_bar.h"
#include "game/services/analytics_manager.h"
#include "game/services/music_manager.h"

namespace game {

namespace {

constexpr const char* kTempListenerLabel = "TempListener";
constexpr const char* kOriginalDummies = "sc_usp_DummyTesting_Originals";
constexpr const char* kNewDummies = "sc_usp_DummyTesting_NewParts";
constexpr float kMinuteSeconds = 60.0f;
constexpr int kLastMinuteMilestone = 14;  // one a minute for the first 14 minutes
constexpr float kQuarterSeconds = 900.0f;
constexpr int kLastQuarterMilestone = 40;  // then one every 15 minutes up to 10 hours

// The music manager of the boot scene; a boot scene without one boots in silence, with an error that says
// what to add.
MusicManager* Music() {
  MusicManager* music = MusicManager::Instance().Get();
  if (!music) engine::LogError("GlobalGameManager found no MusicManager; add one to the boot scene.");
  return music;
}

// Does nothing without a transition, so a scene may leave any of them unset. A null `reset` only
// sets the new trigger.
void Trigger(const engine::Handle<ScreenTransition>& transition, const char* reset, const char* set) {
  if (ScreenTransition* t = transition.Get()) {
    if (reset) t->ResetTrigger(reset);
    t->SetTrigger(set);
  }
}

// A scene-set reference, or else the boot scene's instance of that manager.
template <class T>
T* OrInstance(const engine::Handle<T>& reference) {
  return reference ? reference.Get() : T::Instance().Get();
}

}  // namespace

// ---- boot ----

void GlobalGameManager::OnCreate() {
  // Tested before the base step, which would destroy the copy's object. The return also keeps a
  // copy from resetting globalVar and starting a second boot.
  if (Instance()) {
    GetObject().SetActive(false);  // a copy stays in its scene, switched off
    return;
  }
  GenericSingletonPersistent<GlobalGameManager>::OnCreate();
  // The defaults must be in place before the boot below can reach LoadGame, or they would
  // overwrite the loaded values.
  globalVar.SetDefaults();
  const engine::Scene* active = engine::Scenes::Active();
  if (active && active->Name() == kRootScene) {
    if (engine::Object* image = rootLoadingImage.Get()) {
      if (engine::Text* text = loadingText.Get()) text->GetObject().SetActive(true);
      SetText("Initializing...");
      image->SetActive(true);
    }
    Trigger(splashTransition, "Inactive", "Active");
    Trigger(loadingBarTransition, "Inactive", "Active");
    SetLoadingBar(0.0f);
    InitializeAndLoadGame();
  } else {
    Trigger(loadingBarTransition, "Inactive", "Active");
    // isLoadingFromRoot is still true here, so this load also finishes through BootEnding.
    LoadFromMainMenu();
  }
  temporaryListener = engine::Handle<engine::Object>(engine::FindWithLabel(kTempListenerLabel));
}

void GlobalGameManager::OnStart() {
  engine::Scenes::OnLoaded().Subscribe<&GlobalGameManager::OnLevelFinishedLoading>(this);
}

void GlobalGameManager::OnDisable() {
  engine::Scenes::OnLoaded().Unsubscribe<&GlobalGameManager::OnLevelFinishedLoading>(this);
}

void GlobalGameManager::InitializeAndLoadGame() {
  if (engine::Object* image = rootLoadingImage.Get()) image->SetActive(false);
  SetText("Setting frame rate...");
  engine::Screen::SetTargetFrameRate(kFrameRateTarget);
  SetText("Initializing Norvel services...");
  if (ServicesInitialization* services = servicesInitializer.Get())
    services->Setup();
  else
    engine::LogError("GlobalGameManager has no servicesInitializer; set it in the boot scene.");
}

void GlobalGameManager::HandleOnServicesInitialized(bool /*success*/) {
  AnalyticsManager::LogLoadTracking(AnalyticsManager::LOAD_TRACKING_SERVICES_INITIALIZED);
  SetText("Loading save data...");
  // Subscribed just around LoadGame, so steps reported at other times do not move the boot's bar.
  // The same handler value serves to unsubscribe, on the failure path too.
  const LoadStepHandler handler = LoadStepHandler::Of<&GlobalGameManager::UpdateLoadingText>(*this);
  globalVar.OnLoadStepComplete.Subscribe(handler);
  const bool loaded = globalVar.LoadGame();
  globalVar.OnLoadStepComplete.Unsubscribe(handler);
  if (!loaded) return;  // the corrupted-save message is up; the boot stays on the loading screen
  AnalyticsManager::LogUserJourney(AnalyticsManager::JOURNEY_FIRST_POSSIBLE_EVENT);
  LoadGameHelper();
  loadingVal += kLoadDoneBar;
  SetLoadingBar(loadingVal);
  // A boot scene may come without the store or the bar (a developer scene, a test); the boot goes on.
  if (MenuIAP* store = OrInstance(menuIAP)) store->SetIapReady();
  SetText("Updating Top Bar...");
  if (TopBar* bar = OrInstance(topBar)) bar->UpdateAfterLoading();
  LoadMainMenu();
}

void GlobalGameManager::UpdateLoadingText(std::string_view newText) {
  // 100 keys bring the bar to 0.5, and the two later steps of 0.1 to 0.7. With more keys the sum
  // can pass 1; SetLoadingBar limits what is shown, not loadingVal itself.
  loadingVal += kLoadStepBar;
  SetLoadingBar(loadingVal);
  SetText("Loading " + std::string(newText) + "...");
  // Overwritten at each step, so after a load that stops early it holds the last step reported.
  globalVar.customErrorCorruptSaveFileDescription = newText;
}

void GlobalGameManager::SetLoadingBar(float prog) {
  if (engine::Slider* bar = loadingBar.Get()) bar->SetValue(std::clamp(prog, 0.0f, 1.0f));
}

void GlobalGameManager::LoadGameHelper() {
  AnalyticsManager::LogLoadTracking(AnalyticsManager::LOAD_TRACKING_LOAD_GAME_COMPLETE);
  if (engine::Quality::Level() != globalVar.qualitySetting) {
    SetText("Applying quality settings...");
    engine::Quality::SetLevel(globalVar.qualitySetting, /*applyExpensiveChanges=*/true);
  }
  SetText("Setting time tracking...");
  // Must come before TrackTotalPlayTime: with totalPlayTimeAtLaunch still at 0, its first pass
  // would replace the saved total with this session's time alone.
  SetTimeTrackingVariables();
  SetText("Tracking total play time...");
  TrackTotalPlayTime();
  SetText("Setting up notifications...");
  // Listeners run after the save, the quality level and the play time are in place, so they can
  // read globalVar.
  OnLoadDataCompleted.Invoke();
  loadingVal += kLoadDoneBar;
  SetLoadingBar(loadingVal);
}

void GlobalGameManager::LoadMainMenu() {
  AnalyticsManager::LogUserJourney(AnalyticsManager::JOURNEY_LOADING_MAIN_MENU_STARTED);
  SetLoadingBar(0.0f);
  SetText("Loading main menu...");
  BeginLoadOperation(engine::Scenes::LoadAsync(kMenuScene));
}

void GlobalGameManager::LoadFromMainMenu() { BeginLoadOperation(engine::Scenes::LoadAsync(kRootScene)); }

void GlobalGameManager::BeginLoadOperation(std::shared_ptr<engine::AsyncOperation> op) {
  scenesLoading.push_back(std::move(op));
  StartRoutine(GetSceneLoadingProgress());
}

void GlobalGameManager::BootEnding() {
  AnalyticsManager::LogLoadTracking(AnalyticsManager::LOAD_TRACKING_MAIN_MENU_LOADED);
  // From here on, GetSceneLoadingProgress ends in SwitchEnding instead.
  isLoadingFromRoot = false;
  Trigger(splashTransition, "Active", "Inactive");
  Trigger(loadingBarTransition, "Active", "Inactive");
  // Set before the music starts, so with audio turned off in globalVar its first moment is not
  // heard.
  engine::AudioListener::SetVolume(globalVar.isAudioCanBePlayed ? 1.0f : 0.0f);
  if (MusicManager* music = Music()) music->PlayMusic();
  if (engine::Text* text = loadingText.Get()) text->GetObject().SetActive(false);
}

void GlobalGameManager::SetText(std::string_view text) {
  if (engine::Text* label = loadingText.Get()) label->text = text;
}

// ---- play time ----

void GlobalGameManager::SetTimeTrackingVariables() { totalPlayTimeAtLaunch = globalVar.totalPlayTime; }

void GlobalGameManager::TrackTotalPlayTime() {
  const float t = engine::Time::Now();
  if (t > sessionPlayTime) {
    // Recomputed from the launch value, not added to the running total, so an extra call counts
    // nothing twice: 300 saved and a clock at 20 give 320.
    globalVar.totalPlayTime = t + totalPlayTimeAtLaunch;
    sessionPlayTime = t;
  }
  TrySendMasterProgressionAnalyticEvent();
  Invoke<&GlobalGameManager::TrackTotalPlayTime>("TrackTotalPlayTime", kTrackSeconds);
}

void GlobalGameManager::TrySendMasterProgressionAnalyticEvent() {
  int32_t& first = globalVar.masterProgressionEventCounterFirst15;
  // The counter is the next minute due, and one call logs at most one step. At 130 seconds with
  // the counter at 1, this call and the next log minutes 1 and 2; the third waits until the total
  // passes 180. After minute 14 the counter rests at 15.
  if (globalVar.totalPlayTime > kMinuteSeconds * first && first <= kLastMinuteMilestone) {
    AnalyticsManager::LogMasterProgression();
    ++first;
  }
  int32_t& after = globalVar.masterProgressionEventCounterAfter15;
  // Counts apart from the minutes, so both may log in one call. With a counter of 1 the first
  // event comes once the total passes 900 seconds, the next past 1800.
  if (globalVar.totalPlayTime > kQuarterSeconds * after && after <= kLastQuarterMilestone) {
    AnalyticsManager::LogMasterProgression();
    ++after;
  }
}

// ---- scene switches ----

engine::Routine GlobalGameManager::LoadLevel(std::string level) {
  // Hands back Switch's own routine. The names are passed by value because that routine still
  // needs them after its wait, when the caller's strings may be gone.
  return Switch(std::string(kMenuScene), std::move(level), kSwitchWait, false);
}

engine::Routine GlobalGameManager::ResetCurrent(std::string scene) {
  return Switch(scene, scene, kSwitchWait, false);
}

engine::Routine GlobalGameManager::UnloadAndLoadNext(std::string current, std::string next) {
  // Compared before `next` is moved into the call. It selects both the longer wait and the return
  // to the normal music.
  const bool toMenu = next == kMenuScene;
  return Switch(std::move(current), std::move(next), toMenu ? kSwitchWait : kNextStageWait, toMenu);
}

engine::Routine GlobalGameManager::LoadOriginalDummies() {
  return Switch(std::string(kMenuScene), kOriginalDummies, kSwitchWait, false);
}

engine::Routine GlobalGameManager::LoadNewDummies() {
  return Switch(std::string(kMenuScene), kNewDummies, kSwitchWait, false);
}

// The routine runs on the caller's object, so it reaches the manager through a handle after its wait.
engine::Routine GlobalGameManager::Switch(std::string unload, std::string load, float wait, bool toMenu) {
  const engine::Handle<GlobalGameManager> self(this);
  if (engine::Object* splash = splashTransitionGO.Get()) splash->SetActive(false);
  Trigger(generalTransition, nullptr, "fadeIn");
  // Counts game time, so a time scale of 0 would hold the switch here. The manager may be
  // destroyed meanwhile; past this line use `manager`, not members directly.
  co_await engine::WaitSeconds{wait};
  GlobalGameManager* manager = self.Get();
  if (!manager) {
    engine::LogError("The scene switch to \"{}\" lost its GlobalGameManager; keep one in the boot scene.",
                     load);
    co_return;
  }
  if (toMenu) {
    if (MusicManager* music = Music()) {
      music->StopBossMusic();
      music->PlayMusic();
    }
  }
  // The unload is requested first. ResetCurrent passes one name for both, and the other order
  // could leave two scenes of that name to choose from.
  manager->scenesLoading.push_back(engine::Scenes::UnloadAsync(unload));
  manager->scenesLoading.push_back(engine::Scenes::LoadAsync(load));
  // Started on the manager, because the caller's object may go with the scene being unloaded and
  // take its routines along.
  manager->StartRoutine(manager->GetSceneLoadingProgress());
}

engine::Routine GlobalGameManager::GetSceneLoadingProgress() {
  // The size is read again on each pass, so operations added during a wait are followed too. The
  // list is not emptied; entries already done pass without waiting.
  for (size_t i = 0; i < scenesLoading.size(); ++i) {
    // A copy of the pointer, not a reference: a push_back during the wait below can move the
    // vector's storage.
    const std::shared_ptr<engine::AsyncOperation> op = scenesLoading[i];
    op->SetAllowActivation(true);
    while (!op->IsDone()) {
      // Replaces the sum built up during the save load. Each operation shows its own progress, so
      // the bar can fall back when the next one begins.
      loadingVal = op->Progress();
      SetLoadingBar(loadingVal);
      co_await engine::NextFrame{};
    }
  }
  AnalyticsManager::LogUserJourney(AnalyticsManager::JOURNEY_GGM_LOADING_MAIN_MENU_COMPLETED);
  if (isLoadingFromRoot)
    BootEnding();
  else
    SwitchEnding();
  DropTemporaryListener();
}

void GlobalGameManager::SwitchEnding() {
  if (engine::Object* splash = splashTransitionGO.Get()) splash->SetActive(false);
  Trigger(loadingBarTransition, "Active", "Inactive");
  Trigger(generalTransition, nullptr, "fadeOut");
}

void GlobalGameManager::DropTemporaryListener() {
  engine::Object* listener = temporaryListener.Get();
  // With a count of 1 the temporary listener may be the only one, and switching it off would leave
  // the game silent.
  if (listener && engine::AudioListener::ActiveCount() > 1) listener->SetActive(false);
}

void GlobalGameManager::OnLevelFinishedLoading(engine::Scene& scene) {
  // The boot scene is not made active when it loads, so the stage below is read from whichever
  // scene is active already.
  if (scene.Name() != kRootScene) engine::Scenes::SetActive(scene);
  const engine::Scene* active = engine::Scenes::Active();
  if (active && active->Name() != kRootScene) {
    // A name that yields no index leaves stageIndex at its earlier value.
    if (const std::optional<int> index = StageIndexFromSceneName(active->Name()))
      globalVar.stageIndex = *index;
  }
  ResetPitch();
}

void GlobalGameManager::ResetPitch() {
  // The modifier lives in globalVar and outlasts a scene, so without this a changed pitch would
  // carry over into the next one.
  globalVar.defaultPitchModifier = 1.0f;
  for (engine::AudioSource* source : engine::FindAllOfType<engine::AudioSource>()) source->pitch = 1.0f;
}

}  // namespace game

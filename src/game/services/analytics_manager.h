#pragma once
// AnalyticsManager: the game's analytics vocabulary. The game marks its events at fixed points through these
// operations; no analytics service is connected, so each one returns at once, changes nothing and never
// fails, and callers neither wait for it nor test a result.
#include <string>
#include <string_view>

namespace game {

class AnalyticsManager {
 public:
  AnalyticsManager() = delete;

  // ---- steps of the player's journey, for LogUserJourney ----
  static constexpr std::string_view JOURNEY_FIRST_POSSIBLE_EVENT = "firstPossibleEvent";
  static constexpr std::string_view JOURNEY_LOADING_MAIN_MENU_STARTED = "loadingMainMenuStarted";
  static constexpr std::string_view JOURNEY_LOADING_MAIN_MENU_FAST_EVENT = "MainMenuLoadedFastEvent";
  static constexpr std::string_view JOURNEY_ENTER_MAIN = "enterMain";
  static constexpr std::string_view JOURNEY_MENU_USP_LOADED = "menuUSPLoaded";
  static constexpr std::string_view JOURNEY_GGM_LOADING_MAIN_MENU_COMPLETED = "loadingMainMenuCompleted";
  static constexpr std::string_view JOURNEY_PRESS_MISSIONS = "pressMissions";
  static constexpr std::string_view JOURNEY_PRESS_PLAY = "pressPlay";
  static constexpr std::string_view JOURNEY_JONES_WELCOME_TO_TRAINING = "pressJonesWelcomeToTraining";
  static constexpr std::string_view JOURNEY_PRESS_SHOOT = "pressShoot";
  static constexpr std::string_view JOURNEY_PRESS_RELOAD = "pressReload";
  static constexpr std::string_view JOURNEY_PRESS_ADS = "pressADS";
  static constexpr std::string_view JOURNEY_JONES_TRAINING_COMPLETE = "pressJonesTrainingComplete";
  static constexpr std::string_view JOURNEY_JONES_MEET_SOLDIERBOT = "jonesMeetSoldierBot";
  static constexpr std::string_view JOURNEY_KILL_1_SOLDIERBOT = "kill1SoldierBot";
  static constexpr std::string_view JOURNEY_KILL_2_SOLDIERBOT = "kill2SoldierBot";
  static constexpr std::string_view JOURNEY_KILL_3_SOLDIERBOT = "kill3SoldierBot";
  static constexpr std::string_view JOURNEY_KILL_4_SOLDIERBOT = "kill4SoldierBot";
  static constexpr std::string_view JOURNEY_JONES_HEADSHOT_EXPLAINED = "jonesHeadshotExplained";
  static constexpr std::string_view JOURNEY_KILL_5_SOLDIERBOT = "kill5SoldierBot";
  static constexpr std::string_view JOURNEY_KILL_6_SOLDIERBOT = "kill6SoldierBot";
  static constexpr std::string_view JOURNEY_JONES_MOVERS_EXPLAINED = "jonesMoversExplained";
  static constexpr std::string_view JOURNEY_KILL_7_SOLDIERBOT = "kill7SoldierBot";
  static constexpr std::string_view JOURNEY_KILL_8_SOLDIERBOT = "kill8SoldierBot";
  static constexpr std::string_view JOURNEY_KILL_9_SOLDIERBOT = "kill9SoldierBot";
  static constexpr std::string_view JOURNEY_JONES_RUNAWAY = "jonesRunaway";
  static constexpr std::string_view JOURNEY_JONES_START_FACTORY = "jonesStartFactory";
  static constexpr std::string_view JOURNEY_JONES_STOP_THE_CORRUPTION = "jonesStopTheCorruption";
  static constexpr std::string_view JOURNEY_JONES_HELICOPTER_START = "jonesHelicopterStart";
  static constexpr std::string_view JOURNEY_JONES_USE_BOOST = "jonesUseBoost";
  static constexpr std::string_view JOURNEY_JONES_WHATS_THAT_NOISE = "jonesWhatsThatNoise";
  static constexpr std::string_view JOURNEY_JONES_SURVIVED_CRASH = "jonesSurvivedCrash";
  static constexpr std::string_view JOURNEY_PRESS_UPGRADE_YOUR_GUN = "pressUpgradeYourGun";
  static constexpr std::string_view JOURNEY_PRESS_INCREASE_POWER = "pressIncreasePower";
  static constexpr std::string_view JOURNEY_PRESS_UPGRADE_COMPONENTS = "pressUpgradeComponents";
  static constexpr std::string_view JOURNEY_FIRST_BOSS_FIRST_SECTION = "firstBossFirstSection";
  static constexpr std::string_view JOURNEY_FIRST_BOSS_SECOND_SECTION = "firstBossSecondSection";
  static constexpr std::string_view JOURNEY_SECOND_BOSS_HALFWAY = "secondBossHalfway";
  static constexpr std::string_view JOURNEY_FIRST_M590_BOSS_HALFWAY = "m590FirstBossHalfway";
  static constexpr std::string_view JOURNEY_SECOND_M590_BOSS_HALFWAY = "m590SecondBossHalfway";
  static constexpr std::string_view JOURNEY_PRESS_PLAY_ENDURANCE_FIRST_TIME = "pressPlayEnduranceFirstTime";
  static constexpr std::string_view JOURNEY_PRESS_VARIANT_TUTORIAL = "pressVariantTutorial";
  static constexpr std::string_view JOURNEY_PRESS_PLAY_CHALLENGE_FIRST_TIME = "pressPlayChallengeFirstTime";
  static constexpr std::string_view JOURNEY_REACH_ZERO_ENERGY = "reachZeroEnergy";
  static constexpr std::string_view JOURNEY_COLLECT_FREE_10_ENERGY = "collectFree10Energy";

  // ---- loading milestones of the boot, for LogLoadTracking ----
  static constexpr std::string_view LOAD_TRACKING_SERVICES_INITIALIZED = "servicesInitialized";
  static constexpr std::string_view LOAD_TRACKING_LOAD_GAME_COMPLETE = "loadGameComplete";
  static constexpr std::string_view LOAD_TRACKING_MAIN_MENU_LOADED = "mainMenuLoaded";
  static constexpr std::string_view LOAD_TRACKING_MAIN_MENU_ENTERED = "mainMenuEntered";

  // ---- others ----
  static constexpr std::string_view CUSTOM_ERROR_CORRUPT_SAVE_FILE =
      "corruptSaveFile";  // CustomError's title
  static constexpr std::string_view REDUCED_GRAPHICS_QUALITY = "reducedGraphicsQuality";

  // ---- the stage being played, written by the stage controller and its scripts ----
  static inline std::string level_name;           // the stage scene's name
  static inline std::string index;                // gun key + "_" + stage index
  static inline std::string stageFailureSection;  // "section_" + n as a guided stage advances; else empty

  // ---- marks; none has an effect ----
  static void LogUserJourney(std::string_view /*eventStep*/) {}
  static void LogLoadTracking(std::string_view /*eventStep*/) {}
  static void LogLevelStarted(std::string_view /*gunName*/, std::string_view /*stageName*/,
                              int /*stageIndex*/) {}
  static void LogLevelFailure(std::string_view /*gunName*/, int /*stageIndex*/) {}
  static void LogLevelAttemptCount() {}
  static void LogMasterProgression() {}
  static void LogGenericCustomEvent(std::string_view /*_actionName*/) {}
  static void CustomError(std::string_view /*errorTitle*/, std::string_view /*errorDescription*/) {}

  // ---- the one-time register, for events that a service should hear once per player ----

  // True while `eventId` is neither in globalVar.analyticOneTimeEvents nor stored as 1 in the preferences.
  static bool isFirstTimeAnalyticEventSent(std::string_view eventId);
  // Records `eventId` as sent in both places; the preferences reach storage at once.
  static void SetAnalyticEventSent(std::string_view eventId);
};

}  // namespace game

#pragma once
// globalVar: the one store of the game's mutable state and the player's settings. Every part of the game
// reads and writes its fields in place; a change becomes durable only through SaveGameAll. The fields
// that the save file holds are listed, with their keys, in save_fields.cpp.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/math.h"
#include "engine/storage/save_file.h"
#include "game/core/load_step_event.h"
#include "game/core/ordered_map.h"
#include "game/data/enumerations.h"
#include "game/data/gun_keys.h"
#include "game/data/records.h"

namespace game {

inline constexpr int kPerGun12 = 12;            // per-gun arrays with two spare entries
inline constexpr int kPerGun13 = 13;            // the stage map's next-stage table
inline constexpr int kPerGun20 = 20;            // per-gun skin arrays, and the challenge table
inline constexpr int kPerGun30 = 30;            // part levels by gun number
inline constexpr int kSkinSlots = 20;           // skins of one slot
inline constexpr int kStageAttemptSlots = 100;  // stage positions counted per gun
inline constexpr int kSkinnedGuns = 7;          // guns 0-6 have skins

using StageTable = OrderedMap<std::string, OrderedMap<std::string, StageData>>;
using PartLevels = OrderedMap<PartUpgradeTypes, std::array<int32_t, kPerGun30>>;
using SkinStates = OrderedMap<std::string, std::array<SkinStateType, kSkinSlots>>;

// The fixed gun tables; nothing changes them.
struct GunTables {
  static constexpr std::array<std::string_view, kGunCount> guns = kGunKeys;
  static constexpr std::array<std::string_view, kGunCount> gunNames = {
      "USP 9MM", "MOSSBERG", "MICRO UZI", "HUNTER", "GLOCK 17", "M4A1", "CX9", "M14", "MP5", "PEACEMAKER"};
  static constexpr std::array<std::string_view, kGunCount> calibres = {
      ".40 S&W",   "12 GAUGE",       "9mm Parabellum", ".308 Win",       "9mm Parabellum",
      "5.56 NATO", "9mm Parabellum", "7.62 NATO",      "9mm Parabellum", ".45 Colt"};
  static constexpr std::array<int32_t, kPerGun12> bonusStageCount = {4, 4, 4, 4, 4, 4, 4, 0, 0, 0, 0, 0};
  static constexpr int GunListTotal = 7;  // guns 0-6 are offered by the gun list
};

struct GlobalVar : GunTables {
  // Every field at its default but the clock stamps, which SetDefaults fills.
  GlobalVar();

  // ---- housekeeping ----
  LoadStepEvent OnLoadStepComplete;  // raised by the load before the file and before each key
  bool loadGame = true;              // false: the load reads nothing
  bool isEraseGameData = false;      // true: the load first erases the save file and preferences
  std::unique_ptr<engine::SaveFile> cacheSaveFile;    // the image saving writes into
  bool gameSuccessfullyLoaded = false;                // the last load read the file to its end
  std::string customErrorCorruptSaveFileDescription;  // the load step the boot was told of last

  // ---- settings ----
  bool touchControls = true;  // not saved
  bool isAudioCanBePlayed = true;
  bool isMusicCanBePlayed = true;
  bool isLeftHanded = false;
  bool invertXAxis = false;
  bool invertYAxis = false;
  float sensitivityModifier = 0.7f;
  float sensitivityModifierMax = 30.0f;  // not saved
  float sensitivityModifierMin = 0.1f;   // not saved
  bool isVibrateOn = false;
  int32_t qualitySetting = 1;
  bool noti_daily_reward = true;
  bool noti_daily_content = true;
  bool noti_energy_full = true;
  std::string crosshairType = "circledot";                       // not saved
  std::array<uint8_t, 4> crosshairColor = {255, 255, 255, 255};  // not saved

  // ---- developer switches (none saved) ----
  bool isDeveloperMode = false;
  bool isDev_sectors = false;
  bool isDev_gunBuilder = true;
  bool isDev_canSkip = true;
  bool isDev_unlockedStages = false;
  bool isDev_unlockedKeycards = false;
  bool isAnalyticsActive = true;
  GunUpgradeCheck gunUpgradeCheck = GunUpgradeCheck::Do_Nothing;

  // ---- engine-wide values (none saved) ----
  float defaultFixedDeltaTime = 0.02f;
  float fixedDeltaTimeForceMultiplier = 1.0f;
  float defaultPitchModifier = 1.0f;
  int32_t averageFPS = 60;

  // ---- currencies, meters, stamps, counters ----
  int32_t money = 200;
  int32_t gold = 0;
  int32_t shards = 0;
  int32_t token = 0;
  int32_t money_cumulative = 0;
  int32_t gold_cumulative = 0;
  int32_t shards_cumulative = 0;
  int32_t energy = 10;
  int32_t ENERGY_MAX = 10;
  int32_t energyIncreaseDelaySeconds = 300;  // not saved
  engine::DateTime energyIncreaseTimestamp;  // now
  float boost_time_remaining = 30.0f;
  float BOOST_MAX_TIME = 30.0f;
  engine::DateTime boostIncreaseTimestamp;  // now
  float bonusProgress = 0.0f;
  engine::DateTime energyForAdTimestamp;    // yesterday
  engine::DateTime energyForCashTimestamp;  // yesterday
  engine::DateTime freeShardTimestamp;      // yesterday
  engine::DateTime freeMoneyTimestamp;      // yesterday
  engine::DateTime freeGoldTimestamp;       // yesterday
  bool isMoneyCollected_Instagram = false;
  bool isMoneyCollected_Quillane = false;
  bool isMoneyCollected_Dravik = false;
  bool isExpansionPack_Commando = true;
  float totalPlayTime = 0.0f;
  engine::DateTime lastPlayedTimestamp;   // zero; every save sets it
  engine::DateTime firstLoginTimestamp;   // now
  engine::DateTime lastAdShownTimestamp;  // zero
  int32_t rewardedAdsViewed = 0;
  int32_t rewardedAdsOffered = 0;
  int32_t proTipIndex = 0;
  int32_t masterProgressionEventCounterFirst15 = 1;
  int32_t masterProgressionEventCounterAfter15 = 1;
  std::vector<std::string> analyticOneTimeEvents;
  bool isDailyRewardsActive = true;

  // ---- guns, stages, part levels, skins ----
  int32_t gunNum = 0;
  int32_t stageIndex = 1;
  int32_t bonusStageIndex = 3;
  std::array<int32_t, kPerGun13> optimalNextStageIndex{};
  int32_t starTotal = 0;
  int32_t repeatLevelAttempts = 0;
  std::string lastPlayedLevel;
  OrderedMap<std::string, std::array<int32_t, kStageAttemptSlots>> analyticsStageAttemptCount;
  std::array<int32_t, kPerGun12> gunsOwned{};
  std::array<int32_t, kPerGun12> keycards{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};  // saved, not read back
  PartLevels partUpgradeLevels;
  PartLevels partUpgradeLevelsUnsaved;  // not saved; a copy of partUpgradeLevels after the load
  std::array<int32_t, kPerGun20> skinUpperIndexes{};
  std::array<int32_t, kPerGun20> skinLowerIndexes{};
  std::array<bool, kPerGun20> isSkinUpperColor{};
  std::array<int32_t, kPerGun20> skinUpperColorIndex{};
  std::array<bool, kPerGun20> isSkinLowerColor{};
  std::array<int32_t, kPerGun20> skinLowerColorIndex{};
  int32_t skinGlovesIndex = 0;
  int32_t skinClothesIndex = 0;
  bool isSkinGlovesColor = false;
  int32_t skinGlovesColorIndex = 0;
  bool isSkinClothesColor = false;
  int32_t skinClothesColorIndex = 0;
  SkinStates skinsUpper;
  SkinStates skinsLower;
  SkinStates skinsUniform;

  // ---- tutorial flags ----
  bool tut_soldier_bot = false;
  bool tut_first_play = false;
  bool tut_usp_boss1 = false;
  bool tut_usp_boss2 = false;
  bool tut_usp_gunboss1 = false;
  bool tut_first_operations = false;
  bool tut_gunNav = false;
  bool tut_gunUpgradeUnlocked = false;
  bool tut_gunVariant = false;
  bool tut_endurance = false;
  bool tut_challenges = false;
  bool tut_buyVariant = false;
  bool tut_gauntlet = false;
  bool tut_packages = false;
  bool tut_operations = false;
  bool tut_boost = false;
  bool tut_bonusStage = false;
  bool tut_energyGift = false;
  bool tut_daily_rewards = false;
  bool tut_skin = false;
  bool tut_endurance_secondTime = false;
  bool tut_achievements = false;
  bool tut_appStoreReview_attempt1 = false;
  bool tut_appStoreReview_attempt2 = false;

  // ---- menu hand-offs (none saved) ----
  bool isShowSplash = true;
  bool isTopBarClosing = false;
  bool isFirstStageInNewSession = true;
  engine::Vec3 menuCamLastPosition{0.0f, 0.0f, 0.0f};
  bool MenuReturnToUpgrade = false;
  int32_t NewGunNum = 0;
  int32_t NewKeycardNum = 1;
  bool isNewGunUnlockedFromBoss = false;
  bool isNewKeycardUnlockedFromBoss = false;

  // ---- special modes ----
  int32_t gunNumResetForMenu = 0;  // not saved
  bool isEnduranceMode = false;    // not saved
  bool isEnduranceFirstPlay = true;
  engine::DateTime lastEndurancePlayedTimestamp;  // yesterday
  bool isEnduranceCurrentlyAvailable = false;     // not saved
  bool isChallengeMode = false;                   // not saved
  bool isChallengePlayedBefore = true;
  int32_t lastChallengeIndex = 0;
  engine::DateTime lastChallengePlayedTimestamp;  // now
  std::array<int32_t, kPerGun20> challengeStageStatus{};
  bool isArenaMode = false;                   // not saved
  int32_t arenaGunNum = 0;                    // not saved
  std::array<int32_t, 7> arenaBoss1Beaten{};  // not saved
  bool isGauntletCheckpoint_ALPHA = false;    // not saved
  bool isGauntletCheckpoint_BRAVO = false;    // not saved
  bool isGauntletCompleted_ALPHA = false;
  bool isGauntletCompleted_BRAVO = false;
  bool isAllDailiesCollected = false;

  // ---- saved content tables ----
  OrderedMap<std::string, std::array<bool, kPerGun30>> sectorIsVisited;
  OrderedMap<std::string, std::vector<int32_t>> sectorMasteryReward;  // guns 0-6, one entry per sector
  StageTable stageData;
  OrderedMap<int32_t, OperationDataType> operationsDictionary;
  OrderedMap<int32_t, AchievementDataType> achievementsDictionary;

  // Every field back at its default; the stamps that default to now and yesterday read the engine's clock.
  // The boot calls it once before the load.
  void SetDefaults();

  // Writes every saved field to the save file. It refuses, with a logged error, to replace a save file
  // that this run has not loaded, and after EraseGameData until the next start. False when nothing was
  // stored.
  bool SaveGameAll();
  // Reads the save file over the defaults, merging its tables with them. False when the file is damaged:
  // the corrupted-save message is logged and shown by the message centre, the failing step is left in
  // customErrorCorruptSaveFileDescription, and the file is left as it is.
  bool LoadGame();
  // Drops the display quality to the lowest level when the average frame rate is 48 or less. Nothing is
  // saved here; the level reaches the save file with the next save. The tutorial calls it at its checks.
  static void AdjustQualityIfFPSUnder48();
  // Deletes the save file and the stored preferences. The state in memory stays, but nothing saves it
  // until the game starts again, so the erase holds.
  void EraseGameData();

  // The save file's place: "SaveFile.sgf" in the engine's data folder.
  static std::filesystem::path SaveFilePath();

 private:
  bool eraseHolds_ = false;  // EraseGameData ran this run: saving would bring the data back
};

// The store. It lives as long as the process.
extern GlobalVar globalVar;

// The setting that names where the player sends a damaged save file, and its value when unset.
inline constexpr std::string_view kSupportAddressSetting = "POLVAR_SUPPORT_ADDRESS";
inline constexpr std::string_view kDefaultSupportAddress = "support@polvar.game";
// The text shown when the save file cannot be read.
std::string CorruptSaveMessage();

}  // namespace game

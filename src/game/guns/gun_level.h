#pragma once
// The arithmetic of a gun's level: the level and variant stars from the part levels, the enemy health
// factor of the coming stage, the upgrade screen's recommended part, and a saved loadout to restore.
namespace game {

// Gun level, variant level and the enemy health factor of the coming stage.
struct GunLevelChecks {
  static constexpr int VARIANT_ONE_LEVEL_BONUS = 4;  // levels that variant 1 adds
  static constexpr int VARIANT_TWO_LEVEL_BONUS = 9;  // levels that variant 2 adds
  static inline float dummyHealthMultiplier = 1.0f;  // enemy health factor; kept from stage to stage

  // 1 + the nine part levels + the variant's bonus, for the current gun.
  static int GetCurrentGunLevel();
  // The same for the given gun number.
  static int GetSpecificGunLevel(int gunNum);
  // 1 to 3 stars for the current gun's variant 0 to 2.
  static int GetCurrentGunVariantLevel();
  // 1 to 3 stars for the given gun's variant; any other stored value shows 1.
  static int GetGunVariantLevel(int gunNum);
  // The divisor of the recommendation ratio: the part levels + 5 at variants 0 and 1, + 1 at variant 2.
  static int GetCurrentGunLevelForRecommendedUpgrades(int currentGunLevel);
  // Sets dummyHealthMultiplier from how far the current gun lies below the stage's recommended level.
  static void SetDummyHealthMultiplier(int stageGunLevelRecommendation);
  // True when the coming stage's enemies are more than 1.4 times as strong.
  static bool IsGunLevelCriticallyLow();
};

// Which part button of the upgrade screen is marked as recommended.
struct GunPartUpgradeRecommendations {
  static inline bool isAPartCurrentlyRecommended = false;   // a button was recommended since the reset
  static inline int currentlyRecommendedPartPriority = 10;  // best priority recommended since the reset

  // Judges button `category` (0-4) at `currentPartLevel`; updates the two statics when it recommends.
  static bool GetIsPartUpgradeRecommended(int category, int currentPartLevel, int currentGunLevel);
  // The threshold test alone: partLevel / gunLevel below the priority's threshold.
  static bool isPartRecommended(int priority, int gunLevel, int partLevel);
};

// Keeps one copy of the current gun's ten working levels, for a temporary loadout.
struct GunLevelChanger {
  static inline int BULLETLvlTemp = 0, MAGAZINELvlTemp = 0, BARRELLvlTemp = 0, TRIGGERLvlTemp = 0,
                    COMPONENTSLvlTemp = 0, SHOTNUMLvlTemp = 0, STOCKLvlTemp = 0, WEIGHTLvlTemp = 0,
                    ACTIONLvlTemp = 0, VARIANTLvlTemp = 0;
  static inline int savedGunNum = -1;  // the gun whose levels the temporaries hold; -1 before a save

  // Copies the current gun's ten working levels into the temporaries, replacing the last copy.
  static void SaveGunPartLevels();
  // Writes the temporaries back into the working levels of the gun they were saved from, whichever gun
  // is current now.
  static void ResetGunPartLevelsToSavedValues();
};

}  // namespace game

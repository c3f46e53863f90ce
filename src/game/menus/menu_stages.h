#pragma once
// The stage map of the current gun: one sector at a time as a row of stage buttons with the sector's
// title, a navigation dot per sector, a mastery marker per stage, a lock when the sector cannot be played,
// the reward panel of the selected stage and its gun-level warnings. Selecting a button selects the stage
// (globalVar.stageIndex); the hub's play button then starts it. In developer mode with the sector tools
// on, star tools mark stages as played and pay their rewards.
//
//   map.ResetMenuStages();  // the hub, each time it opens the map
//   map.InitializeMenu();
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/data/records.h"

namespace engine {
class Animator;
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

namespace game {

class AudioManager;
class menuManager;
class MenuStages;
class SectorLockVariants;
class SectorMastery;
class SectorRemainingRewards;

// An 8-bit colour, as the map's tints are given.
constexpr engine::Color Rgba8(int r, int g, int b, int a) {
  return {float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, float(a) / 255.0f};
}

// The locks and buttons that say whether a sector of the map can be played.
struct SectorGate {
  engine::Handle<engine::Object> variantLock, normalLock, play, upgrade;
};

// The rewards a sector's stages still pay: a stage other than NORMAL all three until its first star, a
// NORMAL stage its first cash until passed and its mastery cash (and shard, off the pip stages) until
// mastered.
struct RewardsLeft {
  int cash = 0, gold = 0, skins = 0;
  void Add(const StageData& sd);
};

// Shows what holds the shown sector, the variant lock before the beaten-boss lock; an open sector shows Play,
// Upgrade once the upgrades are unlocked, and celebrates its first visit. Shared by both map layouts.
void ShowSectorGate(const SectorGate& gate, bool variantLocked, bool allLocked, const std::string& gunKey,
                    int sectorIndex);

// One stage button of the map.
class StageButtonBravo : public engine::Component {
 public:
  // ---- scene fields ----
  engine::Handle<MenuStages> menuStages;
  engine::Handle<engine::Button> onPressButton;
  // Four icons for each of the seven looks: plain, selected, locked and mastered.
  engine::Handle<engine::Object> icon_Stage, icon_Stage_Selected, icon_Stage_Locked, icon_Stage_Master;
  engine::Handle<engine::Object> icon_Pip, icon_Pip_Selected, icon_Pip_Locked, icon_Pip_Master;
  engine::Handle<engine::Object> icon_Boss, icon_Boss_Selected, icon_Boss_Locked, icon_Boss_Master;
  engine::Handle<engine::Object> icon_GunBoss, icon_GunBoss_Selected, icon_GunBoss_Locked,
      icon_GunBoss_Master;
  engine::Handle<engine::Object> icon_Hell, icon_Hell_Selected, icon_Hell_Locked, icon_Hell_Master;
  engine::Handle<engine::Object> icon_Gauntlet, icon_Gauntlet_Selected, icon_Gauntlet_Locked,
      icon_Gauntlet_Master;
  engine::Handle<engine::Object> icon_Survival, icon_Survival_Selected, icon_Survival_Locked,
      icon_Survival_Master;
  engine::Handle<engine::Object> icon_Gauntlet_Gun_Levels;
  engine::Handle<engine::Object> newBlink;  // a NEW stage's mark
  engine::Handle<engine::Object> Reward_Pass, Reward_Pass_Selected, Reward_Master, Reward_Master_Selected;
  engine::Handle<engine::Object> Reward_Pip, Reward_Pip_Selected;
  engine::Handle<engine::Object> rewardBossMoney, rewardBossGold;
  engine::Handle<engine::Animator> anim;  // the button's animator; its object's when not set

  void OnStart() override;

  // Draws the button for a stage: `stageIndex` is gun-wide, `stageIconIndex` the place in the sector.
  void SetStageButton(const StageData& sd, std::string_view stageString, int stageIndex, int stageIconIndex,
                      bool isAccessCardLockoutSet);
  // The click of an open button: selects its stage on the map.
  void setStage(const StageData& sd, int stageIndex, int stageIconIndex);
  void DeactivateButton();  // the animator's "idle"

  // Every icon and mark field, for the reset.
  std::vector<engine::Handle<engine::Object>*> AllMarks();
};

class MenuStages : public engine::Component {
 public:
  static constexpr float kSlideOffset = 5.0f;  // how far the map jumps sideways on sector navigation
  static constexpr float kSlideSeconds = 0.2f;
  static constexpr float kBonusPerStar = 14.3f;  // the bonus meter's gain for a developer-marked stage
  static constexpr float kBonusFull = 100.0f;
  static constexpr int kDevBonusCashMin = 300;  // the developer's bonus reward, cash from..to (excluded)
  static constexpr int kDevBonusCashMax = 1300;
  static constexpr engine::Color kMasteredTint = Rgba8(248, 219, 144, 255);
  static constexpr float kUnmasteredAlpha = 26.0f / 255.0f;

  // ---- scene fields ----
  engine::Handle<AudioManager> audioManager;
  engine::Handle<menuManager> MenuManager;
  int ICON_COUNT = 10;              // stage button places
  int sectorIndex = 0;              // the shown sector
  int selectedStageIconIndex = -1;  // the selected button's place in the sector; -1 for none
  engine::Handle<engine::Text> txt_sector_title, txt_stage_title;
  std::vector<engine::Handle<engine::Object>> stageIcons;         // each with a StageButtonBravo
  std::vector<engine::Handle<engine::Image>> sectorMasteryIcons;  // one per button place
  std::vector<engine::Handle<engine::Image>> sectorDotNavs;       // one per sector at most
  engine::Handle<engine::Object> menuStages;                      // slides on sector navigation
  engine::Handle<SectorMastery> sectorMastery;                    // the shown sector's mastery row
  engine::Handle<SectorRemainingRewards> sectorRemainingRewards;  // its rewards still to earn
  engine::Handle<SectorLockVariants> sectorLockVariants;          // the tier a variant-locked sector needs
  engine::Handle<engine::Object> rewardTitle, rewardStage, reward_1, reward_2, reward_3, rewardGold,
      rewardMoney;
  engine::Handle<engine::Object> intel;  // the selected stage's panel
  engine::Handle<engine::Object> btn_Play, btn_Upgrade, sectorLockNormal, sectorLockVariant;
  engine::Handle<engine::Object> warning_playButton, warning_upgradeButton, danger_upgradeButton;
  engine::Handle<engine::Text> warning_upgradeButton_Text, danger_upgradeButton_Text,
      warning_upgradePromptText, danger_upgradePromptText;
  engine::Color dotNavActiveColor = Rgba8(255, 255, 255, 255);
  engine::Color dotNavInactiveColor = Rgba8(255, 255, 255, 22);
  engine::Handle<engine::Object> DEV_CONTENT;
  engine::Handle<engine::Image> dev_bonus_tracker;  // a fill image of the bonus meter
  engine::Handle<engine::Object> dev_bonus_tracker_ready;
  std::optional<StageData> devUnlockStageData;  // the record the star tools act on

  void OnDisable() override;  // the star tools need a fresh selection

  void InitializeMenu();  // opens on the sector of the gun's next stage, with that stage selected
  void ResetMenuStages();
  void ResetWarningInfo();
  void ResetRewardInfo();
  void NavigateSector(bool isNavigateNext);
  // True when the stage key is one of the shown sector's.
  bool isStageInCurrentSector(std::string_view stageString) const;
  void SetSectorData();  // the title, then the buttons
  void SetStageButtons();
  void SetIntelVisible(bool isVisible);
  void SetSelectedStageIconIndex(int index) { selectedStageIconIndex = index; }
  int GetSelectedStageIconIndex() const { return selectedStageIconIndex; }
  void SetDevUnlockStageData(const StageData& sd) { devUnlockStageData = sd; }
  void SetRewardData(const StageData& sd);
  void SetGunLevelWarnings(const StageData& sd);
  void SetStageTitle(std::string_view stageKey);
  void SetButtonSoundFX(const StageData& sd);

  // ---- developer star tools ----
  void Dev3Star();
  void Dev1Star();
  void DevSector1Star();
  void DevBonusStageRandomReward();

  // The sector that holds gun-wide stage index `k`, by the sector sizes.
  static int SectorOfStage(const std::vector<int>& sectorSizes, int k);
  // The reward panel's cash text: "$" and grouped thousands; 0 reads "$".
  static std::string MoneyText(int value);

 private:
  struct Sector {
    int first = 0;                  // gun-wide index of its first stage
    std::vector<std::string> keys;  // its stage keys in order
  };
  Sector ShownSector() const;
  std::vector<int> SectorSizes() const;
  void SelectOptimalStage();           // opening steps 1-4
  void OpenNextStage(int stageIndex);  // the stage after it in the gun's order becomes NEW
  void PayBossLikeReward(const StageData& sd, int& cash, int& gold);
  StageData* CurrentStage();  // the record at globalVar.stageIndex
  void Message(std::string_view text);
  void Pay(int cash, int gold);
};

}  // namespace game

#pragma once
// MenuStagesGolf: a second layout of the current gun's stage map that shows one sector at a time drawn by
// its kind: a row of stages ending in a boss, several bosses, a gauntlet or a survival sector. It shares
// the stage map's sector arithmetic, opening selection, navigation bounds and dots, and has no reward
// panel, gun-level warnings or developer tools. Selecting a button sets globalVar.stageIndex.
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/data/records.h"

namespace engine {
class Button;
class Image;
class Object;
class Slider;
class Text;
}  // namespace engine

namespace game {

class AudioManager;
class menuManager;
class MenuStagesGolf;

enum class SectorType : int32_t { Stages_And_Boss = 0, Multiple_Bosses = 1, Gauntlet = 2, Survival = 3 };

// What every button of the map shares: its map, its button and the click that selects its stage.
class GolfButton : public engine::Component {
 public:
  engine::Handle<MenuStagesGolf> menuStages;
  engine::Handle<engine::Button> onPressButton;

  void setStage(const StageData& sd, std::string_view stageString, int stageIndex, int stageIconIndex);
  void DeactivateButton();  // the animator's "idle"

 protected:
  // Interactable, listeners removed, the click bound to setStage with these values.
  void Bind(const StageData& sd, std::string_view stageString, int stageIndex, int stageIconIndex);
  bool IsSelected(int stageIconIndex) const;
};

class stageButtonGolf : public GolfButton {
 public:
  engine::Handle<engine::Text> txt_title;
  engine::Handle<engine::Object> icon_Stage_Selected, icon_Stage_Master, icon_Pip, icon_Pip_Master;
  engine::Handle<engine::Object> Reward_Pass, Reward_Master, Reward_Pip;

  void SetStageButton(const StageData& sd, std::string_view stageString, int stageIndex, int stageIconIndex);
};

class stageButtonGolf_Boss : public GolfButton {
 public:
  engine::Handle<engine::Object> icon_Selected, icon_Boss_Master, icon_Hell_Master;
  std::vector<engine::Handle<engine::Text>> txt_bossTitles;
  engine::Handle<engine::Object> rewardBossMoney, rewardBossGold;
  engine::Handle<engine::Text> txt_rewardBossMoney, txt_rewardBossGold;

  void SetStageButton(const StageData& sd, std::string_view stageString, int stageIndex, int stageIconIndex);
};

class stageButtonGolf_Gauntlet : public GolfButton {
 public:
  static constexpr float kOwnedGrey = 1.0f;
  static constexpr float kNotOwnedGrey = 159.0f / 255.0f;

  engine::Handle<engine::Object> icon_Gauntlet_Selected, icon_Gauntlet_Master, Reward_Pass;
  engine::Handle<engine::Object> uspCheck, m590Check, microCheck, hunterCheck;
  engine::Handle<engine::Text> txt_uspCheck, txt_m590Check, txt_microCheck, txt_hunterCheck;

  void SetStageButton(const StageData& sd, std::string_view stageString, int stageIndex, int stageIconIndex);
};

class stageButtonGolf_Survival : public GolfButton {
 public:
  engine::Handle<engine::Object> icon_Survival_Selected, icon_Survival_Master, Reward_Pass;

  void SetStageButton(const StageData& sd, std::string_view stageString, int stageIndex, int stageIconIndex);
};

class MenuStagesGolf : public engine::Component {
 public:
  // ---- scene fields ----
  engine::Handle<AudioManager> audioManager;
  engine::Handle<menuManager> MenuManager;
  int ICON_COUNT = 10;  // not read
  int sectorIndex = 0;
  int selectedStageIconIndex = -1;
  engine::Handle<engine::Object> btn_Play, btn_Upgrade;
  engine::Handle<engine::Text> txt_sector_title;
  std::vector<engine::Handle<engine::Image>> sectorDotNavs;
  engine::Handle<engine::Object> sectorLocked_BeatPreviousBoss, sectorLocked_NeedVariant;
  engine::Handle<engine::Object> SectorType_Stages, SectorType_Boss, SectorType_Gauntlet, SectorType_Survival,
      SectorType_MultiBoss;
  std::vector<engine::Handle<stageButtonGolf>> stageIcons;
  engine::Handle<stageButtonGolf_Boss> stageButtonBoss;
  std::vector<engine::Handle<stageButtonGolf_Boss>> multiBossIcons;
  engine::Handle<stageButtonGolf_Gauntlet> gauntletIcon;
  engine::Handle<stageButtonGolf_Survival> survivalIcon;
  engine::Handle<engine::Text> txt_masteryCount, txt_masteryReward;
  engine::Handle<engine::Slider> slider_mastery;
  engine::Color dotNavActiveColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color dotNavInactiveColor{1.0f, 1.0f, 1.0f, 22.0f / 255.0f};

  // ---- drawn ----
  SectorType shownType = SectorType::Stages_And_Boss;  // the kind of the sector drawn last

  void InitializeMenu();
  void NavigateSector(bool isNavigateNext);
  void ResetMenuStages();  // hides both lock notices
  void SetSectorData();    // title, then buttons
  void SetStageButtons();
  bool isStageInCurrentSector(std::string_view stageString) const;
  void SetSelectedStageIconIndex(int index) { selectedStageIconIndex = index; }
  int GetSelectedStageIconIndex() const { return selectedStageIconIndex; }
  void SetGunLevelWarnings(const StageData&) {}
  void ResetWarningInfo() {}
  void SetSectorBiggestReward(const std::vector<StageData>&) {}
  // The selection sound of a stage's type.
  void PlaySelectSound(const StageData& sd);

  // The kind a sector is drawn as, from its stage records in order.
  static SectorType KindOf(const std::vector<StageData>& records);

 private:
  struct Sector {
    int first = 0;
    std::vector<std::string> keys;
    std::vector<StageData> records;
  };
  Sector ShownSector() const;
  std::vector<int> SectorSizes() const;
  int OptimalIndex() const;
  void SetDots(int sectorCount);
};

}  // namespace game

#pragma once
// Sector mastery: a sector is mastered when every stage in it has enough stars, and mastering it pays a
// one-time gold reward that a prompt offers when the player is back in the menu. SectorMasteryManager is the
// test; the prompt pays; three small widgets of the stage map show a sector's mastery, its rewards still to
// earn and the variant tier it needs. Mastery is never stored: it is recomputed from the stars.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/data/records.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

namespace game {

struct SectorMasteryManager {
  // The stage keys of a sector of the current gun; empty for a sector the gun does not have.
  static std::vector<std::string> GetSectorStages(int sectorIndex);
  // The records of those stages in the same order; a key without a record gives a default record.
  static std::vector<StageData> GetStagesData(const std::vector<std::string>& stages);
  // A stage counts as mastered: a pip stage with a star, a NORMAL stage with three, any other with one.
  static bool IsStageMastered(const StageData& sd);
  // The first mastered sector of the current gun whose reward is still to collect. A gun without a
  // reward row (guns 7 to 9) has none. Without one: false, 0, an empty name and 0.
  static bool CheckIfASectorIsMasteredForGun(int gunNum, int& sectorNumber, std::string& gunName,
                                             int& goldReward);
  // The gold reward entry of a sector of the current gun; 0 when the gun has no row or no such entry.
  static int SectorReward(int sectorIndex);
};

// The prompt that pays a mastered sector's gold.
class SectorMasteryPrompt : public engine::Component {
 public:
  // ---- scene fields ----
  engine::Handle<engine::Object> go_prompt;
  engine::Handle<engine::Text> txt_gun, txt_sector, txt_amount;

  // ---- kept ----
  int sectorIndex = 0;
  std::string gunName;
  int goldReward = 0;
  bool isButtonInteractable = true;  // cleared by the first collect, so a second press pays nothing

  void ShowMasteryPrompt(int sectorIndex, std::string gunName, int goldReward);
  void Button_CollectSectorMasteryReward();  // pays once, hides on every press
  void HideMasteryPrompt();
};

// A sector's mastery row on the stage map: stages mastered of the sector's count and its reward.
class SectorMastery : public engine::Component {
 public:
  engine::Handle<engine::Object> go_intel;  // shown while the sector is not mastered
  engine::Handle<engine::Text> txt_progress, txt_rewardAmount;
  int sectorIndex = 0;

  void UpdateSectorMastery(int stageCount, int masteredCount, int sectorIndex);
};

// The rewards of a sector still to earn, or its mastered badge when none are left.
class SectorRemainingRewards : public engine::Component {
 public:
  engine::Handle<engine::Object> go_rewards, go_mastered, go_cash, go_gold, go_skins;
  engine::Handle<engine::Text> txt_cash, txt_gold, txt_skins;

  void UpdateSectorRemainingRewards(int cash, int gold, int skins);
};

// The notice of a sector that needs a higher variant tier of the gun.
class SectorLockVariants : public engine::Component {
 public:
  engine::Handle<engine::Text> txt_requirement;
  engine::Handle<engine::Image> img_star3;  // the third star, faint below tier 3
  engine::Handle<engine::Image> img_badge;

  void SetVariantLockout(int variantLevelRequired);
  // The sprite name of a gun's tier badge: "GUI_2/gui_Store_" + gun + "_" + (tier - 1).
  static std::string BadgeSpriteName(int gunNum, int variantLevelRequired);
};

// Grouped thousands ("#,#"): 1500 gives "1,500" and 0 the empty text.
std::string GroupedOrEmpty(int value);

}  // namespace game

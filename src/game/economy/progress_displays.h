#pragma once
// Progress displays and keycards. ProgressTrackingHelpers computes one gun's figures (stage progress, part
// levels, rewards earned and still to earn, SoldierBots destroyed, stages mastered), whether every gun is
// owned, the next gun to buy and the progress summary text. GunProgression shows three progress circles of
// a gun; MenuCurrentProgress shows the summary figures and copies the summary to the clipboard; Keycards
// shows a gun stand's keycards and drops a newly won one.
#include <array>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

namespace game {

struct ProgressTrackingHelpers {
  static constexpr int kSummaryGuns = 9;  // guns 0 to 8 appear in the summary

  // Stages open in the gun's order, not counting its last, minus one: -1 when the first is locked.
  static int GetGunProgress(int gunIndex);
  // The gun's five parts and then its variant, each as working level + 1, joined by blanks.
  static std::string GetGunUpgrades(int gunIndex);
  static void GetCurrencyRewardsRemainingForGun(const std::string& gunName, int& cashEarned,
                                                int& cashRemaining, int& goldEarned, int& goldRemaining);
  static void GetDummiesRemainingForGun(const std::string& gunName, int& dummiesKilled, int& dummiesTotal);
  static void GetStagesMasteryDataForGun(const std::string& gunName, int& stagesMastered, int& stagesTotal);
  static bool IsAllGunsOwned();
  // The gold held, the price and the name of the first gun not owned; "" and 0 when all are.
  static void GetNextGunProgressionTeaser(int& currGold, int& reqGold, std::string& gunName);
  // A share from 0 to 1 of done out of total; a total of 0 shows an empty circle.
  static float Fill(int done, int total);

  // Fills the texts below.
  static void SetCurrentProgress();
  // The summary, one figure a line.
  static std::string GetCurrentProgressString();
  // Every keycard level in order, each followed by ", ".
  static std::string KeycardList();
  // Whole hours (not wrapped at a day), minutes and seconds: 90,061 s gives "25:1:1".
  static std::string PlayTimeSummary(double seconds);
  // Total hours, then minutes and seconds of two digits: 90,061 s gives "25:01:01".
  static std::string PlayTimeClock(double seconds);

  static inline std::array<std::string, kSummaryGuns> indexes;   // by gun: usp_index .. mp5_index
  static inline std::array<std::string, kSummaryGuns> upgrades;  // by gun: usp_upgrades .. mp5_upgrades
  static inline std::string current_cash, current_gold, total_cash, total_gold, keycards, play_time;
};

// Three progress circles of one gun: gold earned, SoldierBots destroyed and stages mastered.
class GunProgression : public engine::Component {
 public:
  int GunNum = 0;
  int cashEarned = 0, goldEarned = 0, soldierBotsKilled = 0, stagesMastered = 0;
  int cashTotal = 0, goldTotal = 0, soldierBotsTotal = 0, stagesTotal = 0;
  engine::Handle<engine::Image> _image_CircleGold, _image_CircleSoldierBots, _image_CircleMaster;
  engine::Handle<engine::Text> _text_Gold, _text_SoldierBots, _text_Master;
  float perc = 0.0f;  // the last fill computed

  void OnEnable() override;  // UpdateUI(false)
  void UpdateUI(bool isUsingGlobalVarGunNum);
  void GetStatsForDisplay();
};

// The progress screen: each figure in its own text, and the summary onto the clipboard.
class MenuCurrentProgress : public engine::Component {
 public:
  std::array<engine::Handle<engine::Text>, ProgressTrackingHelpers::kSummaryGuns> indexTexts;
  std::array<engine::Handle<engine::Text>, ProgressTrackingHelpers::kSummaryGuns> upgradeTexts;
  engine::Handle<engine::Text> current_cash, current_gold, total_cash, total_gold, keycards, play_time;

  void OnEnable() override;  // SetCurrentProgress
  void SetCurrentProgress();
  void CopyToClipboard();
  void CopyAllMilestoneProgress() {}
  void CopySpecificProgressToClipboard(int /*index*/) {}
};

// The keycards of a gun's stand: level 1 basic, 2 advanced, 3 all access.
class Keycards : public engine::Component {
 public:
  static constexpr float kShowDelay = 0.25f;
  static constexpr float kDropHeight = 3.0f;
  static constexpr float kDropSeconds = 1.0f;
  static constexpr float kMessageDelay = 1.5f;

  int GunNum = 0;
  engine::Handle<engine::Object> keycard_Basic1, keycard_Advanced2, keycard_All3;
  engine::Color color{150.0f / 255.0f, 150.0f / 255.0f, 150.0f / 255.0f, 1.0f};  // tints the cards' paint
  engine::Vec3 pos_Keycard1{0.0f}, pos_Keycard2{0.0f}, pos_Keycard3{0.0f};

  void OnStart() override;
  void UnlockKeycard();  // drops the card of globalVar.NewKeycardNum, then the popup
  void HideKeycardForUnlockSequence(int keycardValue);
  void ShowKeycard1();
  void ShowKeycard2();
  void ShowKeycard3();
  void ShowMessageCenter();

 private:
  engine::Handle<engine::Object> Card(int level) const;
  engine::Vec3 StartOf(int level) const;
};

}  // namespace game

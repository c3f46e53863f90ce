#pragma once
// MenuOperations: the menu's screen of the daily operations and the achievements. The daily page holds the
// three operation cards, the daily mastery card and the countdown to the next 04:00; the achievements page
// one card per achievement. Each collect pays through the wallet, and the wallet's one save holds both the
// payment and the mark that it was claimed, so a claim can never be paid twice.
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace game {

class AudioManager;

class MenuOperations : public engine::Component {
 public:
  static constexpr float kPopScale = 1.2f;
  static constexpr float kPopSeconds = 0.3f;
  static constexpr float kCardPopScale = 0.9f;
  static constexpr float kCardPopSeconds = 0.5f;
  static constexpr float kShakeSeconds = 0.3f;
  static constexpr float kShakeStrength = 15.0f;
  static constexpr int kShakeVibrato = 10;
  static constexpr float kCountdownSeconds = 1.0f;
  static constexpr int kDailyMasteryGold = 3;
  static constexpr int kTiers = 6;
  static constexpr engine::Color kGrey{86.0f / 255.0f, 86.0f / 255.0f, 86.0f / 255.0f, 1.0f};

  // ---- scene fields ----
  engine::Handle<engine::Object> menu_daily_operations, menu_achievements;
  engine::Handle<engine::Object> daily_operation_a, daily_operation_b, daily_operation_c;
  engine::Handle<engine::Text> countdown;
  engine::Handle<engine::Object> collect_all_op;
  engine::Handle<engine::Text> collect_all_title, collect_all_body, collect_all_number;
  engine::Handle<engine::Object> collect_all_gold_reward, collect_all_button, collect_all_complete;
  engine::Handle<engine::Object> is_new_operations_notification;
  std::vector<engine::Handle<engine::Object>> achievement_items;  // in the engine's table order
  engine::Handle<AudioManager> audioManager;
  engine::Handle<engine::Object> DEV_CONTENT;
  engine::Handle<engine::Object> finger_Achievements;
  bool isOperationsMenuOpen = false;

  void OnEnable() override;  // refreshes on the engine's count changes while shown
  void OnDisable() override;

  void OpenOperations(bool isShowingNewNotification);
  void OpenAchievements();
  void CloseOperations();

  void CollectReward(int opIndex);
  void ClaimCollectedAllReward();
  void OnPressAchievement(int index);

  void SetOperationsData();
  void SetCollectedAllData();
  void SetAchievementCardData();
  void SetOperationCountdown();
  void TriggerIncreaseOperations();
  void shake();

  // "Completed on " + the date as "MMMM dd, yyyy".
  static std::string CompletedOnText(engine::DateTime when);
  // Grouped thousands without decimals; 0 reads "0".
  static std::string Grouped(int value);

 private:
  void Open(bool daily);
  void shakeCard(engine::Object& card);
  void PopCard(engine::Object& card);
  engine::Object* OperationCard(int index) const;
  bool subscribed_ = false;
};

}  // namespace game

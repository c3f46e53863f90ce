#pragma once
// AndroidNotificationManager: keeps the device's local notifications in step with the game. Once the save
// is loaded it registers the game's channel and, every 300 s of game time, cancels everything and
// schedules again from the current state: three come-back reminders, an energy notice and a daily
// challenge notice, each behind a switch of the settings screen. Android only.
#include <array>
#include <span>
#include <string_view>

#include "engine/base/clock.h"
#include "engine/scene/handle.h"
#include "game/core/generic_singleton.h"
#include "game/services/notification_texts.h"

namespace game {

class GlobalGameManager;

class AndroidNotificationManager final : public GenericSingletonPersistent<AndroidNotificationManager>,
                                         public NotificationTexts {
 public:
  static constexpr std::string_view kChannelId = "channel_id";
  static constexpr std::string_view kChannelName = "Default Channel";
  static constexpr std::string_view kChannelDescription = "Generic notifications";
  static constexpr int kChannelImportance = 3;
  static constexpr float kRebuildSeconds = 300.0f;  // game seconds between rebuilds
  static constexpr double kTwoDayHours = 48.0, kFiveDayHours = 120.0, kFourteenDayHours = 336.0;
  static constexpr double kEnergyNoticeMinutes = 30.0;
  static constexpr int kEnergyNoticeAtMost = 3;
  static constexpr double kNoonHours = 12.0;
  static constexpr double kChallengeLeadMinutes = 10.0;               // later than noon by then: tomorrow
  static constexpr float kTomorrowFrom = 24.0f, kTomorrowTo = 28.0f;  // hours after today's noon
  static constexpr double kTestNoticeSeconds = 30.0;
  static constexpr double kDailyRewardLeadMinutes = 30.0;  // a reward due sooner gets no notice

  engine::Handle<GlobalGameManager> globalGameManager;  // set in the scene; without it, no notifications

  void OnStart() override;

  // The handler of the boot's OnLoadDataCompleted: registers the channel and rebuilds (Android only).
  void UpdateAfterLoading();
  // One rebuild from the current state; repeats every 300 s of game time.
  void ManageNotifications();
  // Schedules a notice 30 s ahead that shows notifications work.
  void HandleTestNotification();
  // Schedules the daily-reward notice for when the next daily reward is due, if that is more than 30 min
  // ahead; the rebuild does not call it.
  void HandleDailyRewardNotification();

 private:
  void RegisterNotificationChannel();
  void RemoveAllNotifications();
  void Handle2Day5Day14DayReminders();
  void HandleFullEnergyNotification();
  void HandleDailyContentResetNotification();
  void Send(std::string_view title, std::string_view text, engine::DateTime fireTime);
  std::string_view Pick(std::span<const std::string_view> pool);
  engine::DateTime Now() const;
};

}  // namespace game

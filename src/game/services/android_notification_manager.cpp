/*
 * Builds the device's pending notifications from the loaded game's state. OnStart hooks the
 * load-completed event, whose handler registers the channel before the first rebuild;
 * ManageNotifications then clears everything, lets the handlers add their notices through Send,
 * and schedules its own next run. Because a pass begins by clearing, notices from earlier passes
 * do not pile up and fire times are counted from the latest one.
 */
#include "game/services/android_notification_manager.h"

#include <string>

#include "engine/scene/engine.h"
#include "engine/services/notification_service.h"
#include "game/core/global_game_manager.h"
#include "game/core/global_var.h"
#include "game/economy/daily_rewards.h"

namespace game {

void AndroidNotificationManager::OnStart() {
  if (GlobalGameManager* manager = globalGameManager.Get())
    manager->OnLoadDataCompleted.Subscribe<&AndroidNotificationManager::UpdateAfterLoading>(this);
}

void AndroidNotificationManager::UpdateAfterLoading() {
  if (engine::Engine::Get().Config().platform != engine::PlatformKind::Android) return;
  RegisterNotificationChannel();
  ManageNotifications();
}

void AndroidNotificationManager::RegisterNotificationChannel() {
  engine::NotificationService::Get().RegisterChannel({std::string(kChannelId), std::string(kChannelName),
                                                      std::string(kChannelDescription), kChannelImportance});
}

void AndroidNotificationManager::ManageNotifications() {
  // This also drops pending notices from HandleTestNotification and HandleDailyRewardNotification,
  // which the steps below do not add again.
  RemoveAllNotifications();
  if (globalVar.noti_daily_reward) Handle2Day5Day14DayReminders();
  if (globalVar.noti_energy_full) HandleFullEnergyNotification();
  if (globalVar.noti_daily_content) HandleDailyContentResetNotification();
  Invoke<&AndroidNotificationManager::ManageNotifications>("ManageNotifications", kRebuildSeconds);
}

void AndroidNotificationManager::RemoveAllNotifications() {
  engine::NotificationService& service = engine::NotificationService::Get();
  service.CancelAllDisplayed();
  service.CancelAll();
  service.CancelAllScheduled();
}

// Each rebuild pushes these reminders out again to 48, 120 and 336 hours from now, so one fires
// only after that long without a rebuild. Titles and subtitles are drawn separately, so they need
// to make sense in any pairing.
void AndroidNotificationManager::Handle2Day5Day14DayReminders() {
  std::string_view title = Pick(two_day_reminder_title);
  Send(title, Pick(two_day_reminder_subtitle), Now().AddHours(kTwoDayHours));
  title = Pick(five_day_reminder_title);
  Send(title, Pick(five_day_reminder_subtitle), Now().AddHours(kFiveDayHours));
  Send(fourteen_day_reminder_title[0], fourteen_day_reminder_subtitle[0], Now().AddHours(kFourteenDayHours));
}

void AndroidNotificationManager::HandleFullEnergyNotification() {
  // Energy of 3 still gets the notice, 30 minutes from now; energy of 4 gets none.
  if (globalVar.energy > kEnergyNoticeAtMost) return;
  const std::string_view title = Pick(energy_title);
  Send(title, Pick(energy_subtitle), Now().AddSeconds(kEnergyNoticeMinutes * 60.0));
}

void AndroidNotificationManager::HandleDailyContentResetNotification() {
  if (!globalVar.tut_challenges) return;
  const engine::DateTime now = Now();
  const engine::DateTime noon = now.Date().AddHours(kNoonHours);
  engine::DateTime fire = noon;
  // At 11:45 the lead ends at 11:55, so today's noon stands. At 11:55 it ends at 12:05, past noon,
  // so the notice moves to a random time 24 to 28 hours after today's noon.
  if (now.AddSeconds(kChallengeLeadMinutes * 60.0) > noon)
    fire = noon.AddHours(engine::Engine::Get().Rng().Range(kTomorrowFrom, kTomorrowTo));
  Send(daily_title[0], daily_subtitle[0], fire);
}

void AndroidNotificationManager::HandleTestNotification() {
  Send("Welcome to Polvar!", "Your Android notifications are working!", Now().AddSeconds(kTestNoticeSeconds));
}

void AndroidNotificationManager::HandleDailyRewardNotification() {
  if (!globalVar.tut_daily_rewards) return;
  DailyRewardsManager* rewards = DailyRewardsManager::Instance().Get();
  if (!rewards) return;
  const double secondsUntilReward = rewards->GetTimeUntilReward();
  // A reward due in exactly 1800 s is skipped too, as is one already due; at 1801 s the notice is
  // set for that moment.
  if (secondsUntilReward <= kDailyRewardLeadMinutes * 60.0) return;
  const std::string_view title = Pick(daily_reward_title);
  Send(title, Pick(daily_reward_subtitle), Now().AddSeconds(secondsUntilReward));
}

void AndroidNotificationManager::Send(std::string_view title, std::string_view text,
                                      engine::DateTime fireTime) {
  engine::NotificationService::Get().Send({std::string(title), std::string(text), fireTime},
                                          std::string(kChannelId));
}

std::string_view AndroidNotificationManager::Pick(std::span<const std::string_view> pool) {
  // The pool must hold at least one text, since the drawn index is used without a check.
  return pool[static_cast<size_t>(engine::Engine::Get().Rng().Range(0, static_cast<int>(pool.size())))];
}

engine::DateTime AndroidNotificationManager::Now() const { return engine::Engine::Get().GetClock().Now(); }

}  // namespace game

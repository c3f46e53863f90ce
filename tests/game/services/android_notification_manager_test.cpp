// Local notifications: each rebuild cancels everything and schedules again from the state, every 300 s
// of game time, on Android only.
#include "game/services/android_notification_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>

#include "../core/state_fixture.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/services/notification_service.h"
#include "game/core/global_var.h"
#include "game/economy/daily_rewards.h"

namespace game {
namespace {

using engine::DateTime;

// Runs the notification manager in a small scene and compares the local service's schedule with
// the game state. UsePlatform() builds the engine, service and manager for one platform, and
// UpdateAfterLoading() then registers the channel and makes the first schedule. After that a
// rebuild comes from ManageNotifications() or from game time passing, and replaces what was there.
// Helpers find notices by title or by firing time, measured against the fixture's clock.
class NotificationsTest : public testing::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    UsePlatform(engine::PlatformKind::Android);
  }
  void TearDown() override {
    StateTest::TearDown();
    engine::NotificationService::Set(nullptr);
  }
  void UsePlatform(engine::PlatformKind platform) {
    // The old engine is gone before the next is made, so the two never exist together. The clock
    // and data directory are carried over.
    engine.reset();
    engine::EngineConfig config;
    config.headless = true;
    config.clock = clock;
    config.dataDir = dataDir;
    config.platform = platform;
    engine = std::make_unique<engine::Engine>(config);
    engine::NotificationService::Set(nullptr);
    engine::Scenes::Register("sc_notify", [](engine::Scene& s) {
      s.CreateObject("AndroidNotificationManager").AddComponent<AndroidNotificationManager>();
    });
    engine::Scenes::LoadNow("sc_notify");
    engine->Frame(1.0f / 60.0f);
    // Fetched anew each time, because the former manager belonged to the engine that was just
    // dropped.
    manager = AndroidNotificationManager::Instance().Get();
  }
  engine::LocalNotifications& Schedule() {
    return dynamic_cast<engine::LocalNotifications&>(engine::NotificationService::Get());
  }
  // The scheduled notification with this title, or null.
  const engine::ScheduledNotification* Titled(const std::string& title) {
    for (auto& n : Schedule().Scheduled())
      if (n.notification.title == title) return &n;
    return nullptr;
  }
  int CountFiringAt(DateTime t) {
    int n = 0;
    for (auto& s : Schedule().Scheduled()) n += s.notification.fireTime == t;
    return n;
  }

  AndroidNotificationManager* manager = nullptr;
};

TEST_F(NotificationsTest, ARebuildSchedulesTheRemindersAndTheNoticesOnTheOneChannel) {
  // At three or less the energy notice is due, and with the challenges introduced theirs is too.
  // Added to the reminders at 48, 120 and 336 hours, that makes the five expected below.
  globalVar.energy = 3;
  globalVar.tut_challenges = true;
  const DateTime now = clock->Now();  // 10:30
  manager->UpdateAfterLoading();

  ASSERT_EQ(Schedule().Channels().size(), 1u);
  const engine::NotificationChannel& channel = Schedule().Channels()[0];
  EXPECT_EQ(channel.id, "channel_id");
  EXPECT_EQ(channel.name, "Default Channel");
  EXPECT_EQ(channel.description, "Generic notifications");
  EXPECT_EQ(channel.importance, 3);

  ASSERT_EQ(Schedule().Scheduled().size(), 5u);
  for (auto& s : Schedule().Scheduled()) EXPECT_EQ(s.channelId, "channel_id");
  EXPECT_EQ(CountFiringAt(now.AddHours(48)), 1);
  EXPECT_EQ(CountFiringAt(now.AddHours(120)), 1);
  const auto* fourteen = Titled("Unlock more guns");
  ASSERT_TRUE(fourteen);
  EXPECT_EQ(fourteen->notification.text, "Shoot more SoldierBots");
  EXPECT_EQ(fourteen->notification.fireTime, now.AddHours(336));
  EXPECT_EQ(CountFiringAt(now.AddSeconds(30 * 60)), 1) << "the energy notice";
  const auto* challenge = Titled("Challenge mode available");
  ASSERT_TRUE(challenge);
  EXPECT_EQ(challenge->notification.text, "Beat it now!");
  // At 10:30 noon is still 90 minutes off, so the notice falls on the same day.
  EXPECT_EQ(challenge->notification.fireTime, now.Date().AddHours(12));
  EXPECT_TRUE(errors.empty());
}

// The limit is inclusive: 3 still brings the notice, 4 does not. Each pass rebuilds, so the notice
// from energy 3 must have vanished by the time 4 is checked.
TEST_F(NotificationsTest, TheEnergyNoticeComesOnlyAtThreeOrLess) {
  manager->UpdateAfterLoading();
  for (int energy : {0, 3, 4, 10}) {
    globalVar.energy = energy;
    manager->ManageNotifications();
    EXPECT_EQ(CountFiringAt(clock->Now().AddSeconds(30 * 60)), energy <= 3 ? 1 : 0) << energy;
  }
}

TEST_F(NotificationsTest, TheChallengeNoticeIsTodaysNoonUnlessThatIsUnderTenMinutesAway) {
  globalVar.tut_challenges = true;
  const DateTime day = DateTime::FromCivil(2026, 3, 14);
  const DateTime noon = day.AddHours(12);
  manager->UpdateAfterLoading();
  struct Row {
    int hour, minute;
    bool today;
  };
  // The rows close in on the ten-minute limit: at 11:49 eleven minutes remain and today's noon is
  // used, at 11:51 only nine, so the notice moves to the next day.
  constexpr Row kRows[] = {{0, 5, true}, {11, 49, true}, {11, 51, false}, {15, 0, false}, {23, 59, false}};
  for (const Row& row : kRows) {
    SCOPED_TRACE(::testing::Message() << row.hour << ":" << row.minute);
    clock->Set(DateTime::FromCivil(2026, 3, 14, row.hour, row.minute));
    manager->ManageNotifications();
    const auto* challenge = Titled("Challenge mode available");
    ASSERT_TRUE(challenge);
    const DateTime fire = challenge->notification.fireTime;
    if (row.today) {
      EXPECT_EQ(fire, noon);
    } else {
      // The later notice has no single fixed time: anything from tomorrow's noon to four hours
      // after it is accepted.
      EXPECT_GE(fire, noon.AddHours(24));
      EXPECT_LE(fire, noon.AddHours(28));
    }
  }
  globalVar.tut_challenges = false;
  manager->ManageNotifications();
  EXPECT_FALSE(Titled("Challenge mode available")) << "not before the challenges are introduced";
}

TEST_F(NotificationsTest, WithEverySwitchOffARebuildOnlyCancels) {
  globalVar.energy = 0;
  globalVar.tut_challenges = true;
  manager->UpdateAfterLoading();
  // The full schedule is confirmed first, so the empty one below shows that the rebuild cancelled
  // it.
  ASSERT_EQ(Schedule().Scheduled().size(), 5u);
  globalVar.noti_daily_reward = globalVar.noti_energy_full = globalVar.noti_daily_content = false;
  manager->ManageNotifications();
  EXPECT_TRUE(Schedule().Scheduled().empty());
}

TEST_F(NotificationsTest, RebuildsFollowGameTimeAndStandStillInPause) {
  manager->UpdateAfterLoading();
  // A rebuild gives its notices new, higher ids, so the first id tells whether one has happened
  // even when the contents are the same.
  const int firstId = Schedule().Scheduled().front().id;
  auto runGameSeconds = [&](float seconds) {
    for (float t = 0.0f; t < seconds; t += 0.1f) engine->Frame(0.1f);
  };
  engine::Time::SetScale(0.0f);
  // Three times the interval passes in frames, but none of it counts while the scale is zero.
  runGameSeconds(900.0f);
  EXPECT_EQ(Schedule().Scheduled().front().id, firstId) << "no rebuild while time stands still";
  engine::Time::SetScale(1.0f);
  runGameSeconds(290.0f);
  EXPECT_EQ(Schedule().Scheduled().front().id, firstId);
  // 290 and 20 make 310 s of game time, which crosses the 300 s mark only in this second stretch.
  runGameSeconds(20.0f);
  EXPECT_GT(Schedule().Scheduled().front().id, firstId) << "rebuilt after 300 s of game time";
  EXPECT_EQ(Schedule().Scheduled().size(), 3u);
}

// The daily-reward notice is not part of the rebuild: called, it fires when the next reward is due, if that
// is more than half an hour away and the daily rewards have been introduced.
TEST_F(NotificationsTest, TheDailyRewardNoticeFiresWhenTheNextRewardIsDue) {
  auto& calendar = engine::Object::Create("Calendar").AddComponent<DailyRewardCalendar>();
  engine::Object::Create("DailyRewards").AddComponent<DailyRewardsManager>();
  manager->UpdateAfterLoading();
  ASSERT_EQ(Schedule().Scheduled().size(), 3u) << "the rebuild alone schedules no daily-reward notice";
  const std::span<const std::string_view> titles = AndroidNotificationManager::daily_reward_title;
  // The title may be any entry of daily_reward_title, so the notices are counted by membership in
  // that list.
  auto rewardNotices = [&] {
    int n = 0;
    for (auto& s : Schedule().Scheduled())
      n += std::find(titles.begin(), titles.end(), s.notification.title) != titles.end();
    return n;
  };
  struct Row {
    bool introduced;
    double hoursSinceClaim;
    bool notice;
  };
  // With 24 hours between rewards, 23.4 hours since the claim leave 36 minutes and give a notice,
  // while 23.6 leave 24 minutes and give none. At 30 hours the reward is overdue, and in the last
  // row the daily rewards are not introduced yet.
  constexpr Row kRows[] = {
      {true, 1.0, true}, {true, 23.4, true}, {true, 23.6, false}, {true, 30.0, false}, {false, 1.0, false}};
  for (const Row& row : kRows) {
    SCOPED_TRACE(::testing::Message() << row.introduced << " " << row.hoursSinceClaim);
    globalVar.tut_daily_rewards = row.introduced;
    calendar.lastRewardTime = clock->Now().AddHours(-row.hoursSinceClaim);
    // The rebuild clears the previous row's notice. HandleDailyRewardNotification() only adds one,
    // so without this the counts would run up from row to row.
    manager->ManageNotifications();
    manager->HandleDailyRewardNotification();
    // An ASSERT, because the check below takes the last scheduled entry to be the reward notice,
    // which holds only if one was just added after the rebuild.
    ASSERT_EQ(rewardNotices(), row.notice ? 1 : 0);
    if (row.notice) {
      EXPECT_NEAR(engine::SecondsBetween(calendar.lastRewardTime.AddHours(24),
                                         Schedule().Scheduled().back().notification.fireTime),
                  0.0, 1e-3);
    }
  }
}

TEST_F(NotificationsTest, OffAndroidNothingIsRegisteredOrScheduled) {
  for (auto platform : {engine::PlatformKind::Desktop, engine::PlatformKind::IPhone}) {
    UsePlatform(platform);
    manager->UpdateAfterLoading();
    // Sixty frames of 10 s make 600 s, twice the rebuild interval, so a timed rebuild would have
    // had its chance as well as the first one.
    for (int i = 0; i < 60; ++i) engine->Frame(10.0f);
    EXPECT_TRUE(Schedule().Channels().empty());
    EXPECT_TRUE(Schedule().Scheduled().empty());
  }
}

}  // namespace
}  // namespace game

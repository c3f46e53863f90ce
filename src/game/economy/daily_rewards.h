#pragma once
// Daily rewards. DailyRewardCalendar is the calendar of eight days that the boot scene holds: it keeps the
// last claimed day and the time of the last claim in the stored preferences, offers the next day once 24
// hours have passed on the device clock, and raises its claim event with the day. DailyRewardsManager is
// the game's glue: it pays the claimed day through the wallet, opens the calendar for the menu and tells
// the notices how long until the next reward.
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "game/core/generic_singleton.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace game {

// What the calendar shows for one day.
struct DailyReward {
  std::string unit;  // "cash", "shards" or "gold"
  int reward = 0;    // the amount shown
};

class DailyRewardCalendar final : public GenericSingletonPersistent<DailyRewardCalendar> {
 public:
  static constexpr int kDays = 8;
  static constexpr double kWaitHours = 24.0;
  // Key names of the stored preferences, each joined to `instanceId` as "{0}_{1}".
  static constexpr const char* kLastRewardKey = "LastReward";
  static constexpr const char* kLastRewardTimeKey = "LastRewardTime";
  static constexpr const char* kDebugTimeKey = "DebugTime";

  // ---- scene fields ----
  std::string instanceId = "calendar";    // keeps the calendar's stored keys apart from any other's
  std::vector<DailyReward> rewards;       // the day rewards, day 1 first
  engine::Handle<engine::Object> window;  // the calendar's window; hidden until opened
  std::vector<engine::Handle<engine::Object>> dayClaimed;  // per day: the claimed mark
  std::vector<engine::Handle<engine::Object>> dayToday;    // per day: the ring of the day to claim
  engine::Handle<engine::Object> btnClaim;                 // the claim button, shown while a day waits
  engine::Handle<engine::Text> txtStatus;                  // the time until the next day, or a call

  engine::Event<int> onClaimPrize;  // raised with the claimed day, 1 to 8

  // ---- state ----
  double debugSeconds = 0.0;        // shifts the calendar's idea of now (the developer tools)
  engine::DateTime lastRewardTime;  // the last claim; zero when none is stored
  int availableReward = 0;          // the day that may be claimed now, 0 for none

  void OnCreate() override;
  void OnFrame() override;  // keeps the window's status line current while it is open

  // The stored day and time into the fields, then which day is open.
  void Load();
  // Whether a day may be claimed now: none was ever claimed, or 24 h have passed since the last claim.
  // A clock set back before the last claim offers nothing. Clears availableReward when not.
  bool IsRewardAvailableByTime();
  // Seconds of the last claim + 24 h - now (shifted by the debug time); negative once a reward is due.
  double GetSecondsUntilReward() const;
  // The record of a day, or an empty record for a day outside 1 to 8.
  DailyReward RewardOfDay(int day) const;
  // The calendar's claim button: stores the day and the time first, then raises onClaimPrize once.
  void ClaimPrize();
  void Open();   // the open event: shows the window
  void Close();  // hides it
  // Deletes the stored day, time and debug time.
  void Reset();
  // The day after the last claimed one; after day 8, or a day missed, the calendar starts again at 1.
  int NextDay() const;
  int LastClaimedDay() const { return lastReward_; }
  // The preference key of one of the calendar's names: "{name}_{instanceId}".
  std::string Key(const char* name) const;

 private:
  void Redraw();
  int lastReward_ = 0;
  engine::DateTime Now() const;
};

class DailyRewardsManager final : public GenericSingletonPersistent<DailyRewardsManager> {
 public:
  static constexpr const char* kRewardSumKey = "MY_REWARD_KEY";
  static constexpr const char* IS_SHOT_TARGET_TODAY = "IS_SHOT_TARGET_TODAY";

  engine::Handle<DailyRewardCalendar> calendar;  // the boot scene's; else the calendar's instance

  void OnEnable() override;   // listens to the calendar's claims
  void OnDisable() override;  // stops listening

  // Pays the claimed day from the payout table; a day outside 1 to 8 is ignored.
  void OnClaimPrizeDailyRewards(int day);
  double GetTimeUntilReward();  // seconds; negative once a reward is due
  void OpenDailyRewardsMenu();
  bool IsDailyRewardAvailableConsideringTime();
  void SetIsShotTargetToday();
  bool IsDailyRewardShotTargetComplete();
  void ResetDailyRewardsContent();

  // The payout of a day: its currency and amount; day outside 1 to 8 pays nothing.
  struct Payout {
    enum class Kind { None, Cash, Shards, Gold } kind = Kind::None;
    int amount = 0;
  };
  static Payout PayoutOfDay(int day);

 private:
  DailyRewardCalendar* Calendar();
  bool subscribed_ = false;
};

}  // namespace game

// The daily-reward calendar and the game's glue to it: the calendar decides when a day may be claimed and
// which; the manager pays the claimed day through the wallet.
#include "game/economy/daily_rewards.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "game/core/time_helpers.h"
#include "game/economy/top_bar.h"

namespace game {

namespace {

using engine::Handle;
using engine::Object;
using Kind = DailyRewardsManager::Payout::Kind;

constexpr double kSecondsPerHour = 3600.0;
// 24 hours are 86400 seconds; the streak limit below is twice that, 172800.
constexpr double kWaitSeconds = DailyRewardCalendar::kWaitHours * kSecondsPerHour;
// A claim later than this after the last one has missed a day: the calendar starts again.
constexpr double kStreakSeconds = 2.0 * kWaitSeconds;

// The wallet's payout of each day, day 1 first.
constexpr std::array<DailyRewardsManager::Payout, DailyRewardCalendar::kDays> kPayouts = {{
    {Kind::Cash, 250},
    {Kind::Shards, 3},
    {Kind::Gold, 3},
    {Kind::Cash, 1000},
    {Kind::Shards, 10},
    {Kind::Gold, 6},
    {Kind::Cash, 2000},
    {Kind::Gold, 10},
}};

void SetActive(const Handle<Object>& o, bool active) {
  if (Object* object = o.Get()) object->SetActive(active);
}

// The claim time as stored: "YYYY-MM-DDTHH:MM:SS".
std::string TimeText(engine::DateTime t) {
  // In "YYYY-MM-DD HH:MM:SS" the character at index 10 separates date and time. The length check
  // keeps the write inside a shorter text.
  std::string text = t.ToString();
  if (text.size() > 10) text[10] = 'T';
  return text;
}

}  // namespace

// ---- DailyRewardCalendar ----

void DailyRewardCalendar::OnCreate() {
  // The base class settles which calendar is the instance, so it has to run before the comparison.
  // A duplicate loads nothing.
  GenericSingletonPersistent::OnCreate();
  if (Instance().Get() != this) return;
  Load();
}

std::string DailyRewardCalendar::Key(const char* name) const {
  return fmt::format("{0}_{1}", name, instanceId);
}

// All availability checks use this shifted time, so raising debugSeconds by 86400 makes the
// calendar behave as if a day had passed.
engine::DateTime DailyRewardCalendar::Now() const { return LocalNow().AddSeconds(debugSeconds); }

void DailyRewardCalendar::Load() {
  engine::Preferences& prefs = engine::StoredPreferences();
  lastReward_ = prefs.GetInt(Key(kLastRewardKey), 0);
  debugSeconds = double(prefs.GetFloat(Key(kDebugTimeKey), 0.0f));
  lastRewardTime = {};
  const std::string stored = prefs.GetString(Key(kLastRewardTimeKey));
  // An empty text means that no claim was stored, and the zero time then opens day 1. A text that
  // cannot be read clears the day as well, because a day without its time cannot be placed in a
  // streak.
  if (!stored.empty() && !engine::DateTime::Parse(stored, lastRewardTime)) {
    engine::LogError("The daily reward's last claim time \"" + stored +
                     "\" cannot be read; the calendar offers its first day");
    lastRewardTime = {};
    lastReward_ = 0;
  }
  IsRewardAvailableByTime();
}

// Works out the answer anew on each call and updates availableReward on the way, so callers use it
// to refresh that field too. After a claim at 10:00, 9:59 the next day gives 0 and 10:00 gives the
// next day.
bool DailyRewardCalendar::IsRewardAvailableByTime() {
  if (lastRewardTime.ticks == 0) {
    availableReward = NextDay();
    return true;
  }
  // The signed time since the last claim: a clock set back before it offers nothing.
  const double since = engine::SecondsBetween(lastRewardTime, Now());
  if (since >= kWaitSeconds) {
    availableReward = NextDay();
    return true;
  }
  availableReward = 0;
  return false;
}

double DailyRewardCalendar::GetSecondsUntilReward() const {
  // Six hours after a claim this is -21600 + 86400 = 64800 seconds. With no claim stored, the zero
  // time makes the result far below zero, which also reads as due.
  return engine::SecondsBetween(Now(), lastRewardTime) + kWaitSeconds;
}

int DailyRewardCalendar::NextDay() const {
  if (lastReward_ <= 0 || lastReward_ >= kDays || lastRewardTime.ticks == 0) return 1;
  // With day 3 claimed last, 30 hours later the next is day 4, and 50 hours later it is day 1.
  // Exactly 48 hours still continues the streak.
  if (engine::SecondsBetween(lastRewardTime, Now()) > kStreakSeconds) return 1;
  return lastReward_ + 1;
}

DailyReward DailyRewardCalendar::RewardOfDay(int day) const {
  // The bound is the number of records filled in by the scene, which may differ from kDays.
  if (day < 1 || day > int(rewards.size())) return {};
  return rewards[size_t(day - 1)];
}

void DailyRewardCalendar::ClaimPrize() {
  if (!IsRewardAvailableByTime()) return;  // a second tap finds the day already claimed
  // Copied because availableReward is cleared before the event is raised.
  const int day = availableReward;
  // The claim is stored before anything is paid, so a claim is never paid twice.
  lastReward_ = day;
  // The debug shift is taken out again, so the stored time is the device clock's. With a shift of
  // a full day the next day is therefore open right after a claim.
  lastRewardTime = Now().AddSeconds(-debugSeconds);
  engine::Preferences& prefs = engine::StoredPreferences();
  // The time first: a claim cut short after it is never offered again today.
  prefs.SetString(Key(kLastRewardTimeKey), TimeText(lastRewardTime));
  prefs.SetInt(Key(kLastRewardKey), lastReward_);
  availableReward = 0;
  // Listeners run when the fields and the preferences already hold the claim, so a check made from
  // a handler sees the new state.
  onClaimPrize.Invoke(day);
  Redraw();
}

void DailyRewardCalendar::Open() {
  IsRewardAvailableByTime();
  SetActive(window, true);
  Redraw();
}

void DailyRewardCalendar::Close() { SetActive(window, false); }

void DailyRewardCalendar::Reset() {
  engine::Preferences& prefs = engine::StoredPreferences();
  // Clears the fields below as well as the stored values, since the running calendar reads the
  // fields and not the preferences. The shot-target flag is deleted apart because its key carries
  // no instance id.
  for (const char* name : {kLastRewardKey, kLastRewardTimeKey, kDebugTimeKey}) prefs.DeleteKey(Key(name));
  prefs.DeleteKey(DailyRewardsManager::IS_SHOT_TARGET_TODAY);
  lastReward_ = 0;
  lastRewardTime = {};
  debugSeconds = 0.0;
  IsRewardAvailableByTime();
  Redraw();
}

void DailyRewardCalendar::OnFrame() {
  // The countdown changes with time alone, so it is redrawn each frame, but not while the window
  // or a parent of it is hidden.
  if (Object* w = window.Get(); w && w->ActiveInHierarchy()) Redraw();
}

void DailyRewardCalendar::Redraw() {
  const bool available = IsRewardAvailableByTime();
  // While a day waits, the days before it are claimed; a streak that starts again shows none claimed.
  const int claimed = available ? availableReward - 1 : lastReward_;
  // With day 4 waiting, three marks and the ring on day 4 show. After claiming it, four marks and
  // the ring on day 5 show. After day 8 all eight marks stay and the ring moves to day 1; once
  // that day opens, the marks go.
  const int today = available ? availableReward : (lastReward_ >= kDays ? 1 : lastReward_ + 1);
  for (size_t i = 0; i < dayClaimed.size(); ++i) SetActive(dayClaimed[i], int(i) < claimed);
  for (size_t i = 0; i < dayToday.size(); ++i) SetActive(dayToday[i], int(i) + 1 == today);
  SetActive(btnClaim, available);
  if (engine::Text* status = txtStatus.Get()) {
    status->text = available
                       ? "Your reward for day " + std::to_string(availableReward) + " is ready!"
                       : "Next reward in " + TimeHelpers::FormatHHMMSS(std::floor(GetSecondsUntilReward()));
  }
}

// ---- DailyRewardsManager ----

DailyRewardCalendar* DailyRewardsManager::Calendar() {
  // A calendar set in the scene wins. An empty handle is filled from the instance and kept, so
  // later calls skip the lookup.
  if (DailyRewardCalendar* c = calendar.Get()) return c;
  calendar = DailyRewardCalendar::Instance();
  return calendar.Get();
}

void DailyRewardsManager::OnEnable() {
  // The flag prevents a second subscription, which would pay each claim twice. Without a calendar
  // it stays false, so the next enabling tries again.
  if (DailyRewardCalendar* c = Calendar(); c && !subscribed_) {
    c->onClaimPrize.Subscribe<&DailyRewardsManager::OnClaimPrizeDailyRewards>(this);
    subscribed_ = true;
  }
}

void DailyRewardsManager::OnDisable() {
  // Reads the handle directly, since there is no reason to look up a calendar just to leave it.
  // The flag is cleared even if the calendar is gone, so that enabling can subscribe anew.
  if (DailyRewardCalendar* c = calendar.Get(); c && subscribed_)
    c->onClaimPrize.Unsubscribe<&DailyRewardsManager::OnClaimPrizeDailyRewards>(this);
  subscribed_ = false;
}

DailyRewardsManager::Payout DailyRewardsManager::PayoutOfDay(int day) {
  if (day < 1 || day > DailyRewardCalendar::kDays) return {};
  return kPayouts[size_t(day - 1)];
}

void DailyRewardsManager::OnClaimPrizeDailyRewards(int day) {
  if (day < 1 || day > DailyRewardCalendar::kDays) {
    engine::LogError("The calendar claimed day " + std::to_string(day) + "; its days run from 1 to 8");
    return;
  }
  // The record is what the calendar shows and feeds the log and the running sum. The wallet is
  // paid from the payout table, so a changed reward has to be entered in both places.
  const DailyReward record = Calendar() ? Calendar()->RewardOfDay(day) : DailyReward{};
  engine::Log("reward unit: " + record.unit);
  engine::Log("reward: " + std::to_string(record.reward));
  const Payout payout = PayoutOfDay(day);
  TopBar& bar = *TopBar::Instance();
  switch (payout.kind) {
    case Kind::Cash:
      bar.AddMoney(payout.amount);
      break;
    case Kind::Shards:
      bar.AddShards(payout.amount);
      break;
    case Kind::Gold:
      bar.AddGold(payout.amount);
      break;
    case Kind::None:
      break;
  }
  engine::Preferences& prefs = engine::StoredPreferences();
  // Adds the shown amounts regardless of their unit, so cash, shards and gold run into one number.
  prefs.SetInt(kRewardSumKey, prefs.GetInt(kRewardSumKey, 0) + record.reward);
}

double DailyRewardsManager::GetTimeUntilReward() {
  // Without a calendar the answer is 0, while a reward that is due gives zero or a negative
  // number.
  return Calendar() ? Calendar()->GetSecondsUntilReward() : 0.0;
}

void DailyRewardsManager::OpenDailyRewardsMenu() {
  if (DailyRewardCalendar* c = Calendar()) c->Open();
}

bool DailyRewardsManager::IsDailyRewardAvailableConsideringTime() {
  return Calendar() && Calendar()->IsRewardAvailableByTime();
}

void DailyRewardsManager::SetIsShotTargetToday() {
  engine::Preferences& prefs = engine::StoredPreferences();
  // Stores the availability at the moment of the call. The stored value does not follow the
  // calendar afterwards, so a claim leaves it at 1 until this runs again or the calendar is reset.
  prefs.SetInt(IS_SHOT_TARGET_TODAY, IsDailyRewardAvailableConsideringTime() ? 1 : 0);
}

bool DailyRewardsManager::IsDailyRewardShotTargetComplete() {
  // A key that was never written, or was deleted by a reset, counts as 0 and gives false.
  return engine::StoredPreferences().GetInt(IS_SHOT_TARGET_TODAY, 0) == 1;
}

void DailyRewardsManager::ResetDailyRewardsContent() {
  DailyRewardCalendar* c = Calendar();
  if (!c) return;
  c->Reset();
  c->debugSeconds = 0.0;
  c->lastRewardTime = {};
}

}  // namespace game

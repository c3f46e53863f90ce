/*
 * Changes the currency balances kept in globalVar and shows them in the bar, along with the boost
 * meter, its refill panel and the bar's own slide in and out. A currency change goes through Add,
 * which takes a row of member pointers, updates balance and totals, saves through Save and starts
 * a count-up that only brings the display up to date. Animations are tweens with string ids,
 * killed by id before a successor starts, and their completion callbacks test a handle before
 * using the bar. OnCreate has to record the resting places before anything moves. The boost meter
 * keeps itself fresh through RefreshBoostUI, which schedules its own next run.
 */
#include "game/economy/top_bar.h"

#include <fmt/format.h>

#include <limits>

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/global_var.h"
#include "game/core/time_helpers.h"
#include "game/economy/global_operation_manager.h"
#include "game/economy/message_center.h"
#include "game/economy/screen_place.h"
#include "game/economy/store_link.h"
#include "game/services/ads_rewarded_video.h"

namespace game {

using engine::Ease;
using engine::Tween;
using engine::Vec2;
using engine::Vec3;

// One row per currency: where its balance, total and counter live, and how a change of it is shown and
// counted.
struct TopBar::Currency {
  // The members are pointers to members, applied to globalVar or to the bar inside Add, so one
  // body serves all three currencies.
  int32_t GlobalVar::*balance;
  int32_t GlobalVar::*cumulative;
  int32_t TopBar::*shown;
  engine::Handle<engine::Text> TopBar::*counter;
  engine::Handle<engine::Animator> TopBar::*adderAnim;
  engine::Handle<engine::Text> TopBar::*adderText;
  const char* adderTrigger;
  // Each row has its own id, so a gold change restarts the gold count-up without stopping the cash
  // one.
  const char* tweenId;
  void (*count)(int amount);
  int smallestGain;  // a change of at least this much counts as a gain
};

namespace {

// The rows need static storage: the count-up in Add keeps a pointer to its row for as long as the
// tween runs.
constexpr TopBar::Currency kMoney{&GlobalVar::money,
                                  &GlobalVar::money_cumulative,
                                  &TopBar::moneyText,
                                  &TopBar::txt_Money,
                                  &TopBar::anim_moneyadder,
                                  &TopBar::txt_moneyadder,
                                  "playMoney",
                                  "moneyTween",
                                  &GlobalOperationManager::IncrementCash,
                                  1};
// The threshold of 0 makes a gold change of zero count as a gain, so AddGold(0) still calls
// IncrementGold, while AddMoney(0) and AddShards(0) skip their counting.
constexpr TopBar::Currency kGold{&GlobalVar::gold,
                                 &GlobalVar::gold_cumulative,
                                 &TopBar::goldText,
                                 &TopBar::txt_Gold,
                                 &TopBar::anim_goldadder,
                                 &TopBar::txt_goldadder,
                                 "playGold",
                                 "goldTween",
                                 &GlobalOperationManager::IncrementGold,
                                 0};
constexpr TopBar::Currency kShards{&GlobalVar::shards,
                                   &GlobalVar::shards_cumulative,
                                   &TopBar::shardsText,
                                   &TopBar::txt_Shards,
                                   &TopBar::anim_shardsadder,
                                   &TopBar::txt_shardsadder,
                                   "playShards",
                                   "shardsTween",
                                   &GlobalOperationManager::IncrementShards,
                                   1};

// Digits grouped by thousands with commas, the sign kept.
std::string Grouped(int64_t value) {
  const std::string digits = std::to_string(value < 0 ? -value : value);
  std::string out = value < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever the digits still to come form whole groups of three. For "1234567"
    // that is at i = 1 (6 left) and i = 4 (3 left), giving "1,234,567". The test on i keeps a
    // comma from leading a number such as "123".
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// The rectangle's anchored position as a tween value.
Tween SlideTo(engine::UiRect& rect, Vec2 end, float seconds) {
  // The callbacks capture a handle and not the reference, because the tween can still be running
  // when the rectangle is gone; they then read zero and write nothing.
  engine::Handle<engine::UiRect> h(rect);
  return Tween::To<Vec2>([h] { return h ? h->AnchoredPosition() : Vec2(0.0f); },
                         [h](Vec2 p) {
                           if (h) h->SetAnchoredPosition(p);
                         },
                         end, seconds)
      .SetOwner(rect);
}

}  // namespace

std::string TopBar::CounterText(int64_t value) { return value <= 0 ? "0" : Grouped(value); }

// AdderText(1500, true) gives "+1,500". A spend brings its own minus sign from Grouped, so
// AdderText(-1, false) gives "-1".
std::string TopBar::AdderText(int amount, bool gain) {
  const std::string number = amount == 0 ? std::string() : Grouped(amount);
  return gain ? "+" + number : number;
}

std::string TopBar::BoostText(float remaining, float maximum) {
  const float percent = remaining / maximum * 100.0f;
  // The threshold sits just under 100 because one decimal would round 99.96 to "100.0%". Below it,
  // 30 left of 120 reads "25.0%".
  if (percent > kFullBoostPercent) return "100%";
  if (remaining > 0.0f) return fmt::format("{:.1f}%", percent);
  return "0%";
}

void TopBar::OnCreate() {
  GenericSingletonPersistent<TopBar>::OnCreate();
  // A bar that is not the singleton's instance stops here and leaves its fields alone.
  if (Instance().Get() != this) return;
  // This has to come before InstantHide, which moves the rectangle up by kSlideRise. Read
  // afterwards, the raised position would be taken for the resting place and Show would slide the
  // bar to it.
  if (rect_top) pos_top = rect_top->AnchoredPosition();
  if (BoostRefill) pos_boostRefill = PlaceOf(*BoostRefill);
  InstantHide();
}

void TopBar::OnEnable() {
  // Enabling the bar again also restarts the boost meter's cycle, which ends when a refresh finds
  // the bar inactive.
  if (Instance().Get() == this && globalVar.gameSuccessfullyLoaded) UpdateAfterLoading();
}

void TopBar::AddMoney(int amount) { Add(kMoney, amount); }
void TopBar::AddGold(int amount) { Add(kGold, amount); }
void TopBar::AddShards(int amount) { Add(kShards, amount); }
void TopBar::AddEnergy(int /*amount*/) {}

void TopBar::Add(const Currency& currency, int amount) {
  int32_t& balance = globalVar.*(currency.balance);
  // The sum is taken in 64 bits so that it can't overflow before the test. With a balance of 3, an
  // amount of -5 gives -2 and returns before the adder, the totals or the save are touched.
  if (int64_t{balance} + amount < 0) return;
  // A balance past the largest whole number would wrap round to a debt: a gain stops at that number.
  const int64_t end = std::min<int64_t>(int64_t{balance} + amount, std::numeric_limits<int32_t>::max());
  if (engine::Animator* adder = (this->*currency.adderAnim).Get()) adder->SetTrigger(currency.adderTrigger);
  // A spend is never a gain, so the running total and the operations count what was earned and
  // don't fall when currency is spent.
  const bool gain = amount >= currency.smallestGain;
  if (engine::Text* label = (this->*currency.adderText).Get()) label->text = AdderText(amount, gain);
  if (gain) {
    // The operation receives the full amount, even when the balance itself stops at the largest
    // whole number.
    currency.count(amount);
    int32_t& total = globalVar.*(currency.cumulative);
    total =
        static_cast<int32_t>(std::min<int64_t>(int64_t{total} + amount, std::numeric_limits<int32_t>::max()));
  }
  const int32_t before = balance;
  // The balance takes its final value at once. The tween below changes only the shown number, so
  // other code never reads a half-counted balance.
  balance = static_cast<int32_t>(end);
  Save();

  int32_t& shown = this->*currency.shown;
  // The count starts from the true old balance, even if an earlier count-up is unfinished. After
  // 100 + 50, a second add of 50 made while the counter reads 120 jumps to 150 and runs to 200.
  shown = before;
  Tween::Kill(currency.tweenId);
  engine::Handle<TopBar> self(this);
  const Currency* row = &currency;
  Tween::To<int>([self, row] { return self ? (*self).*(row->shown) : 0; },
                 [self, row](int v) {
                   if (!self) return;
                   (*self).*(row->shown) = v;
                   if (engine::Text* counter = ((*self).*(row->counter)).Get())
                     counter->text = CounterText(v);
                 },
                 static_cast<int>(end), kCountSeconds)
      .SetId(currency.tweenId)
      .SetRealTime()
      .SetOwner(*this);
}

void TopBar::Save() {
  // While a OneSave scope is open the add only leaves a mark, and the scope's destructor does the
  // writing. A refused add returns before it gets here and so leaves no mark.
  if (holds_ > 0) {
    heldSave_ = true;
    return;
  }
  globalVar.SaveGameAll();
}

TopBar::OneSave::~OneSave() {
  // With nested scopes only the outermost one brings holds_ to 0 and saves. A scope in which no
  // add went through saves nothing.
  if (--holds_ > 0 || !heldSave_) return;
  heldSave_ = false;
  globalVar.SaveGameAll();
}

void TopBar::UpdateAfterLoading() {
  // Drops a refresh that is still pending; otherwise RefreshBoostUI below would start a second
  // cycle beside it.
  CancelInvoke();
  setTexts();
  RefreshBoostUI();
  ShowUnlimitedEnergy();
}

void TopBar::setTexts() {
  if (txt_Money) txt_Money->text = CounterText(globalVar.money);
  if (txt_Gold) txt_Gold->text = CounterText(globalVar.gold);
  if (txt_Shards) txt_Shards->text = CounterText(globalVar.shards);
  if (txt_Energy) txt_Energy->text = CounterText(globalVar.energy);
}

void TopBar::ShowUnlimitedEnergy() {
  if (icon_EnergyUnlimited) icon_EnergyUnlimited->SetActive(true);
  if (icon_Energy) icon_Energy->SetActive(false);
}

void TopBar::Show() {
  // The canvas being enabled is the test for "already shown", so repeated calls don't restart the
  // slide.
  if ((content && content->Enabled()) || !globalVar.tut_first_play) return;
  isHidden = false;
  Tween::Kill("show");
  // The bar is put at its raised start before the canvas is enabled, so it doesn't appear at some
  // other height first.
  rect_top->SetAnchoredPosition(pos_top + Vec2(0.0f, kSlideRise));
  SlideTo(*rect_top, pos_top, kShowSeconds).SetEase(Ease::OutCirc).SetId("show").SetRealTime();
  content->SetEnabled(true);
  ShowUnlimitedEnergy();
}

void TopBar::Hide() {
  isHidden = true;
  Tween::Kill("hide");
  engine::Handle<TopBar> self(this);
  SlideTo(*rect_top, pos_top + Vec2(0.0f, kSlideRise), kHideSeconds)
      .SetEase(Ease::InCirc)
      .SetId("hide")
      .SetRealTime()
      .OnComplete([self] {
        // The canvas is switched off only when the slide ends, because the bar has to stay visible
        // on its way out.
        if (self && self->content) self->content->SetEnabled(false);
      });
  Button_BoostRefillClose();
}

void TopBar::InstantHide() {
  isHidden = true;
  Tween::Kill("hide");
  if (rect_top) rect_top->SetAnchoredPosition(pos_top + Vec2(0.0f, kSlideRise));
  if (content) content->SetEnabled(false);
}

void TopBar::ShowBoostTopbar() {
  // This lasts until the next RefreshBoostUI, which sets the meter's visibility from
  // globalVar.tut_boost.
  if (BoostTopbar) BoostTopbar->SetActive(true);
}

void TopBar::RefreshBoostUIOnce() { UpdateBoostMeter(); }

void TopBar::UpdateBoostMeter() {
  // The clock's refill comes first, so that the text is written from the updated remaining time.
  TimeHelpers::UpdateBoostValue();
  if (txt_Boost) txt_Boost->text = BoostText(globalVar.boost_time_remaining, globalVar.BOOST_MAX_TIME);
}

void TopBar::RefreshBoostUI() {
  UpdateBoostMeter();
  if (BoostTopbar) BoostTopbar->SetActive(globalVar.tut_boost);
  // Each run books just one successor, and none while the bar is inactive; OnEnable then starts
  // the chain again.
  if (GetObject().ActiveInHierarchy()) Invoke<&TopBar::RefreshBoostUI>("RefreshBoostUI", kBoostCycleSeconds);
}

void TopBar::Anim_GunLevelUp() {
  engine::Log("TOP BAR ANIM GUN LEVEL UP");
  anim->SetTrigger("gunlevelup");
}

void TopBar::Button_Gold() { StoreLink::Open(StoreTab::Gold); }
void TopBar::Button_Skins() { StoreLink::Open(StoreTab::Skins); }
void TopBar::Button_Money() { StoreLink::Open(StoreTab::Cash); }

void TopBar::ShowBoostRefill() {
  engine::Handle<TopBar> self(this);
  const auto closeBoth = [self] {
    if (!self) return;
    if (self->BoostRefill) self->BoostRefill->SetActive(false);
    if (self->BoostIsFull) self->BoostIsFull->SetActive(false);
  };
  const Vec3 above = pos_boostRefill + Vec3(0.0f, kRefillRise, 0.0f);
  if (globalVar.boost_time_remaining < globalVar.BOOST_MAX_TIME) {
    if (isBoostRefillShowing) {
      Button_BoostRefillClose();
      return;
    }
    isBoostRefillShowing = true;
    Tween::Kill("boostRefillMove");
    // Opening and closing share the id "boostScale", so a closing squash that is still running
    // doesn't pull against the opening one.
    Tween::Kill("boostScale");
    engine::Transform& panel = BoostRefill->GetTransform();
    // The drop starts kRefillRise above the resting place and is set before the panel becomes
    // active.
    SetPlace(*BoostRefill, above);
    BoostRefill->SetActive(true);
    Tween::Scale(panel, Vec3(1.0f), kRefillPopSeconds)
        .SetEase(Ease::OutCirc)
        .SetId("boostScale")
        .SetRealTime();
    MovePlace(*BoostRefill, pos_boostRefill, kRefillDropSeconds)
        .SetEase(Ease::OutBack)
        .SetId("boostRefillMove")
        .SetRealTime();
    return;
  }
  Tween::Kill("boostRefillMove");
  Tween::Kill("boostFullScale1");
  engine::Transform& notice = BoostIsFull->GetTransform();
  SetPlace(*BoostIsFull, above);
  BoostIsFull->SetActive(true);
  Tween::Scale(notice, Vec3(1.0f), kRefillPopSeconds)
      .SetEase(Ease::OutCirc)
      .SetId("boostFullScale1")
      .SetRealTime();
  MovePlace(*BoostIsFull, pos_boostRefill, kRefillDropSeconds)
      .SetEase(Ease::OutBack)
      .SetId("boostRefillMove")
      .SetRealTime();
  // The delayed close of an earlier press is dropped, so each press gives the notice its full
  // kFullNoticeSeconds. The delay runs from the press and includes the one-second drop.
  Tween::Kill("boostFullScale2");
  Tween::Scale(notice, Vec3(1.0f, 0.1f, 1.0f), kRefillPopSeconds)
      .SetEase(Ease::OutCirc)
      .SetDelay(kFullNoticeSeconds)
      .SetId("boostFullScale2")
      .SetRealTime()
      .OnComplete(closeBoth);
}

void TopBar::Button_BoostRefillClose() {
  // Cleared at once and not when the squash ends, so a press of the boost button during the squash
  // opens the panel again.
  isBoostRefillShowing = false;
  Tween::Kill("boostScale");
  if (!BoostRefill) return;
  engine::Handle<TopBar> self(this);
  Tween::Scale(BoostRefill->GetTransform(), Vec3(1.0f, 0.1f, 1.0f), kRefillPopSeconds)
      .SetEase(Ease::OutCirc)
      .SetId("boostScale")
      .SetRealTime()
      .OnComplete([self] {
        if (!self) return;
        if (self->BoostRefill) self->BoostRefill->SetActive(false);
        if (self->BoostIsFull) self->BoostIsFull->SetActive(false);
      });
}

// Neither saves nor redraws the meter; both callers do that after it.
void TopBar::FillBoost() {
  Button_BoostRefillClose();
  globalVar.boost_time_remaining = globalVar.BOOST_MAX_TIME;
}

void TopBar::Button_BoostRefillGold() {
  // This test makes sure that the payment below can't be refused by Add, which matters because the
  // boost is already filled by then.
  if (globalVar.gold <= 0) {
    MessageCenter::Instance()->MessageGold();
    return;
  }
  // The boost is filled before the gold is taken, so that the one save of the payment holds both.
  FillBoost();
  AddGold(-kBoostRefillGold);
  UpdateBoostMeter();
}

void TopBar::Button_BoostRefillAd() {
  engine::Handle<TopBar> self(this);
  AdsRewardedVideo::Instance()->ShowRewardedVideo([self](bool completed) {
    if (completed && self) {
      self->FillBoost();
      self->UpdateBoostMeter();
      globalVar.SaveGameAll();  // the watched video's boost survives a kill
    }
    // Runs whether or not the video was completed, and even if the bar is gone by then.
    if (engine::Handle<AdsRewardedVideo> ads = AdsRewardedVideo::Instance()) ads->OnCompleteRewardedVideo();
  });
}

}  // namespace game

// The store screen: tabs over a scrolling strip, the three advert offers on their four-hour cool-downs and
// the three one-time visit gifts.
#include "game/economy/store_offers.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/platform/services.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/global_var.h"
#include "game/core/time_helpers.h"
#include "game/economy/badges.h"
#include "game/economy/message_center.h"
#include "game/economy/top_bar.h"
#include "game/services/ads_rewarded_video.h"

namespace game {

namespace {

using engine::Handle;
using engine::Object;
using engine::Tween;
using engine::Vec2;

// These names must match the children of each advert button in the scene; a child that isn't found
// is skipped without a message.
constexpr const char* kButtonChild = "BUTTON";
constexpr const char* kCountdownChild = "COUNTDOWN";
constexpr const char* kCountdownText = "TXT_COUNTDOWN";
// Shared id of the strip's scroll tween, by which a new scroll or closing the store stops the one
// still running.
constexpr const char* kScrollTween = "autoScrolling";

void SetActive(const Handle<Object>& o, bool active) {
  if (Object* object = o.Get()) object->SetActive(active);
}

void SetActive(Object* o, bool active) {
  if (o) o->SetActive(active);
}

// Lays the active children of `row` side by side from its left edge and sizes it to them.
float LayRow(engine::UiRect& row, float spacing) {
  // Running left edge of the next child. With widths 300 and 200 and a spacing of 40, the children
  // land at 0 and 340 and the row becomes 540 wide.
  float x = 0.0f;
  int placed = 0;
  for (engine::Transform* t : row.GetObject().GetTransform().Children()) {
    Object* child = &t->GetObject();
    // Hidden children take no space, so a collected gift closes its gap at the next layout.
    if (!child->ActiveSelf()) continue;
    auto* rect = child->GetComponent<engine::UiRect>();
    if (!rect) continue;
    // The gap goes before each placed child except the first, so the row has no spacing at its
    // end.
    if (placed++ > 0) x += spacing;
    rect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f});
    rect->SetAnchoredPosition({x, 0.0f});
    x += rect->sizeDelta.x;
  }
  row.sizeDelta.x = x;
  return x;
}

// Picks between the two shop pages of a visit gift; any platform other than IPhone gets the Play
// Store one.
bool IsApplePlatform() { return engine::Engine::Get().Config().platform == engine::PlatformKind::IPhone; }

}  // namespace

// One row describes an advert offer through member pointers, so WatchAd, PayAd and
// RefreshCountdowns handle the offers with the same code.
struct MenuIAP::AdOffer {
  // The time of the last payout, from which the four hours are counted: a stamp of 10:00 holds the
  // offer back until 14:00.
  engine::DateTime GlobalVar::*stamp;
  Handle<Object> MenuIAP::*button;
  const char* coolDownText;
  void (TopBar::*pay)(int);
  int amount;
  void (MenuIAP::*callback)(bool);
};

struct MenuIAP::Gift {
  // A distinct power of two for each gift, since pendingGifts_ combines them in one int.
  int bit;
  Handle<Object> MenuIAP::*button;
  bool GlobalVar::*collected;
  int cash;
  // The name the delayed payment is scheduled under; PayGift cancels it by this same text.
  const char* call;
  void (MenuIAP::*give)();
};

namespace {

const MenuIAP::AdOffer kGoldAd{&GlobalVar::freeGoldTimestamp,
                               &MenuIAP::button_gold_video,
                               "The 2 gold reward ad is on cooldown!",
                               &TopBar::AddGold,
                               MenuIAP::kAdGold,
                               &MenuIAP::FreeGoldCallback};
const MenuIAP::AdOffer kCashAd{&GlobalVar::freeMoneyTimestamp,
                               &MenuIAP::button_cash_video,
                               "The 500 cash reward ad is on cooldown!",
                               &TopBar::AddMoney,
                               MenuIAP::kAdCash,
                               &MenuIAP::FreeCashCallback};
const MenuIAP::AdOffer kShardAd{&GlobalVar::freeShardTimestamp,
                                &MenuIAP::button_shard_video,
                                "The free shard ad is on cooldown!",
                                &TopBar::AddShards,
                                MenuIAP::kAdShards,
                                &MenuIAP::FreeShardCallback};
// RefreshCountdowns walks this list, so an offer left out of it would never switch between its
// button and its countdown.
const MenuIAP::AdOffer* const kAds[] = {&kGoldAd, &kCashAd, &kShardAd};

constexpr int kSocialCash = 1000;
constexpr int kQuillaneCash = 500;
constexpr int kDravikCash = 800;
const MenuIAP::Gift kSocialGift{1,
                                &MenuIAP::button_money_instagram,
                                &GlobalVar::isMoneyCollected_Instagram,
                                kSocialCash,
                                "GiveInstagramMoney",
                                &MenuIAP::GiveInstagramMoney};
const MenuIAP::Gift kQuillaneGift{2,
                                  &MenuIAP::button_money_quillane,
                                  &GlobalVar::isMoneyCollected_Quillane,
                                  kQuillaneCash,
                                  "GiveMoney_Quillane",
                                  &MenuIAP::GiveMoney_Quillane};
const MenuIAP::Gift kDravikGift{4,
                                &MenuIAP::button_money_dravik,
                                &GlobalVar::isMoneyCollected_Dravik,
                                kDravikCash,
                                "GiveMoney_Dravik",
                                &MenuIAP::GiveMoney_Dravik};
// Both the hiding of collected gifts and the payout on closing go through this list.
const MenuIAP::Gift* const kGifts[] = {&kSocialGift, &kQuillaneGift, &kDravikGift};

}  // namespace

// ---- life ----

void MenuIAP::OnCreate() {
  GenericSingletonPersistent::OnCreate();
  buttonPressedTimestamp = LocalNow();
  // Laid out and hidden from the start; the boot sets it up again once the save is read.
  if (Instance().Get() == this) Setup();
}

// Only the surviving singleton listens, so a duplicate copy of the manager does not react to store
// requests.
void MenuIAP::OnEnable() {
  if (Instance().Get() != this) return;
  StoreLink::OnOpenStore.Subscribe<&MenuIAP::Open>(this);
}

void MenuIAP::OnDisable() { StoreLink::OnOpenStore.Unsubscribe<&MenuIAP::Open>(this); }

void MenuIAP::SetIapReady() {
  isReadyToUse = true;
  Setup();
}

void MenuIAP::Setup() {
  // Gift visibility has to be settled before the refit, because the layout skips inactive
  // children. The screen is hidden last.
  SetActiveScrollerItems();
  RefitScrollerAndTabs();
  RefreshCountdowns();
  HideContent();
  SetActive(screen, false);
}

bool MenuIAP::IsShown() const {
  const Object* s = screen.Get();
  return s && s->ActiveInHierarchy();
}

void MenuIAP::OnFrame() {
  if (isReadyToUse && IsShown()) RefreshCountdowns();
}

// ---- opening, tabs and the strip ----

void MenuIAP::OpenToGold() { Open(StoreTab::Gold); }
void MenuIAP::OpenToCash() { Open(StoreTab::Cash); }
void MenuIAP::OpenToSkins() { Open(StoreTab::Skins); }

void MenuIAP::Open(StoreTab tab) {
  // Read before the screen is switched on, since afterwards it would always look shown. A request
  // for another tab on an open store then skips the layout and does not subscribe to scrolling a
  // second time.
  const bool wasShown = IsShown();
  SetActive(screen, true);
  if (!wasShown) {
    SetActiveScrollerItems();
    RefitScrollerAndTabs();
    RefreshCountdowns();
    if (engine::ScrollView* view = mScrollRect.Get())
      view->onValueChanged.Subscribe(this, [self = Handle<MenuIAP>(this)](Vec2) {
        if (self) self->updateTabSelection();
      });
  }
  switch (tab) {
    case StoreTab::Gold:
      Invoke<&MenuIAP::SetTab_Gold>("SetTab_Gold", kTabDelay);
      break;
    case StoreTab::Cash:
      Invoke<&MenuIAP::SetTab_Money>("SetTab_Money", kTabDelay);
      break;
    case StoreTab::Skins:
      Invoke<&MenuIAP::SetTab_Skins>("SetTab_Skins", kTabDelay);
      break;
  }
}

void MenuIAP::HideContent() {
  for (const Handle<Object>* tab : {&Tab_Gold, &Tab_Money, &Tab_Skins}) SetActive(*tab, false);
}

// Like the other two tab methods, it runs after a delay and switches the screen on itself, so a
// call still waiting when the store closes must be cancelled.
void MenuIAP::SetTab_Gold() {
  SetActive(screen, true);
  HideContent();
  SetActive(Tab_Gold, true);
  scrollToPosition(0.0f);
}

void MenuIAP::SetTab_Money() {
  SetActive(screen, true);
  HideContent();
  SetActive(Tab_Money, true);
  if (engine::UiRect* anchor = cashScrollPos.Get()) ScrollToItem(*anchor);
}

void MenuIAP::SetTab_Skins() {
  SetActive(screen, true);
  HideContent();
  SetActive(Tab_Skins, true);
  if (engine::UiRect* anchor = skinsScrollPos.Get()) ScrollToItem(*anchor);
}

void MenuIAP::SetActiveScrollerItems() {
  for (const Gift* gift : kGifts) SetActive(this->*(gift->button), !(globalVar.*(gift->collected)));
}

// Lays out from the inside out. The cash row comes first because its new width decides where the
// section after it starts, and the tab switch points come last because they are read from the
// final section positions.
void MenuIAP::RefitScrollerAndTabs() {
  engine::UiRect* strip = mScrollTransform.Get();
  if (!strip) return;
  if (Object* cash = cashSection.Get())
    if (auto* rect = cash->GetComponent<engine::UiRect>()) LayRow(*rect, spacing);
  // The strip hangs from the window's left edge, so its anchored x is how far it has scrolled.
  const engine::Vec2 at = strip->AnchoredPosition();
  // The position is read before the anchors change and written back after, so a refit keeps the
  // current scroll.
  strip->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f});
  strip->SetAnchoredPosition(at);
  const float width = LayRow(*strip, spacing);
  // Room after the last section, so that the strip can scroll it to the window's start.
  if (const engine::UiRect* last = skinsScrollPos.Get(); last && mContent)
    strip->sizeDelta.x = std::max(width, last->AnchoredPosition().x + mContent->Size().x);
  SetTabSwitchPositions();
}

// The highlight changes halfway between neighbouring sections. With anchors at 0, 1000 and 1800
// the switch points are 500 and 1400. An unset anchor counts as 0.
void MenuIAP::SetTabSwitchPositions() {
  const auto xOf = [](const Handle<engine::UiRect>& r) { return r ? r->AnchoredPosition().x : 0.0f; };
  const float g = xOf(goldScrollPos), c = xOf(cashScrollPos), s = xOf(skinsScrollPos);
  cashTabSwitchPosition = (g + c) / 2.0f;
  skinsTabSwitchPosition = (c + s) / 2.0f;
}

void MenuIAP::updateTabSelection() {
  SetTabSwitchPositions();
  // Scrolling forward moves the strip left, so its x is negative and the absolute value is the
  // distance scrolled. At -600, with switch points 500 and 1400, the cash tab lights up.
  const float x = mScrollTransform ? std::fabs(mScrollTransform->AnchoredPosition().x) : 0.0f;
  HideContent();
  if (x <= cashTabSwitchPosition)
    SetActive(Tab_Gold, true);
  else if (x <= skinsTabSwitchPosition)
    SetActive(Tab_Money, true);
  else
    SetActive(Tab_Skins, true);
}

void MenuIAP::ScrollToItem(engine::UiRect& target) {
  engine::UiRect* strip = mScrollTransform.Get();
  if (!strip) return;
  const float window = mContent ? mContent->Size().x : 0.0f;
  const float length = strip->sizeDelta.x;
  // The section's left edge at the window's left edge, never past the strip's far end.
  float p = -target.AnchoredPosition().x;
  // A strip of 2000 in a window of 800 can move 1200 at most, so a section at 1500 is reached with
  // -1200. A strip shorter than the window gives 0 and stays at its start.
  const float farthest = std::max(0.0f, length - window);
  if (std::fabs(p) > farthest) p = -farthest;
  scrollToPosition(p);
}

void MenuIAP::scrollToPosition(float x) {
  engine::UiRect* strip = mScrollTransform.Get();
  if (!strip) return;
  // Leftover scroll momentum and any earlier scroll tween are stopped first, so that they don't
  // pull the strip away from the new target.
  if (engine::ScrollView* view = mScrollRect.Get()) view->StopMovement();
  Tween::Kill(kScrollTween);
  // The tween steps run on later frames, so they go through a handle and do nothing once the strip
  // is gone.
  Handle<engine::UiRect> h(strip);
  const Vec2 end{x, strip->AnchoredPosition().y};
  Tween::To<Vec2>([h] { return h ? h->AnchoredPosition() : Vec2(0.0f); },
                  [h](Vec2 p) {
                    if (h) h->SetAnchoredPosition(p);
                  },
                  end, kScrollSeconds)
      .SetEase(engine::Ease::OutCubic)
      .SetId(kScrollTween)
      .SetOwner(*strip);
}

// ---- countdowns ----

void MenuIAP::RefreshCountdowns() {
  for (const AdOffer* offer : kAds) {
    Object* root = (this->*(offer->button)).Get();
    if (!root) continue;
    const engine::DateTime stamp = globalVar.*(offer->stamp);
    const bool ready = TimeHelpers::IsTimestamp4HoursOld(stamp);
    Object* countdownObject = root->FindChild(kCountdownChild);
    SetActive(root->FindChild(kButtonChild), ready);
    SetActive(countdownObject, !ready);
    if (ready || !countdownObject) continue;
    if (Object* t = countdownObject->FindChild(kCountdownText))
      if (auto* text = t->GetComponent<engine::Text>())
        text->text = TimeHelpers::GetHHMMSSTimeUntil4HourExpiry(stamp);
  }
}

// ---- buttons ----

void MenuIAP::SetIAPButtonPressedDown() { buttonPressedTimestamp = LocalNow(); }

// Measures the time since the press-down recorded by SetIAPButtonPressedDown, which therefore has
// to run before the button's action. A press of 0.15 s passes, one of 0.2 s or longer is refused.
// The sound plays only for an accepted press.
bool MenuIAP::CheckIapButtonPressValid() {
  const double held = engine::SecondsBetween(buttonPressedTimestamp, LocalNow());
  if (held >= kTapGuardSeconds) return false;
  if (engine::AudioSource* source = audioSrc.Get(); source && sfx_close) source->PlayOneShot(sfx_close);
  return true;
}

void MenuIAP::WatchAdFor2Gold() { WatchAd(kGoldAd); }
void MenuIAP::WatchAdFor500Cash() { WatchAd(kCashAd); }
void MenuIAP::WatchAdFor2Shard() { WatchAd(kShardAd); }
void MenuIAP::FreeGoldCallback(bool completed) { PayAd(kGoldAd, completed); }
void MenuIAP::FreeCashCallback(bool completed) { PayAd(kCashAd, completed); }
void MenuIAP::FreeShardCallback(bool completed) { PayAd(kShardAd, completed); }

void MenuIAP::WatchAd(const AdOffer& offer) {
  if (!CheckIapButtonPressValid()) return;
  if (!TimeHelpers::IsTimestamp4HoursOld(globalVar.*(offer.stamp))) {
    MessageCenter::Instance()->MessageSimple(offer.coolDownText);
    return;
  }
  // The video ends long after this call returns, so the callback checks through a handle that the
  // store still exists.
  Handle<MenuIAP> self(this);
  const auto callback = offer.callback;
  AdsRewardedVideo::Instance()->ShowRewardedVideo([self, callback](bool completed) {
    if (MenuIAP* store = self.Get()) (store->*callback)(completed);
  });
}

// The cool-down is tested again here, because WatchAd tested it before the video ran and another
// reward may have been paid since.
void MenuIAP::PayAd(const AdOffer& offer, bool completed) {
  // A reward that arrives while the offer is already on its cool-down (a second video of a double tap)
  // pays nothing.
  if (completed && TimeHelpers::IsTimestamp4HoursOld(globalVar.*(offer.stamp))) {
    // The stamp is set before the refresh so the button turns into its countdown at once, and
    // before the payment so both are saved together.
    globalVar.*(offer.stamp) = LocalNow();
    RefreshCountdowns();
    (TopBar::Instance().Get()->*(offer.pay))(offer.amount);  // saves the stamp with the balance
  }
  // Reached in every case, so the advert service is told the video is over even when it was broken
  // off or paid nothing.
  AdsRewardedVideo::Instance()->OnCompleteRewardedVideo();
}

void MenuIAP::Button_Instagram() { VisitGift(kSocialGift); }

void MenuIAP::Button_Quillane() { VisitGift(kQuillaneGift); }

void MenuIAP::Button_Dravik() { VisitGift(kDravikGift); }

Handle<Object> MenuIAP::GiftButton(const Gift& gift) const { return this->*(gift.button); }

// Opens the gift's page behind a loading overlay and schedules the payment; no money moves here.
// The payment arrives through PayGift, either after kGiftDelay or earlier if the store is closed.
void MenuIAP::VisitGift(const Gift& gift) {
  if (!CheckIapButtonPressValid()) return;
  // A gift already paid, or whose page is already open, is not started again.
  if (globalVar.*(gift.collected) || (pendingGifts_ & gift.bit) != 0) return;
  if (engine::AudioSource* source = audioSrc.Get(); source && sfx_hammer) source->PlayOneShot(sfx_hammer);
  if (Object* button = GiftButton(gift).Get()) {
    engine::Transform& t = button->GetTransform();
    // The button snaps to 0.9 of its size and eases back to 1.
    t.SetLocalScale(engine::Vec3(kGiftPopScale));
    Tween::Scale(t, 1.0f, kGiftPopSeconds).SetEase(engine::Ease::InCirc).SetOwner(*button);
  }
  LoadingScreenOverlay::Instance()->OpenLoadingScreen();
  overlayOpen_ = true;
  std::string_view page;
  // Rows are told apart by address, so callers must pass the table's own object; a copy would fall
  // through to the last branch.
  if (&gift == &kSocialGift)
    page = kSocialPage;
  else if (&gift == &kQuillaneGift)
    page = IsApplePlatform() ? kQuillaneAppStore : kQuillanePlayStore;
  else
    page = IsApplePlatform() ? kDravikAppStore : kDravikPlayStore;
  engine::Engine::Get().Services().OpenUrl(page);
  // The collected flag is set only at payout, so this bit covers the wait and blocks a second
  // press. Gifts 1 and 4 waiting together give 5.
  pendingGifts_ |= gift.bit;
  // Invoke takes the method as a template argument, which must be known at compile time, so the
  // bit selects the call. A new gift needs its own case here as well as a page above, or it would
  // schedule the last gift's payment.
  switch (gift.bit) {
    case 1:
      Invoke<&MenuIAP::GiveInstagramMoney>(gift.call, kGiftDelay);
      break;
    case 2:
      Invoke<&MenuIAP::GiveMoney_Quillane>(gift.call, kGiftDelay);
      break;
    default:
      Invoke<&MenuIAP::GiveMoney_Dravik>(gift.call, kGiftDelay);
      break;
  }
}

void MenuIAP::GiveInstagramMoney() { PayGift(kSocialGift); }
void MenuIAP::GiveMoney_Quillane() { PayGift(kQuillaneGift); }
void MenuIAP::GiveMoney_Dravik() { PayGift(kDravikGift); }

// Both the delayed call and closing the store end here. Whichever comes first clears the bit and
// cancels the timer, so the other finds nothing to pay.
void MenuIAP::PayGift(const Gift& gift) {
  if ((pendingGifts_ & gift.bit) == 0) return;
  pendingGifts_ &= ~gift.bit;
  CancelInvoke(gift.call);
  if (globalVar.*(gift.collected)) return;
  SetActive(GiftButton(gift), false);
  globalVar.*(gift.collected) = true;
  // The gifts share one overlay, so it closes only with the last waiting payment: with 5 pending,
  // paying gift 1 leaves 4 and the overlay stays.
  if (pendingGifts_ == 0 && overlayOpen_) {
    LoadingScreenOverlay::Instance()->CloseLoadingScreen();
    overlayOpen_ = false;
  }
  // The button has just been hidden, so the cash row narrows and the switch points move with it.
  RefitScrollerAndTabs();
  TopBar::Instance()->AddMoney(gift.cash);  // saves the collected flag with the balance
}

void MenuIAP::PayPendingGifts() {
  for (const Gift* gift : kGifts) PayGift(*gift);
}

void MenuIAP::CloseIAP() {
  // A page opened just before closing still pays its gift, at once and once.
  PayPendingGifts();
  // Must follow the gift payout, which relies on payments still pending. It drops a waiting tab
  // call, which would otherwise show the screen again after closing.
  CancelInvoke();
  Tween::Kill(kScrollTween);
  // Ends the subscription that Open makes each time the screen goes from hidden to shown.
  if (engine::ScrollView* view = mScrollRect.Get()) view->onValueChanged.UnsubscribeAll(this);
  HideContent();
  SetActive(screen, false);
  // A one-shot request: the bar is hidden with the store and the flag is reset, so the next
  // closing leaves the bar alone unless it is set again.
  if (globalVar.isTopBarClosing) {
    TopBar::Instance()->Hide();
    globalVar.isTopBarClosing = false;
  }
}

}  // namespace game

#pragma once
// MenuIAP: the store screen over every menu, a long-lived manager of the boot scene. A horizontal strip of
// three sections (gold, cash, skins) scrolls under a tab bar whose highlight follows it. The sections hold
// three rewarded-video offers (2 gold, 500 cash, 2 shards), each once every four hours with a countdown
// while it waits, and three one-time visit gifts of cash for opening an outside page. Every payment goes
// through the wallet, which saves the offer's stamp or the gift's flag in the same save as the balance.
// There is no payment network here: the offers are adverts and visits, and they pay as soon as the advert
// service reports a reward and the page has been opened.
//
//   MenuIAP::Instance()->OpenToCash();  // the top bar's cash button
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/clock.h"
#include "engine/scene/handle.h"
#include "game/core/generic_singleton.h"
#include "game/economy/store_link.h"

namespace engine {
class AudioClip;
class AudioSource;
class Object;
class ScrollView;
class UiRect;
}  // namespace engine

namespace game {

class MenuIAP final : public GenericSingletonPersistent<MenuIAP> {
 public:
  static constexpr float kTabDelay = 0.2f;         // from showing the screen to its tab operation
  static constexpr double kTapGuardSeconds = 0.2;  // a store button acts only on a shorter press
  static constexpr float kScrollSeconds = 0.5f;
  static constexpr float kGiftDelay = 1.0f;  // from opening the page to paying the gift
  static constexpr float kGiftPopScale = 0.9f;
  static constexpr float kGiftPopSeconds = 0.25f;
  static constexpr int kAdGold = 2;
  static constexpr int kAdCash = 500;
  static constexpr int kAdShards = 2;

  // The outside pages of the three visit gifts.
  static constexpr std::string_view kSocialPage = "https://polvar.game/social";
  static constexpr std::string_view kQuillaneAppStore = "https://apps.apple.com/app/quillane";
  static constexpr std::string_view kQuillanePlayStore =
      "https://play.google.com/store/apps/details?id=game.quillane";
  static constexpr std::string_view kDravikAppStore = "https://apps.apple.com/app/dravik";
  static constexpr std::string_view kDravikPlayStore =
      "https://play.google.com/store/apps/details?id=game.dravik";

  // ---- scene fields ----
  engine::Handle<engine::Object> screen;            // the screen's own object, shown and hidden
  engine::Handle<engine::UiRect> mScrollTransform;  // the strip; its children lie side by side
  float spacing = 40.0f;                            // between the strip's children
  engine::Handle<engine::UiRect> mContent;          // the visible window
  engine::Handle<engine::ScrollView> mScrollRect;
  engine::Handle<engine::UiRect> goldScrollPos, cashScrollPos, skinsScrollPos;  // section anchors
  engine::Handle<engine::Object> Tab_Gold, Tab_Money, Tab_Skins;                // tab highlights
  engine::Handle<engine::Object> button_gold_video, button_cash_video, button_shard_video;
  engine::Handle<engine::Object> button_money_instagram, button_money_quillane, button_money_dravik;
  engine::Handle<engine::Object> cashSection;  // the section that narrows as gifts are collected
  engine::Handle<engine::AudioSource> audioSrc;
  std::shared_ptr<engine::AudioClip> sfx_close, sfx_hammer;

  // ---- state ----
  float cashTabSwitchPosition = 0.0f;
  float skinsTabSwitchPosition = 0.0f;
  engine::DateTime buttonPressedTimestamp;  // the latest press-down of a store button
  bool isReadyToUse = false;                // set by the boot; the countdowns run only then

  void OnCreate() override;
  void OnFrame() override;  // the countdowns, while shown and ready
  void OnEnable() override;
  void OnDisable() override;

  // Called once by the boot once the save has loaded: lays the screen out and leaves it hidden.
  void SetIapReady();
  void Setup();

  // Openers: show the screen at once and choose the tab 0.2 s later.
  void OpenToGold();
  void OpenToCash();
  void OpenToSkins();
  void Open(StoreTab tab);
  void SetTab_Gold();
  void SetTab_Money();
  void SetTab_Skins();

  // Buttons.
  void WatchAdFor2Gold();
  void WatchAdFor500Cash();
  void WatchAdFor2Shard();
  void Button_Instagram();
  void Button_Quillane();
  void Button_Dravik();
  void CloseIAP();
  void SetIAPButtonPressedDown();  // the press-down of every store button

  // Advert callbacks: pay when the video was watched to the end and the offer is still due.
  void FreeGoldCallback(bool completed);
  void FreeCashCallback(bool completed);
  void FreeShardCallback(bool completed);
  // The gifts' delayed calls: pay a gift that is still unpaid.
  void GiveInstagramMoney();
  void GiveMoney_Quillane();
  void GiveMoney_Dravik();

  void SetActiveScrollerItems();  // shows the gifts not yet collected
  void RefitScrollerAndTabs();    // lays the strip's children side by side and finds the tab switches
  void SetTabSwitchPositions();
  void updateTabSelection();
  void HideContent();  // every tab highlight off
  void RefreshCountdowns();
  bool IsShown() const;

  // One advert offer or one visit gift, as a row of its table.
  struct AdOffer;
  struct Gift;

 private:
  bool CheckIapButtonPressValid();
  void WatchAd(const AdOffer& offer);
  void PayAd(const AdOffer& offer, bool completed);
  void VisitGift(const Gift& gift);
  void PayGift(const Gift& gift);
  void PayPendingGifts();  // a screen closed while a gift waits pays it at once, and only once
  void ScrollToItem(engine::UiRect& target);
  void scrollToPosition(float x);
  engine::Handle<engine::Object> GiftButton(const Gift& gift) const;
  int pendingGifts_ = 0;  // bit per gift whose page is open and whose payment waits
  bool overlayOpen_ = false;
};

}  // namespace game

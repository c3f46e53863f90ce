// The store screen: the tap guard, the advert offers' four-hour cool-downs and countdowns, that an offer or
// a gift pays exactly once and keeps what it paid, the strip that narrows as gifts go, and the tabs.
#include "game/economy/store_offers.h"

#include <gtest/gtest.h>

#include "economy_fixture.h"
#include "engine/platform/services.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/time_helpers.h"
#include "game/economy/badges.h"
#include "game/services/ads_rewarded_video.h"

namespace game {
namespace {

using engine::Object;

class StoreOffersTest : public testing::EconomyTest {
 protected:
  static constexpr float kCard = 300.0f;

  void SetUp() override {
    EconomyTest::SetUp();
    engine::Object::Create("AdsRewardedVideo").AddComponent<AdsRewardedVideo>();
    Object& overlayObject = engine::Object::Create("LoadingScreenOverlay");
    overlay = &overlayObject.AddComponent<LoadingScreenOverlay>();
    overlay->content = Child(overlayObject, "content", false);

    Object& o = engine::Object::Create("MenuIAP");
    o.SetActive(false);
    store = &o.AddComponent<MenuIAP>();
    Object& screen = Child(o, "screen");
    store->screen = screen;
    Object& window = Child(screen, "window");
    window.GetComponent<engine::UiRect>()->sizeDelta = {800.0f, 600.0f};
    store->mContent = window.GetComponent<engine::UiRect>();
    Object& strip = Child(window, "strip");
    store->mScrollTransform = strip.GetComponent<engine::UiRect>();
    Object& gold = Section(strip, "gold", 2);
    Object& cash = Section(strip, "cash", 0);
    Object& skins = Section(strip, "skins", 3);  // as wide as the window, so it can scroll to its start
    store->goldScrollPos = gold.GetComponent<engine::UiRect>();
    store->cashScrollPos = cash.GetComponent<engine::UiRect>();
    store->skinsScrollPos = skins.GetComponent<engine::UiRect>();
    store->cashSection = cash;
    store->button_gold_video = Offer(gold, "button_gold_video");
    store->button_cash_video = Offer(cash, "button_cash_video");
    store->button_shard_video = Offer(skins, "button_shard_video");
    store->button_money_instagram = Card(cash, "button_money_instagram");
    store->button_money_quillane = Card(cash, "button_money_quillane");
    store->button_money_dravik = Card(cash, "button_money_dravik");
    store->Tab_Gold = Child(o, "Tab_Gold");
    store->Tab_Money = Child(o, "Tab_Money");
    store->Tab_Skins = Child(o, "Tab_Skins");
    o.SetActive(true);
    store->SetIapReady();
  }

  static Object& Card(Object& parent, const char* name) {
    Object& card = Child(parent, name);
    card.GetComponent<engine::UiRect>()->sizeDelta = {kCard, 400.0f};
    return card;
  }
  static Object& Section(Object& strip, const char* name, int cards) {
    Object& section = Child(strip, name);
    section.GetComponent<engine::UiRect>()->sizeDelta = {kCard * float(cards), 400.0f};
    return section;
  }
  static Object& Offer(Object& section, const char* name) {
    Object& offer = Card(section, name);
    Child(offer, "BUTTON");
    Label(Child(offer, "COUNTDOWN"), "TXT_COUNTDOWN");
    return offer;
  }

  // A tap released `held` seconds after its press.
  template <void (MenuIAP::*Button)()>
  void Tap(double held = 0.05) {
    store->SetIAPButtonPressedDown();
    clock->Advance(held);
    (store->*Button)();
  }
  bool ButtonShown(Object& offer) { return offer.FindChild("BUTTON")->ActiveSelf(); }
  std::string Countdown(Object& offer) {
    return offer.FindChild("COUNTDOWN/TXT_COUNTDOWN")->GetComponent<engine::Text>()->text;
  }
  engine::RecordingServices& Services() {
    return static_cast<engine::RecordingServices&>(engine::Engine::Get().Services());
  }

  MenuIAP* store = nullptr;
  LoadingScreenOverlay* overlay = nullptr;
};

TEST_F(StoreOffersTest, ATapActsOnlyWhenReleasedWithin200Milliseconds) {
  Tap<&MenuIAP::Button_Instagram>(0.2);
  EXPECT_TRUE(Services().openedUrls.empty());
  Tap<&MenuIAP::Button_Instagram>(0.199);
  EXPECT_EQ(Services().openedUrls.size(), 1u);
}

TEST_F(StoreOffersTest, AnAdvertPaysOnceThenWaitsFourHoursWithItsOwnCountdown) {
  clock->Set(engine::DateTime::FromCivil(2026, 3, 14, 10, 0));
  store->FreeGoldCallback(true);
  store->FreeGoldCallback(true);  // the reward of a second video during the cool-down
  EXPECT_EQ(globalVar.gold, MenuIAP::kAdGold);
  store->FreeShardCallback(false);  // not watched to the end
  EXPECT_EQ(globalVar.shards, 0);

  store->OpenToGold();
  clock->Set(engine::DateTime::FromCivil(2026, 3, 14, 12, 30));
  Run(kFrame);
  EXPECT_FALSE(ButtonShown(*store->button_gold_video));
  EXPECT_EQ(Countdown(*store->button_gold_video), "01:30:00");
  EXPECT_TRUE(ButtonShown(*store->button_cash_video));  // the cash offer follows its own stamp
  Tap<&MenuIAP::WatchAdFor2Gold>();
  EXPECT_EQ(Centre().txt_simple->text, "The 2 gold reward ad is on cooldown!");
  clock->Set(engine::DateTime::FromCivil(2026, 3, 14, 14, 0, 1));
  Run(kFrame);
  EXPECT_TRUE(ButtonShown(*store->button_gold_video));

  // The stamp was saved with the gold: after a restart the offer still waits from 10:00.
  clock->Set(engine::DateTime::FromCivil(2026, 3, 14, 11, 0));
  globalVar.SetDefaults();
  ASSERT_TRUE(globalVar.LoadGame());
  EXPECT_EQ(globalVar.gold, MenuIAP::kAdGold);
  EXPECT_FALSE(TimeHelpers::IsTimestamp4HoursOld(globalVar.freeGoldTimestamp));
}

TEST_F(StoreOffersTest, AGiftPaysOnceAfterItsPageWhetherTheStoreWaitsOrClosesAtOnce) {
  store->OpenToCash();
  const int money = globalVar.money;
  Tap<&MenuIAP::Button_Instagram>();
  Tap<&MenuIAP::Button_Instagram>();  // a double tap opens the page once
  EXPECT_EQ(Services().openedUrls, std::vector<std::string>{std::string(MenuIAP::kSocialPage)});
  EXPECT_TRUE(overlay->IsOpen());
  Run(1.1f);
  EXPECT_EQ(globalVar.money, money + 1000);
  EXPECT_FALSE(overlay->IsOpen());
  EXPECT_FALSE(store->button_money_instagram->ActiveSelf());

  // Closing the store within the second still pays, at once, and takes the overlay down.
  Tap<&MenuIAP::Button_Dravik>();
  Run(0.3f);
  store->CloseIAP();
  EXPECT_EQ(globalVar.money, money + 1800);
  EXPECT_FALSE(overlay->IsOpen());
  Run(1.0f);
  EXPECT_EQ(globalVar.money, money + 1800);
  store->OpenToCash();
  Tap<&MenuIAP::Button_Dravik>();
  Run(1.1f);
  EXPECT_EQ(globalVar.money, money + 1800);

  globalVar.SetDefaults();
  ASSERT_TRUE(globalVar.LoadGame());
  EXPECT_EQ(globalVar.money, money + 1800);
  EXPECT_TRUE(globalVar.isMoneyCollected_Instagram);
  EXPECT_TRUE(globalVar.isMoneyCollected_Dravik);
  EXPECT_FALSE(globalVar.isMoneyCollected_Quillane);
}

TEST_F(StoreOffersTest, TheStripNarrowsAsGiftsGoAndTheTabsFollowIt) {
  const float wide = store->mScrollTransform->sizeDelta.x;
  const float skinsSwitch = store->skinsTabSwitchPosition;
  globalVar.isMoneyCollected_Instagram = globalVar.isMoneyCollected_Quillane =
      globalVar.isMoneyCollected_Dravik = true;
  store->SetActiveScrollerItems();
  store->RefitScrollerAndTabs();
  EXPECT_FLOAT_EQ(store->mScrollTransform->sizeDelta.x, wide - 3.0f * (kCard + store->spacing));
  EXPECT_LT(store->skinsTabSwitchPosition, skinsSwitch);

  // An opener shows the screen at once and chooses its tab 0.2 s later; the strip scrolls to it.
  store->OpenToSkins();
  EXPECT_TRUE(store->IsShown());
  EXPECT_FALSE(store->Tab_Skins->ActiveSelf());
  Run(0.25f);
  EXPECT_TRUE(store->Tab_Skins->ActiveSelf());
  EXPECT_FALSE(store->Tab_Gold->ActiveSelf());
  Run(0.6f);
  EXPECT_FLOAT_EQ(store->mScrollTransform->AnchoredPosition().x,
                  -store->skinsScrollPos->AnchoredPosition().x);
  store->updateTabSelection();  // the strip's place picks the same tab
  EXPECT_TRUE(store->Tab_Skins->ActiveSelf());
}

TEST_F(StoreOffersTest, ClosingHidesTheTopBarOnlyWhenItWasShownForTheStore) {
  Bar().Show();
  store->OpenToGold();
  store->CloseIAP();
  EXPECT_FALSE(Bar().isHidden);
  globalVar.isTopBarClosing = true;
  store->OpenToGold();
  store->CloseIAP();
  EXPECT_TRUE(Bar().isHidden);
  EXPECT_FALSE(globalVar.isTopBarClosing);
  EXPECT_FALSE(store->IsShown());
}

}  // namespace
}  // namespace game

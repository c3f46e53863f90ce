// The boost refill panel before a stage: it shows the meter, fills the boost once for gold or a watched
// advert, saves the payment with the boost, and hands back to the briefing when it goes.
#include <gtest/gtest.h>

#include "economy_fixture.h"
#include "engine/services/ad_service.h"
#include "engine/services/local_ad_provider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/boost_refill.h"
#include "game/presentation/menu_briefing.h"
#include "game/services/ads_rewarded_video.h"

namespace game::testing {
namespace {

// Clears the ad service before and after each test, so a provider set up in one test does not
// reach the next.
class BoostRefillTest : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    engine::AdService::Set(nullptr);
  }
  void TearDown() override {
    EconomyTest::TearDown();
    engine::AdService::Set(nullptr);
  }
  // The panel as the briefing offers it, switched on now.
  StoreBoosts& Offer() {
    engine::Object& stage = engine::Object::Create("stage");
    engine::Object& briefingObject = stage.CreateChild("briefing");
    briefingObject.SetActive(false);  // only its hand-back is wanted here
    card = &briefingObject.CreateChild("card");
    auto& briefing = briefingObject.AddComponent<MenuBriefing>();
    briefing.briefingMenu_content = card;
    panelObject = &stage.CreateChild("panel");
    // The panel stays inactive until its fields are wired, because switching it on is what makes
    // it read the boost and draw the meter. Tests therefore set boost_time_remaining before they
    // call Offer.
    panelObject->SetActive(false);
    auto& p = panelObject->AddComponent<StoreBoosts>();
    p.menuBriefing = &briefing;
    p.BoostIsLow = &Child(*panelObject, "low");
    p.boostProgressBar = &Child(*panelObject, "meter").AddComponent<engine::Image>();
    p.txt_Description = &Label(*panelObject, "text");
    p.Button_Close = &Child(*panelObject, "close");
    p.Button_Video = &Child(*panelObject, "video");
    p.Button_Gold = &Child(*panelObject, "gold");
    panelObject->SetActive(true);
    return p;
  }
  engine::Object* card = nullptr;
  // A handle and not a plain pointer, because the panel can go away by itself: the handle then
  // tests false, while a pointer would keep the old address.
  engine::ObjectHandle panelObject;
};

TEST_F(BoostRefillTest, TheMeterShowsAndALowBoostIsMarked) {
  // A full boost is 30 seconds, so 10 fills a third of the bar and 20 two thirds. The limit for a
  // low boost lies somewhere between the two.
  for (const auto& [seconds, low] : {std::pair{10.0f, true}, {20.0f, false}}) {
    globalVar.boost_time_remaining = seconds;
    StoreBoosts& p = Offer();
    EXPECT_FLOAT_EQ(p.boostProgressBar->fillAmount, seconds / 30.0f);
    EXPECT_EQ(p.BoostIsLow->ActiveSelf(), low) << seconds;
    // Each pass builds its own panel, so the old one is destroyed and a frame run before the next
    // Offer.
    engine::Destroy(*panelObject);
    engine->Frame(kFrame);
  }
}

TEST_F(BoostRefillTest, GoldFillsTheBoostOnceInTheSameSaveAndThePanelHandsBack) {
  globalVar.boost_time_remaining = 10.0f;
  globalVar.gold = 3;
  StoreBoosts& p = Offer();
  p.Button_Boost_Gold();
  p.Button_Boost_Gold();  // a second quick press does nothing
  // One fill costs one gold, 3 - 1 = 2; a second payment would have left 1.
  EXPECT_EQ(globalVar.gold, 2);
  EXPECT_FLOAT_EQ(globalVar.boost_time_remaining, 30.0f);
  EXPECT_EQ(p.txt_Description->text, "BOOST 100% FULL!");
  EXPECT_FALSE(p.Button_Gold->ActiveSelf());
  // Wipes the values in memory, so the 2 gold and 30 seconds below must come from the save that
  // the payment made.
  globalVar.SetDefaults();
  ASSERT_TRUE(globalVar.LoadGame());
  EXPECT_EQ(globalVar.gold, 2);
  EXPECT_FLOAT_EQ(globalVar.boost_time_remaining, 30.0f) << "the boost rides in the payment's save";

  // Runs slightly past the grow time, after which the panel is gone. p refers to a component on it
  // and must not be used from here on.
  Run(StoreBoosts::kFullGrowSeconds + 0.2f);
  EXPECT_FALSE(panelObject) << "the panel closes itself after its grow";
  EXPECT_TRUE(card->ActiveSelf()) << "and the briefing card pops in";
}

TEST_F(BoostRefillTest, WithoutGoldTheShortageShowsAndTheAdvertStillFills) {
  globalVar.boost_time_remaining = 10.0f;
  globalVar.gold = 0;
  // The scene holds just the rewarded video component and is loaded first, so that component
  // exists by the time the advert button is pressed.
  engine::Scenes::Register("sc_refill_ads", [](engine::Scene& s) {
    s.CreateObject("AdsRewardedVideo").AddComponent<AdsRewardedVideo>();
  });
  engine::Scenes::LoadNow("sc_refill_ads");
  engine->Frame(kFrame);
  StoreBoosts& p = Offer();
  p.Button_Boost_Gold();
  EXPECT_TRUE(Centre().Gold->ActiveSelf()) << "the gold shortage popup";
  // A refused payment changes neither the boost nor the buttons, so the advert can still be chosen
  // on the same panel.
  EXPECT_FLOAT_EQ(globalVar.boost_time_remaining, 10.0f);
  EXPECT_TRUE(p.Button_Gold->ActiveSelf()) << "the buttons stay";
  p.Button_Boost_Ad();
  // The local provider keeps its card up for kCardSeconds, so the test runs half a second longer
  // before it looks for the reward.
  Run(engine::LocalAdProvider::kCardSeconds + 0.5f);
  EXPECT_FLOAT_EQ(globalVar.boost_time_remaining, 30.0f) << "the watched advert fills it";
  EXPECT_EQ(globalVar.gold, 0);
}

}  // namespace
}  // namespace game::testing

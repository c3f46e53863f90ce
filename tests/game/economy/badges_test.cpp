// Badges: they blink together on the one clock and only while their condition holds; the gun badge and
// the teaser follow the gold; the tip line wraps.
#include "game/economy/badges.h"

#include <gtest/gtest.h>

#include "economy_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/global_data.h"

namespace game {
namespace {

using engine::Object;

// Adds the one blink controller and runs a frame, so the badges that a test creates later find the
// clock already there.
class BadgesTest : public testing::EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    engine::Object::Create("SynchronizedBlinkController").AddComponent<SynchronizedBlinkController>();
    Run(kFrame);
  }
};

TEST_F(BadgesTest, BadgesLightTogetherOnTheClockAndOnlyWhileTheirConditionHolds) {
  Object& a = engine::Object::Create("a");
  auto& first = a.AddComponent<newBlink>();
  first.img = a.AddComponent<engine::Image>();
  Object& b = engine::Object::Create("b");
  auto& second = b.AddComponent<newBlink>();
  second.img = b.AddComponent<engine::Image>();
  Object& e = engine::Object::Create("e");
  auto& endurance = e.AddComponent<newBlinkEndurance>();
  endurance.img = e.AddComponent<engine::Image>();
  globalVar.lastEndurancePlayedTimestamp = engine::DateTime{};  // the run is open, its tutorial unseen
  Run(kFrame);
  // Equal states alone would also hold for two badges that stay dark, so this flag records that
  // the pair was lit in at least one frame.
  bool litTogether = false;
  for (float t = 0.0f; t < 1.4f; t += kFrame) {
    Run(kFrame);
    EXPECT_EQ(first.img->Enabled(), second.img->Enabled());
    litTogether = litTogether || first.img->Enabled();
    EXPECT_FALSE(endurance.img->Enabled());
  }
  EXPECT_TRUE(litTogether);
  // Between the two loops the test changes nothing but this flag, so the unseen tutorial is what
  // kept the endurance badge dark.
  globalVar.tut_endurance = true;
  // Lets time pass before the frames are watched, so the badge need not react to the flag at once.
  Run(1.5f);
  bool enduranceLit = false;
  for (float t = 0.0f; t < 1.4f; t += kFrame) {
    Run(kFrame);
    enduranceLit = enduranceLit || endurance.img->Enabled();
  }
  EXPECT_TRUE(enduranceLit);
}

TEST_F(BadgesTest, TheGunBadgeAndTheTeaserFollowTheGold) {
  Object& o = engine::Object::Create("checker");
  auto& checker = o.AddComponent<GunAvailableChecker>();
  checker.gunAvailable = Child(o, "badge", false);
  globalVar.gunsOwned[0] = 1;
  globalVar.gunNum = 1;
  globalVar.gold = 6;  // exactly the m590's price, but it is the current gun
  checker.CheckIfGunAvailable();
  EXPECT_FALSE(checker.gunAvailable->ActiveSelf());
  globalVar.gold = 10;  // the micro
  checker.CheckIfGunAvailable();
  EXPECT_TRUE(checker.gunAvailable->ActiveSelf());

  auto& teaser = o.AddComponent<NextGunProgressionTeaser>();
  teaser.go_nextGunTeaser = Child(o, "teaser");
  teaser.txt_gold = Label(o, "gold");
  teaser.txt_advice = Label(o, "advice");
  globalVar.gold = 6;
  teaser.UpdateNextGunTeaser();
  // The teaser still counts towards gun 1, although that is the current gun, which the badge above
  // left out. The text is the gold held over the price.
  EXPECT_EQ(teaser.txt_gold->text, "6/6");
  EXPECT_EQ(teaser.txt_advice->text, "BUY MOSSBERG NOW!");
  globalVar.gold = 2;
  teaser.UpdateNextGunTeaser();
  EXPECT_EQ(teaser.txt_gold->text, "2/6");
  // The advice depends on the price being covered: 6 of 6 gold tells the player to buy now, 2 of 6
  // names the gun being saved for.
  EXPECT_EQ(teaser.txt_advice->text, "TO BUY MOSSBERG");
  for (int gun = 0; gun < 7; ++gun) globalVar.gunsOwned[size_t(gun)] = 1;
  // No call to UpdateNextGunTeaser here: the component has to notice by itself, while frames run,
  // that guns 0 to 6 are owned. It then hides the teaser and stops updating, even though guns 7 to
  // 9 were not set as owned.
  Run(0.1f);
  EXPECT_FALSE(teaser.isUpdating);
  EXPECT_FALSE(teaser.go_nextGunTeaser->ActiveSelf());
}

TEST_F(BadgesTest, TheTipIndexWrapsAfterTheLastTip) {
  Object& o = engine::Object::Create("tips");
  auto& tips = o.AddComponent<ProTips>();
  tips.txt_proTip = Label(o, "tip");
  const int count = int(globalData::proTips.size());
  // The tip at the index is shown first and the index moves afterwards. From count - 1 the call
  // shows the last tip and leaves 0, so proTipIndex names the tip that comes next.
  globalVar.proTipIndex = count - 1;
  tips.ShowNextProTip();
  EXPECT_EQ(tips.txt_proTip->text, std::string(globalData::proTips[size_t(count - 1)]));
  EXPECT_EQ(globalVar.proTipIndex, 0);
}

}  // namespace
}  // namespace game

// Progress figures: stage progress, rewards earned and still to earn, SoldierBots, the play time in both
// texts, the progress circles with nothing to count, the next-gun teaser and the keycards' drop.
#include "game/economy/progress_displays.h"

#include <gtest/gtest.h>

#include "economy_fixture.h"
#include "engine/platform/services.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/stage_orders.h"

namespace game {
namespace {

class ProgressTest : public testing::EconomyTest {
 protected:
  // Returns the live map, so edits through it change the state that the helpers read. It keeps its
  // order, which lets the tests pick the first and second stage by iterator.
  OrderedMap<std::string, StageData>& Usp() { return globalVar.stageData.At("usp"); }
};

// The figure is the number of stages not LOCKED, leaving out the last stage, minus 1. None open
// gives -1, one gives 0, and with all n open it is (n - 1) - 1, so ten stages would give 8. NEW
// counts as open just as UNLOCKED does.
TEST_F(ProgressTest, StageProgressCountsOpenStagesButTheLast) {
  const GunCampaign& usp = *FindCampaign("usp");
  for (auto& [key, sd] : Usp()) sd.stageAccess = StageAccess::LOCKED;
  EXPECT_EQ(ProgressTrackingHelpers::GetGunProgress(0), -1);
  Usp().At(std::string(usp.stageOrder[0])).stageAccess = StageAccess::UNLOCKED;
  EXPECT_EQ(ProgressTrackingHelpers::GetGunProgress(0), 0);
  for (auto& [key, sd] : Usp()) sd.stageAccess = StageAccess::NEW;
  EXPECT_EQ(ProgressTrackingHelpers::GetGunProgress(0), int(usp.stageOrder.size()) - 2);
  EXPECT_EQ(ProgressTrackingHelpers::GetGunUpgrades(0), "1 1 1 1 1 1");
}

TEST_F(ProgressTest, RewardSlotsAreEarnedByStarsAndSoldierBotsByAPass) {
  // Rewards, types and stars are cleared first, so the sums below come from the one stage given a
  // reward.
  for (auto& [key, sd] : Usp()) {
    sd.stageReward = StageReward{};
    sd.stageType = StageType::NORMAL;
    sd.starCount = 0;
  }
  StageData& stage = Usp().begin()->second;
  stage.stageReward = StageReward{RewardType::MONEY, RewardType::MONEY, RewardType::MONEY, 250, 0, 50};
  struct Row {
    int stars, earned, remaining;
  };
  // Star n earns slot n. Here slot 1 holds 250, slot 2 nothing and slot 3 holds 50, so the second
  // star changes nothing and the third moves the last 50 from remaining to earned.
  for (const Row& row : {Row{0, 0, 300}, Row{1, 250, 50}, Row{2, 250, 50}, Row{3, 300, 0}}) {
    stage.starCount = row.stars;
    // The outputs start at -1 so that a value the helper failed to write cannot pass for a real 0.
    int cashEarned = -1, cashLeft = -1, goldEarned = -1, goldLeft = -1;
    ProgressTrackingHelpers::GetCurrencyRewardsRemainingForGun("usp", cashEarned, cashLeft, goldEarned,
                                                               goldLeft);
    EXPECT_EQ(cashEarned, row.earned) << row.stars;
    EXPECT_EQ(cashLeft, row.remaining) << row.stars;
    EXPECT_EQ(goldEarned + goldLeft, 0);
  }

  // A second stage becomes the one BOSS stage. The others keep their own dummiesInStage but are
  // NORMAL, and the total of 12 shows that they add nothing.
  StageData& boss = std::next(Usp().begin())->second;
  boss.stageType = StageType::BOSS;
  boss.dummiesInStage = 12;
  int killed = -1, total = -1;
  ProgressTrackingHelpers::GetDummiesRemainingForGun("usp", killed, total);
  EXPECT_EQ(killed, 0);
  EXPECT_EQ(total, 12);
  // A single star counts as a pass, which moves the full 12 to killed at once.
  boss.starCount = 1;
  ProgressTrackingHelpers::GetDummiesRemainingForGun("usp", killed, total);
  EXPECT_EQ(killed, 12);
}

TEST_F(ProgressTest, PlayTimeKeepsItsWholeHoursInTheSummaryAndOnTheScreen) {
  // 25 * 3600 + 60 + 1 = 90061. Hours must run past 24 without turning into days. The summary
  // writes the parts unpadded, while the screen pads minutes and seconds to two digits.
  globalVar.totalPlayTime = 90061.0f;  // 25 h 1 min 1 s
  EXPECT_NE(ProgressTrackingHelpers::GetCurrentProgressString().find("Play Time: 25:1:1\n"),
            std::string::npos);
  engine::Object& o = engine::Object::Create("progress");
  // The object is off while its labels are attached, because the screen fills its texts when it is
  // switched on and needs the labels by then.
  o.SetActive(false);
  auto& screen = o.AddComponent<MenuCurrentProgress>();
  screen.play_time = Label(o, "play_time");
  screen.keycards = Label(o, "keycards");
  o.SetActive(true);
  EXPECT_EQ(screen.play_time->text, "25:01:01");
  // One grade for each of twelve guns, and the separator also follows the last one.
  EXPECT_EQ(screen.keycards->text, "3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, ");

  screen.CopyToClipboard();
  // The cast relies on the test engine running with recording services, which keep the copied text
  // for inspection.
  auto& services = static_cast<engine::RecordingServices&>(engine::Engine::Get().Services());
  EXPECT_EQ(services.clipboard, ProgressTrackingHelpers::GetCurrentProgressString());
  // rfind with position 0 can match at the very start alone, so this is a test for the prefix.
  EXPECT_EQ(services.clipboard.rfind("USP Stage: ", 0), 0u);
  EXPECT_EQ(Centre().txt_simple->text, "Copied to clipboard!");
}

TEST_F(ProgressTest, CirclesFillByTheirShareAndStayEmptyWithNothingToCount) {
  globalVar.gunNum = 9;  // the colt's stages carry no SoldierBots
  for (auto& [key, sd] : globalVar.stageData.At("colt")) sd.dummiesInStage = 0;
  engine::Object& o = engine::Object::Create("circles");
  // The object stays off, and UpdateUI is called directly, so the circles can be checked with just
  // the two pairs of image and text that are set here.
  o.SetActive(false);
  auto& circles = o.AddComponent<GunProgression>();
  circles._image_CircleSoldierBots = Child(o, "bots").AddComponent<engine::Image>();
  circles._text_SoldierBots = Label(o, "botsText");
  circles._image_CircleMaster = Child(o, "master").AddComponent<engine::Image>();
  circles._text_Master = Label(o, "masterText");
  circles.UpdateUI(true);
  EXPECT_EQ(circles._text_SoldierBots->text, "0 / 0");
  // With a total of 0 the share would be 0 / 0. The fill must be a plain 0, not NaN.
  EXPECT_FLOAT_EQ(circles._image_CircleSoldierBots->fillAmount, 0.0f);
  // Three stars on each stage make it count as mastered, so the circle reads n / n and is full.
  for (auto& [key, sd] : globalVar.stageData.At("colt")) sd.starCount = 3;
  circles.UpdateUI(true);
  const std::string count = std::to_string(globalVar.stageData.At("colt").Size());
  EXPECT_EQ(circles._text_Master->text, count + " / " + count);
  EXPECT_FLOAT_EQ(circles._image_CircleMaster->fillAmount, 1.0f);
}

TEST_F(ProgressTest, TheTeaserNamesTheFirstGunNotOwnedUntilAllAreOwned) {
  // Gold 4 is the player's balance passed through, not the amount missing: the next gun costs 6,
  // and the teaser reports 4 and 6 side by side.
  globalVar.gold = 4;
  globalVar.gunsOwned[0] = 1;
  int gold = 0, price = 0;
  std::string name;
  ProgressTrackingHelpers::GetNextGunProgressionTeaser(gold, price, name);
  EXPECT_EQ(gold, 4);
  EXPECT_EQ(name, "MOSSBERG");
  EXPECT_EQ(price, 6);
  // Owning guns 0 to 6 is enough for IsAllGunsOwned, although the keycard list covers twelve guns.
  for (int gun = 0; gun < 7; ++gun) globalVar.gunsOwned[size_t(gun)] = 1;
  EXPECT_TRUE(ProgressTrackingHelpers::IsAllGunsOwned());
  // name and price still hold the values of the first call, so this also shows that the helper
  // clears them when there is nothing left to buy.
  ProgressTrackingHelpers::GetNextGunProgressionTeaser(gold, price, name);
  EXPECT_EQ(name, "");
  EXPECT_EQ(price, 0);
}

TEST_F(ProgressTest, AStandShowsItsLevelAndDropsANewCardBeforeThePopup) {
  globalVar.keycards[0] = 2;
  engine::Object& stand = engine::Object::Create("stand");
  auto& cards = stand.AddComponent<Keycards>();
  cards.GunNum = 0;
  cards.keycard_Basic1 = Child(stand, "basic");
  cards.keycard_Advanced2 = Child(stand, "advanced");
  cards.keycard_All3 = Child(stand, "all");
  // This is the resting place that the drop must return to. It has to be set before the stand's
  // first frame below.
  cards.keycard_All3->GetTransform().SetLocalPosition({0.3f, 0.1f, 0.0f});
  // One frame lets the stand read the stored grade. Grade 2 shows cards 1 and 2 together, since a
  // higher grade includes the lower cards.
  Run(kFrame);
  EXPECT_TRUE(cards.keycard_Basic1->ActiveSelf());
  EXPECT_TRUE(cards.keycard_Advanced2->ActiveSelf());
  EXPECT_FALSE(cards.keycard_All3->ActiveSelf());

  globalVar.NewKeycardNum = 3;
  cards.UnlockKeycard();
  // The card is lifted 3 units above its rest at once, from 0.1 to 3.1, before a frame has passed.
  EXPECT_FLOAT_EQ(cards.keycard_All3->GetTransform().LocalPosition().y, 3.1f);
  // At 0.3 s the card is already visible while the popup still waits. By 1.6 s in all it has
  // landed at 0.1 and the popup is open.
  Run(0.3f);
  EXPECT_TRUE(cards.keycard_All3->ActiveSelf());
  EXPECT_FALSE(Centre().Message_Keycards->ActiveSelf());
  Run(1.3f);
  EXPECT_NEAR(cards.keycard_All3->GetTransform().LocalPosition().y, 0.1f, 1e-4f);
  EXPECT_TRUE(Centre().Message_Keycards->ActiveSelf());
}

}  // namespace
}  // namespace game

// The guide's stage pass and speech pages, and the tutorial stages' progress bars.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/global_var.h"
#include "game/data/stage_orders.h"
#include "game/presentation/guide.h"
#include "game/presentation/tutorial_progress.h"
#include "game/stage/stage_fixture.h"

namespace game {
namespace {

// Hands the tests live records instead of copies: what they write through `Usp` is what the pass
// under test reads, and what it changes can be read back the same way.
class GuideTest : public testing::StageTest {
 protected:
  // Both lookups are dereferenced unchecked, so the key must exist under "usp".
  static StageData& Usp(const char* key) { return *globalVar.stageData.Find("usp")->Find(key); }
};

TEST_F(GuideTest, PassingATutorialStageStarsItOpensALockedNextStageAndNeverLowersTheOptimalIndex) {
  struct Case {
    int index;               // the stage passed: 0 "j15", 1 "s50"
    StageAccess nextBefore;  // of the stage after it
    StageAccess nextAfter;
    int optimalBefore, optimalAfter;
  };
  // The index after a pass is the larger of the old one and the passed stage plus one: 0 with
  // stage 0 gives 1, 1 with stage 1 gives 2, but 3 with stage 0 stays 3.
  constexpr Case kCases[] = {
      {0, StageAccess::LOCKED, StageAccess::NEW, 0, 1},
      {0, StageAccess::UNLOCKED, StageAccess::UNLOCKED, 0, 1},
      {0, StageAccess::NEW, StageAccess::NEW, 3, 3},  // passed again later: the index stays
      {1, StageAccess::LOCKED, StageAccess::NEW, 1, 2},
  };
  // Holds one key more than the stages passed, because the loop also reads `c.index + 1`: index 1
  // looks up "s51".
  const char* keys[] = {"j15", "s50", "s51"};
  for (const Case& c : kCases) {
    // Three rows pass the same stage, so without a reset the stars and index of one row would
    // carry into the next.
    globalVar.SetDefaults();
    globalVar.gunNum = 0;
    globalVar.stageIndex = c.index;
    Usp(keys[c.index + 1]).stageAccess = c.nextBefore;
    globalVar.optimalNextStageIndex[0] = c.optimalBefore;
    ASSERT_TRUE(JonesGui::HandleStagePassAndUnlockNext());
    EXPECT_EQ(Usp(keys[c.index]).starCount, 3);
    EXPECT_EQ(Usp(keys[c.index + 1]).stageAccess, c.nextAfter) << c.index;
    EXPECT_EQ(globalVar.optimalNextStageIndex[0], c.optimalAfter) << c.index;
  }
  // The last stage of an order: only its stars change.
  globalVar.SetDefaults();
  const auto order = FindCampaign("usp")->stageOrder;
  globalVar.stageIndex = static_cast<int>(order.size()) - 1;
  ASSERT_TRUE(JonesGui::HandleStagePassAndUnlockNext());
  // `c_str()` needs a terminated string, hence the copy; the temporary lives until the end of the
  // full expression, long enough for the lookup.
  EXPECT_EQ(Usp(std::string(order.back()).c_str()).starCount, 3);
  EXPECT_EQ(globalVar.optimalNextStageIndex[0], 0);
  // An index outside the order passes nothing and says why.
  globalVar.stageIndex = -1;
  EXPECT_FALSE(JonesGui::HandleStagePassAndUnlockNext());
  // Exactly one report is expected; clearing it keeps it from being counted with later ones.
  EXPECT_EQ(errors.size(), 1u);
  errors.clear();
}

TEST_F(GuideTest, ContinueSpeechTurnsThePageOnceAndEveryTapResumesTheSpeech) {
  engine::Object& o = engine::Object::Create("Jones");
  engine::Animator& anim = o.AddComponent<engine::Animator>();
  auto& guide = o.AddComponent<JonesGui>();
  guide.Content1 = &engine::Object::Create("page1");
  guide.Content2 = &engine::Object::Create("page2");
  // The second page starts hidden, so finding it active later proves that the press turned the
  // page.
  guide.Content2->SetActive(false);
  guide.go_TapToContinue = &engine::Object::Create("tap");
  Step();
  // Stops the animator first; otherwise the check that the press switches it on again would pass
  // by itself.
  guide.Anim_Stop();
  EXPECT_FALSE(anim.Enabled());
  guide.Button_ContinueSpeech();
  StepSeconds(0.2f);
  EXPECT_FALSE(guide.Content1->ActiveSelf());
  EXPECT_TRUE(guide.Content2->ActiveSelf());
  EXPECT_TRUE(anim.Enabled());
  EXPECT_FALSE(guide.go_TapToContinue->ActiveSelf());
  guide.Anim_Stop();
  guide.Button_ContinueSpeech();
  StepSeconds(0.2f);
  EXPECT_TRUE(guide.Content2->ActiveSelf()) << "later presses only resume";
  EXPECT_TRUE(anim.Enabled());
  // Two presses end on 3, past the two pages assigned here, so the number does not name the
  // visible page.
  EXPECT_EQ(guide.ContentNumber, 3);
}

TEST_F(GuideTest, TheProgressBarsCountTheirTargetsAndCheckOffAtTheEnd) {
  MakeStage(false);
  engine::Object& o = engine::Object::Create("Progress");
  auto& pins = o.AddComponent<progress_usp15>();
  auto& bots = o.AddComponent<progress_usp50>();
  engine::Text& pinText = engine::Object::Create("pinText").AddComponent<engine::Text>();
  engine::Text& botText = engine::Object::Create("botText").AddComponent<engine::Text>();
  engine::Image& pinMark = engine::Object::Create("pinMark").AddComponent<engine::Image>();
  pinMark.color.a = 0.0f;
  pins.txt_progress = &pinText;
  pins.img_checkmark = &pinMark;
  // This bar is given no checkmark image, yet it still has to reach 10/10 and finish.
  bots.txt_progress = &botText;
  struct Row {
    int pins, bots;
    const char *pinText, *botText;
  };
  // Pins show a rounded share of seven: 1/7 is 14.3, shown as 14%, and 2/7 is 28.6, shown as 29%.
  // Bots show a plain count out of ten, and reach it a row earlier, so the last row also shows a
  // finished bar keeping its text.
  constexpr Row kRows[] = {{0, 0, "0%", "0/10"},
                           {1, 1, "14%", "1/10"},
                           {2, 9, "29%", "9/10"},
                           {3, 10, "43%", "10/10"},
                           {7, 10, "100%", "10/10"}};
  for (const Row& r : kRows) {
    sm->targetHit_pin = r.pins;
    sm->targetHit_dummy = r.bots;
    Step();
    EXPECT_EQ(pinText.text, r.pinText);
    EXPECT_EQ(botText.text, r.botText);
  }
  EXPECT_EQ(pinMark.color.a, 1.0f);
  EXPECT_FALSE(pins.isLive);
  EXPECT_FALSE(bots.isLive);
  // A bar still counting would fall back to 0% here.
  sm->targetHit_pin = 0;
  Step();
  EXPECT_EQ(pinText.text, "100%") << "a finished bar stops";
}

}  // namespace
}  // namespace game

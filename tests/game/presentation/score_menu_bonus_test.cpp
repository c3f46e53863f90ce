// The bonus result: the bonus cash is paid once, and the doubling doubles the stage's counter and the
// payment once.
#include "game/presentation/score_menu_bonus.h"

#include <gtest/gtest.h>

#include "../economy/economy_fixture.h"
#include "game/stage/scene_manager.h"

namespace game {
namespace {

// Loads a bonus stage holding only a controller and a bare result screen. The handles are filled
// while the scene is built.
class BonusResultTest : public testing::EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    // The builder runs inside `LoadNow`, not here, so it can safely set the fixture's fields
    // through `this`.
    engine::Scenes::Register("sc_usp_BONUS_1", [this](engine::Scene& s) {
      engine::Object& controller = s.CreateObject("sceneManager");
      controller.SetLabel("sceneManager");
      stage = controller.AddComponent<sceneManager>();
      stage->useBonus = true;
      engine::Object& screen = s.CreateObject("--BONUS_SCORE_MENU--");
      screen.AddComponent<engine::UiRect>();
      auto& m = screen.AddComponent<ScoreMenuBonus>();
      m.menu_rect = Child(screen, "menu_rect").GetComponent<engine::UiRect>();
      // Starts hidden, so finding it active later shows that the screen opened it.
      m.collection_content = Child(screen, "collection_content", false);
      m.double_reward_button = Child(*m.collection_content, "double_reward_button");
      m.collect_reward_button = Child(*m.collection_content, "collect_reward_button");
      m.reward_amount_content = Child(screen, "reward_amount_content", false);
      menu = m;
    });
    engine::Scenes::LoadNow("sc_usp_BONUS_1");
    // One frame lets the new components start before a test calls them.
    engine->Frame(kFrame);
  }
  engine::Handle<ScoreMenuBonus> menu;
  engine::Handle<sceneManager> stage;
};

TEST_F(BonusResultTest, TheDoublingCountsOnceAndTheCashIsPaidOnce) {
  stage->stat_bonus_money = 120;
  menu->calculateBonusScore();
  // `Run` takes seconds in this fixture, not frames.
  Run(1.1f);
  EXPECT_TRUE(menu->collection_content->ActiveSelf());
  EXPECT_EQ(menu->rewardMoney, 120);

  menu->DoubleReward(false);  // a video that ended without its reward
  EXPECT_EQ(menu->rewardMoney, 120);
  menu->DoubleReward(true);
  // Doubling again would make 480; the reward and the stage's counter must both stay at 240.
  menu->DoubleReward(true);  // a second video does nothing
  EXPECT_EQ(menu->rewardMoney, 240);
  EXPECT_EQ(stage->stat_bonus_money, 240);

  // Read just before the first tap, so the difference is this payment alone; a second payment
  // would add 480.
  const int32_t money = globalVar.money;
  menu->CollectMoney();
  menu->CollectMoney();  // a double tap
  EXPECT_EQ(globalVar.money, money + 240);
  EXPECT_FALSE(menu->collection_content->ActiveSelf());
  // Wiping the state first means the amount checked below can only have come from the save.
  globalVar.SetDefaults();
  ASSERT_TRUE(globalVar.LoadGame());
  EXPECT_EQ(globalVar.money, money + 240) << "saved with the payment";
}

}  // namespace
}  // namespace game

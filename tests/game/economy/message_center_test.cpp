// The message centre: the one-line popup restarts its pop, banners wait their turn on a 3-s game-time
// retry while the banner itself runs on real time, and the popups show what the state asks for.
#include "game/economy/message_center.h"

#include <gtest/gtest.h>

#include "economy_fixture.h"
#include "engine/scene/engine.h"

namespace game {
namespace {

class MessageCenterTest : public testing::EconomyTest {
 protected:
  // Counts the one-shot sounds started on the centre's audio source, whichever clip they used.
  int Sounds() { return Centre().audioSrc->OneShotCount(); }
};

// The scene builds these three objects switched on, so finding them off shows that the start code
// ran in the fixture's first frame.
TEST_F(MessageCenterTest, TheStartHidesTheOneLinePopupAndTheGoldPopup) {
  EXPECT_FALSE(Centre().Simple->ActiveSelf());
  EXPECT_FALSE(Centre().Gold->ActiveSelf());
  EXPECT_FALSE(Centre().Button_FreeMoney->ActiveSelf());
  EXPECT_EQ(Centre().DropdownPos, engine::Vec3(200.0f, 900.0f, 0.0f));
}

TEST_F(MessageCenterTest, ASecondOneLineNoticeReplacesTheFirstAndPopsAgain) {
  Centre().MessageSimple("first");
  // 0.2 s is inside the pop, so the second notice arrives while the first is still shrinking. The
  // scale must jump back to 1.2 at once and settle at 1 within the next 0.35 s.
  Run(0.2f);
  Centre().MessageSimple("second");
  EXPECT_EQ(Centre().txt_simple->text, "second");
  EXPECT_FLOAT_EQ(Centre().rect_simple->GetTransform().LocalScale().x, 1.2f);
  Run(0.35f);
  EXPECT_FLOAT_EQ(Centre().rect_simple->GetTransform().LocalScale().x, 1.0f);
  Centre().CloseSimple();
  EXPECT_FALSE(Centre().Simple->ActiveSelf());
  EXPECT_EQ(Centre().txt_simple->text, "");
}

TEST_F(MessageCenterTest, BannersShowOneAfterAnotherForFourSecondsEach) {
  Centre().MessageDropdown("Operation Complete", "Shoot 200 rounds", MessageType::DEFAULT);
  Centre().MessageDropdown("New Achievement!", "Tinkerer", MessageType::ACHIEVEMENT);
  Centre().MessageDropdown("Operation Complete", "Reload 50 times", MessageType::DEFAULT);
  EXPECT_EQ(Centre().txt_dropdown_body->text, "Shoot 200 rounds");
  EXPECT_TRUE(Centre().isMessageDropdownActive);
  Run(0.55f);
  // By 0.55 s the slide in has ended, and the banner must rest exactly on the position stored at
  // the start.
  EXPECT_EQ(Centre().Dropdown->GetTransform().Position(), Centre().DropdownPos);

  // The first leaves at 4 s; the waiting two retry at 3 s (busy) and at 6 s, where one of them shows.
  Run(3.55f);
  EXPECT_FALSE(Centre().isMessageDropdownActive);
  EXPECT_FALSE(Centre().Dropdown->ActiveSelf());
  Run(2.0f);
  EXPECT_TRUE(Centre().isMessageDropdownActive);
  // Both waiting requests retry at the same moment, so which one wins is left open. The test
  // accepts either and later requires the other.
  const std::string second = Centre().txt_dropdown_body->text;
  EXPECT_TRUE(second == "Tinkerer" || second == "Reload 50 times") << second;
  // This ends at about 12.1 s. The second banner shows from 6 to 10 s, so the last request finds
  // the centre busy at 6 and 9 s and gets its turn at 12 s.
  Run(6.0f);
  const std::string third = Centre().txt_dropdown_body->text;
  EXPECT_NE(third, second);
  EXPECT_TRUE(third == "Tinkerer" || third == "Reload 50 times") << third;
}

TEST_F(MessageCenterTest, AtTimeScaleZeroTheBannerRunsButAWaitingRequestWaits) {
  Centre().MessageDropdown("a", "first", MessageType::DEFAULT);
  Centre().MessageDropdown("b", "second", MessageType::DEFAULT);
  engine::Time::SetScale(0.0f);
  // With the scale at 0 the frames still advance real time, so the 4 s banner ends while the
  // waiting request's 3 s retry stands still.
  Run(4.2f);
  EXPECT_FALSE(Centre().isMessageDropdownActive) << "the banner slid out on real time";
  Run(6.0f);
  EXPECT_FALSE(Centre().isMessageDropdownActive) << "the retry counts game time";
  engine::Time::SetScale(1.0f);
  // The whole 3 s wait is still to run once the scale is back at 1; the extra 0.1 s covers the
  // frame on which the retry falls.
  Run(3.1f);
  EXPECT_EQ(Centre().txt_dropdown_body->text, "second");
}

TEST_F(MessageCenterTest, OnlyTheAchievementBannerPlaysTheAchievementSound) {
  Centre().sfx_achievement = nullptr;  // the message sound is the only one that can sound
  Centre().MessageDropdown("New Achievement!", "Tinkerer", MessageType::ACHIEVEMENT);
  EXPECT_EQ(Sounds(), 0);
  // The first banner must have left, or the next request would wait for its retry and the sound
  // count would still be 0.
  Run(4.1f);
  Centre().MessageDropdown("Operation Complete", "Reload 50 times", MessageType::DEFAULT);
  EXPECT_EQ(Sounds(), 1);
}

TEST_F(MessageCenterTest, TheKeycardPopupShowsTheWonCard) {
  // Each call makes a separate sprite, so comparing pointers tells the three pictures apart
  // although they are all blank.
  auto card = [] { return std::make_shared<engine::Sprite>(); };
  Centre().sprite_keycard1 = card();
  Centre().sprite_keycard2 = card();
  Centre().sprite_keycard3 = card();
  globalVar.NewKeycardNum = 2;
  Centre().MessageKeycardUnlocked();
  EXPECT_EQ(Centre().image_Keycard->sprite, Centre().sprite_keycard2);
  EXPECT_TRUE(Centre().Message_Keycards->ActiveSelf());
  // 0 matches none of the three cards, so the sprite set by the call before must remain.
  globalVar.NewKeycardNum = 0;
  Centre().MessageKeycardUnlocked();
  EXPECT_EQ(Centre().image_Keycard->sprite, Centre().sprite_keycard2) << "an unknown card keeps the picture";
}

TEST_F(MessageCenterTest, TheCashPopupOffersFreeCashOnlyWhileAGiftIsLeft) {
  // One uncollected gift is enough to offer the button: with all three flags set it is hidden, and
  // clearing a single one brings it back.
  globalVar.isMoneyCollected_Instagram = globalVar.isMoneyCollected_Quillane =
      globalVar.isMoneyCollected_Dravik = true;
  Centre().MessageMoney();
  EXPECT_TRUE(Centre().Money->ActiveSelf());
  EXPECT_FALSE(Centre().Button_FreeMoney->ActiveSelf());
  Centre().CloseMoney();
  globalVar.isMoneyCollected_Dravik = false;
  Centre().MessageMoney();
  EXPECT_TRUE(Centre().Button_FreeMoney->ActiveSelf());
  // After 0.4 s the popup's opening tween has finished, so the scale must be exactly 1.
  Run(0.4f);
  EXPECT_EQ(Centre().rect_money->GetTransform().LocalScale(), engine::Vec3(1.0f));
}

}  // namespace
}  // namespace game

// A damaged save tells the player through the message centre, and the file stays as it was.
#include <gtest/gtest.h>

#include "../economy/economy_fixture.h"
#include "game/core/global_var.h"

namespace game {
namespace {

class CorruptSaveNoticeTest : public testing::EconomyTest {};

TEST_F(CorruptSaveNoticeTest, TheCorruptedSaveMessageShowsInTheOneLinePopup) {
  WriteFile("{\"qualitySetting\": 0, \"money\": ");
  globalVar.SetDefaults();
  EXPECT_FALSE(globalVar.LoadGame());
  EXPECT_TRUE(Centre().Simple->ActiveSelf());
  EXPECT_EQ(Centre().txt_simple->text, CorruptSaveMessage());
  EXPECT_EQ(FileBytes(), "{\"qualitySetting\": 0, \"money\": ");
  EXPECT_TRUE(LoggedErrorContaining("step saveFile"));
  errors.clear();  // the load's own error line is expected here
}

}  // namespace
}  // namespace game

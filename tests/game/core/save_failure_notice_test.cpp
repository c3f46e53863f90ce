// A save that storage refuses tells the player once, in the banner, and the save stored before stands.
#include <gtest/gtest.h>

#include "../economy/economy_fixture.h"
#include "game/core/global_var.h"
#include "storage/file_size_limit.h"

namespace game {
namespace {

using engine::testing::FileSizeLimit;

class SaveFailureNoticeTest : public testing::EconomyTest {
 protected:
  static constexpr float kBannerGoneSeconds = 8.0f;  // the banner's whole showing and then some
  // A save of another balance on a full disk.
  bool SaveOnFullDisk(int money) {
    FileSizeLimit full(16);
    globalVar.money = money;
    return globalVar.SaveGameAll();
  }
  std::string& BannerTitle() { return Centre().txt_dropdown_title->text; }
};

TEST_F(SaveFailureNoticeTest, AFullDiskTellsThePlayerOnceAndKeepsTheStoredSave) {
  globalVar.money = 500;
  ASSERT_TRUE(globalVar.SaveGameAll());
  const std::string stored = FileBytes();

  EXPECT_FALSE(SaveOnFullDisk(9));
  EXPECT_EQ(FileBytes(), stored);
  EXPECT_EQ(BannerTitle(), "NOT SAVED");
  EXPECT_NE(Centre().txt_dropdown_body->text.find("disk is full"), std::string::npos);
  EXPECT_TRUE(LoggedErrorContaining("Make room on the disk"));

  // The saves that fail after it say nothing more...
  Run(kBannerGoneSeconds);
  BannerTitle().clear();
  EXPECT_FALSE(SaveOnFullDisk(10));
  Run(kBannerGoneSeconds);
  EXPECT_EQ(BannerTitle(), "");
  // ...until one succeeds; the next failure is news again.
  ASSERT_TRUE(globalVar.SaveGameAll());
  EXPECT_FALSE(SaveOnFullDisk(11));
  EXPECT_EQ(BannerTitle(), "NOT SAVED");

  globalVar.SetDefaults();
  ASSERT_TRUE(globalVar.LoadGame());
  EXPECT_EQ(globalVar.money, 10);  // the last save that was stored
  errors.clear();                  // the failed saves' error lines are expected here
}

}  // namespace
}  // namespace game

// The notification-permission prompt: Yes points the player to the phone settings, or on iPhone asks
// for the permission; either way the prompt goes.
#include "game/services/notification_permission_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/state_fixture.h"
#include "../economy/economy_fixture.h"
#include "engine/scene/object.h"

namespace game {
namespace {

// Each test opens the prompt on a new object, presses one button, runs a frame and then looks at
// what is left. The handle turns false once the dialog is gone, which a plain reference could not
// show. The first fixture has a message centre in which the notice can be seen; the iPhone fixture
// rebuilds the engine for that platform and looks for the request in the log instead.
engine::Handle<NotificationPermissionDialog> OpenDialog() {
  engine::Object& object = engine::Object::Create("NotificationPermissionDialog");
  return engine::Handle<NotificationPermissionDialog>(&object.AddComponent<NotificationPermissionDialog>());
}

class PermissionDialogTest : public testing::EconomyTest {};

TEST_F(PermissionDialogTest, YesClosesThePromptAndPointsToThePhoneSettings) {
  engine::Handle<NotificationPermissionDialog> dialog = OpenDialog();
  dialog->OnPressYes();
  engine->Frame(kFrame);
  EXPECT_FALSE(dialog);
  EXPECT_TRUE(Centre().Simple->ActiveSelf());
  EXPECT_EQ(Centre().txt_simple->text, "Manage notification permissions in your Phone Settings.");
}

TEST_F(PermissionDialogTest, CloseRemovesThePromptWithoutANotice) {
  engine::Handle<NotificationPermissionDialog> dialog = OpenDialog();
  dialog->OnPressClose();
  engine->Frame(kFrame);
  EXPECT_FALSE(dialog);
  // Both ways out remove the prompt, so the hidden notice is what tells Close from Yes.
  EXPECT_FALSE(Centre().Simple->ActiveSelf());
}

class IPhonePermissionDialogTest : public testing::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // The platform is part of the configuration an engine is built with, so the base fixture's
    // engine has to be replaced.
    engine.reset();
    engine::EngineConfig config;
    config.headless = true;
    config.clock = clock;
    config.dataDir = dataDir;
    config.platform = engine::PlatformKind::IPhone;
    engine = std::make_unique<engine::Engine>(config);
    // Errors are kept apart and lines of every other level go to one list, so the test need not
    // know the level of the request line.
    engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
      (level == engine::LogLevel::Error ? errors : lines).emplace_back(line);
    });
  }
  std::vector<std::string> lines;
};

TEST_F(IPhonePermissionDialogTest, YesRequestsThePermissionAndClosesWithoutANotice) {
  engine::Handle<NotificationPermissionDialog> dialog = OpenDialog();
  dialog->OnPressYes();
  engine->Frame(1.0f / 60.0f);
  EXPECT_FALSE(dialog);
  // Compares whole lines, so any change to the logged wording fails here.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "IOS: requesting iOS push authorization"), lines.end());
  EXPECT_TRUE(errors.empty()) << "no message centre is needed on iPhone: " << errors.front();
}

}  // namespace
}  // namespace game

// The desktop's keys and mouse buttons press the HUD's buttons only while those are shown, and the pointer
// is wanted only while the stage is live and running.
#include "game/presentation/desktop_controls.h"
#include "engine/ui/button.h"
#include "hud_rig.h"
#include "presentation_fixture.h"

namespace game {
namespace {

using engine::Input;
using engine::Key;

// Feeds raw key events to the engine's input and watches how the HUD and the stage answer.
// DesktopControls sits on the rig's HUD object and is added before the rig wakes, so it starts
// together with the HUD. The tests show or hide the buttons first, because the same key must act
// in one case and do nothing in the other.
class DesktopControlsTest : public testing::PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    globalVar.tut_boost = true;
    rig.MakeController();
    rig.Build(*canvas);
    controls = &rig.hudObject->AddComponent<DesktopControls>();
    rig.Wake();
    Run(1);
  }
  // The key is down for one frame and up for the next, so tapping it again counts as a new press.
  void Tap(Key k) {
    Input::FeedKey(k, true);
    Run(1);
    Input::FeedKey(k, false);
    Run(1);
  }
  testing::HudRig rig;
  DesktopControls* controls = nullptr;
};

TEST_F(DesktopControlsTest, KeysPressOnlyTheButtonsThatAreShown) {
  HUD& hud = *rig.hud;
  hud.HideButtons();  // the briefing
  Tap(Key::Escape);
  Tap(Key::R);
  EXPECT_FALSE(rig.sm->gameIsPaused) << "a hidden pause button cannot be pressed by its key";
  // A pressed reload button shrinks to about 0.85, so a scale of 1 means that the key had no
  // effect.
  EXPECT_NEAR(hud.Button_Reload_Image->GetTransform().LocalScale().x, 1.0f, 1e-4f);

  hud.ShowButtons();
  Tap(Key::R);
  EXPECT_NEAR(hud.Button_Reload_Image->GetTransform().LocalScale().x, 0.85f, 0.05f) << "reload pressed";
  Tap(Key::P);
  EXPECT_TRUE(rig.sm->gameIsPaused);
}

TEST_F(DesktopControlsTest, TheBoostKeyClicksTheShownBoostButton) {
  int clicks = 0;
  auto& button = rig.hud->Button_Boost->AddComponent<engine::Button>();
  button.onClick.Subscribe([&] { ++clicks; });
  rig.hud->ShowButtons();
  Tap(Key::B);
  EXPECT_EQ(clicks, 1);
  rig.hud->HideButtons();
  Tap(Key::B);
  // Still 1: the second tap found the button hidden, and the subscriber was not called.
  EXPECT_EQ(clicks, 1);
}

TEST_F(DesktopControlsTest, ThePointerIsWantedOnlyWhileTheStageIsLiveAndRunning) {
  EXPECT_FALSE(controls->WantsPointer()) << "at the briefing";
  rig.sm->stageBegin();
  EXPECT_TRUE(controls->WantsPointer());
  rig.sm->pauseGame();
  EXPECT_FALSE(controls->WantsPointer());
  rig.sm->resumeGame();
  Run(1);
  EXPECT_TRUE(globalVar.touchControls) << "without a window nothing is captured and touches aim as before";
  EXPECT_TRUE(Input::MouseIsFinger());
  // The stage is running again here, so it is the cleared live flag alone that gives up the
  // pointer.
  rig.sm->live = false;
  EXPECT_FALSE(controls->WantsPointer());
}

}  // namespace
}  // namespace game

// The daily challenge and endurance screens in the menu scene: drawn at 4:3, 16:9 and 21:9 into
// /tmp/polvar_modes/ to be judged by eye, their buttons whole on screen, and each play button leading into
// its mode's scene.

#include <string>

#include "content/screens/menu_scene_fixture.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "game/core/global_var.h"
#include "game/menus/menu_challenge.h"

namespace content::testing {
namespace {

class ModeScreensTest : public MenuSceneFixture {
 protected:
  ModeScreensTest() : MenuSceneFixture("modes") {}
  // The guided first stage is behind this player, so the menu offers the modes.
  void Start(const Aspect& aspect) {
    MenuSceneFixture::Start(aspect);
    game::globalVar.tut_first_play = true;
  }
};

TEST_F(ModeScreensTest, BothScreensFitEveryAspectAndOfferTheirRun) {
  for (const Aspect& aspect : kAspects) {
    SCOPED_TRACE(aspect.name);
    Start(aspect);
    ASSERT_EQ(Active(), "sc_menuMain");
    game::menuManager& hub = Hub();
    hub.Button_Enter_Challenge();
    Run(0.5f);
    engine::Object& challenge = *hub.MenuChallenge;
    ASSERT_TRUE(challenge.ActiveSelf());
    auto* screen = challenge.GetComponent<game::MenuChallenge>();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->button_play->ActiveInHierarchy()) << "a fresh game offers day 1 at once";
    EXPECT_TRUE(screen->challenge_tiles[0]->FindChild("CURRENT")->ActiveSelf());
    EXPECT_TRUE(screen->challenge_tiles[1]->FindChild("LOCKED")->ActiveSelf());
    Shot("challenge");
    ExpectButtonsOnScreen(challenge, "challenge");

    hub.Button_Enter_Endurance();
    Run(0.5f);
    ASSERT_TRUE(hub.MenuEndurance->ActiveSelf());
    EXPECT_FALSE(challenge.ActiveSelf());
    Shot("endurance");
    ExpectButtonsOnScreen(*hub.MenuEndurance, "endurance");
    EXPECT_TRUE(errors.empty()) << errors.front();
    TearDown();
  }
}

TEST_F(ModeScreensTest, EachPlayButtonLeadsIntoItsMode) {
  Start(kAspects[1]);
  game::menuManager& hub = Hub();
  hub.Button_Enter_Endurance();
  Run(0.5f);
  Tap(*hub.MenuEndurance->FindDescendant("Button_Play_Endurance"));
  ASSERT_TRUE(Reaches("sc_Endurance1"));
  EXPECT_TRUE(game::globalVar.isEnduranceMode);
  Run(3.0f);
  Shot("endurance_run");
  TearDown();

  Start(kAspects[1]);
  Hub().Button_Enter_Challenge();
  Run(0.5f);
  Tap(*Hub().MenuChallenge->FindDescendant("button_play"));
  ASSERT_TRUE(Reaches("sc_Challenge_s3"));
  EXPECT_EQ(game::globalVar.lastChallengeIndex, 0);
  EXPECT_TRUE(game::globalVar.isChallengeMode);
  Run(1.0f);  // the loaner gun stands and the player's own levels are back
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace content::testing

// The opening stages as a new player meets them: each guided stage holds at its guide with the briefing
// card out of sight until his button begins it, and a restart after any step of the tutorial leads on from
// where the player stopped. The whole road by touch is the playtest journey's. Pictures go to
// /tmp/polvar_stages/.
#include <gtest/gtest.h>

#include <string>

#include "content/stages/opening_stages.h"
#include "engine/scene/object.h"
#include "game/guns/boost.h"
#include "game/menus/menu_manager.h"
#include "game/presentation/guide.h"
#include "stage_fixture.h"

namespace content::stages::testing {
namespace {

class OpeningStageTest : public StageTest {
 protected:
  bool Shown(const char* name) {
    engine::Object* o = engine::FindByName(name);
    return o && o->ActiveInHierarchy();
  }
  // Shown at its full size: the guide's buttons pop in with his last line.
  bool Showing(const char* name) {
    engine::Object* o = engine::FindByName(name);
    return o && o->ActiveInHierarchy() && o->GetTransform().LossyScale().x > 0.99f;
  }
  // Waits up to `seconds` for a named object to show.
  bool WaitFor(const char* name, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame) && !Showing(name); ++i) Step();
    return Showing(name);
  }
  // Taps through the guide's lines, as a reader does, until `name` shows.
  bool TalkThrough(const char* name, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame) && !Showing(name); ++i) {
      if (Showing("go_TapToContinue")) Tap("go_TapToContinue");
      Step();
    }
    return Showing(name);
  }
};

TEST_F(OpeningStageTest, EachOpeningStageWaitsForItsGuideAndKeepsTheCardHidden) {
  struct Case {
    const char* scene;
    const char* guide;  // the first appearance
    const char* next;   // what the player taps to begin
  };
  const Case kCases[] = {{"sc_usp_j15", "Jones", "go_TapToContinue"},
                         {"sc_usp_s50", "Jones1", "Button_Begin"},
                         {"sc_usp_sBOSS12", "Jones1", "Button_Begin"}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.scene);
    game::sceneManager& sm = Load(c.scene);
    ASSERT_TRUE(std::string_view(c.next) == "go_TapToContinue" ? WaitFor(c.next, 6.0f)
                                                               : TalkThrough(c.next, 8.0f))
        << "the guide's speech ends on its button";
    EXPECT_TRUE(Shown(c.guide));
    EXPECT_FALSE(Shown("briefingMenu_content"));
    EXPECT_FALSE(sm.live);
    Shot(std::string(c.scene) + "_guide.png");
    Tap(c.next);
    if (std::string_view(c.next) == "Button_Begin") {
      for (int i = 0; i < 60 * 6 && !sm.live; ++i) Step();
      EXPECT_TRUE(sm.live) << "the guide's button begins the stage";
      StepSeconds(4.0f);
      EXPECT_FALSE(Shown(c.guide)) << "he goes once the stage has begun";
      Shot(std::string(c.scene) + "_play.png");
    }
    EXPECT_TRUE(NoErrors()) << Errors();
    errors.clear();
    auto op = engine::Scenes::UnloadAsync(c.scene);
    while (!op->IsDone()) Step();
  }
}

TEST_F(OpeningStageTest, TheBossStageFreezesForTheBoostLessonAndTheBoostButtonGivesPlayBackSlowed) {
  game::sceneManager& sm = Load("sc_usp_sBOSS12");
  ASSERT_TRUE(TalkThrough("Button_Begin", 8.0f));
  Tap("Button_Begin");
  for (int i = 0; i < 60 * 16 && engine::Time::Scale() > 0.0f; ++i) Step();
  ASSERT_EQ(engine::Time::Scale(), 0.0f) << "ten seconds in, the game stands still for the lesson";
  EXPECT_TRUE(sm.gameIsPaused);
  ASSERT_TRUE(WaitFor("btn_boost2", 1.0f));
  EXPECT_FALSE(Shown("Button_Fire")) << "only the boost can be pressed";
  Shot("sBOSS12_boost_lesson.png");
  Tap("btn_boost2");
  StepSeconds(0.5f);
  EXPECT_FALSE(sm.gameIsPaused);
  EXPECT_TRUE(Shown("Button_Fire"));
  EXPECT_FALSE(Shown("Jones2"));
  auto* boost = engine::FindFirstOfType<game::BoostManager>();
  ASSERT_NE(boost, nullptr);
  EXPECT_TRUE(boost->boostActive) << "the press the lesson asked for starts the boost";
  EXPECT_LT(engine::Time::Scale(), 1.0f);
  EXPECT_TRUE(NoErrors()) << Errors();
}

// After each step of the tutorial the save holds what a restart needs: the title's Play leads to the
// next opening stage, registered and playable, and to the menu once the four are behind the player.
TEST_F(OpeningStageTest, ARestartAfterAnyTutorialStepLeadsOnFromIt) {
  ASSERT_TRUE(game::globalVar.LoadGame());
  const std::string expected[] = {"sc_usp_j15", "sc_usp_s50", "sc_usp_s51", "sc_usp_sBOSS12", ""};
  for (int step = 0; step < 5; ++step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(game::menuManager::GetNextTutorialStage(), expected[step]);
    if (step == 4) break;
    EXPECT_TRUE(engine::Scenes::IsRegistered(expected[step]));
    // The step is passed as the game passes it (the guide, or the result screen for s51), and saved.
    game::globalVar.gunNum = 0;
    game::globalVar.stageIndex = step;
    ASSERT_TRUE(game::JonesGui::HandleStagePassAndUnlockNext());
    ASSERT_TRUE(game::globalVar.SaveGameAll());
    // The process dies here; the next start reads the file.
    game::globalVar.SetDefaults();
    ASSERT_TRUE(game::globalVar.LoadGame());
  }
  EXPECT_TRUE(NoErrors()) << Errors();
}

}  // namespace
}  // namespace content::stages::testing

// The endurance panel: which wave icons a run shows, the early cash-out and its warning, and leaving for
// the menu with the gun that was current before the run.
#include "game/presentation/endurance_gui.h"

#include <gtest/gtest.h>

#include <string>

#include "game/stage/stage_fixture.h"

namespace game {
namespace {

// Sets up an endurance stage with a hand-wired panel and checks which objects the panel switches
// on. MakePanel is called first in each test, since the kind of run must be known before the panel
// starts. SetGui then draws a wave, and the icons are read back as a short string. The cash-out
// tests call the button methods in the order a player would press them and look at the panel and
// at globalVar.
class EnduranceGuiTest : public testing::StageTest {
 protected:
  void MakePanel(bool firstRun) {
    // Written before the panel exists, because its first step already chooses between the two
    // displays.
    globalVar.isEnduranceFirstPlay = firstRun;
    MakeStage(false);
    engine::Object& o = engine::Object::Create("EnduranceGUI");
    gui = &o.AddComponent<EnduranceGUI>();
    gui->sceneManager = sm;
    const auto make = [&o](const std::string& name) {
      return engine::Handle<engine::Object>(&o.CreateChild(name));
    };
    gui->Display = make("Display");
    gui->Display_First = make("Display_First");
    for (int i = 0; i < EnduranceGUI::kWaves; ++i) {
      gui->icons.Lock[i] = make("Lock");
      gui->icons.Active[i] = make("Active");
      gui->icons.Done[i] = make("Done");
    }
    for (int i = 0; i < EnduranceGUI::kFirstWaves; ++i) {
      gui->firstIcons.Lock[i] = make("First_Lock");
      gui->firstIcons.Active[i] = make("First_Active");
      gui->firstIcons.Done[i] = make("First_Done");
    }
    gui->icons.Gold = make("Gold");
    gui->icons.Gold_Done = make("Gold_Done");
    gui->firstIcons.Gold = make("First_Gold");
    gui->firstIcons.Gold_Done = make("First_Gold_Done");
    gui->Button_CashOut = make("Button_CashOut");
    gui->Button_CashOut_Gold = make("Button_CashOut_Gold");
    gui->CashOutWarning = make("CashOutWarning");
    // Hidden by hand, so that the warning seen later comes from the early cash-out.
    gui->CashOutWarning->SetActive(false);
    // One step lets the panel start with all its handles in place.
    Step();
  }
  // The icons of a panel as a string: L locked, A active, D done, . none, per wave.
  template <int N>
  static std::string Row(const EnduranceGUI::Icons<N>& p) {
    std::string row;
    for (int i = 0; i < N; ++i)
      row += p.Done[i]->ActiveSelf()     ? 'D'
             : p.Active[i]->ActiveSelf() ? 'A'
             : p.Lock[i]->ActiveSelf()   ? 'L'
                                         : '.';
    return row;
  }

  EnduranceGUI* gui = nullptr;
};

TEST_F(EnduranceGuiTest, TheFirstRunShowsThreeWavesAndNoEarlyCashOut) {
  MakePanel(true);
  EXPECT_FALSE(gui->Button_CashOut->ActiveSelf());
  EXPECT_FALSE(gui->Display->ActiveSelf());
  EXPECT_TRUE(gui->Display_First->ActiveSelf());
  // The current wave is active, those before it are done and those after it locked. Wave 4 is one
  // past the end and shows all three done; 0 and 5 lie outside the run and switch every icon off.
  const std::pair<int, const char*> rows[] = {{1, "ALL"}, {2, "DAL"}, {3, "DDA"},
                                              {4, "DDD"}, {5, "..."}, {0, "..."}};
  for (const auto& [wave, row] : rows) {
    gui->SetGui(wave);
    EXPECT_EQ(Row(gui->firstIcons), row) << "wave " << wave;
  }
}

TEST_F(EnduranceGuiTest, ANormalRunShowsNineWavesAndTheGoldWaveEndsWithTheGoldCashOut) {
  MakePanel(false);
  EXPECT_TRUE(gui->Button_CashOut->ActiveSelf());
  EXPECT_TRUE(gui->Display->ActiveSelf());
  EXPECT_FALSE(gui->Display_First->ActiveSelf());
  // Wave 5 of nine: four done, one active, four locked.
  gui->SetGui(5);
  EXPECT_EQ(Row(gui->icons), "DDDDALLLL");
  // The tenth wave is the gold one. It has its own icon, so the nine others simply read done.
  gui->SetGui(10);
  EXPECT_EQ(Row(gui->icons), "DDDDDDDDD");
  EXPECT_TRUE(gui->icons.Gold->ActiveSelf()) << "the gold icon is not the waves'";

  sm->stageBegin();
  gui->SetGoldCashOut();
  EXPECT_TRUE(gui->icons.Gold_Done->ActiveSelf());
  EXPECT_FALSE(gui->icons.Gold->ActiveSelf());
  EXPECT_FALSE(gui->Display->ActiveSelf());
  EXPECT_FALSE(gui->Button_CashOut->ActiveSelf());
  EXPECT_FALSE(gui->Button_CashOut_Gold->ActiveSelf());
  // The gold button waits: it is still hidden right after the call and has appeared by 1.6
  // seconds.
  StepSeconds(1.6f);
  EXPECT_TRUE(gui->Button_CashOut_Gold->ActiveSelf());
}

TEST_F(EnduranceGuiTest, EarlyCashOutWarnsGoesBackAndConfirmingRestoresTheMenuGun) {
  MakePanel(false);
  gui->Button_CashOutEarly();
  EXPECT_FALSE(gui->Button_CashOut->ActiveSelf());
  EXPECT_TRUE(gui->CashOutWarning->ActiveSelf());
  // Going on undoes the first press completely: the warning closes and the cash-out button
  // returns, ready to be pressed again.
  gui->Button_GoForGold();
  EXPECT_TRUE(gui->Button_CashOut->ActiveSelf());
  EXPECT_FALSE(gui->CashOutWarning->ActiveSelf());

  // 5 stands for the gun of the run and 2 for the one kept for the menu. Different values show
  // that CashOut really copies the kept one back.
  globalVar.gunNumResetForMenu = 2;
  globalVar.gunNum = 5;
  gui->Button_CashOutEarly();
  gui->CashOut();
  EXPECT_EQ(globalVar.gunNum, 2);
  for (auto* o : {&gui->Display, &gui->Button_CashOut, &gui->CashOutWarning, &gui->Button_CashOut_Gold})
    EXPECT_FALSE((*o)->ActiveSelf());
  errors.clear();  // no boot scene switches scenes here: the controller says so
}

}  // namespace
}  // namespace game

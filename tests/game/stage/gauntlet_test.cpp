// The gauntlet runs: the phase gate that lets the timeline run on, the phase tables, the checkpoint's
// continue offer and the restart from it, and the failure past the second run's checkpoint.
#include "game/stage/scripts/gauntlet.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/base/log.h"
#include "engine/scene/resources.h"
#include "engine/ui/text.h"
#include "game/economy/economy_fixture.h"
#include "game/enemies/waves.h"
#include "game/guns/gun_spawner.h"
#include "game/presentation/stage_menus.h"
#include "game/stage/scene_manager.h"

namespace game::testing {
namespace {

class GauntletTest : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    for (const int gun : {0, int(stage_Gauntlet_Abstract::kGunM590)})
      engine::Resources::RegisterPrefab("GUNS/" + std::string(GunObjectName(gun, 0)), [](engine::Object&) {});
    engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
      lines.emplace_back(line);
    });
  }
  bool Logged(const std::string& line) const {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  // A run's scene in miniature: the controller with its fail screen under the stage's interface, the
  // timeline's animator and the run script on one object, a wave manager that waits to be told, and the
  // gun spawner.
  template <class Script>
  Script& MakeRun(const std::function<void(Script&)>& setUp = {}) {
    engine::Object& controller = engine::Object::Create("sceneManager");
    controller.SetLabel("sceneManager");
    sm = &controller.AddComponent<sceneManager>();
    sm->isGauntlet = true;
    gui = &engine::Object::Create("GUI");
    fail = &gui->CreateChild("--FAIL_MENU--");
    fail->AddComponent<FailMenu>().txt_Fail = fail->AddComponent<engine::Text>();
    fail->SetActive(false);
    sm->gui = *gui;

    engine::Object& wavesObject = engine::Object::Create("DummyBossManager");
    waves = &wavesObject.AddComponent<DummyBossManager>();
    waves->isStartWaveAutomatically = false;
    spawner = &engine::Object::Create("GunSpawner").AddComponent<GunSpawner>();

    engine::Object& runObject = engine::Object::Create("Gauntlet");
    anim = &runObject.AddComponent<engine::Animator>();
    auto timeline = std::make_shared<engine::AnimatorController>();
    timeline->AddState("Stage_Gauntlet_Alpha",
                       std::make_shared<engine::AnimationClip>("alpha", 60.0f, false));
    anim->controller = timeline;
    Script& run = runObject.AddComponent<Script>();
    run.sceneManager = sm;
    run.anim = anim;
    run.dummyBossManager = waves;
    run.gunSpawner = spawner;
    run.GUI = *gui;
    sm->gauntlet_Abstract = &run;
    if (setUp) setUp(run);
    Run(0.05f);
    sm->stageBegin();
    return run;
  }
  static engine::ObjectHandle Group(const char* name, bool shown = false) {
    engine::Object& o = engine::Object::Create(name);
    o.SetActive(shown);
    return o;
  }
  static bool Shown(const engine::ObjectHandle& h) { return h.Get()->ActiveSelf(); }
  void ExpectOneError(const std::string& part) {
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(part), std::string::npos) << errors[0];
    errors.clear();
  }

  sceneManager* sm = nullptr;
  engine::Object* gui = nullptr;
  engine::Object* fail = nullptr;
  DummyBossManager* waves = nullptr;
  GunSpawner* spawner = nullptr;
  engine::Animator* anim = nullptr;
  std::vector<std::string> lines;
};

// The first run's panel with its three buttons, as a scene would give it.
struct Panel {
  engine::ObjectHandle panel, gold, watch, nothanks, banner;
};
Panel GivePanel(stage_Gauntlet_Alpha& run) {  // before the run starts, as a scene gives it
  Panel p;
  p.panel = engine::Object::Create("gui_checkpoint");
  p.gold = p.panel->CreateChild("gold");
  p.watch = p.panel->CreateChild("watch");
  p.nothanks = p.panel->CreateChild("nothanks");
  p.banner = engine::Object::Create("gui_checkpoint_reached");
  run.gui_checkpoint = p.panel;
  run.gui_button_gold = p.gold;
  run.gui_button_watch = p.watch;
  run.gui_button_nothanks = p.nothanks;
  run.gui_checkpoint_reached = p.banner;
  return p;
}

TEST_F(GauntletTest, FirstRunGateOpensOnceOnReachingOrPassingTheTotalAndRunsOnASecondLater) {
  auto& run = MakeRun<stage_Gauntlet_Alpha>();
  // Every phase the timeline sets has a total, so phase 9 does not read past the table.
  run.Anim_SetPhase9();
  Run(0.05f);
  EXPECT_FALSE(run.isCheckPhase);
  EXPECT_TRUE(errors.empty());
  Run(1.1f);

  run.Anim_SetPhase0();  // total 4
  run.AnimStop();
  sm->targetHit_universal = 3;
  Run(0.5f);
  EXPECT_TRUE(run.isCheckPhase);
  EXPECT_FALSE(anim->Enabled());
  sm->targetHit_universal = 6;  // one shotgun blast takes the count past 4
  Run(0.05f);
  EXPECT_FALSE(run.isCheckPhase);
  EXPECT_EQ(sm->targetHit_universal, 0);
  Run(0.9f);
  EXPECT_FALSE(anim->Enabled());
  Run(0.15f);
  EXPECT_TRUE(anim->Enabled());

  // A total of 0 opens in the first frame after the phase is set.
  run.Anim_SetPhase3();
  run.AnimStop();
  Run(0.05f);
  EXPECT_FALSE(run.isCheckPhase);

  // Once the stage has ended the gate stays shut.
  run.Anim_SetPhase0();
  sm->stageEnd(false);
  sm->targetHit_universal = 10;
  Run(0.2f);
  EXPECT_TRUE(run.isCheckPhase);
}

TEST_F(GauntletTest, AWonFirstRunOpensTheSecondAndAFailedOneDoesNot) {
  for (const bool win : {false, true}) {
    SCOPED_TRACE(win);
    globalVar.isGauntletCompleted_ALPHA = false;
    auto& run = MakeRun<stage_Gauntlet_Alpha>();
    if (win)
      run.Anim_GunEnding();
    else
      sm->stageEnd(false);
    EXPECT_EQ(globalVar.isGauntletCompleted_ALPHA, win);
    for (engine::Object* o :
         {&sm->GetObject(), &run.GetObject(), gui, &waves->GetObject(), &spawner->GetObject()})
      engine::Destroy(*o);
    Run(0.1f);
    errors.clear();  // the won ending looks for the interface's screens, which this test has not
  }
}

TEST_F(GauntletTest, PhaseTablesSwitchGroupsAndStartTheWaves) {
  auto& alpha = MakeRun<stage_Gauntlet_Alpha>([](stage_Gauntlet_Alpha& r) {
    r.Targets_Phase0 = Group("a0", true);
    r.Targets_Phase5 = Group("a5");
    r.Targets_Phase6 = Group("a6");
  });
  alpha.Anim_SetPhase1();
  EXPECT_FALSE(Shown(alpha.Targets_Phase0));
  EXPECT_EQ(waves->currentWave, 0);
  alpha.Anim_SetPhase2();
  EXPECT_EQ(waves->currentWave, 1);
  alpha.Anim_SetPhase5();
  alpha.Anim_SetPhase6();  // wave 1 is set first, so wave 2 starts
  EXPECT_FALSE(Shown(alpha.Targets_Phase5));
  EXPECT_TRUE(Shown(alpha.Targets_Phase6));
  EXPECT_EQ(waves->currentWave, 2);
  alpha.Anim_SetPhase7();
  EXPECT_EQ(waves->currentWave, 3);
  EXPECT_EQ(alpha.animPhase, 7);
}

TEST_F(GauntletTest, SecondRunCountsPhaseFourHitsTowardTheTwentySixOfPhaseFive) {
  auto& run = MakeRun<stage_Gauntlet_Bravo>([](stage_Gauntlet_Bravo& r) {
    r.TargetTotal[4] = 10;
    r.Targets_Phase4 = Group("b4");
    r.Targets_Phase5 = Group("b5");
  });
  run.Anim_SetPhase4();
  run.AnimStop();
  EXPECT_TRUE(Shown(run.Targets_Phase4));
  sm->targetHit_universal = 12;
  Run(0.05f);
  EXPECT_TRUE(anim->Enabled());  // the second run goes on at once
  EXPECT_EQ(sm->targetHit_universal, 12);

  run.Anim_SetPhase5();  // 12 of 26: waits, asking again each second
  EXPECT_EQ(run.animPhase, 4);
  sm->targetHit_universal = 25;
  Run(1.05f);
  EXPECT_EQ(run.animPhase, 4);
  sm->targetHit_universal = 27;
  Run(1.05f);
  EXPECT_EQ(run.animPhase, 5);
  EXPECT_EQ(sm->targetHit_universal, 0);
  EXPECT_FALSE(Shown(run.Targets_Phase4));
  EXPECT_TRUE(Shown(run.Targets_Phase5));
}

TEST_F(GauntletTest, AFailureBeforeTheCheckpointGoesStraightToTheFailMenu) {
  Panel p;
  MakeRun<stage_Gauntlet_Alpha>([&p](stage_Gauntlet_Alpha& r) { p = GivePanel(r); });
  sm->stageEnd(false);
  Run(4.5f);
  EXPECT_TRUE(fail->ActiveSelf());
  EXPECT_FALSE(Shown(p.panel));
  EXPECT_TRUE(gui->ActiveSelf());
}

TEST_F(GauntletTest, PastTheCheckpointAFailureOffersAContinueForGold) {
  Panel p;
  auto& run = MakeRun<stage_Gauntlet_Alpha>([&p](stage_Gauntlet_Alpha& r) { p = GivePanel(r); });
  run.Checkpoint_Gold = 5;
  Run(0.05f);
  EXPECT_FALSE(Shown(p.panel));
  run.ReachCheckpoint();
  EXPECT_TRUE(Shown(p.banner));
  Run(3.05f);
  EXPECT_FALSE(Shown(p.banner));

  sm->stageEnd(false);
  Run(2.05f);  // the gun's ending and the controller's wait: SetCheckPoint now
  EXPECT_TRUE(Logged("SCENE MANAGER ---- SetCheckPoint()    A"));
  Run(1.9f);
  EXPECT_FALSE(Shown(p.panel));
  Run(0.15f);
  EXPECT_TRUE(Shown(p.panel));
  EXPECT_FALSE(gui->ActiveSelf());
  EXPECT_FALSE(fail->ActiveSelf());

  // Too little gold: the popup, and the panel stays whole.
  globalVar.gold = 4;
  run.Button_Checkpoint_Gold();
  EXPECT_EQ(globalVar.gold, 4);
  EXPECT_FALSE(run.isPressedCheckpointButton);
  EXPECT_TRUE(Shown(p.gold) && Shown(p.watch) && Shown(p.nothanks));

  globalVar.gold = 7;
  run.Button_Checkpoint_Gold();
  EXPECT_EQ(globalVar.gold, 2);
  EXPECT_FALSE(Shown(p.gold) || Shown(p.watch) || Shown(p.nothanks));
  run.Button_Checkpoint_Gold();  // answered: a second press changes nothing
  run.Button_Checkpoint_NoThanks();
  EXPECT_EQ(globalVar.gold, 2);
  EXPECT_FALSE(fail->ActiveSelf());

  Run(0.7f);
  EXPECT_FALSE(globalVar.isGauntletCheckpoint_ALPHA);
  Run(0.1f);
  EXPECT_TRUE(globalVar.isGauntletCheckpoint_ALPHA);
  ExpectOneError("GlobalGameManager");  // the reload needs the boot scene, which this test has not
}

TEST_F(GauntletTest, DecliningTheContinueShowsTheFailMenu) {
  Panel p;
  auto& run = MakeRun<stage_Gauntlet_Alpha>([&p](stage_Gauntlet_Alpha& r) { p = GivePanel(r); });
  run.ReachCheckpoint();
  sm->stageEnd(false);
  Run(4.1f);
  ASSERT_TRUE(Shown(p.panel));
  run.Button_Checkpoint_NoThanks();
  EXPECT_TRUE(gui->ActiveSelf());
  EXPECT_FALSE(Shown(p.panel));
  EXPECT_TRUE(fail->ActiveSelf());
  run.Tapped_CheckpointGold(true);  // a late video reward accepts nothing
  Run(1.0f);
  EXPECT_FALSE(globalVar.isGauntletCheckpoint_ALPHA);
}

TEST_F(GauntletTest, ARestartFromTheCheckpointPutsTheRunBackWithTheM590) {
  globalVar.isGauntletCheckpoint_ALPHA = true;
  auto& run =
      MakeRun<stage_Gauntlet_Alpha>([](stage_Gauntlet_Alpha& r) { r.Targets_Phase0 = Group("a0", true); });
  EXPECT_FALSE(globalVar.isGauntletCheckpoint_ALPHA);
  EXPECT_EQ(sm->targetHit_dummy, 25);
  EXPECT_EQ(waves->currentWave, 1);
  EXPECT_EQ(run.animPhase, 2);
  EXPECT_FALSE(Shown(run.Targets_Phase0));
  spawner->GunNum = 0;
  Run(3.8f);
  EXPECT_EQ(spawner->GunNum, 0);
  Run(1.2f);  // the gun in hand went at 4 s, the m590 comes at 5 s
  EXPECT_EQ(spawner->GunNum, stage_Gauntlet_Abstract::kGunM590);
  ASSERT_TRUE(spawner->gun);
  EXPECT_EQ(globalVar.gunNum, stage_Gauntlet_Abstract::kGunM590);
}

TEST_F(GauntletTest, AFailurePastTheSecondRunsCheckpointEndsInTheFailMenu) {
  auto& run = MakeRun<stage_Gauntlet_Bravo>();
  run.ReachCheckpoint();
  sm->stageEnd(false);
  Run(2.1f);
  EXPECT_TRUE(Logged("SCENE MANAGER ---- SetCheckPoint()    A"));
  EXPECT_TRUE(gui->ActiveSelf());
  EXPECT_TRUE(fail->ActiveSelf());
}

}  // namespace
}  // namespace game::testing

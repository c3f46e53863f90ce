// The stage gun: firing, cooldown, hits, reloads, the sight, the stage's hooks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/scene/resources.h"
#include "game/guns/gun_fixture.h"
#include "game/presentation/visual_effects.h"
#include "game/stage/kill_cam.h"

namespace game {
namespace {

using enum PartUpgradeTypes;
using testing::CountingTarget;

class StageGunTest : public testing::GunTest {
 protected:
  void SetUsp(int level, int variant) {
    globalVar.gunNum = 0;
    for (PartUpgradeTypes kind :
         {BULLET, MAGAZINE, BARREL, TRIGGER, COMPONENTS, SHOTNUM, STOCK, WEIGHT, ACTION})
      globalVar.partUpgradeLevelsUnsaved.At(kind)[0] = level;
    globalVar.partUpgradeLevelsUnsaved.At(VARIANT)[0] = variant;
  }
  // Seconds until the gun is "idle" again, at most `limit`.
  float SecondsUntilIdle(float limit) {
    float t = 0.0f;
    while (gun->gunState != "idle" && t < limit) {
      Step();
      t += kFrame;
    }
    return t;
  }
};

TEST_F(StageGunTest, TheGunTakesItsStatisticsAndWaitsLoweredUntilTheStageBegins) {
  SetUsp(0, 0);
  MakeStage();
  EXPECT_EQ(sm->gun.Get(), gun);
  EXPECT_EQ(gun->gunState, "low");
  EXPECT_EQ(gun->magCap, 10);
  EXPECT_EQ(gun->mag, 10);
  EXPECT_FLOAT_EQ(gun->fireRate, 0.667f);
  EXPECT_FLOAT_EQ(aiming->weight, gun->weight);
  gun->FireButtonPressed();
  StepSeconds(0.5f);
  EXPECT_EQ(sm->stat_shotFired, 0);  // not live
  sm->live = true;
  StepSeconds(0.2f);
  EXPECT_EQ(sm->stat_shotFired, 0);  // live but lowered: the held button waits for the draw
  gun->setDraw();
  Step(2);
  EXPECT_EQ(sm->stat_shotFired, 1);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(StageGunTest, FireRateAndMagazineFollowThePartLevels) {
  const struct {
    int level, variant, magCap;
    float fireRate, held;
  } cases[] = {{0, 0, 10, 0.667f, 2.0f}, {7, 2, 32, 0.025f, 0.5f}};
  for (auto c : cases) {
    SetUsp(c.level, c.variant);
    MakeStage([](Gun& g) { g.fullAuto = true; });
    Begin();
    EXPECT_EQ(gun->magCap, c.magCap);
    EXPECT_FLOAT_EQ(gun->fireRate, c.fireRate);
    // Held, a full-automatic gun fires at once and then whenever its cooldown has run out, which is the
    // first frame at or after fireRate seconds.
    Hold(c.held);
    const int periodFrames = static_cast<int>(std::ceil(c.fireRate / kFrame - 1e-3f));
    const int heldFrames = static_cast<int>(std::lround(c.held / kFrame));
    const int expected = 1 + (heldFrames - 1) / periodFrames;
    EXPECT_NEAR(sm->stat_shotFired, expected, 1) << "level " << c.level;
    EXPECT_EQ(gun->mag, c.magCap - sm->stat_shotFired);
    const int fired = sm->stat_shotFired;
    StepSeconds(1.0f);
    EXPECT_EQ(sm->stat_shotFired, fired);  // released: no more
    ClearStage();
  }
}

TEST_F(StageGunTest, ASemiAutomaticGunFiresOncePerPressAndAPressDuringTheCooldownWaitsForIt) {
  SetUsp(0, 0);
  MakeStage();
  Begin();
  Hold(1.5f);
  EXPECT_EQ(sm->stat_shotFired, 1);
  // Pressed 0.1 s after a shot and held: served when the 0.667 s cooldown ends.
  gun->FireButtonPressed();
  Step();
  gun->FireButtonReleased();
  StepSeconds(0.1f);
  gun->FireButtonPressed();
  StepSeconds(0.4f);
  EXPECT_EQ(sm->stat_shotFired, 2);
  StepSeconds(0.3f);
  EXPECT_EQ(sm->stat_shotFired, 3);
  gun->FireButtonReleased();
  // Let go during the cooldown: nothing more.
  StepSeconds(1.0f);
  EXPECT_EQ(sm->stat_shotFired, 3);
}

TEST_F(StageGunTest, AShotHitsEachWholeTargetOnceAndStopsAtTheFirstThatIsNotPenetrable) {
  SetUsp(0, 0);
  MakeStage([](Gun& g) { g.accuracy = 0.0f; });
  CountingTarget& near = AddTarget(5.0f);
  // A second collider of the first target, further on: the same target, hit once.
  engine::Object& part = near.GetObject().CreateChild("part");
  part.GetTransform().SetPosition({0.0f, 0.0f, 7.0f});
  part.AddComponent<engine::BoxCollider>();
  engine::Object& wall = engine::Object::Create("wall");  // no Target: passed through
  wall.GetTransform().SetPosition({0.0f, 0.0f, 8.0f});
  wall.AddComponent<engine::BoxCollider>();
  CountingTarget& middle = AddTarget(10.0f, false);
  CountingTarget& far = AddTarget(15.0f);
  Step(2);
  Begin();
  gun->accuracy = 0.0f;
  gun->recoil = 0.0f;  // the view stays on the line of targets
  Hold(0.1f);
  EXPECT_EQ(near.hits, 1);
  EXPECT_EQ(middle.hits, 1);
  EXPECT_EQ(far.hits, 0);
  EXPECT_FLOAT_EQ(near.lastDamage, gun->damage);
  EXPECT_FLOAT_EQ(near.lastPower, gun->power);
  // Two pellets of one shot may each hit the same target.
  StepSeconds(1.0f);
  gun->shotNum = 2;
  Hold(0.1f);
  EXPECT_EQ(near.hits, 3);
  EXPECT_EQ(middle.hits, 3);
  EXPECT_EQ(far.hits, 0);
}

TEST_F(StageGunTest, TheLastRoundGoesIntoAReloadWhoseLengthFollowsTheReloadSpeed) {
  const struct {
    int level, variant, magCap;
    float reloadSpeed;
  } cases[] = {{0, 0, 10, 0.75f}, {7, 2, 32, 2.6f}};
  for (auto c : cases) {
    SetUsp(c.level, c.variant);
    MakeStage([](Gun& g) { g.fullAuto = true; });
    Begin();
    gun->mag = 1;
    Hold(0.05f);
    EXPECT_EQ(gun->gunState, "reload");
    EXPECT_EQ(gun->mag, 0);
    // The fire clip, then the reload clip at the reload speed, ending at 95 % of it.
    const float expected = testing::kFireClip + 0.95f * testing::kReloadClip / c.reloadSpeed;
    const float took = SecondsUntilIdle(5.0f);
    EXPECT_NEAR(took, expected, 0.1f) << "level " << c.level;
    EXPECT_EQ(gun->mag, c.magCap);
    ClearStage();
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class GunStateTest : public StageGunTest {};

// Any order of presses, releases, reloads, sight toggles and pauses leaves a live gun ready to fire once
// things settle; a stage end at any moment leaves it finished for good.
TEST_F(GunStateTest, NoOrderOfInputsLeavesTheGunStuck) {
  enum Action { Press, Release, Reload, Sight, Pause, Resume, Wait, kActions };
  for (bool fullAuto : {false, true}) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE(::testing::Message() << "seed " << seed << (fullAuto ? " full-auto" : " semi-auto"));
      SetUsp(static_cast<int>(seed % 8), static_cast<int>(seed % 3));
      MakeStage([fullAuto](Gun& g) { g.fullAuto = fullAuto; });
      Begin();
      engine::Random pick(seed);
      for (int step = 0; step < 60; ++step) {
        switch (pick.Range(0, kActions)) {
          case Press:
            gun->FireButtonPressed();
            break;
          case Release:
            gun->FireButtonReleased();
            break;
          case Reload:
            gun->checkReload();
            break;
          case Sight:
            gun->checkIron();
            break;
          case Pause:
            engine::Time::SetScale(0.0f);
            break;
          case Resume:
            engine::Time::SetScale(1.0f);
            break;
          default:
            break;
        }
        Step(pick.Range(1, 20));
      }
      engine::Time::SetScale(1.0f);
      gun->FireButtonReleased();
      EXPECT_LT(SecondsUntilIdle(4.0f), 4.0f) << "stuck in " << gun->gunState;
      const int fired = sm->stat_shotFired;
      Hold(0.05f);
      EXPECT_GT(sm->stat_shotFired, fired);

      // The stage ends, as the controller ends it, at whatever the gun is doing.
      gun->FireButtonPressed();
      Step(pick.Range(0, 40));
      sm->live = false;
      sm->stageEnded = true;
      gun->StopShooting();
      gun->GunEnding();
      const int final = sm->stat_shotFired;
      StepSeconds(3.0f);
      Hold(0.5f);
      gun->checkReload();
      StepSeconds(2.0f);
      EXPECT_EQ(gun->gunState, "ending");
      EXPECT_EQ(sm->stat_shotFired, final);
      ClearStage();
    }
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GunStateTest, TheShotThatUsesUpTheBulletLimitStillHitsAndTheStageFailsASecondLater) {
  SetUsp(0, 0);
  MakeStage([](Gun& g) { g.accuracy = 0.0f; });
  CountingTarget& t = AddTarget(5.0f);
  sm->useLimitBullets = true;
  sm->bulletsLeft = 1;
  Step(2);
  Begin();
  gun->accuracy = 0.0f;
  Hold(0.05f);
  EXPECT_EQ(t.hits, 1);
  EXPECT_EQ(gun->gunState, "ending");
  StepSeconds(0.9f);
  EXPECT_TRUE(sm->live);
  Hold(0.05f);
  EXPECT_EQ(sm->stat_shotFired, 1);  // no more shots meanwhile
  StepSeconds(0.2f);
  EXPECT_FALSE(sm->live);
  EXPECT_TRUE(sm->isStageFailed);
}

TEST_F(GunStateTest, TheSightTogglesOutsideReloadsAndAReloadFromTheSightReturnsToIt) {
  SetUsp(0, 0);
  MakeStage([](Gun& g) { g.zoom = 10; });
  gun->checkIron();
  EXPECT_FALSE(gun->ironSightOn);  // lowered
  Begin();
  Hold(0.05f);
  gun->checkIron();  // during the cooldown of a shot
  EXPECT_TRUE(gun->ironSightOn);
  EXPECT_TRUE(aiming->ironSightOn);
  StepSeconds(0.3f);
  EXPECT_NEAR(player->fieldOfView, 50.0f, 1e-3f);
  StepSeconds(0.5f);
  gun->checkReload();
  Step(2);
  EXPECT_EQ(gun->gunState, "reload");
  gun->checkIron();
  EXPECT_TRUE(gun->ironSightOn);  // refused while reloading
  EXPECT_LT(SecondsUntilIdle(3.0f), 3.0f);
  StepSeconds(0.3f);
  EXPECT_TRUE(gun->ironSightOn);
  EXPECT_NEAR(player->fieldOfView, 50.0f, 1e-3f);
  gun->checkIron();
  StepSeconds(0.3f);
  EXPECT_FALSE(aiming->ironSightOn);
  EXPECT_NEAR(player->fieldOfView, 60.0f, 1e-3f);
}

TEST_F(GunStateTest, RecoilKicksTheAimUpAndHolsteringTwicePlaysOnce) {
  SetUsp(0, 0);
  MakeStage();
  Begin();
  aiming->gameIsPaused = true;  // read the kick without the aiming's easing
  Hold(0.05f);
  const float pitch = engine::WrapAngle180(aim->GetTransform().EulerAngles().x);
  EXPECT_LE(pitch, -gun->recoil / 2.0f + 1e-3f);
  EXPECT_GE(pitch, -gun->recoil - 1e-3f);
  EXPECT_FLOAT_EQ(gun->recoilUsed, gun->recoil);

  StepSeconds(1.0f);
  gun->HolsterGun();
  EXPECT_EQ(gun->gunState, "holster");
  StepSeconds(0.2f);
  auto* anim = gun->GetObject().GetComponent<engine::Animator>();
  const float into = anim->CurrentStateInfo().normalizedTime;
  gun->HolsterGun();
  Step();
  EXPECT_GT(anim->CurrentStateInfo().normalizedTime, into);  // not restarted
  Hold(0.05f);
  EXPECT_EQ(sm->stat_shotFired, 1);
}

TEST_F(GunStateTest, ASniperRifleIsReadyHalfASecondAfterItsDrawAndKicksHalfInItsScope) {
  SetUsp(0, 0);
  // Without the draw clip's own end, so that only the rifle's delay makes it ready.
  MakeStage([](Gun& g) {
    g.isSniperRifle = true;
    g.GetObject().GetComponent<engine::Animator>()->SetEnabled(false);
  });
  sm->live = true;
  gun->setDraw();
  StepSeconds(0.4f);
  EXPECT_EQ(gun->gunState, "low");
  StepSeconds(0.2f);
  EXPECT_EQ(gun->gunState, "idle");
  gun->checkIron();
  Hold(0.05f);
  EXPECT_FLOAT_EQ(gun->recoilUsed, gun->recoil * 0.5f);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class GunEffectsTest : public StageGunTest {
 protected:
  void SetUp() override {
    StageGunTest::SetUp();
    engine::Resources::RegisterPrefab("test/flash", [](engine::Object& root) {
      auto& fx = root.AddComponent<fx_muzzleFlash>();
      fx.flash = root.CreateChild("flash");
    });
    engine::Resources::RegisterPrefab("test/tracer", [](engine::Object&) {});
  }
  void MakeArmedStage(bool suppressed) {
    SetUsp(0, 0);
    MakeStage([suppressed](Gun& g) {
      g.fx_muzzleFlash = "test/flash";
      g.fx_tracer = "test/tracer";
      g.muzzlePos = g.GetObject().CreateChild("Muzzle");
      g.muzzlePos->GetTransform().SetPosition({0.0f, -0.1f, 0.3f});
      g.isSuppressed = suppressed;
    });
  }
};

TEST_F(GunEffectsTest, EveryShotFlashesAtTheMuzzleAndASuppressedOneShowsNoFlash) {
  for (bool suppressed : {false, true}) {
    MakeArmedStage(suppressed);
    Begin();
    gun->FireButtonPressed();
    Step();
    ASSERT_TRUE(gun->fx_muzzleFlash_Instantiated);
    engine::Object& flash = *gun->fx_muzzleFlash_Instantiated;
    EXPECT_NEAR(glm::distance(flash.GetTransform().Position(), engine::Vec3(0.0f, -0.1f, 0.3f)), 0.0f, 1e-4f);
    engine::Object* sprite = flash.FindChild("flash");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->ActiveSelf(), !suppressed);
    ClearStage();
  }
}

TEST_F(GunEffectsTest, ATracerFliesToTheFirstTargetQuicklyFromTheHipAndAtTwentyUnitsASecondInTheSight) {
  MakeArmedStage(false);
  AddTarget(40.0f);
  Step(2);
  Begin();
  for (bool sight : {false, true}) {
    if (sight) gun->checkIron();
    StepSeconds(1.0f);
    gun->accuracy = 0.0f;
    gun->recoil = 0.0f;
    Hold(0.02f);
    ASSERT_TRUE(gun->fx_tracer_Instantiated);
    engine::Transform& tracer = gun->fx_tracer_Instantiated->GetTransform();
    const float hitZ = 39.5f;  // the near face of the target's unit box
    if (sight) {
      StepSeconds(1.5f);
      EXPECT_LT(tracer.Position().z, hitZ - 0.1f);
      StepSeconds(0.6f);
    } else {
      StepSeconds(0.12f);
    }
    EXPECT_NEAR(tracer.Position().z, hitZ, 1e-3f) << (sight ? "sight" : "hip");
    gun->fx_tracer_Instantiated.Reset();
  }
  // A shot that meets no target draws no tracer.
  engine::Destroy(targets.front()->GetObject());
  StepSeconds(1.0f);
  gun->fx_tracer_Instantiated.Reset();
  Hold(0.02f);
  EXPECT_FALSE(gun->fx_tracer_Instantiated);
}

TEST_F(GunEffectsTest, TheKillCamIsHandedEveryTracerAndWhileItReplaysNoTracerIsDrawn) {
  engine::Object& camObject = Labelled("deathCam");
  DeathCam& cam = camObject.AddComponent<DeathCam>();
  MakeArmedStage(false);
  AddTarget(40.0f);
  Step(2);
  Begin();
  gun->accuracy = 0.0f;
  gun->recoil = 0.0f;
  Hold(0.02f);
  ASSERT_TRUE(gun->fx_tracer_Instantiated);
  EXPECT_EQ(cam.bulletTracer.Get(), gun->fx_tracer_Instantiated.Get());
  ASSERT_TRUE(cam.bulletTracerFollower);
  EXPECT_EQ(cam.bulletTracerFollower->GetTransform().Parent(), &gun->fx_tracer_Instantiated->GetTransform());

  cam.deathCamActive = true;
  gun->fx_tracer_Instantiated.Reset();
  StepSeconds(1.0f);
  Hold(0.02f);
  EXPECT_EQ(targets.front()->hits, 2);  // the shot still hits
  EXPECT_FALSE(gun->fx_tracer_Instantiated);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(StageGunTest, TheHudShowsTheMagazineInTwoDigitsWithTheLowIconUnderAFifth) {
  SetUsp(0, 0);  // a magazine of 10: the icon shows at 1 and 0 rounds
  MakeStage();
  Begin();
  auto shown = [&] { return rig.hud->txt_mag->text + (rig.hud->iconLowMag->ActiveSelf() ? " low" : ""); };
  EXPECT_EQ(shown(), "10");
  EXPECT_EQ(rig.hud->txt_mag_left->text, "10");
  const struct {
    int mag;
    const char* text;
  } cases[] = {{9, "09"}, {2, "02"}, {1, "01 low"}, {0, "00 low"}};
  for (auto c : cases) {
    gun->mag = c.mag;
    gun->ChangeTextMag();
    EXPECT_EQ(shown(), c.text);
    EXPECT_EQ(rig.hud->iconLowMag_left->ActiveSelf(), rig.hud->iconLowMag->ActiveSelf());
  }
  gun->magCap = 4;  // a fifth of 4 is below one round: never low
  gun->mag = 0;
  gun->ChangeTextMag();
  EXPECT_EQ(shown(), "00");
  // A reload shows "/" until it ends with the full magazine.
  gun->magCap = 10;
  gun->mag = 5;
  gun->checkReload();
  Step(2);
  EXPECT_EQ(shown(), "/");
  EXPECT_LT(SecondsUntilIdle(3.0f), 3.0f);
  EXPECT_EQ(shown(), "10");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The score of the first operation of a kind, made active for the test.
int32_t* ActiveOperation(OperationType type) {
  for (auto& [key, op] : globalVar.operationsDictionary)
    if (op.type == type) {
      op.isActive = true;
      op.goal = 1000;
      return &op.score;
    }
  return nullptr;
}

TEST_F(StageGunTest, ShotsAndReloadButtonPressesCountForTheDailyOperations) {
  SetUsp(0, 0);
  int32_t* shots = ActiveOperation(OperationType::SHOOT_ROUNDS);
  int32_t* reloads = ActiveOperation(OperationType::RELOAD);
  ASSERT_TRUE(shots && reloads);
  MakeStage([](Gun& g) { g.fullAuto = true; });
  Begin();
  gun->mag = 2;
  Hold(1.0f);  // two shots, then the reload that the last one starts by itself
  EXPECT_EQ(*shots, 2);
  EXPECT_LT(SecondsUntilIdle(3.0f), 3.0f);
  EXPECT_EQ(*reloads, 0);
  gun->checkReload();
  EXPECT_EQ(*reloads, 1);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(StageGunTest, AButtonHeldThroughThePauseFiresOnlyAfterTheResume) {
  SetUsp(0, 0);
  MakeStage();
  Begin();
  sm->pauseGame();
  gun->FireButtonPressed();
  Step(10);
  EXPECT_EQ(sm->stat_shotFired, 0);
  sm->resumeGame();
  Step(2);
  EXPECT_EQ(sm->stat_shotFired, 1);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(StageGunTest, AReloadCutOffByTheHolsterIsStartedAgainByTheNextPress) {
  SetUsp(0, 0);
  MakeStage();
  Begin();
  gun->mag = 1;
  Hold(0.05f);
  EXPECT_EQ(gun->gunState, "reload");
  StepSeconds(0.2f);
  gun->HolsterGun();  // a scripted holster in the middle of the reload
  StepSeconds(0.5f);
  gun->setDraw();
  Step();
  EXPECT_EQ(gun->mag, 0);
  gun->FireButtonPressed();
  Step();
  gun->FireButtonReleased();
  EXPECT_LT(SecondsUntilIdle(3.0f), 3.0f) << "stuck in " << gun->gunState;
  EXPECT_EQ(gun->mag, gun->magCap);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(StageGunTest, AFullMagazineReloadsUnlessTheGunHasAManualAction) {
  for (bool manual : {false, true}) {
    SetUsp(0, 0);
    MakeStage([manual](Gun& g) { g.gunAction = manual; });
    Begin();
    ASSERT_EQ(gun->mag, gun->magCap);
    gun->checkReload();
    EXPECT_EQ(gun->gunState, manual ? "idle" : "reload") << (manual ? "manual" : "self-loading");
    ClearStage();
  }
}

TEST_F(StageGunTest, AStageThatEndsDuringAReloadLetsTheReloadFinishAndStaysEnded) {
  SetUsp(0, 0);
  MakeStage();
  Begin();
  gun->mag = 3;
  gun->checkReload();
  StepSeconds(0.3f);
  sm->stageEnd(false);
  auto* anim = gun->GetObject().GetComponent<engine::Animator>();
  EXPECT_EQ(anim->CurrentStateInfo().name, "anim_reload");  // not cut off by the ending's animation
  EXPECT_EQ(gun->gunState, "ending");
  StepSeconds(2.0f);
  EXPECT_EQ(gun->gunState, "ending");
  EXPECT_EQ(gun->mag, gun->magCap);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(StageGunTest, ARepeatedBossStageSweepsAFatterShot) {
  // A target whose near edge lies 0.2 units beside the line of fire.
  const struct {
    int repeats;
    bool boss;
    int hits;
  } cases[] = {{3, true, 1}, {0, true, 0}, {3, false, 0}};
  for (auto c : cases) {
    SetUsp(0, 0);
    globalVar.stageIndex = 4;
    globalVar.lastPlayedLevel = "usp_4";
    globalVar.repeatLevelAttempts = c.repeats;
    MakeStage();
    sm->isBoss = c.boss;
    CountingTarget& beside = AddTarget(10.0f);
    beside.GetTransform().SetPosition({0.7f, 0.0f, 10.0f});
    Step(2);
    Begin();
    gun->accuracy = 0.0f;
    Hold(0.05f);
    EXPECT_EQ(beside.hits, c.hits) << "repeats " << c.repeats << (c.boss ? " boss" : "");
    ClearStage();
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class PutAwayGunTest : public StageGunTest {};

// The shot that uses up the bullet limit also empties the magazine: the reload that follows plays, but the
// gun stays finished, so a held button fires nothing more before the stage fails.
TEST_F(PutAwayGunTest, TheLastAllowedShotStaysEndedThroughTheReloadThatFollowsIt) {
  SetUsp(0, 0);
  MakeStage();
  sm->useLimitBullets = true;
  sm->bulletsLeft = 1;
  Begin();
  gun->mag = 1;
  gun->reloadSpeed = 4.0f;  // the reload is over long before the stage fails
  gun->FireButtonPressed();
  StepSeconds(0.9f);
  gun->FireButtonReleased();
  EXPECT_EQ(sm->stat_shotFired, 1);
  EXPECT_EQ(gun->gunState, "ending");
  EXPECT_EQ(gun->mag, gun->magCap) << "the reload itself still filled the magazine";
  StepSeconds(0.2f);
  EXPECT_TRUE(sm->isStageFailed);
}

// A clip event by name, as the animation calls it.
struct ClipEvent {
  const char* name;
  void (*run)(Gun&);
};

// Every clip event and the shot's cooldown find the gun ended or holstered and leave it so.
TEST_F(PutAwayGunTest, ClipEventsAndCooldownsLeaveAnEndedOrHolsteredGunAsItIs) {
  const ClipEvent events[] = {
      {"Anim_ReloadStart", [](Gun& g) { g.Anim_ReloadStart(); }},
      {"Anim_reloadComplete", [](Gun& g) { g.Anim_reloadComplete(); }},
      {"Anim_actionReloadComplete", [](Gun& g) { g.Anim_actionReloadComplete(); }},
      {"Anim_checkMagCount", [](Gun& g) { g.Anim_checkMagCount(); }},
      {"Anim_actionStart", [](Gun& g) { g.Anim_actionStart(); }},
      {"Anim_actionClose", [](Gun& g) { g.Anim_actionClose(); }},
      {"drawComplete", [](Gun& g) { g.drawComplete(); }},
  };
  SetUsp(0, 0);
  MakeStage();
  Begin();
  for (const char* state : {"ending", "holster"}) {
    for (const ClipEvent& e : events) {
      gun->gunState = state;
      gun->mag = gun->magCap - 1;  // one shell from full, so the shell event would jump to the pump
      e.run(*gun);
      EXPECT_EQ(gun->gunState, state) << e.name;
    }
    for (bool manual : {false, true}) {
      gun->gunAction = manual;
      gun->gunState = "idle";
      gun->mag = gun->magCap;
      const int fired = sm->stat_shotFired;
      gun->FireButtonPressed();
      Step();
      gun->FireButtonReleased();
      ASSERT_EQ(sm->stat_shotFired, fired + 1);
      gun->gunState = state;  // put away during the cooldown
      StepSeconds(gun->fireRate + 0.1f);
      EXPECT_EQ(gun->gunState, state) << (manual ? "manual action" : "self-loading") << " cooldown";
    }
    gun->gunAction = false;
  }
}

TEST_F(PutAwayGunTest, ShellEventsNeverFillTheMagazinePastItsCapacity) {
  const ClipEvent shells[] = {
      {"Anim_checkMagCount", [](Gun& g) { g.Anim_checkMagCount(); }},
      {"Anim_CheckMagCount_Viking", [](Gun& g) { g.Anim_CheckMagCount_Viking(); }},
      {"Anim_CheckMagCount_Viking_LastInsert", [](Gun& g) { g.Anim_CheckMagCount_Viking_LastInsert(); }},
  };
  SetUsp(0, 0);
  MakeStage();
  Begin();
  for (const ClipEvent& e : shells) {
    gun->gunState = "reload";
    gun->mag = gun->magCap - 1;
    e.run(*gun);
    e.run(*gun);  // one insertion more than the magazine takes
    EXPECT_EQ(gun->mag, gun->magCap) << e.name;
  }
  EXPECT_EQ(rig.hud->txt_mag->text, std::to_string(gun->magCap));
}

}  // namespace
}  // namespace game

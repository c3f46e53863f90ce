// The stage gun: firing, cooldown, hits, reloads, the sight, the stage's hooks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/guns/gun_fixture.h"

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
    const int heldFrames = static_cast<int>(c.held / kFrame + 0.5f);
    const int expected = 1 + (heldFrames - 1) / periodFrames;
    EXPECT_NEAR(sm->stat_shotFired, expected, 1) << "level " << c.level;
    EXPECT_EQ(gun->mag, c.magCap - sm->stat_shotFired);
    const int fired = sm->stat_shotFired;
    StepSeconds(1.0f);
    EXPECT_EQ(sm->stat_shotFired, fired);  // released: no more
    engine::Destroy(gun->GetObject());
    engine::Destroy(sm->GetObject());
    Step();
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
    engine::Destroy(gun->GetObject());
    engine::Destroy(sm->GetObject());
    Step();
  }
}

}  // namespace
}  // namespace game

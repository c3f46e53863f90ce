// The active-ragdoll dummy: its health scaled to the gun and to replays, its counting of hits and of the
// kill, its limbs' limited pushes and whole hit points, and the validator that snaps a drifted ragdoll
// back to its walking body.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/ragdoll/ragdoll.h"
#include "game/core/global_var.h"
#include "game/enemies/attackers.h"
#include "game/enemies/dummy.h"
#include "game/enemies/dummy_limbs.h"
#include "game/guns/gun_level.h"
#include "game/guns/gun_upgrades.h"
#include "game/stage/kill_cam.h"
#include "game/stage/movers.h"
#include "game/targets/targets_fixture.h"

namespace game {
namespace {

// A two-limb figure: enough rig for the body's and the limbs' rules.
constexpr engine::RagdollLimbDesc kTwoLimbs[] = {
    {"Pelvis", -1, {0.0f, 1.0f, 0.0f}, 0.15f, 0.4f, 0.0f, 20.0f, 0, 0, 0, 0, true},
    {"Chest", 0, {0.0f, 0.2f, 0.0f}, 0.15f, 0.5f, 0.3f, 20.0f, -30, 30, 20, 20, false},
};

// The health multiplier, replay count and gun number are globals that outlive a test, so they are
// reset both before and after each one. The death camera is switched off, but its deathForce still
// records the push of a hit, which is how the tests measure it.
class DummyTest : public testing::TargetsTest {
 protected:
  void SetUp() override {
    TargetsTest::SetUp();
    GunLevelChecks::dummyHealthMultiplier = 1.0f;
    globalVar.repeatLevelAttempts = 0;
    globalVar.gunNum = 0;
    engine::Object& cam = engine::Object::Create("deathCam");
    cam.SetLabel("deathCam");
    deathCam = &cam.AddComponent<DeathCam>();
    deathCam->deathCamEnabled = false;
  }
  void TearDown() override {
    GunLevelChecks::dummyHealthMultiplier = 1.0f;
    globalVar.repeatLevelAttempts = 0;
    globalVar.gunNum = 0;
    TargetsTest::TearDown();
  }
  // A dummy of scene health `health` floating over nothing (no gravity, so the pushes are measurable).
  DummyAI& MakeDummy(int health) {
    engine::Object& root = engine::Object::Create("dummy");
    root.GetTransform().SetPosition({0, 0, 10});
    auto& dummy = root.AddComponent<DummyAI>();
    dummy.maxHealth = dummy.currentHealth = health;
    root.AddComponent<DummyAIPartForceModifier>();
    engine::RagdollRig& rig = engine::BuildRagdoll(root, kTwoLimbs);
    // The limbs come from the finished rig, one part for each muscle, each given the muscle's own
    // rigid body.
    for (auto& m : rig.muscles) {
      m.body->useGravity = false;
      engine::Object& limb = m.body->GetObject();
      limb.SetLabel("target");
      limb.AddComponent<DummyAIPart>().rb = m.body;
    }
    // Runs with body, rig and limbs all in place; the health and rig mode that the tests check are
    // those found after this frame.
    Run(1);
    return dummy;
  }
  // Defaults to index 1, whose pin weight the push test reads from muscles[1].
  static DummyAIPart& Limb(DummyAI& d, int i = 1) { return *d.parts[size_t(i)]; }
  DeathCam* deathCam = nullptr;
};

TEST_F(DummyTest, HealthScalesToTheGunAndAOneHitterStandsKinematic) {
  const float power = GunUpgradesCode().gunUpgradeStatsCode().Power();
  struct Case {
    int scene;
    float multiplier;
    int expected;
  };
  // A health of 5 is raised to ten times the gun's power plus 5, so 15 at a power of 1. A health
  // of 40 is multiplied by 1.2 to 48. A health of 1 stays 1 and marks a one-hitter.
  for (const Case c : {Case{5, 1.0f, int(power * 10.0f) + 5}, Case{40, 1.2f, 48}, Case{1, 1.0f, 1}}) {
    GunLevelChecks::dummyHealthMultiplier = c.multiplier;
    DummyAI& d = MakeDummy(c.scene);
    EXPECT_EQ(d.maxHealth, c.expected) << c.scene;
    EXPECT_EQ(d.currentHealth, c.expected) << c.scene;
    EXPECT_EQ(d.isOneHitter, c.scene == 1);
    EXPECT_EQ(d.ragdollRig->mode,
              c.scene == 1 ? engine::RagdollMode::Kinematic : engine::RagdollMode::Active);
  }
}

TEST_F(DummyTest, ReplaysOfTheSameStageWeakenDummiesUnlessTheGunIsUnderLevelled) {
  // The key joins the gun's name and the stage index, as in name_3, and must match the current
  // pair for the stage to count as a replay.
  globalVar.lastPlayedLevel = std::string(GlobalVar::guns[0]) + "_" + std::to_string(globalVar.stageIndex);
  globalVar.repeatLevelAttempts = 3;
  // Three repeats take a quarter off: 48 becomes 36.
  EXPECT_EQ(MakeDummy(48).currentHealth, 36);
  // With the multiplier above 1 the replay cut is skipped: 40 times 1.2 is 48, where a further
  // quarter off would give 36. The repeat count is also back at 0 afterwards.
  GunLevelChecks::dummyHealthMultiplier = 1.2f;
  EXPECT_EQ(MakeDummy(40).currentHealth, 48) << "scaled to the gun, not to the replay";
  EXPECT_EQ(globalVar.repeatLevelAttempts, 0);
}

TEST_F(DummyTest, BulletsOnAnInnocentForBulletsDummyCountEachAndTheKillCountsOnce) {
  // Health 30 is three shots of 10, so the first two only wound and the third kills.
  DummyAI& d = MakeDummy(30);
  d.InnocentForBullets = true;
  d.IsBoss = true;
  int deaths = 0, deadId = 0;
  // Only changes to dead are counted, which lets the test prove that the shot at the corpse
  // announces no second death.
  d.OnAliveChanged.Subscribe([&](bool alive, int id) {
    deaths += alive ? 0 : 1;
    deadId = id;
  });
  for (int i = 0; i < 2; ++i) Shoot(Limb(d), 1.0f);  // 10 each
  EXPECT_EQ(stage->targetHit_innocentDummy, 2);
  EXPECT_EQ(stage->targetHit_dummy, 0);
  Shoot(Limb(d), 1.0f);
  // The fatal shot counts twice in different places: as a third innocent hit, and as a kill with
  // its boss count.
  EXPECT_EQ(stage->targetHit_innocentDummy, 3);
  EXPECT_FALSE(d.alive);
  EXPECT_EQ(stage->targetHit_dummy, 1) << "the kill itself is an ordinary kill";
  EXPECT_EQ(stage->targetHit_dummy_boss, 1);
  EXPECT_EQ(d.ragdollRig->state, engine::RagdollState::Dead) << "its rig goes limp";
  Shoot(Limb(d), 1.0f);
  EXPECT_EQ(stage->targetHit_innocentDummy, 3) << "a dead body counts nothing";
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(deadId, d.BodyId());
  EXPECT_EQ(Limb(d, 0).GetTargetInstanceId(), d.BodyId()) << "every limb answers the body";
  // The body id is not the component's own instance id, so code that matches a limb to its dummy
  // must compare body ids.
  EXPECT_NE(d.BodyId(), d.GetInstanceId());
}

TEST_F(DummyTest, ABonusStagePaysTheRewardAndATinyGunDamageStillRegisters) {
  stage->useBonus = true;
  DummyAI& d = MakeDummy(20);
  // With the reward at 0 the bonus money must stay at 0 after the kill, so the payout follows this
  // field and is no fixed sum.
  d.rewardAmount = 0;
  // The shot takes no health, yet it must still count as a hit and mark the limb.
  Limb(d).TakeDamage(Limb(d).GetTransform().Position(), {0, 0, -1}, 1.0f, 0.05f);
  EXPECT_EQ(d.currentHealth, 20) << "0.05 x 10 is no whole hit point";
  EXPECT_EQ(stage->stat_shotHit, 1);
  EXPECT_TRUE(Limb(d).hitTarget);
  // Goes straight to the body with 100 damage against 20 health, so the kill does not pass through
  // a limb.
  d.dummyHit(100, false, false, HitType::EXPLOSION);
  EXPECT_EQ(stage->stat_bonus_money, 0);
  EXPECT_EQ(stage->targetHit_dummy, 1);
}

TEST_F(DummyTest, ABulletPushIsLimitedPerAxisAndScaledBySlowMotion) {
  struct Case {
    float power;
    int gun;
    float multiplier;
    float push;
    float pinLeft;  // of the hit limb, after the unpin
  };
  // Power 1 gives 800, so power 5 would give 4000 and is cut to 3000, or to 800 with gun 1. The
  // slow-motion factor comes after the limit: 3000 doubled is 6000, well over the limit itself.
  // That last case also takes the limb's pin down to 0 instead of 0.15.
  for (const Case c : {Case{1.0f, 0, 1.0f, 800.0f, 0.15f}, Case{5.0f, 0, 1.0f, 3000.0f, 0.15f},
                       Case{5.0f, 1, 1.0f, 800.0f, 0.15f}, Case{5.0f, 0, 2.0f, 6000.0f, 0.0f}}) {
    globalVar.gunNum = c.gun;
    globalVar.fixedDeltaTimeForceMultiplier = c.multiplier;
    // Ample health keeps the dummy alive, so the push measured is that of a hit on a living one.
    DummyAI& d = MakeDummy(1000);
    Shoot(Limb(d), c.power);
    EXPECT_FLOAT_EQ(deathCam->deathForce.z, c.push) << c.power << " " << c.gun << " " << c.multiplier;
    EXPECT_FLOAT_EQ(d.ragdollRig->muscles[1].pinWeight, c.pinLeft);
    // Removed, with a frame to let it go, before the next case builds its own dummy in the same
    // spot.
    engine::Destroy(d.GetObject());
    Run(1);
  }
}

TEST_F(DummyTest, ADeadDummysLimbsArePushedByBulletsAndIgnoreBlasts) {
  DummyAI& d = MakeDummy(10);
  Shoot(Limb(d));
  ASSERT_FALSE(d.alive);
  const int hits = stage->stat_shotHit;
  // Lets the push of the killing shot take effect first, so that the velocity read next is a fair
  // baseline for the second shot.
  Run(1);
  const engine::Vec3 before = Limb(d).rb->Velocity();
  Shoot(Limb(d));
  Run(1);
  EXPECT_GT(glm::length(Limb(d).rb->Velocity() - before), 0.5f) << "the ragdoll still takes the push";
  EXPECT_EQ(stage->stat_shotHit, hits) << "and nothing else";
  EXPECT_FALSE(Limb(d).hitTarget);
  // Zeroed as a marker: a blast that pushed the limb would leave its force here.
  deathCam->deathForce = engine::Vec3(0.0f);
  Limb(d).ReactToExplosion(300.0f, {0, 0, 1});
  EXPECT_EQ(deathCam->deathForce, engine::Vec3(0.0f));
}

TEST_F(DummyTest, AOneHitterDiesOnAnyFirstHitAndBlastsShowOneSummedNumber) {
  DummyAI& d = MakeDummy(1);
  // Even a weak blast of 3 kills a one-hitter, whose rig must also leave the kinematic mode it
  // stood in, or it could not fall.
  Limb(d).ReactToExplosion(3.0f, {0, 0, 1});
  EXPECT_EQ(d.ragdollRig->state, engine::RagdollState::Dead);
  EXPECT_EQ(d.ragdollRig->mode, engine::RagdollMode::Active);
  EXPECT_FALSE(d.alive);

  DummyAI& big = MakeDummy(1000);
  Limb(big, 0).ReactToExplosion(200.0f, {0, 0, 1});  // 7
  // The second blast follows 0.05 s after the first, soon enough to join the same sum of 7 + 4.
  // After a further 0.15 s of quiet the sum has been cleared, while the health lost stays lost.
  RunSeconds(0.05f);
  Limb(big, 1).ReactToExplosion(100.0f, {0, 0, 1});  // 4
  EXPECT_EQ(big.damageCounter, 11) << "gathered while the blasts follow each other";
  RunSeconds(0.15f);
  EXPECT_EQ(big.damageCounter, 0) << "shown once, then cleared";
  EXPECT_EQ(big.currentHealth, 1000 - 11);
}

TEST_F(DummyTest, TheValidatorSnapsADriftedRagdollBackAfterSixFarChecks) {
  engine::Object& agentRoot = engine::Object::Create("walking body");
  engine::Object& ragdollRoot = engine::Object::Create("ragdoll root");
  int lines = 0;
  engine::SetLogSink([&](engine::LogLevel, std::string_view line) {
    // The comparison yields 1 for a matching line and 0 for any other, so this counts reconnection
    // messages only.
    lines += line.find("DUMMY DISCONNECTED - ATTEMPTING RECONNECTION") != std::string_view::npos;
  });
  // Exactly 2 apart counts as connected.
  ragdollRoot.GetTransform().SetPosition({2.0f, 0, 0});
  auto& v = engine::Object::Create("dummy").AddComponent<DummyAIConnectionValidator>();
  // Both roots must be set before the first frame, as the validator measures the distance between
  // them.
  v.agentRoot = agentRoot;
  v.ragdollRoot = ragdollRoot;
  Run(1);
  EXPECT_EQ(v.connectionState, ConnectionState::CONNECTED);
  // 2.5 apart from here on: the next check unhinges, and the sixth far check in a row snaps it back.
  ragdollRoot.GetTransform().SetPosition({2.5f, 0, 0});
  // Together 0.95 s, just short of the sixth far check; the 0.15 s added further down carries the
  // run past it. The two waits bracket the moment of the snap.
  RunSeconds(0.5f + 0.45f);
  EXPECT_EQ(v.connectionState, ConnectionState::UNHINGED);
  EXPECT_EQ(lines, 0);
  // Until then the validator only counts and leaves the ragdoll where it drifted.
  EXPECT_FLOAT_EQ(ragdollRoot.GetTransform().Position().x, 2.5f);
  RunSeconds(0.15f);
  EXPECT_EQ(lines, 1);
  EXPECT_FLOAT_EQ(ragdollRoot.GetTransform().Position().x, 0.0f) << "placed back on the walking body";
  // The sink holds a reference to the local counter, so it must be removed before the test
  // returns.
  engine::SetLogSink(nullptr);
}

TEST_F(DummyTest, TheTruckIsSetOffOnceByAStandingDummyAndTheNearViewFallsOffItsMount) {
  engine::Object& mount = engine::Object::Create("view mount");
  mount.GetTransform().SetPosition({0, 1.6f, 12});
  engine::Object& view = mount.CreateChild("player view");
  view.SetLabel("MainCamera");
  auto& follower = view.AddComponent<UpdatePosition>();  // the view rides its mount
  // The view is held twice, as a child of the mount and by this follower, so both ties must go
  // before it can fall.
  follower.target = mount;
  engine::Object& truckObject = engine::Object::Create("truck");
  truckObject.GetTransform().SetPosition({0, 0, 8});
  auto& truck = truckObject.AddComponent<TruckExplosionDummy>();
  truck.playerUpdatePosition = &follower;
  DummyAI& dummy = MakeDummy(100);
  dummy.ragdollBehaviour = &dummy.GetObject().AddComponent<engine::RagdollBalance>();
  // Live beforehand, so that the later check for not live shows the truck ending the stage.
  stage->live = true;
  Run(1);

  engine::Contact touch;
  // The contact is built by hand and names a limb, so the truck has to find its way from the limb
  // to the dummy that owns it.
  touch.object = &Limb(dummy).GetObject();
  touch.points.push_back({Limb(dummy).GetTransform().Position(), {0, 0, 1}, 0.0f});
  truck.OnContactEnter(touch);
  EXPECT_TRUE(stage->stageEnded);
  EXPECT_FALSE(stage->live);
  EXPECT_TRUE(dummy.isWinner);
  EXPECT_EQ(view.GetTransform().Parent(), nullptr);
  // It sets off once: a second touch changes nothing.
  dummy.isWinner = false;
  truck.OnContactEnter(touch);
  EXPECT_FALSE(dummy.isWinner);

  // The dummy is destroyed during this run, so the reference to it must not be used from here on.
  RunSeconds(0.3f);
  // Thrown by the blast and falling, no longer put back on its mount.
  EXPECT_GT(glm::distance(view.GetTransform().Position(), mount.GetTransform().Position()), 0.2f)
      << "the view stays held on its mount";
  EXPECT_EQ(engine::FindFirstOfType<DummyAI>(), nullptr) << "the dummy that reached the truck is removed";
}

}  // namespace
}  // namespace game

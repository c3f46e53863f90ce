// Trigger zones that answer enemy bodies: the goal line, the victory area, the dummy remover and the
// warning area.
#include "engine/physics/rigidbody.h"
#include "engine/ragdoll/ragdoll.h"
#include "game/enemies/dummy.h"
#include "game/enemies/dummy_limbs.h"
#include "game/enemies/low_poly_men.h"
#include "game/enemies/posed_ragdolls.h"
#include "game/enemies/waves.h"
#include "game/stage/fail_cinematic.h"
#include "game/stage/trigger_zones.h"
#include "game/targets/targets_fixture.h"

namespace game::testing {
namespace {

// Drops small bodies made of labelled limbs, or a player sphere, into a trigger zone at the origin
// and reads the verdict from the stage, the zone and the body. Zone() builds the trigger box and
// Dummy() a body whose limbs hang above it; BeginStage() must follow once both exist, and
// simulated time then does the rest. The limbs carry the colliders while the state sits on the
// parent body, so the tests check that a zone gets from a limb to its body and, where it should,
// counts that body once.
class EnemyZonesTest : public TargetsTest {
 protected:
  template <class F>
  bool RunUntilTrue(float seconds, F done) {
    // Tests the condition after each single step, at most 60 of them for one second, so the caller
    // stops in the very step where the change shows.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
      Run(1, engine::Time::FixedDelta());
      if (done()) return true;
    }
    return false;
  }
  void BeginStage() {
    // One frame runs before the stage begins, so that the new objects are past their start steps.
    Run(1);
    stage->stageBegin();
  }
  template <class Z>
  static Z& Zone(engine::Object* parent = nullptr) {
    engine::Object& o = parent ? parent->CreateChild("zone") : engine::Object::Create("zone");
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.size = {4, 1, 4};
    box.isTrigger = true;
    return o.AddComponent<Z>();
  }
  // A dummy body with `limbs` falling limbs, labelled as targets, side by side above the zone.
  DummyAI& Dummy(int limbs = 2, float height = 2.0f) {
    engine::Object& body = engine::Object::Create("dummy");
    DummyAI& d = body.AddComponent<DummyAI>();
    d.ragdollBehaviour = &body.AddComponent<engine::RagdollBalance>();  // without a rig it keeps its state
    for (int i = 0; i < limbs; ++i) {
      engine::Object& limb = body.CreateChild("limb");
      limb.SetLabel("target");
      // Limbs 0.4 wide stand 0.6 apart, at x -0.3, 0.3 and 0.9, so they fall without touching and
      // all land within the zone's reach of 2 to either side.
      limb.GetTransform().SetPosition({i * 0.6f - 0.3f, height, 0});
      limb.AddComponent<engine::BoxCollider>().size = engine::Vec3(0.4f);
      limb.AddComponent<engine::Rigidbody>();
      d.parts.emplace_back(&limb.AddComponent<DummyAIPart>());
    }
    return d;
  }
};

TEST_F(EnemyZonesTest, ADummyThatFallsInAndStandsUpWinsForItsSideAndArmsTheBomb) {
  engine::Object& cinematic = engine::Object::Create("BossLoseExplosion");
  cinematic.SetLabel("BossLoseExplosion");
  BossLoseExplosion& bomb = cinematic.AddComponent<BossLoseExplosion>();
  auto& line = Zone<enterTrigger>();
  // The box now spans y -2 to 2 and the floor's top is at -1, so a fallen limb comes to rest
  // inside the line.
  line.GetComponent<engine::BoxCollider>()->size = {4, 4, 4};  // deep enough to lie in
  DummyAI& dummy = Dummy(2, 3.0f);
  dummy.ragdollBehaviour->state = engine::BalanceState::Unpinned;  // arrives falling
  StaticBox("floor", {0, -1.5f, 0}, {10, 1, 10});                  // inside the line, to lie on
  BeginStage();
  RunSeconds(1.0f);
  EXPECT_FALSE(stage->stageEnded) << "a falling dummy is not judged";
  // Changed by hand, as no rig does it. The dummy entered long ago, so the line has to judge
  // bodies that are already inside and not just arrivals.
  dummy.ragdollBehaviour->state = engine::BalanceState::Balanced;  // gets up inside
  RunSeconds(0.1f);
  EXPECT_TRUE(dummy.isWinner);
  EXPECT_TRUE(line.isTriggeredStageEnd);
  EXPECT_TRUE(stage->stageEnded);
  // The line is a fail trigger by default: the dummy wins, so the player loses.
  EXPECT_FALSE(stage->stageWon);
  // The bomb is tied to the dummy's first limb, not to the body object.
  EXPECT_EQ(bomb.bomb.Get(), &dummy.parts[0]->GetObject());
}

TEST_F(EnemyZonesTest, AWinLineAnswersALivePipFigure) {
  auto& line = Zone<enterTrigger>();
  // Turns the same line round, so that the figure's arrival wins the stage.
  line.isFailTrigger = false;
  engine::Object& man = engine::Object::Create("pip");
  LowPolyMan& pip = man.AddComponent<LowPolyMan>();
  engine::Object& limb = man.CreateChild("limb");
  limb.SetLabel("target");
  limb.GetTransform().SetPosition({0, 2, 0});
  limb.AddComponent<engine::BoxCollider>().size = engine::Vec3(0.4f);
  limb.AddComponent<engine::Rigidbody>();
  limb.AddComponent<LowPolyManPart>();
  BeginStage();
  RunSeconds(1.0f);
  EXPECT_TRUE(pip.isWinner);
  EXPECT_TRUE(stage->stageWon);
}

TEST_F(EnemyZonesTest, EveryLimbOfADummyCountsInTheVictoryArea) {
  auto& area = Zone<DummyVictoryArea>();
  area.pointsForVictory = 3;
  Dummy(2);
  BeginStage();
  RunSeconds(1.0f);
  EXPECT_EQ(area.totalPoints, 2);
  EXPECT_FALSE(stage->stageEnded);
  // Two limbs gave 2 of the 3 points needed; this single limb brings the third. The first two have
  // dropped out below by the time it is judged, and their points still stand.
  Dummy(1);
  RunSeconds(1.0f);
  EXPECT_EQ(area.totalPoints, 3);
  EXPECT_TRUE(stage->stageWon);
}

TEST_F(EnemyZonesTest, TheDummyRemoverCountsEachBodyOnceDeadOrAlive) {
  auto& remover = Zone<enterTriggerDestroyDummyAI>();
  remover.isCountDummyHit = true;
  DummyAI& live = Dummy(3);
  // Starts a metre higher because both bodies place their limbs at the same x and would otherwise
  // overlap.
  DummyAI& dead = Dummy(2, 3.0f);
  dead.alive = false;
  // Handles turn false when their object is destroyed, while the references live and dead must not
  // be used after that.
  engine::ObjectHandle a = live.GetObject(), b = dead.GetObject();
  BeginStage();
  RunSeconds(1.5f);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_EQ(stage->targetDestroyed, 2) << "one per body, however many limbs arrive together";
  EXPECT_EQ(stage->targetHit_dummy, 1) << "only the live one counts as a dummy hit";
}

TEST_F(EnemyZonesTest, TheWarningAreaTellsItsManagerTheBodysIdentifier) {
  engine::Object& managerObject = engine::Object::Create("waves");
  auto& manager = managerObject.AddComponent<DummyBossManager>();
  // Being a child of the manager's object is the zone's only link to it here.
  Zone<enterWarningIndicatorTrigger>(&managerObject);
  DummyAI& dummy = Dummy(1);
  BeginStage();
  RunSeconds(1.0f);
  EXPECT_EQ(manager.targetInWarningArea.count(dummy.BodyId()), 1u);
}

TEST_F(EnemyZonesTest, ThePlayerWalkingIntoAShootZoneSetsOffTheShooterAndPushesTheProps) {
  auto& zone = Zone<ShootTrigger>();
  RagdollDummy& shooter = engine::Object::Create("shooter").AddComponent<RagdollDummy>();
  shooter.ShootTriggerTimeToShoot = 0.3f;
  zone.enemy1 = &shooter;
  zone.timeToWait = 0.2f;
  // At x 10 the prop is far outside the zone, so only the zone's push can move it.
  engine::Rigidbody& prop = DynamicBox("prop", {10, 0.5f, 0});
  // Holds the prop up; in free fall it would pass the speed check below without any push.
  StaticBox("ground", {10, -0.5f, 0}, {4, 1, 4});
  zone.gameObjectToMoveOnShot1 = prop.GetObject();
  zone.forceToApply1 = {0, 0, 3000};
  engine::Rigidbody& player = DynamicSphere("player", {0, 2, 0});
  player.GetObject().SetLabel("Player");
  BeginStage();
  ASSERT_TRUE(RunUntilTrue(1.0f, [&] { return glm::length(prop.Velocity()) > 1.0f; }));
  EXPECT_FALSE(stage->stageEnded) << "the shooter fires a little later";
  // Covers the shooter's own delay of 0.3 s.
  RunSeconds(0.35f);
  EXPECT_TRUE(stage->stageEnded);
  EXPECT_FALSE(stage->stageWon);
}

}  // namespace
}  // namespace game::testing

// Trigger zones: what touches them, what they ask of it, and how they judge, count and remove.
#include "game/stage/trigger_zones.h"

#include <functional>

#include "game/enemies/attackers.h"
#include "game/stage/movers.h"
#include "game/targets/animals.h"
#include "game/targets/floating.h"
#include "game/targets/surfaces.h"
#include "game/targets/target.h"
#include "game/targets/targets_fixture.h"

namespace game::testing {
namespace {

// A target that only notes the shots it takes.
class Crate : public Target {
 public:
  // A hit only raises this count: it does not clear alive or report to the stage, so whatever else
  // changes is the zone's doing.
  int shots = 0;
  void targetHit(engine::Vec3, engine::Vec3, float, float) override { ++shots; }
  void ReactToExplosion(float, engine::Vec3) override {}
};

// Members are public because the zone makers in the table below are plain functions outside the
// class, and they call Zone() directly.
class TriggerZonesTest : public TargetsTest {
 public:
  void BeginStage() {
    // Lets the new objects take their start steps before the stage begins.
    Run(1);
    stage->stageBegin();
  }
  template <class F>
  bool RunUntil(float seconds, F done) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
      // One step at a time, so the caller can look at the state in the step where the condition
      // first holds.
      Run(1, engine::Time::FixedDelta());
      if (done()) return true;
    }
    return false;
  }
  // A zone 4 x 1 x 4 at the origin.
  template <class Z>
  static Z& Zone(engine::Vec3 at = {0, 0, 0}) {
    engine::Object& o = engine::Object::Create("zone");
    // The box is centred on this point: at the origin it spans y -0.5 to 0.5 and x -2 to 2.
    o.GetTransform().SetPosition(at);
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.size = {4, 1, 4};
    box.isTrigger = true;
    return o.AddComponent<Z>();
  }
  // A crate that falls from `height` through the zone below it.
  Crate& Falling(const char* name, float height = 2.0f, float x = 0.0f) {
    // Crates that share a zone need different x values within 2 of its centre, or they would
    // collide or miss it.
    return MakeTarget<Crate>(name, {x, height, 0});
  }
};

// One row of the judging table: a zone, the state of the crate that falls through it, and the
// verdict. A row that does not end the stage leaves won unread.
struct JudgingCase {
  const char* zone;
  std::function<void(TriggerZonesTest&)> makeZone;
  bool labelled;
  bool alive;
  bool ends;  // the stage ends
  bool won;
};

class JudgingZonesTest : public TriggerZonesTest, public ::testing::WithParamInterface<JudgingCase> {};

TEST_P(JudgingZonesTest, JudgesWhatTouchesIt) {
  const JudgingCase& c = GetParam();
  c.makeZone(*this);
  Crate& crate = Falling("crate");
  // A crate is made with the target label, so the unlabelled rows take it away again.
  if (!c.labelled) crate.GetObject().SetLabel("");
  // Set before the stage begins, so the crate already has this state when it reaches the zone.
  crate.alive = c.alive;
  BeginStage();
  RunSeconds(1.5f);  // falls in and out again
  EXPECT_EQ(stage->stageEnded, c.ends) << c.zone;
  // While the stage still runs there is no verdict to compare.
  if (c.ends) {
    EXPECT_EQ(stage->stageWon, c.won) << c.zone;
  }
}

// Turns a zone type into a value that fits in a table row. The zone itself is built when the
// returned function runs inside the test, because the table is filled before any fixture has been
// set up.
template <class Z>
std::function<void(TriggerZonesTest&)> Make() {
  return [](TriggerZonesTest&) { TriggerZonesTest::Zone<Z>(); };
}

// The rows show what each zone asks. The plain fail and win zones go by life: an unlabelled live
// crate counts, a labelled dead one does not. The touch and escape zones go by the label, so a
// dead crate that escapes still fails the stage.
INSTANTIATE_TEST_SUITE_P(
    Rows, JudgingZonesTest,
    ::testing::Values(
        JudgingCase{"fail, live", Make<enterTriggerFail>(), false, true, true, false},
        JudgingCase{"fail, dead", Make<enterTriggerFail>(), true, false, false, false},
        JudgingCase{"bullet death", Make<enterTriggerFailBulletDeath>(), false, true, true, false},
        JudgingCase{"touch, labelled", Make<FailOnTouchTarget>(), true, true, true, false},
        JudgingCase{"touch, unlabelled", Make<FailOnTouchTarget>(), false, true, false, false},
        JudgingCase{"escape, dead", Make<TargetEscapeArea>(), true, false, true, false},
        JudgingCase{"escape, unlabelled", Make<TargetEscapeArea>(), false, true, false, false},
        JudgingCase{"win, live", Make<enterTriggerWin>(), false, true, true, true},
        JudgingCase{"win, dead", Make<enterTriggerWin>(), true, false, false, false},
        JudgingCase{"win alive or dead", Make<enterTriggerWinAliveOrDead>(), true, false, true, true}));

TEST_F(TriggerZonesTest, EscapeZonesForBalloonsAndCansAnswerOnlyTheirOwnKind) {
  Zone<EnterPopCanTriggerFail>();
  Falling("crate");  // not a can: nothing
  BeginStage();
  RunSeconds(1.5f);
  EXPECT_FALSE(stage->stageEnded);
  // Added while the stage runs: the crate has already passed without effect, so the failure that
  // follows can only come from the can.
  MakeTarget<FloatingCan>("can", {0, 2, 0});
  RunSeconds(1.5f);
  EXPECT_TRUE(stage->stageEnded);
  EXPECT_FALSE(stage->stageWon);
}

TEST_F(TriggerZonesTest, ARisingBalloonFailsTheStageInItsZone) {
  // Spans y 3.5 to 4.5, above the balloon's start at 0, so the balloon has to rise into it.
  Zone<EnterBalloonTriggerFail>({0, 4, 0});
  MakeTarget<FloatingUpBalloon>("balloon", {0, 0, 0});
  BeginStage();
  RunSeconds(4.0f);
  EXPECT_TRUE(stage->stageEnded);
  EXPECT_FALSE(stage->stageWon);
}

TEST_F(TriggerZonesTest, AKillZoneFinishesALiveAttacker) {
  Zone<DummyKillZone>();
  DummyAttacker& attacker = MakeTarget<DummyAttacker>("attacker", {0, 2, 0});
  // Without its own speed the attacker drops straight into the zone instead of walking away from
  // it.
  attacker.speed = 0.0f;
  BeginStage();
  RunSeconds(1.0f);
  EXPECT_FALSE(attacker.alive);
  EXPECT_EQ(stage->targetHit_dummyAttacker_knockdown, 1);
}

TEST_F(TriggerZonesTest, TwoTargetsFallingIntoADestroyZoneTogetherAreBothRemoved) {
  auto& zone = Zone<enterTriggerDestroy>();
  Crate& a = Falling("a", 1.5f, -1.0f);
  Crate& b = Falling("b", 1.6f, 1.0f);  // a frame or two behind, well within 0.1 s
  // The references a and b must not be used once their objects are removed; the handles can still
  // be asked.
  engine::ObjectHandle ha = a.GetObject(), hb = b.GetObject();
  BeginStage();
  RunSeconds(1.0f);
  EXPECT_EQ(stage->targetDestroyed, 2);
  EXPECT_FALSE(ha) << "removed";
  EXPECT_FALSE(hb);
  // The zone keeps one collider here, the latest, so the count and both handles are checked to
  // show that the earlier crate was not forgotten.
  EXPECT_FALSE(zone.killShot) << "the latest collider went with its object";
}

TEST_F(TriggerZonesTest, ADestroyZoneThatKeepsObjectsOnlyRetiresThem) {
  auto& zone = Zone<enterTriggerDestroy>();
  // The objects survive, which is why a can still be read after the run.
  zone.removeObject = false;
  Crate& a = Falling("a");
  Crate& dead = Falling("dead", 2.0f, 1.5f);
  dead.alive = false;
  BeginStage();
  RunSeconds(1.0f);
  EXPECT_FALSE(a.alive);
  EXPECT_EQ(stage->targetDestroyed, 1) << "a dead target is not counted again";
}

TEST_F(TriggerZonesTest, ACountingZoneCountsEachTargetOnceAndScoresWhereItIsWorthPoints) {
  stage->usePoints = true;
  Zone<EnterTriggerTargetCount>();
  Crate& a = Falling("a", 2.0f, -1.0f);
  Crate& b = Falling("b", 2.0f, 1.0f);
  // Still counted by the zone, but it adds no score: two targets counted, 100 points from the
  // other crate alone.
  b.isWorthPointsInObjectiveArea = false;
  BeginStage();
  RunSeconds(1.5f);
  // Bounce one back in: it is not counted twice.
  a.GetObject().GetTransform().SetPosition({-1, 2, 0});
  // Clears the speed of the first fall, so the second entry is again a drop from rest.
  a.GetComponent<engine::Rigidbody>()->SetVelocity(engine::Vec3(0.0f));
  RunSeconds(1.5f);
  EXPECT_EQ(stage->targetHit_colliderTrigger, 2);
  EXPECT_EQ(stage->targetHit_universal, 2);
  EXPECT_EQ(stage->stat_points, 100);
}

TEST_F(TriggerZonesTest, ACardboardTargetNotWorthPointsCountsButScoresNothing) {
  stage->usePoints = true;
  Zone<EnterTriggerTargetCount>();
  // Cardboard has its own flag for this, apart from the objective-area flag used on the crate
  // above.
  MakeTarget<Cardboard>("box", {0, 2, 0}).isWorthPoints = false;
  BeginStage();
  RunSeconds(1.5f);
  EXPECT_EQ(stage->targetHit_colliderTrigger, 1);
  EXPECT_EQ(stage->stat_points, 0);
}

TEST_F(TriggerZonesTest, AnObjectiveAreaScoresATargetOnceButStopsItsMoverAtEveryEntry) {
  Zone<EnterTriggerForPoints>();
  Crate& crate = Falling("crate");
  PhysicsMoveTowards& mover = crate.GetObject().AddComponent<PhysicsMoveTowards>();
  BeginStage();
  RunSeconds(1.5f);
  EXPECT_TRUE(crate.hasTriggeredPoints);
  EXPECT_TRUE(mover.stopMoving);
  // Cleared by hand, so that finding it set again proves that the zone acted on the second entry.
  mover.stopMoving = false;
  crate.GetTransform().SetPosition({0, 2, 0});
  crate.GetComponent<engine::Rigidbody>()->SetVelocity(engine::Vec3(0.0f));
  RunSeconds(1.5f);
  EXPECT_TRUE(mover.stopMoving) << "stopped again";
  // The second entry stops the mover but adds neither count nor score.
  EXPECT_EQ(stage->targetHit_colliderTrigger, 1);
  EXPECT_EQ(stage->stat_points, 100);
}

TEST_F(TriggerZonesTest, AChickenZoneCountsEachChickenOnceWithoutAPointsStage) {
  Zone<EnterTriggerChickenCount>();
  Chicken& hen = MakeTarget<Chicken>("hen", {0, 2, 0});
  // Gives the hen a second collider that enters the zone with her, so counting by collider would
  // give 2.
  hen.GetObject().CreateChild("wing").AddComponent<engine::BoxCollider>().size = engine::Vec3(0.3f);
  Falling("crate", 2.0f, 1.5f);  // not a chicken
  BeginStage();
  RunSeconds(1.5f);
  EXPECT_EQ(stage->targetHit_colliderTrigger, 1) << "one hen of two colliders";
  // The hen scores although this test never turns usePoints on.
  EXPECT_EQ(stage->stat_points, 100);
}

TEST_F(TriggerZonesTest, ADestroyAreaShootsItsTargetThriceAndFailsHalfASecondLater) {
  auto& zone = Zone<TargetDestroyArea>();
  // Placed at x 10, out of the zone's reach: it is shot because the zone points to it, while the
  // runner sets the zone off.
  Crate& bomb = MakeTarget<Crate>("bomb", {10, 0, 0}, false);
  zone.destroyTarget = &bomb;
  Falling("runner");
  BeginStage();
  ASSERT_TRUE(RunUntil(1.0f, [&] { return bomb.shots > 0; }));
  // The run stopped at the first step with a shot, so finding three means that they all fall in
  // the same step.
  EXPECT_EQ(bomb.shots, 3);
  EXPECT_FALSE(stage->stageEnded);
  // Just over the half second between the shots and the lost stage.
  RunSeconds(0.55f);
  EXPECT_TRUE(stage->stageEnded);
  EXPECT_FALSE(stage->stageWon);
}

TEST_F(TriggerZonesTest, AnAddForceZoneHitsItsTargetOnEveryEntry) {
  auto& zone = Zone<EnterTriggerAddForce>();
  Crate& pushed = MakeTarget<Crate>("pushed", {10, 0, 0}, false);
  zone.targetToAddForceTo = &pushed;
  // Anything with a collider and a body may set this zone off; only the object that takes the hit
  // has to be a target.
  engine::Object& rock = engine::Object::Create("rock");  // no target at all
  rock.GetTransform().SetPosition({0, 2, 0});
  rock.AddComponent<engine::SphereCollider>().radius = 0.3f;
  rock.AddComponent<engine::Rigidbody>();
  BeginStage();
  RunSeconds(1.5f);
  // The rock falls through once, which is one entry and so one hit, however many steps it spends
  // inside.
  EXPECT_EQ(pushed.shots, 1);
}

}  // namespace
}  // namespace game::testing

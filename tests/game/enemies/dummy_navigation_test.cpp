// Dummy navigation: the stand-up wait, way-point sets, milling round the goal, the live stage, hits,
// links, death and the winners' dance, on a small floor with a wall.
#include "game/enemies/dummy_navigation.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_subsystem.h"
#include "game/enemies/dummy.h"
#include "game/enemies/off_mesh_link_mover.h"
#include "game/stage/stage_fixture.h"

namespace game::testing {
namespace {

using engine::Vec3;

// Tests lay the ground and bake it first, then place dummies, and call stageBegin when the walk
// should be free to start. The stage made in SetUp is not live until then.
class DummyNavigationTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    engine->AddSubsystem<engine::PhysicsSubsystem>();
    engine->AddSubsystem<engine::NavigationSubsystem>();
    MakeStage(false);
  }
  static void Box(const char* name, Vec3 center, Vec3 size) {
    engine::Object& o = engine::Object::Create(name);
    o.GetTransform().SetPosition(center);
    o.AddComponent<engine::BoxCollider>().size = size;
  }
  // A 24 x 24 floor with a wall across the middle from z -5 to 5, baked.
  void Ground(bool withWall = true) {
    // The slab is 1 thick and centred at -0.5, which puts its top at y 0, the height at which
    // goals, way points and dummies are placed.
    Box("floor", {0, -0.5f, 0}, {24, 1, 24});
    // The wall ends at z 5 and -5 while the floor runs to 12 and -12, leaving a passage 7 wide at
    // either end.
    if (withWall) Box("wall", {0, 1, 0}, {1, 2, 10});
    Bake();
  }
  // Call it after the boxes and links are in place: the surface is created here, and one step is
  // run for it before any dummy is added.
  void Bake() {
    engine::Object::Create("navmesh").AddComponent<engine::NavMeshSurface>();
    Step();
  }
  static engine::ObjectHandle Point(const char* name, Vec3 at) {
    engine::Object& o = engine::Object::Create(name);
    o.GetTransform().SetPosition(at);
    return o;
  }
  // Declares the parameters that the tests read back from the animator, with a single looping
  // state to play.
  static std::shared_ptr<engine::AnimatorController> Controller() {
    auto c = std::make_shared<engine::AnimatorController>();
    for (const char* b : {"SpawnStand", "IsJumping", "IsDancing", "KnockedDownFront", "KnockedDownBack"})
      c->AddBool(b);
    c->AddFloat("VelocityX");
    c->AddFloat("VelocityZ");
    c->AddState("walk", std::make_shared<engine::AnimationClip>("walk", 1.0f, true));
    c->AddLayer("upper", 0.5f);
    c->AddLayer("face", 0.5f);
    return c;
  }
  // A dummy's animated body; `withBody` puts it under a DummyAI as a template does.
  DummyNavigation& Dummy(Vec3 at, engine::ObjectHandle goal, bool withBody = false) {
    engine::Object* parent = nullptr;
    if (withBody) {
      engine::Object& b = engine::Object::Create("dummy");
      // Holds only the latest dummy's body, so a test with several must copy the pointer before
      // making the next one.
      body = &b.AddComponent<DummyAI>();
      parent = &b;
    }
    engine::Object& o = parent ? parent->CreateChild("animated") : engine::Object::Create("animated");
    // Set in world space after parenting, so the given point holds for a dummy with a body as well
    // as for one without.
    o.GetTransform().SetPosition(at);
    o.AddComponent<engine::Animator>().controller = Controller();
    engine::NavAgent& agent = o.AddComponent<engine::NavAgent>();
    agent.speed = 3.0f;
    DummyNavigation& nav = o.AddComponent<DummyNavigation>();
    nav.agentTarget = goal;
    // Variable speed is off so that the tests can reckon with the 3.0 set above.
    nav.isVariableSpeed = false;
    return nav;
  }
  static Vec3 Where(const DummyNavigation& n) { return n.GetTransform().Position(); }
  // Ignores height, so that only the distance across the floor counts.
  static float Flat(Vec3 a, Vec3 b) { return glm::length(Vec3(a.x - b.x, 0, a.z - b.z)); }
  template <class F>
  bool RunUntil(float seconds, F done) {
    // The condition is tested after each step, never before the first. It may therefore also
    // gather values frame by frame, as the way-point test does with the top forward speed.
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      Step();
      if (done()) return true;
    }
    return false;
  }
  DummyAI* body = nullptr;
};

TEST_F(DummyNavigationTest, StandsUpThenWalksRoundTheWallThroughItsWayPointsAndMillsAtTheGoal) {
  Ground();
  engine::ObjectHandle goal = Point("goal", {8, 0, 0});
  DummyNavigation& nav = Dummy({-8, 0, 0}, goal);
  // Set B is left empty on purpose, to show that an empty set does not hold up the walk from A to
  // C.
  nav.agentTargetsA = {Point("a", {-8, 0, 8})};
  nav.agentTargetsC = {Point("c", {0, 0, 8})};  // past the wall's end
  sm->stageBegin();
  // The checks at 1.5 s and 1.7 s bracket the end of the stand-up wait.
  StepSeconds(1.5f);
  EXPECT_FALSE(nav.isNavigating) << "still standing up";
  EXPECT_TRUE(nav.animator->GetBool("SpawnStand"));
  EXPECT_LT(Flat(Where(nav), {-8, 0, 0}), 0.01f);
  StepSeconds(0.2f);
  EXPECT_TRUE(nav.isNavigating);
  EXPECT_FALSE(nav.animator->GetBool("SpawnStand"));

  ASSERT_TRUE(RunUntil(10.0f, [&] { return nav.isTargetAComplete; }));
  EXPECT_LT(Flat(Where(nav), {-8, 0, 8}), 0.6f);
  EXPECT_FALSE(nav.isTargetBComplete);
  // Collected inside the condition below, since the speed may already have dropped by the time C
  // is reached.
  float forward = 0.0f;
  ASSERT_TRUE(RunUntil(10.0f, [&] {
    forward = std::max(forward, nav.animator->GetFloat("VelocityZ"));
    return nav.isTargetCComplete;
  }));
  EXPECT_GT(forward, 1.0f) << "the animator walks forwards at the agent's pace";
  EXPECT_TRUE(nav.isTargetBComplete) << "the empty set B is marked by the first arrival at C";
  EXPECT_LT(Flat(Where(nav), {0, 0, 8}), 0.6f);

  ASSERT_TRUE(RunUntil(10.0f, [&] { return Flat(Where(nav), {8, 0, 0}) < 2.5f; }));
  EXPECT_FALSE(nav.isTargetDComplete) << "D and E are marked only by later arrivals";
  float farthest = 0.0f;
  // Follows the dummy for 180 frames after it arrives; the bound of 2.6 gives only 0.1 beyond the
  // 2.5 that counted as arriving.
  for (int i = 0; i < 180; ++i) {
    Step();
    farthest = std::max(farthest, Flat(Where(nav), {8, 0, 0}));
  }
  EXPECT_LT(farthest, 2.6f) << "milling within the goal's randomisation";
}

TEST_F(DummyNavigationTest, WithoutWayPointsItWalksStraightToNearTheGoalAndWithoutAGoalNowhere) {
  Ground(false);
  DummyNavigation& walker = Dummy({-6, 0, 0}, Point("goal", {6, 0, 0}));
  // The dummy without a goal runs beside the walker, so both see the same stage and the same time.
  DummyNavigation& idle = Dummy({-6, 0, 4}, nullptr);
  sm->stageBegin();
  // The walk of 12 units at 3 per second takes about 4 s after the stand-up, so 8 s leaves ample
  // slack.
  StepSeconds(8.0f);
  EXPECT_LT(Flat(Where(walker), {6, 0, 0}), 2.5f);
  EXPECT_LT(Flat(Where(idle), {-6, 0, 4}), 0.01f);
  EXPECT_FALSE(idle.agent->HasPath());
}

TEST_F(DummyNavigationTest, AWaitDelaysTheWalkAndAStageNotLiveHoldsItsAgentOff) {
  Ground(false);
  DummyNavigation& nav = Dummy({-6, 0, 0}, Point("goal", {6, 0, 0}));
  // The wait adds to the stand-up and does not replace it: still idle at 3.55 s, navigating by 3.7
  // s, which is 2 s later than without a wait.
  nav.WaitToNavigate = 2.0f;
  StepSeconds(3.55f);
  EXPECT_FALSE(nav.isNavigating);
  StepSeconds(0.15f);
  EXPECT_TRUE(nav.isNavigating);
  // Navigation has started by its own flag, yet the agent stays disabled and the dummy in place
  // until stageBegin.
  StepSeconds(2.0f);
  EXPECT_FALSE(nav.agent->Enabled()) << "the stage is not live";
  EXPECT_LT(Flat(Where(nav), {-6, 0, 0}), 0.01f);
  sm->stageBegin();
  StepSeconds(1.0f);
  EXPECT_TRUE(nav.agent->Enabled());
  EXPECT_GT(Where(nav).x, -5.5f);
}

TEST_F(DummyNavigationTest, AHitCutsTheWalkToAThirdAndSpeedIsSetBeforeTheStart) {
  Ground(false);
  DummyNavigation& nav = Dummy({-8, 0, 0}, Point("goal", {8, 0, 0}));
  EXPECT_FLOAT_EQ(nav.GetAgentSpeed(), 3.0f);
  // The argument is a factor on the current speed, not a speed: 3.0 times 0.75 gives 2.25.
  nav.SetAgentSpeed(0.75f);
  EXPECT_FLOAT_EQ(nav.GetAgentSpeed(), 2.25f);
  sm->stageBegin();
  // About 2.4 s of walking at 2.25 covers some 5 of the 16 units, so the velocity is read in
  // mid-walk.
  StepSeconds(4.0f);
  const Vec3 before = nav.agent->Velocity();
  ASSERT_GT(glm::length(before), 1.0f);
  // The argument is the share that remains, so a speed of 2 would drop to 0.6. No step runs before
  // the check, because the agent could pick up speed again.
  nav.ReduceVelocity(0.3f);
  EXPECT_NEAR(glm::length(nav.agent->Velocity()), 0.3f * glm::length(before), 1e-4f);
}

TEST_F(DummyNavigationTest, JumpsAGapAlongTheLinkMoversArc) {
  // The slabs end at x -1 and x 1, leaving a gap of 2. The link's ends lie 0.5 inside each edge,
  // on solid floor.
  Box("near", {-6, -0.5f, 0}, {10, 1, 8});
  Box("far", {6, -0.5f, 0}, {10, 1, 8});
  auto& link = engine::Object::Create("link").AddComponent<engine::OffMeshLink>();
  link.start = {-1.5f, 0, 0};
  link.end = {1.5f, 0, 0};
  Bake();
  DummyNavigation& nav = Dummy({-6, 0, 0}, Point("goal", {6, 0, 0}));
  nav.GetObject().AddComponent<AgentLinkMoverDummy>();
  sm->stageBegin();
  ASSERT_TRUE(RunUntil(8.0f, [&] { return nav.animator->GetBool("IsJumping"); }));
  float top = 0.0f, seconds = 0.0f;
  // The time limit ends the loop if the agent never leaves the link; the duration check then fails
  // instead of the test hanging.
  while (nav.agent->IsOnOffMeshLink() && seconds < 2.0f) {
    Step();
    seconds += kFrame;
    top = std::max(top, Where(nav).y);
  }
  // Time is counted in whole frames and starts after the frame that set IsJumping, hence the
  // allowance of three frames.
  EXPECT_NEAR(seconds, AgentLinkMoverDummy::kParabolaDuration, 3 * kFrame);
  EXPECT_NEAR(top, AgentLinkMoverDummy::kParabolaHeight, 0.1f);
  ASSERT_TRUE(RunUntil(6.0f, [&] { return Flat(Where(nav), {6, 0, 0}) < 2.5f; }));
  EXPECT_FALSE(nav.animator->GetBool("IsJumping"));
}

TEST_F(DummyNavigationTest, ADeadBodyGoesLimpAndAWinnerSetsEveryDummyDancing) {
  Ground(false);
  // The winner and the other dummy have 2 units to go and the victim 12, so after 3 s the victim
  // is still on its way when it dies.
  DummyNavigation& winner = Dummy({-6, 0, 0}, Point("goal", {-4, 0, 0}), true);
  DummyAI* winnerBody = body;
  DummyNavigation& other = Dummy({-6, 0, 6}, Point("goal2", {-4, 0, 6}), true);
  DummyNavigation& victim = Dummy({-6, 0, -6}, Point("goal3", {6, 0, -6}), true);
  DummyAI* victimBody = body;
  sm->stageBegin();
  StepSeconds(3.0f);
  // Only the flag is set, with no hit, so the step that follows shows navigation reacting to the
  // body's state by itself.
  victimBody->alive = false;
  Step();
  EXPECT_FALSE(victim.agent->Enabled());
  EXPECT_FALSE(victim.animator->Enabled());
  const Vec3 fallen = Where(victim);
  StepSeconds(1.0f);
  // Exact equality is meant: with agent and animator off, nothing may move the body at all.
  EXPECT_EQ(Where(victim), fallen);

  // Marked before the stage ends. The other dummy never becomes a winner and must dance all the
  // same.
  winnerBody->isWinner = true;
  sm->stageEnd(false);
  StepSeconds(5.0f);
  EXPECT_TRUE(winner.isDancing);
  EXPECT_TRUE(other.isDancing);
  EXPECT_TRUE(other.animator->GetBool("IsDancing"));
}

}  // namespace
}  // namespace game::testing

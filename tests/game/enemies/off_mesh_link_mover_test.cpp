// The off-mesh link mover: each way of crossing a 3-unit gap, in game time.
#include "game/enemies/off_mesh_link_mover.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_subsystem.h"
#include "engine/scene/object.h"
#include "engine_fixture.h"

namespace game::testing {
namespace {

using engine::Vec3;

// Builds two floors joined by an off-mesh link, sends an agent from one to the other and measures
// how it gets over. SetUp makes the scene, Walker adds an agent with the mover under test and
// gives it a destination, and Cross then steps frames until the agent takes the link and leaves
// it, returning time, height and distance. Walker must run before Cross, because both work on the
// shared agent pointer. The tests compare these figures with what each move method should give.
class LinkMoverTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine->AddSubsystem<engine::PhysicsSubsystem>();
    engine->AddSubsystem<engine::NavigationSubsystem>();
    // Each floor is 10 wide about x = -6 or 6, so they end at -1 and 1, and their tops lie at y =
    // 0. The link's ends at -1.5 and 1.5 are thus half a unit inside solid floor.
    for (float x : {-6.0f, 6.0f}) {
      engine::Object& o = engine::Object::Create("floor");
      o.GetTransform().SetPosition({x, -0.5f, 0});
      o.AddComponent<engine::BoxCollider>().size = {10, 1, 8};
    }
    auto& link = engine::Object::Create("link").AddComponent<engine::OffMeshLink>();
    link.start = {-1.5f, 0, 0};
    link.end = {1.5f, 0, 0};
    engine::Object::Create("navmesh").AddComponent<engine::NavMeshSurface>();
    Run(1);
  }
  AgentLinkMoverDummy& Walker(OffMeshLinkMoveMethod method) {
    engine::Object& o = engine::Object::Create("walker");
    o.GetTransform().SetPosition({-4, 0, 0});
    agent = &o.AddComponent<engine::NavAgent>();
    auto& mover = o.AddComponent<AgentLinkMoverDummy>();
    mover.m_Method = method;
    // The mover gets a frame to start before the agent has anywhere to go, with its method already
    // set.
    Run(1);
    agent->SetDestination({4, 0, 0});
    return mover;
  }
  // Game seconds on the link, and the highest point over the straight line.
  struct Crossing {
    float seconds = 0.0f;
    float top = 0.0f;
    float distance = 0.0f;  // from where the agent took the link to its end
  };
  Crossing Cross() {
    // The frame limit keeps a walker that never reaches the link from hanging the test; the
    // expectation below then reports it.
    for (int i = 0; i < 600 && !agent->IsOnOffMeshLink(); ++i) Run(1);
    EXPECT_TRUE(agent->IsOnOffMeshLink());
    Crossing c;
    const float base = agent->NextPosition().y;
    // Measured from where the agent is, not from link.start, since it may take the link a little
    // off that point.
    c.distance = glm::length(agent->CurrentOffMeshLinkData().endPos - agent->NextPosition());
    // A crossing that ends in its first frame still counts that frame, which is why a teleport
    // reads 1/60 s. The 5 s cap ends a crossing that never completes.
    while (agent->IsOnOffMeshLink() && c.seconds < 5.0f) {
      Run(1);
      c.seconds += engine::Time::Delta();
      c.top = std::max(c.top, agent->NextPosition().y - base);
    }
    return c;
  }
  engine::NavAgent* agent = nullptr;
};

TEST_F(LinkMoverTest, TheDefaultArcCrossesInHalfASecondTwoUnitsHigh) {
  AgentLinkMoverDummy& mover = Walker(OffMeshLinkMoveMethod::Parabola);
  EXPECT_FALSE(agent->autoTraverseOffMeshLink);
  (void)mover;
  Crossing c = Cross();
  EXPECT_NEAR(c.seconds, 0.5f, 2.0f / 60.0f);
  EXPECT_NEAR(c.top, 2.0f, 0.05f);
  EXPECT_NEAR(agent->NextPosition().x, 1.5f, 0.3f) << "completed at the link's end";
}

TEST_F(LinkMoverTest, SlowMotionStretchesTheArcInRealTimeOnly) {
  Walker(OffMeshLinkMoveMethod::Parabola);
  // The link is timed in game seconds, so at half scale its 0.5 s needs 1 s of frames, 60 at 60
  // per second. Frames are counted here because Cross adds up scaled time and would not show the
  // difference.
  engine::Time::SetScale(0.5f);
  int frames = 0;
  for (int i = 0; i < 1200 && !agent->IsOnOffMeshLink(); ++i) Run(1);
  while (agent->IsOnOffMeshLink() && frames < 600) {
    Run(1);
    ++frames;
  }
  EXPECT_NEAR(frames, 60, 2) << "half a second of game time is a whole second of frames";
  engine::Time::SetScale(1.0f);
}

struct MethodRow {
  OffMeshLinkMoveMethod method;
  float seconds, top;
};

class LinkMethodTest : public LinkMoverTest, public ::testing::WithParamInterface<MethodRow> {};

TEST_P(LinkMethodTest, CrossesInItsOwnTimeAndHeight) {
  Walker(GetParam().method);
  Crossing c = Cross();
  // A row with 0 seconds takes its expected time from the distance really covered.
  const float seconds = GetParam().seconds > 0.0f ? GetParam().seconds : c.distance / agent->speed;
  EXPECT_NEAR(c.seconds, seconds, 3.0f / 60.0f);
  EXPECT_NEAR(c.top, GetParam().top, 0.05f);
}

// A teleport is done in the frame it starts; a straight walk (seconds 0 here) goes at the agent's speed from
// where it took the link; the empty curve raises nothing.
INSTANTIATE_TEST_SUITE_P(Methods, LinkMethodTest,
                         ::testing::Values(MethodRow{OffMeshLinkMoveMethod::Teleport, 1.0f / 60.0f, 0.0f},
                                           MethodRow{OffMeshLinkMoveMethod::NormalSpeed, 0.0f, 0.0f},
                                           MethodRow{OffMeshLinkMoveMethod::Curve, 0.8f, 0.0f}));

TEST_F(LinkMoverTest, ACurveRaisesTheAgentByItsKeys) {
  AgentLinkMoverDummy& mover = Walker(OffMeshLinkMoveMethod::Curve);
  mover.m_Curve.keys = {{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
  // A quarter of the way lies midway between the keys (0, 0) and (0.5, 1), so linear interpolation
  // gives 0.5. A curve without keys gives 0.
  EXPECT_FLOAT_EQ(mover.m_Curve.Evaluate(0.25f), 0.5f);
  EXPECT_FLOAT_EQ(LinkHeightCurve{}.Evaluate(0.5f), 0.0f);
  Crossing c = Cross();
  EXPECT_NEAR(c.top, 1.0f, 0.05f);
}

TEST_F(LinkMoverTest, WithoutAnAgentItSaysWhatIsMissing) {
  engine::Object::Create("lonely").AddComponent<AgentLinkMoverDummy>();
  Run(1);
  EXPECT_TRUE(LoggedErrorContaining("has no NavAgent"));
}

}  // namespace
}  // namespace game::testing

// Navigation: baking from static colliders, walking round obstacles, crowds, links, sampling and how a
// new destination reports itself.
#include "engine/navigation/navigation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "physics/physics_fixture.h"

namespace engine::testing {
namespace {

class NavigationTest : public PhysicsTest {
 protected:
  void SetUp() override {
    // The base must be set up first, because the next line needs its running engine.
    PhysicsTest::SetUp();
    engine->AddSubsystem<NavigationSubsystem>();
  }
  // A 20 x 20 floor whose top is at height 0.
  static void Floor(Vec3 center = {0, 0, 0}, Vec3 size = {20, 1, 20}) {
    // The box is lowered by half a unit, so a box of height 1 has its top at the given centre's
    // height. Another height would move the walking surface.
    StaticBox("floor", center - Vec3(0, 0.5f, 0), size);
  }
  // Call this after the floors, walls and links are placed: the surface bakes within the one step
  // run here, from what exists by then.
  NavMeshSurface& Bake() {
    auto& surface = Object::Create("navmesh").AddComponent<NavMeshSurface>();
    Steps(1);
    return surface;
  }
  static NavAgent& Walker(const char* name, Vec3 at) {
    Object& o = Object::Create(name);
    // Placed before the agent is added, so that the component starts out at the right spot.
    o.GetTransform().SetPosition(at);
    return o.AddComponent<NavAgent>();
  }
  // Runs frames until `done` or `seconds` pass; true when done.
  template <class F>
  bool RunUntil(float seconds, F done) {
    // Counts 60 steps to the second, so 10 seconds are at most 600 steps. The condition is tested
    // after a step, never on the untouched starting state.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
      Steps(1);
      if (done()) return true;
    }
    return false;
  }
  // Distance over the ground; height is left out, so small differences between mesh and floor do
  // not matter.
  static float Flat(Vec3 a, Vec3 b) { return glm::length(Vec3(a.x - b.x, 0, a.z - b.z)); }
};

TEST_F(NavigationTest, WalksRoundAnObstacleToItsGoal) {
  Floor();
  // The floor reaches z = 10 both ways, which leaves a passage five units wide at each end of the
  // wall.
  StaticBox("wall", {0, 1, 0}, {1, 2, 10});  // across the straight line, from z -5 to 5
  Bake();
  NavAgent& agent = Walker("walker", {-6, 0, 0});
  ASSERT_TRUE(agent.SetDestination({6, 0, 0}));
  float widest = 0.0f;
  bool crossedInside = false;
  bool arrived = RunUntil(20.0f, [&] {
    Vec3 p = agent.GetTransform().Position();
    widest = std::max(widest, std::abs(p.z));
    if (std::abs(p.x) < 0.5f && std::abs(p.z) < 5.0f) crossedInside = true;
    // The distance counts only once the path is found; while it is pending, it says nothing about
    // arrival.
    return !agent.PathPending() && agent.RemainingDistance() < 0.1f;
  });
  EXPECT_TRUE(arrived);
  EXPECT_LT(Flat(agent.GetTransform().Position(), {6, 0, 0}), 0.3f);
  EXPECT_GT(widest, 5.0f) << "the walker went round the wall's end";
  EXPECT_FALSE(crossedInside);
  EXPECT_TRUE(errors.empty());
}

TEST_F(NavigationTest, TwoAgentsPassEachOther) {
  Floor();
  Bake();
  NavAgent& a = Walker("a", {-5, 0, 0});
  NavAgent& b = Walker("b", {5, 0, 0});
  a.SetDestination({5, 0, 0});
  b.SetDestination({-5, 0, 0});
  float closest = 100.0f;
  bool arrived = RunUntil(15.0f, [&] {
    closest = std::min(closest, Flat(a.GetTransform().Position(), b.GetTransform().Position()));
    // HasPath keeps an agent whose route is not ready yet from passing as arrived.
    return a.HasPath() && b.HasPath() && a.RemainingDistance() < 0.1f && b.RemainingDistance() < 0.1f;
  });
  EXPECT_TRUE(arrived);
  // Their edges would touch at a distance of 1.0, so 0.7 lets them overlap slightly while they
  // steer round each other, but not walk through.
  EXPECT_GT(closest, 0.7f) << "two agents of radius 0.5 kept apart while passing";
}

// Two floors with a gap between them, joined by a link from one edge to the other.
class LinkTest : public NavigationTest {
 protected:
  // The floors span x from -11 to -1 and from 1 to 11, leaving a gap two units wide. Each end of
  // the link lies half a unit in from an edge, because the walkable mesh stops short of the edge
  // by the agent's radius. Floors and link come before the bake.
  void SetUp() override {
    NavigationTest::SetUp();
    Floor({-6, 0, 0}, {10, 1, 8});
    Floor({6, 0, 0}, {10, 1, 8});
    auto& link = Object::Create("link").AddComponent<OffMeshLink>();
    link.start = {-1.5f, 0, 0};
    link.end = {1.5f, 0, 0};
    Bake();
  }
};

TEST_F(LinkTest, CrossesALinkOnItsOwn) {
  NavAgent& agent = Walker("walker", {-6, 0, 0});
  ASSERT_TRUE(agent.SetDestination({6, 0, 0}));
  bool sawLink = false;
  bool arrived = RunUntil(15.0f, [&] {
    // Remembers a single sighting, since the agent is off the link again by the time it arrives.
    sawLink = sawLink || agent.IsOnOffMeshLink();
    return agent.HasPath() && agent.RemainingDistance() < 0.1f;
  });
  EXPECT_TRUE(arrived);
  EXPECT_TRUE(sawLink);
  EXPECT_GT(agent.GetTransform().Position().x, 5.0f);
}

TEST_F(LinkTest, ALinkTakenByHandWaitsForItsCompletion) {
  NavAgent& agent = Walker("walker", {-6, 0, 0});
  agent.autoTraverseOffMeshLink = false;
  ASSERT_TRUE(agent.SetDestination({6, 0, 0}));
  // With automatic crossing off, the agent walks to the link by itself and then stops there, which
  // is the state the rest of the test needs.
  ASSERT_TRUE(RunUntil(10.0f, [&] { return agent.IsOnOffMeshLink(); }));
  OffMeshLinkData link = agent.CurrentOffMeshLinkData();
  ASSERT_TRUE(link.valid);
  EXPECT_LT(Flat(link.endPos, {1.5f, 0, 0}), 0.3f);
  Vec3 held = agent.NextPosition();
  Steps(60);
  EXPECT_TRUE(agent.IsOnOffMeshLink()) << "the crowd never finishes a link taken by hand";
  EXPECT_LT(glm::length(agent.NextPosition() - held), 1e-4f);

  agent.SetNextPosition({0, 1, 0});  // in the air over the gap, as a jump would put it
  EXPECT_NEAR(agent.GetTransform().Position().y, 0.0f, 0.2f) << "the object follows at the next crowd step";
  // One step carries the position set by hand over to the object, at its full height of 1.
  Steps(1);
  EXPECT_NEAR(agent.GetTransform().Position().y, 1.0f, 1e-4f);

  // Gives the agent back to the crowd. The destination was kept, so it walks on without being sent
  // again.
  agent.CompleteOffMeshLink();
  EXPECT_FALSE(agent.IsOnOffMeshLink());
  EXPECT_TRUE(RunUntil(10.0f, [&] { return agent.RemainingDistance() < 0.1f; }));
  EXPECT_GT(agent.GetTransform().Position().x, 5.0f);
}

TEST_F(NavigationTest, AFarPointSamplesToTheNearestOnTheMesh) {
  Floor();
  Bake();
  // The mesh ends near z = 9.5, the floor's edge less the agent radius. From z = 30 and height 3
  // that is about 20.7 away: within the 40 allowed here, but beyond the 5 tried below.
  auto p = SampleNavMeshPosition({0, 3, 30}, 40.0f);
  ASSERT_TRUE(p.has_value());
  EXPECT_NEAR(p->x, 0.0f, 0.3f);
  EXPECT_NEAR(p->y, 0.0f, 0.2f);
  EXPECT_GT(p->z, 9.0f) << "on the near edge, inside by the agent radius";
  EXPECT_LT(p->z, 10.0f);
  EXPECT_FALSE(SampleNavMeshPosition({0, 3, 30}, 5.0f).has_value());
  auto onTop = SampleNavMeshPosition({2, 0.5f, 3}, 1.0f);
  ASSERT_TRUE(onTop.has_value());
  EXPECT_LT(Flat(*onTop, {2, 0, 3}), 1e-3f);
}

TEST_F(NavigationTest, ANewDestinationReportsPendingOrTheTrueDistanceAtOnce) {
  Floor();
  StaticBox("wall", {0, 1, 0}, {1, 2, 10});
  Bake();
  NavAgent& agent = Walker("walker", {-6, 0, 0});
  // A short walk first, so that the agent holds a finished path with almost nothing left. Were
  // that old distance reported for the next destination, it would look like an arrival.
  agent.SetDestination({-6, 0, 2});
  ASSERT_TRUE(RunUntil(5.0f, [&] { return agent.RemainingDistance() < 0.1f; }));

  agent.SetDestination({6, 0, 0});
  // Both answers are allowed: the path may be ready at once or still pending. What matters is that
  // the distance fits the answer.
  if (!agent.PathPending()) {
    EXPECT_GT(agent.RemainingDistance(), 12.0f);
  } else {
    EXPECT_EQ(agent.RemainingDistance(), kUnknownDistance) << "never the old path's distance";
    EXPECT_FALSE(agent.HasPath());
  }
  ASSERT_TRUE(RunUntil(1.0f, [&] { return !agent.PathPending(); }));
  // Round the wall's end: longer than the straight line of about 12.2.
  EXPECT_GT(agent.RemainingDistance(), 13.0f);
  // Passing the corners half a unit clear takes about 6.1 + 2 + 7.4 = 15.5, well inside both
  // bounds.
  EXPECT_LT(agent.RemainingDistance(), 20.0f);
  EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);
}

TEST_F(NavigationTest, ASimulatedAgentLeavesItsObjectWhereItIs) {
  Floor();
  Bake();
  NavAgent& agent = Walker("walker", {0, 0, 0});
  // The agent now moves only in the crowd: NextPosition advances while the object's transform
  // stays exactly where it was.
  agent.updatePosition = false;
  agent.SetDestination({5, 0, 0});
  Steps(60);
  EXPECT_GT(agent.NextPosition().x, 1.0f);
  EXPECT_EQ(agent.GetTransform().Position(), Vec3(0, 0, 0));

  agent.SetStopped(true);
  // Two seconds to brake; the position is noted only afterwards, so the slowing down is not
  // mistaken for drift.
  Steps(120);
  EXPECT_LT(glm::length(agent.Velocity()), 0.01f) << "a stopped agent brakes";
  Vec3 held = agent.NextPosition();
  Steps(30);
  EXPECT_LT(glm::length(agent.NextPosition() - held), 1e-3f);
  // Stopping did not drop the destination, so the walk goes on from here.
  agent.SetStopped(false);
  EXPECT_TRUE(RunUntil(5.0f, [&] { return agent.RemainingDistance() < 0.1f; }));

  ASSERT_TRUE(agent.Warp({-4, 0, -4}));
  EXPECT_LT(Flat(agent.NextPosition(), {-4, 0, -4}), 1e-3f);
}

TEST_F(NavigationTest, NothingToBakeIsALoggedError) {
  auto& surface = Object::Create("navmesh").AddComponent<NavMeshSurface>();
  // The bake is tried during this step, with no collider in the scene to build from.
  Steps(1);
  EXPECT_TRUE(LoggedErrorContaining("static collider"));
  EXPECT_FALSE(engine->GetSubsystem<NavigationSubsystem>()->HasNavMesh());
  NavAgent& agent = Walker("walker", {0, 0, 0});
  // Without a mesh the request is refused through the return value.
  EXPECT_FALSE(agent.SetDestination({1, 0, 0}));
  EXPECT_FALSE(agent.IsOnNavMesh());
  (void)surface;
}

}  // namespace
}  // namespace engine::testing

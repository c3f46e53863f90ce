// The stage movers: where a random mover places its goal.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/stage/movers.h"
#include "stage_fixture.h"

namespace game {
namespace {

class MoversTest : public testing::StageTest {};

// The goal lies a whole number of units from -3 up to 2 (2 excluded) off the mover on each chosen axis, and
// the mover takes 2 to 6 s to get there.
TEST_F(MoversTest, RandomMoverPlacesItsGoalFromMinusThreeToOneUnitsOnTheChosenAxis) {
  MakeStage(false);
  constexpr int kMovers = 200;
  std::vector<TweenObjectRandom*> movers;
  for (int i = 0; i < kMovers; ++i) {
    engine::Object& o = engine::Object::Create("mover");
    o.GetTransform().SetPosition({10.0f * float(i), 5.0f, -4.0f});
    engine::Object& goal = engine::Object::Create("goal");
    goal.GetTransform().SetPosition({10.0f * float(i), 5.0f, -4.0f});
    TweenObjectRandom& mover = o.AddComponent<TweenObjectRandom>();
    mover.isTweenX = true;
    mover.TargetPosition = &goal;
    movers.push_back(&mover);
  }
  Step();

  std::set<int> offsets;
  for (int i = 0; i < kMovers; ++i) {
    const engine::Vec3 goal = movers[size_t(i)]->TargetPosition->GetTransform().Position();
    const float dx = goal.x - 10.0f * float(i);
    EXPECT_EQ(dx, std::round(dx)) << "whole units";
    offsets.insert(static_cast<int>(dx));
    EXPECT_EQ(goal.y, 5.0f) << "an axis left out keeps the mover's own coordinate";
    EXPECT_EQ(goal.z, -4.0f);
    EXPECT_GE(movers[size_t(i)]->TweenTime, 2.0f);
    EXPECT_LE(movers[size_t(i)]->TweenTime, 6.0f);
  }
  EXPECT_EQ(offsets, (std::set<int>{-3, -2, -1, 0, 1}));
}

}  // namespace
}  // namespace game

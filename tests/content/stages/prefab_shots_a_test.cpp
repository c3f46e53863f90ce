// The range's physical targets shot with the stage gun, one prefab at a time: each counts its own
// counter, scores and retires as its kind does; left alone for half a minute, also in slow motion, none
// of them counts, scores, falls over or wanders off.
#include <gtest/gtest.h>

#include <string>

#include "content/prefab_shot_fixture.h"
#include "content/prefabs/target_prefabs.h"
#include "game/stage/scene_manager.h"

namespace content::testing {
namespace {

namespace pf = prefabs;
using SM = game::sceneManager;

// clang-format off
const PrefabShot kRows[] = {
  {.prefab = pf::kPin, .counter = &SM::targetHit_pin, .points = 100, .universal = 1},
};
// clang-format on

class PrefabShotsA : public PrefabShotTest, public ::testing::WithParamInterface<PrefabShot> {};

TEST_P(PrefabShotsA, AShotWithTheGunCountsScoresAndRetires) { ShootRow(GetParam()); }

TEST_P(PrefabShotsA, LeftAloneItCountsNothingAndStaysPut) { LeaveAlone(GetParam(), 1.0f, 0.02f); }

TEST_P(PrefabShotsA, LeftAloneInSlowMotionItCountsNothingAndStaysPut) {
  LeaveAlone(GetParam(), 0.2f, 0.004f);
}

INSTANTIATE_TEST_SUITE_P(Prefabs, PrefabShotsA, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<PrefabShot>& info) {
                           std::string name(info.param.prefab.substr(info.param.prefab.find('/') + 1));
                           return name;
                         });

}  // namespace
}  // namespace content::testing

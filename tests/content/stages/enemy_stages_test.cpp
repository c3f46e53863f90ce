// The waves stage as the game loads it (the boss stage that follows the tutorial is guided, and its own
// test begins it from the guide): each holds its wave manager and spawn points, the goal and
// warning zones, the kill cam and fail cinematic, and one chest per reward its record holds; once begun,
// dummies walk out and come at the player.
#include <gtest/gtest.h>

#include "content/stages/enemy_stages.h"
#include "engine/scene/object.h"
#include "game/economy/loot_chests.h"
#include "game/enemies/dummy.h"
#include "game/enemies/dummy_limbs.h"
#include "game/enemies/timed_waves.h"
#include "game/enemies/waves.h"
#include "game/stage/fail_cinematic.h"
#include "game/stage/kill_cam.h"
#include "game/stage/trigger_zones.h"
#include "stage_fixture.h"

namespace content::stages::testing {
namespace {

class EnemyStageTest : public StageTest {};

TEST_F(EnemyStageTest, EachStageHoldsItsEndingAndItsDummiesComeAtThePlayer) {
  struct Case {
    const char* scene;
    size_t chests;
    bool boss;
  };
  for (const Case c : {Case{"sc_usp_WAVES", 2, false}}) {
    SCOPED_TRACE(c.scene);
    game::sceneManager& sm = Load(c.scene);
    EXPECT_EQ(sm.isBoss, c.boss);
    EXPECT_EQ(sm.useWaves, !c.boss);
    EXPECT_NE(sm.deathCam.Get(), nullptr);
    EXPECT_NE(engine::FindFirstOfType<game::BossLoseExplosion>(), nullptr);
    EXPECT_NE(engine::FindFirstOfType<game::enterTrigger>(), nullptr);
    EXPECT_NE(engine::FindFirstOfType<game::enterWarningIndicatorTrigger>(), nullptr);
    EXPECT_EQ(game::GatherLootBoxes().size(), c.chests);
    EXPECT_EQ(engine::FindAllOfType<game::DummySpawner>().size(), 3u);
    Begin(sm);
    StepSeconds(9.0f);
    const std::vector<game::DummyAI*> dummies = engine::FindAllOfType<game::DummyAI>();
    ASSERT_FALSE(dummies.empty());
    // They walk towards the player, who stands at the origin looking along +z.
    const float from = dummies.front()->parts.front()->GetTransform().Position().z;
    StepSeconds(2.0f);
    EXPECT_LT(dummies.front()->parts.front()->GetTransform().Position().z, from - 0.5f);
    for (const std::string& e : errors) ADD_FAILURE() << e;
    errors.clear();
    engine::Scenes::UnloadAsync(c.scene);
    Step(3);
  }
}

}  // namespace
}  // namespace content::stages::testing

// The waves stage as the game loads it (the boss stage that follows the tutorial is guided, and its own
// test begins it from the guide): each holds its wave manager and spawn points, the goal and
// warning zones, the kill cam and fail cinematic, and one chest per reward its record holds; once begun,
// dummies walk out and come at the player.
#include <gtest/gtest.h>

#include "content/models/model_kit.h"
#include "content/stages/enemy_stages.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/economy/loot_chests.h"
#include "game/enemies/dummy.h"
#include "game/enemies/dummy_limbs.h"
#include "game/enemies/enemy_health.h"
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

// A wall between the player and a walking dummy that hides the left half of the dummy hides the left half
// of the health bar over its head as well: the bar is drawn into the world's picture, behind what is nearer.
TEST_F(EnemyStageTest, AHealthBarHidesBehindAWallAsItsDummyDoes) {
  game::sceneManager& sm = Load("sc_usp_WAVES");
  Begin(sm);
  const engine::Camera* eye = engine::Camera::Main();
  ASSERT_NE(eye, nullptr);
  const engine::Vec3 from = eye->GetTransform().Position();
  // The first dummy out, once it has come near enough to be seen well.
  constexpr float kNear = 12.0f;
  game::HealthBar* bar = nullptr;
  for (int second = 0; second < 40 && !bar; ++second) {
    StepSeconds(1.0f);
    for (game::DummyAI* d : engine::FindAllOfType<game::DummyAI>())
      if (glm::distance(d->parts.front()->GetTransform().Position(), from) < kNear)
        bar = d->GetObject().GetComponentInChildren<game::HealthBar>(true);
  }
  ASSERT_NE(bar, nullptr) << "no dummy came near";
  bar->HandleHealthChanged(0.8f);  // shown, as after a first hit
  StepSeconds(0.3f);
  const engine::Vec3 at = bar->GetTransform().Position();
  // Most of the way to the dummy, its right edge on the line of sight: everything left of the bar's middle
  // is behind the wall.
  constexpr float kWallWidth = 6.0f, kWallHeight = 8.0f;
  const engine::Vec3 ahead = glm::normalize(at - from);
  const engine::Vec3 right = glm::normalize(glm::cross(engine::Vec3(0.0f, 1.0f, 0.0f), ahead));
  engine::Object& wall = engine::Scenes::Active()->CreateObject("Wall");
  wall.GetTransform().SetPosition(glm::mix(from, at, 0.8f) - right * (kWallWidth * 0.5f));
  wall.GetTransform().SetRotation(glm::quatLookAtLH(ahead, engine::Vec3(0.0f, 1.0f, 0.0f)));
  auto& mesh = wall.AddComponent<engine::MeshRenderer>();
  mesh.mesh = engine::Mesh::Create(engine::meshkit::BevelBox({kWallWidth, kWallHeight, 0.2f}));
  mesh.SetMaterial(models::Paint("wall", engine::Color::Hex(0x6a5a4a)));
  const engine::FrameCapture frame = NextFrame();
  if (frame.rgba.empty()) GTEST_SKIP() << "no OpenGL ES";
  Keep(frame, "health_bar_behind_wall.png");
  // The bar's fill green, counted in the half of the bar left and right of its middle.
  const engine::Vec3 middle = eye->WorldToScreenPoint(at);
  const int cx = int(middle.x), cy = frame.height - 1 - int(middle.y);
  const auto greens = [&](int x0, int x1) {
    int n = 0;
    for (int y = cy - 12; y <= cy + 12; ++y)
      for (int x = x0; x < x1; ++x) {
        if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) continue;
        const uint8_t* p = &frame.rgba[(size_t(y) * size_t(frame.width) + size_t(x)) * 4];
        n += p[1] > 150 && p[1] > p[0] + 40 && p[1] > p[2] + 40;
      }
    return n;
  };
  constexpr int kHalf = 40, kEdge = 4;  // pixels either side of the middle, and a margin at the wall's edge
  EXPECT_GT(greens(cx + kEdge, cx + kHalf), 20) << "the uncovered half of the bar shows";
  EXPECT_EQ(greens(cx - kHalf, cx - kEdge), 0) << "the covered half of the bar hides behind the wall";
  EXPECT_TRUE(NoErrors()) << Errors();
}

}  // namespace
}  // namespace content::stages::testing

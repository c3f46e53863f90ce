// The kill cam and the fail cinematic: each slows time and pitch for its moment and hands over to the
// next screen, and however it ends, time, the physics step, the force multiplier and the pitch are back
// to normal.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/economy/loot_chests.h"
#include "game/stage/fail_cinematic.h"
#include "game/stage/kill_cam.h"
#include "stage_fixture.h"

namespace game {
namespace {

class CinematicTest : public testing::StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    globalVar.defaultFixedDeltaTime = engine::Time::FixedDelta();
    engine::Object& view = engine::Object::Create("MainCamera");
    view.SetLabel("MainCamera");
    view.AddComponent<engine::Camera>();
    view.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
  }
  void TearDown() override {
    engine::Tween::KillAll();
    StageTest::TearDown();
  }
  // Time, the physics step, the force multiplier and the pitch as a stage begins.
  void ExpectNormalTime() {
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::FixedDelta(), globalVar.defaultFixedDeltaTime);
    EXPECT_FLOAT_EQ(globalVar.fixedDeltaTimeForceMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(globalVar.defaultPitchModifier, 1.0f);
  }
  // Real seconds of frames, however slow game time runs.
  void RunReal(float seconds) {
    const float end = engine::Time::RealNow() + seconds;
    while (engine::Time::RealNow() < end) Step();
  }
};

TEST_F(CinematicTest, TheKillCamCrawlsSwoopsToTheLastHitAndEndsInTheResultAtNormalTime) {
  MakeStage(false, [](sceneManager& s, stage_base*) { s.useWaves = true; });
  engine::Object& camObject = engine::Object::Create("deathCam");
  camObject.SetLabel("deathCam");
  DeathCam& cam = camObject.AddComponent<DeathCam>();
  engine::Object& limb = engine::Object::Create("limb");
  limb.GetTransform().SetPosition({0.0f, 0.0f, 12.0f});
  engine::Rigidbody& body = limb.AddComponent<engine::Rigidbody>();
  body.useGravity = false;
  Step();
  cam.SetDeathObjectAndForce(&limb, &body, 85.0f, {0.0f, 0.0f, 50.0f}, limb.GetTransform().Position());
  sm->stageBegin();
  cam.BeginDeathCam();
  StepSeconds(0.1f);
  EXPECT_FLOAT_EQ(engine::Time::Scale(), DeathCam::kCrawlScale);
  EXPECT_FLOAT_EQ(globalVar.fixedDeltaTimeForceMultiplier, 1.0f / DeathCam::kCrawlScale);
  EXPECT_FLOAT_EQ(globalVar.defaultPitchModifier, DeathCam::kSlowPitch);
  RunReal(6.5f);
  // Close to the part that was hit, and looking at it.
  engine::Transform& view = engine::Camera::Main()->GetTransform();
  EXPECT_LT(glm::length(view.Position() - limb.GetTransform().Position()), 4.0f);
  RunReal(6.0f);
  EXPECT_TRUE(cam.deathCamComplete);
  EXPECT_FALSE(cam.deathCamEnabled);
  EXPECT_GT(body.Velocity().z, 0.0f);  // the replayed hit
  ExpectNormalTime();
}

TEST_F(CinematicTest, WithoutARecordedHitTheKillCamHandsOverToTheFirstChest) {
  MakeStage(false, [](sceneManager& s, stage_base*) { s.useWaves = true; });
  engine::Object& chestObject = engine::Object::Create("chest");
  chestObject.SetLabel("LootBox");
  LootBox& chest = chestObject.AddComponent<LootBox>();
  DeathCam& cam = engine::Object::Create("deathCam").AddComponent<DeathCam>();
  Step();
  cam.BeginDeathCam();
  RunReal(6.0f);
  EXPECT_TRUE(chest.isOpened);
  ExpectNormalTime();
  errors.clear();  // the chest without its camera target and screen says so
}

class FailCinematicTest : public CinematicTest {
 protected:
  BossLoseExplosion& MakeCinematic() {
    engine::Object& o = engine::Object::Create("BossLoseExplosion");
    o.SetLabel("BossLoseExplosion");
    o.AddComponent<engine::AudioSource>();
    return o.AddComponent<BossLoseExplosion>();
  }
};

TEST_F(FailCinematicTest, TheBlastThrowsTheCloseHeadAndTimeComesBackBeforeTheMenu) {
  MakeStage(false, [](sceneManager& s, stage_base*) { s.isBoss = true; });
  BossLoseExplosion& boom = MakeCinematic();
  engine::Object& bomb = engine::Object::Create("bomb");
  bomb.GetTransform().SetPosition({0.0f, 0.0f, 3.0f});
  // The bomb's own body lies at the blast's centre: its share must stay finite.
  bomb.AddComponent<engine::SphereCollider>();
  engine::Rigidbody& bombBody = bomb.AddComponent<engine::Rigidbody>();
  bombBody.useGravity = false;
  Step();
  sm->stageBegin();
  sm->stageEnd(false);
  boom.SetBomb(&bomb);
  StepSeconds(BossLoseExplosion::kSlowDelay + 0.05f);
  EXPECT_FLOAT_EQ(engine::Time::Scale(), BossLoseExplosion::kSlowScale);
  RunReal(2.7f);  // half a game second at a fifth of the speed
  EXPECT_TRUE(Logged("ForceShowRetryEarly"));
  engine::Object* head = engine::FindWithLabel("MainCamera");
  EXPECT_EQ(head->Parent(), nullptr);
  EXPECT_NE(head->GetComponent<engine::Rigidbody>(), nullptr);
  EXPECT_TRUE(std::isfinite(bombBody.Velocity().x) && std::isfinite(bombBody.Velocity().z));
  RunReal(6.0f);
  EXPECT_TRUE(Logged("ForceShowFailMenus"));
  ExpectNormalTime();
  errors.clear();  // a bare stage has no fail screen to show
}

TEST_F(FailCinematicTest, WithoutABombTheMenuComesAtOnceAndTimeIsNormal) {
  MakeStage(false, [](sceneManager& s, stage_base*) { s.isBoss = true; });
  MakeCinematic();
  Step();
  sm->stageBegin();
  sm->stageEnd(false);
  StepSeconds(BossLoseExplosion::kSlowDelay + 0.05f);
  RunReal(2.7f);
  EXPECT_TRUE(Logged("ForceShowFailMenus"));
  ExpectNormalTime();
  errors.clear();
}

TEST_F(FailCinematicTest, AnEarlyRetryLeavesTheNextStageAtNormalTime) {
  MakeStage(false, [](sceneManager& s, stage_base*) { s.isBoss = true; });
  BossLoseExplosion& boom = MakeCinematic();
  engine::Object& bomb = engine::Object::Create("bomb");
  bomb.GetTransform().SetPosition({0.0f, 0.0f, 30.0f});
  Step();
  sm->stageBegin();
  sm->stageEnd(false);
  boom.SetBomb(&bomb);
  StepSeconds(BossLoseExplosion::kSlowDelay + 0.05f);
  RunReal(2.7f);
  EXPECT_TRUE(Logged("ForceShowRetryEarly"));
  EXPECT_NE(globalVar.defaultPitchModifier, 1.0f);
  // Retry: the stage's objects go while time still speeds back up.
  engine::Destroy(boom.GetObject());
  Step();
  ExpectNormalTime();
  RunReal(3.0f);
  ExpectNormalTime();
  errors.clear();
}

// Both swoops step sideways by a whole number from their lower bound up to their upper one, which is
// excluded: the kill cam by -3 to 1, the fail cinematic by -6 to 4. The target lies straight ahead of the
// camera, so the destination's x is the step alone.
TEST_F(FailCinematicTest, TheSwoopsSidewaysStepStopsShortOfItsUpperBound) {
  MakeStage(false, [](sceneManager& s, stage_base*) { s.isBoss = true; });
  DeathCam& killCam = engine::Object::Create("deathCam").AddComponent<DeathCam>();
  BossLoseExplosion& boom = MakeCinematic();
  engine::Object& target = engine::Object::Create("target");
  target.GetTransform().SetPosition({0.0f, 0.0f, 12.0f});
  Step();
  killCam.deathCamTarget = &target;
  boom.deathCamTarget = &target;

  const auto steps = [](int draws, const std::function<float()>& draw) {
    std::set<int> seen;
    for (int i = 0; i < draws; ++i) seen.insert(static_cast<int>(std::lround(draw())));
    return seen;
  };
  EXPECT_EQ(steps(300,
                  [&] {
                    killCam.DeathCamRandomClosePosition();
                    return killCam.deathCamPosition.x;
                  }),
            (std::set<int>{-3, -2, -1, 0, 1}));
  EXPECT_EQ(steps(300,
                  [&] {
                    boom.ExplosionCameraEffects();
                    return boom.deathCamPosition.x;
                  }),
            (std::set<int>{-6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4}));
}

}  // namespace
}  // namespace game

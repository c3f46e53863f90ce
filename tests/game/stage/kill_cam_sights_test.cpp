// The kill cam's close-up with a gun in its sight: the scope that covers the view goes before the swoop,
// so the replay is seen through the plain camera.
#include <gtest/gtest.h>

#include "../guns/gun_fixture.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/guns/gun_sight.h"
#include "game/stage/kill_cam.h"

namespace game::testing {
namespace {

class KillCamSightsTest : public GunTest {
 protected:
  void TearDown() override {
    engine::Tween::KillAll();
    GunTest::TearDown();
  }
  // A kill cam whose recorded hit lies ahead of the player, swooping in now.
  void SwoopIn() {
    DeathCam& cam = Labelled("deathCam").AddComponent<DeathCam>();
    engine::Object& limb = Plain("limb");
    limb.GetTransform().SetPosition({0.0f, 0.0f, 12.0f});
    Step();
    cam.deathCamTarget = &limb;
    cam.DeathCamRandomClosePosition();
    Step(2);
  }
  bool GunCameraOn() const {
    return engine::FindWithLabel("camGun")->GetComponent<engine::Camera>()->Enabled();
  }
};

TEST_F(KillCamSightsTest, ABattleRiflesScopeOverlayGoesAndTheViewWidens) {
  engine::Object* scope = nullptr;
  globalVar.gunNum = 7;
  MakeStage([&](Gun& g) {
    auto& sight = g.GetObject().AddComponent<GunSight>();
    sight.hipPosition = &g.GetObject().CreateChild("hip");
    sight.sightPositions[0] = &g.GetObject().CreateChild("sight");
    sight.isBattleRifle = true;
    scope = &g.GetObject().CreateChild("scope");
    scope->SetActive(false);
    sight.GunScope = scope;
  });
  Begin();
  gun->checkIron();
  StepSeconds(0.5f);
  ASSERT_TRUE(scope->ActiveSelf()) << "the player looks through the scope when the stage is won";

  SwoopIn();
  EXPECT_FALSE(scope->ActiveSelf());
  EXPECT_FLOAT_EQ(player->fieldOfView, DeathCam::kBattleRifleFov);
  EXPECT_FALSE(GunCameraOn());
}

TEST_F(KillCamSightsTest, ASnipersScopeViewCloses) {
  engine::Object* view = nullptr;
  globalVar.gunNum = 3;
  Labelled("camTargetHolder");
  MakeStage([&](Gun& g) {
    view = &g.GetObject().CreateChild("scopeView");
    g.GetObject().AddComponent<Sniper>().scopeView = view;
  });
  Begin();
  gun->sniper->setScopeView(true);
  ASSERT_TRUE(view->ActiveSelf());

  SwoopIn();
  EXPECT_FALSE(view->ActiveSelf());
  EXPECT_FALSE(GunCameraOn());
}

}  // namespace
}  // namespace game::testing

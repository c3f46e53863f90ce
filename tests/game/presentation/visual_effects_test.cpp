// The small effects: the muzzle flash, the tracer's camera, the random look and the turning components.
#include <memory>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/presentation/visual_effects.h"
#include "game/stage/scene_manager.h"
#include "presentation_fixture.h"

namespace game {
namespace {

// Checks the short-lived effects and the turning components by letting frames pass and looking at
// what is left in the scene. Effects that need wired fields are built from Template(), filled in
// and only then switched on, because activation runs their creation. Objects that remove
// themselves are watched through handles, which turn false once the object is gone.
class EffectsTest : public testing::PresentationTest {
 protected:
  // An object switched off, so that its components' creation waits for their fields.
  engine::Object& Template(const char* name) {
    engine::Object& o = engine::Object::Create(name);
    o.SetActive(false);
    return o;
  }
};

TEST_F(EffectsTest, ASuppressedMuzzleShowsSmokeButNoFlash) {
  for (bool suppressed : {false, true}) {
    engine::Object& muzzle = Template("muzzle");
    engine::Object& flash = muzzle.CreateChild("flash");
    engine::Object& smoke = muzzle.CreateChild("smoke1");
    auto& sprite = smoke.AddComponent<engine::MeshRenderer>();
    auto& fx = muzzle.AddComponent<fx_muzzleFlash>();
    fx.flash = &flash;
    fx.smoke1 = &smoke;
    fx.smoke1sprite = &sprite;
    fx.suppressed = suppressed;
    muzzle.SetActive(true);
    // Taken while all three objects exist. The raw references cannot be tested after destruction,
    // and sprite and fx may be used only as long as muzzle lives.
    const engine::ObjectHandle flashHandle(&flash), smokeHandle(&smoke), muzzleHandle(&muzzle);
    Run(1);
    EXPECT_EQ(static_cast<bool>(flashHandle), !suppressed);
    fx.HideFlash();  // harmless once the flash is gone
    RunSeconds(0.5f);
    EXPECT_FALSE(flashHandle) << "the flash is gone within a tenth of a second";
    ASSERT_TRUE(smokeHandle);
    EXPECT_LT(sprite.GetColor().a, 0.5f) << "the smoke fades";
    // Together with the frame and the half second before, about 1.6 s have passed, just beyond the
    // effect's 1.5 s.
    RunSeconds(1.1f);
    EXPECT_FALSE(muzzleHandle) << "the whole effect removes itself after 1.5 s";
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(EffectsTest, ATracerCarryingACameraSetsItDownBeforeItGoes) {
  engine::Object& tracer = Template("tracer");
  engine::Object& cam = tracer.CreateChild("deathCam");
  cam.AddComponent<engine::Camera>();
  tracer.AddComponent<fx_tracer>();
  tracer.SetActive(true);
  const engine::ObjectHandle tracerHandle(&tracer), camHandle(&cam);
  RunSeconds(0.3f);
  EXPECT_FALSE(tracerHandle);
  ASSERT_TRUE(camHandle);
  // A null parent shows that the camera was moved to the top level; left as a child, it would have
  // gone with the tracer.
  EXPECT_EQ(camHandle->Parent(), nullptr);
}

TEST_F(EffectsTest, TheRandomLookIsAlwaysOneOfTheSprites) {
  for (int i = 0; i < 50; ++i) {
    engine::Object& o = Template("look");
    o.AddComponent<engine::MeshRenderer>();
    auto& r = o.AddComponent<spriteRandomizer>();
    // The list must be filled before SetActive(true), which makes the choice at once: rand is read
    // below without a frame in between.
    r.sprites = {engine::Material::Create("a", {}), engine::Material::Create("b", {})};
    o.SetActive(true);
    // These two are ASSERTs because rand indexes sprites below; with two sprites only 0 and 1 are
    // valid.
    ASSERT_GE(r.rand, 0);
    ASSERT_LT(r.rand, 2);
    EXPECT_EQ(o.GetComponent<engine::MeshRenderer>()->SharedMaterial(), r.sprites[r.rand]);
    engine::Destroy(o);
  }
}

TEST_F(EffectsTest, TheCameraTurnStopsForGoodOnceTheStageHasEnded) {
  engine::Object& stage = engine::Object::Create("stage");
  stage.SetLabel("sceneManager");
  auto& sm = stage.AddComponent<sceneManager>();
  engine::Object& cam = engine::Object::Create("cam");
  auto& turn = cam.AddComponent<RotateCamera>();
  turn.rotationSpeed = 1.0f;
  RunSeconds(0.5f);
  const float turned = cam.GetTransform().EulerAngles().y;
  EXPECT_GT(turned, 5.0f);
  sm.stageEnded = true;
  RunSeconds(0.5f);
  // Equality with the earlier angle means that no frame turned the camera after stageEnded was
  // set.
  EXPECT_FLOAT_EQ(cam.GetTransform().EulerAngles().y, turned);
}

TEST_F(EffectsTest, TurnersThatFollowTheTimeScaleStandStillInAPause) {
  engine::Object& o = engine::Object::Create("spinner");
  o.AddComponent<RotateObject_UI>().rotationSpeed = 2.0f;
  engine::Object& r = engine::Object::Create("rotator");
  auto& rotator = r.AddComponent<Rotator>();
  rotator.rotate = true;
  engine::Time::SetScale(0.0f);
  RunSeconds(0.5f);
  // Checked before any frame with a running clock, so the angle must still be the initial 0. The
  // same object then turns once the scale is back at 1, which shows that it was time that held it.
  EXPECT_FLOAT_EQ(o.GetTransform().EulerAngles().z, 0.0f);
  engine::Time::SetScale(1.0f);
  RunSeconds(0.2f);
  EXPECT_GT(o.GetTransform().EulerAngles().z, 0.0f);
  EXPECT_GT(r.GetTransform().EulerAngles().z, 0.0f);
}

}  // namespace
}  // namespace game

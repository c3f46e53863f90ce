// What the player sees: a place with its targets through the world camera, and the usp in hands over it
// through the gun camera at its hip place. The gun must show in the lower right and leave the middle,
// where the targets are, clear.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/models/places.h"
#include "content/models/range_targets.h"
#include "content/models/usp_rig.h"
#include "engine/animation/animator.h"
#include "model_sheet.h"

namespace content::models::testing {
namespace {

constexpr int kGunLayer = 8;

// Stands in for the stage gun's draw handlers: the picture is of a drawn gun.
class DrawnGun : public engine::Component {
 public:
  void Anim_DrawStart() {}
  void drawComplete() {}
  void Anim_ReloadStart() {}
  void Gesture_MagOut() {}
  void SFX_magout() {}
  void Gesture_MagIn() {}
  void SFX_magin() {}
  void Anim_magIn() {}
  void SFX_slide() {}
  void Gesture_SlideRelease() {}
  void Anim_slideRelease() {}
  void Anim_reloadComplete() {}
};

class FirstPerson : public ModelSheetTest {
 protected:
  // `sight` -1 is the hip; 0 to 2 the sight places.
  void Look(const char* place, int sight = -1) {
    Object& stage = Object::Create("stage");
    Object& world = BuildPlace(stage, place);
    auto put = [&](std::function<Object&(Object&)> build, Vec3 at, float yaw = 0.0f) {
      Object& t = build(world);
      t.GetTransform().SetPosition(at);
      t.GetTransform().SetEulerAngles({0, yaw, 0});
    };
    for (float x : {-3.0f, -1.5f, 1.5f, 3.0f})
      put([](Object& p) -> Object& { return BuildPin(p); }, {x, 0, kTargetsNear});
    put([](Object& p) -> Object& { return BuildPin(p, Side::Innocent); }, {0, 0, kTargetsNear});
    put([](Object& p) -> Object& { return BuildPopper(p); }, {-3.0f, 0, kTargetsMid});
    put([](Object& p) -> Object& { return BuildMan(p); }, {0.0f, 0, kTargetsMid});
    put([](Object& p) -> Object& { return BuildMan(p, Side::Innocent); }, {1.8f, 0, kTargetsMid});
    put([](Object& p) -> Object& { return BuildPopper(p, Side::Innocent); }, {3.5f, 0, kTargetsMid});
    put([](Object& p) -> Object& { return BuildGong(p); }, {-2.0f, 0, kTargetsFar});
    put([](Object& p) -> Object& { return BuildPopup(p); }, {2.5f, 0, kTargetsFar});
    put([](Object& p) -> Object& { return BuildBottle(p); }, {-4.0f, 0, 6.0f});
    put([](Object& p) -> Object& { return BuildCan(p); }, {-4.5f, 0, 6.3f});
    put([](Object& p) -> Object& { return BuildDynamite(p); }, {4.5f, 0, 7.0f}, 30.0f);

    Object& eye = Object::Create("MainCamera");
    eye.SetLabel("MainCamera");
    eye.GetTransform().SetPosition({0, 1.6f, 0});
    eye.GetTransform().LookAt({0, 1.25f, 20.0f});
    auto& cam = eye.AddComponent<engine::Camera>();
    cam.fieldOfView = sight < 0 ? 60.0f : 45.0f;  // the sight narrows the view
    cam.cullingMask = ~(1u << kGunLayer);

    // The gun lives at the world's origin on a layer of its own, drawn by its camera over the world.
    Object& rig = BuildUspRig(Object::Create("gunSpawn"), MakeUspMaterials(), MakeHandMaterials(),
                              UspController<DrawnGun>());
    rig.AddComponent<DrawnGun>();
    rig.SetLayerRecursive(kGunLayer);
    rig.GetComponent<engine::Animator>()->Play("anim_idle");
    const CameraPlace hip = sight < 0 ? UspHipPlace() : UspSightPlace(sight);
    Object& gunEye = Object::Create("camGun");
    gunEye.GetTransform().SetPosition(hip.position);
    gunEye.GetTransform().SetEulerAngles(hip.eulerDegrees);
    auto& gunCam = gunEye.AddComponent<engine::Camera>();
    gunCam.fieldOfView = kUspGunCameraFov + (sight < 0 ? 0.0f : 2.0f);
    gunCam.depth = 1.0f;
    gunCam.nearClip = 0.05f;
    gunCam.clear = engine::CameraClear::DepthOnly;
    gunCam.cullingMask = 1u << kGunLayer;

    Run(3);
    const auto shown = gl->ReadPixels();
    std::filesystem::create_directories("/tmp/polvar_models");
    const std::string file =
        std::string("/tmp/polvar_models/first_person_") + place + (sight < 0 ? "" : "_sight") + ".png";
    ASSERT_TRUE(engine::WritePng(file, kWidth, kHeight, shown));
    rig.SetActive(false);
    Run(1);
    const auto bare = gl->ReadPixels();
    // Share of changed pixels in a screen region (fractions of width and height, from the top left).
    auto changed = [&](float x0, float y0, float x1, float y1) {
      int n = 0, all = 0;
      for (int y = int(y0 * kHeight); y < int(y1 * kHeight); ++y)
        for (int x = int(x0 * kWidth); x < int(x1 * kWidth); ++x, ++all) {
          const size_t p = (size_t(y) * kWidth + size_t(x)) * 4;
          n += std::abs(shown[p] - bare[p]) + std::abs(shown[p + 1] - bare[p + 1]) +
                   std::abs(shown[p + 2] - bare[p + 2]) >
               30;
        }
      return float(n) / float(all);
    };
    if (sight < 0) {
      EXPECT_GT(changed(0.5f, 0.5f, 1.0f, 1.0f), 0.12f) << "the gun fills the lower right";
      EXPECT_LT(changed(0.3f, 0.2f, 0.6f, 0.55f), 0.02f) << "the middle of the view stays clear";
      EXPECT_LT(changed(0.0f, 0.0f, 0.4f, 1.0f), 0.01f) << "nothing on the left";
    } else {
      EXPECT_GT(changed(0.4f, 0.5f, 0.6f, 1.0f), 0.3f) << "the gun stands in the lower middle";
      EXPECT_LT(changed(0.3f, 0.0f, 0.7f, 0.46f), 0.02f) << "above the sights the view is clear";
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
  }
};

TEST_F(FirstPerson, OnTheRange) { Look("range"); }
TEST_F(FirstPerson, OnTheFarm) { Look("farm"); }
TEST_F(FirstPerson, InTheSightOnTheRange) { Look("range", 0); }

}  // namespace
}  // namespace content::models::testing

// The menu's world: the range place lowered so that the origin is a standing eye, a turned-wood display
// stand on the bench, and the usp resting in its cradle.
#include "content/screens/menu_backdrop.h"

#include "content/models/model_kit.h"
#include "content/models/places.h"
#include "content/models/usp.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_kit.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace content {

namespace {

namespace mk = engine::meshkit;
using engine::Color;
using engine::Object;
using engine::Vec3;

// The range is built for a player standing at its origin; the menu lowers and shifts it so that the
// camera at the origin looks over the bench from eye height.
constexpr Vec3 kPlaceOffset{-0.75f, -1.35f, 0.03f};
constexpr float kBenchTop = 0.835f;                // the bench's top in the range's own space
constexpr Vec3 kStandAt{0.95f, kBenchTop, 1.12f};  // where the stand rests, in the range's space
constexpr float kStandHeight = 0.18f;
// The gun lies along the stand's cradle, bore above it, the cradle under the frame ahead of the trigger.
constexpr Vec3 kGunOnStand{0.0f, kStandHeight + 0.052f, -0.035f};
constexpr float kStandTurn = 238.0f;  // the side shown, muzzle to the left and a little towards the eye
constexpr float kCameraPitch = 9.0f;  // degrees down
constexpr float kCameraFov = 38.0f;

// A display stand: a round base, a slim post and a cradle with two padded arms.
Object& BuildStand(Object& parent) {
  const Color wood = Color::Hex(0x3a2a1e);
  const Color steel = Color::Hex(0x2b2f35);
  const Color pad = Color::Hex(0x9b1d1d);
  auto painted = models::Paint("stand_wood", wood, 0.25f);
  auto metal = models::Paint("stand_steel", steel, 0.6f);
  auto felt = models::Paint("stand_pad", pad, 0.05f);
  Object& stand = parent.CreateChild("Stand");
  stand.GetTransform().SetLocalEulerAngles({0.0f, kStandTurn, 0.0f});
  models::AddPart(stand, "Base", models::RoundedCylinder(0.09f, 0.028f, 0.008f, 32), painted, {0, 0.014f, 0});
  models::AddPart(stand, "Post", mk::Cylinder(0.011f, kStandHeight - 0.02f, 16), metal,
                  {0, 0.028f + (kStandHeight - 0.02f) * 0.5f, 0});
  // The cradle runs along the gun: two padded forks, one under the dust cover and one under the muzzle.
  models::AddPart(stand, "Yoke", mk::BevelBox({0.014f, 0.012f, 0.12f}, 0.003f), metal, {0, kStandHeight, 0});
  for (float z : {-0.045f, 0.045f})
    models::AddPart(stand, "Fork", mk::BevelBox({0.045f, 0.026f, 0.016f}, 0.005f), felt,
                    {0, kStandHeight + 0.016f, z});
  return stand;
}

}  // namespace

MenuBackdrop BuildMenuBackdrop(engine::Scene& scene) {
  Object& world = scene.CreateObject("MenuWorld");
  world.GetTransform().SetPosition(kPlaceOffset);
  models::BuildRange(world);

  Object& guns = scene.CreateObject("GUNS");
  guns.GetTransform().SetPosition(kPlaceOffset + kStandAt);
  Object& mount = BuildStand(guns).CreateChild("gun_usp");
  mount.GetTransform().SetLocalPosition(kGunOnStand);
  models::BuildUsp(mount, models::MakeUspMaterials());

  Object& eye = scene.CreateObject("MenuCamera");
  eye.SetLabel("MainCamera");
  eye.GetTransform().SetEulerAngles({kCameraPitch, 0.0f, 0.0f});
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.fieldOfView = kCameraFov;
  camera.nearClip = 0.05f;
  eye.AddComponent<engine::AudioListener>();
  return {guns, camera};
}

}  // namespace content

#include "content/prefabs/gun_prefabs.h"

#include <string>

#include "content/models/model_kit.h"
#include "content/models/usp_rig.h"
#include "content/prefabs/effect_prefabs.h"
#include "content/prefabs/gun_sights.h"
#include "content/prefabs/stage_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "game/guns/gun.h"

namespace content::prefabs {

using engine::Object;
using engine::Vec3;

namespace {

// The usp's own values on the gun object: a light pistol that narrows the view a little in its sight.
constexpr int kUspZoom = 12;
constexpr float kUspSwayWeight = 0.25f;
// A little wider than the rig is framed at, so the hands keep to the corner of a phone's screen.
constexpr int kUspGunCameraFov = 21;

// Brass thrown out of the ejection port, to the right and up, drawn as small lit meshes.
void AddCasings(Object& port, game::Gun& gun) {
  port.GetTransform().SetLocalEulerAngles({-40.0f, 70.0f, 0.0f});
  auto& casings = port.AddComponent<engine::ParticleSystem>();
  casings.playOnEnable = false;
  casings.looping = false;
  casings.rate = 0.0f;
  casings.worldSpace = true;
  casings.coneAngle = 15.0f;
  casings.startSpeed = {1.2f, 1.8f};
  casings.startSize = {0.7f, 0.7f};
  casings.startRotation = {0.0f, 360.0f};
  casings.angularVelocity = {600.0f, 1200.0f};
  casings.lifetime = {0.5f, 0.6f};
  casings.gravity = 0.6f;
  casings.colorAtEnd = {1.0f, 1.0f, 1.0f, 1.0f};
  casings.mesh = engine::Mesh::Create(engine::meshkit::Cylinder(0.0045f, 0.019f, 8));
  casings.meshMaterial = models::Paint("casing_brass", engine::Color::Hex(0xd9a441), 0.8f);
  gun.particleCasing = &casings;
}

void BuildUspGun(Object& root) {
  const models::UspMaterials uspLook = models::MakeUspMaterials();
  const models::HandMaterials handLook = models::MakeHandMaterials();
  // The clips call the gun's handlers on the animator's object, so the gun lives on the rig itself.
  Object& rig = models::BuildUspRig(root, uspLook, handLook, models::UspController<game::Gun>());
  rig.SetLabel("stageGun");
  rig.AddComponent<engine::AudioSource>();
  auto& gun = rig.AddComponent<game::Gun>();
  AddGunSight(rig);

  gun.muzzlePos = rig.FindChild("Rig/Holder/usp/Muzzle");
  gun.fx_muzzleFlash = std::string(kMuzzleFlash);
  gun.fx_tracer = std::string(kTracer);
  AddCasings(*rig.FindChild("Rig/Holder/usp/EjectionPort"), gun);

  Object& casingSounds = rig.CreateChild("Casing");
  auto& casingSource = casingSounds.AddComponent<engine::AudioSource>();
  casingSource.volume = 0.6f;
  auto& casing = casingSounds.AddComponent<game::Gun_Casing>();
  casing.audioSource = &casingSource;
  casing.casingSoundArray = StageSounds("sfx_usp_casing");
  gun.gunCasing = &casing;

  gun.sfx_fire = StageSound("sfx_usp_fire");
  gun.sfx_fire_supp = StageSound("sfx_usp_fire_supp");
  gun.sfx_magout = StageSound("sfx_magout1");
  gun.sfx_magin = StageSound("sfx_magin1");
  gun.sfx_slide = StageSound("sfx_m9_slide");
  gun.sfx_slidelock = StageSound("sfx_glock17_slidelock");
  gun.sfx_draw = StageSound("sfx_handling_pistolDraw");
  gun.sfx_ironon = StageSound("sfx_magout2");
  gun.sfx_ironoff = StageSound("sfx_magin2");
  gun.camGunFov = kUspGunCameraFov;
  gun.zoom = kUspZoom;
  gun.weight = kUspSwayWeight;
  root.SetLayerRecursive(kViewModelLayer);
}

}  // namespace

void RegisterGunPrefabs() { engine::Resources::RegisterPrefab(std::string(kUspGun), BuildUspGun); }

}  // namespace content::prefabs

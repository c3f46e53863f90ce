#include "content/prefabs/gun_prefabs.h"

#include <array>
#include <string>

#include "content/models/guns/gun_rig.h"
#include "content/models/guns/skin_looks.h"
#include "content/models/model_kit.h"
#include "content/models/usp_rig.h"
#include "content/prefabs/bullet_prefabs.h"
#include "content/prefabs/effect_prefabs.h"
#include "content/prefabs/gun_sights.h"
#include "content/prefabs/stage_sounds.h"
#include "content/sounds/gun_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "game/guns/gun.h"
#include "game/guns/gun_models.h"
#include "game/guns/gun_sight.h"
#include "game/guns/gun_skins.h"

namespace content::prefabs {

using engine::Object;
using engine::Vec3;

namespace {

// The usp's own values on the gun object: a light pistol that narrows the view a little in its sight.
constexpr int kUspZoom = 12;
constexpr float kUspSwayWeight = 0.25f;
// A little wider than the rig is framed at, so the hands keep to the corner of a phone's screen.
constexpr int kUspGunCameraFov = 21;

template <class M>
game::GunModel* AddModel(Object& model) {
  return &model.AddComponent<M>();
}
game::GunModel* AddColt(Object& model) {
  model.AddComponent<game::gun_colt>();
  return nullptr;
}

// One gun object: its rig, its model class and the values the stage gun takes from it.
struct GunObjectRow {
  std::string_view object;  // the name under "GUNS/"
  std::string_view rig;     // its rig's key
  game::GunModel* (*addModel)(Object& model);
  bool fullAuto;                      // keeps firing while the button is held
  bool gunAction;                     // a pump or a bolt after every shot
  int zoom;                           // degrees the view narrows in the sight
  float weight;                       // sway weight
  int camGunFov;                      // the gun camera's field of view
  bool suppressed;                    // a can on the muzzle
  bool battleRifle = false;           // the sight shows a scope overlay in place of the gun
  std::string_view narrowingScope{};  // the scope that narrows in the sight, under the model
  bool bullets = false;               // fires flying bullets (the rifles whose tables give a bullet speed)
};

// clang-format off
constexpr GunObjectRow kGunObjects[] = {
    {"gun_m590",        "m590",      AddModel<game::gun_m590>,   false, true,  12, 0.35f, 21, false},
    {"gun_m590_var2",   "m590_var2", AddModel<game::gun_m590>,   false, true,  12, 0.35f, 21, false},
    {"gun_micro",       "micro",     AddModel<game::gun_micro>,  true,  false, 12, 0.22f, 21, false},
    {"gun_micro_var1",  "micro",     AddModel<game::gun_micro>,  true,  false, 14, 0.22f, 21, false},
    {"gun_micro_var2",  "micro",     AddModel<game::gun_micro>,  true,  false, 12, 0.25f, 21, false},
    {"gun_hunter",      "hunter",    AddModel<game::gun_hunter>, false, true,  30, 0.40f, 21, false, false, {}, true},
    {"gun_hunter_var1", "hunter",    AddModel<game::gun_hunter>, false, true,  30, 0.40f, 21, false, false, {}, true},
    {"gun_hunter_var2", "hunter",    AddModel<game::gun_hunter>, false, true,  30, 0.42f, 21, true, false, {}, true},
    {"gun_glock",       "glock",     AddModel<game::gun_glock>,  false, false, 12, 0.25f, 21, false},
    {"gun_glock_var2",  "glock",     AddModel<game::gun_glock>,  false, false, 14, 0.25f, 21, false},
    {"gun_m4",          "m4",        AddModel<game::gun_m4>,     true,  false, 16, 0.32f, 21, false},
    {"gun_m4_var2",     "m4",        AddModel<game::gun_m4>,     true,  false, 20, 0.34f, 21, false, false, "Varaint2/part_components2_var2"},
    {"gun_cx9",         "cx9",       AddModel<game::gun_cx9>,    false, false, 14, 0.30f, 21, false},
    {"gun_cx9_var1",    "cx9",       AddModel<game::gun_cx9>,    false, false, 16, 0.30f, 21, false},
    {"gun_cx9_var2",    "cx9",       AddModel<game::gun_cx9>,    false, false, 16, 0.32f, 21, true},
    {"gun_m14",         "m14",       AddModel<game::gun_m14>,    false, false, 20, 0.38f, 21, false, true, {}, true},
    {"gun_mp5",         "mp5",       AddModel<game::gun_mp5>,    true,  false, 14, 0.28f, 21, false},
    {"gun_colt",        "colt",      AddColt,                    false, false, 12, 0.25f, 21, false},
};
// clang-format on

// Brass thrown out of the ejection port, to the right and up, drawn as small lit meshes.
void AddCasings(Object& port, game::Gun& gun, float radius, float length, engine::Color color) {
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
  casings.mesh = engine::Mesh::Create(engine::meshkit::Cylinder(radius, length, 8));
  casings.meshMaterial = models::Paint("casing", color, 0.8f);
  gun.particleCasing = &casings;
}

void AddCasingSounds(Object& rig, game::Gun& gun) {
  Object& casingSounds = rig.CreateChild("Casing");
  auto& casingSource = casingSounds.AddComponent<engine::AudioSource>();
  casingSource.volume = 0.6f;
  auto& casing = casingSounds.AddComponent<game::Gun_Casing>();
  casing.audioSource = &casingSource;
  casing.casingSoundArray = StageSounds("sfx_usp_casing");
  gun.gunCasing = &casing;
}

// The gloves and sleeves of both hands take the player's glove and clothes skins.
void AddGloveSkins(Object& hands) {
  for (auto [hand, gloves, clothes] :
       {std::array<const char*, 3>{"HandRight", "Gloves", "Clothes"},
        std::array<const char*, 3>{"HandLeft", "Gloves_Left", "Clothes_Left"}}) {
    Object* h = hands.FindChild(hand);
    if (!h) continue;
    auto& skins = h->AddComponent<game::GloveSkins>();
    skins.Gloves = h->FindChild(gloves);
    skins.Clothes = h->FindChild(clothes);
  }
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
  AddCasings(*rig.FindChild("Rig/Holder/usp/EjectionPort"), gun, 0.0045f, 0.019f,
             engine::Color::Hex(0xd9a441));
  AddCasingSounds(rig, gun);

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

  auto& model = rig.FindChild("Rig/Holder/usp")->AddComponent<game::gun_usp>();
  model.materials = models::UspModelLooks(uspLook);
  models::SetLevelColors(model);
  AddGloveSkins(*rig.FindChild("Rig/Hands"));
  root.SetLayerRecursive(kViewModelLayer);
}

void BuildGunObject(Object& root, const GunObjectRow& row) {
  const models::GunRig* rigRow = models::FindGunRig(row.rig);
  const std::string key(row.rig.substr(0, row.rig.find('_')));
  const models::GunBuild* build = models::FindGunBuild(key);
  if (!rigRow || !build) {
    engine::LogError("Gun object {}: no rig or build \"{}\"; add its rows", row.object, row.rig);
    return;
  }
  const game::GunModelMaterials looks = models::MakeGunLooks(build->table, build->palette);
  const models::HandMaterials handLook = models::MakeHandMaterials();
  Object& rig = models::BuildGunRig<game::Gun>(root, *rigRow, *build, looks, handLook);
  rig.SetName(std::string(row.object));
  rig.SetLabel("stageGun");
  rig.AddComponent<engine::AudioSource>();
  auto& gun = rig.AddComponent<game::Gun>();
  game::GunSight& sight = AddGunSight(rig);
  // The hunter looks through its scope and the m14 through its overlay, both hiding the gun and hands.
  Object* holder = rig.FindChild("Rig/Holder");
  Object* hands = rig.FindChild("Rig/Hands");
  if (rigRow->scoped) AddSniperScope(rig, holder, hands);
  if (row.battleRifle) AddBattleRifleScope(sight, rig, holder, hands);

  const std::string model = "Rig/Holder/" + key;
  if (!row.narrowingScope.empty())
    sight.ScopeToScale = rig.FindChild(model + "/" + std::string(row.narrowingScope));
  gun.muzzlePos = rig.FindChild(model + "/Muzzle");
  gun.fx_muzzleFlash = std::string(kMuzzleFlash);
  gun.fx_tracer = std::string(kTracer);
  const bool shells = key == "m590";
  AddCasings(*rig.FindChild(model + "/EjectionPort"), gun, shells ? 0.0095f : 0.005f, shells ? 0.06f : 0.03f,
             shells ? engine::Color::Hex(0x7d3b33) : engine::Color::Hex(0xd9a441));
  AddCasingSounds(rig, gun);

  using sounds::GunSoundName;
  gun.sfx_fire = StageSound(GunSoundName(key, "fire"));
  gun.sfx_fire_supp = StageSound(GunSoundName(key, "fire_supp"));
  gun.sfx_magout = StageSound(GunSoundName(key, "magout"));
  gun.sfx_magin = StageSound(GunSoundName(key, "magin"));
  gun.sfx_slide = StageSound(GunSoundName(key, "slide"));
  gun.sfx_slidelock = StageSound(GunSoundName(key, "slidelock"));
  gun.sfx_pump1 = StageSound(GunSoundName(key, "action1"));
  gun.sfx_pump2 = StageSound(GunSoundName(key, "action2"));
  gun.sfx_draw = StageSound("sfx_handling_pistolDraw");
  gun.sfx_ironon = StageSound("sfx_magout2");
  gun.sfx_ironoff = StageSound("sfx_magin2");
  gun.fullAuto = row.fullAuto;
  gun.gunAction = row.gunAction;
  gun.isSuppressed = row.suppressed;
  gun.camGunFov = row.camGunFov;
  gun.zoom = row.zoom;
  gun.weight = row.weight;
  if (row.bullets) {
    gun.isBulletGO = true;
    gun.bulletPrefab = std::string(kBullet);
  }

  if (game::GunModel* m = row.addModel(*rig.FindChild(model))) {
    m->materials = looks;
    models::SetLevelColors(*m);
  }
  AddGloveSkins(*rig.FindChild("Rig/Hands"));
  root.SetLayerRecursive(kViewModelLayer);
}

}  // namespace

void RegisterGunPrefabs() {
  sounds::RegisterGunSounds();
  models::RegisterSkinLooks();
  engine::Resources::RegisterPrefab(std::string(kUspGun), BuildUspGun);
  for (const GunObjectRow& row : kGunObjects)
    engine::Resources::RegisterPrefab("GUNS/" + std::string(row.object),
                                      [&row](Object& root) { BuildGunObject(root, row); });
}

}  // namespace content::prefabs

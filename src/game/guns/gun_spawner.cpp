/*
 * Turns a gun number and variant level into an object name, spawns that object and keeps its
 * handle for drawing and removal. OnCreate publishes the scene's number, and Instantiate publishes
 * it again because OnStart may have put the arena's number in its place. Spawning does not destroy
 * the previous object, so a swap runs RemoveGun, sets GunNum, then calls SpawnNewGun. GunMain
 * works apart from this: it spawns its display guns by fixed names, and its buttons act on a gun
 * handle it does not fill itself.
 */
#include "game/guns/gun_spawner.h"

#include <array>

#include "engine/base/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "game/core/global_var.h"
#include "game/guns/gun.h"
#include "game/targets/target.h"

namespace game {
namespace {

constexpr std::string_view kGunFolder = "GUNS/";
constexpr float kRespawnDrawDelay = 0.2f;    // a swapped-in gun comes up after this long
constexpr float kDisplayShotRange = 100.0f;  // GunMain's ray
constexpr std::string_view kNoGun = "empty";

// The gun objects by gun number and variant level. Guns 2, 3 and 6 have an object per variant, guns 1, 4
// and 5 one for variant 2 only, guns 0, 7 and 8 one in all.
struct GunObjectRow {
  std::array<std::string_view, 3> byVariant;
};
constexpr std::array<GunObjectRow, 9> kGunObjects = {{
    {{"gun_usp", "gun_usp", "gun_usp"}},
    {{"gun_m590", "gun_m590", "gun_m590_var2"}},
    {{"gun_micro", "gun_micro_var1", "gun_micro_var2"}},
    {{"gun_hunter", "gun_hunter_var1", "gun_hunter_var2"}},
    {{"gun_glock", "gun_glock", "gun_glock_var2"}},
    {{"gun_m4", "gun_m4", "gun_m4_var2"}},
    {{"gun_cx9", "gun_cx9_var1", "gun_cx9_var2"}},
    {{"gun_m14", "gun_m14", "gun_m14"}},
    {{"gun_mp5", "gun_mp5", "gun_mp5"}},
}};

constexpr int kHunter = 3;  // the one gun whose unknown variant keeps the name it has

}  // namespace

// Gun 4 gives "gun_glock" at variant 1 and "gun_glock_var2" at variant 2. An unknown variant such
// as 5 falls back to column 0, except for kHunter, which returns empty like a number outside the
// table; the caller then leaves GunString alone.
std::string_view GunObjectName(int gunNum, int variantLevel) {
  if (gunNum < 0 || gunNum >= static_cast<int>(kGunObjects.size())) return {};
  const bool known = variantLevel >= 0 && variantLevel <= 2;
  if (!known) return gunNum == kHunter ? std::string_view() : kGunObjects[gunNum].byVariant[0];
  return kGunObjects[gunNum].byVariant[variantLevel];
}

// ---- GunSpawner ----

void GunSpawner::OnCreate() { globalVar.gunNum = GunNum; }

void GunSpawner::OnStart() {
  if (globalVar.isArenaMode) GunNum = globalVar.arenaGunNum;
  SpawnGun();
}

bool GunSpawner::Instantiate() {
  const auto* variants = globalVar.partUpgradeLevelsUnsaved.Find(PartUpgradeTypes::VARIANT);
  // The range test comes before the array read; a missing VARIANT row or a number out of range
  // counts as variant 0.
  const int variant = variants && GunNum >= 0 && GunNum < kPerGun30 ? (*variants)[GunNum] : 0;
  if (const std::string_view name = GunObjectName(GunNum, variant); !name.empty()) GunString = name;
  globalVar.gunNum = GunNum;
  const std::string path = std::string(kGunFolder) + GunString;
  // Tested before spawning so that a wrong name is logged with its full path. On failure gun still
  // holds its earlier value, although globalVar.gunNum has already changed.
  if (!engine::Resources::HasPrefab(path)) {
    engine::LogError("GunSpawner: no gun object \"{}\"; register it with the other gun objects", path);
    return false;
  }
  engine::Object* spawned = engine::Spawn(path);
  if (!spawned) return false;
  gun = spawned;
  return true;
}

void GunSpawner::SpawnGun() { Instantiate(); }

void GunSpawner::SpawnNewGun() {
  // The draw is scheduled only after a successful spawn, so a failed swap does not draw whatever
  // gun still refers to.
  if (Instantiate()) Invoke<&GunSpawner::DrawGun>("DrawGun", kRespawnDrawDelay);
}

void GunSpawner::DrawGun() {
  if (!gun) return;
  if (Gun* g = gun->GetComponentInChildren<Gun>()) g->setDraw();
}

void GunSpawner::RemoveGun() {
  if (gun) engine::Destroy(gun);
}

// ---- GunMain ----

void GunMain::OnStart() {
  if (gun1_string != kNoGun) {
    engine::Object* loaded = engine::Spawn(std::string(kGunFolder) + gun1_string, &GetTransform());
    if (!loaded) return;
    gun1 = loaded;
  }
  if (gun2_string != kNoGun) {
    engine::Object* loaded = engine::Spawn(std::string(kGunFolder) + gun2_string);
    if (!loaded) return;
    gun2 = loaded;
    for (engine::Transform* child : loaded->GetTransform().Children()) child->GetObject().SetActive(false);
  }
}

void GunMain::Fire(float accuracy) {
  if (!camWorld) return;
  engine::Random& rng = engine::Engine::Get().Rng();
  const float x = rng.Range(-accuracy, accuracy);
  const float y = rng.Range(-accuracy, accuracy);
  const engine::Transform& eye = camWorld->GetTransform();
  // The jitter shifts the ray's origin and not its direction, so shots stay parallel to the view:
  // an accuracy of 0.05 misses by at most 0.05 per axis at any distance.
  pos = eye.Position() + engine::Vec3(x, y, 0.0f);
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(pos, eye.Forward(), kDisplayShotRange)) {
    if (!hit.collider || !hit.object) continue;
    if (Target* target = hit.object->GetComponent<Target>()) target->TakeDamage(hit.point, hit.normal, 1, 1);
  }
}

void GunMain::btn_Fire() {
  if (gun) gun->checkFire();
}

void GunMain::btn_Iron() {
  // A gun that is busy ignores the button, so the sight and the crosshair cannot change in the
  // middle of another action.
  if (!gun || gun->gunState != "idle") return;
  if (gun->ironSightOn) {
    if (crosshair) crosshair->SetActive(true);
    gun->ironOff();
    gun->ironSightOn = false;
  } else {
    if (crosshair) crosshair->SetActive(false);
    gun->ironOn();
    gun->ironSightOn = true;
  }
}

}  // namespace game

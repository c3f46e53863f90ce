#pragma once
// GunSpawner puts the stage's gun object into the scene ("GUNS/" + its name, chosen by the gun number and
// the gun's variant level); stage scripts and the in-stage menus swap guns through it. GunMain loads one
// or two gun objects for display and gives its scene fire and sight buttons.
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
}

namespace game {

class Gun;

// The gun object's name for a gun number at a variant level, or empty where the gun keeps its name.
std::string_view GunObjectName(int gunNum, int variantLevel);

class GunSpawner : public engine::Component {
 public:
  int GunNum = 0;            // the gun to spawn, 0-9; set by the scene, and by callers before a respawn
  std::string GunString;     // the gun object's name under "GUNS/"; chosen by the spawn
  engine::ObjectHandle gun;  // the spawned gun object

  void OnCreate() override;  // globalVar.gunNum = GunNum, for everything that reads it while loading
  void OnStart() override;   // the arena's gun, then SpawnGun

  // Loads the gun object; the stage controller draws it when the stage begins.
  void SpawnGun();
  // The same, drawn 0.2 s later; callers remove the gun in hand first.
  void SpawnNewGun();
  // setDraw on the spawned gun.
  void DrawGun();
  // Destroys the spawned gun object.
  void RemoveGun();

 private:
  bool Instantiate();  // false when no gun object has the chosen name
};

class GunMain : public engine::Component {
 public:
  engine::Handle<engine::Camera> camWorld;  // Fire aims with it
  engine::ObjectHandle crosshair;           // shown from the hip
  engine::Handle<Gun> gun;                  // the gun the buttons work; set by the scene
  std::string gun1_string = "empty";        // gun object names, or "empty" for none
  std::string gun2_string = "empty";
  engine::ObjectHandle gun1, gun2;  // the loaded objects
  engine::Vec3 pos{0.0f};           // origin of the last Fire ray

  void OnStart() override;  // loads gun1 under this object and gun2 with its children switched off

  // One unsorted ray of 100 units from a jittered origin: every target on it takes a hit of 1.
  void Fire(float accuracy);
  void btn_Fire();  // the gun's checkFire
  void btn_Iron();  // toggles the gun's sight when it is idle
};

}  // namespace game

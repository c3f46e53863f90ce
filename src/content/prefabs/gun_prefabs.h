#pragma once
// The stage guns as the spawner loads them ("GUNS/" + the gun object's name): the usp in gloved hands with
// its animation set bound to the stage gun, its sounds, muzzle, casings, flash and tracer. The gun object
// stands at world zero on the gun camera's layer; the gun camera frames it from its hip place.
#include <string_view>

namespace content::prefabs {

inline constexpr std::string_view kUspGun = "GUNS/gun_usp";

// Registers every gun object.
void RegisterGunPrefabs();

}  // namespace content::prefabs

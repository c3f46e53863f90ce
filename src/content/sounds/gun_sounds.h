#pragma once
// The guns' own sounds, registered under "SFX/": for each gun its shot and suppressed shot, and the
// handling of its action and magazine (a slide, a charging handle, a pump, a bolt, shells going in). Each
// shot is built in layers, a transient crack, the body of the blast and the tail the range sends back, with
// the gun's own pitch and weight, so no two guns sound alike.
#include <string>
#include <string_view>

namespace content::sounds {

// Registers every gun sound; each is rendered on its first load.
void RegisterGunSounds();

// The clip name of one of a gun's sounds: GunSoundName("m590", "fire") is "sfx_m590_fire".
std::string GunSoundName(std::string_view gun, std::string_view what);

}  // namespace content::sounds

#pragma once
// The skin materials under "Skins/": for every prefix that a gun model's skins, the gloves or the sleeves
// name, one material per skin number. Number 0 is the factory look; the others are each a finish of their
// own (desert tan, olive, navy, crimson, arctic white...), so every skin reads differently on every gun.
namespace content::models {

// Registers every skin material; each is made on its first load.
void RegisterSkinLooks();

}  // namespace content::models

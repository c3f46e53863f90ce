#pragma once
// The sight parts of a stage gun object: the GunSight over the rig's named camera places ("HipPosition",
// "SightPosition0".."SightPosition3" under the gun object), and for scoped guns the sniper's scope view or
// the battle rifle's overlay.
//
//   game::GunSight& sight = AddGunSight(gunObject);
//   AddSniperScope(gunObject, holder, hands);
namespace engine {
class Object;
}  // namespace engine

namespace game {
class GunSight;
class Sniper;
}  // namespace game

namespace content::prefabs {

// Adds the GunSight to the gun object, with its hip and sight places taken from the rig's named points.
game::GunSight& AddGunSight(engine::Object& gunObject);

// Adds the sniper scope: its overlay under the gun object and the model parts it hides.
game::Sniper& AddSniperScope(engine::Object& gunObject, engine::Object* holder, engine::Object* hands);

// Makes the sight a battle rifle's: its overlay with the two reticles, and the model parts it hides.
void AddBattleRifleScope(game::GunSight& sight, engine::Object& gunObject, engine::Object* holder,
                         engine::Object* hands);

}  // namespace content::prefabs

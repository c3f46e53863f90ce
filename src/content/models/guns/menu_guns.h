#pragma once
// Guns as the menus show them: the model of a gun with its model class marked as a menu model, dressed
// from the working levels when it is first switched on, and beside it the display of its rounds that the
// class dresses by the BULLET level (a row of cartridges, BulletChange; for the m590 one shell and its
// pellets). The colt's model has a class that dresses nothing, and no display.
//
//   MenuGun g = BuildMenuGun(mount, "m4");
//   upgradeScreen.gunModels[5] = g.model;
#include <string_view>

namespace engine {
class Object;
}
namespace game {
class BulletChange;
class GunModel;
}  // namespace game

namespace content::models {

struct MenuGun {
  engine::Object* gun = nullptr;      // the model's root, bore along +z
  game::GunModel* model = nullptr;    // its class; null for the colt
  engine::Object* display = nullptr;  // the rounds beside it, standing on the parent's floor; null without
  game::BulletChange* bullets = nullptr;  // the cartridge row's dressing; null for the m590 and the colt
};

// Builds gun `gunKey` under `parent` with its display; a key without a model is a logged error and an empty
// result. `floorY` is the height of what the display stands on, in the parent's space.
MenuGun BuildMenuGun(engine::Object& parent, std::string_view gunKey, float floorY);

}  // namespace content::models

#pragma once
// The armoury behind the menu: a warm-lit room with the seven carousel guns on display plinths along its
// back wall, each with its keycard rack, and the empty objects the menu camera's poses are read from.
// The eye stands at the origin at standing height, looking along +z at the middle plinth.
#include <array>
#include <vector>

#include "engine/base/math.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace game {
class GunModel;
}

namespace content::models {

inline constexpr int kArmouryStands = 7;

// One plinth of the armoury.
struct ArmouryStand {
  engine::Object* root = nullptr;             // the plinth
  engine::Object* gun = nullptr;              // the gun model on it
  game::GunModel* model = nullptr;            // its model class, a menu model the menus re-dress
  engine::Object* lookAt = nullptr;           // the middle of the gun: where the camera looks
  std::array<engine::Object*, 3> keycards{};  // levels 1 to 3: basic, advanced, all access
};

// The camera's poses, by carousel gun unless said.
struct ArmouryPoses {
  using PerGun = std::array<engine::Object*, kArmouryStands>;
  PerGun main1{}, main2{};  // the main menu's glide and drift
  PerGun enter{};           // the stage map
  PerGun customize{}, upgrade{}, skin{};
  PerGun skinsList{}, skinsGrid{};  // the skins screen: its list of kinds, and a kind's grid of skins
  PerGun store1{}, store2{};     // the variant store's view and its drift, the gun high over the store's card
  std::array<PerGun, 5> part{};  // the upgrade screen's close views of each part: bullet to components
  PerGun photo{};                // photo mode's starting spots
  std::array<PerGun, 4> juice{};                  // the stage-start flourish's four close views
  std::vector<engine::Object*> splash1, splash2;  // wide views of the room, paired
  engine::Object *endurance1 = nullptr, *endurance2 = nullptr;
  engine::Object *challenge1 = nullptr, *challenge2 = nullptr;
  engine::Object *arena1 = nullptr, *arena2 = nullptr;
};

struct Armoury {
  engine::Object& room;
  engine::Object& guns;  // every plinth hangs under it
  std::array<ArmouryStand, kArmouryStands> stands;
  ArmouryPoses poses;
};

// Builds the room, its lights and the plinths under new objects of `scene`; the keycards shown follow
// the keycard levels of the game state.
Armoury BuildArmoury(engine::Scene& scene);

// Where the gun on plinth `gun` sits, in the world.
engine::Vec3 ArmouryGunCentre(int gun);

}  // namespace content::models

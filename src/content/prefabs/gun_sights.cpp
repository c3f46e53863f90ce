#include "content/prefabs/gun_sights.h"

#include <string>

#include "content/screens/scope_overlay.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "game/guns/gun_sight.h"

namespace content::prefabs {
namespace {

// The gun camera stands a little higher and further back than the hands' hip place, so the gun sits low
// in the corner and leaves the middle of the screen to the aim (the stage kit frames it the same way).
constexpr engine::Vec3 kHipViewStepBack{-0.02f, 0.035f, -0.16f};

}  // namespace

game::GunSight& AddGunSight(engine::Object& gunObject) {
  auto& sight = gunObject.AddComponent<game::GunSight>();
  if (engine::Object* hip = gunObject.FindChild("HipPosition")) {
    engine::Object& view = gunObject.CreateChild("HipView");
    view.GetTransform().SetLocalPosition(hip->GetTransform().LocalPosition() + kHipViewStepBack);
    view.GetTransform().SetLocalRotation(hip->GetTransform().LocalRotation());
    sight.hipPosition = &view;
  } else {
    engine::LogError("AddGunSight: {} has no \"HipPosition\"; give its rig the gun camera's hip place",
                     gunObject.Name());
  }
  for (int s = 0; s < game::GunSight::kMaxSights; ++s)
    if (engine::Object* place = gunObject.FindChild("SightPosition" + std::to_string(s)))
      sight.sightPositions[s] = place;
  return sight;
}

game::Sniper& AddSniperScope(engine::Object& gunObject, engine::Object* holder, engine::Object* hands) {
  auto& sniper = gunObject.AddComponent<game::Sniper>();
  sniper.scopeView = &screens::BuildSniperScopeView(gunObject);
  sniper.Holder = holder;
  sniper.Hands = hands;
  return sniper;
}

void AddBattleRifleScope(game::GunSight& sight, engine::Object& gunObject, engine::Object* holder,
                         engine::Object* hands) {
  const screens::BattleRifleScope scope = screens::BuildBattleRifleScope(gunObject);
  sight.isBattleRifle = true;
  sight.GunScope = &scope.root;
  sight.reticle_var0 = &scope.reticle0;
  sight.reticle_var1 = &scope.reticle1;
  sight.Holder = holder;
  sight.Hands = hands;
}

}  // namespace content::prefabs

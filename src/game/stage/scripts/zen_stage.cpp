/*
 * Keeps the engine-wide gravity before zeroing it, and puts it back only if OnStart has replaced
 * it.
 */
#include "game/stage/scripts/zen_stage.h"

#include "engine/physics/physics.h"

namespace game {

void stage_zen::OnStart() {
  previousGravity = engine::Physics::Gravity();
  changed = true;
  engine::Physics::SetGravity(engine::Vec3(0.0f));
}

void stage_zen::OnDestroy() {
  if (changed) engine::Physics::SetGravity(previousGravity);
}

}  // namespace game

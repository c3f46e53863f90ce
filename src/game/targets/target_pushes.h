#pragma once
// The small physical steps that the range's physical kinds share: the aiming direction that shots push
// along, a push at a point scaled for slow motion, the upright angle of the knock-down windows, and a
// mark left in the scene root.
#include <string>

#include "engine/base/math.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "game/core/global_var.h"

namespace game {

// The forward axis of the aim object labelled "camTarget"; world forward when it is missing.
inline engine::Vec3 AimForward(const engine::ObjectHandle& camTarget) {
  return camTarget ? camTarget->GetTransform().Forward() : engine::kForward;
}

// Adds `force` times the force multiplier to `body` at a world point; a missing body is skipped.
inline void PushAt(const engine::Handle<engine::Rigidbody>& body, engine::Vec3 force, engine::Vec3 point) {
  if (body) body->AddForceAtPosition(force * globalVar.fixedDeltaTimeForceMultiplier, point);
}

// An upright kind stands while the x angle of its rotation, 0 to 360 degrees, lies in low..high.
struct UprightWindow {
  float low;
  float high;
  bool Holds(float xDegrees) const { return xDegrees >= low && xDegrees <= high; }
};
inline constexpr UprightWindow kStandardUpright{210.0f, 330.0f};

// A copy of `prefab` at `pos` looking along `direction`, in the scene root; an empty name leaves none.
inline void SpawnMark(const std::string& prefab, engine::Vec3 pos, engine::Vec3 direction) {
  if (!prefab.empty()) engine::Spawn(prefab, pos, engine::LookRotation(direction));
}

}  // namespace game

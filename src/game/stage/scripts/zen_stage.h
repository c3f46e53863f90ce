#pragma once
// The floating stage: physics gravity is off while its scene runs, and back as it was when it ends.
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace game {

class stage_zen final : public engine::Component {
 public:
  void OnStart() override;    // gravity off, the old value kept
  void OnDestroy() override;  // the scene ends: the old gravity again

 private:
  engine::Vec3 previousGravity{0.0f, -9.81f, 0.0f};
  bool changed = false;
};

}  // namespace game

#pragma once
// The engine's physics module: owns the simulated world and steps it once in every fixed step.
//
// In each step it takes in the transforms that game code moved, steps the world by exactly the fixed step,
// writes the moved bodies back to their transforms, breaks overloaded joints and then calls the contact
// and trigger hooks. The first collider, body or query of a run adds it to the engine when it is missing.
#include <memory>

#include "engine/scene/engine.h"

namespace engine {

namespace physics_detail {
class World;
}

class PhysicsSubsystem : public Subsystem {
 public:
  PhysicsSubsystem();
  ~PhysicsSubsystem() override;

  // The running engine's physics, added on first use.
  static PhysicsSubsystem& Get();

  void OnPhysicsStep(float dt) override;

  physics_detail::World& World() { return *world_; }

 private:
  std::unique_ptr<physics_detail::World> world_;
};

}  // namespace engine

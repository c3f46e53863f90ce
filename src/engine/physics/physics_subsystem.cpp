// The physics module in the engine's frame.
#include "engine/physics/physics_subsystem.h"

#include "engine/physics/world.h"

namespace engine {

PhysicsSubsystem::PhysicsSubsystem() : world_(std::make_unique<physics_detail::World>()) {}

// Defined here, where World is a complete type: the header only declares it by name, and the
// unique_ptr needs the whole class to delete it.
PhysicsSubsystem::~PhysicsSubsystem() = default;

PhysicsSubsystem& PhysicsSubsystem::Get() {
  Engine& engine = Engine::Get();
  if (auto* s = engine.GetSubsystem<PhysicsSubsystem>()) return *s;
  return engine.AddSubsystem<PhysicsSubsystem>();
}

void PhysicsSubsystem::OnPhysicsStep(float dt) { world_->Step(dt); }

}  // namespace engine

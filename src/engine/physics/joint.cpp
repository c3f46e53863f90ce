// The joint components; their simulation lives in the physics world.
#include "engine/physics/joint.h"

#include "engine/physics/physics_subsystem.h"
#include "engine/physics/world.h"

namespace engine {

Joint::~Joint() {
  if (state_.p) state_.p->world->RemoveJoint(*state_.p);
}

void Joint::OnEnable() { state_.p = &PhysicsSubsystem::Get().World().AddJoint(*this); }

void Joint::OnDisable() {
  if (!state_.p) return;
  // The pointer is cleared before the removal, so Angle, Velocity and CurrentDistance read 0 from
  // here on, and the destructor, which tests the same pointer, does not remove the joint a second
  // time.
  physics_detail::JointState* s = state_.p;
  state_.p = nullptr;
  s->world->RemoveJoint(*s);
}

float HingeJoint::Angle() const { return state_.p ? state_.p->HingeAngle() : 0.0f; }

float HingeJoint::Velocity() const { return state_.p ? state_.p->HingeVelocity() : 0.0f; }

float SpringJoint::CurrentDistance() const { return state_.p ? state_.p->springDistance : 0.0f; }

}  // namespace engine

// The Rigidbody component: fields are read lazily, so a body can be pushed in the callback that made it.
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/physics/physics_subsystem.h"
#include "engine/physics/world.h"
#include "engine/scene/object.h"

namespace engine {

using physics_detail::Body;
using physics_detail::FromBt;
using physics_detail::ToBt;

// A component destroyed while still simulated takes its body out here, so that the world is not
// left with a Body that refers to it. After OnDisable the pointer is already null, because
// RemoveBody clears it.
Rigidbody::~Rigidbody() {
  if (body_.p) body_.p->world->RemoveBody(*body_.p);
}

void Rigidbody::OnEnable() { PhysicsSubsystem::Get().World().AddBody(*this); }

void Rigidbody::OnDisable() {
  if (body_.p) body_.p->world->RemoveBody(*body_.p);
}

// Velocities, pushes and moves come through here first, so a field or transform changed just
// before the call already counts. Callers treat null as zero motion or as nothing to do.
Body* Rigidbody::Sync() const {
  if (body_.p) body_.p->Sync();
  return body_.p;
}

Vec3 Rigidbody::Velocity() const {
  const Body* b = Sync();
  return b ? FromBt(b->body->getLinearVelocity()) : Vec3(0.0f);
}

void Rigidbody::SetVelocity(Vec3 velocity) {
  Body* b = Sync();
  if (!b || b->Kinematic()) return;
  // Bullet does not apply the factor to a velocity that is set directly, so it is multiplied in
  // here: with factor (1, 0, 1), a velocity of (3, 4, 5) becomes (3, 0, 5).
  b->body->setLinearVelocity(ToBt(velocity) * b->body->getLinearFactor());
  b->body->activate(true);
}

Vec3 Rigidbody::AngularVelocity() const {
  const Body* b = Sync();
  return b ? FromBt(b->body->getAngularVelocity()) : Vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(Vec3 radiansPerSecond) {
  Body* b = Sync();
  if (!b || b->Kinematic()) return;
  b->body->setAngularVelocity(ToBt(radiansPerSecond) * b->body->getAngularFactor());
  b->body->activate(true);
}

Vec3 Rigidbody::CenterOfMass() const {
  const Body* b = Sync();
  // Without a simulated body there is no computed volume centre, so the answer is the custom one
  // or the origin.
  return b ? b->com : (hasCustomCenterOfMass_ ? customCenterOfMass_ : Vec3(0.0f));
}

void Rigidbody::SetCenterOfMass(Vec3 local) {
  customCenterOfMass_ = local;
  hasCustomCenterOfMass_ = true;
  // Nothing is rebuilt in this call; the body is only marked.
  if (body_.p) body_.p->shapeDirty = true;
}

void Rigidbody::ResetCenterOfMass() {
  hasCustomCenterOfMass_ = false;
  if (body_.p) body_.p->shapeDirty = true;
}

// Bullet divides by the body's mass and applies forces in the next step but impulses at once. For
// a mass of 2, a push of 10 and a step of 0.02 s, the speed gained is 0.1 with Force, 0.2 with
// Acceleration, 5 with Impulse and 10 with VelocityChange.
void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  Body* b = Sync();
  if (!b || b->Kinematic()) return;
  const btVector3 f = ToBt(force);
  // A mass of 0 would cancel the modes that multiply by it, and a negative one would reverse them.
  const float m = std::max(mass, 1e-4f);
  switch (mode) {
    case ForceMode::Force:
      b->body->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      b->body->applyCentralForce(f * m);
      break;
    case ForceMode::Impulse:
      b->body->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      b->body->applyCentralImpulse(f * m);
      break;
  }
  b->body->activate(true);
}

void Rigidbody::AddRelativeForce(Vec3 force, ForceMode mode) {
  AddForce(GetTransform().TransformDirection(force), mode);
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
  Body* b = Sync();
  if (!b || b->Kinematic()) return;
  const btVector3 f = ToBt(force);
  // Bullet wants the arm from the centre of mass in world axes, not the point itself: centre (0,
  // 1, 0) and point (0, 3, 0) give (0, 2, 0).
  const btVector3 r = ToBt(worldPoint) - b->body->getCenterOfMassPosition();
  const float m = std::max(mass, 1e-4f);
  switch (mode) {
    case ForceMode::Force:
      b->body->applyForce(f, r);
      break;
    case ForceMode::Acceleration:
      b->body->applyForce(f * m, r);
      break;
    case ForceMode::Impulse:
      b->body->applyImpulse(f, r);
      break;
    case ForceMode::VelocityChange:
      b->body->applyImpulse(f * m, r);
      break;
  }
  b->body->activate(true);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
  Body* b = Sync();
  if (!b || b->Kinematic()) return;
  const btVector3 t = ToBt(torque);
  // Modes that ignore mass scale by the inertia, taken in the body's own axes.
  const auto timesInertia = [&](const btVector3& v) {
    const btMatrix3x3& basis = b->body->getWorldTransform().getBasis();
    const btVector3 inv = b->body->getInvInertiaDiagLocal();
    btVector3 local = basis.transpose() * v;
    // Bullet multiplies by the inverse inertia later, which undoes this division: 3 with an
    // inverse of 0.5 becomes 6, then 3 again. An axis with inverse 0 cannot turn, and dividing by
    // it would give infinity.
    for (int i = 0; i < 3; ++i) local[i] = inv[i] > 0.0f ? local[i] / inv[i] : 0.0f;
    return basis * local;
  };
  switch (mode) {
    case ForceMode::Force:
      b->body->applyTorque(t);
      break;
    case ForceMode::Acceleration:
      b->body->applyTorque(timesInertia(t));
      break;
    case ForceMode::Impulse:
      b->body->applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      b->body->applyTorqueImpulse(timesInertia(t));
      break;
  }
  b->body->activate(true);
}

void Rigidbody::AddRelativeTorque(Vec3 torque, ForceMode mode) {
  AddTorque(GetTransform().TransformDirection(torque), mode);
}

void Rigidbody::AddExplosionForce(float force, Vec3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  Body* b = Sync();
  if (!b || b->Kinematic()) return;
  const Vec3 centre = FromBt(b->body->getCenterOfMassPosition());
  const float distance = glm::length(centre - position);
  if (radius > 0.0f && distance >= radius) return;
  // Fading uses the real distance, not the lowered blast point used for the direction: force 100
  // and radius 10 at distance 4 push with 60.
  const float fade = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
  const Vec3 away = centre - (position - kUp * upwardsModifier);
  // A body centred on the blast point has no direction to normalise, so it goes straight up.
  const Vec3 dir = glm::length(away) > 1e-6f ? glm::normalize(away) : kUp;
  AddForce(dir * (force * fade), mode);
}

void Rigidbody::MovePosition(Vec3 position) {
  // Only notes the target, which World::Step carries out through ApplyMoves; a second call before
  // then replaces it.
  if (Body* b = Sync()) b->movePosition = position;
}

void Rigidbody::MoveRotation(Quat rotation) {
  if (Body* b = Sync()) b->moveRotation = glm::normalize(rotation);
}

bool Rigidbody::IsSleeping() const {
  const Body* b = Sync();
  return b && !b->body->isActive();
}

void Rigidbody::Sleep() {
  Body* b = Sync();
  if (!b || b->Kinematic()) return;
  // Clearing the motion first keeps a later wake-up from resuming the old speed.
  b->body->setLinearVelocity(btVector3(0, 0, 0));
  b->body->setAngularVelocity(btVector3(0, 0, 0));
  b->body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (Body* b = Sync()) b->body->activate(true);
}

}  // namespace engine

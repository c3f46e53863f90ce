// Joints as library constraints, and the spring joint's own forces.
#include "engine/physics/joint_state.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/physics/world.h"
#include "engine/scene/object.h"

namespace engine::physics_detail {
namespace {

// The library treats a range whose low end lies above its high end as free.
constexpr float kFreeLow = 1.0f;
constexpr float kFreeHigh = -1.0f;
// The cone of the middle angular axis must stay short of a right angle.
constexpr float kMaxMiddleAxisDegrees = 89.0f;
// Axis numbers as setLimit and the spring and motor setters count them: 0 to 2 are linear, 3 to 5
// angular. getAngle counts the angular axes from 0 instead, so HingeAngle passes 0.
constexpr int kAngularX = 3, kAngularY = 4, kAngularZ = 5;

float Rad(float degrees) { return glm::radians(degrees); }

// A rotation whose x axis is `x` and whose y axis is as near to `y` as it can be.
Quat FrameRotation(Vec3 x, Vec3 y) {
  // An axis of almost no length cannot be normalised, so it falls back to kRight.
  x = glm::length(x) > 1e-6f ? glm::normalize(x) : kRight;
  Vec3 yy = y - x * glm::dot(x, y);
  // Here `y` was zero or parallel to `x`. The substitute is kUp less its part along x, unless x is
  // within about 26 degrees of vertical, where kUp would leave too little; x = (0, 1, 0) ends up
  // with kForward.
  if (glm::length(yy) < 1e-4f) yy = std::abs(x.y) < 0.9f ? kUp - x * x.y : kForward - x * x.z;
  yy = glm::normalize(yy);
  return glm::quat_cast(Mat3(x, yy, glm::cross(x, yy)));
}

void SetLinear(btGeneric6DofSpring2Constraint& c, int axis, JointMotion m, float limit) {
  if (m == JointMotion::Locked) c.setLimit(axis, 0.0f, 0.0f);
  if (m == JointMotion::Limited) c.setLimit(axis, -limit, limit);
  if (m == JointMotion::Free) c.setLimit(axis, kFreeLow, kFreeHigh);
}

void SetAngular(btGeneric6DofSpring2Constraint& c, int axis, JointMotion m, float lowDeg, float highDeg) {
  if (m == JointMotion::Locked) c.setLimit(axis, 0.0f, 0.0f);
  // The two ends may come in either order. Passed on unsorted, 30 and -30 would be a reversed
  // range, which the library takes as free.
  if (m == JointMotion::Limited)
    c.setLimit(axis, Rad(std::min(lowDeg, highDeg)), Rad(std::max(lowDeg, highDeg)));
  if (m == JointMotion::Free) c.setLimit(axis, kFreeLow, kFreeHigh);
}

}  // namespace

JointState::~JointState() { Teardown(); }

// `self` is what Built() tests, so every failing path leaves it null and a later call can try
// again. The missing body is logged once per state, not on every attempt.
bool JointState::Build() {
  Rigidbody* own = joint->GetComponent<Rigidbody>();
  self = own ? own->Sync() : nullptr;
  if (!self) {
    if (!reportedMissingBody)
      LogError("{} on '{}' needs a live Rigidbody on the same object; add one", joint->Type().name,
               joint->GetObject().Name());
    reportedMissingBody = true;
    return false;
  }
  other = nullptr;
  // The id is tested apart from the pointer: no id means the world, while an id whose body cannot
  // be had fails the build instead of pinning the joint to the world.
  if (joint->connectedBody.Id()) {
    Rigidbody* connected = joint->connectedBody.Get();
    other = connected ? connected->Sync() : nullptr;
    if (!other || other == self) {
      self = nullptr;
      other = nullptr;
      return false;
    }
  }
  // Teardown leaves this flag set, so a rebuild keeps the frames taken first and pulls the bodies
  // back to that relative pose rather than accepting the present one.
  if (!framesTaken) TakeFrames();
  builtConnection = joint->connectedBody.Id();
  MakeConstraint();
  return true;
}

void JointState::TakeFrames() {
  const Transform& t = joint->GetTransform();
  Quat rotation = IdentityQuat();
  if (joint->kind_ == Joint::Kind::Hinge) {
    rotation = FrameRotation(static_cast<HingeJoint*>(joint)->axis, kUp);
  } else if (joint->kind_ == Joint::Kind::Configurable) {
    auto* c = static_cast<ConfigurableJoint*>(joint);
    rotation = FrameRotation(c->axis, c->secondaryAxis);
  }
  // Poses carry no scale, so it goes into the anchor here: anchor (0, 1, 0) on an object scaled by
  // 2 is stored as (0, 2, 0).
  frameSelf = {joint->anchor * t.LossyScale(), rotation};
  const Pose world = self->ObjectPose() * frameSelf;
  // Both frames describe the same place in the world at this moment, so the joint starts without
  // error and a hinge starts at angle zero. With no connected body the frame stays in world space.
  frameOther = other ? other->ObjectPose().Inverse() * world : world;
  framesTaken = true;
}

btRigidBody& JointState::OtherBody() const {
  // The library's shared fixed body has no mass and sits at the origin, so a world-space
  // frameOther serves as its local frame unchanged.
  return other ? *other->body : btTypedConstraint::getFixedBody();
}

btTransform JointState::FrameInBody(const Body* b, const Pose& objectFrame) const {
  if (!b) return objectFrame.ToBt();
  // The library measures a body's frames from its centre of mass, not from the object's origin.
  // With com (0, 1, 0), an anchor at (0, 3, 0) becomes (0, 2, 0).
  return (Pose{-b->com, IdentityQuat()} * objectFrame).ToBt();
}

void JointState::MakeConstraint() {
  const bool collide = joint->enableCollision;
  if (joint->kind_ == Joint::Kind::Spring) {
    // A spring joint has no constraint; PushSpring supplies its forces. The collision exemption
    // that addConstraint would otherwise arrange is therefore set by hand, and Teardown lifts it.
    if (other && !collide) {
      self->body->setIgnoreCollisionCheck(other->body.get(), true);
      other->body->setIgnoreCollisionCheck(self->body.get(), true);
    }
    return;
  }
  // This body is the library's first, so that its angles read as this body relative to the connected one.
  const btTransform inOther = FrameInBody(other, frameOther);
  const btTransform inSelf = FrameInBody(self, frameSelf);
  if (joint->kind_ == Joint::Kind::Fixed) {
    constraint = std::make_unique<btFixedConstraint>(*self->body, OtherBody(), inSelf, inOther);
  } else {
    auto c = std::make_unique<btGeneric6DofSpring2Constraint>(*self->body, OtherBody(), inSelf, inOther);
    if (joint->kind_ == Joint::Kind::Hinge) ApplyHinge(*c);
    if (joint->kind_ == Joint::Kind::Configurable) ApplyConfigurable(*c);
    constraint = std::move(c);
  }
  feedback = btJointFeedback();
  // The constraint keeps this address and the solver writes through it, so the state must stay
  // where it is in memory while the constraint exists.
  constraint->setJointFeedback(&feedback);
  world->Dynamics().addConstraint(constraint.get(), !collide);
}

void JointState::Teardown() {
  if (constraint) {
    // The world holds a bare pointer to the constraint, so it has to be taken out before it is
    // freed.
    world->Dynamics().removeConstraint(constraint.get());
    constraint.reset();
  }
  // This needs both Body objects still alive, so a joint must be torn down before either body
  // goes. Clearing the pointers afterwards makes a second call do nothing.
  if (joint->kind_ == Joint::Kind::Spring && self && other) {
    self->body->setIgnoreCollisionCheck(other->body.get(), false);
    other->body->setIgnoreCollisionCheck(self->body.get(), false);
  }
  self = nullptr;
  other = nullptr;
}

// Runs when the constraint is made and again before every step, so changed fields take effect
// without a rebuild. Only the turn about x is left open; limits, spring and motor act on that axis
// alone.
void JointState::ApplyHinge(btGeneric6DofSpring2Constraint& c) const {
  const auto& h = *static_cast<const HingeJoint*>(joint);
  for (int axis = 0; axis < 3; ++axis) c.setLimit(axis, 0.0f, 0.0f);
  c.setLimit(kAngularY, 0.0f, 0.0f);
  c.setLimit(kAngularZ, 0.0f, 0.0f);
  if (h.useLimits)
    c.setLimit(kAngularX, Rad(std::min(h.limits.min, h.limits.max)),
               Rad(std::max(h.limits.min, h.limits.max)));
  else
    c.setLimit(kAngularX, kFreeLow, kFreeHigh);
  c.enableSpring(kAngularX, h.useSpring);
  if (h.useSpring) {
    c.setStiffness(kAngularX, std::max(h.spring.spring, 0.0f));
    c.setDamping(kAngularX, std::max(h.spring.damper, 0.0f));
    c.setEquilibriumPoint(kAngularX, Rad(h.spring.targetPosition));
  }
  c.enableMotor(kAngularX, h.useMotor);
  if (h.useMotor) {
    c.setTargetVelocity(kAngularX, Rad(h.motor.targetVelocity));
    c.setMaxMotorForce(kAngularX, std::max(h.motor.force, 0.0f));
  }
}

void JointState::ApplyConfigurable(btGeneric6DofSpring2Constraint& c) const {
  const auto& j = *static_cast<const ConfigurableJoint*>(joint);
  // A negative limit is raised to 0, because -1 would give the range 1 to -1, which means free.
  const float limit = std::max(j.linearLimit, 0.0f);
  SetLinear(c, 0, j.xMotion, limit);
  SetLinear(c, 1, j.yMotion, limit);
  SetLinear(c, 2, j.zMotion, limit);
  SetAngular(c, kAngularX, j.angularXMotion, j.lowAngularXLimit, j.highAngularXLimit);
  // The sign is dropped and the size capped: -30 gives 30 either way, and 90 gives 89.
  const float y = std::min(std::abs(j.angularYLimit), kMaxMiddleAxisDegrees);
  SetAngular(c, kAngularY, j.angularYMotion, -y, y);
  const float z = std::abs(j.angularZLimit);
  SetAngular(c, kAngularZ, j.angularZMotion, -z, z);
}

// Call only while Built(), since the bodies or the constraint are used unchecked. Clearing the
// feedback first keeps an earlier step's load out of Overloaded().
void JointState::BeforeStep() {
  feedback = btJointFeedback();
  switch (joint->kind_) {
    case Joint::Kind::Hinge:
      ApplyHinge(*static_cast<btGeneric6DofSpring2Constraint*>(constraint.get()));
      break;
    case Joint::Kind::Configurable:
      ApplyConfigurable(*static_cast<btGeneric6DofSpring2Constraint*>(constraint.get()));
      break;
    case Joint::Kind::Spring:
      PushSpring();
      break;
    case Joint::Kind::Fixed:
      break;
  }
}

void JointState::PushSpring() {
  const auto& s = *static_cast<const SpringJoint*>(joint);
  const Vec3 pa = (self->SimulatedObjectPose() * frameSelf).position;
  const Vec3 pb = other ? (other->SimulatedObjectPose() * frameOther).position : frameOther.position;
  const Vec3 d = pa - pb;
  const float dist = glm::length(d);
  springDistance = dist;
  springLoad = 0.0f;
  const float lo = std::min(s.minDistance, s.maxDistance), hi = std::max(s.minDistance, s.maxDistance);
  // Positive when too far apart, negative when too near, zero in between. With distances 1 and 3,
  // a length of 5 gives 2 and a length of 0.5 gives -0.5. In the slack range the damper does not
  // act either.
  const float stretch = dist > hi ? dist - hi : (dist < lo ? dist - lo : 0.0f);
  if (stretch == 0.0f) return;
  // Anchors that coincide give no direction, so kUp is used to avoid dividing by zero.
  const Vec3 dir = dist > 1e-6f ? d / dist : kUp;
  // Velocity at a point and applyForce both take an offset from the centre of mass in world axes.
  const btVector3 ra = ToBt(pa) - self->body->getCenterOfMassPosition();
  Vec3 va = FromBt(self->body->getVelocityInLocalPoint(ra));
  Vec3 vb{0.0f};
  btVector3 rb(0, 0, 0);
  if (other) {
    rb = ToBt(pb) - other->body->getCenterOfMassPosition();
    vb = FromBt(other->body->getVelocityInLocalPoint(rb));
  }
  const float along = glm::dot(va - vb, dir);
  // `dir` runs from the other anchor to this one, and `along` is positive while they separate.
  // With spring 10, damper 0.2, stretch 2 and 1 m/s apart, this body is pulled back with 20.2 N.
  const Vec3 force = -dir * (s.spring * stretch + s.damper * along);
  springLoad = glm::length(force);
  if (!self->Kinematic()) {
    self->body->applyForce(ToBt(force), ra);
    // A sleeping body would not move under the force, so it is woken.
    self->body->activate();
  }
  if (other && !other->Kinematic()) {
    other->body->applyForce(ToBt(-force), rb);
    other->body->activate();
  }
}

bool JointState::Overloaded() const {
  // Only breakForce counts for a spring joint. The load includes force that a kinematic body did
  // not receive.
  if (joint->kind_ == Joint::Kind::Spring) return springLoad > joint->breakForce;
  if (!constraint) return false;
  return feedback.m_appliedForceBodyA.length() > joint->breakForce ||
         feedback.m_appliedTorqueBodyA.length() > joint->breakTorque;
}

float JointState::HingeAngle() const {
  auto* c = dynamic_cast<btGeneric6DofSpring2Constraint*>(constraint.get());
  if (!c) return 0.0f;
  // Refreshes the angles from the bodies' present transforms; otherwise getAngle would return
  // those of the last solve.
  c->calculateTransforms();
  return glm::degrees(c->getAngle(0));
}

float JointState::HingeVelocity() const {
  if (!self) return 0.0f;
  // The joint frame's x axis is the hinge axis, here turned into world space. If this body spins
  // about it at 3 rad/s and the other at 1, the result is 2 rad/s, about 115 degrees per second.
  const Vec3 axis = (self->SimulatedObjectPose() * frameSelf).rotation * kRight;
  Vec3 w = FromBt(self->body->getAngularVelocity());
  if (other) w -= FromBt(other->body->getAngularVelocity());
  return glm::degrees(glm::dot(w, axis));
}

}  // namespace engine::physics_detail

#pragma once
// Joints tie a rigid body (the one on the joint's object) to a connected body, or to the world when none is
// given. The connected side's anchor is taken from the pose both bodies have when the joint is first made,
// so a joint holds the bodies as they were placed. Angles are in degrees.
//
//   auto& hinge = plate.AddComponent<HingeJoint>();
//   hinge.axis = kRight;
//   hinge.useSpring = true;
//   hinge.spring = {80.0f, 2.0f, -86.0f};
#include <limits>

#include "engine/base/math.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {

namespace physics_detail {
struct JointState;
class World;
}  // namespace physics_detail

inline constexpr float kUnbreakable = std::numeric_limits<float>::infinity();

class Joint : public Component {
 public:
  ~Joint() override;

  // Null: the world; once its body is destroyed the joint holds nothing. Setting another body (or null)
  // remakes the joint at the next step, holding the bodies as they are then.
  Handle<Rigidbody> connectedBody;
  Vec3 anchor{0.0f};  // in the object's local space
  // Loads above which the joint breaks: it lets go at once and is destroyed at the end of the frame.
  float breakForce = kUnbreakable;   // newtons
  float breakTorque = kUnbreakable;  // newton metres
  bool enableCollision = false;      // whether the two joined bodies collide with each other

  void OnEnable() final;
  void OnDisable() final;

  bool IsBroken() const { return broken_; }

 protected:
  enum class Kind { Fixed, Hinge, Spring, Configurable };
  explicit Joint(Kind kind) : kind_(kind) {}
  physics_detail::Unshared<physics_detail::JointState> state_;  // set while simulated

 private:
  friend struct physics_detail::JointState;
  friend class physics_detail::World;
  Kind kind_;
  bool broken_ = false;
};

// Holds the two bodies in their relative pose.
class FixedJoint : public Joint {
 public:
  FixedJoint() : Joint(Kind::Fixed) {}
};

struct JointSpring {
  float spring = 0.0f;          // torque per radian of error
  float damper = 0.0f;          // torque per radian per second
  float targetPosition = 0.0f;  // degrees
  friend bool operator==(const JointSpring&, const JointSpring&) = default;
};
struct JointMotor {
  float targetVelocity = 0.0f;  // degrees per second
  float force = 0.0f;           // greatest torque
  friend bool operator==(const JointMotor&, const JointMotor&) = default;
};
struct JointLimits {
  float min = 0.0f;  // degrees
  float max = 0.0f;
  friend bool operator==(const JointLimits&, const JointLimits&) = default;
};

// Turns about one axis through the anchor. The angle is that of this body relative to the connected one,
// measured about `axis` in the sense of AngleAxis; it is zero in the pose the joint was made in.
class HingeJoint : public Joint {
 public:
  HingeJoint() : Joint(Kind::Hinge) {}
  Vec3 axis = kRight;  // in the object's local space
  bool useSpring = false;
  JointSpring spring;
  bool useMotor = false;
  JointMotor motor;
  bool useLimits = false;
  JointLimits limits;

  float Angle() const;     // degrees
  float Velocity() const;  // degrees per second
};

// Pulls the anchors together like a spring once they are further apart than `maxDistance` (or nearer than
// `minDistance`); the bodies turn freely.
class SpringJoint : public Joint {
 public:
  SpringJoint() : Joint(Kind::Spring) {}
  float spring = 10.0f;  // newtons per metre
  float damper = 0.2f;   // newtons per metre per second
  float minDistance = 0.0f;
  float maxDistance = 0.0f;

  // Distance between the two anchors, as the joint last measured it.
  float CurrentDistance() const;
};

// Whether a joint axis is held, held within limits, or free.
enum class JointMotion { Locked, Limited, Free };

// Six axes, each locked, limited or free. The joint's axes are `axis` (x) and `secondaryAxis` (y) and their
// cross product (z), in the object's local space.
class ConfigurableJoint : public Joint {
 public:
  ConfigurableJoint() : Joint(Kind::Configurable) {}
  Vec3 axis = kRight;
  Vec3 secondaryAxis = kUp;
  JointMotion xMotion = JointMotion::Free;
  JointMotion yMotion = JointMotion::Free;
  JointMotion zMotion = JointMotion::Free;
  JointMotion angularXMotion = JointMotion::Free;
  JointMotion angularYMotion = JointMotion::Free;
  JointMotion angularZMotion = JointMotion::Free;
  float linearLimit = 0.0f;       // metres either way along each limited linear axis
  float lowAngularXLimit = 0.0f;  // degrees
  float highAngularXLimit = 0.0f;
  float angularYLimit = 0.0f;  // degrees either way, at most 90
  float angularZLimit = 0.0f;
};

}  // namespace engine

#pragma once
// The simulated side of one joint: a library constraint, or the forces of a spring joint. Private to the
// physics module.
#include <btBulletDynamicsCommon.h>

#include <memory>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/joint.h"

namespace engine::physics_detail {

class World;
struct Body;

struct JointState {
  JointState(World& w, Joint& j) : world(&w), joint(&j) {}
  ~JointState();

  // Makes the constraint once both bodies are simulated; false while it cannot be made yet.
  bool Build();
  // Removes the constraint; it is made again when both bodies are back.
  void Teardown();
  bool Built() const { return self != nullptr; }
  // Whether the joint now names another connected body than the one its constraint was made with.
  bool ConnectionChanged() const { return joint->connectedBody.Id() != builtConnection; }
  bool Uses(const Body* b) const { return b && (self == b || other == b); }
  // Copies the joint's fields to the constraint, and pushes a spring joint's bodies, before a step.
  void BeforeStep();
  // Whether the load of the step just taken exceeded the joint's limits.
  bool Overloaded() const;

  float HingeAngle() const;
  float HingeVelocity() const;

  World* world;
  Joint* joint;
  Body* self = nullptr;   // the body on the joint's object
  Body* other = nullptr;  // the connected body, or null for the world
  std::unique_ptr<btTypedConstraint> constraint;
  btJointFeedback feedback;
  bool framesTaken = false;
  SlotId builtConnection;       // the connected body the constraint was made with
  Pose frameSelf;               // the joint frame in the object's unscaled frame
  Pose frameOther;              // in the connected object's unscaled frame, or in world space
  float springLoad = 0.0f;      // force a spring joint applied in the last step
  float springDistance = 0.0f;  // anchor distance a spring joint measured
  bool reportedMissingBody = false;

 private:
  void TakeFrames();
  btRigidBody& OtherBody() const;
  btTransform FrameInBody(const Body* b, const Pose& objectFrame) const;
  void MakeConstraint();
  void ApplyHinge(btGeneric6DofSpring2Constraint& c) const;
  void ApplyConfigurable(btGeneric6DofSpring2Constraint& c) const;
  void PushSpring();
};

}  // namespace engine::physics_detail

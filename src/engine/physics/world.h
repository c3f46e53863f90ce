#pragma once
// The simulated world: the library's dynamics world, the bodies, colliders and joints the components made,
// the collision matrix, and the order of one step. Private to the physics module.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider_state.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/joint_state.h"
#include "engine/physics/physics.h"

namespace engine::physics_detail {

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  btDiscreteDynamicsWorld& Dynamics() { return *dynamics_; }

  // Components join and leave the simulation as they are enabled and disabled.
  Body& AddBody(Rigidbody& rb);
  void RemoveBody(Body& b);
  ColliderState& AddCollider(Collider& c);
  void RemoveCollider(ColliderState& c);
  JointState& AddJoint(Joint& j);
  void RemoveJoint(JointState& j);

  // One step of exactly `dt` seconds, with everything around it.
  void Step(float dt);
  // Takes in moved transforms and changed fields, so that queries see the scene as it stands.
  void SyncIn();
  // Joints on a body stop holding while it is away or rebuilt.
  void TeardownJointsOf(const Body& b);

  // The collision matrix.
  void IgnoreLayers(int a, int b, bool ignore);
  bool LayersIgnored(int a, int b) const;
  bool LayersCollide(uint32_t bitsA, uint32_t bitsB) const;
  // Whether two collision objects of the world may touch at all.
  bool ShouldCollide(const Owner& a, const Owner& b) const;
  // Whether a query may report this collider.
  bool Reportable(const ColliderState& c, uint32_t layerMask, QueryTriggers triggers) const;

  Vec3 Gravity() const { return gravity_; }
  void SetGravity(Vec3 g);

 private:
  void AssignOwner(ColliderState& c);
  void ReassignSubtree(Object& root);
  void SyncStatic(ColliderState& c);
  void BuildJoints();
  void WriteBack();
  void SweepFastTriggers();
  void BreakJoints();

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
  std::unique_ptr<btOverlapFilterCallback> filter_;
  std::vector<std::unique_ptr<Body>> bodies_;  // in order of arrival
  std::vector<std::unique_ptr<ColliderState>> colliders_;
  std::vector<std::unique_ptr<JointState>> joints_;
  ContactTracker contacts_;
  uint32_t collideMask_[kLayerCount];  // bit b of row a: layers a and b collide
  Vec3 gravity_{0.0f, kGravity, 0.0f};
  uint64_t nextSerial_ = 1;
};

}  // namespace engine::physics_detail

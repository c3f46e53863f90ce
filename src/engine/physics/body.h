#pragma once
// The simulated side of one Rigidbody: the library's body and the compound of its colliders. Private to
// the physics module.
//
// The library's body frame sits at the centre of mass: its pose is the object's pose moved by the centre
// of mass, and the compound's children are placed relative to it.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider_state.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_detail {

class World;

// The component fields the body was last set up from.
struct BodySettings {
  float mass = -1.0f;
  float drag = -1.0f;
  float angularDrag = -1.0f;
  bool useGravity = true;
  bool isKinematic = false;
  bool detectCollisions = true;
  uint32_t constraints = 0;
  friend bool operator==(const BodySettings&, const BodySettings&) = default;
};

struct Body {
  Body(World& w, Rigidbody& r, uint64_t serial);
  ~Body();

  // Brings the body up to date with its component, its colliders and its transforms.
  void Sync();
  void Attach(ColliderState& c);
  void Detach(ColliderState& c);
  // The object's pose without scale, from its transform or from the simulation.
  Pose ObjectPose() const;
  Pose SimulatedObjectPose() const;
  // Writes the simulated pose to the transform (dynamic bodies, and kinematic ones with a pending move).
  void WriteBack();
  // A kinematic body whose transform a moving body above it carried along goes with it.
  void FollowCarriedTransform();
  // Takes the current transforms as seen, so that only later moves count as teleports.
  void RefreshStamps();
  // Applies a pending MovePosition or MoveRotation before a step.
  void ApplyMoves();
  bool Kinematic() const { return applied.isKinematic; }
  bool HasSolidShape() const { return solidCount > 0; }
  int Depth() const;

  World* world;
  Rigidbody* rb;
  uint64_t serial;
  Owner owner;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btSphereShape> placeholder;  // the shape of a body without solid colliders
  std::vector<ColliderState*> colliders;       // solid and trigger, in order of arrival
  BodySettings applied;
  Vec3 com{0.0f};  // centre of mass in the object's unscaled frame
  std::optional<Vec3> movePosition;
  std::optional<Quat> moveRotation;
  Vec3 preStepVelocity{0.0f};
  uint32_t layerBits = 0;  // layers of the solid colliders
  int solidCount = 0;
  uint32_t stamp = 0;
  bool shapeDirty = true;
  bool framesMoved = false;  // the centre of mass moved: joints on this body rebuild

 private:
  void ApplySettings(const BodySettings& s);
  void RebuildShape();
  void UpdateMass();
  bool CollidersChanged();
  void Teleport(const Pose& objectPose);
  void Readd();
  void UpdateCcd();
};

}  // namespace engine::physics_detail

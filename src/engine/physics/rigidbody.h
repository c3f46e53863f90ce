#pragma once
// A body moved by the physics world. Its colliders are those on its object and on child objects that have
// no body of their own; together they form one shape that follows the nested transforms.
//
//   auto& rb = object.AddComponent<Rigidbody>();
//   rb.mass = 2.0f;
//   rb.AddForceAtPosition(kForward * 120.0f, hitPoint, ForceMode::Impulse);
#include <cstdint>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

namespace physics_detail {
struct Body;
class World;
struct JointState;
// A pointer into the simulation that a copied component does not share.
template <class T>
struct Unshared {
  T* p = nullptr;
  Unshared() = default;
  Unshared(const Unshared&) {}
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): a copy takes nothing, so neither does a self-copy
  Unshared& operator=(const Unshared&) { return *this; }
};
}  // namespace physics_detail

// How a push changes a body's motion.
enum class ForceMode {
  Force,           // acts for one physics step: change of velocity = force x step / mass
  Acceleration,    // the same, ignoring mass
  Impulse,         // at once: change of velocity = impulse / mass
  VelocityChange,  // at once, ignoring mass
};

// Axes along or about which a body may not move, in world space. Combine with |.
enum RigidbodyConstraints : uint32_t {
  kFreezeNone = 0,
  kFreezePositionX = 1u << 0,
  kFreezePositionY = 1u << 1,
  kFreezePositionZ = 1u << 2,
  kFreezeRotationX = 1u << 3,
  kFreezeRotationY = 1u << 4,
  kFreezeRotationZ = 1u << 5,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  float mass = 1.0f;          // kilograms
  float drag = 0.0f;          // linear slowing per second
  float angularDrag = 0.05f;  // angular slowing per second
  bool useGravity = true;
  bool isKinematic = false;  // moved by its transform (or MovePosition), not by forces; may change any time
  bool detectCollisions = true;        // false: passes through everything and triggers nothing
  uint32_t constraints = kFreezeNone;  // RigidbodyConstraints bits

  void OnEnable() final;
  void OnDisable() final;

  // Motion, in world space. Setting wakes the body.
  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  Vec3 AngularVelocity() const;  // radians per second
  void SetAngularVelocity(Vec3 radiansPerSecond);

  // Centre of mass from the object's origin, in its axes without scale; by default the volume centre of
  // its colliders.
  Vec3 CenterOfMass() const;
  void SetCenterOfMass(Vec3 local);
  void ResetCenterOfMass();

  // Pushes, in world space (Relative: in the object's axes). Kinematic bodies ignore them.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
  // A push at a world point; off the centre of mass it turns the body as well.
  void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  // A push through the centre of mass away from `position`, fading linearly with their distance to
  // nothing at `radius` (radius 0: no fading). For the direction the centre is lowered by
  // `upwardsModifier`, so bodies are thrown upwards as well.
  void AddExplosionForce(float force, Vec3 position, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  // Moves the body to a pose in the next physics step; a kinematic body sweeps there and pushes what it
  // meets.
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

 private:
  friend struct physics_detail::Body;
  friend class physics_detail::World;
  friend struct physics_detail::JointState;
  // Brings the simulated body up to date with this component and its transform; null when not simulated.
  physics_detail::Body* Sync() const;
  physics_detail::Unshared<physics_detail::Body> body_;  // set while simulated
  Vec3 customCenterOfMass_{0.0f};
  bool hasCustomCenterOfMass_ = false;
};

}  // namespace engine

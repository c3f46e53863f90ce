#pragma once
// Shapes that collide and that queries hit. A collider on a rigid body's object or on a child without a
// body of its own is part of that body; any other collider is static and follows its transform when moved.
// Colliders follow the scale of their transforms, and each uses the layer of its own object.
#include <memory>
#include <optional>

#include "engine/base/math.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

namespace engine {

struct MeshData;

namespace physics_detail {
struct ColliderState;
class World;
}  // namespace physics_detail

// Surface properties of a collider. Two touching surfaces use the mean of their values.
struct PhysicsMaterial {
  float friction = 0.6f;    // 0 slides freely, 1 grips
  float bounciness = 0.0f;  // 0 stops dead, 1 bounces back fully
  friend bool operator==(const PhysicsMaterial&, const PhysicsMaterial&) = default;
};

class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger = false;  // reports overlaps through the trigger hooks and stops nothing
  PhysicsMaterial material;

  void OnEnable() final;
  void OnDisable() final;

  // The body this collider belongs to, or null when it is static.
  Rigidbody* AttachedRigidbody() const;
  // A ray against this collider alone, triggers included; nothing when it misses or is switched off.
  std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfiniteDistance) const;

 protected:
  // The shape family; each kind lists its own settings.
  enum class Kind { Box, Sphere, Capsule, Mesh };
  explicit Collider(Kind kind) : kind_(kind) {}

 private:
  friend struct physics_detail::ColliderState;
  friend class physics_detail::World;
  Kind kind_ = Kind::Box;
  physics_detail::Unshared<physics_detail::ColliderState> state_;  // set while simulated
};

class BoxCollider : public Collider {
 public:
  BoxCollider() : Collider(Kind::Box) {}
  Vec3 center{0.0f};  // in the object's local space
  Vec3 size{1.0f};
};

class SphereCollider : public Collider {
 public:
  SphereCollider() : Collider(Kind::Sphere) {}
  Vec3 center{0.0f};
  float radius = 0.5f;
};

class CapsuleCollider : public Collider {
 public:
  CapsuleCollider() : Collider(Kind::Capsule) {}
  Vec3 center{0.0f};
  float radius = 0.5f;
  float height = 2.0f;  // end to end, caps included
  int direction = 1;    // the long axis: 0 x, 1 y, 2 z
};

// A collider shaped like a mesh. A convex one is its hull and may move; a concave one is the exact triangle
// surface and is static only (on a moving body it is replaced by its hull, with a warning).
class MeshCollider : public Collider {
 public:
  MeshCollider() : Collider(Kind::Mesh) {}
  std::shared_ptr<const MeshData> mesh;
  bool convex = false;
};

}  // namespace engine

#pragma once
// The simulated side of one collider: its shape, and its own collision object when it has one (static
// colliders and triggers). Private to the physics module.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"

namespace engine {
class Object;
}

namespace engine::physics_detail {

class World;
struct Body;
struct ColliderState;

// What the user pointer of every collision object of the world names.
struct Owner {
  Body* body = nullptr;               // the body it belongs to, or null
  ColliderState* collider = nullptr;  // null for a body's own compound object
};

// Tags the shapes this module made, so that global callbacks leave other shapes alone.
inline constexpr int kShapeTag = 0x706f6c76;

// Everything a collider's shape is built from; a change rebuilds it.
struct ShapeKey {
  int kind = 0;
  Vec3 center{0.0f};
  Vec3 size{0.0f};  // box size, or (radius, height, direction) of a sphere or capsule
  const void* mesh = nullptr;
  bool convex = false;
  bool trigger = false;
  Vec3 scale{1.0f};
  friend bool operator==(const ShapeKey&, const ShapeKey&) = default;
};

struct ColliderState {
  ColliderState(World& w, Collider& c, uint64_t serial);
  ~ColliderState();

  // The key of the collider's current fields and scale.
  ShapeKey CurrentKey() const;
  // Builds the shape for `key`; a body takes hulls only. False when there is nothing to build.
  // `quietIfUnset`: a mesh collider whose mesh is not given yet waits without an error (it is being set
  // up, as after AddComponent on a live object); it is reported at the next step if it is still unset.
  bool BuildShape(const ShapeKey& key, bool forBody, bool quietIfUnset = false);
  // Pose of the shape in world space, read from the transform.
  Pose WorldPose() const;
  // Volume and centre in the object's local space (scaled), for a body's mass.
  float Volume() const;
  Object& GetObject() const { return collider->GetObject(); }
  int Layer() const;
  bool IsTrigger() const { return key.trigger; }
  // Whether it needs an object of its own rather than a place in a body's compound.
  bool NeedsOwnObject() const { return !body || key.trigger; }

  // Makes, poses or drops the own collision object.
  void AddOwnObject();
  void RemoveOwnObject();
  void PoseOwnObject();
  void ApplyMaterial(btCollisionObject& o) const;

  World* world;
  Collider* collider;
  uint64_t serial;       // order of arrival, for a deterministic order
  Body* body = nullptr;  // null: static
  ShapeKey key;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleMesh> triangles;  // the surface of a concave mesh
  std::unique_ptr<btCollisionObject> object;  // own object, or null
  Owner owner;
  uint32_t stamp = 0;         // transform change stamp last taken in
  int layer = -1;             // layer of a static collider's object as last filtered
  int childIndex = -1;        // place in the body's compound
  Pose local;                 // pose in the body object's frame, as put in the compound
  Pose lastWorld;             // pose of the own object after the previous step, for sweeping fast triggers
  bool builtForBody = false;  // the shape was made to move with a body (hulls only)
  bool warnedConcave = false;
  bool warnedEmpty = false;
};

// The collider that a collision object and a compound child index stand for, or null.
ColliderState* ColliderAt(const btCollisionObject* object, int childIndex);
// The collider behind a shape made by this module, or null.
ColliderState* ColliderOfShape(const btCollisionShape* shape);

}  // namespace engine::physics_detail

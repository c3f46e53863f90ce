#pragma once
// Scene queries, layers and gravity of the running physics world, and what contacts report.
//
//   if (auto hit = Physics::Raycast(eye, forward, 100.0f)) hit->object->GetComponent<Target>();
//   for (Collider* c : Physics::OverlapSphere(centre, 3.0f, LayerBit(kTargetsLayer))) ...
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Collider;
class Rigidbody;
class Object;

inline constexpr int kLayerCount = 32;
inline constexpr uint32_t kAllLayers = 0xffffffffu;
inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

// The mask bit of one layer, 0..31.
constexpr uint32_t LayerBit(int layer) { return 1u << (layer & 31); }

// Whether a query reports trigger colliders.
enum class QueryTriggers { Ignore, Collide };

// One hit of a query. The pointers stay valid until the end of the frame, when destruction takes effect.
struct RaycastHit {
  Vec3 point{0.0f};       // where the ray or sphere meets the surface, in world space
  Vec3 normal{0.0f};      // surface normal at the point, facing the caster
  float distance = 0.0f;  // along the cast from its origin
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the body the collider belongs to, or null for a static collider
  Object* object = nullptr;        // the rigid body's object when there is one, else the collider's
};

// One point of touch between two colliders, seen from the receiving side.
struct ContactPoint {
  Vec3 point{0.0f};         // in world space
  Vec3 normal{0.0f};        // points from the other collider towards this one
  float separation = 0.0f;  // negative while they interpenetrate
};

// What a contact callback receives: the other party and how they touched. The pointers are valid for
// the callback only.
struct Contact {
  Collider* collider = nullptr;      // the other collider
  Rigidbody* rigidbody = nullptr;    // the other collider's body, or null
  Object* object = nullptr;          // the other's body object, else its collider's object
  Collider* thisCollider = nullptr;  // the receiving side's collider
  std::vector<ContactPoint> points;  // empty on exit
  Vec3 relativeVelocity{0.0f};       // this body's velocity minus the other's, before the step
  Vec3 impulse{0.0f};                // total impulse the step applied to this side
};

class Physics {
 public:
  // The first hit along a ray, or nothing. `direction` need not be unit length.
  static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfiniteDistance,
                                           uint32_t layerMask = kAllLayers,
                                           QueryTriggers triggers = QueryTriggers::Ignore);
  // Every collider along a ray, one hit each, nearest first.
  static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction,
                                            float maxDistance = kInfiniteDistance,
                                            uint32_t layerMask = kAllLayers,
                                            QueryTriggers triggers = QueryTriggers::Ignore);
  // Every collider that a sphere of `radius` meets when swept along the ray, one hit each, nearest first.
  static std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction,
                                               float maxDistance = kInfiniteDistance,
                                               uint32_t layerMask = kAllLayers,
                                               QueryTriggers triggers = QueryTriggers::Ignore);
  // Every collider that touches or lies inside the sphere.
  static std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, uint32_t layerMask = kAllLayers,
                                              QueryTriggers triggers = QueryTriggers::Ignore);

  static Vec3 Gravity();
  static void SetGravity(Vec3 gravity);  // (0, -9.81, 0) by default

  // The collision matrix: bodies on two ignored layers pass through each other. Queries use masks instead.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
};

}  // namespace engine

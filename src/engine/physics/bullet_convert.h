#pragma once
// Conversions between the engine's vectors and the simulation library's. Private to the physics module.
#include <btBulletDynamicsCommon.h>

#include "engine/base/math.h"

namespace engine::physics_detail {

inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(Vec3 p, Quat q) { return btTransform(ToBt(q), ToBt(p)); }

// A rigid pose: where an unscaled frame sits and how it is turned.
struct Pose {
  Vec3 position{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  btTransform ToBt() const { return physics_detail::ToBt(position, rotation); }
  static Pose FromBt(const btTransform& t) {
    return {physics_detail::FromBt(t.getOrigin()), physics_detail::FromBt(t.getRotation())};
  }
  Pose operator*(const Pose& local) const {
    return {position + rotation * local.position, rotation * local.rotation};
  }
  Pose Inverse() const {
    const Quat inv = glm::inverse(rotation);
    return {inv * -position, inv};
  }
};

}  // namespace engine::physics_detail

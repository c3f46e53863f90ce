// The collider components and the ray against one collider.
#include "engine/physics/collider.h"

#include <cmath>

#include "engine/physics/physics_subsystem.h"
#include "engine/physics/world.h"

namespace engine {

using physics_detail::FromBt;
using physics_detail::ToBt;

namespace {
// A ray of unbounded length is cast this far.
constexpr float kFarRay = 10000.0f;
}  // namespace

// A collider that is destroyed while still simulated has to leave the world here, or the world
// would keep a state that points at a dead component. A null state_ means there is nothing to
// remove.
Collider::~Collider() {
  if (state_.p) state_.p->world->RemoveCollider(*state_.p);
}

void Collider::OnEnable() { PhysicsSubsystem::Get().World().AddCollider(*this); }

void Collider::OnDisable() {
  if (state_.p) state_.p->world->RemoveCollider(*state_.p);
}

Rigidbody* Collider::AttachedRigidbody() const {
  return state_.p && state_.p->body ? state_.p->body->rb : nullptr;
}

std::optional<RaycastHit> Collider::Raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
  if (!state_.p || glm::length(direction) < 1e-6f) return std::nullopt;
  // Pending transform and field changes are taken in first, so the shape and pose read below are
  // current. The sync comes before the shape test because it may change the shape.
  state_.p->world->SyncIn();
  physics_detail::ColliderState& s = *state_.p;
  if (!s.shape) return std::nullopt;
  const btCollisionObject* object = s.object.get();
  btTransform pose;
  if (object) {
    pose = object->getWorldTransform();
  } else if (s.body && s.childIndex >= 0) {
    object = s.body->body.get();
    pose = object->getWorldTransform();
    // A body's transform sits at its centre of mass, so a shape held in the compound needs its
    // child transform on top. When the body uses this shape directly there is no child offset to
    // add.
    if (object->getCollisionShape() != s.shape.get())
      pose = pose * s.body->compound->getChildTransform(s.childIndex);
  } else {
    return std::nullopt;
  }
  const float length = std::isfinite(maxDistance) ? maxDistance : kFarRay;
  const Vec3 dir = glm::normalize(direction);
  const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
  btCollisionWorld::ClosestRayResultCallback result(from, to);
  btTransform fromT = btTransform::getIdentity(), toT = btTransform::getIdentity();
  fromT.setOrigin(from);
  toT.setOrigin(to);
  btCollisionWorld::rayTestSingle(fromT, toT, const_cast<btCollisionObject*>(object), s.shape.get(), pose,
                                  result);
  if (!result.hasHit()) return std::nullopt;
  RaycastHit hit;
  // The library reports the hit as a fraction of the cast segment: a fraction of 0.25 on an
  // unbounded ray gives 0.25 * 10000 = 2500 units.
  hit.distance = result.m_closestHitFraction * length;
  hit.point = origin + dir * hit.distance;
  Vec3 n = FromBt(result.m_hitNormalWorld);
  // A degenerate normal cannot be normalized, so the hit then faces back along the ray.
  hit.normal = glm::length(n) > 1e-6f ? glm::normalize(n) : -dir;
  hit.collider = const_cast<Collider*>(this);
  hit.rigidbody = AttachedRigidbody();
  hit.object = hit.rigidbody ? &hit.rigidbody->GetObject() : &GetObject();
  return hit;
}

}  // namespace engine

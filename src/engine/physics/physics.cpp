// Scene queries, gravity and the collision matrix of the running world.
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/physics/physics_subsystem.h"
#include "engine/physics/world.h"

namespace engine {

using physics_detail::ColliderAt;
using physics_detail::ColliderOfShape;
using physics_detail::ColliderState;
using physics_detail::FromBt;
using physics_detail::ToBt;
using physics_detail::World;

namespace {

// Casts of unbounded length reach this far.
constexpr float kFarCast = 10000.0f;

// Rays, sweeps and overlaps fetch the world through here so that SyncIn runs before they read it.
// The gravity and layer calls below do not need this and skip it.
World& Synced() {
  World& w = PhysicsSubsystem::Get().World();
  w.SyncIn();
  return w;
}

RaycastHit MakeHit(ColliderState& c, Vec3 point, Vec3 normal, float distance) {
  RaycastHit h;
  h.point = point;
  h.normal = normal;
  h.distance = distance;
  h.collider = c.collider;
  h.rigidbody = c.body ? c.body->rb : nullptr;
  // The body's object takes precedence, so a hit on a collider that belongs to a body on another
  // object reports the body's object; `collider` still names the exact part.
  h.object = h.rigidbody ? &h.rigidbody->GetObject() : &c.GetObject();
  return h;
}

// Keeps the nearest hit of each collider, in a stable order.
struct HitSet {
  std::vector<std::pair<ColliderState*, RaycastHit>> hits;
  std::unordered_map<ColliderState*, size_t> index;
  // The library can report one collider several times, for instance once per triangle. `index`
  // gives its place in `hits`, so reports at 4, 2.5 and 3 leave a single entry at 2.5. On equal
  // distances the first report stays.
  void Offer(ColliderState& c, const RaycastHit& h) {
    auto [it, fresh] = index.try_emplace(&c, hits.size());
    if (fresh)
      hits.emplace_back(&c, h);
    else if (h.distance < hits[it->second].second.distance)
      hits[it->second].second = h;
  }
  // Equal distances are ordered by serial, so the result does not depend on the order in which the
  // library found them. Sorting moves the entries and makes `index` stale, so Offer must not be
  // called afterwards.
  std::vector<RaycastHit> Sorted() {
    std::sort(hits.begin(), hits.end(), [](auto& a, auto& b) {
      return a.second.distance != b.second.distance ? a.second.distance < b.second.distance
                                                    : a.first->serial < b.first->serial;
    });
    std::vector<RaycastHit> out;
    out.reserve(hits.size());
    for (auto& [c, h] : hits) out.push_back(h);
    return out;
  }
};

struct QueryFilter {
  const World* world;
  uint32_t mask;
  QueryTriggers triggers;
  // Null means the hit does not count: either no collider was found for that child, or the world
  // does not report it for this mask and trigger setting.
  ColliderState* Accept(const btCollisionObject* o, int child) const {
    ColliderState* c = ColliderAt(o, child);
    return c && world->Reportable(*c, mask, triggers) ? c : nullptr;
  }
};

struct RayHits : btCollisionWorld::RayResultCallback {
  QueryFilter filter;
  Vec3 origin, dir;
  float length = 0.0f;
  bool nearestOnly = false;
  HitSet set;
  // Lets everything past the library's own group and mask test; QueryFilter decides instead, once
  // the collider is known.
  bool needsCollision(btBroadphaseProxy*) const override { return true; }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // Shapes without parts may come with no shape info; -1 then stands for no child.
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderState* c = filter.Accept(r.m_collisionObject, child);
    // Returning the fraction unchanged leaves the ray at its present length, so a collider that
    // was filtered out does not hide those behind it.
    if (!c) return m_closestHitFraction;
    const btVector3 n = normalInWorldSpace
                            ? r.m_hitNormalLocal
                            : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // The fraction runs from 0 to 1 over the whole cast: 0.25 of a 40 m ray is 10 m.
    const float distance = r.m_hitFraction * length;
    set.Offer(*c, MakeHit(*c, origin + dir * distance, glm::normalize(FromBt(n)), distance));
    m_collisionObject = r.m_collisionObject;
    // Shortening the ray lets the library skip whatever lies farther. Without it the fraction
    // stays at its starting value, and colliders behind the first are still reported.
    if (nearestOnly) m_closestHitFraction = r.m_hitFraction;
    return m_closestHitFraction;
  }
};

struct SweepHits : btCollisionWorld::ConvexResultCallback {
  QueryFilter filter;
  float length = 0.0f;
  HitSet set;
  bool needsCollision(btBroadphaseProxy*) const override { return true; }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderState* c = filter.Accept(r.m_hitCollisionObject, child);
    if (!c) return m_closestHitFraction;
    const btVector3 n = normalInWorldSpace
                            ? r.m_hitNormalLocal
                            : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    set.Offer(*c,
              MakeHit(*c, FromBt(r.m_hitPointLocal), glm::normalize(FromBt(n)), r.m_hitFraction * length));
    // The sweep is never shortened, since its one caller wants the colliders along the whole path.
    return m_closestHitFraction;
  }
};

struct OverlapHits : btCollisionWorld::ContactResultCallback {
  QueryFilter filter;
  const btCollisionObject* probe = nullptr;
  std::vector<ColliderState*> found;
  bool needsCollision(btBroadphaseProxy*) const override { return true; }
  btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // The library may pass the probe as either side of the pair, so the collider, and the child
    // index that goes with it, are taken from the side that is not the probe.
    const bool firstIsProbe = w0->getCollisionObject() == probe;
    const btCollisionObjectWrapper* w = firstIsProbe ? w1 : w0;
    // The shape itself is tried first; the object and child index are the fallback when the shape
    // leads to no collider.
    ColliderState* c = ColliderOfShape(w->getCollisionShape());
    if (!c) c = ColliderAt(w->getCollisionObject(), firstIsProbe ? index1 : index0);
    // One collider can yield several contact points, so it is added only if it is not yet in the
    // list.
    if (c && filter.world->Reportable(*c, filter.mask, filter.triggers) &&
        std::find(found.begin(), found.end(), c) == found.end())
      found.push_back(c);
    return 0.0f;
  }
};

std::vector<RaycastHit> Ray(Vec3 origin, Vec3 direction, float maxDistance, uint32_t mask,
                            QueryTriggers triggers, bool nearestOnly) {
  // Written as a negated comparison so that a NaN distance is turned away along with zero and
  // negative ones.
  if (glm::length(direction) < 1e-6f || !(maxDistance > 0.0f)) return {};
  World& w = Synced();
  RayHits cb;
  cb.filter = {&w, mask, triggers};
  cb.origin = origin;
  cb.nearestOnly = nearestOnly;
  cb.dir = glm::normalize(direction);
  // The end point must be finite, so an unbounded cast stops at kFarCast. Since `dir` has unit
  // length, hit distances are in world units however long the given direction was.
  cb.length = std::isfinite(maxDistance) ? maxDistance : kFarCast;
  w.Dynamics().rayTest(ToBt(origin), ToBt(origin + cb.dir * cb.length), cb);
  return cb.set.Sorted();
}

std::vector<ColliderState*> Overlap(World& w, Vec3 centre, float radius, uint32_t mask,
                                    QueryTriggers triggers) {
  // OverlapSphere passes its radius unchecked, so zero or a negative value becomes a tiny sphere
  // that acts as a point test.
  btSphereShape sphere(std::max(radius, 1e-4f));
  // The probe is never added to the world; it exists only for this test, and it points at
  // `sphere`, which must outlive it.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(physics_detail::Pose{centre, IdentityQuat()}.ToBt());
  OverlapHits cb;
  cb.filter = {&w, mask, triggers};
  cb.probe = &probe;
  w.Dynamics().contactTest(&probe, cb);
  // Gives callers a repeatable order, as the contact test promises none.
  std::sort(cb.found.begin(), cb.found.end(), [](auto* a, auto* b) { return a->serial < b->serial; });
  return cb.found;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                           QueryTriggers triggers) {
  auto hits = Ray(origin, direction, maxDistance, layerMask, triggers, true);
  if (hits.empty()) return std::nullopt;
  // Several colliders may have been recorded while the ray was being shortened; sorting has put
  // the nearest in front.
  return hits.front();
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                            uint32_t layerMask, QueryTriggers triggers) {
  return Ray(origin, direction, maxDistance, layerMask, triggers, false);
}

std::vector<RaycastHit> Physics::SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                               uint32_t layerMask, QueryTriggers triggers) {
  if (glm::length(direction) < 1e-6f || !(maxDistance > 0.0f) || !(radius > 0.0f)) return {};
  World& w = Synced();
  SweepHits cb;
  cb.filter = {&w, layerMask, triggers};
  const Vec3 dir = glm::normalize(direction);
  cb.length = std::isfinite(maxDistance) ? maxDistance : kFarCast;
  btSphereShape sphere(radius);
  w.Dynamics().convexSweepTest(&sphere, physics_detail::Pose{origin, IdentityQuat()}.ToBt(),
                               physics_detail::Pose{origin + dir * cb.length, IdentityQuat()}.ToBt(), cb);
  // What the sphere already touches where it starts is hit at once.
  for (ColliderState* c : Overlap(w, origin, radius, layerMask, triggers))
    cb.set.Offer(*c, MakeHit(*c, origin, -dir, 0.0f));
  // Offer merges both passes. A collider touched at the start and also met by the sweep at 3 m
  // ends with distance 0 and normal -dir, and sorting puts it ahead of the later hits.
  return cb.set.Sorted();
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 centre, float radius, uint32_t layerMask,
                                              QueryTriggers triggers) {
  std::vector<Collider*> out;
  for (ColliderState* c : Overlap(Synced(), centre, radius, layerMask, triggers)) out.push_back(c->collider);
  return out;
}

Vec3 Physics::Gravity() { return PhysicsSubsystem::Get().World().Gravity(); }

void Physics::SetGravity(Vec3 gravity) { PhysicsSubsystem::Get().World().SetGravity(gravity); }

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  PhysicsSubsystem::Get().World().IgnoreLayers(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
  return PhysicsSubsystem::Get().World().LayersIgnored(layerA, layerB);
}

}  // namespace engine

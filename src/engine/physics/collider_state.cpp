// Shapes of colliders, and the own collision objects of static colliders and triggers.
#include "engine/physics/collider_state.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/physics/world.h"
#include "engine/render/mesh_data.h"
#include "engine/scene/object.h"

namespace engine::physics_detail {
namespace {

// Shapes thinner than this are thickened, so that a flattened collider still stops things.
constexpr float kMinHalfExtent = 0.0005f;
constexpr float kPi = 3.14159265358979f;
// Hulls are padded by this much; small, so that shots hit what is drawn.
constexpr float kHullMargin = 0.01f;

Vec3 Abs(Vec3 v) { return glm::abs(v); }
float MaxOf(Vec3 v) { return std::max({v.x, v.y, v.z}); }

std::unique_ptr<btCollisionShape> MakeCapsule(float radius, float cylinder, int direction) {
  switch (direction) {
    case 0:
      return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case 2:
      return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    default:
      return std::make_unique<btCapsuleShape>(radius, cylinder);
  }
}

// Radius and length of the straight part of a capsule, after scale.
void CapsuleExtents(const ShapeKey& k, float& radius, float& cylinder) {
  // Mirroring does not change a capsule's size, so only the magnitude of the scale counts. The
  // larger of the two scales across the axis sets the radius, which keeps the section round. With
  // radius 0.5, height 2, direction y and scale (1, 3, 2), the radius is 0.5 * 2 = 1 and the
  // straight part is 2 * 3 - 2 * 1 = 4.
  const Vec3 s = Abs(k.scale);
  const int dir = std::clamp(static_cast<int>(k.size.z), 0, 2);
  float radial = 0.0f;
  for (int i = 0; i < 3; ++i)
    if (i != dir) radial = std::max(radial, s[i]);
  radius = std::max(k.size.x * radial, kMinHalfExtent);
  // A capsule no taller than its two caps has no straight part and becomes a sphere, whatever its
  // height says.
  cylinder = std::max(k.size.y * s[dir] - 2.0f * radius, 0.0f);
}

}  // namespace

ColliderState::ColliderState(World& w, Collider& c, uint64_t s) : world(&w), collider(&c), serial(s) {}

ColliderState::~ColliderState() { RemoveOwnObject(); }

// Reads the live component fields, while the key member keeps what the shape was last built from.
// Comparing the two shows whether a rebuild is due. Fields that a kind does not use stay at their
// defaults, so they cannot cause a false difference.
ShapeKey ColliderState::CurrentKey() const {
  ShapeKey k;
  k.kind = static_cast<int>(collider->kind_);
  k.trigger = collider->isTrigger;
  k.scale = collider->GetTransform().LossyScale();
  switch (collider->kind_) {
    case Collider::Kind::Box: {
      auto& b = static_cast<const BoxCollider&>(*collider);
      k.center = b.center;
      k.size = b.size;
      break;
    }
    case Collider::Kind::Sphere: {
      auto& s = static_cast<const SphereCollider&>(*collider);
      k.center = s.center;
      k.size = {s.radius, 0.0f, 0.0f};
      break;
    }
    case Collider::Kind::Capsule: {
      auto& c = static_cast<const CapsuleCollider&>(*collider);
      k.center = c.center;
      k.size = {c.radius, c.height, static_cast<float>(c.direction)};
      break;
    }
    case Collider::Kind::Mesh: {
      auto& m = static_cast<const MeshCollider&>(*collider);
      // Only the mesh's address goes into the key, so a different mesh object counts as a change,
      // but an edit inside the same mesh does not.
      k.mesh = m.mesh.get();
      k.convex = m.convex;
      break;
    }
  }
  return k;
}

// The old shape is dropped before anything else, so a false return leaves no shape at all. The key
// and builtForBody are updated only on success.
bool ColliderState::BuildShape(const ShapeKey& k, bool forBody, bool quietIfUnset) {
  // The shape goes before the triangles because a triangle mesh shape refers to them without
  // owning them.
  shape.reset();
  triangles.reset();
  const Vec3 s = Abs(k.scale);
  switch (static_cast<Collider::Kind>(k.kind)) {
    case Collider::Kind::Box:
      shape = std::make_unique<btBoxShape>(ToBt(glm::max(Abs(k.size) * s * 0.5f, Vec3(kMinHalfExtent))));
      break;
    case Collider::Kind::Sphere:
      // A sphere cannot be stretched, so it takes the largest axis scale: radius 0.5 under scale
      // (1, 2, 3) becomes 1.5.
      shape = std::make_unique<btSphereShape>(std::max(k.size.x * MaxOf(s), kMinHalfExtent));
      break;
    case Collider::Kind::Capsule: {
      float radius = 0.0f, cylinder = 0.0f;
      CapsuleExtents(k, radius, cylinder);
      shape = MakeCapsule(radius, cylinder, static_cast<int>(k.size.z));
      break;
    }
    case Collider::Kind::Mesh: {
      auto* mesh = static_cast<const MeshData*>(k.mesh);
      if (!mesh || mesh->positions.empty() || mesh->indices.size() < 3) {
        if (!mesh && quietIfUnset) return false;
        // The flag keeps a collider that stays empty from logging the same error at every attempt.
        if (!warnedEmpty)
          LogError("MeshCollider on '{}' has no triangles; give it a mesh with at least one triangle",
                   GetObject().Name());
        warnedEmpty = true;
        return false;
      }
      if (!k.convex && forBody && !warnedConcave) {
        LogWarning(
            "MeshCollider on '{}' is concave but moves with a Rigidbody; it collides as its convex hull",
            GetObject().Name());
        warnedConcave = true;
      }
      if (k.convex || forBody) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Points take the signed scale, unlike the box and capsule sizes, so a mirrored transform
        // gives a mirrored hull. Passing false puts off the bounds update for each point; the
        // recalculation below does it once, after the margin is set, because the bounds include
        // the margin.
        for (Vec3 p : mesh->positions) hull->addPoint(ToBt(p * k.scale), false);
        hull->optimizeConvexHull();
        hull->setMargin(kHullMargin);
        hull->recalcLocalAabb();
        shape = std::move(hull);
      } else {
        triangles = std::make_unique<btTriangleMesh>();
        const auto& idx = mesh->indices;
        // Leftover indices that do not fill a triangle are ignored: 7 indices give 2 triangles.
        for (size_t i = 0; i + 2 < idx.size(); i += 3) {
          triangles->addTriangle(ToBt(mesh->positions[idx[i]] * k.scale),
                                 ToBt(mesh->positions[idx[i + 1]] * k.scale),
                                 ToBt(mesh->positions[idx[i + 2]] * k.scale));
        }
        shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
      }
      break;
    }
  }
  // Contacts and queries get back from a shape to its collider through this pointer, so the state
  // must stay at one address while the shape is in use. The tag tells readers that the pointer may
  // be cast.
  shape->setUserPointer(this);
  shape->setUserIndex(kShapeTag);
  key = k;
  builtForBody = forBody;
  return true;
}

// Uses the centre from the last built key, not the live field. TransformPoint applies the scale to
// the centre; the shape's own dimensions already include it, so the pose carries none.
Pose ColliderState::WorldPose() const {
  const Transform& t = collider->GetTransform();
  return {t.TransformPoint(key.center), t.Rotation()};
}

float ColliderState::Volume() const {
  const Vec3 s = Abs(key.scale);
  switch (static_cast<Collider::Kind>(key.kind)) {
    case Collider::Kind::Box: {
      const Vec3 v = Abs(key.size) * s;
      return v.x * v.y * v.z;
    }
    case Collider::Kind::Sphere: {
      const float r = key.size.x * MaxOf(s);
      return 4.0f / 3.0f * kPi * r * r * r;
    }
    case Collider::Kind::Capsule: {
      // With radius 0.5, height 2 and no scale, the straight part is 1 long, and the volume is
      // about 0.785 for the cylinder plus 0.524 for the caps, 1.309 in all.
      float r = 0.0f, h = 0.0f;
      CapsuleExtents(key, r, h);
      return kPi * r * r * h + 4.0f / 3.0f * kPi * r * r * r;
    }
    case Collider::Kind::Mesh: {
      if (!shape) return 0.0f;
      btVector3 lo, hi;
      // A mesh is estimated by the box around its built shape, so the result is larger than the
      // true volume of anything that is not a box.
      shape->getAabb(btTransform::getIdentity(), lo, hi);
      const btVector3 d = hi - lo;
      return d.x() * d.y() * d.z();
    }
  }
  return 0.0f;
}

int ColliderState::Layer() const { return GetObject().Layer(); }

void ColliderState::ApplyMaterial(btCollisionObject& o) const {
  o.setFriction(collider->material.friction);
  o.setRestitution(collider->material.bounciness);
}

// Does nothing when the object already exists or no shape was built. The object holds plain
// pointers to the shape and to the owner member, so both must outlive it.
void ColliderState::AddOwnObject() {
  if (object || !shape) return;
  object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(shape.get());
  owner = {body, this};
  object->setUserPointer(&owner);
  // The material flag makes the library run its contact callback for this object. A trigger still
  // produces contact points, which the contact tracker reads, but no response pushes bodies away.
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK | btCollisionObject::CF_STATIC_OBJECT;
  if (key.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object->setCollisionFlags(flags);
  // Triggers must see sleeping bodies come and go; static solids only matter to awake bodies.
  object->forceActivationState(key.trigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  ApplyMaterial(*object);
  // The previous pose starts at the current one, so the first sweep of a trigger does not begin at
  // the world origin.
  lastWorld = WorldPose();
  object->setWorldTransform(lastWorld.ToBt());
  world->Dynamics().addCollisionObject(object.get());
}

// The object leaves the world before it is freed, since the world keeps only a plain pointer to
// it. Calling this again is harmless, which lets the destructor call it without a check.
void ColliderState::RemoveOwnObject() {
  if (!object) return;
  world->Dynamics().removeCollisionObject(object.get());
  object.reset();
}

void ColliderState::PoseOwnObject() {
  if (!object) return;
  object->setWorldTransform(WorldPose().ToBt());
  // Moving the object does not refresh its broadphase bounds, so they are updated here; otherwise
  // a query before the next step could still look for it at the old place.
  world->Dynamics().updateSingleAabb(object.get());
}

ColliderState* ColliderOfShape(const btCollisionShape* s) {
  // The tag is checked before the cast, because the user pointer of an untagged shape may be
  // anything.
  if (!s || s->getUserIndex() != kShapeTag) return nullptr;
  return static_cast<ColliderState*>(s->getUserPointer());
}

ColliderState* ColliderAt(const btCollisionObject* object, int childIndex) {
  if (!object) return nullptr;
  const btCollisionShape* s = object->getCollisionShape();
  if (s && s->isCompound()) {
    auto* compound = static_cast<const btCompoundShape*>(s);
    // An index that names no child gives null instead of reading out of range. For an object with
    // a single shape the index is ignored; on a triangle mesh it can be a triangle number.
    if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
    s = compound->getChildShape(childIndex);
  }
  return ColliderOfShape(s);
}

}  // namespace engine::physics_detail

// A rigid body in the simulation, kept in step with its component and transforms.
#include "engine/physics/body.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/world.h"
#include "engine/scene/object.h"

namespace engine::physics_detail {
namespace {

// Slower than this (m/s, rad/s) for the library's deactivation time, a body falls asleep.
constexpr float kSleepLinear = 0.05f;
constexpr float kSleepAngular = 0.05f;
// Bullet treats a mass of zero as immovable, so zero and negative masses are raised to this.
constexpr float kMinMass = 1e-4f;
// A body's own axes move it more than this share of its smallest half size in a step before swept
// collision detection engages.
constexpr float kCcdThresholdShare = 0.5f;
constexpr float kCcdRadiusShare = 0.8f;
// Two poses closer than this are the same for the compound.
constexpr float kPoseEpsilon = 1e-5f;
// Inertia of a body without colliders: that of a unit cube of its mass.
constexpr float kBareInertiaPerKg = 1.0f / 6.0f;

// The rotation test takes the absolute dot product because a quaternion and its negative turn
// alike.
bool SamePose(const Pose& a, const Pose& b) {
  return glm::length(a.position - b.position) < kPoseEpsilon &&
         std::abs(glm::dot(a.rotation, b.rotation)) > 1.0f - kPoseEpsilon;
}

}  // namespace

// Enters the world with a tiny placeholder shape and no contact response, since Bullet needs some
// shape and the colliders come later through Attach. Bullet keeps the address of `owner`, which
// points back here, so a Body must stay at one address for life.
Body::Body(World& w, Rigidbody& r, uint64_t s) : world(&w), rb(&r), serial(s) {
  owner = {this, nullptr};
  placeholder = std::make_unique<btSphereShape>(0.01f);
  compound = std::make_unique<btCompoundShape>();
  btRigidBody::btRigidBodyConstructionInfo info(std::max(r.mass, kMinMass), nullptr, placeholder.get(),
                                                btVector3(1, 1, 1));
  info.m_linearSleepingThreshold = kSleepLinear;
  info.m_angularSleepingThreshold = kSleepAngular;
  body = std::make_unique<btRigidBody>(info);
  body->setUserPointer(&owner);
  body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                          btCollisionObject::CF_NO_CONTACT_RESPONSE);
  body->setWorldTransform(ObjectPose().ToBt());
  body->setInterpolationWorldTransform(body->getWorldTransform());
  world->Dynamics().addRigidBody(body.get());
}

// Leaves the world before its shapes are freed. The colliders outlive the body and must not keep a
// pointer to it.
Body::~Body() {
  world->Dynamics().removeRigidBody(body.get());
  for (ColliderState* c : colliders) c->body = nullptr;
}

Pose Body::ObjectPose() const {
  const Transform& t = rb->GetTransform();
  return {t.Position(), t.Rotation()};
}

// Bullet's transform sits at the centre of mass, not at the object's origin, so the offset is
// taken off again. With com (0, 1, 0) and an unrotated body at (0, 5, 0), the object is at (0, 4,
// 0).
Pose Body::SimulatedObjectPose() const {
  return Pose::FromBt(body->getWorldTransform()) * Pose{-com, IdentityQuat()};
}

// Counts the ancestors: 0 for an object without a parent.
int Body::Depth() const {
  int d = 0;
  for (const Object* o = rb->GetObject().Parent(); o; o = o->Parent()) ++d;
  return d;
}

// Keeps the colliders sorted by serial, so the order of the compound's children, and which
// collider supplies the body's material, does not depend on the order of attaching. The shape
// itself waits for the next Sync.
void Body::Attach(ColliderState& c) {
  c.RemoveOwnObject();
  c.body = this;
  c.childIndex = -1;
  auto at = std::lower_bound(colliders.begin(), colliders.end(), &c,
                             [](ColliderState* a, ColliderState* b) { return a->serial < b->serial; });
  colliders.insert(at, &c);
  shapeDirty = true;
}

void Body::Detach(ColliderState& c) {
  colliders.erase(std::remove(colliders.begin(), colliders.end(), &c), colliders.end());
  c.RemoveOwnObject();
  if (c.childIndex >= 0 && c.shape) {
    // Neither the body nor its compound may keep a shape that may be freed before the next rebuild.
    compound->removeChildShape(c.shape.get());
    // The body may be using this collider's shape directly, as RebuildShape arranges for a lone
    // centred collider, so that case is switched away from as well.
    if (compound->getNumChildShapes() == 0 || body->getCollisionShape() == c.shape.get())
      body->setCollisionShape(compound->getNumChildShapes() > 0
                                  ? static_cast<btCollisionShape*>(compound.get())
                                  : placeholder.get());
  }
  c.childIndex = -1;
  c.body = nullptr;
  shapeDirty = true;
}

// Brings the simulation in line with the component. The shape comes first, then the settings, then
// the layers and last a moved transform; each part acts only when something differs from what was
// last applied.
void Body::Sync() {
  if (CollidersChanged()) shapeDirty = true;
  if (shapeDirty) RebuildShape();
  const BodySettings s{rb->mass,       rb->drag,        rb->angularDrag,
                       rb->useGravity, rb->isKinematic, rb->detectCollisions,
                       rb->constraints};
  if (!(s == applied)) ApplySettings(s);
  uint32_t bits = 0;
  for (ColliderState* c : colliders)
    if (!c->IsTrigger() && c->shape) bits |= LayerBit(c->Layer());
  // The layers decide what the body may touch, and pairs already formed would keep the old answer
  // without Readd.
  if (bits != layerBits) {
    layerBits = bits;
    Readd();
  }
  // A stamp other than the recorded one means the transform was changed from outside the
  // simulation, so the body jumps there.
  if (rb->GetTransform().ChangeStamp() != stamp) {
    Teleport(ObjectPose());
    RefreshStamps();
  }
}

// Tells whether the compound is out of date: a collider's key differs, a shape is missing and not
// yet reported empty, or a child object has moved relative to the body.
bool Body::CollidersChanged() {
  bool changed = false;
  const Object& own = rb->GetObject();
  Pose inverse;
  bool haveInverse = false;
  for (ColliderState* c : colliders) {
    if (!(c->CurrentKey() == c->key) || (!c->shape && !c->warnedEmpty)) {
      changed = true;
      continue;
    }
    // Colliders on the body's own object move with it, and triggers are not part of the compound.
    if (c->IsTrigger() || &c->GetObject() == &own) continue;
    const uint32_t st = c->collider->GetTransform().ChangeStamp();
    if (st == c->stamp) continue;
    if (!haveInverse) inverse = ObjectPose().Inverse(), haveInverse = true;
    // A new stamp alone proves little, as moving the whole body can change it too. Only a
    // different pose relative to the body calls for a rebuild.
    if (!SamePose(inverse * c->WorldPose(), c->local)) changed = true;
    c->stamp = st;
  }
  return changed;
}

// Works in two passes, because children are placed relative to the centre of mass, which is known
// only after every solid collider has been measured. Triggers get an object of their own and stay
// out of the compound, marked by a childIndex of -1.
void Body::RebuildShape() {
  shapeDirty = false;
  const Pose objectPose = ObjectPose();
  const Pose inverse = objectPose.Inverse();
  solidCount = 0;
  float totalVolume = 0.0f;
  Vec3 weighted{0.0f};
  for (ColliderState* c : colliders) {
    const ShapeKey k = c->CurrentKey();
    c->RemoveOwnObject();
    // An existing shape is reused when its key still matches and it was built for a body.
    if (!(k == c->key) || !c->shape || !c->builtForBody) c->BuildShape(k, true);
    c->childIndex = -1;
    if (!c->shape) continue;
    if (c->IsTrigger()) {
      c->AddOwnObject();
      continue;
    }
    c->local = inverse * c->WorldPose();
    const float v = c->Volume();
    totalVolume += v;
    weighted += c->local.position * v;
    ++solidCount;
  }
  // A centre set by hand wins; otherwise it is the mean of the collider positions weighted by
  // volume. Volumes 1 and 3 at x = 0 and x = 4 give x = 12 / 4 = 3.
  Vec3 newCom = rb->hasCustomCenterOfMass_ ? rb->customCenterOfMass_
                : totalVolume > 0.0f       ? weighted / totalVolume
                                           : Vec3(0.0f);
  if (glm::length(newCom - com) > kPoseEpsilon) framesMoved = true;
  com = newCom;

  auto fresh = std::make_unique<btCompoundShape>();
  const Pose toCom{-com, IdentityQuat()};
  bool first = true;
  for (ColliderState* c : colliders) {
    if (!c->shape || c->IsTrigger()) continue;
    c->childIndex = fresh->getNumChildShapes();
    fresh->addChildShape((toCom * c->local).ToBt(), c->shape.get());
    // One body has one material, so the first solid collider by serial sets it.
    if (first) c->ApplyMaterial(*body), first = false;
  }
  int flags = body->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (solidCount == 0) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  body->setCollisionFlags(flags);
  // The assignment frees the old compound, so the body must be given its new shape straight
  // afterwards.
  compound = std::move(fresh);
  body->setCollisionShape(solidCount > 0 ? static_cast<btCollisionShape*>(compound.get())
                                         : placeholder.get());
  // A lone collider centred on the body is simulated as it is: the library sweeps only convex shapes
  // against tunnelling, and a bare shape is cheaper than a compound of one.
  if (solidCount == 1) {
    const btTransform& only = compound->getChildTransform(0);
    if (only.getOrigin().length() < kPoseEpsilon && only.getRotation().getAngle() < kPoseEpsilon)
      body->setCollisionShape(compound->getChildShape(0));
  }
  // The centre of mass may have shifted, so the body is placed afresh from the object's pose;
  // otherwise the object would appear to jump by the difference.
  const btTransform pose = (objectPose * Pose{com, IdentityQuat()}).ToBt();
  body->setWorldTransform(pose);
  body->setInterpolationWorldTransform(pose);
  // The order matters: the mass needs the new com and child indices, and Readd needs the mass,
  // because Bullet picks a body's default collision group by whether it is static or kinematic.
  // Readd also drops contacts cached for the old shape.
  UpdateMass();
  UpdateCcd();
  Readd();
  RefreshStamps();
}

void Body::UpdateMass() {
  if (applied.isKinematic) {
    // Zero mass makes the body immovable by forces and contacts, as a kinematic one must be.
    body->setMassProps(0.0f, btVector3(0, 0, 0));
    body->updateInertiaTensor();
    return;
  }
  const float m = std::max(rb->mass, kMinMass);
  float totalVolume = 0.0f;
  for (ColliderState* c : colliders)
    if (c->childIndex >= 0) totalVolume += c->Volume();
  // Sum of each collider's inertia about the centre of mass; the off-diagonal terms are dropped.
  Mat3 inertia(0.0f);
  for (ColliderState* c : colliders) {
    if (c->childIndex < 0) continue;
    // Mass is shared out by volume, or equally when no collider has any: four solids then take a
    // quarter each.
    const float share =
        totalVolume > 0.0f ? c->Volume() / totalVolume : 1.0f / static_cast<float>(solidCount);
    const float mi = m * share;
    btVector3 li;
    c->shape->calculateLocalInertia(mi, li);
    const Mat3 r = glm::mat3_cast(c->local.rotation);
    // Turns the shape's principal inertia from its own axes into the body's.
    const Mat3 own = r * Mat3(Vec3(li.x(), 0, 0), Vec3(0, li.y(), 0), Vec3(0, 0, li.z())) * glm::transpose(r);
    const Vec3 d = c->local.position - com;
    // Parallel axis theorem: a part of mass 1 lying 1 unit off along x adds 0 about x and 1 about
    // both y and z.
    inertia += own + mi * (glm::dot(d, d) * Mat3(1.0f) - glm::outerProduct(d, d));
  }
  btVector3 diag = solidCount > 0 ? btVector3(inertia[0][0], inertia[1][1], inertia[2][2])
                                  : btVector3(1, 1, 1) * (m * kBareInertiaPerKg);
  body->setMassProps(m, diag);
  body->updateInertiaTensor();
}

void Body::UpdateCcd() {
  if (solidCount == 0) {
    // A motion threshold of zero turns swept collision off in Bullet.
    body->setCcdMotionThreshold(0.0f);
    return;
  }
  btVector3 lo, hi;
  body->getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
  const btVector3 half = (hi - lo) * 0.5f;
  // The floor keeps a flat shape from producing a zero threshold, which would switch sweeping off.
  // A smallest half size of 0.5 gives a threshold of 0.25 and a swept sphere of radius 0.4.
  const float smallest = std::max(std::min({half.x(), half.y(), half.z()}), 0.001f);
  body->setCcdMotionThreshold(smallest * kCcdThresholdShare);
  body->setCcdSweptSphereRadius(smallest * kCcdRadiusShare);
}

void Body::ApplySettings(const BodySettings& s) {
  const bool refilter =
      s.isKinematic != applied.isKinematic || s.detectCollisions != applied.detectCollisions;
  // Has to be stored before UpdateMass and Readd, which both read `applied`.
  applied = s;
  int flags = body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (s.isKinematic) {
    body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Drops the velocity left from being dynamic; a kinematic body's motion comes from its poses.
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    body->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    body->setCollisionFlags(flags);
    // Without this, a body that was kinematic before would never fall asleep again.
    if (body->getActivationState() == DISABLE_DEACTIVATION) body->forceActivationState(ACTIVE_TAG);
    body->activate(true);
  }
  UpdateMass();
  if (s.useGravity && !s.isKinematic) {
    // The flag decides whether Bullet hands the body the world's gravity when it is added, so it
    // is kept in step with the gravity set here.
    body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(ToBt(world->Gravity()));
  } else {
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(btVector3(0, 0, 0));
  }
  // Drag is per second; the library damps by (1 - d) per second, so the two agree at every step.
  body->setDamping(1.0f - std::exp(-std::max(s.drag, 0.0f)), 1.0f - std::exp(-std::max(s.angularDrag, 0.0f)));
  // A factor of 0 freezes an axis and 1 leaves it free.
  const auto free = [&](uint32_t bit) { return (s.constraints & bit) ? 0.0f : 1.0f; };
  body->setLinearFactor(btVector3(free(kFreezePositionX), free(kFreezePositionY), free(kFreezePositionZ)));
  body->setAngularFactor(btVector3(free(kFreezeRotationX), free(kFreezeRotationY), free(kFreezeRotationZ)));
  if (refilter) Readd();
}

void Body::Readd() {
  // Pairs are filtered when they first overlap, so a change of what may touch needs a fresh look.
  world->Dynamics().removeRigidBody(body.get());
  world->Dynamics().addRigidBody(body.get());
  if (applied.isKinematic || !applied.useGravity) body->setGravity(btVector3(0, 0, 0));
}

// Takes the pose of the object, not of the centre of mass, and wakes the body. The bounds are
// refreshed at once so that queries before the next step find it in its new place.
void Body::Teleport(const Pose& objectPose) {
  const btTransform t = (objectPose * Pose{com, IdentityQuat()}).ToBt();
  body->setWorldTransform(t);
  // A kinematic body keeps its previous pose for the step, so that its velocity follows the move.
  if (!applied.isKinematic) body->setInterpolationWorldTransform(t);
  body->activate(true);
  world->Dynamics().updateSingleAabb(body.get());
}

void Body::ApplyMoves() {
  if (!movePosition && !moveRotation) return;
  const Pose now = SimulatedObjectPose();
  // A part that was not requested keeps its simulated value, so moving only the position leaves
  // the rotation alone.
  Teleport({movePosition.value_or(now.position), moveRotation.value_or(now.rotation)});
}

// Clears the requested moves, so each lasts for one step, and copies the simulated pose to the
// transform.
void Body::WriteBack() {
  const bool moved = movePosition || moveRotation;
  movePosition.reset();
  moveRotation.reset();
  // A sleeping body still writes when nested: the body above it may have carried its transform away.
  const bool nested = rb->GetObject().Parent() != nullptr;
  // A kinematic body takes its pose from the transform, so it writes only after a requested move.
  // A sleeping body without a parent has nothing new to write.
  if (applied.isKinematic ? !moved : (!body->isActive() && !nested)) return;
  const Pose p = SimulatedObjectPose();
  rb->GetTransform().SetPositionAndRotation(p.position, p.rotation);
}

void Body::FollowCarriedTransform() {
  // Only kinematic bodies follow a transform carried along by a parent here; dynamic ones keep
  // their simulated pose.
  if (applied.isKinematic && rb->GetTransform().ChangeStamp() != stamp) Teleport(ObjectPose());
}

// Takes the present poses as known, so that later stamp checks react only to changes made after
// this. Triggers are not in the compound, so their own objects are moved here.
void Body::RefreshStamps() {
  const Object& own = rb->GetObject();
  Transform& t = rb->GetTransform();
  t.LocalToWorld();
  stamp = t.ChangeStamp();
  for (ColliderState* c : colliders) {
    if (c->IsTrigger()) c->PoseOwnObject();
    if (&c->GetObject() == &own) continue;
    Transform& ct = c->collider->GetTransform();
    ct.LocalToWorld();
    c->stamp = ct.ChangeStamp();
  }
}

}  // namespace engine::physics_detail

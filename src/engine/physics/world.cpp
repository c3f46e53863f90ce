// The simulated world and the order of one physics step.
#include "engine/physics/world.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace engine::physics_detail {
namespace {

// A proxy leads to its collision object, whose user pointer holds the Owner naming the body or
// collider it stands for. Null when either link is missing, and PairFilter then rejects the pair.
const Owner* OwnerOf(const btBroadphaseProxy* p) {
  auto* o = static_cast<const btCollisionObject*>(p->m_clientObject);
  return o ? static_cast<const Owner*>(o->getUserPointer()) : nullptr;
}

// Decides which pairs of collision objects the broadphase lets through.
class PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const World& w) : world_(w) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const Owner* a = OwnerOf(p0);
    const Owner* b = OwnerOf(p1);
    if (!a || !b) return false;
    return world_.ShouldCollide(*a, *b);
  }

 private:
  const World& world_;
};

// Colliders inside one body's compound may sit on different layers; the matrix applies to each pair.
bool ChildPairAllowed(const btCollisionShape* a, const btCollisionShape* b) {
  ColliderState* ca = ColliderOfShape(a);
  ColliderState* cb = ColliderOfShape(b);
  // A shape that belongs to no collider has no layer to test, so the pair stands.
  if (!ca || !cb) return true;
  return ca->world->LayersCollide(LayerBit(ca->Layer()), LayerBit(cb->Layer()));
}

void MaterialOf(const btCollisionObjectWrapper* w, float& friction, float& bounciness) {
  // The touched shape is tried first, since inside a compound it is the child that knows its
  // collider. The object's whole shape comes next, and the object's own values serve when neither
  // leads to a collider.
  ColliderState* c = ColliderOfShape(w->getCollisionShape());
  if (!c) c = ColliderOfShape(w->getCollisionObject()->getCollisionShape());
  if (c) {
    friction = c->collider->material.friction;
    bounciness = c->collider->material.bounciness;
  } else {
    friction = w->getCollisionObject()->getFriction();
    bounciness = w->getCollisionObject()->getRestitution();
  }
}

// Two touching surfaces use the mean of their materials.
bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                      const btCollisionObjectWrapper* w1, int, int) {
  float f0, b0, f1, b1;
  MaterialOf(w0, f0, b0);
  MaterialOf(w1, f1, b1);
  // Bullet multiplies the two values unless told otherwise: frictions 0.4 and 0.8 would give 0.32,
  // while the mean gives 0.6. It calls this only when one of the two objects carries its custom
  // material flag.
  cp.m_combinedFriction = 0.5f * (f0 + f1);
  cp.m_combinedRestitution = 0.5f * (b0 + b1);
  return true;
}

}  // namespace

World::World() {
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  // The dynamics world keeps plain pointers to the four parts made above. They are declared before
  // it in the class, so they are destroyed after it.
  dynamics_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                        config_.get());
  filter_ = std::make_unique<PairFilter>(*this);
  dynamics_->getPairCache()->setOverlapFilterCallback(filter_.get());
  // Bullet then refreshes the bounding boxes of active objects only, not of every object in each
  // step.
  dynamics_->setForceUpdateAllAabbs(false);
  dynamics_->setGravity(ToBt(gravity_));
  // These three hooks are globals of Bullet, shared by every world in the process. That is why the
  // functions find their collider, and through it the world, from the shapes they are given.
  gContactAddedCallback = &CombineMaterials;
  gCompoundChildShapePairCallback = &ChildPairAllowed;
  gCompoundCompoundChildShapePairCallback = &ChildPairAllowed;
  std::fill(std::begin(collideMask_), std::end(collideMask_), kAllLayers);
}

World::~World() {
  // Constraints go before bodies, bodies before the colliders whose shapes they hold.
  joints_.clear();
  // Left to the members' own order, colliders_ would go before bodies_, because it is declared
  // later.
  bodies_.clear();
  colliders_.clear();
}

Body& World::AddBody(Rigidbody& rb) {
  bodies_.push_back(std::make_unique<Body>(*this, rb, nextSerial_++));
  Body& b = *bodies_.back();
  // Set before the colliders are reassigned, because AssignOwner recognises a simulated body by
  // this pointer. Colliders below this object then move here, except those with a nearer simulated
  // body.
  rb.body_.p = &b;
  ReassignSubtree(rb.GetObject());
  return b;
}

void World::RemoveBody(Body& b) {
  TeardownJointsOf(b);
  // Cleared before the loop, so that AssignOwner passes this body over and gives each collider to
  // the next simulated body above it, or makes it static.
  b.rb->body_.p = nullptr;
  // A copy, so that the loop does not depend on what Detach does to the body's own list.
  const std::vector<ColliderState*> owned = b.colliders;
  for (ColliderState* c : owned) {
    b.Detach(*c);
    if (!c->GetObject().IsDestroying()) AssignOwner(*c);
  }
  auto it = std::find_if(bodies_.begin(), bodies_.end(), [&](auto& p) { return p.get() == &b; });
  // Erasing destroys the Body, so the reference passed in is dead on return.
  if (it != bodies_.end()) bodies_.erase(it);
}

ColliderState& World::AddCollider(Collider& c) {
  colliders_.push_back(std::make_unique<ColliderState>(*this, c, nextSerial_++));
  ColliderState& s = *colliders_.back();
  c.state_.p = &s;
  AssignOwner(s);
  return s;
}

void World::RemoveCollider(ColliderState& c) {
  // The shape leaves the body or its own collision object before the state is erased. The
  // reference passed in is dead on return.
  if (c.body) c.body->Detach(c);
  c.RemoveOwnObject();
  c.collider->state_.p = nullptr;
  auto it = std::find_if(colliders_.begin(), colliders_.end(), [&](auto& p) { return p.get() == &c; });
  if (it != colliders_.end()) colliders_.erase(it);
}

JointState& World::AddJoint(Joint& j) {
  joints_.push_back(std::make_unique<JointState>(*this, j));
  return *joints_.back();
}

void World::RemoveJoint(JointState& j) {
  auto it = std::find_if(joints_.begin(), joints_.end(), [&](auto& p) { return p.get() == &j; });
  if (it != joints_.end()) joints_.erase(it);
}

// Finds the nearest simulated body, starting at the collider's own object. A Rigidbody that is
// switched off has a null body_ and is passed over: with a disabled one on a wheel and an enabled
// one on the car above, the wheel's collider joins the car.
void World::AssignOwner(ColliderState& c) {
  Body* target = nullptr;
  for (Object* o = &c.GetObject(); o && !target; o = o->Parent())
    if (Rigidbody* rb = o->GetComponent<Rigidbody>()) target = rb->body_.p;
  if (target && target == c.body) return;
  if (c.body) c.body->Detach(c);
  c.RemoveOwnObject();
  if (target) {
    target->Attach(c);
    return;
  }
  // With no body above it the collider gets a collision object of its own. Stamp and layer are
  // noted below so that SyncStatic can tell later changes from this state.
  if (c.BuildShape(c.CurrentKey(), false, true)) c.AddOwnObject();
  c.stamp = c.collider->GetTransform().ChangeStamp();
  c.layer = c.Layer();
}

void World::ReassignSubtree(Object& root) {
  std::vector<Collider*> found;
  root.GetComponentsInChildren<Collider>(found, true);
  for (Collider* c : found)
    if (c->state_.p) AssignOwner(*c->state_.p);
}

// The joint states stay in the list, so BuildJoints makes their constraints again in a later step
// unless the joints are broken.
void World::TeardownJointsOf(const Body& b) {
  for (auto& j : joints_)
    if (j->Uses(&b)) j->Teardown();
}

void World::SyncStatic(ColliderState& c) {
  const ShapeKey k = c.CurrentKey();
  // Once warnedEmpty is set, a collider without a shape is tried again only when its key changes,
  // not at every sync.
  if (!(k == c.key) || (!c.shape && !c.warnedEmpty)) {
    c.RemoveOwnObject();
    if (c.BuildShape(k, false)) c.AddOwnObject();
  }
  Transform& t = c.collider->GetTransform();
  if (t.ChangeStamp() != c.stamp) {
    c.PoseOwnObject();
    t.LocalToWorld();
    c.stamp = t.ChangeStamp();
  }
  if (c.Layer() != c.layer && c.object) {
    c.layer = c.Layer();
    // Taking the object out and back in makes Bullet find its pairs anew. Otherwise those accepted
    // for the old layer would remain.
    dynamics_->removeCollisionObject(c.object.get());
    dynamics_->addCollisionObject(c.object.get());
  }
}

void World::SyncIn() {
  // Colliders that belong to a body are left to it; the second loop handles only the free ones.
  for (auto& b : bodies_) b->Sync();
  for (auto& c : colliders_)
    if (!c->body) SyncStatic(*c);
}

void World::Step(float dt) {
  // Transforms and fields are taken in first, so that the requested moves and the joints below
  // start from the scene as it stands.
  SyncIn();
  for (auto& b : bodies_) b->ApplyMoves();
  BuildJoints();
  for (auto& j : joints_)
    if (j->Built()) j->BeforeStep();
  // Read here because the solver overwrites the velocities when bodies collide.
  for (auto& b : bodies_) b->preStepVelocity = FromBt(b->body->getLinearVelocity());
  // Zero sub-steps: one step of exactly dt, whatever dt is now.
  dynamics_->stepSimulation(dt, 0, dt);
  WriteBack();
  contacts_.Collect(*dispatcher_);
  SweepFastTriggers();
  BreakJoints();
  // Hooks run last, after the loops over bodies, colliders and joints have ended, so a hook that
  // adds or removes components does not change a list being walked.
  contacts_.Dispatch();
}

void World::BuildJoints() {
  for (auto& j : joints_) {
    if (j->Built() && (j->self->framesMoved || (j->other && j->other->framesMoved))) j->Teardown();
    // A joint given another connected body (or none) holds the bodies as they are at that moment.
    if (j->Built() && j->ConnectionChanged()) {
      j->Teardown();
      j->framesTaken = false;
    }
    if (!j->Built() && !j->joint->IsBroken()) j->Build();
  }
  // Cleared only after every joint has looked, since several joints may share one body.
  for (auto& b : bodies_) b->framesMoved = false;
}

void World::WriteBack() {
  // Parents first: a nested body's pose is written after the one above it has moved it.
  std::vector<std::pair<int, Body*>> order;
  order.reserve(bodies_.size());
  for (auto& b : bodies_) order.emplace_back(b->Depth(), b.get());
  // A stable sort keeps bodies of equal depth in order of arrival, so the order does not vary
  // between steps.
  std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (auto& [depth, b] : order) b->WriteBack();
  // A second pass, because writing one body can still move the transforms nested under it; the
  // stamps are taken once all poses are written.
  for (auto& [depth, b] : order) {
    b->FollowCarriedTransform();
    b->RefreshStamps();
  }
}

namespace {

// Gathers every collider a fast trigger passed through in its step.
struct SweepOverlaps : btCollisionWorld::ConvexResultCallback {
  const World* world = nullptr;
  ColliderState* trigger = nullptr;
  std::vector<ColliderState*> found;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    auto* owner = static_cast<const Owner*>(o->getUserPointer());
    // The same rule as the broadphase filter, so a swept trigger meets nothing that it could not
    // meet at rest.
    return owner && world->ShouldCollide(trigger->owner, *owner);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
    // For a hit on a compound Bullet puts the child's index in m_triangleIndex; -1 stands for no
    // child.
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderState* c = ColliderAt(r.m_hitCollisionObject, child);
    if (c && c != trigger && (!c->body || c->body != trigger->body)) found.push_back(c);
    // The returned fraction limits the rest of the sweep. This one is never lowered, so colliders
    // behind the first hit are reported too.
    return m_closestHitFraction;
  }
};

}  // namespace

void World::SweepFastTriggers() {
  for (auto& c : colliders_) {
    // The sweep takes convex shapes only, and the cast further down relies on this test.
    if (!c->body || !c->IsTrigger() || !c->object || !c->shape->isConvex()) continue;
    const Pose now = c->WorldPose();
    const Pose before = c->lastWorld;
    // Stored before the distance test, so that slow steps also move the starting point of the next
    // sweep.
    c->lastWorld = now;
    btVector3 lo, hi;
    c->shape->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 half = (hi - lo) * 0.5f;
    // Half the thinnest side is the limit: a box of 1 x 2 x 4 is swept when it moves more than 0.5
    // in a step. Shorter moves are left to the ordinary contact test.
    const float smallest = std::min({half.x(), half.y(), half.z()});
    if (glm::length(now.position - before.position) <= smallest) continue;
    SweepOverlaps sweep;
    sweep.world = this;
    sweep.trigger = c.get();
    dynamics_->convexSweepTest(static_cast<const btConvexShape*>(c->shape.get()), before.ToBt(), now.ToBt(),
                               sweep);
    for (ColliderState* other : sweep.found) contacts_.AddSweptOverlap(*c, *other);
  }
}

void World::BreakJoints() {
  std::vector<Joint*> broken;
  for (auto& j : joints_) {
    if (!j->Built() || !j->Overloaded()) continue;
    j->Teardown();
    // BuildJoints skips broken joints, so this one is not built again.
    j->joint->broken_ = true;
    broken.push_back(j->joint);
  }
  // Destroying switches a joint off at once, which takes it out of the list walked above.
  for (Joint* j : broken) Destroy(*j);
}

void World::IgnoreLayers(int a, int b, bool ignore) {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
    LogError("IgnoreLayerCollision({}, {}) is out of range: layers are 0..31", a, b);
    return;
  }
  if (ignore) {
    // Both rows change together: ignoring 2 and 5 clears bit 5 of row 2 and bit 2 of row 5.
    // LayersCollide reads only the rows of its first argument, so a one-sided change would make
    // the answer depend on the order of the pair.
    collideMask_[a] &= ~LayerBit(b);
    collideMask_[b] &= ~LayerBit(a);
  } else {
    collideMask_[a] |= LayerBit(b);
    collideMask_[b] |= LayerBit(a);
  }
  // Pairs already found were filtered by the old matrix.
  for (auto& body : bodies_) {
    dynamics_->removeRigidBody(body->body.get());
    dynamics_->addRigidBody(body->body.get());
  }
  for (auto& c : colliders_) {
    if (!c->object) continue;
    dynamics_->removeCollisionObject(c->object.get());
    dynamics_->addCollisionObject(c->object.get());
  }
}

bool World::LayersIgnored(int a, int b) const {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
  return !(collideMask_[a] & LayerBit(b));
}

// Each side may hold several layers, and one allowed combination is enough. With layers 1 and 3
// against layer 4, bit 4 in row 1 or in row 3 gives true.
bool World::LayersCollide(uint32_t bitsA, uint32_t bitsB) const {
  for (int la = 0; la < kLayerCount; ++la)
    if ((bitsA & LayerBit(la)) && (collideMask_[la] & bitsB)) return true;
  return false;
}

bool World::ShouldCollide(const Owner& a, const Owner& b) const {
  if (a.body && a.body == b.body) return false;
  if (a.body && !a.body->applied.detectCollisions) return false;
  if (b.body && !b.body->applied.detectCollisions) return false;
  // An Owner without a collider stands for a body's whole compound, which has nothing to touch
  // with when the body has no solid shape.
  if (!a.collider && a.body && !a.body->HasSolidShape()) return false;
  if (!b.collider && b.body && !b.body->HasSolidShape()) return false;
  const bool triggerA = a.collider && a.collider->IsTrigger();
  const bool triggerB = b.collider && b.collider->IsTrigger();
  const bool dynamicA = a.body && !a.body->Kinematic();
  const bool dynamicB = b.body && !b.body->Kinematic();
  // Without a moving body on either side nothing can meet, except a trigger carried by a kinematic body.
  if (!dynamicA && !dynamicB && (!(triggerA || triggerB) || (!a.body && !b.body))) return false;
  // A compound brings the layers of all its colliders, so this test is coarse; ChildPairAllowed
  // later decides for the single shapes. An Owner must have a collider or a body, or this line
  // reads through null.
  const uint32_t bitsA = a.collider ? LayerBit(a.collider->Layer()) : a.body->layerBits;
  const uint32_t bitsB = b.collider ? LayerBit(b.collider->Layer()) : b.body->layerBits;
  return LayersCollide(bitsA, bitsB);
}

bool World::Reportable(const ColliderState& c, uint32_t layerMask, QueryTriggers triggers) const {
  if (!(layerMask & LayerBit(c.Layer()))) return false;
  if (c.IsTrigger() && triggers == QueryTriggers::Ignore) return false;
  // Static colliders have no body and so no detectCollisions switch to obey.
  return !c.body || c.body->applied.detectCollisions;
}

void World::SetGravity(Vec3 g) {
  gravity_ = g;
  // Bullet's setter also writes the new gravity into bodies, so those that must not fall are set
  // back to zero after it, not before.
  dynamics_->setGravity(ToBt(g));
  for (auto& b : bodies_)
    if (b->applied.isKinematic || !b->applied.useGravity) b->body->setGravity(btVector3(0, 0, 0));
}

}  // namespace engine::physics_detail

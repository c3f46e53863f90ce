// Contact and trigger pairs from step to step, and the hooks they call.
#include "engine/physics/contact_tracker.h"

#include <algorithm>
#include <exception>

#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_state.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"

namespace engine::physics_detail {
namespace {

// Points further apart than this are near, not touching.
constexpr float kTouchDistance = 0.005f;

// The lower serial goes in the high half and the other in the low half, so serials 1 and 2 give
// 4294967298. Keys stay distinct as long as serials fit in 32 bits.
uint64_t PairKey(uint64_t a, uint64_t b) { return (a << 32) ^ b; }

}  // namespace

// Orders the two by serial, so a pair has the same identity whichever way round the library
// reports it, and swapped tells the caller that x became side B. The returned reference points
// into current_ and holds only until the next call, which may grow the vector.
ContactTracker::Pair& ContactTracker::Find(ColliderState& x, ColliderState& y, bool& swapped) {
  swapped = y.serial < x.serial;
  ColliderState& a = swapped ? y : x;
  ColliderState& b = swapped ? x : y;
  const uint64_t key = PairKey(a.serial, b.serial);
  auto [it, inserted] = index_.try_emplace(key, current_.size());
  if (inserted) {
    Pair p;
    p.serialA = a.serial;
    p.serialB = b.serial;
    p.a = Handle<Collider>(a.collider);
    p.b = Handle<Collider>(b.collider);
    p.trigger = a.IsTrigger() || b.IsTrigger();
    // Velocities from before the step are kept because the solver has already changed the bodies'
    // current ones by the time contacts are read. A static collider has no body and counts as
    // still.
    if (a.body) p.velocityA = a.body->preStepVelocity;
    if (b.body) p.velocityB = b.body->preStepVelocity;
    current_.push_back(std::move(p));
  }
  return current_[it->second];
}

// Starts the step's pair list afresh, so swept overlaps have to be added after this and before
// Dispatch. Several manifolds can concern the same two colliders; Find merges them into one pair.
void ContactTracker::Collect(btDispatcher& dispatcher) {
  current_.clear();
  index_.clear();
  const int count = dispatcher.getNumManifolds();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    for (int k = 0; k < m->getNumContacts(); ++k) {
      const btManifoldPoint& pt = m->getContactPoint(k);
      ColliderState* c0 = ColliderAt(m->getBody0(), pt.m_index0);
      ColliderState* c1 = ColliderAt(m->getBody1(), pt.m_index1);
      // A shape that is not a collider's, such as one without the tag, has nobody to notify.
      if (!c0 || !c1) continue;
      const bool trigger = c0->IsTrigger() || c1->IsTrigger();
      // Manifolds also keep points that are merely close. A gap of 0.003 counts as touching
      // between solids but not for a trigger, which needs real overlap.
      if (pt.getDistance() > (trigger ? 0.0f : kTouchDistance)) continue;
      bool swapped = false;
      Pair& p = Find(*c0, *c1, swapped);
      if (trigger) continue;
      // The library's normal points from body 1 towards body 0; each side sees it point towards itself.
      const Vec3 normal0 = FromBt(pt.m_normalWorldOnB);
      // If body 0 has serial 5 and body 1 has serial 2, body 1 becomes side A, so the normal is
      // flipped to point towards it and the point is taken from its surface.
      const Vec3 normalA = swapped ? -normal0 : normal0;
      p.points.push_back(
          {FromBt(swapped ? pt.getPositionWorldOnB() : pt.getPositionWorldOnA()), normalA, pt.getDistance()});
      // Adds up the normal impulses over all points of the pair, as a vector acting on side A.
      // Friction impulses are not included.
      p.impulseOnA += normalA * pt.getAppliedImpulse();
    }
  }
}

// Covers a trigger that was passed through within a step without a contact at its end. When
// Collect already found the overlap, Find returns that same pair, so it is reported once.
void ContactTracker::AddSweptOverlap(ColliderState& trigger, ColliderState& other) {
  bool swapped = false;
  Find(trigger, other, swapped).trigger = true;
}

void ContactTracker::Dispatch() {
  // Both lists must be in the same order for the merge below; previous_ already is, as it was
  // sorted here one step earlier. Sorting makes the positions in index_ stale, so no Find may
  // follow until the next Collect.
  std::sort(current_.begin(), current_.end(), [](const Pair& x, const Pair& y) { return x.Before(y); });
  // Gather first, call after: hooks may switch colliders off or destroy them.
  std::vector<std::pair<const Pair*, Phase>> events;
  size_t i = 0, j = 0;
  while (i < previous_.size() || j < current_.size()) {
    // The merge walks both lists together. If the last step had pairs P and Q and this one has Q
    // and R, in that order, the events are Exit for P, Stay for Q and Enter for R. Stay takes the
    // current pair, so its hooks see fresh points.
    if (j == current_.size() || (i < previous_.size() && previous_[i].Before(current_[j]))) {
      events.emplace_back(&previous_[i++], Phase::Exit);
    } else if (i == previous_.size() || current_[j].Before(previous_[i])) {
      events.emplace_back(&current_[j++], Phase::Enter);
    } else {
      events.emplace_back(&current_[j++], Phase::Stay);
      ++i;
    }
  }
  for (auto& [pair, phase] : events) Notify(*pair, phase);
  // The events point into both vectors, so they are swapped only after the last hook has run.
  // Ended pairs are dropped with the old list.
  previous_.swap(current_);
  current_.clear();
  index_.clear();
}

void ContactTracker::Notify(const Pair& p, Phase phase) {
  Collider* a = p.a.Get();
  Collider* b = p.b.Get();
  // A pair whose collider was destroyed is skipped for both sides, so the survivor gets no exit
  // hook for it.
  if (!a || !b) return;
  NotifySide(*a, *b, p, true, phase);
  // The first side's hooks may have destroyed either collider, so both handles are resolved again.
  a = p.a.Get();
  b = p.b.Get();
  if (a && b) NotifySide(*b, *a, p, false, phase);
}

void ContactTracker::NotifySide(Collider& self, Collider& other, const Pair& p, bool sideA, Phase phase) {
  // These tables are indexed by the value of Phase, so their order must match it: enter, stay,
  // exit.
  static constexpr uint32_t kTriggerBits[] = {kHookTriggerEnter, kHookTriggerStay, kHookTriggerExit};
  static constexpr uint32_t kContactBits[] = {kHookContactEnter, kHookContactStay, kHookContactExit};
  static constexpr const char* kTriggerNames[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
  static constexpr const char* kContactNames[] = {"OnContactEnter", "OnContactStay", "OnContactExit"};
  const int n = static_cast<int>(phase);
  const uint32_t bit = p.trigger ? kTriggerBits[n] : kContactBits[n];
  const char* hook = p.trigger ? kTriggerNames[n] : kContactNames[n];

  // The collider's object hears of it, and the body's object when the collider sits on a child.
  std::vector<Handle<Component>> receivers;
  Object& own = self.GetObject();
  Rigidbody* body = self.AttachedRigidbody();
  // The second entry is null when the body sits on the collider's own object, so its components
  // are not called twice.
  for (Object* o : {&own, body && &body->GetObject() != &own ? &body->GetObject() : nullptr}) {
    if (!o || o->IsDestroying()) continue;
    for (auto& c : o->Components())
      if (c->Type().hooks & bit) receivers.emplace_back(c.get());
  }
  if (receivers.empty()) return;

  Contact contact;
  if (!p.trigger) {
    contact.collider = &other;
    contact.rigidbody = other.AttachedRigidbody();
    contact.object = contact.rigidbody ? &contact.rigidbody->GetObject() : &other.GetObject();
    contact.thisCollider = &self;
    // An ended contact has no points left to report. Its velocity and impulse below are those of
    // the last step in which the two touched.
    if (phase != Phase::Exit) {
      contact.points = p.points;
      // Stored normals point towards side A, so side B gets them reversed in its own copy.
      if (!sideA)
        for (auto& cp : contact.points) cp.normal = -cp.normal;
    }
    // With A moving at 3 and B at -1 along an axis, A is told 4 and B is told -4.
    contact.relativeVelocity = sideA ? p.velocityA - p.velocityB : p.velocityB - p.velocityA;
    contact.impulse = sideA ? p.impulseOnA : -p.impulseOnA;
  }
  const Handle<Collider> otherHandle(other);
  for (auto& h : receivers) {
    Component* c = h.Get();
    // An earlier receiver's hook may have destroyed or disabled this component or the other
    // collider, so each is checked again just before its call.
    if (!c || c->GetObject().IsDestroying() || !c->IsActiveAndEnabled() || !otherHandle) continue;
    // An exception from one hook is logged and goes no further, so the remaining receivers and
    // pairs still get their calls and Dispatch reaches its final swap.
    try {
      if (p.trigger) {
        if (phase == Phase::Enter) c->OnTriggerEnter(other);
        if (phase == Phase::Stay) c->OnTriggerStay(other);
        if (phase == Phase::Exit) c->OnTriggerExit(other);
      } else {
        if (phase == Phase::Enter) c->OnContactEnter(contact);
        if (phase == Phase::Stay) c->OnContactStay(contact);
        if (phase == Phase::Exit) c->OnContactExit(contact);
      }
    } catch (const MissingObject& e) {
      LogError("{}.{} on '{}' abandoned: {}", c->Type().name, hook, c->GetObject().Name(), e.what());
    } catch (const std::exception& e) {
      LogError("{}.{} on '{}' failed: {}", c->Type().name, hook, c->GetObject().Name(), e.what());
    }
  }
}

}  // namespace engine::physics_detail

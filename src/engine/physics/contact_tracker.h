#pragma once
// Which colliders touch or overlap, step by step, and the enter, stay and exit hooks that follow. Private
// to the physics module.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/handle.h"

namespace engine::physics_detail {

struct ColliderState;

class ContactTracker {
 public:
  // Gathers the pairs that touch after a step, with their points.
  void Collect(btDispatcher& dispatcher);
  // Adds an overlap found by sweeping a fast trigger.
  void AddSweptOverlap(ColliderState& trigger, ColliderState& other);
  // Calls the hooks for pairs that began, went on or ended; safe against destruction inside the hooks.
  void Dispatch();
  void Clear() {
    previous_.clear();
    current_.clear();
    index_.clear();
  }

 private:
  struct Pair {
    uint64_t serialA = 0, serialB = 0;  // serialA < serialB
    Handle<Collider> a, b;
    bool trigger = false;
    std::vector<ContactPoint> points;  // seen from a
    Vec3 impulseOnA{0.0f};
    Vec3 velocityA{0.0f}, velocityB{0.0f};
    bool Before(const Pair& o) const {
      return serialA != o.serialA ? serialA < o.serialA : serialB < o.serialB;
    }
  };
  enum class Phase { Enter, Stay, Exit };
  Pair& Find(ColliderState& x, ColliderState& y, bool& swapped);
  static void Notify(const Pair& p, Phase phase);
  static void NotifySide(Collider& self, Collider& other, const Pair& p, bool sideA, Phase phase);

  std::vector<Pair> previous_;  // sorted
  std::vector<Pair> current_;
  std::unordered_map<uint64_t, size_t> index_;  // place in current_ by the pair's serials
};

}  // namespace engine::physics_detail

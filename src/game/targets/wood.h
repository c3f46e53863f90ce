#pragma once
// Wooden structures built from boards held to their neighbours by fixed joints. A board takes `health`
// hits or blasts; when that runs out it lets go of its joints, drops out and counts one universal hit.
// A WoodenJoint makes its joints itself (up to seven, to the bodies around it); a WoodWithHealth has up
// to five placed in the scene, kept as they are or connected to the bodies around it.
#include <array>

#include "engine/scene/handle.h"
#include "game/targets/target.h"

namespace engine {
class FixedJoint;
}

namespace game {

// What both boards share: the hit, the blast and the drop.
class WoodBoard : public Target {
 public:
  float autoSetFindRadius = 0.5f;  // the radius of the neighbour search around the board

  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
  void ReactToExplosion(float force, engine::Vec3 direction) override;
  // Removes the board's joints.
  virtual void DestroyJoints() = 0;

 protected:
  // The bodies around the board, one entry for every collider found that is not its own (null for a
  // collider without a body), in the order found; `found` is the number of colliders found.
  std::vector<engine::Handle<engine::Rigidbody>> FindNeighbours(int* found = nullptr) const;
  virtual bool LogsHits() const { return false; }

 private:
  void DropIfSpent();
};

class WoodenJoint : public WoodBoard {
 public:
  static constexpr int kMaxJoints = 7;
  std::array<engine::Handle<engine::FixedJoint>, kMaxJoints> fixed;  // fixed1..fixed7, in the order made

  void OnCreate() override;
  // Makes one fixed joint to each neighbour found, up to seven.
  void AutoSetJoints();
  void DestroyJoints() override;
};

class WoodWithHealth : public WoodBoard {
 public:
  static constexpr int kMaxJoints = 5;
  std::array<engine::Handle<engine::FixedJoint>, kMaxJoints> fixed;  // fixed1..fixed5
  bool isAutoSetJoints = false;  // connect the joints to the neighbours found

  void OnCreate() override;
  // Keeps the board's own fixed joints as the scene connected them.
  void SetFixedJoints();
  // Connects the board's own fixed joints to the neighbours found, in order.
  void AutoSetJoints();
  void DestroyJoints() override;

 protected:
  bool LogsHits() const override { return true; }
};

}  // namespace game

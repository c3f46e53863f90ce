#pragma once
// Small components that deliver hits to targets: a collider that forwards them to another target, a moving
// body that hits what it strikes, a hazard zone that blasts the live targets inside it once a second, a
// developer ray on the space key, and an event sink for scene bindings.
#include <vector>

#include "engine/scene/handle.h"
#include "game/targets/target.h"

namespace game {

// A collider of a larger target: every hit and blast goes to `parent`. It keeps its own identity.
class PassHitToParent : public Target {
 public:
  engine::Handle<Target> parent;  // receives everything; required

  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
  void ReactToExplosion(float force, engine::Vec3 direction) override;
};

// A moving body that hits the live target it collides with, as hard as it moves.
class ImpactOnCollide : public engine::Component {
 public:
  engine::Handle<engine::Rigidbody> rb;  // its own body, taken when it is created
  float baseForce = 15.0f;               // power and damage per unit of speed

  void OnCreate() override;
  void OnContactEnter(const engine::Contact& contact) override;
};

// A hazard zone: each live target inside takes a blast of 100 straight up on entry and once a second.
class DamageOnTrigger : public engine::Component {
 public:
  bool isActive = false;                              // a damage loop runs
  std::vector<engine::Handle<Target>> targets;        // inside, in order of entry; twice if it entered twice
  std::vector<engine::Handle<Target>> removeTargets;  // to drop after a loop step

  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  // One loop step; it calls itself again after a second while any target is inside.
  void DeathLoopTarget();
};

// Developer tool: the space key shoots a target straight ahead of this object.
class Raycaster : public engine::Component {
 public:
  void OnFrame() override;
};

// A place for scene events to bind to; its one operation does nothing.
class hitDetector : public engine::Component {
 public:
  void Hit() {}
};

}  // namespace game

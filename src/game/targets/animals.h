#pragma once
// Farm animals: physical bodies that a shot pushes away from the player and that count as knocked down
// once they tip out of their upright window. The common reaction to a shot is Animal's; each kind adds its
// counting and its knock-down test, run every physics step. None of them reacts to blasts.
#include "engine/scene/handle.h"
#include "game/targets/target.h"
#include "game/targets/target_pushes.h"

namespace engine {
class Rigidbody;
}

namespace game {

class MoveObject;
class target_RigidBodyChanger;

// The base of the five kinds: the push along the aim, the sound, the decal and the impact.
class Animal : public Target {
 public:
  void ReactToExplosion(float, engine::Vec3) override {}
  // The common reaction to a shot, pushing with `power`.
  void AnimalHit(engine::Vec3 pos, engine::Vec3 norm, float power);

 protected:
  // Whether the x angle (world, or local to its parent) lies outside `window`.
  bool IsDown(UprightWindow window, bool local = false) const;
  // Stops the MoveObject on its own object, when it has one.
  void StopOwnMover();
  // Adds one universal hit directly, once, for a knock-down.
  void CountUniversalOnce(bool& counted);
};

class Chicken : public Animal {
 public:
  bool countPointsOnHit = true;  // the hit scores the points
  bool countEither = false;      // the hit, or a knock-down while still alive, scores
  float powerModifier = 2.0f;    // factor on the shot's power for the push
  bool isKnocked = false;        // the knock-down is counted
  engine::Handle<target_RigidBodyChanger> rigidBodyChanger;  // told of every hit when set
  bool isUniversalHitCounted = false;
  engine::Handle<MoveObject> moveObject;  // its mover, stopped at the first hit

  void OnStart() override;
  void OnPhysicsStep() override;
  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
};

class Goat : public Animal {
 public:
  bool countPointsOnHit = true;
  bool countEitherOnce = false;
  bool isKnocked = false;

  void OnPhysicsStep() override;
  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
};

class Pig : public Animal {
 public:
  bool countPointsOnHit = true;  // hits score; otherwise the knock-down does
  bool isKnocked = false;        // while true the knock-down test is off
  bool OneShot = false;          // the first hit ends its life

  void OnPhysicsStep() override;
  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
};

class Donkey : public Animal {
 public:
  bool knockedOver = false;

  void OnPhysicsStep() override;
  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
};

class Turkey : public Animal {
 public:
  bool countPointsOnHit = true;
  bool isKnocked = false;
  bool isUniversalHitCounted = false;

  void OnPhysicsStep() override;
  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
};

// Lightens a chicken's body by one mass unit per hit, from 4 down to 1.
class target_RigidBodyChanger : public engine::Component {
 public:
  engine::Handle<engine::Rigidbody> rb;  // required

  void OnStart() override;
  void HitTarget();
};

// Makes a pig light (mass 1) when the current gun is above level 1.
class PigKnockdownLevelCheck : public engine::Component {
 public:
  engine::Handle<engine::Rigidbody> pigRb;

  void OnStart() override;
};

}  // namespace game

#pragma once
// Balloons and what hangs under them: balloons that float as their body is set up, balloons that rise on
// a jittering lift, bonus balloons that pay in bonus stages (and their spawner), cans hung under a balloon
// by a spring, goats carried by balloons (and the area that scores a goat that reaches it), and dynamite
// hung under a balloon. A popped balloon lets go of what it held: the spring that tied it loses its body.
//
// Every kind runs one shot sequence (FloatingTarget::targetHit); each fills in what differs: its counter,
// its hit sound, an immediate effect, its first-hit reward, and its release or pop.
#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "game/targets/plates.h"  // ConstantForce, the lift of balloons
#include "game/targets/target.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
class SpringJoint;
}  // namespace engine

namespace game {

// The string a balloon holds by: a line from the balloon's knot to what hangs from it (or, with nothing,
// a length that dangles below), drawn while the balloon and the spring that ties it are there.
class BalloonString : public engine::Component {
 public:
  static constexpr float kDangleLength = 0.7f;

  engine::ObjectHandle balloon;                // where the string starts
  engine::Vec3 knot{0.0f};                     // the knot, in the balloon's space
  engine::ObjectHandle tiedTo;                 // what hangs from it, or none
  engine::Vec3 tiePoint{0.0f};                 // where it is tied, in that object's space
  engine::Handle<engine::SpringJoint> spring;  // the tie; once it is gone the string is too

  void OnLateFrame() override;
};

// The shot sequence of the whole family.
class FloatingTarget : public Target {
 public:
  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) final;

 protected:
  enum class HitSound { VeryDelayed, Delayed };  // balloons: 0.2 s; cans and goats: 0.1 s

  virtual HitCounter Counter() const = 0;
  virtual HitSound Sound() const = 0;
  virtual void ImmediateEffect(engine::Vec3 /*pos*/) {}
  virtual void BeforeVibration() {}
  virtual bool VibratesHere() const { return true; }
  virtual void FirstHitReward() {}
  virtual void ReleaseOrPop() {}

  // Spins what hangs from a balloon and lets a can drop.
  static void ReleaseAttachedObject(const engine::ObjectHandle& attached);
  // Shrinks the balloon to a twentieth and removes it 0.35 s later.
  void Pop();
};

// A balloon with no lift of its own.
class FloatingBalloon : public FloatingTarget {
 public:
  engine::ObjectHandle attachedObject;  // what hangs from it (carries a rigid body), or none
  bool isWorthPoints = true;

  void ReactToExplosion(float, engine::Vec3) override {}

 protected:
  HitCounter Counter() const override;
  HitSound Sound() const override { return HitSound::VeryDelayed; }
  void FirstHitReward() override;
  void ReleaseOrPop() override;
};

// A balloon that rises on its own jittering lift.
class FloatingUpBalloon : public FloatingTarget {
 public:
  float liftForce = 16.0f;  // the mean upward force
  bool isWorthPoints = true;
  engine::ObjectHandle attachedObject;
  engine::Handle<ConstantForce> cf;  // added at start
  int PointAmount = 50;              // points per kill

  void OnStart() override;
  // A blast counts the kill and pops it, without a sound, points or release.
  void ReactToExplosion(float force, engine::Vec3 direction) override;

 protected:
  HitCounter Counter() const override;
  HitSound Sound() const override { return HitSound::VeryDelayed; }
  void FirstHitReward() override;
  void ReleaseOrPop() override;

 private:
  engine::Routine Lift();
};

// A rising balloon that pays bonus cash in bonus stages and shows its prize when it pops.
class FloatingBonusBalloon : public FloatingTarget {
 public:
  float liftForce = 16.0f;
  engine::Handle<ConstantForce> cf;
  engine::ObjectHandle balloon;  // the look, which shrinks away at the pop
  engine::ObjectHandle reward;   // shown at the pop, or none
  int rewardAmount = 10;         // bonus cash per pop, before the spawner's multiplier
  bool isBigReward = false;      // the big bounce of the cash counter

  void OnStart() override;
  // A blast counts and pops it without paying.
  void ReactToExplosion(float force, engine::Vec3 direction) override;
  // rewardAmount := floor(rewardAmount x multi).
  void ApplyMultiplierToReward(float multi);

 protected:
  HitCounter Counter() const override;
  HitSound Sound() const override { return HitSound::VeryDelayed; }
  bool VibratesHere() const override;
  void FirstHitReward() override;
  void ReleaseOrPop() override;

 private:
  engine::Routine Lift();
  void Shrink(float share, float seconds);
  bool popped_ = false;
};

// A can hung under a balloon by a spring joint on its own object.
class FloatingCan : public FloatingTarget {
 public:
  engine::ObjectHandle floatationDevice;         // the balloon holding it, or none
  float detachfloatationDeviceChance = 0.5f;     // chance that the first hit drops it
  engine::Handle<engine::ParticleSystem> spray;  // played at every hit, or none
  bool isWorthPoints = true;
  bool isForceRemoveFromBalloon = false;  // the first hit always drops it

  void ReactToExplosion(float, engine::Vec3) override {}
  // Destroys the spring joint on its own object: the can falls free.
  void detachBalloon();
  // detachBalloon 0.2 s from now.
  engine::Routine removeBalloon();

 protected:
  HitCounter Counter() const override;
  HitSound Sound() const override { return HitSound::Delayed; }
  void ImmediateEffect(engine::Vec3 pos) override;
  void BeforeVibration() override;
  void FirstHitReward() override;
};

// A goat carried by balloons: every shot shoves it.
class FloatingGoat : public FloatingTarget {
 public:
  void ReactToExplosion(float, engine::Vec3) override {}

 protected:
  HitCounter Counter() const override;
  HitSound Sound() const override { return HitSound::Delayed; }
  void ImmediateEffect(engine::Vec3 pos) override;
};

// Sits on a dynamite hung under a balloon by a spring joint on the same object.
class FloatingDynamite : public engine::Component {
 public:
  // Destroys that spring joint; offered for scene bindings.
  void detachBalloon();
};

// Releases bonus balloons one by one, from the most common template to the rarest.
class BonusBalloonSpawner : public engine::Component {
 public:
  std::string prefab1, prefab2, prefab3, prefab4;  // templates carrying a FloatingBonusBalloon
  int count = 0;                                   // balloons to release
  float intervalTime = 1.0f;                       // mean seconds between releases
  float rewardMultiplier = 1.0f;                   // applied to each balloon's rewardAmount
  int spawnIntervalCount = 0;                      // releases so far

  void OnStart() override;
  // Releases one balloon at the spawner.
  void spawnBalloon();

 private:
  engine::Routine Release();
};

// A trigger that scores 100 points each time a goat enters it.
class TargetVictoryArea : public engine::Component {
 public:
  engine::Handle<game::sceneManager> sceneManager;
  engine::ObjectHandle gui;
  engine::Handle<HUDDamageDisplay> hudDamageDisplay;
  engine::Handle<HUD> hud;

  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game

#pragma once
// Range targets of the shooting stages: steel pins that bounce and fall (and that stage scripts lower and
// raise), innocent pins, poppers and man-shaped targets that count when their hits are used up and again
// when they have dropped, and innocent men that every hit throws back. None of them reacts to blasts.
#include "engine/scene/handle.h"
#include "game/targets/target.h"

namespace engine {
class FixedJoint;
}

namespace game {

// A steel pin: bounces while it has hits left, falls when it has none, and raises up to three linked pins
// as it falls. Animator states "rise", "bounce" and "fall".
class Pin : public Target {
 public:
  bool Innocent = false;          // counts targetHit_innocentPin instead of targetHit_pin
  bool isStartDown = false;       // starts lowered
  engine::Handle<Pin> pinToRise;  // raised when this pin falls; each optional
  engine::Handle<Pin> pinToRise2;
  engine::Handle<Pin> pinToRise3;
  bool isEnduranceGold = false;  // in the endurance run it pays one gold instead of cash

  void OnCreate() override;
  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
  void ReactToExplosion(float, engine::Vec3) override {}
  // Lowers the pin out of play, resting in the first pose of "rise".
  void StartDown();
  void DisableAnim();
  // Stands the pin up again from its lowered pose.
  void RiseUp();
};

// A pin that only counts penalties. Animator states "target_Steel_N_Bounce" and "target_Steel_N_Fall".
class InnocentPin : public Target {
 public:
  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
  void ReactToExplosion(float, engine::Vec3) override {}
};

// What poppers and men share: the knock-down watch, counted once when the object has dropped 0.25 below
// where it started, however it fell.
class KnockDownTarget : public Target {
 public:
  bool Innocent = false;
  bool downed = false;                  // the knock-down is counted
  engine::Vec3 startingPosition{0.0f};  // its position when it starts

  void OnStart() override;
  void OnPhysicsStep() override;
  void ReactToExplosion(float, engine::Vec3) override {}
};

// A popper: counts its kill when its health is used up; what makes it drop comes from the scene.
class Popper : public KnockDownTarget {
 public:
  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
};

// A man-shaped target on a pole: when its hits are used up it comes off the pole and is thrown back by
// physics, or plays the animation trigger "isHit".
class Man : public KnockDownTarget {
 public:
  bool isUsePhysics = true;                   // thrown by physics (true) or by the trigger "isHit" (false)
  engine::Handle<engine::Animator> animator;  // used when isUsePhysics is false
  engine::Handle<engine::FixedJoint> pole;    // holds the man on its pole; optional

  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
};

// An innocent man-shaped target: every hit throws it back; the first counts a penalty.
class InnocentMan : public Target {
 public:
  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
  void ReactToExplosion(float, engine::Vec3) override {}
};

}  // namespace game

#pragma once
// Fruit and balls. An apple bursts at its first hit; a watermelon takes as many hits as its health,
// jumping under each, and bursts at the last; basketballs and soccer balls roll and jump under each hit
// and go flat at the last. None of them reacts to blasts.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/routine.h"
#include "game/targets/target.h"

namespace game {

// What the four kinds share: their hit and death clips.
class FruitBallTarget : public Target {
 public:
  std::vector<std::shared_ptr<engine::AudioClip>> hitSounds;
  std::vector<std::shared_ptr<engine::AudioClip>> dieSounds;

  void ReactToExplosion(float, engine::Vec3) override {}
  // One clip of the list of `type` ("hit" or "die") after 0.1 s; start it with StartRoutine.
  engine::Routine playSound(std::string_view type);

 protected:
  void FaceRandomWay();
};

// What the apple and the melon share: the whole model and the pieces it bursts into.
class Fruit : public FruitBallTarget {
 public:
  std::vector<engine::ObjectHandle> explodedParts;  // the pieces, waiting switched off

  // Bursts the fruit; the position is not used.
  void Explode(engine::Vec3 pos);

 protected:
  virtual engine::ObjectHandle Whole() const = 0;
};

class Apple : public Fruit {
 public:
  engine::ObjectHandle apple;  // the whole fruit

  void OnStart() override;
  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;

 protected:
  engine::ObjectHandle Whole() const override { return apple; }
};

class Watermelon : public Fruit {
 public:
  engine::ObjectHandle watermelon;  // the whole fruit
  bool isRandomlyRotated = true;    // faces a random way when it starts
  bool isHanging = false;           // pushed three times as hard

  void OnStart() override;
  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;

 protected:
  engine::ObjectHandle Whole() const override { return watermelon; }
};

// What both balls share: the hit, the bounce off the ground and the count of the last hit.
class Ball : public FruitBallTarget {
 public:
  float yPosition = 0.0f;  // the height at the last hit, for the bounce test

  void OnStart() override;
  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
  // Records the height and tests 0.05 s later whether the ball is still on the ground.
  void BounceIfOnGround();
  void BounceIfOnGroundHelper();
  // Flattens the ball.
  virtual void Pop() = 0;

 protected:
  virtual HitCounter Counter() const = 0;
  virtual bool CountsFlatHits() const = 0;  // a hit on a flat ball still counts the operation
};

class Basketball : public Ball {
 public:
  void Pop() override;

 protected:
  HitCounter Counter() const override;
  bool CountsFlatHits() const override { return false; }
};

class Soccerball : public Ball {
 public:
  void Pop() override;

 protected:
  HitCounter Counter() const override;
  bool CountsFlatHits() const override { return true; }
};

}  // namespace game

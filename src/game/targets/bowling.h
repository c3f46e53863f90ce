#pragma once
// Bowling pins and pucks. A bowling pin is a free body: a shot pushes it and counts it, and a pin that
// tips over, shot or struck by another pin, counts a knock-down; each pin adds one universal hit of its
// own the first time either happens. A puck folds down at its first hit. Neither reacts to blasts.
#include <memory>
#include <vector>

#include "engine/scene/routine.h"
#include "game/targets/target.h"

namespace game {

// A free-standing pin; it stands while its x angle lies in 210..330 degrees. Its label never changes.
class BowlingPin : public Target {
 public:
  std::vector<std::shared_ptr<engine::AudioClip>> hitSounds;  // one plays per hit
  bool isKnockedOver = false;                                 // the tip-over is counted
  bool isUniversalHitCounted = false;                         // the pin's own universal hit is added

  void OnFrame() override;
  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
  void ReactToExplosion(float, engine::Vec3) override {}
  // Whether the pin is tipped over; the first time it is, the tip-over is counted.
  bool IsKnockedOver();
  // One of hitSounds after 0.1 s; start it with StartRoutine.
  engine::Routine playSound();
};

// A puck that folds down (animator state "anim_fold") at its first hit; an innocent one counts a penalty.
class Puck : public Target {
 public:
  bool Innocent = false;

  void OnStart() override;
  void targetHit(engine::Vec3 pos, engine::Vec3 norm, float power, float damage) override;
  void ReactToExplosion(float, engine::Vec3) override {}
};

}  // namespace game

#pragma once
// Moves every enabled animator on once a frame, in the order they were switched on, on game time (or
// real time for animators that ask for it).
//
//   engine.AddSubsystem<AnimationSubsystem>();
#include <vector>

#include "engine/scene/engine.h"

namespace engine {

class Animator;

class AnimationSubsystem final : public Subsystem {
 public:
  AnimationSubsystem();
  ~AnimationSubsystem() override;

  // The subsystem of the running engine, or null.
  static AnimationSubsystem* Current();

  int AnimatorCount() const { return live_; }
  void OnFrame(float dt) override;

 private:
  friend class Animator;
  void Add(Animator& animator);
  void Remove(Animator& animator);
  void Compact();

  std::vector<Animator*> animators_;  // holes are null until the walk is over
  int live_ = 0;
  bool walking_ = false;
};

}  // namespace engine

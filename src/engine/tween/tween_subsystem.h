#pragma once
// Runs every tween once a frame, after the components' frame step and the animators, in the order the
// tweens were made: game-time tweens on Time::Delta, real-time ones on Time::UnscaledDelta.
//
//   engine.AddSubsystem<TweenSubsystem>();
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/tween/tween.h"

namespace engine {

struct TweenState;

class TweenSubsystem final : public Subsystem {
 public:
  TweenSubsystem();
  ~TweenSubsystem() override;

  // The subsystem of the running engine, or null.
  static TweenSubsystem* Current();

  int ActiveCount() const;
  void OnFrame(float dt) override;

 private:
  friend class Tween;
  Tween Add(TweenState state);
  TweenState* Resolve(uint32_t index, uint32_t generation);
  void Update(TweenState& s, uint32_t index, float gameDelta, float realDelta);
  bool OwnerGone(const TweenState& s) const;
  void End(uint32_t index, bool complete);  // marks it ended; slots are freed between walks
  void Finish(uint32_t index);              // puts it at its end and calls its completion
  void Reclaim();

  // A deque keeps each state in place while callbacks run and make new tweens.
  std::deque<TweenState> states_;
  std::vector<uint32_t> order_;  // indices of live tweens, oldest first
  std::vector<uint32_t> free_;
  bool walking_ = false;
  bool dirty_ = false;
};

}  // namespace engine

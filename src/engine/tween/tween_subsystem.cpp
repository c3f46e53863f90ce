/*
 * Advances the tweens once a frame and ends them. OnFrame walks order_ and calls Update, which
 * turns elapsed time into a Standing with At and hands it to the tween's apply; the last step goes
 * through Finish, which sets the end value and then calls onComplete. End only clears the live
 * flag and raises the generation, so a state keeps its slot until Reclaim empties it after the
 * walk. Add takes slots from free_ before it grows states_.
 */
#include "engine/tween/tween_subsystem.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_state.h"

namespace engine {
namespace {

TweenSubsystem* gCurrent = nullptr;

// Where a tween stands: eased progress within its pass and the whole changes of incremental loops.
struct Standing {
  float progress = 0.0f;
  int passes = 0;
  bool done = false;
};

// With Yoyo the last pass decides where the tween rests: 2 loops give last = 1, a backward pass,
// so progress ends at 0, while 3 loops end at 1. Incremental with 3 loops ends at progress 1 on
// top of 2 whole changes. An endless tween is treated as having a single pass.
Standing AtEnd(const TweenState& s) {
  const int last = s.loops > 0 ? s.loops - 1 : 0;
  switch (s.loopType) {
    case LoopType::Restart:
      return {1.0f, 0, true};
    case LoopType::Yoyo:
      return {last % 2 == 1 ? 0.0f : 1.0f, 0, true};
    case LoopType::Incremental:
      return {1.0f, last, true};
  }
  return {1.0f, 0, true};
}

Standing At(const TweenState& s, float seconds) {
  // Avoids the division by zero below: a tween without duration is at its end at once, even an
  // endless one.
  if (s.duration <= 0.0f) return AtEnd(s);
  const float passes = seconds / s.duration;
  const int pass = static_cast<int>(std::floor(passes));
  if (s.loops >= 0 && pass >= s.loops) return AtEnd(s);
  // With a duration of 2, 3.5 seconds give passes 1.75, so pass 1 and f 0.75; Yoyo runs that odd
  // pass backwards and evaluates the ease at 0.25.
  const float f = passes - static_cast<float>(pass);
  switch (s.loopType) {
    case LoopType::Restart:
      return {Evaluate(s.ease, f), 0, false};
    case LoopType::Yoyo:
      return {Evaluate(s.ease, pass % 2 == 1 ? 1.0f - f : f), 0, false};
    case LoopType::Incremental:
      return {Evaluate(s.ease, f), pass, false};
  }
  return {};
}

// Runs one of a tween's callbacks; a followed dead handle or another failure is logged and ends it.
template <class F>
bool Guarded(const TweenState& s, const char* what, F&& f) {
  try {
    f();
    return true;
  } catch (const MissingObject& e) {
    LogError("tween '{}' {} abandoned: {}", s.id, what, e.what());
  } catch (const std::exception& e) {
    LogError("tween '{}' {} failed: {}", s.id, what, e.what());
  }
  return false;
}

}  // namespace

TweenSubsystem::TweenSubsystem() { gCurrent = this; }

TweenSubsystem::~TweenSubsystem() {
  // A newer subsystem may have taken over as current; destroying the older one must not clear it.
  if (gCurrent == this) gCurrent = nullptr;
}

TweenSubsystem* TweenSubsystem::Current() { return gCurrent; }

int TweenSubsystem::ActiveCount() const {
  int n = 0;
  for (uint32_t i : order_) n += states_[i].live ? 1 : 0;
  return n;
}

Tween TweenSubsystem::Add(TweenState state) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
    // The slot's generation outlives its tenant. End has raised it, so handles to the earlier
    // tween fail in Resolve although the index is in use again.
    state.generation = states_[index].generation;
    states_[index] = std::move(state);
  } else {
    index = static_cast<uint32_t>(states_.size());
    states_.push_back(std::move(state));
  }
  states_[index].live = true;
  order_.push_back(index);
  return Tween(index, states_[index].generation);
}

TweenState* TweenSubsystem::Resolve(uint32_t index, uint32_t generation) {
  if (index >= states_.size()) return nullptr;
  TweenState& s = states_[index];
  return s.live && s.generation == generation ? &s : nullptr;
}

// The flags tell a tween that never had an owner from one whose owner has died; a null handle
// alone would not.
bool TweenSubsystem::OwnerGone(const TweenState& s) const {
  if (s.ownedByObject) {
    const Object* o = s.ownerObject.Get();
    if (!o || o->IsDestroying()) return true;
  }
  if (s.ownedByComponent) {
    const Component* c = s.ownerComponent.Get();
    if (!c || c->GetObject().IsDestroying()) return true;
  }
  return false;
}

void TweenSubsystem::End(uint32_t index, bool complete) {
  if (complete) {
    Finish(index);
    return;
  }
  TweenState& s = states_[index];
  if (!s.live) return;
  s.live = false;
  ++s.generation;  // every handle to it now tests false
  dirty_ = true;
}

void TweenSubsystem::Finish(uint32_t index) {
  TweenState& s = states_[index];
  if (!s.live || s.finishing) return;
  s.finishing = true;
  if (OwnerGone(s)) {
    End(index, false);
    return;
  }
  const uint32_t generation = s.generation;
  // A tween completed before its delay has passed has not run begin yet, and begin comes before
  // apply here as it does in Update.
  if (!s.started) {
    s.started = true;
    if (!Guarded(s, "start", s.begin)) return End(index, false);
  }
  const Standing end = AtEnd(s);
  if (!Guarded(s, "update", [&] { s.apply(end.progress, end.passes); })) return End(index, false);
  if (!s.live || s.generation != generation) return;  // the setter ended it
  // Taken out and the tween ended before the call, so that the callback already finds it no longer
  // live.
  std::function<void()> done = std::move(s.onComplete);
  End(index, false);
  if (done) Guarded(s, "completion", done);
}

void TweenSubsystem::Update(TweenState& s, uint32_t index, float gameDelta, float realDelta) {
  if (OwnerGone(s)) return End(index, false);
  // A paused tween gathers no time, but the check above still ends it when its owner goes.
  if (s.paused) return;
  s.elapsed += s.realTime ? realDelta : gameDelta;
  if (s.elapsed < s.delay) return;
  const uint32_t generation = s.generation;
  // begin and apply may end this very tween. The reference stays good even then, since only
  // Reclaim resets states and frees slots.
  auto stillMine = [&] { return s.live && s.generation == generation; };
  if (!s.started) {
    s.started = true;
    if (!Guarded(s, "start", s.begin)) return End(index, false);
    if (!stillMine()) return;
  }
  const Standing at = At(s, s.elapsed - s.delay);
  // The closing step calls apply and onComplete through Finish, but not onUpdate.
  if (at.done) return Finish(index);
  if (!Guarded(s, "update", [&] { s.apply(at.progress, at.passes); })) return End(index, false);
  if (stillMine() && s.onUpdate && !Guarded(s, "update callback", s.onUpdate)) End(index, false);
}

void TweenSubsystem::OnFrame(float /*dt*/) {
  const float game = Time::Delta(), real = Time::UnscaledDelta();
  walking_ = true;
  const size_t n = order_.size();  // tweens made during the walk begin next frame
  for (size_t i = 0; i < n; ++i) {
    const uint32_t index = order_[i];
    if (states_[index].live) Update(states_[index], index, game, real);
  }
  walking_ = false;
  Reclaim();
}

void TweenSubsystem::Reclaim() {
  if (!dirty_) return;
  dirty_ = false;
  std::erase_if(order_, [&](uint32_t i) {
    TweenState& s = states_[i];
    if (s.live) return false;
    // Callbacks are let go only here, between walks, so that none is destroyed while it runs.
    const uint32_t generation = s.generation;
    s = TweenState{};
    // A fresh TweenState starts at generation 1, which could match old handles again, so the
    // raised number is put back.
    s.generation = generation;
    free_.push_back(i);
    return true;
  });
}

}  // namespace engine

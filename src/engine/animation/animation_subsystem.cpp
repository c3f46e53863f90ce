/*
 * Keeps the list of switched-on animators and advances each of them in a frame's walk. An animator
 * stores its own index in the list, so removal needs no search. A handler may remove animators
 * during the walk, so removal then leaves a null hole and the indices stay put until the walk
 * ends.
 */
#include "engine/animation/animation_subsystem.h"

#include <algorithm>

#include "engine/animation/animator.h"

namespace engine {
namespace {
AnimationSubsystem* gCurrent = nullptr;
}

AnimationSubsystem::AnimationSubsystem() { gCurrent = this; }

AnimationSubsystem::~AnimationSubsystem() {
  // Animators that outlive the subsystem must not keep an index into a list that is gone.
  for (Animator* a : animators_)
    if (a) a->registered_ = -1;
  if (gCurrent == this) gCurrent = nullptr;
}

AnimationSubsystem* AnimationSubsystem::Current() { return gCurrent; }

void AnimationSubsystem::Add(Animator& animator) {
  if (animator.registered_ >= 0) return;
  animator.registered_ = static_cast<int>(animators_.size());
  animators_.push_back(&animator);
  ++live_;
}

void AnimationSubsystem::Remove(Animator& animator) {
  const int i = animator.registered_;
  // The slot must really hold this animator, or a stale index would clear another one's place.
  if (i < 0 || i >= static_cast<int>(animators_.size()) || animators_[i] != &animator) return;
  animators_[i] = nullptr;
  animator.registered_ = -1;
  --live_;
  if (!walking_) Compact();
}

void AnimationSubsystem::Compact() {
  std::erase(animators_, nullptr);
  for (size_t i = 0; i < animators_.size(); ++i) animators_[i]->registered_ = static_cast<int>(i);
}

void AnimationSubsystem::OnFrame(float /*dt*/) {
  walking_ = true;
  const size_t n = animators_.size();  // animators switched on during the walk start next frame
  for (size_t i = 0; i < n; ++i) {
    Animator* a = animators_[i];
    if (!a || a->GetObject().IsDestroying()) continue;
    a->Advance(a->unscaledTime ? Time::UnscaledDelta() : Time::Delta());
  }
  walking_ = false;
  // The sizes differ only when the walk left holes.
  if (static_cast<int>(animators_.size()) != live_) Compact();
}

}  // namespace engine

#pragma once
// The inside of one tween, shared by the tween sources only.
#include <functional>
#include <string>

#include "engine/scene/handle.h"
#include "engine/tween/tween.h"

namespace engine {

struct TweenState {
  uint32_t generation = 1;
  bool live = false;
  // Settings
  float duration = 0.0f;
  float delay = 0.0f;
  Ease ease = kDefaultEase;
  int loops = 1;  // passes in all; -1 never ends
  LoopType loopType = LoopType::Restart;
  std::string id;
  bool realTime = false;
  Handle<Object> ownerObject;
  Handle<Component> ownerComponent;
  bool ownedByObject = false, ownedByComponent = false;
  std::function<void()> begin;
  std::function<void(float, int)> apply;
  std::function<void()> onComplete, onUpdate;
  // Run
  float elapsed = 0.0f;  // seconds since it was made, its delay included
  bool started = false;
  bool paused = false;
  bool finishing = false;  // inside Finish: a setter that completes it again is not heard
};

}  // namespace engine

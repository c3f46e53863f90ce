#include "engine/platform/standard_subsystems.h"

#include "engine/animation/animation_subsystem.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween_subsystem.h"

namespace engine {

void AddStandardSubsystems(Engine& engine, bool headless) {
  (void)headless;
  engine.AddSubsystem<AnimationSubsystem>();
  engine.AddSubsystem<TweenSubsystem>();
}

}  // namespace engine

#include "engine/platform/standard_subsystems.h"

#include "engine/animation/animation_subsystem.h"
#include "engine/audio/audio_subsystem.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics_subsystem.h"
#include "engine/render/render_subsystem.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween_subsystem.h"
#include "engine/ui/ui_subsystem.h"

namespace engine {

void AddStandardSubsystems(Engine& engine, bool headless) {
  // Physics first: later subsystems may switch on objects whose colliders look for it.
  if (!engine.GetSubsystem<PhysicsSubsystem>()) engine.AddSubsystem<PhysicsSubsystem>();
  // Walkers move before the animators, which play from their velocities.
  if (!engine.GetSubsystem<NavigationSubsystem>()) engine.AddSubsystem<NavigationSubsystem>();
  engine.AddSubsystem<AnimationSubsystem>();
  engine.AddSubsystem<TweenSubsystem>();
  engine.AddSubsystem<AudioSubsystem>(headless ? AudioOutput::Silent : AudioOutput::Device);
  engine.AddSubsystem<RenderSubsystem>();
  // The interface draws last, over the world, so it stays after the drawing subsystem.
  engine.AddSubsystem<UiSubsystem>();
}

}  // namespace engine

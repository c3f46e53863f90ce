#include "engine/platform/standard_subsystems.h"

#include "engine/animation/animation_subsystem.h"
#include "engine/audio/audio_subsystem.h"
#include "engine/render/render_subsystem.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween_subsystem.h"
#include "engine/ui/ui_subsystem.h"

namespace engine {

void AddStandardSubsystems(Engine& engine, bool headless) {
  engine.AddSubsystem<AnimationSubsystem>();
  engine.AddSubsystem<TweenSubsystem>();
  engine.AddSubsystem<AudioSubsystem>(headless ? AudioOutput::Silent : AudioOutput::Device);
  engine.AddSubsystem<RenderSubsystem>();
  // The interface draws last, over the world, so it stays after the drawing subsystem.
  engine.AddSubsystem<UiSubsystem>();
}

}  // namespace engine

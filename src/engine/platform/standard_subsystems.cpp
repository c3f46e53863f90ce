#include "engine/platform/standard_subsystems.h"

#include "engine/audio/audio_subsystem.h"
#include "engine/scene/engine.h"

namespace engine {

void AddStandardSubsystems(Engine& engine, bool headless) {
  engine.AddSubsystem<AudioSubsystem>(headless ? AudioOutput::Silent : AudioOutput::Device);
}

}  // namespace engine

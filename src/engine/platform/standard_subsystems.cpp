#include "engine/platform/standard_subsystems.h"

#include "engine/render/render_subsystem.h"
#include "engine/scene/engine.h"

namespace engine {

void AddStandardSubsystems(Engine& engine, bool headless) {
  (void)headless;
  engine.AddSubsystem<RenderSubsystem>();
}

}  // namespace engine

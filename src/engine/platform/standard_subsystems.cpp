#include "engine/platform/standard_subsystems.h"

#include "engine/scene/engine.h"

namespace engine {

void AddStandardSubsystems(Engine& engine, bool headless) {
  (void)engine;
  (void)headless;
}

}  // namespace engine

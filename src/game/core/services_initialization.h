#pragma once
// ServicesInitialization: starts the platform's online services and tells the boot how it went. The
// start-up is asynchronous; its outcome reaches the boot on the main thread in a later frame.
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "game/core/generic_singleton.h"

namespace game {

class GlobalGameManager;

class ServicesInitialization final : public GenericSingletonPersistent<ServicesInitialization> {
 public:
  engine::Handle<GlobalGameManager> globalGameManager;  // set in the scene; receives the outcome
  engine::Event<bool> OnServicesInitialized;            // raised with the outcome; true: initialised

  // Starts the start-up and returns at once.
  void Setup();

 private:
  engine::Routine InitServices();
};

}  // namespace game

#include "game/core/services_initialization.h"

#include <memory>

#include "engine/base/log.h"
#include "engine/services/online_services.h"
#include "game/core/global_game_manager.h"

namespace game {

void ServicesInitialization::Setup() { StartRoutine(InitServices()); }

engine::Routine ServicesInitialization::InitServices() {
  std::shared_ptr<const engine::OnlineStartup> startup = engine::OnlineServices::Get().Initialize();
  // The boot's first frame is where the other managers subscribe to the boot's events, so the outcome
  // never arrives before the next frame.
  do {
    co_await engine::NextFrame{};
  } while (!startup->done);
  if (!startup->succeeded) {
    engine::Log("FAILED TO INITIALIZE NORVEL SERVICES");
    engine::Log(startup->error);
  }
  OnServicesInitialized.Invoke(startup->succeeded);
  if (GlobalGameManager* manager = globalGameManager.Get()) {
    manager->HandleOnServicesInitialized(startup->succeeded);
  } else {
    engine::LogError("ServicesInitialization has no globalGameManager; set it in the boot scene.");
  }
}

}  // namespace game

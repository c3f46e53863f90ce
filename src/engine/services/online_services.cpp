#include "engine/services/online_services.h"

namespace engine {

namespace {

// Nothing to reach from here: the services are ready as soon as they are asked for.
class LocalOnlineServices final : public OnlineServices {
 public:
  std::shared_ptr<const OnlineStartup> Initialize() override {
    auto startup = std::make_shared<OnlineStartup>();
    startup->done = true;
    startup->succeeded = true;
    return startup;
  }
};

std::unique_ptr<OnlineServices>& Current() {
  static std::unique_ptr<OnlineServices> services;
  return services;
}

}  // namespace

OnlineServices& OnlineServices::Get() {
  auto& services = Current();
  if (!services) services = std::make_unique<LocalOnlineServices>();
  return *services;
}

void OnlineServices::Set(std::unique_ptr<OnlineServices> services) { Current() = std::move(services); }

}  // namespace engine

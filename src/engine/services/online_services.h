#pragma once
// The start-up of the platform's online services: an asynchronous step that ends initialised or with an
// error. The start-up in use is injected; this build's own has no network to reach and succeeds at once.
#include <memory>
#include <string>

namespace engine {

// Where one start-up stands. It is polled on the main thread.
struct OnlineStartup {
  bool done = false;
  bool succeeded = false;
  std::string error;  // why it failed
};

class OnlineServices {
 public:
  virtual ~OnlineServices() = default;
  // Begins the start-up; the returned record is filled in when it ends.
  virtual std::shared_ptr<const OnlineStartup> Initialize() = 0;

  // The start-up in use: the injected one, else the local one.
  static OnlineServices& Get();
  static void Set(std::unique_ptr<OnlineServices> services);
};

}  // namespace engine

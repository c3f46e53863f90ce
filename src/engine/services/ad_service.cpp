/*
 * Holds the one advert service in a function-local static, which Get fills with a local provider
 * whenever it is empty.
 */
#include "engine/services/ad_service.h"

#include "engine/services/local_ad_provider.h"

namespace engine {

namespace {
std::unique_ptr<AdService>& Current() {
  static std::unique_ptr<AdService> service;
  return service;
}
}  // namespace

AdService& AdService::Get() {
  auto& service = Current();
  if (!service) service = std::make_unique<LocalAdProvider>();
  return *service;
}

// The former service is destroyed here, so a reference taken from Get earlier must not be used
// afterwards.
void AdService::Set(std::unique_ptr<AdService> service) { Current() = std::move(service); }

}  // namespace engine

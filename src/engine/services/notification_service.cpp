/*
 * Holds the notification service in use and implements the local one, which keeps its channels and
 * schedule in memory. A channel has to be registered before Send accepts a notification for it.
 */
#include "engine/services/notification_service.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {

namespace {
std::unique_ptr<NotificationService>& Current() {
  static std::unique_ptr<NotificationService> service;
  return service;
}
}  // namespace

NotificationService& NotificationService::Get() {
  auto& service = Current();
  if (!service) service = std::make_unique<LocalNotifications>();
  return *service;
}

void NotificationService::Set(std::unique_ptr<NotificationService> service) {
  Current() = std::move(service);
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  // Channels are matched by id alone, so an id appears at most once in the list.
  auto same = std::find_if(channels_.begin(), channels_.end(), [&](auto& c) { return c.id == channel.id; });
  if (same != channels_.end())
    *same = channel;  // registering again updates the channel, as a device does
  else
    channels_.push_back(channel);
}

int LocalNotifications::Send(const Notification& notification, const std::string& channelId) {
  const bool known =
      std::any_of(channels_.begin(), channels_.end(), [&](auto& c) { return c.id == channelId; });
  if (!known) {
    LogError("A notification was sent to the channel \"{}\", which is not registered; register it first.",
             channelId);
    // Zero means refused; it cannot be mistaken for an identifier, as those start at 1.
    return 0;
  }
  scheduled_.push_back({nextId_, channelId, notification});
  // The number moves on only when a notification is accepted, and cancelling does not reset it:
  // after 1 and 2 are cancelled, the next one is 3.
  return nextId_++;
}

}  // namespace engine

#pragma once
// The local-notification service: channels, cancelling, and notifications scheduled for a local
// date-time. The service in use is injected; by default it is LocalNotifications, which keeps a real
// schedule that can be inspected.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/clock.h"

namespace engine {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // the platform's default importance
};

struct Notification {
  std::string title;
  std::string text;
  DateTime fireTime;  // local wall-clock time
};

class NotificationService {
 public:
  virtual ~NotificationService() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void CancelAllDisplayed() = 0;
  virtual void CancelAll() = 0;
  virtual void CancelAllScheduled() = 0;
  // Schedules a notification on a channel and returns its identifier.
  virtual int Send(const Notification& notification, const std::string& channelId) = 0;

  // The service in use: the injected one, else the local schedule, made on first use.
  static NotificationService& Get();
  // Puts a service in place of the current one (null goes back to a fresh local schedule).
  static void Set(std::unique_ptr<NotificationService> service);
};

// One notification waiting to fire.
struct ScheduledNotification {
  int id = 0;
  std::string channelId;
  Notification notification;
};

// The schedule as this machine keeps it: nothing pops up, but what would is there to read.
class LocalNotifications final : public NotificationService {
 public:
  void RegisterChannel(const NotificationChannel& channel) override;
  void CancelAllDisplayed() override {}  // nothing is ever shown on this machine
  void CancelAll() override { scheduled_.clear(); }
  void CancelAllScheduled() override { scheduled_.clear(); }
  int Send(const Notification& notification, const std::string& channelId) override;

  const std::vector<NotificationChannel>& Channels() const { return channels_; }
  const std::vector<ScheduledNotification>& Scheduled() const { return scheduled_; }

 private:
  std::vector<NotificationChannel> channels_;
  std::vector<ScheduledNotification> scheduled_;
  int nextId_ = 1;
};

}  // namespace engine

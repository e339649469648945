#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/native/NativeService.h"

namespace platform {

// A notice the device shows after a delay, while the game is closed.
struct LocalNotification {
  int id = 0;
  std::string action;
  std::string ticker;
  std::string title;
  std::string body;
  int delaySeconds = 0;
};

// The device's local-notification service: at most one pending notice per id.
class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;
  virtual bool isSupported() const = 0;
  virtual void initialize() = 0;
  virtual void registerApplication() = 0;
  virtual void schedule(const LocalNotification& notification) = 0;
  virtual void cancel(int id) = 0;
};

class NullLocalNotifications : public LocalNotifications {
 public:
  bool isSupported() const override { return false; }
  void initialize() override {}
  void registerApplication() override {}
  void schedule(const LocalNotification&) override {}
  void cancel(int) override {}
};

// Keeps the pending notices by id, with when each was scheduled (wall clock).
class RecordingLocalNotifications : public LocalNotifications {
 public:
  struct Pending {
    LocalNotification notification;
    std::int64_t scheduledAtMs = 0;
  };

  bool isSupported() const override { return true; }
  void initialize() override { initialized_ = true; }
  void registerApplication() override { registered_ = true; }
  void schedule(const LocalNotification& notification) override;
  void cancel(int id) override { pending_.erase(id); }

  bool initialized() const { return initialized_; }
  bool registered() const { return registered_; }
  const std::map<int, Pending>& pending() const { return pending_; }

 private:
  bool initialized_ = false;
  bool registered_ = false;
  std::map<int, Pending> pending_;
};

using LocalNotificationService = NativeService<LocalNotifications, RecordingLocalNotifications>;

}  // namespace platform

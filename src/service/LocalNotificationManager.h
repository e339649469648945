#pragma once

#include <string>

#include "platform/core/Singleton.h"

namespace velku {

// Facade of the device's local notifications. Scheduling under an id first cancels the notice
// pending under it, so at most one notice per kind is pending. While the option
// "push_notification" is off nothing is scheduled.
class LocalNotificationManager : public platform::Singleton<LocalNotificationManager> {
 public:
  void startApplication();
  void push(int delaySeconds, const std::string& body, int id);
  void cancel(int id);
  void pushReward(int delaySeconds);
  void pushTrainingCompleted(int delaySeconds);
  // Stores the notification option (the caller saves the "config" slot); off cancels every
  // pending notice of the game.
  void setNotificationSwitch(bool on);

 private:
  friend class platform::Singleton<LocalNotificationManager>;
  LocalNotificationManager() = default;

  struct Wording {
    const char* action;
    const char* ticker;
    const char* title;
  };
  void schedule(int id, const Wording& wording, const std::string& body, int delaySeconds);
};

}  // namespace velku

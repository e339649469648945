/*
 * Files a scheduled notice under its id with the current wall-clock time, replacing a pending
 * notice of the same id.
 */
#include "platform/native/LocalNotifications.h"

#include "platform/core/WallClock.h"

namespace platform {

void RecordingLocalNotifications::schedule(const LocalNotification& notification) {
  pending_[notification.id] = {notification, wallClock().nowMs()};
}

}  // namespace platform

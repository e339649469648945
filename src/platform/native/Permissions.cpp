/*
 * Translates the scripts' status names and keeps the recorded permission state. declare() settles
 * sets that need no prompt, and for other sets the status changes through answer(), which also
 * tells the listeners.
 */
#include "platform/native/Permissions.h"

#include <algorithm>
#include <array>
#include <utility>

namespace platform {

namespace {

// Android grants these at install; they never prompt.
bool isGrantedAtInstall(const std::string& permission) {
  static constexpr std::array<const char*, 2> normal{"android.permission.ACCESS_NETWORK_STATE",
                                                     "android.permission.INTERNET"};
  // The element type is a C string but `permission` is a std::string, so this compares the text
  // and not the pointers.
  return std::find(normal.begin(), normal.end(), permission) != normal.end();
}

}  // namespace

std::optional<PermissionStatus> permissionStatusNamed(const std::string& name) {
  static constexpr std::array<std::pair<const char*, PermissionStatus>, 6> names{{
      {"not_determined", PermissionStatus::NotDetermined},
      {"should_explain", PermissionStatus::ShouldExplain},
      {"denied", PermissionStatus::Denied},
      {"unknown", PermissionStatus::Unknown},
      {"restricted", PermissionStatus::Restricted},
      {"authorised", PermissionStatus::Authorised},
  }};
  for (const auto& [text, status] : names)
    if (name == text) return status;
  return std::nullopt;
}

void RecordingPermissions::declare(const std::vector<std::string>& permissions) {
  declared_ = permissions;
  // An empty list passes this test too and counts as authorised. A set with any other permission
  // leaves the status as it was.
  if (std::all_of(permissions.begin(), permissions.end(), isGrantedAtInstall)) status_ = PermissionStatus::Authorised;
}

void RecordingPermissions::answer(PermissionStatus status) {
  // Stored before the listeners run, so one that calls status() reads the new value.
  status_ = status;
  // A copy: a listener may add another while it runs.
  const auto listeners = listeners_;
  for (const auto& listener : listeners)
    if (listener) listener(status);
}

}  // namespace platform

#pragma once

namespace platform {

// Type texts of the display list's own events.
struct DisplayEvent {
  // Bubbling, to the object added to or removed from a container.
  static constexpr const char* ADDED = "added";
  static constexpr const char* REMOVED = "removed";
  // Not bubbling, to the object and every descendant when it joins or leaves the stage.
  static constexpr const char* ADDED_TO_STAGE = "addedToStage";
  static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
  // A movie clip reached its last frame.
  static constexpr const char* COMPLETE = "complete";
};

}  // namespace platform

#pragma once

namespace velku {

// The option keys of the "config" slot.
struct ConfigConstant {
  static constexpr const char* BACKGROUND_MUSIC = "bgm";
  static constexpr const char* SOUND_EFFECT = "se";
  static constexpr const char* BAKE_PUSH_NOTIFICATION = "push_notification";
  static constexpr const char* EVENT_PUSH_NOTIFICATION = "event_push_notification";
};

}  // namespace velku

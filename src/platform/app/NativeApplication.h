#pragma once

#include "platform/app/KeyboardEvent.h"
#include "platform/core/Singleton.h"
#include "platform/events/EventDispatcher.h"

namespace platform {

// The running application as the game sees it: key-down notices, activation and deactivation
// notices, keep-awake, pausing the runtime and quitting.
class NativeApplication : public EventDispatcher, public Singleton<NativeApplication> {
 public:
  static constexpr const char* ACTIVATE = "activate";
  static constexpr const char* DEACTIVATE = "deactivate";

  // Keeps the screen from dimming or locking while the application runs.
  void setKeepAwake(bool keepAwake);
  bool keepsAwake() const { return keepAwake_; }

  // A paused runtime runs no frames: no tweens, delayed calls, queued notices or drawing.
  void pauseRuntime() { paused_ = true; }
  void resumeRuntime() { paused_ = false; }
  bool isRuntimePaused() const { return paused_; }

  // Ends the frame loop after the current frame.
  void exit() { exitRequested_ = true; }
  bool isExitRequested() const { return exitRequested_; }

  // Sends the key-down notice and, unless a handler prevented it, runs the default action:
  // Back and Escape quit. Returns whether the default was prevented.
  bool dispatchKeyDown(KeyCode key);
  void dispatchActivation(bool active);

 private:
  friend class Singleton<NativeApplication>;
  NativeApplication() = default;

  bool keepAwake_ = false;
  bool paused_ = false;
  bool exitRequested_ = false;
  bool active_ = true;
};

}  // namespace platform

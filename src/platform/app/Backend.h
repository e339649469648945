#pragma once

#include "platform/app/NativeWindow.h"

namespace platform {

class NativeStage;

// Where the application runs: a desktop window, or an offscreen picture for headless runs.
class Backend : public NativeWindow {
 public:
  virtual int drawableWidth() const = 0;
  virtual int drawableHeight() const = 0;
  // Hands the system's events to the stage, its display list and the application.
  virtual void pollEvents(NativeStage& stage) = 0;
  // Waits for the next frame; returns the seconds it stands for.
  virtual double nextFrame() = 0;
};

}  // namespace platform

#pragma once

#include <cstdint>

namespace platform {

// The one source of wall-clock time. It reads the system clock until a test or the headless
// runner takes it over with setNowMs(); from then on only advanceMs() moves it.
class WallClock {
 public:
  std::int64_t nowMs() const;
  void setNowMs(std::int64_t ms);
  void advanceMs(std::int64_t ms);
  void useSystemTime();
  bool isManual() const { return manual_; }

 private:
  bool manual_ = false;
  std::int64_t manualNowMs_ = 0;
};

WallClock& wallClock();

}  // namespace platform

#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace platform {

// Work handed to the main thread: any thread may post, the frame loop drains the queue once per
// frame on the main thread, so game code only ever runs there.
class MainThreadQueue {
 public:
  static MainThreadQueue& instance();

  void post(std::function<void()> task);
  // Runs what was posted before the call; tasks posted while draining wait for the next drain.
  void drain();
  bool empty() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> tasks_;
};

}  // namespace platform

#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

// Work handed to the main thread: any thread may post, the frame loop drains the queue once per
// frame on the main thread, so game code only ever runs there.
//
// Work done on a worker thread (file writes, web requests, pictures decoded ahead) holds a
// BackgroundJob from the moment it is asked for until its notice has been posted. Headless runs
// wait for those jobs before each frame, so background work takes no simulated time and scripted
// runs are repeatable.
class MainThreadQueue {
 public:
  // Marks one piece of background work as under way while it lives.
  class BackgroundJob {
   public:
    BackgroundJob();
    ~BackgroundJob();
    BackgroundJob(BackgroundJob&& other) noexcept : active_(other.active_) { other.active_ = false; }
    BackgroundJob& operator=(BackgroundJob&&) = delete;
    BackgroundJob(const BackgroundJob&) = delete;

   private:
    bool active_ = true;
  };

  static MainThreadQueue& instance();

  void post(std::function<void()> task);
  // Runs what was posted before the call; tasks posted while draining wait for the next drain.
  void drain();
  bool empty() const;

  // Blocks until no background job is under way, or the time is up; whether it became idle.
  bool waitForBackgroundJobs(std::chrono::milliseconds limit);

 private:
  void jobStarted();
  void jobEnded();

  mutable std::mutex mutex_;
  std::vector<std::function<void()>> tasks_;
  int runningJobs_ = 0;
  std::condition_variable jobsDone_;
};

}  // namespace platform

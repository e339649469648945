/*
 * Keeps a task list and a count of running background jobs under one mutex.
 */
#include "platform/core/MainThreadQueue.h"

namespace platform {

MainThreadQueue::BackgroundJob::BackgroundJob() { MainThreadQueue::instance().jobStarted(); }

MainThreadQueue::BackgroundJob::~BackgroundJob() {
  // A moved-from job is inactive, so each start is counted down once.
  if (active_) MainThreadQueue::instance().jobEnded();
}

MainThreadQueue& MainThreadQueue::instance() {
  static MainThreadQueue queue;
  return queue;
}

void MainThreadQueue::post(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
}

void MainThreadQueue::drain() {
  std::vector<std::function<void()>> ready;
  {
    std::lock_guard lock(mutex_);
    // Taking the list out lets tasks run without the lock, so they can post again without
    // deadlock.
    ready.swap(tasks_);
  }
  for (auto& task : ready) task();
}

bool MainThreadQueue::empty() const {
  std::lock_guard lock(mutex_);
  return tasks_.empty();
}

bool MainThreadQueue::waitForBackgroundJobs(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  // Returns at once when the count is already zero; the condition also guards against spurious
  // wake-ups.
  return jobsDone_.wait_for(lock, limit, [this] { return runningJobs_ == 0; });
}

void MainThreadQueue::jobStarted() {
  std::lock_guard lock(mutex_);
  ++runningJobs_;
}

void MainThreadQueue::jobEnded() {
  {
    std::lock_guard lock(mutex_);
    --runningJobs_;
  }
  jobsDone_.notify_all();
}

}  // namespace platform

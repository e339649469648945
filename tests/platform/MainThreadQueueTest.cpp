/*
 * Checks that waiting for background jobs returns once their notices are posted, and gives up at
 * its time limit while a job is still held.
 */
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "platform/core/MainThreadQueue.h"

namespace platform {
namespace {

TEST(MainThreadQueue, WaitingForBackgroundWorkFindsItsNoticePosted) {
  MainThreadQueue& queue = MainThreadQueue::instance();
  queue.drain();
  bool delivered = false;
  // The job is created before the thread starts, so the wait cannot miss it, and it ends with the
  // lambda, after the post.
  std::thread worker([job = MainThreadQueue::BackgroundJob(), &queue, &delivered]() {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    queue.post([&delivered] { delivered = true; });
  });
  EXPECT_TRUE(queue.waitForBackgroundJobs(std::chrono::seconds(10)));
  queue.drain();
  EXPECT_TRUE(delivered);
  worker.join();
  EXPECT_TRUE(queue.waitForBackgroundJobs(std::chrono::milliseconds(0))) << "nothing is left running";
}

TEST(MainThreadQueue, WaitGivesUpWhileAJobRuns) {
  MainThreadQueue::BackgroundJob stuck;
  EXPECT_FALSE(MainThreadQueue::instance().waitForBackgroundJobs(std::chrono::milliseconds(10)));
}

}  // namespace
}  // namespace platform

/*
 * Resolves addresses to paths and reads or writes whole files, either in the calling thread or on
 * a single storage thread. Asynchronous work goes into a locked queue that the thread empties in
 * order, and write results return through the main-thread queue. The thread is started by the
 * first job and joined when its owner is destroyed.
 */
#include "platform/storage/FileStorage.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/core/Logger.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/Singleton.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/StorageRoots.h"

namespace platform {

namespace {

constexpr std::string_view TAG = "storage";

// Always returns false, so a caller can log and fail in one statement.
bool failed(std::string_view what, const std::filesystem::path& file, const std::error_code& error) {
  logWarning(TAG, std::string(what) + " " + file.string() + ": " + error.message());
  return false;
}

// Writes straight into the file, which is emptied on opening: a failure midway leaves it
// incomplete. AtomicFile is the one that keeps the old content.
bool writeResolved(const std::filesystem::path& file, std::string_view content) {
  FileSystem& fs = FileSystem::real();
  if (auto error = fs.createFolders(file.parent_path())) return failed("cannot create the folder of", file, error);
  std::unique_ptr<WritableFile> out;
  if (auto error = fs.create(file, out)) return failed("cannot open", file, error);
  if (auto error = out->write(content)) return failed("cannot write", file, error);
  if (auto error = out->close()) return failed("cannot close", file, error);
  return true;
}

// The one thread behind runOnStorageThread. Dropping it (at exit, or a test's reset) finishes the
// work already asked for; notices posted after that are no longer delivered.
class StorageThread : public Singleton<StorageThread> {
 public:
  ~StorageThread() {
    {
      // Set under the lock, so the thread cannot miss the wake-up between testing its condition
      // and going to sleep.
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
  }

  void add(std::function<void()> work) {
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back({std::move(work), {}});
      if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
  }

  void waitUntilIdle() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough, since the last job may have been taken out but still be
    // running.
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
  }

  // Expires when this thread is dropped: notices check it before they run.
  std::weak_ptr<int> aliveToken() const { return alive_; }

 private:
  friend class Singleton<StorageThread>;
  StorageThread() = default;

  struct Job {
    std::function<void()> work;
    MainThreadQueue::BackgroundJob running;
  };

  void run() {
    for (;;) {
      std::optional<Job> job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Reached with an empty queue only when stopping, so jobs still queued at shutdown are
        // done before the thread ends.
        if (jobs_.empty()) return;
        job.emplace(std::move(jobs_.front()));
        jobs_.pop_front();
        // Set under the same lock as the pop, so a waiter never sees an empty queue with the job
        // unaccounted for.
        busy_ = true;
      }
      job->work();
      // Destroys the job and all it captured before busy_ is cleared, so waiters return only after
      // that too.
      job.reset();
      {
        std::lock_guard lock(mutex_);
        busy_ = false;
      }
      idle_.notify_all();
    }
  }

  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace

std::optional<std::string> readFile(std::string_view address) {
  const auto file = StorageRoots::resolve(address);
  std::string content;
  if (auto error = FileSystem::real().readAll(file, content)) {
    failed("cannot read", file, error);
    return std::nullopt;
  }
  return content;
}

bool writeFile(std::string_view address, std::string_view content) {
  return writeResolved(StorageRoots::resolve(address), content);
}

bool fileExists(std::string_view address) { return FileSystem::real().exists(StorageRoots::resolve(address)); }

bool deleteFile(std::string_view address) {
  const auto file = StorageRoots::resolve(address);
  if (auto error = FileSystem::real().remove(file)) return failed("cannot delete", file, error);
  return true;
}

void writeFileAsync(std::string address, std::string content, std::function<void(bool written)> done) {
  // The address is resolved now, in the caller's thread; only the write is deferred. The token is
  // weak, so holding it does not keep the storage thread's owner alive.
  runOnStorageThread([file = StorageRoots::resolve(address), content = std::move(content), done = std::move(done),
                      alive = StorageThread::getInstance().aliveToken()] {
    const bool written = writeResolved(file, content);
    if (!done) return;
    MainThreadQueue::instance().post([alive, done, written] {
      if (!alive.expired()) done(written);
    });
  });
}

void runOnStorageThread(std::function<void()> work) { StorageThread::getInstance().add(std::move(work)); }

void waitForStorageThread() { StorageThread::getInstance().waitUntilIdle(); }

}  // namespace platform

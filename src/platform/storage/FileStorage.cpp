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

bool failed(std::string_view what, const std::filesystem::path& file, const std::error_code& error) {
  logWarning(TAG, std::string(what) + " " + file.string() + ": " + error.message());
  return false;
}

bool writeResolved(const std::filesystem::path& file, std::string_view content) {
  FileSystem& fs = FileSystem::real();
  if (auto error = fs.createFolders(file.parent_path())) return failed("cannot create the folder of", file, error);
  std::unique_ptr<WritableFile> out;
  if (auto error = fs.create(file, out)) return failed("cannot open", file, error);
  if (auto error = out->write(content)) return failed("cannot write", file, error);
  if (auto error = out->close()) return failed("cannot close", file, error);
  return true;
}

// The one thread behind writeFileAsync. Dropping it (at exit, or a test's reset) finishes the
// writes already asked for; their notices are then no longer delivered.
class AsyncFileWriter : public Singleton<AsyncFileWriter> {
 public:
  ~AsyncFileWriter() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
  }

  void add(std::string address, std::string content, std::function<void(bool)> done) {
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back({StorageRoots::resolve(address), std::move(content), std::move(done), {}});
      if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
  }

 private:
  friend class Singleton<AsyncFileWriter>;
  AsyncFileWriter() = default;

  struct Job {
    std::filesystem::path file;
    std::string content;
    std::function<void(bool)> done;
    MainThreadQueue::BackgroundJob running;
  };

  void run() {
    for (;;) {
      std::optional<Job> job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;
        job.emplace(std::move(jobs_.front()));
        jobs_.pop_front();
      }
      const bool written = writeResolved(job->file, job->content);
      if (!job->done) continue;
      MainThreadQueue::instance().post([alive = std::weak_ptr<int>(alive_), done = std::move(job->done), written] {
        if (!alive.expired()) done(written);
      });
    }
  }

  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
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
  AsyncFileWriter::getInstance().add(std::move(address), std::move(content), std::move(done));
}

}  // namespace platform

#include "platform/assets/PicturesAhead.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include <SDL.h>

#include "platform/core/MainThreadQueue.h"
#include "platform/core/Singleton.h"
#include "platform/display/PictureDecoder.h"

namespace platform {

namespace {

// A few threads that decode pictures for every library, in the order asked.
class PictureWorkers : public Singleton<PictureWorkers> {
 public:
  ~PictureWorkers() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
      jobs_.clear();
    }
    wake_.notify_all();
    for (auto& thread : threads_) thread.join();
  }

  void add(std::function<void()> job) {
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
      if (threads_.empty())
        for (unsigned i = 0; i < threadCount(); ++i) threads_.emplace_back([this] { run(); });
    }
    wake_.notify_one();
  }

 private:
  friend class Singleton<PictureWorkers>;
  PictureWorkers() = default;

  // Leaves a core to the main thread.
  static unsigned threadCount() { return std::clamp(std::thread::hardware_concurrency(), 2U, 5U) - 1; }

  void run() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) break;
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      job();
    }
    // The decoders report through SDL's error text, kept per thread; this thread is not SDL's own.
    SDL_TLSCleanup();
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace

struct PicturesAhead::Shared {
  enum class State { Waiting, Decoding, Done, Taken };
  struct Slot {
    std::span<const std::uint8_t> bytes;
    State state = State::Waiting;
    SDL_Surface* surface = nullptr;
    std::string error;
  };

  ~Shared() {
    for (auto& [name, slot] : slots) SDL_FreeSurface(slot.surface);
  }

  // Decodes the slot unless someone else has begun it; the lock is held on entry and on return.
  void decode(std::unique_lock<std::mutex>& lock, Slot& slot) {
    slot.state = State::Decoding;
    const auto bytes = slot.bytes;
    lock.unlock();
    std::string error;
    SDL_Surface* surface = PictureDecoder::decode(bytes, error);
    lock.lock();
    slot.surface = surface;
    slot.error = std::move(error);
    slot.state = State::Done;
    done.notify_all();
  }

  // A worker is through with one picture; the last one releases the background work and hands
  // over the waiting notices.
  void workerDone(std::unique_lock<std::mutex>& lock) {
    if (--unvisited > 0) return;
    std::vector<std::function<void()>> notices = std::exchange(whenDecoded, {});
    const std::optional<MainThreadQueue::BackgroundJob> finished = std::move(decoding);
    decoding.reset();
    lock.unlock();
    // Posted before the background work ends, so the frame that waited for it finds them.
    for (auto& notice : notices) MainThreadQueue::instance().post(std::move(notice));
  }

  std::shared_ptr<const std::vector<std::uint8_t>> file;
  std::mutex mutex;
  std::condition_variable done;
  std::map<std::string, Slot> slots;
  // The pictures no worker has been through yet.
  std::size_t unvisited = 0;
  std::optional<MainThreadQueue::BackgroundJob> decoding;
  std::vector<std::function<void()>> whenDecoded;
};

PicturesAhead::PicturesAhead(std::shared_ptr<const std::vector<std::uint8_t>> file,
                             const std::vector<Picture>& pictures)
    : shared_(std::make_shared<Shared>()) {
  shared_->file = std::move(file);
  for (const auto& [name, bytes] : pictures) shared_->slots[name].bytes = bytes;
  shared_->unvisited = pictures.size();
  if (!pictures.empty()) shared_->decoding.emplace();
  for (const auto& [name, bytes] : pictures) {
    PictureWorkers::getInstance().add([shared = shared_, name = name] {
      std::unique_lock lock(shared->mutex);
      const auto slot = shared->slots.find(name);
      if (slot != shared->slots.end() && slot->second.state == Shared::State::Waiting)
        shared->decode(lock, slot->second);
      shared->workerDone(lock);
    });
  }
}

PicturesAhead::~PicturesAhead() {
  std::lock_guard lock(shared_->mutex);
  for (auto& [name, slot] : shared_->slots)
    if (slot.state == Shared::State::Waiting) slot.state = Shared::State::Taken;
}

SDL_Surface* PicturesAhead::take(const std::string& name, std::span<const std::uint8_t> bytes,
                                 std::string& error) const {
  std::unique_lock lock(shared_->mutex);
  const auto found = shared_->slots.find(name);
  if (found == shared_->slots.end() || found->second.state == Shared::State::Taken) {
    lock.unlock();
    return PictureDecoder::decode(bytes, error);
  }
  Shared::Slot& slot = found->second;
  if (slot.state == Shared::State::Waiting) shared_->decode(lock, slot);
  shared_->done.wait(lock, [&] { return slot.state == Shared::State::Done; });
  slot.state = Shared::State::Taken;
  error = std::move(slot.error);
  return std::exchange(slot.surface, nullptr);
}

void PicturesAhead::giveBack(const std::string& name, SDL_Surface* pixels) const {
  if (pixels == nullptr) return;
  std::lock_guard lock(shared_->mutex);
  const auto slot = shared_->slots.find(name);
  if (slot == shared_->slots.end() || slot->second.state != Shared::State::Taken) return;
  ++pixels->refcount;
  slot->second.surface = pixels;
  slot->second.error.clear();
  slot->second.state = Shared::State::Done;
}

void PicturesAhead::whenDecoded(std::function<void()> done) const {
  std::unique_lock lock(shared_->mutex);
  if (shared_->unvisited > 0) {
    shared_->whenDecoded.push_back(std::move(done));
    return;
  }
  lock.unlock();
  MainThreadQueue::instance().post(std::move(done));
}

}  // namespace platform

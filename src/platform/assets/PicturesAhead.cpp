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
#include "platform/display/PackedPicture.h"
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
  enum class State { Waiting, Decoding, Done, PassedOver };
  // One picture's result. Its lock guards only the hand-over of the packed pixels, never a decode,
  // so the main thread finds a picture ready, or not yet, without waiting for a worker.
  struct Slot {
    std::span<const std::uint8_t> bytes;
    std::mutex mutex;
    State state = State::Waiting;
    std::shared_ptr<const PackedPicture> packed;
  };

  // A worker's turn at one picture: decoded and packed unless it was passed over.
  void decodeAhead(Slot& slot) {
    {
      std::lock_guard lock(slot.mutex);
      if (slot.state != State::Waiting) return;
      slot.state = State::Decoding;
    }
    std::string error;  // a picture that cannot be decoded is reported by its taker, decoding it
    SDL_Surface* surface = PictureDecoder::decode(slot.bytes, error);
    std::shared_ptr<const PackedPicture> packed = surface != nullptr ? PackedPicture::pack(*surface) : nullptr;
    SDL_FreeSurface(surface);
    std::lock_guard lock(slot.mutex);
    slot.packed = std::move(packed);
    slot.state = State::Done;
  }

  std::shared_ptr<const PackedPicture> packedOf(const std::string& name) {
    const auto found = slots.find(name);
    if (found == slots.end()) return nullptr;
    std::lock_guard lock(found->second.mutex);
    return found->second.packed;
  }

  // The picture's pixels: unpacked when a worker has packed them, else decoded here.
  SDL_Surface* pixelsOf(const std::string& name, std::span<const std::uint8_t> bytes, std::string& error) {
    const std::shared_ptr<const PackedPicture> packed = packedOf(name);
    if (packed != nullptr)
      if (SDL_Surface* surface = packed->unpack()) return surface;
    return PictureDecoder::decode(bytes, error);
  }

  // A worker is through with one picture; the last one releases the background work and hands
  // over the waiting notices.
  void workerDone() {
    std::unique_lock lock(noticesMutex);
    if (--unvisited > 0) return;
    std::vector<std::function<void()>> notices = std::exchange(whenDecoded, {});
    const std::optional<MainThreadQueue::BackgroundJob> finished = std::move(decoding);
    decoding.reset();
    lock.unlock();
    // Posted before the background work ends, so the frame that waited for it finds them.
    for (auto& notice : notices) MainThreadQueue::instance().post(std::move(notice));
  }

  std::shared_ptr<const std::vector<std::uint8_t>> file;
  // Its names are fixed from the start; each slot changes under its own lock only.
  std::map<std::string, Slot> slots;
  // Guards what follows: the pictures no worker has been through yet, and who waits for them.
  std::mutex noticesMutex;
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
      if (const auto slot = shared->slots.find(name); slot != shared->slots.end()) shared->decodeAhead(slot->second);
      shared->workerDone();
    });
  }
}

PicturesAhead::~PicturesAhead() {
  for (auto& [name, slot] : shared_->slots) {
    std::lock_guard lock(slot.mutex);
    if (slot.state == Shared::State::Waiting) slot.state = Shared::State::PassedOver;
  }
}

SDL_Surface* PicturesAhead::take(const std::string& name, std::span<const std::uint8_t> bytes,
                                 std::string& error) const {
  return shared_->pixelsOf(name, bytes, error);
}

std::shared_ptr<const PackedPicture> PicturesAhead::packed(const std::string& name) const {
  return shared_->packedOf(name);
}

PixelSource PicturesAhead::sourceOf(const std::string& name, std::span<const std::uint8_t> bytes) const {
  return [shared = shared_, name, bytes](SDL_Surface& into) {
    if (const auto packed = shared->packedOf(name); packed != nullptr && packed->unpackInto(into)) return true;
    std::string error;
    return PictureDecoder::decodeInto(bytes, into, error);
  };
}

void PicturesAhead::whenDecoded(std::function<void()> done) const {
  std::unique_lock lock(shared_->noticesMutex);
  if (shared_->unvisited > 0) {
    shared_->whenDecoded.push_back(std::move(done));
    return;
  }
  lock.unlock();
  MainThreadQueue::instance().post(std::move(done));
}

}  // namespace platform

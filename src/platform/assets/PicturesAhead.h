#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

struct SDL_Surface;

namespace platform {

// The pictures of one library, decoded into the renderer's format on worker threads from the
// moment the library is loaded, so that the screen that first shows one finds its pixels ready
// instead of stalling the frame. Each decoded picture is handed out once (the texture records keep
// what they made of it); taken again, it is decoded by the taker. Each picture has its own result:
// the main thread never waits for a worker.
//
// The decoding counts as background work (MainThreadQueue::BackgroundJob) until the workers are
// through, so a headless run has every picture ready by the next frame whatever the machine.
class PicturesAhead {
 public:
  using Picture = std::pair<std::string, std::span<const std::uint8_t>>;

  // `file` holds the bytes the pictures point into while the workers read them.
  PicturesAhead(std::shared_ptr<const std::vector<std::uint8_t>> file, const std::vector<Picture>& pictures);
  // What no worker has begun is not decoded.
  ~PicturesAhead();
  PicturesAhead(const PicturesAhead&) = delete;
  PicturesAhead& operator=(const PicturesAhead&) = delete;

  // The pixels of the picture `name` with these bytes (the caller frees them), or null with the
  // reason. Decodes it here when it is not ready: no worker has finished it, or it was handed out.
  SDL_Surface* take(const std::string& name, std::span<const std::uint8_t> bytes, std::string& error) const;

  // `done` runs on the main thread (from MainThreadQueue::drain) once the workers are through with
  // every picture: decoded, or passed over because it was taken or the library dropped first.
  void whenDecoded(std::function<void()> done) const;

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

}  // namespace platform

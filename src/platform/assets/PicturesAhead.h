#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Texture.h"

struct SDL_Surface;

namespace platform {

class PackedPicture;

// The pictures of one library, decoded into the renderer's format on worker threads from the
// moment the library is loaded and kept packed, so that the screen that first shows one, or shows
// it again, unpacks its pixels instead of stalling the frame on a decode. Each picture has its own
// result: the main thread never waits for a worker, and decodes one no worker is through with.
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
  // reason. Decodes it here when no worker is through with it yet.
  SDL_Surface* take(const std::string& name, std::span<const std::uint8_t> bytes, std::string& error) const;
  // The picture as a worker packed it; null while none has, or when it cannot be decoded.
  std::shared_ptr<const PackedPicture> packed(const std::string& name) const;
  // Gives the same pixels as take() whenever asked, for a texture that lets them go; it keeps the
  // packed pixels and the bytes alive.
  PixelSource sourceOf(const std::string& name, std::span<const std::uint8_t> bytes) const;

  // `done` runs on the main thread (from MainThreadQueue::drain) once the workers are through with
  // every picture: decoded, or passed over because it was taken or the library dropped first.
  void whenDecoded(std::function<void()> done) const;

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

}  // namespace platform

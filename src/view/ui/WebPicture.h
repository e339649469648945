#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class Texture;
}

namespace velku {

// A friend's picture from its profile address. An address that is not http/https is not loaded:
// false, and `done` never runs. Otherwise `done` runs once, on the main thread and never inside the
// call, with the picture, or with null when the load fails or the bytes are too many or no picture
// (each logged).
struct WebPicture {
  static constexpr std::size_t MAX_BYTES = 512 * 1024;
  using Done = std::function<void(std::shared_ptr<platform::Texture>)>;

  static bool load(const std::string& url, Done done);
};

}  // namespace velku

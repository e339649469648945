#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class Texture;
}

namespace velku {

// A picture fetched from a web address (a friend's profile picture). Only http and https
// addresses are fetched; anything else, a failed fetch, too many bytes or bytes that are no
// picture call back with null, with a log line. The answer comes later on the main thread,
// except for an address that is refused, which calls back at once.
struct WebPicture {
  static constexpr std::size_t MAX_PICTURE_BYTES = 512 * 1024;
  using Done = std::function<void(std::shared_ptr<platform::Texture>)>;

  static void load(const std::string& url, Done done);
};

}  // namespace velku

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AssetLibrary;

// Turns the bytes of a library file into a library. The work completes later on the main thread
// (the main-thread queue), never inside loadBytes; a loader destroyed before then completes nothing.
class AssetLibraryLoader : public std::enable_shared_from_this<AssetLibraryLoader> {
 public:
  // The library, or null when the bytes are not a valid library (the reason is logged).
  using OnComplete = std::function<void(std::shared_ptr<AssetLibrary>)>;

  // `origin` names the file in log lines.
  void loadBytes(std::vector<std::uint8_t> bytes, std::string origin, OnComplete onComplete);
};

}  // namespace platform

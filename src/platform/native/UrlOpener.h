#pragma once

#include <functional>
#include <string>

#include "platform/core/Singleton.h"

namespace platform {

// Opens web links in the system browser. Only http and https links are opened; anything else is
// refused. Window runs hand them to SDL_OpenURL; without SDL video (headless runs and tests) the
// link is only logged. Tests may install their own opener.
class UrlOpener : public Singleton<UrlOpener> {
 public:
  using Backend = std::function<bool(const std::string& url)>;

  // Whether the link was handed on.
  bool open(const std::string& url);
  static bool isWebLink(const std::string& url);

  // Null puts the system's browser back.
  void setBackend(Backend backend) { backend_ = std::move(backend); }

 private:
  friend class Singleton<UrlOpener>;
  UrlOpener() = default;

  Backend backend_;
};

}  // namespace platform

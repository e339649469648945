#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Singleton.h"

namespace platform {

// Opens web addresses in the system browser. Only http and https addresses and app-store links
// are opened; any other (a file, a script, another app scheme from a reply) is refused and logged. Window runs hand them to
// SDL_OpenURL; without SDL video (headless runs and tests) the address is only logged.
class SystemBrowser : public Singleton<SystemBrowser> {
 public:
  using Opener = std::function<bool(const std::string& url)>;

  // Whether the address was handed on.
  bool open(const std::string& url);

  // The web addresses it was asked to open, oldest first.
  const std::vector<std::string>& opened() const { return opened_; }

  // Replaces the system browser (tests record the addresses instead); null puts it back.
  void setOpener(Opener opener) { opener_ = std::move(opener); }

 private:
  friend class Singleton<SystemBrowser>;
  SystemBrowser() = default;

  Opener opener_;
  std::vector<std::string> opened_;
};

}  // namespace platform

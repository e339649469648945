#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Singleton.h"

namespace platform {

// Opens web addresses in the system browser. Only http and https addresses are opened; any other
// (a file, a script, an app scheme from a reply) is refused and logged.
class SystemBrowser : public Singleton<SystemBrowser> {
 public:
  using Opener = std::function<bool(const std::string& url)>;

  // Whether the address was handed to the browser.
  bool open(const std::string& url);
  static bool isWebAddress(std::string_view url);

  // Replaces the system browser (tests record the addresses instead).
  void setOpener(Opener opener) { opener_ = std::move(opener); }

 private:
  friend class Singleton<SystemBrowser>;
  SystemBrowser();

  Opener opener_;
};

}  // namespace platform

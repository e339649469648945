#include "platform/native/SystemBrowser.h"

#include <algorithm>
#include <cctype>

#include <SDL.h>

#include "platform/core/Logger.h"

namespace platform {

namespace {

constexpr std::string_view TAG = "browser";

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char p, char t) { return std::tolower(static_cast<unsigned char>(t)) == p; });
}

}  // namespace

SystemBrowser::SystemBrowser() : opener_([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }) {}

bool SystemBrowser::isWebAddress(std::string_view url) {
  for (std::string_view scheme : {"http://", "https://"}) {
    if (startsWithIgnoringCase(url, scheme) && url.size() > scheme.size()) return true;
  }
  return false;
}

bool SystemBrowser::open(const std::string& url) {
  if (!isWebAddress(url)) {
    logWarning(TAG, "refused to open an address that is not http or https");
    return false;
  }
  if (opener_(url)) return true;
  logWarning(TAG, "the system browser could not open the address");
  return false;
}

}  // namespace platform

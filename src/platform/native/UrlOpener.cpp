/*
 * Lets only web links through, then passes them to the installed backend, the log or SDL.
 */
#include "platform/native/UrlOpener.h"

#include <algorithm>
#include <cctype>

#include <SDL.h>

#include "platform/core/Logger.h"

namespace platform {

namespace {

constexpr const char* TAG = "url_opener";

bool startsWithNoCase(const std::string& text, const std::string& prefix) {
  return text.size() > prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char wanted, char given) { return std::tolower(static_cast<unsigned char>(given)) == wanted; });
}

}  // namespace

bool UrlOpener::isWebLink(const std::string& url) {
  return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
}

bool UrlOpener::open(const std::string& url) {
  if (!isWebLink(url)) {
    logWarning(TAG, "not a web link, not opened: " + url);
    return false;
  }
  if (backend_) return backend_(url);
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    logInfo(TAG, "would open " + url);
    return true;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    logWarning(TAG, std::string("could not open a link: ") + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace platform

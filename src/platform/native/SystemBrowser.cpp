/*
 * Checks an address, records it, then hands it to the installed opener, the log or SDL, in that
 * order of choice.
 */
#include "platform/native/SystemBrowser.h"

#include <SDL.h>

#include "platform/core/Logger.h"
#include "platform/core/WebAddress.h"

namespace platform {

namespace {
constexpr std::string_view TAG = "browser";
}  // namespace

bool SystemBrowser::open(const std::string& url) {
  if (!isWebAddress(url) && !isStoreAddress(url)) {
    logWarning(TAG, "refused to open an address that is not http, https or a store link");
    return false;
  }
  // Recorded before the hand-over, so an address that then fails to open is listed too, while a
  // refused one is not.
  opened_.push_back(url);
  if (opener_) return opener_(url);
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    logInfo(TAG, "would open " + url);
    return true;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    logWarning(TAG, std::string("the system browser could not open the address: ") + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace platform

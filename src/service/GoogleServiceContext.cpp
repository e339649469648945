/*
 * Looks each client id up in the settings on every call and keeps no copy of it here.
 */
#include "service/GoogleServiceContext.h"

#include "platform/core/Settings.h"

namespace velku {

std::string GoogleServiceContext::googlePlayClientID() { return platform::Settings::getInstance().get(CLIENT_ID_SETTING); }

std::string GoogleServiceContext::googlePlayClientID_DEBUG() {
  return platform::Settings::getInstance().get(DEBUG_CLIENT_ID_SETTING);
}

}  // namespace velku

/*
 * Looks up the advertising ids in the platform settings at each call, keeping no copy of its own.
 */
#include "ad/AdmobContext.h"

#include "platform/core/Settings.h"

namespace velku {

std::string AdmobContext::AD_BOTTOM_BANNER_UNIT() { return platform::Settings::getInstance().get(BOTTOM_BANNER_UNIT_SETTING); }

std::string AdmobContext::storeApplicationId() {
  return platform::Settings::getInstance().get(STORE_APPLICATION_ID_SETTING);
}

}  // namespace velku

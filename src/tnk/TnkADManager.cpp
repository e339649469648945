#include "tnk/TnkADManager.h"

#include "platform/core/Logger.h"

namespace velku {

void TnkADManager::showEndingAd() {
  // No offer-wall extension runs on this platform yet, so there is no advert to show.
  platform::logInfo("tnk", "showEndingAd: EndingAd");
}

void TnkADManager::setUserName(const std::string& name) {
  if (!name.empty()) userName_ = name;
}

}  // namespace velku
